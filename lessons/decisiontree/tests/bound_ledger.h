#pragma once
// For tests: the lessons' services over the enrolment library bound by ordinal
// (seed_rand 48, get_randint 50, round 51, catint 55, catlong 56, catdbl 57)
// and a string table given by the program.

#include <functional>
#include <memory>
#include <string>

#include "lessons/decisiontree/ledger_services.h"

namespace platform {
class Library;
}

namespace decisiontree {

class BoundLedger : public LedgerServices {
 public:
  using StringLookup = std::function<std::string(int)>;
  // `library` as the suite names it ("CLASSLEDGER.DLL", or with a folder).
  BoundLedger(const std::string& library, StringLookup strings);
  ~BoundLedger() override;

  // False when the library or one of its calls is missing.
  bool Bound() const { return bound_; }

  std::int32_t GetRandInt(std::int32_t high, std::int32_t low) override;
  void SeedRand() override;
  double Round(double value, std::int32_t decimals) override;
  void CatInt(std::string& text, std::int32_t value) override;
  void CatLong(std::string& text, std::int32_t value) override;
  void CatDbl(std::string& text, double value, std::int32_t decimals, std::int32_t trim) override;
  std::string ResString(int id) override;

 private:
  std::unique_ptr<platform::Library> library_;
  StringLookup strings_;
  bool bound_ = false;
  void (*seedRand_)() = nullptr;
  std::int32_t (*getRandInt_)(std::int32_t, std::int32_t) = nullptr;
  double (*round_)(double, std::int32_t) = nullptr;
  char* (*catInt_)(char*, std::int32_t) = nullptr;
  char* (*catLong_)(char*, std::int32_t) = nullptr;
  void (*catDbl_)(char*, double, std::int32_t, std::int32_t) = nullptr;
};

}  // namespace decisiontree
