// The R-chart's factor table, problems and next samples.
#include "tutors/controlchart/range/rchart_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::rchart {
namespace {

TEST(RChartFactorTable, AgreesWithThePublishedControlChartConstants) {
  // A2, D3 and D4 for three-sigma limits, to three decimals as published.
  struct Published {
    int n;
    double a2, d3, d4;
  };
  const std::vector<Published> published = {
      {2, 1.880, 0, 3.267},     {3, 1.023, 0, 2.574},     {4, 0.729, 0, 2.282},
      {5, 0.577, 0, 2.114},     {6, 0.483, 0, 2.004},     {7, 0.419, 0.076, 1.924},
      {8, 0.373, 0.136, 1.864}, {9, 0.337, 0.184, 1.816}, {10, 0.308, 0.223, 1.777}};
  const std::vector<FactorRow>& table = FactorTable();
  ASSERT_EQ(table.size(), 19u);
  for (const Published& p : published) {
    SCOPED_TRACE(p.n);
    // Rows start at n = 2 and rise by one, so size n sits at index n - 2; 19 rows reach n = 20.
    const FactorRow& row = table[static_cast<std::size_t>(p.n - 2)];
    // The leading space is part of the cell's text, also for two-digit sizes.
    EXPECT_EQ(row.n, " " + std::to_string(p.n));
    // The cells are text and hold at most two decimals in the rows checked below, so they can
    // differ from the three-decimal constants by up to half a hundredth: D4 at n = 6 is 2.00
    // against 2.004.
    EXPECT_NEAR(Val(row.a2), p.a2, 0.005);
    EXPECT_NEAR(Val(row.d3), p.d3, 0.005);
    EXPECT_NEAR(Val(row.d4), p.d4, 0.005);
  }
  // The cells as the window shows them.
  EXPECT_EQ(table[4].d3, "0");
  EXPECT_EQ(table[4].d4, "2.00");
  // Index 17 is n = 19. The cells are compared as text, so a change to "0.40" would fail here
  // though its value is the same.
  EXPECT_EQ(table[17].d3, "0.4");
  EXPECT_EQ(table[17].d4, "1.60");
  EXPECT_EQ(table[18].n, " 20");
}

TEST(RChartFactorTable, LimitsReadTheFactorsOfTheFirstRowsOnly) {
  // This 0 is the real factor for n = 6, while the 0 from FactorD4(11) below means that no row was
  // found. D3 alone can't tell the two apart.
  EXPECT_EQ(FactorD3(6), 0.0f);
  EXPECT_EQ(FactorD4(6), 2.0f);
  EXPECT_EQ(FactorD3(9), 0.18f);
  EXPECT_EQ(FactorD4(9), 1.82f);
  EXPECT_EQ(FactorD4(10), 1.78f);
  // Rows past n = 10 are not scanned; a size not found gives 0.
  EXPECT_EQ(FactorD4(11), 0.0f);
  EXPECT_EQ(FactorD3(1), 0.0f);
}

// A problem from fixed observations.
Problem FixedProblem(const RChartProfile& profile, int n,
                     const std::vector<std::vector<Single>>& obs) {
  Problem p;
  p.sampleSize = n;
  // The count follows the rows given, but n is taken on trust: each row must hold n observations.
  p.sampleCount = static_cast<int>(obs.size());
  p.observations = obs;
  // Size, count and observations must be set first, because the statistics, center line, limits
  // and grid are all worked out from them.
  profile.CompleteProblem(p);
  return p;
}

TEST(RChartProblem, RangesAverageRangeAndLimitsFromTheGrid) {
  RChartProfile profile;
  // Ranges 0.05, 0.04, 0.06, 0.03 at n = 7 (D3 0.08, D4 1.92).
  const std::vector<std::vector<Single>> obs = {
      {12.00f, 12.05f, 12.01f, 12.02f, 12.03f, 12.01f, 12.02f},
      {11.98f, 12.02f, 12.00f, 12.01f, 12.00f, 11.99f, 12.00f},
      {11.96f, 12.02f, 12.00f, 12.00f, 11.99f, 11.98f, 12.01f},
      {12.00f, 12.03f, 12.01f, 12.02f, 12.01f, 12.00f, 12.02f}};
  const Problem p = FixedProblem(profile, 7, obs);
  // Exact equality holds only because the ranges are rounded: 12.05f - 12.00f is a difference of
  // coarser floats and does not equal 0.05f.
  EXPECT_EQ(p.statistics, (std::vector<Single>{0.05f, 0.04f, 0.06f, 0.03f}));
  const RangeStatistics& r = Ranges(p);
  EXPECT_NEAR(r.rangeSum, 0.18, 1e-6);
  EXPECT_FLOAT_EQ(p.centerLine, 0.045f);
  EXPECT_FLOAT_EQ(p.limits.upper, 0.086f);  // 0.045 x 1.92 = 0.0864
  EXPECT_FLOAT_EQ(p.limits.lower, 0.004f);  // 0.045 x 0.08 = 0.0036
  // This value keeps its decimals, unlike limits.upper, which is rounded to 0.086.
  EXPECT_NEAR(r.upperLimitExact, 0.0864, 1e-6);
  // Nine columns: the sample number, seven observations and the range.
  ASSERT_EQ(p.grid.headings.size(), 9u);
  EXPECT_EQ(p.grid.headings[1], "Obs  1");
  EXPECT_EQ(p.grid.headings.back(), "Sample Range");
  EXPECT_EQ(p.grid.rows[0], (std::vector<std::string>{"1", "12.00", "12.05", "12.01", "12.02",
                                                      "12.03", "12.01", "12.02", "0.05"}));
}

TEST(RChartProblem, GeneratedProblemsKeepTheirInvariantsOverManySeeds) {
  RChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    TwisterRandom random(seed);
    // One plan serves all five problems of a set, because it carries the center lines that later
    // draws must avoid.
    SetPlan plan = profile.DrawSetPlan(random);
    for (int b = 1; b <= 5; ++b) {
      Problem p;
      ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, b, p));
      EXPECT_GE(p.sampleSize, 6);
      EXPECT_LE(p.sampleSize, 9);
      EXPECT_GE(p.sampleCount, 10);
      EXPECT_LE(p.sampleCount, 20);
      ASSERT_EQ(p.statistics.size(), static_cast<std::size_t>(p.sampleCount));
      for (Single range : p.statistics) {
        // Both bounds are inclusive: a range exactly on a limit counts as in control for the
        // problem's own samples.
        EXPECT_LE(p.limits.lower, range);
        EXPECT_LE(range, p.limits.upper);
        // Observations lie between 0.05 below and 0.03 above the target, so no sample can span
        // more than 0.08. The small slack absorbs float error.
        EXPECT_LE(range, 0.08f + 1e-6f);
      }
      const RangeStatistics& r = Ranges(p);
      // The comparison is exact, so the division must be done in Single as here. The limits below
      // then start from this rounded center line, not from the raw average.
      EXPECT_EQ(p.centerLine, RoundToPlaces(r.rangeSum / static_cast<Single>(p.sampleCount), 3, 6));
      EXPECT_EQ(p.limits.upper, RoundToPlaces(p.centerLine * FactorD4(p.sampleSize), 3, 6));
      EXPECT_EQ(p.limits.lower, RoundToPlaces(p.centerLine * FactorD3(p.sampleSize), 3, 6));
      if (p.sampleSize == 6) {
        EXPECT_EQ(p.limits.lower, 0.0f);
      }
      // Ranges of at most 0.08 average at most 0.08, and the largest D4 for sizes 6 to 9 is 2.00,
      // so the upper limit cannot pass 0.16.
      EXPECT_LT(p.limits.upper, 0.18f);
      for (Single earlier : plan.centerLines) EXPECT_NE(earlier, p.centerLine);
      // The caller records the accepted center line. Without this the next draw would not know of
      // it and could repeat it.
      plan.centerLines.push_back(p.centerLine);
      for (const std::vector<Single>& sample : p.observations)
        for (Single x : sample) {
          // The bounds get the same two-decimal rounding as the observations; unrounded, a cell
          // lying on the edge could fail by a float error.
          EXPECT_GE(x, Shown2(p.targetValue - 0.05f));
          EXPECT_LE(x, Shown2(p.targetValue + 0.03f));
        }
    }
  }
}

// The R-chart's profile drawing one fixed problem.
class FixedDraw final : public ChartProfile {
 public:
  explicit FixedDraw(Problem p) : problem_(std::move(p)) {}
  const ProfileSettings& Settings() const override { return chart_.Settings(); }
  SetPlan DrawSetPlan(RandomSource& random) const override { return chart_.DrawSetPlan(random); }
  // The random source, plan and problem number are ignored, so every draw returns the same
  // problem, and a rejected one could never be replaced by a better one.
  bool DrawProblem(RandomSource&, const SetPlan&, int, Problem& p) const override {
    p = problem_;
    return true;
  }
  // This and the other forwarded calls keep the R-chart's own rules in force, so that only the
  // draw is fixed.
  Single LimitSpread(const Problem& p, Single c) const override { return chart_.LimitSpread(p, c); }
  bool DrawExtraSample(RandomSource& r, const Problem& p, ExtraSamples& e) const override {
    return chart_.DrawExtraSample(r, p, e);
  }
  ValueAxis Axis(const Problem& p) const override { return chart_.Axis(p); }

 private:
  RChartProfile chart_;
  Problem problem_;
};

TEST(RChartProblem, ARangeOnALimitIsAccepted) {
  RChartProfile profile;
  // n = 6: D4 2, so ranges 0.04 and 0.00 average 0.02 with UCL 0.04 and LCL 0.
  Problem fixed = FixedProblem(
      profile, 6,
      {{1.00f, 1.04f, 1.02f, 1.01f, 1.02f, 1.03f}, {1.02f, 1.02f, 1.02f, 1.02f, 1.02f, 1.02f}});
  // Exact equality is a precondition of the test: both ranges must lie on a limit, 0.04 on the
  // upper and 0.00 on the lower.
  ASSERT_EQ(fixed.limits.upper, 0.04f);
  ASSERT_EQ(fixed.limits.lower, 0.0f);
  FixedDraw draw(fixed);
  TwisterRandom random(1);
  Problem p;
  EXPECT_TRUE(DrawAcceptedProblem(draw, random, SetPlan{}, 1, p));
  // One round means the first draw was kept; a strict comparison with the limits would have turned
  // it down.
  EXPECT_EQ(p.drawRounds, 1);
}

TEST(RChartScenario, FirmsAndTextFollowTheirStructure) {
  const std::vector<std::string>& firms = FirmNames();
  ASSERT_EQ(firms.size(), 35u);
  // Two firm numbers, 7 and 27, share a name, so a name does not identify a number.
  EXPECT_EQ(firms[6], firms[26]);
  for (int i = 28; i <= 34; ++i)
    EXPECT_NE(firms[static_cast<std::size_t>(i - 1)].find(" & "), std::string::npos);
  EXPECT_EQ(firms[34].substr(firms[34].size() - 6), " Steel");
  std::set<std::string> inspectors;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    TwisterRandom random(seed);
    const Scenario s = MakeScenario(random);
    inspectors.insert(s.inspector);
    EXPECT_GT(s.targetValue, 0.0f);
    // The sentence continues with "at 12 " straight after the measure, so the measure must bring
    // its own space.
    EXPECT_EQ(s.measure.back(), ' ');
    const bool filling = s.process.find("oz filling machine") != std::string::npos;
    if (s.firmNumber >= 28) {
      EXPECT_FALSE(filling) << s.firm;
    }
    const std::string text = ScenarioText(s, 7, 12);
    // Searching backwards from position 0 tests for a prefix. Nothing is inserted between firm and
    // "has", so the firm's text must supply the space.
    EXPECT_EQ(text.rfind(s.firm + "has decided to use an R-chart", 0), 0u) << text;
    EXPECT_NE(text.find(" randomly samples 7 " + s.items + " and measures " + s.measure + "at 12 "),
              std::string::npos)
        << text;
  }
  // Equality checks both ways: each of the three titles turns up within 400 seeds, and no other
  // does.
  EXPECT_EQ(inspectors, (std::set<std::string>{"production manager", "operations manager",
                                               "quality control manager"}));
}

TEST(RChartAverageTool, CutsAfterTheFourthDecimalThenRoundsToThree) {
  RChartProfile profile;
  const ToolSettings& tool = profile.Settings().tool;
  struct Case {
    std::vector<std::string> cells;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {{"12.3456789"}, "12.346"},
      {{"0.05"}, "0.050"},
      {{"0.04", "0.05", "0.06"}, "0.050"},
      {{"12.01", "12.02", "12.04"}, "12.023"},  // 12.02333 cut to 12.0233
  };
  for (const Case& c : cases) {
    // The cells are averaged before the cut, and a single cell is its own average: 12.3456789 is
    // cut to 12.3456 and shown as 12.346.
    const Single v = ToolValue(tool, c.cells, 6);
    EXPECT_EQ(ToolValueText(tool, v), c.shown);
  }
}

// ---- next samples

TEST(RChartNextSample, AWideInControlSampleLowersItsLargestCell) {
  // The chosen cell holds the minimum: moving it down would widen the
  // sample for ever; the largest cell comes down instead.
  const Single t = 12.0f;
  // The range starts at 0.08, which does not fit in control: 0.086 less 0.01 shows as "0.08", and
  // a fitting range must be below that.
  std::vector<Single> cells = {Shown2(t - 0.05f), Shown2(t + 0.03f), t, t, t, t};
  const NextSampleLimits limits{0.086f, 0.0f};
  // Arguments are the chosen cell's index, the wanted case (true for in control), the limits and
  // the cap on rounds. The cells are changed in place.
  ASSERT_TRUE(SettleNextSample(cells, 0, true, limits, 100));
  const Single range = ShownRange(cells);
  EXPECT_GT(range, limits.lower);
  EXPECT_LT(range, limits.upper);
  EXPECT_NE(range, limits.upper);
  EXPECT_NE(range, limits.lower);
  EXPECT_TRUE(RangeFitsCase(range, true, limits));
}

TEST(RChartNextSample, CasesAndTheirBounds) {
  const NextSampleLimits limits{0.086f, 0.004f};
  struct Case {
    Single range;
    bool inControl, fits;
  };
  // In control below "0.08" (0.076 at two decimals) and above "0.01"; out of
  // control above "0.10" (0.096 at two decimals).
  const std::vector<Case> cases = {
      {0.07f, true, true},   {0.08f, true, false},  {0.02f, true, true},
      {0.01f, true, false},  {0.00f, true, false},  {0.11f, false, true},
      {0.10f, false, false}, {0.09f, false, false}, {0.05f, false, false},
  };
  // Ranges 0.08 to 0.10 fit neither case, which leaves a gap around the upper limit so that a next
  // sample is never a close call.
  for (const Case& c : cases)
    EXPECT_EQ(RangeFitsCase(c.range, c.inControl, limits), c.fits) << c.range << c.inControl;
  // A range equal to a limit never fits.
  EXPECT_FALSE(RangeFitsCase(0.05f, true, NextSampleLimits{0.05f, 0.0f}));
}

TEST(RChartNextSample, NarrowSamplesWidenAndTheCapStopsEveryLoop) {
  const NextSampleLimits limits{0.086f, 0.004f};
  std::vector<Single> flat(6, 12.0f);
  // A flat sample has range 0, while in control needs 0.02 to 0.07 here, so settling has to widen
  // it.
  ASSERT_TRUE(SettleNextSample(flat, 2, true, limits, 100));
  EXPECT_TRUE(RangeFitsCase(ShownRange(flat), true, limits));
  // No in-control range exists between limits this close: the cap ends it.
  std::vector<Single> cells(6, 12.0f);
  // In control would need a range below 0.01 and above 0.02 at once. The result is false, so
  // callers must check it before using the cells.
  EXPECT_FALSE(SettleNextSample(cells, 0, true, NextSampleLimits{0.02f, 0.01f}, 50));
  std::vector<Single> out(6, 12.0f);
  ASSERT_TRUE(SettleNextSample(out, 3, false, limits, 100));
  EXPECT_GT(ShownRange(out), 0.10f);
}

TEST(RChartNextSample, ThreeNextSamplesOfEveryProblemDifferAndFitTheirCases) {
  RChartProfile profile;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    TwisterRandom random(seed);
    SetPlan plan = profile.DrawSetPlan(random);
    Problem p;
    ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, 1, p));
    ExtraSamples extra;
    // Entry 0 is a filler, as next samples count from 1. The first two cases are always opposite
    // and the third varies: seed 1 gives 1, 0, 0 and seed 2 gives 0, 1, 1. Two samples thus always
    // share a case, where equal ranges are likeliest.
    extra.cases = {0, static_cast<int>(seed % 2), static_cast<int>(1 - seed % 2),
                   static_cast<int>(seed / 2 % 2)};
    for (int i = 1; i <= 3; ++i) {
      // The index and the wanted case are inputs and must be set before the draw. The same object
      // serves all three draws, since it holds the earlier ranges.
      extra.index = i;
      extra.correctOption = extra.cases[static_cast<std::size_t>(i)];
      ASSERT_TRUE(profile.DrawExtraSample(random, p, extra));
      const auto& cells = extra.observations[static_cast<std::size_t>(i)];
      ASSERT_EQ(cells.size(), static_cast<std::size_t>(p.sampleSize));
      const Single range = extra.statistics[static_cast<std::size_t>(i)];
      EXPECT_EQ(range, ShownRange(cells));
      EXPECT_TRUE(RangeFitsCase(range, extra.correctOption == 0,
                                NextSampleLimits{p.limits.upper, p.limits.lower}));
      if (extra.correctOption == 1) {
        EXPECT_GT(range, p.limits.upper + 0.01f);
      }
      for (int j = 1; j < i; ++j) EXPECT_NE(range, extra.statistics[static_cast<std::size_t>(j)]);
    }
  }
}

}  // namespace
}  // namespace controlchart::rchart
