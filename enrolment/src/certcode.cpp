#include "enrolment/src/certcode.h"

#include <algorithm>
#include <cstdio>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/trace.h"

namespace ledger {
namespace {

std::int32_t interleave(std::uint32_t sum, std::uint8_t pcode) {
  std::uint32_t number = 0;
  int next_sum_bit = 0;
  for (int bit = 0; bit < 18; ++bit) {
    const auto* at = std::find(kCertProductBitAt.begin(), kCertProductBitAt.end(), bit);
    std::uint32_t value;
    if (at != kCertProductBitAt.end()) {
      value = (pcode >> (at - kCertProductBitAt.begin())) & 1u;
    } else {
      value = (sum >> next_sum_bit++) & 1u;
    }
    number |= value << bit;
  }
  return static_cast<std::int32_t>(number);
}

int alphabet_index(char c) {
  auto at = kTimeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::int32_t cert_number(std::string_view name, std::string_view key_text, int series,
                         std::uint8_t pcode) {
  const std::size_t length = key_text.size();
  if (length < 2) return -1;
  // The start index takes the first byte as unsigned, so a name that starts
  // with a byte of 128 or more gets a start inside the key like any other.
  const int first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
  int start = (first + series) % static_cast<int>(length - 1);
  if (start < 0) start += static_cast<int>(length - 1);
  std::size_t j = static_cast<std::size_t>(start);
  std::uint32_t sum = 0;
  // Every character of the name and its terminating NUL, signed as the
  // characters of the record files are.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const std::int32_t c = i < name.size() ? static_cast<signed char>(name[i]) : 0;
    const std::int32_t k = static_cast<signed char>(key_text[j]);
    sum += static_cast<std::uint32_t>(c | k) * static_cast<std::uint32_t>(kCertMultiplier);
    if (++j == length) j = 0;
  }
  return interleave(sum & 0x1FFFu, pcode & 0x1Fu);
}

std::int32_t cert_num(const char* name, std::uint8_t pcode, std::uint8_t mcode, int series) {
  const ModuleRow* row = catalogue().module(pcode, mcode);
  if (!row || !name) return -1;
  return cert_number(name, row->key_text, series, pcode);
}

std::int32_t nt_cert_num(const char* name, const char* key_text, int series) {
  if (!name || !key_text) return -1;
  return cert_number(name, key_text, series, kNtCertProductCode);
}

std::string cert_digits(std::int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(number));
  std::string digits = text;
  std::replace(digits.begin(), digits.end(), '0', kZeroLetter);
  return digits;
}

int minutes_to_steps(int minutes, int limit) {
  if (minutes <= 0) return 0;
  const int steps = minutes / kTimeStep + (minutes % kTimeStep != 0 ? 1 : 0);
  return std::min(steps, limit);
}

char cert_check_char(std::string_view text) {
  std::uint16_t sum = 0;
  for (char c : text) sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(c));
  return kTimeAlphabet[sum % kTimeAlphabet.size()];
}

std::string make_cert_code(std::int32_t number, const CodeTimes& times) {
  const std::string digits = cert_digits(number);
  char buffer[kCertCodeBufferSize] = {};
  for (std::size_t i = 0; i < digits.size() && i < kCertDigitPositions.size(); ++i)
    buffer[kCertDigitPositions[i]] = digits[i];
  const int practice = minutes_to_steps(times.practice, kPracticeStepLimit);
  const int lecture = minutes_to_steps(times.lecture, kLectureStepLimit);
  const int certification = minutes_to_steps(times.certification, kCertificationStepLimit);
  const int attempts = std::clamp(times.attempts, 0, kAttemptsLimit);
  buffer[kCertTimePositions[0]] = kTimeAlphabet[static_cast<std::size_t>(practice)];
  buffer[kCertTimePositions[1]] = kTimeAlphabet[static_cast<std::size_t>(lecture)];
  buffer[kCertTimePositions[2]] = kTimeAlphabet[static_cast<std::size_t>(certification & 15)];
  buffer[kCertTimePositions[3]] =
      kTimeAlphabet[static_cast<std::size_t>(((certification & 16) / 2) | (attempts & 7))];
  std::string code(buffer);  // up to the first empty position
  code.push_back(cert_check_char(code));
  return code;
}

std::optional<CodeInfo> read_cert_code(std::string_view code) {
  if (code.empty() || code.size() > static_cast<std::size_t>(kCertCodeMaxLength))
    return std::nullopt;
  const std::size_t check_at = code.size() - 1;
  if (code[check_at] != cert_check_char(code.substr(0, check_at))) return std::nullopt;

  CodeInfo info;
  std::string digits;
  for (int at : kCertDigitPositions) {
    const auto pos = static_cast<std::size_t>(at);
    if (pos >= code.size()) break;
    if (pos == check_at) continue;
    digits.push_back(code[pos] == kZeroLetter ? '0' : code[pos]);
  }
  if (!digits.empty()) {
    long value = 0;
    bool ok = true;
    for (char c : digits) {
      if (c < '0' || c > '9') {
        ok = false;
        break;
      }
      value = value * 10 + (c - '0');
    }
    if (ok) info.number = static_cast<std::int32_t>(value);
  }
  auto time_index = [&](int k) {
    const auto pos = static_cast<std::size_t>(kCertTimePositions[static_cast<std::size_t>(k)]);
    return pos < check_at ? alphabet_index(code[pos]) : -1;
  };
  const int t0 = time_index(0), t1 = time_index(1), t2 = time_index(2), t3 = time_index(3);
  if (t0 >= 0) info.practice = t0 * kTimeStep;
  if (t1 >= 0) info.lecture = t1 * kTimeStep;
  if (t2 >= 0 && t3 >= 0) info.certification = ((t2 & 15) | ((t3 & 8) * 2)) * kTimeStep;
  info.attempts = t3 >= 0 ? (t3 & 7) : 7;
  return info;
}

std::optional<std::int32_t> plain_code_number(std::string_view code) {
  if (code.empty() || code.size() > 10) return std::nullopt;
  long value = 0;
  for (char c : code) {
    if (c == kZeroLetter) c = '0';
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t get_info_from_cert_code(const char* code, std::int32_t* number, std::int32_t* practice,
                                     std::int32_t* lecture, std::int32_t* certification,
                                     std::int32_t* attempts) {
  if (code == nullptr) return 0;
  // Look no further than one character past the longest code.
  std::size_t length = 0;
  while (length <= static_cast<std::size_t>(kCertCodeMaxLength) && code[length] != '\0') ++length;
  const auto info = read_cert_code(std::string_view(code, length));
  if (!info) {
    if (length <= static_cast<std::size_t>(kCertCodeMaxLength) && debug_on())
      dbug("check sum failed!\n");
    return 0;
  }
  auto put = [](std::int32_t* out, const std::optional<std::int32_t>& value) {
    if (out != nullptr && value) *out = *value;
  };
  put(number, info->number);
  put(practice, info->practice);
  put(lecture, info->lecture);
  put(certification, info->certification);
  put(attempts, info->attempts);
  return 1;
}

std::string time_char_positions() {
  char text[64];
  std::snprintf(text, sizeof text, "|%d|%d|%d|%d|", kCertTimePositions[0] + 1,
                kCertTimePositions[1] + 1, kCertTimePositions[2] + 1, kCertTimePositions[3] + 1);
  return text;
}

}  // namespace ledger
