#pragma once
// The enrolment library's number services that the inventory lesson's logic
// uses: random whole numbers, half-up rounding and the appending number
// formatter. The program binds them by ordinal from classledger; the unit
// tests point them at the library's own code.
#include <cstdint>

namespace inventory {

struct LedgerMath {
  // A whole number between high and low inclusive, in either order.
  std::int32_t (*randint)(std::int32_t high, std::int32_t low) = nullptr;
  // The value rounded half up to that many decimals (negative: tens, ...).
  double (*round)(double value, std::int32_t decimals) = nullptr;
  // Appends value with that many decimals (trimmed when trim is non-zero).
  void (*catdbl)(char* text, double value, std::int32_t decimals, std::int32_t trim) = nullptr;
};

}  // namespace inventory
