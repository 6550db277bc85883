#pragma once
// A random source that gives chosen draws: pick(v, a, b) makes the next draw
// uniform from a to b come out as v; after the list every draw is its lowest value.

#include <deque>

#include "platform/forms/language/random.h"

namespace gausslife_test {

class DrawScript final : public forms::RandomSource {
 public:
  DrawScript& pick(int value, int a, int b) {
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

}  // namespace gausslife_test
