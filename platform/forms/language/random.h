#pragma once
// Rnd of the language: one engine per process, seeded once. Where a program
// "re-seeds from the clock" it simply goes on drawing from this engine, so no
// loop ever repeats the same draw. Tests hand their own seeded source to the
// routines instead.

#include <cstdint>
#include <random>

namespace forms {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1), single precision (Rnd of the language).
  virtual float Rnd() = 0;
};

// A Mersenne-twister source; the one engine the programs use.
class TwisterRandom final : public RandomSource {
 public:
  explicit TwisterRandom(std::uint32_t seed) : engine_(seed) {}
  float Rnd() override;

 private:
  std::mt19937 engine_;
};

// The process's engine, seeded once from the clock on first use.
RandomSource& ProcessRandom();

// Int(Rnd * count): a whole number 0 .. count - 1.
int RandomIndex(RandomSource& random, int count);

}  // namespace forms
