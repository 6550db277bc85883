#pragma once
// A random source for the failure-time generators' tests that gives chosen
// draws: pick(v, n) makes the next draw uniform from 1 to n come out as v,
// pick(v, a, b) the next draw uniform from a to b; after the list every draw
// is its lowest value.

#include <deque>

#include "platform/forms/language/random.h"

namespace failuretime_test {

class ScriptedDraws final : public forms::RandomSource {
 public:
  ScriptedDraws& pick(int value, int count) { return pick(value, 1, count); }
  ScriptedDraws& pick(int value, int a, int b) {
    draws_.push_back((static_cast<float>(value - a) + 0.5f) / static_cast<float>(b - a + 1));
    return *this;
  }
  float Rnd() override {
    if (draws_.empty()) return 0;
    const float v = draws_.front();
    draws_.pop_front();
    return v;
  }

 private:
  std::deque<float> draws_;
};

}  // namespace failuretime_test
