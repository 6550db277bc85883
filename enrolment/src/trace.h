#pragma once
// The library's trace: one switch and one trace file shared by every process
// that has the library loaded (fields gbDebugOn and gbDebugFile of the shared
// student record). When the switch is on, dbug appends one formatted text to
// the trace file, opening and closing it on every call.
#include <cstdarg>
#include <cstdint>

namespace ledger {

// Size of the trace file name field, NUL included.
inline constexpr int kDebugFileSize = 260;
// Formatted trace texts are cut to this many bytes, NUL included.
inline constexpr int kTraceLineSize = 256;

// Appends one formatted text (printf conversions) to the trace file when the
// trace switch is on. Nothing is added to the text; each line feed is written
// as carriage return and line feed. A text longer than 255 bytes is cut.
// When the trace file cannot be opened, tracing is turned off for every
// process and the user is told so.
void dbug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same with the values in a va_list (the exported dbug passes its own).
void vdbug(const char* format, va_list args);

// Sets the trace switch; a non-null file name is stored as the trace file
// (at most 259 characters).
void SetDebug(int32_t on, const char* fileName);

// Turns tracing on when "debug.sw" lies in the current directory; a switch
// file with at least one line sets the trace file to "dbug.txt". Copies the
// trace file name into nameOut (260 bytes) when it is not null. Returns 1 when
// the switch file exists, else 0 (and changes nothing).
int32_t InitDebug(char* nameOut);

// Shows the box "Starting point of the process!" (title "Start") and
// returns 1: a marker a developer can drop into a flow while tracing it.
int32_t show_start_point();

// Whether the trace switch is on (callers check it before building values).
bool debug_on();

// The current trace file name (a Windows path, possibly empty).
const char* debug_file();

}  // namespace ledger
