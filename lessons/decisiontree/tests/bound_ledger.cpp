/*
 * Loads the named library, fetches six functions by ordinal and passes the numeric and text calls
 * on to them. A call whose function was not found falls back to a plain result: the low bound, the
 * unchanged value or the untouched text. Resource strings come from the lookup handed to the
 * constructor, not from the library.
 */
#include "lessons/decisiontree/tests/bound_ledger.h"

#include "platform/base/library.h"

namespace decisiontree {
BoundLedger::BoundLedger(const std::string& library, StringLookup strings)
    : library_(platform::Library::load(library)), strings_(std::move(strings)) {
  if (!library_) return;
  seedRand_ = library_->function<void (*)()>(48);
  getRandInt_ = library_->function<std::int32_t (*)(std::int32_t, std::int32_t)>(50);
  round_ = library_->function<double (*)(double, std::int32_t)>(51);
  catInt_ = library_->function<char* (*)(char*, std::int32_t)>(55);
  catLong_ = library_->function<char* (*)(char*, std::int32_t)>(56);
  catDbl_ = library_->function<void (*)(char*, double, std::int32_t, std::int32_t)>(57);
  // One missing ordinal leaves this false, though the functions that were found still work.
  bound_ = seedRand_ && getRandInt_ && round_ && catInt_ && catLong_ && catDbl_;
}

// Defined here because the header only forward-declares Library, and unique_ptr needs the complete
// type to delete it.
BoundLedger::~BoundLedger() = default;

std::int32_t BoundLedger::GetRandInt(std::int32_t high, std::int32_t low) {
  return getRandInt_ ? getRandInt_(high, low) : low;
}

void BoundLedger::SeedRand() {
  if (seedRand_) seedRand_();
}

double BoundLedger::Round(double value, std::int32_t decimals) {
  return round_ ? round_(value, decimals) : value;
}

void BoundLedger::CatInt(std::string& text, std::int32_t value) {
  if (catInt_) AppendThroughBuffer(text, [&](char* b) { catInt_(b, value); });
}

void BoundLedger::CatLong(std::string& text, std::int32_t value) {
  if (catLong_) AppendThroughBuffer(text, [&](char* b) { catLong_(b, value); });
}

void BoundLedger::CatDbl(std::string& text, double value, std::int32_t decimals,
                         std::int32_t trim) {
  if (catDbl_) AppendThroughBuffer(text, [&](char* b) { catDbl_(b, value, decimals, trim); });
}

std::string BoundLedger::ResString(int id) { return strings_ ? strings_(id) : std::string(); }

}  // namespace decisiontree
