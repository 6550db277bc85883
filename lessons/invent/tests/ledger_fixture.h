#pragma once
// The enrolment library's own number services for the lesson's tests, bound
// by ordinal from the build's program folder as the lesson binds them, and a
// random source that first hands out scripted draws, then seeded ones.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>

#include "lessons/invent/engine/ledger_math.h"
#include "lessons/lib/ledger.h"

namespace inventory_test {

inline std::mt19937& SeededDraws() {
  static std::mt19937 generator(1);
  return generator;
}

inline std::deque<std::int32_t>& ScriptedDraws() {
  static std::deque<std::int32_t> draws;
  return draws;
}

// A scripted draw when one is queued (checked to lie in the asked range),
// else the library's generator.
inline std::int32_t TestRandint(std::int32_t high, std::int32_t low) {
  auto& draws = ScriptedDraws();
  const std::int32_t lo = low < high ? low : high;
  const std::int32_t hi = low < high ? high : low;
  if (!draws.empty()) {
    std::int32_t v = draws.front();
    draws.pop_front();
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
  }
  return std::uniform_int_distribution<std::int32_t>(lo, hi)(SeededDraws());
}

// The library of the build's program folder, which the tests run beside.
inline const lessons::Ledger& BoundLedger() {
  setenv("MARLOWICK_SUITE", MARLOWICK_TEST_SUITE_DIR, 0);
  return lessons::ledger();
}

inline inventory::LedgerMath TestLedger() {
  inventory::LedgerMath m;
  m.randint = &TestRandint;
  m.round = BoundLedger().round;
  m.catdbl = BoundLedger().catdbl;
  return m;
}

inline void Seed(std::uint32_t seed) {
  ScriptedDraws().clear();
  SeededDraws().seed(seed);
}

}  // namespace inventory_test
