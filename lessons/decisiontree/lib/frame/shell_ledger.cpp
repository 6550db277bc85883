#include "lessons/decisiontree/lib/frame/shell_ledger.h"

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_utils.h"

namespace decisiontree {
std::int32_t ShellLedger::GetRandInt(std::int32_t high, std::int32_t low) {
  return lessons::RandInt(high, low);
}

void ShellLedger::SeedRand() {
  if (lessons::ledger().seed_rand) lessons::ledger().seed_rand();
}

double ShellLedger::Round(double value, std::int32_t decimals) {
  return lessons::Round(value, decimals);
}

void ShellLedger::CatInt(std::string& text, std::int32_t value) {
  AppendThroughBuffer(text, [&](char* b) { lessons::CatInt(b, value); });
}

void ShellLedger::CatLong(std::string& text, std::int32_t value) {
  if (lessons::ledger().catlong)
    AppendThroughBuffer(text, [&](char* b) { lessons::ledger().catlong(b, value); });
}

void ShellLedger::CatDbl(std::string& text, double value, std::int32_t decimals,
                         std::int32_t trim) {
  AppendThroughBuffer(text, [&](char* b) { lessons::CatDbl(b, value, decimals, trim); });
}

std::string ShellLedger::ResString(int id) {
  return lessons::GetResString(static_cast<unsigned>(id));
}

}  // namespace decisiontree
