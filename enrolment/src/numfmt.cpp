#include "enrolment/src/numfmt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "enrolment/src/strings.h"

namespace ledger {
namespace {

double power_of_ten(int32_t places) { return std::pow(10.0, static_cast<double>(places)); }

// |value| rounded half away from zero to places decimals, as integer digits
// (without leading zeros; empty below 1) and exactly places fraction digits.
struct Decimal {
  std::string integer;
  std::string fraction;
};

Decimal to_decimal(double magnitude, int32_t places) {
  // Print well past the wanted place (glibc prints the exact binary value),
  // then round the digit string half away from zero.
  int precision = places + 40;
  int needed = std::snprintf(nullptr, 0, "%.*f", precision, magnitude);
  std::string text(static_cast<size_t>(needed) + 1, '\0');
  // The buffer holds what the call above measured; GCC 12 in an optimised
  // build cannot see that and reports a truncation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
  std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude);
#pragma GCC diagnostic pop
  text.resize(static_cast<size_t>(needed));
  size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  size_t keep = point + static_cast<size_t>(places);
  bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++point;
    } else {
      ++digits[i - 1];
    }
  }
  Decimal out;
  out.integer = digits.substr(0, point);
  out.fraction = digits.substr(point);
  size_t lead = out.integer.find_first_not_of('0');
  out.integer = lead == std::string::npos ? std::string() : out.integer.substr(lead);
  return out;
}

void append_number(char* dst, long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", value);
  std::strcat(dst, text);
}

}  // namespace

double round_places(double x, int32_t places) {
  double y = x * power_of_ten(places);
  double f = std::floor(y);
  double r = (y - f - 0.5 < -0.000001) ? f : f + 1.0;
  return r * power_of_ten(-places);
}

double trunc_places(double x, int32_t places) {
  return std::floor(x * power_of_ten(places)) * power_of_ten(-places);
}

char* catint(char* dst, int32_t value) {
  append_number(dst, value);
  return dst;
}

char* catlong(char* dst, int32_t value) {
  append_number(dst, value);
  return dst;
}

void justify(int32_t pad, char* dst, int32_t width, const char* src) {
  std::string blanks(pad > 0 ? static_cast<size_t>(pad) : 0, ' ');
  if (width >= 1) {
    std::strcat(dst, blanks.c_str());
    std::strcat(dst, src);
  } else {
    std::strcat(dst, src);
    std::strcat(dst, blanks.c_str());
  }
}

void itoadd(int32_t value, char* dst, int32_t width) {
  char text[24];
  std::snprintf(text, sizeof text, "%d", value);
  int32_t pad = std::abs(width) - static_cast<int32_t>(std::strlen(text));
  justify(pad, dst, width, text);
}

void ltoadd(int32_t value, char* dst, int32_t width) { itoadd(value, dst, width); }

void ltoadd_new(int32_t value, char* dst, int32_t width) { itoadd(value, dst, width); }

void ftoadd(double value, char* dst, int32_t width, int32_t places) {
  if (places < 0) places = 0;
  if (places > kFormattedNumberMax) places = kFormattedNumberMax;
  if (value > -1e-10 && value < 1e-10) value = 0.0;
  if (!std::isfinite(value)) value = 0.0;
  Decimal d = to_decimal(std::fabs(value), places);
  std::string text = value < 0.0 ? "-" : "";
  text += d.integer;
  auto full = [&] { return text.size() >= static_cast<size_t>(kFormattedNumberMax); };
  if (full()) text.resize(kFormattedNumberMax);
  if (static_cast<int64_t>(text.size()) + 1 >= width || full()) {
    std::strcat(dst, text.c_str());  // no room for the point: the bare integer part
    return;
  }
  {
    text += '.';
    // Zeros between the point and the first digit are always written; the
    // digits themselves only while the text is narrower than width; every
    // decimal place not yet written becomes a 0.
    bool leading = d.integer.empty();
    for (char digit : d.fraction) {
      if (full()) break;
      if (leading && digit == '0') {
        text += '0';
        continue;
      }
      leading = false;
      text += static_cast<int64_t>(text.size()) < width ? digit : '0';
    }
  }
  int32_t pad = std::abs(width) - static_cast<int32_t>(text.size());
  justify(pad, dst, width, text.c_str());
}

void catdbl(char* dst, double value, int32_t places, int32_t trim) {
  char* appended = dst + std::strlen(dst);
  if (value == 0.0) std::strcat(dst, "0");
  double magnitude = std::fabs(value);
  int32_t n = 0;
  for (double m = std::floor(magnitude); m >= 1.0 && n < kFormattedNumberMax;
       m = std::floor(m / 10.0))
    ++n;
  if (value < 0.0) ++n;
  ftoadd(value, dst, n + places + 1, places);
  if (trim == 0) return;
  // Trim only the number just appended: text that was already in dst stays.
  char* point = std::strchr(appended, '.');
  if (point == nullptr) return;
  size_t length = std::strlen(appended);
  char* end = appended + length;
  while (end > point + 1 && (end[-1] == '0' || end[-1] == ' ')) --end;
  *end = '\0';
  if (end == point + 1) {
    if (point == appended) {
      point[0] = '0';
    } else {
      *point = '\0';
    }
  }
}

}  // namespace ledger
