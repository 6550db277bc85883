#pragma once
// What the decision-tree lessons take from outside their own logic: the
// enrolment library's random integers, rounding and number appenders, and the
// program's string table. The programs answer these through the library bound
// by ordinal and their resources; tests answer them with known draws.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace decisiontree {

class LedgerServices {
 public:
  virtual ~LedgerServices() = default;
  // get_randint(high, low): a whole number between the two, both included.
  virtual std::int32_t GetRandInt(std::int32_t high, std::int32_t low) = 0;
  // seed_rand: seeds the library's generator once per process.
  virtual void SeedRand() = 0;
  // round(value, decimals): half up at that many decimals.
  virtual double Round(double value, std::int32_t decimals) = 0;
  // catint / catlong / catdbl appended to the text.
  virtual void CatInt(std::string& text, std::int32_t value) = 0;
  virtual void CatLong(std::string& text, std::int32_t value) = 0;
  virtual void CatDbl(std::string& text, double value, std::int32_t decimals,
                      std::int32_t trim) = 0;
  // The program's string-table entry, empty when the table holds none.
  virtual std::string ResString(int id) = 0;
};

// Runs one of the library's appenders, which write into an 8-bit buffer the
// caller owns, on `text`: numbers need at most a few hundred characters
// (catdbl of 1e300 with decimals).
template <class Call>
void AppendThroughBuffer(std::string& text, Call call) {
  constexpr std::size_t kRoom = 400;
  std::string buffer(text.size() + kRoom, '\0');
  std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
  call(buffer.data());
  text.assign(buffer.c_str());
}

}  // namespace decisiontree
