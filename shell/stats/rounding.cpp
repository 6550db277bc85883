#include "shell/stats/rounding.h"

#include <cmath>
#include <string>

namespace shell {

Single RoundToPlaces(double value, int places, int workingDecimals) {
  if (places < 1 || places > 4) return 0;
  // 1. Write the value with the working decimals.
  std::string text =
      Format(value, "00." + std::string(static_cast<std::size_t>(workingDecimals), '0'));
  // 2. Cut after places + 1 decimals and read it back.
  std::size_t point = text.find('.');
  if (point != std::string::npos)
    text = text.substr(0, point + 1 + static_cast<std::size_t>(places) + 1);
  double truncated = Val(text);
  // 3. Scale to a whole number.
  double power = std::pow(10.0, places + 1);
  double whole = Val(Format(truncated * power, "0"));
  // 4. Back to the decimals asked for.
  std::string pattern = "00." + std::string(static_cast<std::size_t>(places), '#');
  return static_cast<Single>(Val(Format(whole / power, pattern)));
}

namespace {

// The value at `decimals` decimals as a whole count of their units.
long long Units(double value, const char* pattern) {
  std::string digits;
  for (char c : Format(value, pattern))
    if (c != '.') digits += c;
  return std::stoll(digits);
}

}  // namespace

long long Thousandths(double value) { return Units(value, "0.000"); }

long long TenThousandths(double value) { return Units(value, "0.0000"); }

}  // namespace shell
