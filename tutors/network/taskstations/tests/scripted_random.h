#pragma once
// A random source that returns the given draws in order, then 0.
#include <deque>

#include "platform/forms/language/random.h"

namespace taskstations::test {

class ScriptedRandom final : public forms::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws)) {}
  float Rnd() override {
    if (draws_.empty()) return 0;
    const float r = draws_.front();
    draws_.pop_front();
    return r;
  }

 private:
  std::deque<float> draws_;
};

}  // namespace taskstations::test
