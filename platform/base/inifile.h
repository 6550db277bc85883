#pragma once
// Windows profile (INI) files: the GetPrivateProfileString, GetPrivateProfileInt and
// WritePrivateProfileString semantics the suite relies on. Sections and keys match
// without regard to case; names and values are trimmed of blanks; a value in matching
// quotes loses them; a line starting with ';' is a comment; a missing file, section or
// key gives the default. Texts are 8-bit bytes; files are named natively.

#include <cstdint>
#include <string>

namespace platform::ini {

// Copies the value of section/key (or the default, trimmed of trailing blanks; null means "")
// into buffer (size bytes) and returns the number of bytes copied before the NUL. A value too
// long for the buffer is cut to size - 1 bytes and size - 1 is returned.
// With a null key: the section's key names, each NUL-terminated, then one more NUL; with a null
// section: the section names in the same form. A list too long is cut and size - 2 is returned.
std::uint32_t getPrivateProfileString(const char* section, const char* key,
                                      const char* defaultValue, char* buffer, std::uint32_t size,
                                      const std::string& nativeFile);

// The value of section/key as a decimal integer (leading blanks, an optional sign and the
// digits up to the first non-digit; no digits gives 0); the default when the key is missing.
int getPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const std::string& nativeFile);

// Writes key=value into the section, creating the file and the section when needed and
// keeping every other line. A null value removes the key; a null key removes the section.
// Returns false when the file cannot be written (the old file is then unchanged).
bool writePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& nativeFile);

}  // namespace platform::ini
