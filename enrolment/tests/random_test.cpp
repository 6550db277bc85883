// The library's random generator and distributions.
#include "enrolment/src/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/base/clock.h"

namespace random_test {

using namespace ledger;

void start_from(uint32_t state) { set_random_state({state, true}); }

TEST(Random, ReferenceSequenceBeforeSeeding) {
  // The run-time rand sequence from state 1.
  start_from(1);
  std::vector<int32_t> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(next_draw());
  EXPECT_EQ(draws, (std::vector<int32_t>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962,
                                         24464}));
}

TEST(Random, FirstSeedingWins) {
  set_random_state({});
  EXPECT_FALSE(random_state().seeded);
  seed_random("Ann Lee");
  RandomState first = random_state();
  EXPECT_TRUE(first.seeded);
  EXPECT_LE(first.state, 50000u);
  seed_random("Someone Else");
  seed_rand();
  EXPECT_EQ(random_state().state, first.state);
}

TEST(Random, SeedsFromTheLayersClock) {
  platform::FakeClock clock(platform::Clock::WallTime{std::chrono::seconds(1000000000)});
  platform::ScopedClock use(clock);
  set_random_state({});
  seed_random("ab cd");
  EXPECT_EQ(random_state().state, name_seed(0x0602, 1000000000));
  set_random_state({});
  seed_rand();
  EXPECT_EQ(random_state().state, 1000000000u);
  set_random_state({});
  d_rand();  // seeds first
  EXPECT_TRUE(random_state().seeded);
}

// A test run's seed takes the place of the clock in both seeding routines.
TEST(Random, TestRunSeedTakesThePlaceOfTheClock) {
  ::setenv("MARLOWICK_SEED", "4242", 1);
  set_random_state({});
  seed_random("Ann Lee");
  EXPECT_EQ(random_state().state, 4242u);
  set_random_state({});
  seed_rand();
  EXPECT_EQ(random_state().state, 4242u);
  ::unsetenv("MARLOWICK_SEED");
}

TEST(Random, WidestRange) {
  start_from(99);
  for (int i = 0; i < 1000; ++i) (void)iuniform(INT32_MIN, INT32_MAX);
  EXPECT_EQ(iuniform(-7, -7), -7);
}

TEST(Random, NameHash) {
  // "ab cd": 'a'^'c', 'b'^'d' -> 0x02, 0x06.
  EXPECT_EQ(name_hash("ab cd"), 0x0602);
  // One word of odd length: the middle character is dropped from both halves.
  EXPECT_EQ(name_hash("abXcd"), 0x0602);
  EXPECT_EQ(name_hash("a"), 0);
  EXPECT_EQ(name_hash(""), 0);
  EXPECT_EQ(name_hash(nullptr), 0);
  // The split is at the last blank.
  EXPECT_EQ(name_hash("a b c"), 'a' ^ 'c');
}

TEST(Random, NameSeedRange) {
  // v steps down by 82 while above 83; the seed is v / 83 * 50000.
  EXPECT_EQ(name_seed(0, 83), 50000u);
  EXPECT_EQ(name_seed(0, 84), static_cast<uint32_t>(2 / 83.0 * 50000));
  EXPECT_EQ(name_seed(0, 166), static_cast<uint32_t>(2 / 83.0 * 50000));
  EXPECT_EQ(name_seed(0, 165), 50000u);
  EXPECT_EQ(name_seed(16 * 10, 0), static_cast<uint32_t>(10 / 83.0 * 50000));
  for (int64_t t = 1000000000; t < 1000000000 + 500; t += 7)
    EXPECT_LE(name_seed(-12345, t), 50000u);
}

TEST(Random, DrandReachesBothEnds) {
  // Draw 0 comes from state 0x????0000 region; search a state that draws 32767 and one that draws
  // 0.
  bool sawZero = false, sawOne = false;
  start_from(1);
  for (int i = 0; i < 2000000 && !(sawZero && sawOne); ++i) {
    double r = d_rand();
    ASSERT_GE(r, 0.0);
    ASSERT_LE(r, 1.0);
    sawZero |= r == 0.0;
    sawOne |= r == 1.0;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawOne);
}

TEST(Random, GetRandintEnds) {
  start_from(12345);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(get_randint(5, 5), 5);
  // (1, 0): 0 and 1 about half the time each.
  std::map<int32_t, int> seen;
  for (int i = 0; i < 20000; ++i) ++seen[get_randint(1, 0)];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0] / 20000.0, 0.5, 0.03);
  // (4, 0): the ends come up about half as often as the values between them.
  seen.clear();
  for (int i = 0; i < 40000; ++i) {
    int32_t v = get_randint(4, 0);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    ++seen[v];
  }
  EXPECT_NEAR(seen[0] / 40000.0, 0.125, 0.015);
  EXPECT_NEAR(seen[4] / 40000.0, 0.125, 0.015);
  EXPECT_NEAR(seen[2] / 40000.0, 0.25, 0.02);
  // iuniform takes the low end first.
  for (int i = 0; i < 200; ++i) {
    int32_t v = iuniform(11, 15);
    EXPECT_GE(v, 11);
    EXPECT_LE(v, 15);
  }
}

TEST(Random, UniformNeverSeeds) {
  set_random_state({1, false});
  double v = get_one_uniform(10.0, 0.0);
  EXPECT_FALSE(random_state().seeded);
  EXPECT_DOUBLE_EQ(v, 41 / 32767.0 * 10.0);
  start_from(1);
  EXPECT_DOUBLE_EQ(uniform(2.0, 4.0), 2.0 + 41 / 32767.0 * 2.0);
}

TEST(Random, Distributions) {
  start_from(7);
  double sum = 0;
  for (int i = 0; i < 5000; ++i) sum += normal(10.0, 2.0);
  EXPECT_NEAR(sum / 5000, 10.0, 0.2);
  for (int i = 0; i < 1000; ++i) EXPECT_GE(exponential(3.0), 0.0);
  for (int i = 0; i < 100; ++i) EXPECT_GE(chi_square(1.0, 1.0), 0.0);
  for (int i = 0; i < 100; ++i) {
    double b = bimodal(-100.0, 100.0, 1.0, 1.0);
    EXPECT_TRUE(std::fabs(b - 100.0) < 7.0 || std::fabs(b + 100.0) < 7.0);
  }
}

TEST(Random, DiscreteProbabilities) {
  EXPECT_DOUBLE_EQ(binomial(4, 0.5, 2), 0.375);
  EXPECT_DOUBLE_EQ(binomial(5, 0.3, 0), std::pow(0.7, 5));
  EXPECT_DOUBLE_EQ(binomial(5, 0.3, 5), std::pow(0.3, 5));
  EXPECT_NEAR(binomial(10, 0.2, 3), 0.201326592, 1e-12);
  EXPECT_DOUBLE_EQ(poisson(2.0, 0), std::exp(-2.0));
  EXPECT_NEAR(poisson(3.0, 2), 9.0 * std::exp(-3.0) / 2.0, 1e-15);
  // k! in double precision: k = 13 and beyond no longer overflow.
  EXPECT_NEAR(poisson(10.0, 13), std::pow(10.0, 13) * std::exp(-10.0) / 6227020800.0, 1e-12);
  EXPECT_NEAR(poisson(20.0, 20), 0.0888353173, 1e-9);
  double total = 0;
  for (int k = 0; k < 60; ++k) total += poisson(15.0, k);
  EXPECT_NEAR(total, 1.0, 1e-9);
}

}  // namespace random_test
