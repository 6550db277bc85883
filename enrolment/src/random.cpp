/*
 * Draws numbers from one generator shared by the whole process and shapes them into ranges and
 * distributions. Seeding happens once: seed_rand and seed_random return at once when the seeded
 * flag is set, and a seed from the environment goes before clock and name. d_rand seeds on demand,
 * while next_draw and get_one_uniform use the state as it stands. Draws advance the shared state,
 * so their number and order decide what later calls return. poisson and binomial draw nothing and
 * only compute probabilities.
 */
#include "enrolment/src/random.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "enrolment/src/numfmt.h"
#include "platform/base/clock.h"
#include "platform/base/seed.h"

namespace ledger {
namespace {

RandomState& generator() {
  static RandomState state;
  return state;
}

void seed_with(uint32_t seed) {
  generator().state = seed;
  generator().seeded = true;
}

// The calendar time in seconds from the layer's clock (tests install a fake one).
int64_t calendar_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             platform::clock().now().time_since_epoch())
      .count();
}

}  // namespace

int32_t next_draw() {
  RandomState& g = generator();
  // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. From state 1 it gives
  // 2745024, whose upper half is the draw 41.
  g.state = g.state * 214013u + 2531011u;
  return static_cast<int32_t>((g.state >> 16) & 0x7FFFu);
}

void seed_rand() {
  if (generator().seeded) return;
  if (const auto seed = platform::seedFromEnvironment()) return seed_with(*seed);
  seed_with(static_cast<uint32_t>(calendar_seconds()));
}

// XORs the part before the last blank with the part after it and packs the first four results,
// lowest byte first. "Ann Lee" gives 0x0D, 0x0B, 0x0B and so 0x000B0B0D.
int32_t name_hash(const char* name) {
  char copy[52] = {};
  if (name != nullptr) std::strncpy(copy, name, 51);
  size_t length = std::strlen(copy);
  const char* first = copy;
  size_t firstLength = 0;
  const char* second = copy;
  size_t secondLength = 0;
  if (const char* blank = std::strrchr(copy, ' ')) {
    firstLength = static_cast<size_t>(blank - copy);
    second = blank + 1;
    secondLength = length - firstLength - 1;
  } else {
    size_t middle = length / 2;
    firstLength = middle;
    // Without a blank the middle character is skipped: "Annie" pairs "An" with "ie".
    second = copy + middle + 1;
    secondLength = length > middle ? length - middle - 1 : 0;
  }
  unsigned char area[50] = {};
  for (size_t i = 0; i < firstLength && i < secondLength && i < sizeof area; ++i)
    area[i] = static_cast<unsigned char>(first[i] ^ second[i]);
  uint32_t hash = static_cast<uint32_t>(area[0]) | static_cast<uint32_t>(area[1]) << 8 |
                  static_cast<uint32_t>(area[2]) << 16 | static_cast<uint32_t>(area[3]) << 24;
  return static_cast<int32_t>(hash);
}

uint32_t name_seed(int32_t hash, int64_t calendarSeconds) {
  uint32_t v = static_cast<uint32_t>(calendarSeconds + (hash >> 4));
  // Subtract 82 while v is above 83 (in one step).
  if (v > 83) v -= 82u * ((v - 2u) / 82u);
  return static_cast<uint32_t>(static_cast<double>(v) / 83.0 * 50000.0);
}

void seed_random(const char* name) {
  if (generator().seeded) return;
  if (const auto seed = platform::seedFromEnvironment()) return seed_with(*seed);
  seed_with(name_seed(name_hash(name), calendar_seconds()));
}

double d_rand() {
  if (!generator().seeded) seed_rand();
  return next_draw() / static_cast<double>(kRandMax);
}

double get_one_uniform(double a, double b) {
  // Runs from b at draw 0 to a at draw 32767, the reverse of uniform.
  return b + (next_draw() / static_cast<double>(kRandMax)) * (a - b);
}

double uniform(double a, double b) { return a + d_rand() * (b - a); }

int32_t iuniform(int32_t low, int32_t high) {
  // Subtracted as doubles, because high - low can exceed the int32_t range.
  double span = static_cast<double>(high) - static_cast<double>(low);
  double value = static_cast<double>(low) + std::floor(round_places(d_rand() * span, 0));
  // The sum stays between the two ends; clamp for the widest ranges.
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return static_cast<int32_t>(value);
}

int32_t get_randint(int32_t high, int32_t low) { return iuniform(low, high); }

double normal(double mean, double sd) {
  double sum = 0.0;
  // Twelve uniform draws sum to 6 on average with a variance of about 1, so the result stays
  // within six sd of the mean.
  for (int i = 0; i < 12; ++i) sum += d_rand();
  return (sum - 6.0) * sd + mean;
}

double bimodal(double mean1, double mean2, double sd1, double sd2) {
  double u = uniform(2.0, 0.0);
  return u <= 1.0 ? normal(mean1, sd1) : normal(mean2, sd2);
}

double exponential(double mean) {
  double r = d_rand();
  while (r > 0.9999999) r = d_rand();
  return -mean * std::log(1.0 - r);
}

double chi_square(double mean, double sd) {
  double x = normal(mean, sd);
  return x * x / 10.0;
}

double poisson(double lambda, int32_t k) {
  if (k < 0) return 0.0;
  double factorial = 1.0;
  for (int32_t i = 2; i <= k; ++i) factorial *= i;
  if (k == 0) return std::exp(-lambda);
  return std::pow(lambda, k) * std::exp(-lambda) / factorial;
}

double binomial(int32_t n, double p, int32_t k) {
  if (k < 0 || n < 0 || k > n) return 0.0;
  // Taking the larger of k and n - k keeps the loop short: n = 5, k = 2 gives m = 3 and 4 / 1 * 5
  // / 2 = 10.
  int32_t m = k > n - k ? k : n - k;
  double combinations = 1.0;
  for (int32_t i = 1; i <= n - m; ++i) combinations *= static_cast<double>(m + i) / i;
  if (k == 0 && n != 0) return std::pow(1.0 - p, n);
  if (k == n) return std::pow(p, k);
  return combinations * std::pow(p, k) * std::pow(1.0 - p, n - k);
}

RandomState random_state() { return generator(); }

// Restores the seeded flag as well, so a state saved before seeding makes the next d_rand seed
// afresh.
void set_random_state(RandomState state) { generator() = state; }

}  // namespace ledger
