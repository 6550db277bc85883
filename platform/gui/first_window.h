#pragma once
// The start-up benchmark's hook: with MARLOWICK_FIRST_WINDOW=FILE set, the
// process appends one line to FILE as soon as its first top-level window has
// been painted:
//   shown CPU_MICROSECONDS WIDTHxHEIGHT TITLE
// CPU_MICROSECONDS is the process's processor time by then. FILE may be
// /dev/stdout. Nothing else changes: the program goes on as usual.

namespace platform::gui {

// Installs the hook when the variable is set (startApplication calls it).
void reportFirstWindowWhenAsked();

}  // namespace platform::gui
