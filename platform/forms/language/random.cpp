#include "platform/forms/language/random.h"

#include <chrono>

#include "platform/base/seed.h"

namespace forms {

float TwisterRandom::Rnd() {
  // 24 random bits: every value is exact in single precision and below 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

RandomSource& ProcessRandom() {
  // A test run's seed (MARLOWICK_SEED) makes the problems known.
  static TwisterRandom random(platform::seedFromEnvironment().value_or(
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                 std::chrono::system_clock::now().time_since_epoch().count())));
  return random;
}

int RandomIndex(RandomSource& random, int count) {
  int i = static_cast<int>(random.Rnd() * static_cast<float>(count));
  return i >= count ? count - 1 : i;
}

}  // namespace forms
