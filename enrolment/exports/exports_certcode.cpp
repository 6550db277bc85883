// Exports of the certification numbers and codes.
#include <cstdint>
#include <cstring>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/certcode.h"

namespace {

std::uint8_t low_byte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

LEDGER_EXPORT std::int32_t cert_num(const char* name, std::int32_t pcode, std::int32_t mcode,
                                    std::int32_t series) {
  return ledger::cert_num(name, low_byte(pcode), low_byte(mcode), series);
}

LEDGER_EXPORT std::int32_t nt_cert_num(const char* name, const char* key_text,
                                       std::int32_t series) {
  return ledger::nt_cert_num(name, key_text, series);
}

LEDGER_EXPORT std::int32_t GetInfoFromCertCode(const char* code, std::int32_t* number,
                                               std::int32_t* practice, std::int32_t* lecture,
                                               std::int32_t* certification,
                                               std::int32_t* attempts) {
  return ledger::get_info_from_cert_code(code, number, practice, lecture, certification, attempts);
}

LEDGER_EXPORT std::int32_t ExtractOldCertcode(const char* code, std::int32_t* number) {
  if (number != nullptr) *number = -1;
  return ledger::get_info_from_cert_code(code, number, nullptr, nullptr, nullptr, nullptr);
}

LEDGER_EXPORT std::int32_t GetTimeCharPositions(std::int32_t, char* text) {
  if (text == nullptr) return 0;
  const std::string positions = ledger::time_char_positions();
  std::memcpy(text, positions.c_str(), positions.size() + 1);
  return 1;
}
