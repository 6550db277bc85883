#pragma once
// The library's random numbers: one generator per process (the Microsoft C
// run-time rand sequence: state = state * 214013 + 2531011, draw =
// (state >> 16) & 0x7FFF), seeded once per process, and a few distributions.
#include <cstdint>

namespace ledger {

inline constexpr int32_t kRandMax = 32767;

// Seeds from the calendar time unless a seeding routine already ran.
void seed_rand();
// Seeds from the name and the calendar time unless a seeding routine already ran.
void seed_random(const char* name);
// The hash of a name that seed_random mixes into its seed.
int32_t name_hash(const char* name);
// The seed seed_random uses for a hash at a given calendar time (0 to 50000).
uint32_t name_seed(int32_t hash, int64_t calendarSeconds);

// One draw of the generator, 0 to 32767.
int32_t next_draw();
// Uniform in [0, 1], 1 included; seeds first if nothing has seeded yet.
double d_rand();
// b + draw / 32767 * (a - b), without any seeding check.
double get_one_uniform(double a, double b);
double uniform(double a, double b);
// low + round(r * (high - low)); both ends can occur.
int32_t iuniform(int32_t low, int32_t high);
// The same with the high end first, as the lesson programs call it.
int32_t get_randint(int32_t high, int32_t low);
double normal(double mean, double sd);
double bimodal(double mean1, double mean2, double sd1, double sd2);
double exponential(double mean);
double chi_square(double mean, double sd);
// Probability of exactly k events (k! formed in double precision).
double poisson(double lambda, int32_t k);
// Probability of exactly k successes in n trials.
double binomial(int32_t n, double p, int32_t k);

// The generator's state, for tests and for programs that replay a problem.
struct RandomState {
  uint32_t state = 1;
  bool seeded = false;
};
RandomState random_state();
void set_random_state(RandomState state);

}  // namespace ledger
