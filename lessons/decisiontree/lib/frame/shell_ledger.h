#pragma once
// The decision-tree logic's services over the lesson shell: the enrolment
// library as the shell binds it by ordinal, and the program's string table
// through the shell's GetResString.

#include "lessons/decisiontree/lib/ledger_services.h"

namespace decisiontree {

class ShellLedger : public LedgerServices {
 public:
  std::int32_t GetRandInt(std::int32_t high, std::int32_t low) override;
  void SeedRand() override;
  double Round(double value, std::int32_t decimals) override;
  void CatInt(std::string& text, std::int32_t value) override;
  void CatLong(std::string& text, std::int32_t value) override;
  void CatDbl(std::string& text, double value, std::int32_t decimals, std::int32_t trim) override;
  std::string ResString(int id) override;
};

}  // namespace decisiontree
