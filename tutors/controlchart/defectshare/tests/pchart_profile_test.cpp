/*
 * Checks the p-chart's own numbers and texts without running a session, from rounding and the z
 * lookup to the wording of the questions and the place of a limit line. The z and limit tests fill
 * a Problem by hand with one defective count per sample, let CompleteProblem work out the centre
 * line, z and limits, and then compare the fields. The random tests run a fixed range of seeds.
 * There the set plan comes first, and the same generator then draws the problems, since each
 * problem takes its sample size from the plan.
 */
#include "tutors/controlchart/defectshare/pchart_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {
namespace {

// The tool button sums the cells picked (the sample's defectives); the
// windows' own choices, which only the windows show, as the profile sets them.
TEST(PChartProfile, TheToolSumsAndTheWindowsKeepTheirOwnChoices) {
  const PChartProfile profile;
  const ProfileSettings& s = profile.Settings();
  // The picked cells arrive as texts, so the tool has to read them as numbers before it adds: 1 +
  // 2 + 4 = 7.
  EXPECT_FLOAT_EQ(ToolValue(s.tool, {"1", "2", "4"}, s.workingDecimals), 7.0f);
  EXPECT_EQ(s.tableButton.menuCaption, "&z - Table");
  EXPECT_TRUE(s.tool.noteIndented);
  EXPECT_FALSE(s.nextSample.rowsShown);
  EXPECT_FALSE(s.shellForms.aboutBoxOwned);
  EXPECT_FALSE(s.shellForms.splashTextTopScaled);
}

// The ten decimals matter because the values are floats widened to double. 0.0125f is really about
// 0.01250000019 and goes up to 0.013, while 0.1235f is about 0.12349999696 and goes down to 0.123.
// With six working decimals the second would first become 0.123500, a tie.
TEST(PChartProfile, RoundingKeepsTenWorkingDecimals) {
  struct Case {
    double value;
    int places;
    Single expected;
  };
  // 0.125f is exact in binary, so it is a true tie and shows that halves go away from zero. The
  // last case pins that 0.4f gives 0 at five places too.
  const Case cases[] = {{0.0125f, 3, 0.013f}, {0.1235f, 3, 0.123f}, {-0.0125f, 3, -0.013f},
                        {0.125f, 2, 0.13f},   {0.4f, 0, 0.0f},      {0.4f, 5, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RoundToPlaces(c.value, c.places, 10), c.expected) << c.value << " " << c.places;
}

// The two brackets are neighbouring table entries 0.01 apart, even where one of them fits, as at
// 95 percent (1.96 and 1.97). The value is the entry whose area is nearer. For 91 percent the half
// area is 0.4550, and 1.70 (0.4554) is nearer than 1.69 (0.4545). At 90 percent both are equally
// far from 0.4500, so the mean 1.645 is taken.
TEST(PChartProfile, ZForEveryConfidenceOfTheProblems) {
  struct Case {
    Single percent, low, high, value;
  };
  const Case cases[] = {{90, 1.64f, 1.65f, 1.645f}, {91, 1.69f, 1.70f, 1.70f},
                        {92, 1.75f, 1.76f, 1.75f},  {93, 1.81f, 1.82f, 1.81f},
                        {94, 1.88f, 1.89f, 1.88f},  {95, 1.96f, 1.97f, 1.96f},
                        {96, 2.05f, 2.06f, 2.05f},  {97, 2.17f, 2.18f, 2.17f},
                        {98, 2.32f, 2.33f, 2.33f},  {99, 2.57f, 2.58f, 2.58f}};
  PChartProfile profile;
  for (const Case& c : cases) {
    Problem p;
    p.sampleSize = 200;
    p.sampleCount = 10;
    p.limitKind = LimitKind::Percentage;
    p.confidencePercent = c.percent;
    // Ten samples with one count of 10 each. The expected z follows from the confidence alone, but
    // the problem needs data for its centre line.
    p.observations.assign(10, {10.0f});
    profile.CompleteProblem(p);
    EXPECT_FLOAT_EQ(p.zLow, c.low) << c.percent;
    EXPECT_FLOAT_EQ(p.zHigh, c.high) << c.percent;
    EXPECT_FLOAT_EQ(p.zValue, c.value) << c.percent;
  }
  // The 3-sigma percentage lies beyond the lookup's cut-off; sigma problems
  // take z = 2 or 3 whatever the table says.
  EXPECT_FALSE(FindZForConfidence(99.74f, profile.Settings().zCutoff).changed);
  for (Single percent : {95.44f, 99.74f}) {
    Problem p;
    p.sampleSize = 200;
    p.sampleCount = 10;
    p.limitKind = LimitKind::Sigma;
    p.confidencePercent = percent;
    p.observations.assign(10, {10.0f});
    profile.CompleteProblem(p);
    // The exact comparison works because the loop runs over the same float literal.
    const Single z = percent == 95.44f ? 2.0f : 3.0f;
    // Both brackets equal z here, so a sigma problem has no spread between its low-z and high-z
    // limits. The plain equality holds because 2 and 3 are exact as floats.
    EXPECT_EQ(p.zValue, z);
    EXPECT_EQ(p.zLow, z);
    EXPECT_EQ(p.zHigh, z);
  }
}

TEST(PChartProfile, LimitsUseTheMeanOfTheTableNeighbours) {
  PChartProfile profile;
  Problem p;
  p.sampleSize = 200;
  p.sampleCount = 10;
  p.limitKind = LimitKind::Percentage;
  p.confidencePercent = 92;  // z 1.75 (nearer), brackets 1.75 and 1.76
  p.observations.assign(10, {10.0f});
  profile.CompleteProblem(p);
  // 10 samples of 10 defectives out of 10 * 200 units: 100 / 2000 = 0.05.
  EXPECT_FLOAT_EQ(p.centerLine, 0.05f);
  const double s = std::sqrt(0.05 * 0.95 / 200);
  // The displayed limit uses 1.755, the mean of the brackets, and not the nearer z of 1.75. With s
  // about 0.01541 that is 0.05 + 0.02705, shown as 0.077.
  EXPECT_FLOAT_EQ(p.limits.upper, RoundToPlaces(0.05 + 1.755 * s, 3, 10));
  EXPECT_FLOAT_EQ(p.limits.upperLowZ, RoundToPlaces(0.05 + 1.75 * s, 3, 10));
  EXPECT_FLOAT_EQ(p.limits.upperHighZ, RoundToPlaces(0.05 + 1.76 * s, 3, 10));
  // The larger z lies further from the centre on both sides, so it gives the lowest lower limit:
  // 0.05 - 0.02712, shown as 0.023.
  EXPECT_FLOAT_EQ(p.limits.lowerHighZ, RoundToPlaces(0.05 - 1.76 * s, 3, 10));
  ASSERT_EQ(p.grid.headings, (std::vector<std::string>{"Sample", "# Defective"}));
  // Grid cells are texts: the sample's number counted from 1, then its count without decimals.
  EXPECT_EQ(p.grid.rows[9], (std::vector<std::string>{"10", "10"}));
}

TEST(PChartProfile, SetPlanHoldsTheKindsAndOneLargeSample) {
  PChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    TwisterRandom random(seed);
    const SetPlan plan = profile.DrawSetPlan(random);
    ASSERT_EQ(plan.kinds.size(), 5u);
    // The enum's values serve as indexes, so the limit kinds must keep the values 0 to 2.
    int counts[3] = {};
    for (LimitKind k : plan.kinds) ++counts[static_cast<int>(k)];
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 2);
    // The number is 1-based and is used as a subscript next, so a 0 has to stop the test here.
    ASSERT_GE(plan.twoSigmaProblem, 1);
    EXPECT_EQ(plan.kinds[static_cast<std::size_t>(plan.twoSigmaProblem - 1)], LimitKind::Sigma);
    ASSERT_EQ(plan.sampleSizes.size(), 5u);
    int large = 0;
    for (std::size_t j = 0; j < 5; ++j) {
      const int n = plan.sampleSizes[j];
      if (n >= 400) {
        EXPECT_TRUE(n == 400 || n == 450);
        // The large sample falls among the first four problems, never on the fifth.
        EXPECT_LT(j, 4u);
        ++large;
      } else {
        EXPECT_TRUE(n >= 100 && n <= 300 && n % 50 == 0) << n;
      }
    }
    EXPECT_EQ(large, 1);
  }
}

// Every accepted problem over many seeds: its counts and size, every
// proportion strictly inside the limits, a chart that holds the upper limit,
// a lower limit that can be typed, and the next samples of step 4 always
// drawable, each different from the earlier ones. The draws stay well inside
// the bound, so no seed comes near a hang.
TEST(PChartProfile, GeneratedProblemsKeepTheirInvariants) {
  PChartProfile profile;
  int largestRounds = 0;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    TwisterRandom random(seed);
    const SetPlan plan = profile.DrawSetPlan(random);
    int twoSigma = 0, threeSigma = 0;
    for (int number = 1; number <= 5; ++number) {
      Problem p;
      ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, number, p)) << seed << " " << number;
      // Keeps the worst case over all seeds, which is compared with the profile's bound after the
      // loop.
      largestRounds = std::max(largestRounds, p.drawRounds);
      EXPECT_EQ(p.sampleSize, plan.sampleSizes[static_cast<std::size_t>(number - 1)]);
      EXPECT_TRUE(p.sampleCount >= 10 && p.sampleCount <= 16 && p.sampleCount % 2 == 0);
      ASSERT_EQ(p.grid.rows.size(), static_cast<std::size_t>(p.sampleCount));
      int total = 0;
      for (const auto& sample : p.observations) {
        const int c = static_cast<int>(sample.front());
        EXPECT_TRUE(c >= 7 && c <= 14) << c;
        total += c;
      }
      // The product is made a double before dividing, since total is an int and integer division
      // would give 0. A total of 100 over 200 * 10 units gives 0.05.
      EXPECT_FLOAT_EQ(p.centerLine,
                      RoundToPlaces(total / double(p.sampleSize * p.sampleCount), 3, 10));
      // The low-z limits are the tighter pair, so a proportion strictly between them is also
      // inside the displayed and the high-z limits.
      for (Single s : p.statistics) {
        EXPECT_LT(p.limits.lowerLowZ, s);
        EXPECT_LT(s, p.limits.upperLowZ);
      }
      // Equality must be allowed: sigma problems have equal brackets, and brackets 0.01 apart can
      // round to the same three decimals.
      EXPECT_LE(p.limits.upperLowZ, p.limits.upperHighZ);
      EXPECT_GE(p.limits.lowerLowZ, p.limits.lowerHighZ);
      EXPECT_LT(p.limits.upperLowZ, 0.2f);
      EXPECT_GE(p.limits.lower, 0.0f);
      const Single band = p.limits.upperLowZ - p.limits.lowerLowZ;
      EXPECT_GT(band, 0.02f);
      EXPECT_LE(band, 0.17f);
      // The plan marks only the 2-sigma problem, so the other sigma problem of the set has to be
      // the 3-sigma one. Each is counted by its z.
      if (p.limitKind == LimitKind::Sigma) (p.zValue == 2 ? twoSigma : threeSigma)++;
      EXPECT_NE(p.scenarioText.find(" randomly samples " + std::to_string(p.sampleSize) + " "),
                std::string::npos);

      // Next samples: every case order the template can draw.
      for (const std::array<int, 4> cases :
           {std::array<int, 4>{0, 0, 0, 1}, std::array<int, 4>{0, 1, 1, 0},
            std::array<int, 4>{0, 0, 1, 1}}) {
        ExtraSamples extra;
        extra.cases = cases;
        std::set<Single> shown;
        // Extra samples are numbered 1 to 3, so entry 0 of the case order is not read by this
        // loop. In {0, 0, 0, 1} the three samples take options 0, 0 and 1.
        for (int i = 1; i <= 3; ++i) {
          extra.index = i;
          extra.correctOption = cases[static_cast<std::size_t>(i)];
          ASSERT_TRUE(profile.DrawExtraSample(random, p, extra)) << seed << " " << number;
          const int c = static_cast<int>(extra.observations[static_cast<std::size_t>(i)].front());
          // Option 0 asks for a sample in control, any other for one out of control.
          EXPECT_TRUE(AdmissibleNextCount(p, extra.correctOption == 0, c));
          // insert reports false when the proportion is already in the set, which is how a
          // repeated sample shows up.
          EXPECT_TRUE(shown.insert(extra.statistics[static_cast<std::size_t>(i)]).second);
        }
      }
    }
    EXPECT_EQ(twoSigma, 1);
    EXPECT_EQ(threeSigma, 1);
  }
  EXPECT_LT(largestRounds, profile.Settings().maxDrawRounds);
}

// The problem that left one in-control proportion (450 units, limits 0.010
// and 0.032) and one with a negative lower limit are both redrawn.
TEST(PChartProfile, NarrowAndNegativeLimitProblemsAreRefused) {
  PChartProfile profile;
  Problem narrow;
  narrow.sampleSize = 450;
  // All three pairs of limits are set alike, so the result does not depend on which pair is
  // consulted.
  narrow.limits.lower = narrow.limits.lowerLowZ = narrow.limits.lowerHighZ = 0.010f;
  narrow.limits.upper = narrow.limits.upperLowZ = narrow.limits.upperHighZ = 0.032f;
  // The one proportion shown lies inside the limits, so the refusal cannot come from a point
  // outside them.
  narrow.statistics = {0.02f};
  // A case order can ask for two different in-control samples in step 4, so a problem that offers
  // fewer than two could not be finished.
  EXPECT_LT(AdmissibleNextProportions(narrow, true).size(), 2u);
  EXPECT_FALSE(profile.Acceptable(narrow));

  // 8 / 450 rounds to 0.018. Three sigmas are about 0.019, so the lower limit comes out near
  // -0.001.
  Problem negative;
  negative.sampleSize = 450;
  negative.sampleCount = 10;
  negative.limitKind = LimitKind::Sigma;
  negative.confidencePercent = 99.74f;
  negative.observations.assign(10, {8.0f});  // p-bar 0.018
  profile.CompleteProblem(negative);
  EXPECT_FLOAT_EQ(negative.centerLine, 0.018f);
  EXPECT_LT(negative.limits.lower, 0.0f);
  EXPECT_FALSE(profile.Acceptable(negative));
}

TEST(PChartProfile, WordProblemsByKind) {
  // The firm's name brings its own comma, and the ^a mark passes through unchanged. The limit kind
  // decides where the phrase goes: an alpha risk follows "p-chart" directly, while a percentage
  // gets a sentence of its own about the control limits.
  Scenario s;
  s.firm = "Harwell Inc.,";
  s.item = "bolts";
  s.manager = "production manager";
  s.limitKind = LimitKind::AlphaRisk;
  s.limitsPhrase = "with an ^arisk of 5%";
  EXPECT_EQ(ScenarioText(s, 200, 12),
            "Harwell Inc., has decided to use a p-chart with an ^arisk of 5% to monitor the "
            "proportion of defective bolts produced by their production process.  The production "
            "manager randomly samples 200 bolts at 12 successively selected time periods and "
            "counts the number of defective bolts in the sample.  The results of the sampling are "
            "displayed below:");
  // Only the kind and the phrase change, so the rest of the scenario must read as before.
  s.limitKind = LimitKind::Percentage;
  s.limitsPhrase = "93%";
  EXPECT_EQ(ScenarioText(s, 150, 10),
            "Harwell Inc., has decided to use a p-chart to monitor the proportion of defective "
            "bolts produced by their production process.  The control limits on these charts "
            "will be designed to include 93% of the sample proportions when the process is in "
            "control.  The production manager randomly samples 150 bolts at 10 successively "
            "selected time periods and counts the number of defective bolts in the sample.  The "
            "results of the sampling are displayed below:");
  EXPECT_EQ(FirmNames().size(), 16u);
}

// The next sample's question names its size and defectives (whatever the
// sample's index), the Type I error question the manager of the problem.
TEST(PChartProfile, StepQuestionsOfTheNextSampleAndTheTypeOneError) {
  PChartProfile profile;
  Problem p;
  p.sampleSize = 250;
  p.itemsSampled = "copper wires";
  p.inspectorTitle = "operations manager";
  ExtraSamples extra;
  // Slots are numbered like the index, from 1. Slots 1 and 3 hold different counts, so reading a
  // fixed slot would show.
  extra.observations[1] = {9};
  extra.observations[3] = {31};
  extra.index = 1;
  EXPECT_EQ(profile.StepQuestion(4, p, extra),
            "At the next time period, 250 copper wires are sampled and 9 defective copper wires "
            "are detected.");
  // Moving the index alone must switch the question from 9 to 31 defectives.
  extra.index = 3;
  EXPECT_NE(profile.StepQuestion(4, p, extra).find(" and 31 defective "), std::string::npos);
  EXPECT_EQ(profile.StepQuestion(5, p, extra),
            "You, acting as the operations manager, have concluded that the process is Out of "
            "Control.  What is the probability that the process is really In Control and you "
            "have made a Type I error.");
  EXPECT_EQ(profile.StepQuestion(1, p, extra),
            "What is the Center Line (rounded to at least three decimal places)?");
}

// A limit line stands at a hundred times its value written with two
// decimals on the 0 to 0.20 axis: 0.1234 at 12.34 steps, 0.12345 at 12.35.
TEST(PChartProfile, LimitLinesStandAtTwoDecimalsOfTheirSteps) {
  // An empty problem is enough, because the axis expected here is the same 0 to 0.20 in 20 steps.
  const ValueAxis axis = PChartProfile().Axis(Problem{});
  struct Case {
    double value, steps;
  };
  // Heights run downwards, with 0 at 2000 and 0.20 at 0. For 0.1234 the line stands at 2000 - 1234
  // = 766. For 0.12345 it stands at 765, where the unrounded 12.345 steps would give 765.5, far
  // outside the tolerance.
  for (const Case& c : {Case{0.1234, 12.34}, Case{0.12345, 12.35}, Case{0.2, 20}, Case{0, 0}})
    EXPECT_NEAR(LimitLineY(0, 2000, axis, c.value), 2000 - 2000 * c.steps / 20, 1e-6) << c.value;
}

}  // namespace
}  // namespace controlchart::pchart
