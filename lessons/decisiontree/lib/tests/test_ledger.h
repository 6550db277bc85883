#pragma once
// The enrolment library's services for tests: the real library's rounding
// and number appenders (as the lesson shell binds them, from the build's
// suite folder), with random draws that a test sets: each draw takes the
// next scripted value, or, when none is left, the low end of its range (or
// the high end).

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "lessons/decisiontree/lib/tests/bound_ledger.h"

namespace decisiontree {

class TestLedger : public BoundLedger {
 public:
  explicit TestLedger(std::map<int, std::string> strings = {})
      : BoundLedger(MARLOWICK_TEST_SUITE_DIR,
                    [this](int id) {
                      auto it = strings_.find(id);
                      if (it != strings_.end()) return it->second;
                      missing.push_back(id);
                      return std::string();
                    }),
        strings_(std::move(strings)) {}

  std::int32_t GetRandInt(std::int32_t high, std::int32_t low) override {
    draws.push_back({high, low});
    if (!script.empty()) {
      const std::int32_t v = script.front();
      script.pop_front();
      return v;
    }
    return takeHigh ? high : low;
  }
  void SeedRand() override { ++seeds; }

  std::deque<std::int32_t> script;
  bool takeHigh = false;
  struct Draw {
    std::int32_t high, low;
  };
  std::deque<Draw> draws;
  int seeds = 0;
  std::vector<int> missing;  // string ids asked for that the table lacks
  std::map<int, std::string> strings_;
};

}  // namespace decisiontree
