#pragma once
// The start-up benchmark's hook: with MARLOWICK_FIRST_WINDOW=FILE set, the
// process appends one line to FILE as soon as its first top-level window has
// been painted:
//   shown CPU_MICROSECONDS WIDTHxHEIGHT TITLE
// CPU_MICROSECONDS is the process's processor time by then. FILE may be
// /dev/stdout. With MARLOWICK_FIRST_WINDOW_TEXTS=FILE2 also set, it writes
// to FILE2 before that line the texts its visible windows' widgets show, each
// with its font, one a line (see first_window.cpp), for a plain program to
// show the same. Nothing else changes: the program goes on as usual.

namespace platform::gui {

// Installs the hook when the variable is set (startApplication calls it).
void reportFirstWindowWhenAsked();

}  // namespace platform::gui
