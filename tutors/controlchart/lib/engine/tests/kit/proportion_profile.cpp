/*
 * Supplies problems for a chart of proportions to the template's tests. The constructor fills the
 * settings, DrawSetPlan gives every question the same kind of limits, and DrawProblem draws the
 * counts and derives the Center Line and limits from them. DrawExtraSample then builds on those
 * results, so it needs a problem that DrawProblem has already filled. Only DrawProblem uses the
 * random source.
 */
#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"

#include <cmath>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::kit {

ProportionProfile::ProportionProfile() {
  settings_.title = "p-Chart";
  settings_.productCode = 29;
  settings_.moduleCode = 90;
  settings_.questionsPerSession = 5;
  // Four steps are answered once and step 4 once for each of the three extra samples, 4 + 3 = 7.
  settings_.answersPerProblem = 7;
  settings_.strikesAllowed = 3;
  // One less than the 35 answers of a set. The factors repeat the two counts above and must change
  // with them.
  settings_.certThreshold = 7 * 5 - 1;
  settings_.workingDecimals = 10;
  ToolSettings& tool = settings_.tool;
  tool.kind = ToolKind::Sum;
  tool.menuCaption = "&Sum";
  tool.shortcut = "Ctrl+S";
  tool.picture = "sum.bmp";
  tool.pictureOff = "nosum.bmp";
  tool.resultLead = "The sum of the selected cells is ";
  tool.copyNote = ":  To copy the value:";
  tool.noSelection =
      "Please select a block of cells and then click to get the sum of the selected cells.";
  tool.resultPattern = "";
  settings_.nextSample = NextSampleDisplay{"Defectives", "##0", 1, "Proportion", "0.000"};
  settings_.shortTest = ShortTestSettings{true, 1, 1, 6};
}

SetPlan ProportionProfile::DrawSetPlan(RandomSource& random) const {
  (void)random;
  SetPlan plan;
  // The count is read at the call, so it follows whatever ReadCommandLine left in the settings.
  plan.kinds.assign(static_cast<std::size_t>(settings_.questionsPerSession), LimitKind::Sigma);
  return plan;
}

bool ProportionProfile::DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                                    Problem& p) const {
  (void)plan;
  // The lists below are filled by appending, so a reused problem would otherwise keep its old
  // samples.
  p = Problem{};
  p.problemNumber = problemNumber;
  p.sampleSize = kItemsPerSample;
  p.sampleCount = kSamples;
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 99.74f;
  p.zValue = p.zLow = p.zHigh = 3;
  p.inspectorTitle = "quality inspector";
  p.grid.headings = {"Sample", "Defectives"};
  int total = 0;
  for (int j = 0; j < kSamples; ++j) {
    const int count = 14 + RandomIndex(random, 13);  // 14 .. 26 of 200
    total += count;
    p.observations.push_back({static_cast<Single>(count)});
    // The cast comes before the division; as integers every proportion would be 0.
    p.statistics.push_back(static_cast<Single>(count) / kItemsPerSample);
    p.grid.rows.push_back({std::to_string(j + 1), std::to_string(count)});
  }
  // The centre is rounded to three decimals before the limits are computed, so they follow from
  // the value a student can type.
  p.centerLine = RoundToPlaces(static_cast<double>(total) / (kItemsPerSample * kSamples), 3,
                               settings_.workingDecimals);
  p.limits = ComputeLimits(p, p.centerLine);
  p.smallestStatistic = p.largestStatistic = p.statistics.front();
  for (Single s : p.statistics) {
    p.smallestStatistic = std::min(p.smallestStatistic, s);
    p.largestStatistic = std::max(p.largestStatistic, s);
  }
  p.scenarioText = "A plant inspects " + std::to_string(kItemsPerSample) + " items in each of " +
                   std::to_string(kSamples) + " periods and counts the defectives.";
  // False means a plotted proportion lies on or outside a limit, though p is already filled.
  // Nineteen counts of 14 and one of 26 give a centre of 292 / 4000 = 0.073 and an upper limit
  // near 0.128, below the plotted 0.13.
  return p.limits.lower < p.smallestStatistic && p.largestStatistic < p.limits.upper;
}

Single ProportionProfile::LimitSpread(const Problem& problem, Single centre) const {
  // The standard error of a proportion: a centre of 0.1 with 200 items gives about 0.0212. The
  // centre must lie between 0 and 1, or the root has no real value.
  return static_cast<Single>(
      std::sqrt(static_cast<double>(centre) * (1.0 - centre) / problem.sampleSize));
}

bool ProportionProfile::DrawExtraSample(RandomSource& random, const Problem& p,
                                        ExtraSamples& extra) const {
  (void)random;
  // The index also selects the array slot below, so it is checked before any access.
  if (extra.index < 1 || extra.index > 3) return false;
  const auto index = static_cast<std::size_t>(extra.index);
  // In control: counts near the Center Line; out of control: above the upper
  // limit. Each extra sample one more than the last, so none repeats.
  const int base = extra.correctOption == 0
                       ? static_cast<int>(std::lround(p.centerLine * kItemsPerSample))
                       : static_cast<int>(std::ceil(p.limits.upper * kItemsPerSample)) + 1;
  // With a centre of 0.100, in control gives 21, 22 and 23. With an upper limit near 0.164, out of
  // control starts from 33 + 1 = 34 and gives 35, 36 and 37, the first plotted at 0.175.
  const int count = base + extra.index;
  extra.observations[index] = {static_cast<Single>(count)};
  extra.statistics[index] = static_cast<Single>(count) / kItemsPerSample;
  return true;
}

ValueAxis ProportionProfile::Axis(const Problem& problem) const {
  (void)problem;
  return FixedAxis(0.01f, 20, 2, "0.00");
}

}  // namespace controlchart::kit
