/*
 * Checks the c-chart profile against hand-worked figures: the rounding and area rules, the limits,
 * the problem generator, the wording, the extra samples of step 4 and the judging of typed
 * answers. Most tests start from fixed counts that FromCounts has the profile complete, so centre
 * line, z and limits come from the code under test. The generator and extra-sample tests draw from
 * seeded random streams instead, which makes a failure repeatable. The draw counter of the extra
 * samples carries over from call to call, so the order of calls matters in those tests.
 */
#include "tutors/controlchart/defectcount/cchart_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::cchart {
namespace {

// A problem of fixed counts, finished by the profile.
Problem FromCounts(const CChartProfile& profile, const std::vector<int>& counts, LimitKind kind,
                   Single confidence) {
  // Only the counts, the kind of limits and the confidence are given; CompleteProblem must run
  // before a test reads the centre line, z or limits.
  Problem p = CountsProblem(counts, 1, kind, confidence);
  profile.CompleteProblem(p);
  return p;
}

// The demonstration's example: 16 counts summing to 192.
const std::vector<int>& kExample = DefectDemoCounts();

// The tool button averages the cells picked, under its own menu caption;
// the z-table button has its own caption too.
TEST(CChartProfile, TheToolAveragesUnderItsOwnCaptions) {
  const CChartProfile profile;
  const ProfileSettings& s = profile.Settings();
  EXPECT_FLOAT_EQ(ToolValue(s.tool, {"1", "2", "6"}, s.workingDecimals), 3.0f);
  EXPECT_EQ(s.tool.menuCaption, "Avera&ge");
  EXPECT_EQ(s.tableButton.menuCaption, "&z-Table");
}

TEST(CChartProfile, RoundingKeepsThirteenWorkingDecimals) {
  struct Case {
    double value;
    int places;
    Single expected;
  };
  // The literals are Singles, and 0.1235f is stored as about 0.123499997. Thirteen working
  // decimals keep it below the half, so it gives 0.123; working with only seven would lift it to
  // 0.1235 first.
  const Case cases[] = {{12.3456f, 3, 12.346f},  {0.1235f, 3, 0.123f}, {5, 3, 5.0f},
                        {17.69844f, 3, 17.698f}, {0.4f, 0, 0.0f},      {0.4f, 5, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RoundToPlaces(c.value, c.places, 13), c.expected) << c.value << " " << c.places;
}

// Simpson's rule with 30 intervals, the lower bound's area to three places
// and the upper bound's to four.
TEST(CChartProfile, NormalAreaBetweenByTheCChartsRule) {
  const CChartProfile profile;
  const AreaRule& rule = profile.Settings().areaRule;
  struct Case {
    Single z1, z2, area;
  };
  // Each area is the upper bound's minus the lower bound's. From 1 to 1.96 that is 0.9750 - 0.841
  // = 0.134, and from -1 to 1 it is 0.8413 - 0.159 = 0.6823. The 1e-6 tolerance is tight enough to
  // catch a bound rounded to the wrong number of places.
  const Case cases[] = {{0, 1.96f, 0.475f},  {1, 1.96f, 0.134f},        {-4, 4, 1},
                        {0, 0, 0},           {-1, 1, 0.8413f - 0.159f}, {1.96f, 4, 0.025f},
                        {-4, -1.96f, 0.025f}};
  for (const Case& c : cases)
    EXPECT_NEAR(NormalAreaBetween(c.z1, c.z2, rule), c.area, 1e-6) << c.z1 << " " << c.z2;
  // The template's rule for the same bounds: 10 intervals, four places each.
  EXPECT_NEAR(NormalAreaBetween(1, 1.96f), 0.1337f, 1e-6);
}

TEST(CChartProfile, LimitsAreCBarPlusMinusZRootCBar) {
  CChartProfile profile;
  struct Case {
    LimitKind kind;
    Single confidence;
    Single z, upper, lower;
  };
  // The root of 12 is about 3.4641, so z = 3 gives 12 plus or minus 10.392 and z = 2 gives 12 plus
  // or minus 6.928. At 90 % z is 1.645, midway between the table entries 1.64 and 1.65.
  const Case cases[] = {
      {LimitKind::Percentage, 90, 1.645f, 17.698f, 6.302f},
      {LimitKind::Sigma, 99.74f, 3, 22.392f, 1.608f},
      {LimitKind::Sigma, 95.44f, 2, 18.928f, 5.072f},
      {LimitKind::AlphaRisk, 95, 1.96f, 18.79f, 5.21f},
  };
  for (const Case& c : cases) {
    const Problem p = FromCounts(profile, kExample, c.kind, c.confidence);
    EXPECT_FLOAT_EQ(p.centerLine, 12.0f);
    EXPECT_FLOAT_EQ(p.zValue, c.z) << c.confidence;
    EXPECT_FLOAT_EQ(p.limits.upper, c.upper) << c.confidence;
    EXPECT_FLOAT_EQ(p.limits.lower, c.lower) << c.confidence;
    EXPECT_EQ(Counts(p).total, 192);
    EXPECT_EQ(Counts(p).largest, 15);
    EXPECT_EQ(Counts(p).smallest, 9);
  }
  // The bracketing table values give the tolerance band: 1.64 and 1.65 at 90 %.
  const Problem p = FromCounts(profile, kExample, LimitKind::Percentage, 90);
  // The two edges come to 17.681 and 17.716, with the exact limit 17.698 between them;
  // AnswerChecks relies on this band.
  EXPECT_FLOAT_EQ(p.limits.upperLowZ, RoundToPlaces(12 + 1.64f * std::sqrt(12.0f), 3, 13));
  EXPECT_FLOAT_EQ(p.limits.upperHighZ, RoundToPlaces(12 + 1.65f * std::sqrt(12.0f), 3, 13));
  // c-bar is kept at three decimals: 7 counts of 64 give 9.143.
  const Problem q = FromCounts(profile, {9, 9, 9, 9, 9, 9, 10}, LimitKind::Sigma, 99.74f);
  EXPECT_FLOAT_EQ(q.centerLine, 9.143f);
}

TEST(CChartProfile, GeneratorKeepsItsInvariantsOverManySeeds) {
  CChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    // One random stream serves the plan and all five problems of a seed, so each problem depends
    // on the draws before it. A failing problem can be repeated only by running its seed from the
    // start.
    TwisterRandom random(seed);
    const SetPlan plan = profile.DrawSetPlan(random);
    ASSERT_EQ(plan.kinds.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
      Problem p;
      ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, n, p)) << seed << " " << n;
      SCOPED_TRACE("seed " + std::to_string(seed) + " problem " + std::to_string(n));
      EXPECT_GE(p.limits.lowerLowZ, 1.0f);
      EXPECT_LE(p.limits.upperLowZ, 23.0f);
      EXPECT_GE(p.sampleCount, 5);
      EXPECT_LE(p.sampleCount, 19);
      ASSERT_EQ(p.grid.rows.size(), static_cast<std::size_t>(p.sampleCount));
      // The limits worked with the lower table z lie nearest the centre. Counts strictly between
      // them are therefore in control whichever of the two table values a student uses.
      for (Single c : p.statistics) {
        EXPECT_GE(c, 2.0f);
        EXPECT_LE(c, 19.0f);
        EXPECT_GT(c, p.limits.lowerLowZ);
        EXPECT_LT(c, p.limits.upperLowZ);
      }
      EXPECT_EQ(p.limitKind, plan.kinds[static_cast<std::size_t>(n - 1)]);
      const std::string& text = p.scenarioText;
      EXPECT_NE(text.find(" has decided to use a c-chart to monitor the number of defects per "),
                std::string::npos);
      EXPECT_NE(text.find(" at " + std::to_string(p.sampleCount) + " successively selected"),
                std::string::npos);
      EXPECT_NE(text.find(p.limitClause), std::string::npos);
    }
  }
}

TEST(CChartProfile, ScenarioWordingByKind) {
  Scenario s;
  s.firm = "Quillon Manufacturers";
  s.item = "10 ft of copper wire";
  s.activity = "manufacturing";
  s.preposition = "in";
  s.manager = "production manager";
  s.limitKind = LimitKind::Percentage;
  // The phrase starts with a blank of its own, so the expected text has two blanks after "in
  // which". The sigma phrase below has none and goes into a different sentence.
  s.limitsPhrase =
      " 92% of the 10 ft of copper wire have defect counts within the control limits "
      "when the process is \"in control\"";
  EXPECT_EQ(ScenarioText(s, 12),
            "Quillon Manufacturers has decided to use a c-chart to monitor the number of defects "
            "per 10 ft of copper wire produced by their manufacturing process.  Construct a "
            "c-chart in which  92% of the 10 ft of copper wire have defect counts within the "
            "control limits when the process is \"in control\".  The production manager randomly "
            "samples one 10 ft of copper wire at 12 successively selected time periods and counts "
            "the number of defects in the 10 ft of copper wire.  The results of the sampling are "
            "displayed below:");
  s.limitKind = LimitKind::Sigma;
  s.limitsPhrase = "with 3-sigma control limits";
  EXPECT_NE(ScenarioText(s, 5).find(
                "process.  The c-chart should be constructed with 3-sigma control limits.  The "),
            std::string::npos);
}

// The items with "of" in their name keep their form, while the others take an s at the end.
TEST(CChartProfile, PluralRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"car", "cars"},
      {"book case", "book cases"},
      {"jean", "jeans"},
      {"10 ft of copper wire", "10 ft of copper wire"},
      {"100 ft of cable", "100 ft of cable"},
      {"mile of fibre optic cable", "mile of fibre optic cable"},
  };
  for (const auto& [item, plural] : cases) EXPECT_EQ(PluralOf(item), plural);
}

// Every in-control count lies more than one away from both rounded limits,
// every out-of-control count more than one outside them (or is the forced 25).
TEST(CChartProfile, NextSampleCountsKeepClearOfTheRoundedLimits) {
  struct Limits {
    Single lower, upper;
  };
  const Limits cases[] = {{6.302f, 17.698f}, {1.608f, 22.392f}, {3.5f, 14.49f}, {9.1f, 20.6f}};
  for (const Limits& l : cases) {
    TwisterRandom random(5);
    int counter = 0;
    // Limits 6.302 and 17.698 round to 6 and 18, so an in-control count must be 8 to 16 and an
    // out-of-control one at most 4 or at least 20.
    const double low = std::round(l.lower), high = std::round(l.upper);
    for (int i = 0; i < 300; ++i) {
      const int in = NextSampleCount(random, l.lower, l.upper, true, counter, 2000);
      EXPECT_GT(in, low + 1) << l.lower;
      EXPECT_LT(in, high - 1) << l.upper;
      const int before = counter;
      const int out = NextSampleCount(random, l.lower, l.upper, false, counter, 2000);
      if (out != 25) {
        EXPECT_TRUE(out < low - 1 || out > high + 1) << out;
      }
      // An out-of-control draw must either advance the counter or start it again at 0. The same
      // counter runs through all the cases, so resets can happen in the middle of the loop.
      EXPECT_TRUE(counter > before || counter == 0);
    }
  }
}

TEST(CChartProfile, NextSampleForcedTwentyFiveAndCounterReset) {
  TwisterRandom random(3);
  // Limits that round to 1 and 23: no count from 0 to 24 lies outside by more
  // than one, so the draws run to the bound and the count becomes 25.
  int counter = 0;
  EXPECT_EQ(NextSampleCount(random, 1.2f, 22.9f, false, counter, 2000), 25);
  EXPECT_EQ(counter, 0);
  // Otherwise the counter keeps growing; the call that takes it to 500 or
  // more gives 25 and starts it again.
  counter = 0;
  // With limits 8 and 12, counts up to 6 and from 14 on are far enough outside, so a count is
  // found long before the counter reaches 500.
  const int first = NextSampleCount(random, 8.0f, 12.0f, false, counter, 2000);
  EXPECT_NE(first, 25);
  EXPECT_GE(counter, 1);
  // One step below the threshold, so the first draw of this call already brings the forced 25.
  counter = 499;
  EXPECT_EQ(NextSampleCount(random, 8.0f, 12.0f, false, counter, 2000), 25);
  EXPECT_EQ(counter, 0);
  // The program's counter starts at 0 and survives problems.
  CChartProfile profile;
  EXPECT_EQ(profile.NextSampleDraws(), 0);
  Problem p = FromCounts(profile, kExample, LimitKind::Percentage, 90);
  ExtraSamples extra;
  // The index and the correct option are inputs: they must be set before DrawExtraSample, which
  // draws a count to suit them.
  extra.index = 1;
  extra.correctOption = 1;
  ASSERT_TRUE(profile.DrawExtraSample(random, p, extra));
  EXPECT_GE(profile.NextSampleDraws(), 1);
}

TEST(CChartProfile, ExtraSamplesDifferAndTheQuestionNamesTheCount) {
  CChartProfile profile;
  Problem p = FromCounts(profile, kExample, LimitKind::Percentage, 90);
  p.itemsSampled = "car";
  TwisterRandom random(9);
  for (int round = 0; round < 50; ++round) {
    ExtraSamples extra;
    // Entry 0 only fills the place, since extra samples are numbered from 1. The same ExtraSamples
    // object serves all three draws of a round, which lets a draw see the earlier counts and avoid
    // them.
    const int cases[] = {0, 0, 0, 1};
    for (int i = 1; i <= 3; ++i) {
      extra.index = i;
      extra.correctOption = cases[i];
      ASSERT_TRUE(profile.DrawExtraSample(random, p, extra));
      for (int j = 1; j < i; ++j) EXPECT_NE(extra.statistics[j], extra.statistics[i]);
      // Shown under "Sample # ": the period after the 16 samples.
      EXPECT_EQ(extra.observations[i], std::vector<Single>{static_cast<Single>(16 + i)});
    }
  }
  // Filled by hand, so the wording is tested without a draw: 1 takes "defect was" and 14 takes
  // "defects were".
  ExtraSamples one;
  one.index = 1;
  one.statistics[1] = 1;
  EXPECT_EQ(profile.StepQuestion(4, p, one), "1 defect was detected on the randomly selected car.");
  one.statistics[1] = 14;
  EXPECT_EQ(profile.StepQuestion(4, p, one),
            "14 defects were detected on the randomly selected car.");
  EXPECT_EQ(profile.StepQuestion(1, p, one),
            "What is the Center Line (rounded to at least three decimal places)?");
}

TEST(CChartProfile, AnswerChecks) {
  CChartProfile profile;
  Problem p = FromCounts(profile, kExample, LimitKind::Percentage, 90);
  // Filled in before the table runs, because step 5 is judged on this probability; 90 % confidence
  // leaves 0.1.
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  EXPECT_FLOAT_EQ(p.typeOneErrorProbability, 0.1f);
  const ExtraSamples extra;
  struct Case {
    int step;
    const char* typed;
    Verdict verdict;
    const char* message;
  };
  // The centre line has to agree at three decimals, so 12.0004 passes and 12.001 fails. A limit
  // may fall anywhere in the band of the two table z values: 17.690 lies between 17.681 and
  // 17.716, and 6.31 between 6.284 and 6.319. Such an answer is right, but its message names the
  // value to carry on with.
  const Case cases[] = {
      {1, "12", Verdict::Right, "Correct Answer!"},
      {1, "12.0004", Verdict::Right, "Correct Answer!"},
      {1, "12.001", Verdict::Wrong, ""},
      {2, "17.698", Verdict::Right, "Correct Answer!"},
      {2, "17.690", Verdict::Right,
       "The value you have entered is Correct, but please use 17.698 for Upper Control Limit in "
       "future calculations to avoid tolerance problems."},
      {2, "17.75", Verdict::Wrong, ""},
      {3, "6.302", Verdict::Right, "Correct Answer!"},
      {3, "6.31", Verdict::Right,
       "The value you have entered is Correct, but please use 6.302 for Lower Control Limit in "
       "future calculations to avoid tolerance problems."},
      {3, "6.2", Verdict::Wrong, ""},
      {5, "0.1", Verdict::Right, "Correct Answer!"},
      {5, "0.11", Verdict::Wrong, ""},
  };
  for (const Case& c : cases) {
    const CheckResult r =
        profile.CheckStep(c.step, c.typed, static_cast<Single>(Val(c.typed)), -1, p, extra);
    EXPECT_EQ(r.verdict, c.verdict) << c.step << " " << c.typed;
    if (c.verdict == Verdict::Right) {
      EXPECT_EQ(r.message, c.message) << c.typed;
    }
  }
  // Step 5 of a 2-sigma problem: 4.56 % written as 0.046.
  Problem two = FromCounts(profile, kExample, LimitKind::Sigma, 95.44f);
  EXPECT_FLOAT_EQ(profile.TypeOneErrorProbability(two), 0.046f);
  Problem three = FromCounts(profile, kExample, LimitKind::Sigma, 99.74f);
  // The remaining 0.26 % is 0.0026, which becomes 0.003 at three decimals.
  EXPECT_FLOAT_EQ(profile.TypeOneErrorProbability(three), 0.003f);
}

}  // namespace
}  // namespace controlchart::cchart
