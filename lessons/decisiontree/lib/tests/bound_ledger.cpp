/*
 * Gives tests the ledger calls of the lesson shell, with strings taken from the test's own
 * function.
 */
#include "lessons/decisiontree/lib/tests/bound_ledger.h"

#include <cstdlib>
#include <utility>

#include "lessons/lib/ledger.h"

namespace decisiontree {
BoundLedger::BoundLedger(const std::string& suiteFolder, StringLookup strings)
    : strings_(std::move(strings)) {
  // The last argument 0 keeps a folder already set in the environment.
  setenv("MARLOWICK_SUITE", suiteFolder.c_str(), 0);
}

bool BoundLedger::Bound() const {
  const lessons::Ledger& l = lessons::ledger();
  return l.loaded && l.seed_rand && l.get_randint && l.round && l.catint && l.catlong && l.catdbl;
}

// With no lookup given, every id reads as an empty string.
std::string BoundLedger::ResString(int id) { return strings_ ? strings_(id) : std::string(); }

}  // namespace decisiontree
