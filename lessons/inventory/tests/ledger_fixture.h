#pragma once
// The enrolment library's own number services for the lesson's tests, and a
// random source that first hands out scripted draws.
#include <cstdint>
#include <deque>

#include "enrolment/src/numfmt.h"
#include "enrolment/src/random.h"
#include "lessons/inventory/engine/ledger_math.h"

namespace inventory_test {

inline std::deque<std::int32_t>& ScriptedDraws() {
  static std::deque<std::int32_t> draws;
  return draws;
}

// A scripted draw when one is queued (checked to lie in the asked range),
// else the library's generator.
inline std::int32_t TestRandint(std::int32_t high, std::int32_t low) {
  auto& draws = ScriptedDraws();
  if (!draws.empty()) {
    std::int32_t v = draws.front();
    draws.pop_front();
    const std::int32_t lo = low < high ? low : high;
    const std::int32_t hi = low < high ? high : low;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
  }
  return ledger::get_randint(high, low);
}

inline inventory::LedgerMath TestLedger() {
  inventory::LedgerMath m;
  m.randint = &TestRandint;
  m.round = &ledger::round_places;
  m.catdbl = &ledger::catdbl;
  return m;
}

inline void Seed(std::uint32_t seed) {
  ScriptedDraws().clear();
  ledger::RandomState s;
  s.state = seed;
  s.seeded = true;
  ledger::set_random_state(s);
}

}  // namespace inventory_test
