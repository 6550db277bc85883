// The printed certificate: framed lines of 70 characters, and the text
// helpers it is built with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

inline constexpr int kCertificateWidth = 70;

// CenterLine: text centred in width columns; with the border flag framed by
// "*" at both ends. out needs width + 1 bytes (text longer than fits is cut).
char* CenterLine(char* out, std::int32_t width, const char* text, std::int32_t border);
std::string center_line(std::string_view text, int width, bool border);
// addchar: appends piece count times (nothing for a count below 1).
void addchar(char* text, std::int32_t count, const char* piece);
// kill_space: removes trailing blanks in place; the length that remains.
std::int32_t kill_space(char* text);

// YYYYMMDD as MM/DD/YYYY, a 6-digit YYMMDD as MM/DD/YY; empty for -1 or 0.
std::string certificate_date(std::int32_t date);

// What a certificate shows.
struct CertificatePage {
  std::string product_title;
  std::string code;  // trailing blanks are removed
  std::string name;  // trailing blanks are removed
  std::string student_code;
  std::string module_name;
  std::string second_name;
  std::int32_t series = 0;  // 0 to 5, printed as 1 to 6
  std::int32_t date = -1;   // YYYYMMDD, -1 for none
};
// The lines of the page, in print order (each 70 characters).
std::vector<std::string> certificate_lines(const CertificatePage& page);

}  // namespace ledger
