/*
 * Checks the problem generator against the rules its problems must keep, first on finished
 * problems drawn by GenerateProblem over a range of seeds, then on its single steps. The step
 * tests fill a GeneratedProblem by hand with a few paths, call ComputeSpecifiedTime or
 * ComputePathProbabilities, and compare the result with fixed figures. The last two tests call
 * GenerateOnce with a prepared GeneratorState, since that state is how one draw influences the
 * next. The random sources are seeded, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tutors/network/lib/geometry.h"
#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint {
namespace {

struct Draw {
  int question;
  bool shortMode;
};

// Accepted problems over many seeds keep every rule of the generator.
TEST(ThreePointGenerator, InvariantsOverManySeeds) {
  const Draw draws[] = {{1, false}, {2, false}, {3, false}, {1, true}};
  for (const Draw& d : draws) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      forms::TwisterRandom random(seed);
      // A fresh state for each seed, so a rejection or a dummy question noted under one seed can't
      // change what the next seed draws.
      GeneratorState state;
      GenerationInputs inputs;
      inputs.questionNumber = d.question;
      inputs.shortMode = inputs.shortModeAtStart = d.shortMode;
      GeneratedProblem p;
      const int drawn = GenerateProblem(p, state, inputs, random);
      // GenerateProblem has to go on drawing until a problem is accepted. Its result is 1 when the
      // first draw was accepted, and the check of the code's length below depends on that.
      ASSERT_FALSE(p.rejected) << "seed " << seed;
      const auto& net = p.network();
      const std::string where = "question " + std::to_string(d.question) +
                                (d.shortMode ? " short" : "") + " seed " + std::to_string(seed) +
                                " code " + p.problem.stageCode;
      int letter = 0, dummies = 0;
      for (int i = 0; i < net.activityCount; ++i) {
        const auto& a = net.activities[static_cast<std::size_t>(i)];
        if (a.name == "dummy") {
          ++dummies;
          EXPECT_EQ(a.time, 0) << where;
          EXPECT_EQ(p.variances[static_cast<std::size_t>(i)], 0) << where;
          continue;
        }
        // The letters run on without a gap past a dummy: with the dummy at index 4, the activity
        // at index 5 is still E.
        EXPECT_EQ(a.name, std::string(1, static_cast<char>('A' + letter++))) << where;
        EXPECT_GT(a.optimistic, 0) << where;
        EXPECT_LT(a.optimistic, a.mostLikely) << where;
        EXPECT_LT(a.mostLikely, a.pessimistic) << where;
        EXPECT_GE(a.mostLikely - a.optimistic, 1) << where;
        EXPECT_LE(a.mostLikely - a.optimistic, 2) << where;
        EXPECT_GE(a.pessimistic - a.mostLikely, 1) << where;
        EXPECT_LE(a.pessimistic - a.mostLikely, 2) << where;
        const double expected = (a.optimistic + 4.0 * a.mostLikely + a.pessimistic) / 6.0;
        // The tolerance leaves room for a time rounded to three decimals: 2-3-5 gives 19 / 6 =
        // 3.16667, and 3.167 is 0.00033 away.
        EXPECT_NEAR(a.time, expected, 0.0006) << where;
      }
      EXPECT_LE(dummies, 1) << where;
      EXPECT_EQ(dummies == 1, p.problem.hasDummy) << where;
      if (d.shortMode) {
        EXPECT_EQ(dummies, 1) << where;
      }
      EXPECT_EQ(letter, p.problem.nextLetter) << where;
      // A path has one lettered activity between neighbouring stages, so "12221" gives paths of
      // four letters. A dummy on the way adds no letter.
      const std::size_t pathLetters = p.problem.stageCode.size() - 1;
      // Four middle stages after the first question and in the short mode, three
      // after a rejected draw.
      EXPECT_EQ(p.problem.stageCode.size(), drawn == 1 && (d.shortMode || d.question > 1) ? 6u : 5u)
          << where;
      EXPECT_LE(p.paths.count, 8) << where;
      float longest = 0, shortest = 1e9f;
      for (int j = 0; j < p.paths.count; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        EXPECT_EQ(p.paths.letters[jj].size(), pathLetters) << where;
        EXPECT_LE(std::fabs(p.z[jj]), 3.0f) << where;
        if (j != p.criticalIndex) {
          // Only the critical path must stand clear of the others; two shorter paths may tie with
          // each other.
          EXPECT_GE(std::fabs(p.paths.times[jj] -
                              p.paths.times[static_cast<std::size_t>(p.criticalIndex)]),
                    0.001f)
              << where;
        }
        longest = std::max(longest, p.paths.times[jj]);
        shortest = std::min(shortest, p.paths.times[jj]);
      }
      EXPECT_EQ(p.paths.times[static_cast<std::size_t>(p.criticalIndex)], longest) << where;
      EXPECT_LE(static_cast<float>(p.specifiedTime), longest) << where;
      // T may fall below the shortest path: times of 50.334 and 50.0 give 49, which just meets
      // floor(50.0) - 1.
      EXPECT_GE(static_cast<float>(p.specifiedTime), std::floor(shortest) - 1) << where;
      EXPECT_TRUE(p.timeUnit == "weeks" || p.timeUnit == "days") << where;
    }
  }
}

TEST(ThreePointGenerator, TheTimeTRule) {
  struct Case {
    std::vector<float> times;
    float value;
    int t;
  };
  // The first and third values are the plain mean of the two times. The second is one less than
  // its mean: (50.334 + 50.0) / 2 = 50.167 becomes 49.167. In the third, 41.5 lies halfway and
  // goes to the even 42.
  const Case cases[] = {{{44.167f, 45.5f}, 44.8335f, 45},
                        {{50.334f, 50.0f}, 49.167f, 49},
                        {{41.0f, 42.0f}, 41.5f, 42}};
  for (const auto& c : cases) {
    GeneratedProblem p;
    // One activity per path, so the path times are the activities' times.
    for (std::size_t j = 0; j < c.times.size(); ++j) {
      network::NetActivity a;
      a.name = std::string(1, static_cast<char>('A' + j));
      a.time = c.times[j];
      p.problem.network.appendActivity(a);
      // Only the letters are given and the path times stay unset, so ComputeSpecifiedTime has to
      // find the times through the activities. Path letters are lower case, activity names upper
      // case.
      p.paths.letters[j] = std::string(1, static_cast<char>('a' + j));
      p.variances[j] = 1;
    }
    p.paths.count = static_cast<int>(c.times.size());
    const float value = ComputeSpecifiedTime(p);
    EXPECT_NEAR(value, c.value, 1e-4) << c.times[0];
    EXPECT_EQ(network::RoundHalfEven(value), c.t) << c.times[0];
    EXPECT_FALSE(p.rejected);
  }
}

TEST(ThreePointGenerator, AZOfThreeIsKeptAndAboveIsRejected) {
  // With T = 46 and a deviation of 2, a path of 40 has z = 6 / 2 = 3.00, and one of 39.98 has 6.02
  // / 2 = 3.01.
  for (const auto& [time, rejected] : {std::pair{40.0f, false}, std::pair{39.98f, true}}) {
    GeneratedProblem p;
    p.paths.count = 2;
    p.paths.times = {time, 46.0f};
    p.deviations = {2.0f, 2.0f};
    ComputePathProbabilities(p, 46);
    EXPECT_EQ(p.rejected, rejected) << time;
  }
  GeneratedProblem p;
  p.paths.count = 2;
  p.paths.times = {44.0f, 43.0f};
  p.deviations = {2.0f, 2.0f};
  ComputePathProbabilities(p, 46);
  EXPECT_FLOAT_EQ(p.z[1], 1.5f);
  EXPECT_FLOAT_EQ(p.probability[0], 0.8413f);
  EXPECT_FLOAT_EQ(p.probability[1], 0.9332f);
  // The completion probability is the product over the paths, to four decimals: 0.8413 x 0.9332 =
  // 0.78510.
  EXPECT_FLOAT_EQ(p.completionProbability, 0.7851f);
}

TEST(ThreePointGenerator, ARejectedDrawMakesTheNextOneShort) {
  GeneratorState state;
  // Question 2 would otherwise start with a code of six digits; this flag alone brings it down to
  // five.
  state.lastRejected = true;
  GenerationInputs inputs;
  inputs.questionNumber = 2;
  forms::TwisterRandom random(5);
  GeneratedProblem p;
  GenerateOnce(p, state, inputs, random);
  EXPECT_EQ(p.problem.stageCode.size(), 5u);
}

TEST(ThreePointGenerator, ADummyQuestionGetsNoSecondDummyWhenRedrawn) {
  GeneratorState state;
  // The state names question 2 as the one that has had its dummy, and the inputs ask for question
  // 2 again, as a redraw does.
  state.dummyQuestion = 2;
  GenerationInputs inputs;
  inputs.questionNumber = 2;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    forms::TwisterRandom random(seed);
    GeneratedProblem p;
    GenerateOnce(p, state, inputs, random);
    EXPECT_FALSE(p.problem.hasDummy) << seed;
  }
}

}  // namespace
}  // namespace threepoint
