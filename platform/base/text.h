#pragma once
// 8-bit text: Windows-1252 bytes to and from Unicode, and bounded copies into the
// fixed char buffers that texts live in inside the suite and across the enrolment
// library.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// Windows-1252 bytes to Unicode. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
QString fromCp1252(std::string_view bytes);
// Unicode to Windows-1252; a character the code page cannot hold becomes replacement ('?').
std::string toCp1252(const QString& text, char replacement = '?');
// The same conversions with UTF-8 on the Unicode side.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

// Copies src into dst, a buffer of `capacity` bytes: at most capacity - 1 bytes, then a NUL.
// Returns the number of bytes copied before the NUL. Never writes past capacity; a capacity
// of 0 (or a null dst) writes nothing and returns 0. A src that holds a NUL is cut there.
std::size_t copyBounded(char* dst, std::size_t capacity, std::string_view src);
// The same for a NUL-terminated source; a null src copies an empty text.
std::size_t copyBounded(char* dst, std::size_t capacity, const char* src);

template <std::size_t N>
std::size_t copyInto(char (&dst)[N], std::string_view src) {
  return copyBounded(dst, N, src);
}

// The text held in a fixed buffer: the bytes before the first NUL, at most capacity bytes.
std::string_view fromBuffer(const char* buffer, std::size_t capacity);

template <std::size_t N>
std::string_view fromBuffer(const char (&buffer)[N]) {
  return fromBuffer(buffer, N);
}

// Letter case of Windows-1252 text, as the code page defines it (also for accented letters).
std::string toUpperCp1252(std::string_view bytes);
std::string toLowerCp1252(std::string_view bytes);
// Comparison without regard to case (Windows-1252 letters), like the suite's case-blind compares.
int compareIgnoreCase(std::string_view a, std::string_view b);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform::text
