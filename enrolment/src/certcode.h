// Certification numbers and the certification codes built around them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ledger {

// Lesson times of one module as a code carries them (times in minutes).
struct CodeTimes {
  int practice = 0;
  int lecture = 0;
  int certification = 0;
  int attempts = 0;
};

// The 18-bit number of a name, module key text, series and product code.
std::int32_t cert_number(std::string_view name, std::string_view key_text, int series,
                         std::uint8_t pcode);
// cert_num: the number for a module of the catalogue, or -1 when the module
// is not in it.
std::int32_t cert_num(const char* name, std::uint8_t pcode, std::uint8_t mcode, int series);
// nt_cert_num: the number with a given key text and the product bits of the
// fixed product code.
std::int32_t nt_cert_num(const char* name, const char* key_text, int series);

// The number in decimal with every 0 replaced by the zero letter.
std::string cert_digits(std::int32_t number);
// The full code: digits and time characters at their positions and the
// check character after them. Times are clamped to their limits.
std::string make_cert_code(std::int32_t number, const CodeTimes& times);
// The check character of a code's text (all characters before it).
char cert_check_char(std::string_view text);

// What a code carries; fields the code does not carry stay empty.
struct CodeInfo {
  std::optional<std::int32_t> number;
  std::optional<int> practice;
  std::optional<int> lecture;
  std::optional<int> certification;
  int attempts = 7;
};
// Checks and reads a code: nothing when it is too long, empty or its check
// character is wrong.
std::optional<CodeInfo> read_cert_code(std::string_view code);

// The digits of a code read back as a number (zero letter as 0), or
// nothing when they are not all digits. Used for codes without time
// characters.
std::optional<std::int32_t> plain_code_number(std::string_view code);

// GetInfoFromCertCode: 1 when the code's check character is right, with the
// outputs (each may be null) set from what the code carries; otherwise 0.
std::int32_t get_info_from_cert_code(const char* code, std::int32_t* number, std::int32_t* practice,
                                     std::int32_t* lecture, std::int32_t* certification,
                                     std::int32_t* attempts);

// "|2|5|7|8|": the time positions counted from 1.
std::string time_char_positions();

// Minutes to time steps, rounded up, held to 0..limit.
int minutes_to_steps(int minutes, int limit);

}  // namespace ledger
