#pragma once
// A random source that gives chosen draws: pick(v, n) makes the next draw
// uniform from 1 to n come out as v; after the list it gives 0 (draws of 1).

#include <deque>

#include "platform/forms/language/random.h"

namespace constlife_test {

class ScriptedRandom final : public forms::RandomSource {
 public:
  ScriptedRandom& pick(int value, int count) {
    values_.push_back((static_cast<float>(value) - 0.5f) / static_cast<float>(count));
    return *this;
  }
  float Rnd() override {
    if (values_.empty()) return 0;
    const float v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<float> values_;
};

}  // namespace constlife_test
