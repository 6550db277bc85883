#include "tutors/controlchart/engine/rounding.h"

#include <cmath>
#include <string>

namespace controlchart {

Single RoundToPlaces(double value, int places, int workingDecimals) {
  if (places < 1 || places > 4) return 0;
  // 1. Write the value with the working decimals.
  std::string text = Format(value, "00." + std::string(static_cast<std::size_t>(workingDecimals), '0'));
  // 2. Cut after places + 1 decimals and read it back.
  std::size_t point = text.find('.');
  if (point != std::string::npos) text = text.substr(0, point + 1 + static_cast<std::size_t>(places) + 1);
  double truncated = Val(text);
  // 3. Scale to a whole number.
  double power = std::pow(10.0, places + 1);
  double whole = Val(Format(truncated * power, "0"));
  // 4. Back to the decimals asked for.
  std::string pattern = "00." + std::string(static_cast<std::size_t>(places), '#');
  return static_cast<Single>(Val(Format(whole / power, pattern)));
}

long long Thousandths(double value) {
  std::string text = Format(value, "0.000");
  std::string digits;
  for (char c : text)
    if (c != '.') digits += c;
  return std::stoll(digits);
}

long long TenThousandths(double value) {
  std::string text = Format(value, "0.0000");
  std::string digits;
  for (char c : text)
    if (c != '.') digits += c;
  return std::stoll(digits);
}

}  // namespace controlchart
