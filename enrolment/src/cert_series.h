// Certification series of class sections: the series file "series.<ext>"
// beside an instructor's gradebook "gradeboo.<ext>", records of 15 bytes
// (section, NUL-terminated in 13 bytes; series, 16-bit little-endian).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ledger {

// The series file of a gradebook path: the file name after the last
// backslash becomes "series" followed by the gradebook's extension (from its
// last "." on). Without a backslash the file lies in the current directory;
// without an extension it is "series".
std::string series_file_path(std::string_view gradebook_path);

// GetCertSeries: the series of a section (0 when the file or the section is
// missing), sections compared without regard to case. A recorded series
// outside 0..5 gives 0 and a trace line.
std::int32_t get_cert_series(const char* gradebook_path, const char* section);

// NewCertSeries: 1 when the section's record was overwritten, 0 when one was
// added or the file could not be opened (it is created when missing).
std::int32_t new_cert_series(const char* series_path, const char* section, std::int16_t series);

}  // namespace ledger
