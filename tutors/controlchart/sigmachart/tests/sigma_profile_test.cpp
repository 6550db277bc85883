/*
 * Checks the sigma profile by itself, without a session: the plan of limit kinds, the drawn
 * problems, the scenario wording, the extra samples and the chart axis. Most tests sweep many
 * fixed seeds and check rules that must hold for each draw, then check that the whole range of
 * values turned up. A set plan is drawn first, its problems are drawn from the same generator, and
 * extra samples are then drawn against a completed problem.
 */
#include "tutors/controlchart/sigmachart/sigma_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::sigma {
namespace {

// Formats the value, reads it back and compares exactly. This works without a tolerance because a
// value rounded the same way is the very same Single.
bool TwoDecimals(Single x) { return FormatToSingle(x, "0.00") == x; }
bool FourDecimals(Single x) { return FormatToSingle(x, "0.0000") == x; }

TEST(SigmaProfile, SetPlanHoldsTwoSigmaOneAlphaTwoPercentage) {
  SigmaProfile profile;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    TwisterRandom random(seed);
    SetPlan plan = profile.DrawSetPlan(random);
    ASSERT_EQ(plan.kinds.size(), 5u);
    // Indexed by the numeric value of the limit kind, so the kinds must stay within 0 to 2 and in
    // the order sigma, alpha risk, percentage.
    int counts[3] = {};
    for (LimitKind k : plan.kinds) ++counts[static_cast<int>(k)];
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 2);
  }
}

TEST(SigmaProfile, GeneratorPropertiesOverManySeeds) {
  SigmaProfile profile;
  std::set<int> sizes, counts;
  int mostRounds = 0;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    // One generator serves the plan and all five problems of a seed, so each problem depends on
    // the draws before it. A failure at a later problem is repeated only by running the seed from
    // its start.
    TwisterRandom random(seed);
    SetPlan plan = profile.DrawSetPlan(random);
    for (int number = 1; number <= 5; ++number) {
      Problem p;
      ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, number, p)) << seed;
      mostRounds = std::max(mostRounds, p.drawRounds);
      sizes.insert(p.sampleSize);
      counts.insert(p.sampleCount);
      ASSERT_GE(p.sampleSize, 3);
      ASSERT_LE(p.sampleSize, 6);
      ASSERT_GE(p.sampleCount, 10);
      ASSERT_LE(p.sampleCount, 20);
      ASSERT_EQ(p.limitKind, plan.kinds[static_cast<std::size_t>(number - 1)]);
      ASSERT_EQ(p.observations.size(), static_cast<std::size_t>(p.sampleCount));
      for (int j = 0; j < p.sampleCount; ++j) {
        const auto& xs = p.observations[static_cast<std::size_t>(j)];
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(p.sampleSize));
        for (Single x : xs) {
          EXPECT_TRUE(TwoDecimals(x)) << x;
          // Rounding to two decimals can move a value by 0.005 beyond the drawn range, and 0.0001
          // more allows for Single arithmetic. With a target of 1.3333 the lowest draw, 1.2833, is
          // shown as 1.28, which is 0.0533 below the target.
          EXPECT_GE(
              x, p.targetValue - 0.0551f);  // drawn in [t - 0.05, t + 0.03), shown to two decimals
          EXPECT_LE(x, p.targetValue + 0.0351f);
        }
        Single mean = p.statistics[static_cast<std::size_t>(j)];
        EXPECT_TRUE(FourDecimals(mean));
        EXPECT_TRUE(FourDecimals(Spreads(p).spreads[static_cast<std::size_t>(j)]));
        // Every shown mean strictly inside the displayed limits.
        EXPECT_LT(p.limits.lower, mean);
        EXPECT_LT(mean, p.limits.upper);
      }
      EXPECT_FLOAT_EQ(p.centerLine, RoundToPlaces(p.centerLine, 3, 6));
      // Sigma limits use exactly 3, so the limit and both ends of its accepted band coincide. The
      // other kinds take z from an interval 0.01 wide, and either end of it gives an accepted
      // limit.
      if (p.limitKind == LimitKind::Sigma) {
        EXPECT_EQ(p.zValue, 3.0f);
        EXPECT_FLOAT_EQ(p.limits.upper, p.limits.upperLowZ);
        EXPECT_FLOAT_EQ(p.limits.upper, p.limits.upperHighZ);
      } else {
        EXPECT_NEAR(p.zHigh - p.zLow, 0.01f, 1e-5);
        EXPECT_GE(p.zValue, p.zLow);
        EXPECT_LE(p.zValue, p.zHigh);
      }
      // The upper limit is the centre line plus z times the average spread over the root of the
      // sample size. With a spread of 0.02, samples of 4 and z = 3, a centre line of 12.013 gives
      // 12.013 + 3 x 0.01 = 12.043.
      Single w = Spreads(p).spreadBar / std::sqrt(static_cast<Single>(p.sampleSize));
      EXPECT_FLOAT_EQ(p.limits.upper, RoundToPlaces(p.centerLine + p.zValue * w, 3, 6));
      EXPECT_LE(p.limits.upperLowZ, p.limits.upper);
      EXPECT_LE(p.limits.upper, p.limits.upperHighZ);
      // The order is reversed for the lower limit: a larger z pushes it further down, so the
      // high-z end is the smaller one.
      EXPECT_LE(p.limits.lowerHighZ, p.limits.lower);
      EXPECT_LE(p.limits.lower, p.limits.lowerLowZ);
      // The grid and the scenario.
      ASSERT_EQ(p.grid.rows.size(), static_cast<std::size_t>(p.sampleCount));
      // Three columns are added to the observations, so samples of 4 need 7 headings. One of the
      // three stands in front, which puts the first observation at index 1.
      EXPECT_EQ(p.grid.headings.size(), static_cast<std::size_t>(p.sampleSize + 3));
      EXPECT_EQ(p.grid.headings[1], "Obs  1");
      EXPECT_NE(p.scenarioText.find(" randomly samples " + NumberWord(p.sampleSize) + " "),
                std::string::npos);
      EXPECT_NE(
          p.scenarioText.find("repeated at " + std::to_string(p.sampleCount) + " successively"),
          std::string::npos);
      EXPECT_NE(p.scenarioText.find("has decided to use an x-chart "), std::string::npos);
    }
  }
  // Together with the range checks above, these sizes prove full coverage: 3 to 6 are four sample
  // sizes and 10 to 20 are eleven sample counts.
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_EQ(counts.size(), 11u);
  // Acceptable draws come quickly, far inside the loop's bound.
  EXPECT_LT(mostRounds, profile.Settings().maxDrawRounds / 4);
}

TEST(SigmaProfile, ScenarioTexts) {
  Scenario s;
  // The firm's name brings its own trailing space, and the finished sentence has just one space
  // there.
  s.firm = "Harwell Distillers ";
  s.limitClause = "with 3-sigma control limits";
  s.machine = "12 oz filling machine";
  s.inspectorTitle = "production manager";
  s.itemsSampled = "bottles of water";
  s.measurement = "the amount of water (in ounces) in each bottle";
  EXPECT_EQ(ScenarioText(s, 6, 20),
            "Harwell Distillers has decided to use an x-chart with 3-sigma control limits to "
            "determine if their 12 oz "
            "filling machine is properly adjusted.  The production manager randomly samples six "
            "bottles of water and "
            "measures the amount of water (in ounces) in each bottle.  The sampling is repeated at "
            "20 successively "
            "selected time periods.  The results are displayed below:");
  EXPECT_EQ(FirmNames().size(), 36u);
  // The list holds a repeated name, so it can't be turned into a set or stripped of duplicates
  // without changing its size and the positions checked here.
  EXPECT_EQ(FirmNames()[27], FirmNames()[7]);
  for (int i = 28; i <= 34; ++i)
    EXPECT_NE(FirmNames()[static_cast<std::size_t>(i)].find(" & "), std::string::npos);
}

TEST(SigmaProfile, ScenarioDrawsStayInTheirLists) {
  std::set<std::string> clauses;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    TwisterRandom random(seed);
    // Taking the seed modulo 3 goes through the three limit kinds in turn, so each gets about a
    // third of the seeds.
    Scenario s = MakeScenario(random, static_cast<LimitKind>(seed % 3));
    EXPECT_GT(s.targetValue, 0.3f);
    EXPECT_LE(s.targetValue, 88.0f);
    if (s.limitKind == LimitKind::AlphaRisk) {
      EXPECT_GE(s.confidencePercent, 91.0f);
      EXPECT_LE(s.confidencePercent, 99.0f);
      EXPECT_TRUE(s.limitClause.rfind("with an alpha risk of ", 0) == 0 ||
                  s.limitClause.rfind("with an ^arisk of ", 0) == 0);
    } else if (s.limitKind == LimitKind::Percentage) {
      EXPECT_GE(s.confidencePercent, 90.0f);
      EXPECT_LE(s.confidencePercent, 98.0f);
    } else {
      EXPECT_FLOAT_EQ(s.confidencePercent, 99.74f);
    }
    // Twelve characters are enough to tell the wordings apart, since "with an alph" and "with an
    // ^ari" already differ, and they stop before the part of the alpha clause that varies.
    clauses.insert(s.limitClause.substr(0, 12));
    EXPECT_FALSE(s.inspectorTitle.empty());
  }
  EXPECT_EQ(clauses.size(), 4u);
}

// A cutting machine's setting is a whole 0, 1 or 2 plus 1, 1/2 or 1/3 (the
// 2 1/4 .. 2 3/4 machines are written with their fraction characters): every
// one of the nine values is drawn, and no other.
TEST(SigmaProfile, CuttingMachineSettingsAreTheNineWholesAndFractions) {
  const std::set<std::string> nine = {"1.00", "0.50", "0.33", "2.00", "1.50",
                                      "1.33", "3.00", "2.50", "2.33"};
  std::set<std::string> drawn;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    TwisterRandom random(seed);
    const Scenario s = MakeScenario(random, static_cast<LimitKind>(seed % 3));
    const std::size_t at = s.machine.find(" cutting machine");
    // Skips other machines and those whose setting starts with 2 followed by a fraction character.
    // "2.50" has a point in second place and is kept.
    if (at == std::string::npos || (s.machine[0] == '2' && s.machine[1] != '.')) continue;
    const std::string setting = s.machine.substr(0, s.machine.find(' '));
    EXPECT_EQ(nine.count(setting), 1u) << s.machine << " (seed " << seed << ")";
    EXPECT_EQ(setting, Format(s.targetValue, "0.00")) << s.machine;
    drawn.insert(setting);
  }
  // Comparing whole sets demands that all nine settings were drawn, which is why so many seeds are
  // used.
  EXPECT_EQ(drawn, nine);
}

TEST(SigmaProfile, TypeOneErrorByLimitKind) {
  SigmaProfile profile;
  Problem p;
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 99.74f;
  // The result is rounded to three places: 1 - 0.9974 = 0.0026 becomes 0.003.
  EXPECT_FLOAT_EQ(profile.TypeOneErrorProbability(p), 0.003f);
  p.limitKind = LimitKind::AlphaRisk;
  p.confidencePercent = 95;
  EXPECT_FLOAT_EQ(profile.TypeOneErrorProbability(p), 0.05f);
  p.limitKind = LimitKind::Percentage;
  p.confidencePercent = 90;
  EXPECT_FLOAT_EQ(profile.TypeOneErrorProbability(p), 0.1f);
}

// A problem from fixed data, limits as given.
Problem FixedProblem(const SigmaProfile& profile, Single target, int n) {
  Problem p;
  p.sampleSize = n;
  p.sampleCount = 10;
  p.targetValue = target;
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 99.74f;
  // Each observation equals the target, so the samples have no spread of their own. A test that
  // needs particular limits sets them after this function returns.
  p.observations.assign(10, std::vector<Single>(static_cast<std::size_t>(n), target));
  profile.CompleteProblem(p);
  return p;
}

void CheckExtraSamples(const Problem& p, const ExtraSamples& e) {
  // Samples are judged against the limits as they read at two decimals, with a margin of 0.01. For
  // limits of 11.99 and 12.02 an in-control mean must lie strictly between 12.00 and 12.01.
  Single lower2 = FormatToSingle(p.limits.lower, "0.00");
  Single upper2 = FormatToSingle(p.limits.upper, "0.00");
  for (int i = 1; i <= 3; ++i) {
    Single m = e.statistics[static_cast<std::size_t>(i)];
    EXPECT_NE(m, lower2);
    EXPECT_NE(m, upper2);
    if (e.cases[static_cast<std::size_t>(i)] == 0) {
      EXPECT_LT(lower2 + 0.01f, m);
      EXPECT_LT(m, upper2 - 0.01f);
    } else {
      EXPECT_TRUE(m > p.limits.upper + 0.01f || m < p.limits.lower - 0.01f) << m;
    }
    // No two of the three extra means may be equal, so a sample can't simply be repeated.
    for (int j = 1; j < i; ++j) EXPECT_NE(m, e.statistics[static_cast<std::size_t>(j)]);
    EXPECT_EQ(e.observations[static_cast<std::size_t>(i)].size(),
              static_cast<std::size_t>(p.sampleSize));
  }
}

TEST(SigmaProfile, ExtraSamplesOverManySeeds) {
  SigmaProfile profile;
  const std::array<int, 4> caseLists[] = {{0, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {0, 0, 0, 1}};
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    TwisterRandom random(seed);
    SetPlan plan = profile.DrawSetPlan(random);
    Problem p;
    ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, 1 + static_cast<int>(seed % 5), p));
    ExtraSamples e;
    // Slot 0 isn't used by the loop; slots 1 to 3 say whether each sample is in control (0) or out
    // of control (1).
    e.cases = caseLists[seed % 4];
    for (int i = 1; i <= 3; ++i) {
      // The index and the wanted option have to be set before each draw. The same object is passed
      // for all three, so a later draw can see the earlier means it must differ from.
      e.index = i;
      e.correctOption = e.cases[static_cast<std::size_t>(i)];
      ASSERT_TRUE(profile.DrawExtraSample(random, p, e)) << seed << " " << i;
    }
    CheckExtraSamples(p, e);
  }
}

TEST(SigmaProfile, NarrowLimitsNeverHang) {
  SigmaProfile profile;
  // Limits so close that an in-control sample cannot be placed at all.
  Problem p = FixedProblem(profile, 12.0f, 3);
  // At two decimals the margin of 0.01 on each side uses up the whole gap: at best the range runs
  // from 12.00 to 12.00 with both ends excluded.
  p.limits.upper = p.limits.upperLowZ = p.limits.upperHighZ = 12.005f;
  p.limits.lower = p.limits.lowerLowZ = p.limits.lowerHighZ = 11.995f;
  EXPECT_FALSE(profile.Acceptable(p));
  TwisterRandom random(7);
  ExtraSamples e;
  e.index = 1;
  e.correctOption = 0;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(profile.DrawExtraSample(random, p, e));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  // Room for exactly two in-control means (12.0033 and 12.0067 with n = 3):
  // both extra in-control samples are found, one way or the other.
  p.limits.upper = p.limits.upperLowZ = p.limits.upperHighZ = 12.02f;
  p.limits.lower = p.limits.lowerLowZ = p.limits.lowerHighZ = 11.99f;
  EXPECT_TRUE(profile.Acceptable(p));
  e = ExtraSamples{};
  // Only slots 1 and 2 ask for in-control samples. A third could not be met, since just two
  // different means fit between these limits.
  e.cases = {0, 0, 0, 1};
  for (int i = 1; i <= 3; ++i) {
    e.index = i;
    e.correctOption = e.cases[static_cast<std::size_t>(i)];
    ASSERT_TRUE(profile.DrawExtraSample(random, p, e)) << i;
  }
  CheckExtraSamples(p, e);
}

TEST(SigmaProfile, AxisAroundTheTarget) {
  SigmaProfile profile;
  Problem p;
  p.targetValue = 4.0f / 3.0f;
  ValueAxis axis = profile.Axis(p);
  EXPECT_FLOAT_EQ(axis.bottom, 4.0f / 3.0f - 0.08f);
  // The axis starts from the full target, 1.3333 - 0.08 = 1.2533, but the limit lines start from
  // 1.33 - 0.08 = 1.25. The two bases differ slightly and mustn't be merged.
  EXPECT_FLOAT_EQ(axis.lineBottom, 1.33f - 0.08f);  // limit lines from the target to two decimals
  EXPECT_EQ(axis.steps, 18);
}

}  // namespace
}  // namespace controlchart::sigma
