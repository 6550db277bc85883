/*
 * Holds the c-chart's rules for drawing, completing and judging a problem, for drawing next
 * samples and for wording the questions. DrawProblem picks a scenario once, then repeats the draw,
 * CompleteProblem and Acceptable until the counts fit the chart. DrawExtraSample relies on the
 * limits this leaves in the problem and asks NextSampleCount for a count on the wanted side of
 * them. Both searches are bounded and report failure by returning false. Drawing next samples also
 * moves a counter kept in the profile, so those calls are not independent of each other.
 */
#include "tutors/controlchart/defectcount/cchart_profile.h"

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::cchart {
namespace {

// The limits are rounded to whole counts before a next sample is drawn.
Single Whole(Single limit) { return static_cast<Single>(Val(Format(limit, "0"))); }

// Compares with slots 1 to index - 1 only; for the first next sample the loop does not run and the
// answer is true. Exact comparison works because the values are whole counts.
bool DifferentFromEarlier(const ExtraSamples& extra, Single count) {
  for (int i = 1; i < extra.index; ++i)
    if (extra.statistics[static_cast<std::size_t>(i)] == count) return false;
  return true;
}

}  // namespace

DefectCounts& Counts(Problem& problem) { return ChartStatistics<DefectCounts>(problem); }

const DefectCounts& Counts(const Problem& problem) {
  return ChartStatistics<DefectCounts>(problem);
}

// The seven answers per problem are steps 1 to 3, the three next samples of step 4, and step 5.
// Five problems make 35 answers, so a threshold of 32 leaves room for the three strikes; the
// demonstration's last screen repeats both figures as text. maxDrawRounds and maxSampleDraws are
// not set here and keep their defaults.
CChartProfile::CChartProfile()
    : settings_{
          .title = kTitle,
          .productCode = 29,
          .moduleCode = kModuleCode,
          .questionsPerSession = 5,
          .answersPerProblem = 7,
          .strikesAllowed = 3,
          .certThreshold = 32,
          .workingDecimals = 13,
          .zCutoff = 0.4986f,
          // Simpson's rule with 30 intervals; the lower bound's area rounded to
          // three decimals and the upper bound's to four, both by RoundToPlaces.
          .areaRule = AreaRule{30, 3, 4, true, 13},
          .tool = ToolSettings{.kind = ToolKind::Average,
                               .averagePattern = "00.000000000",
                               .menuCaption = "Avera&ge",
                               .shortcut = "Ctrl+G",
                               .picture = "X-bar.bmp",
                               .pictureOff = "noX-bar.bmp",
                               .resultLead = "The average of the selected cells is ",
                               .copyNote = ":  To copy the value to the answer box:",
                               .noSelection = "Please select a block of cells and then click to "
                                              "get the average of the selected cells.",
                               .resultPattern = "0.000",
                               .noteIndented = true},
          // A next sample shows its period under "Sample # " and its count
          // under "# of Defects" (the count also stands in the question).
          .nextSample = NextSampleDisplay{"Sample # ", "#0", 1, "# of Defects", "#0"},
          .dataChart = DataChartTexts{"Number of defects at ", "time period #", true, "0.00"},
          .keyMessages =
              KeyMessages{"Sorry! Letters or symbols (except for decimal) cannot be "
                          "entered into the answer box.",
                          "Two decimals cannot be \npart of the Answer.",
                          "Please select an option and then select Submit Answer.", true},
          // The walkthrough of the defect charts, its second page finding "the"
          // z; the table shows no cell selected until the first click.
          .zTable = ZTableSettings{TableWalkthrough::DefectCharts, "the", false, false},
          .tableButton = TableButtonSettings{.menuCaption = "&z-Table"},
          // The Problem Description shows the grid's two columns: sample and count.
          .sampleGrid = SampleGridLayout::Counts,
          // The splash keeps its licence notice's top; the About box is owned.
          .shellForms = ShellFormSettings{.splashTextTopScaled = false},
          // Every right answer says so in the same words; a step-5 answer may
          // be a percentage.
          .answerCheck = AnswerCheckSettings{.correct = "Correct Answer!",
                                             .correctExact = "Correct Answer!",
                                             .percentAnswers = true}} {}

SetPlan CChartProfile::DrawSetPlan(RandomSource& random) const {
  // One 2-sigma, one 3-sigma, one alpha-risk and two percentage problems.
  return DrawFiveKindPlan(random, settings_.maxDrawRounds);
}

// Derives everything that follows from the observations: the totals, the grid rows, the centre
// line, z and the limits. It needs sampleCount observations with at least one value each. Totals
// and lists are reset first, so DrawProblem can call it again on the same problem after each new
// draw.
void CChartProfile::CompleteProblem(Problem& p) const {
  const int wd = settings_.workingDecimals;
  DefectCounts& counts = Counts(p);
  counts.total = 0;
  counts.largest = 0;
  // A start value above the expected counts, so the first sample replaces it; with no samples it
  // is set to 0 after the loop.
  counts.smallest = 1000;
  p.statistics.clear();
  p.grid.headings = {"Sample", "# Defects"};
  p.grid.rows.clear();
  for (int j = 0; j < p.sampleCount; ++j) {
    const int count = static_cast<int>(p.observations[static_cast<std::size_t>(j)].front());
    counts.total += count;
    counts.largest = std::max(counts.largest, count);
    counts.smallest = std::min(counts.smallest, count);
    p.statistics.push_back(static_cast<Single>(count));
    p.grid.rows.push_back({std::to_string(j + 1), std::to_string(count)});
  }
  if (p.sampleCount == 0) counts.smallest = 0;
  // The cast avoids integer division, and rounding comes before the limits are computed: 125
  // defects in 17 samples give 7.353, and the limits build on that value, as the help page tells
  // the student to do.
  p.centerLine = p.sampleCount == 0
                     ? 0
                     : FormatToSingle(static_cast<double>(counts.total) / p.sampleCount, "0.000");

  // z is stored in the problem before ComputeLimits, which receives only the problem and the
  // centre line.
  SetProblemZ(p, settings_.zCutoff, wd, false);
  p.limits = ComputeLimits(p, p.centerLine);
}

// Accepts a problem only if its lowerLowZ is at least 1, its upperLowZ at most 23 and each count
// lies strictly between them. With 6.302 and 17.698 as the two values, counts from 7 to 17 pass,
// while one 18 rejects the draw.
bool CChartProfile::Acceptable(const Problem& p) {
  const ControlLimits& l = p.limits;
  if (l.lowerLowZ < 1 || l.upperLowZ > 23) return false;
  const DefectCounts& counts = Counts(p);
  return counts.largest < l.upperLowZ && counts.smallest > l.lowerLowZ;
}

// Expects problemNumber to start at 1. When it returns false, the problem still holds the last
// rejected data, so the caller must not use it.
bool CChartProfile::DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                                Problem& p) const {
  const auto index = static_cast<std::size_t>(problemNumber - 1);
  // The plan is reused from its start when it runs out: with five kinds, problem 6 takes the first
  // again. The test for an empty plan also prevents a modulo by zero.
  const LimitKind kind =
      plan.kinds.empty() ? LimitKind::Sigma : plan.kinds[index % plan.kinds.size()];
  p.problemNumber = problemNumber;
  p.sampleSize = 1;
  const Scenario s = ChooseScenario(random, kind, problemNumber == plan.twoSigmaProblem);
  p.limitKind = s.limitKind;
  p.confidencePercent = s.confidencePercent;
  p.firmName = s.firm;
  p.limitClause = s.limitsPhrase;
  p.itemsSampled = s.item;
  p.inspectorTitle = s.manager;
  // The scenario stays; the data are drawn again until they fit the chart.
  for (int round = 0; round < settings_.maxDrawRounds; ++round) {
    // RandomIndex counts from 0, so the + 1 makes kMaxSamples itself possible.
    p.sampleCount = kMinSamples + RandomIndex(random, kMaxSamples - kMinSamples + 1);
    p.observations.clear();
    // Int(Rnd x 17.5) yields 0 to 17, with 17 about half as likely as the others because only 17.0
    // to 17.5 leads to it. kMinCount shifts the whole range.
    for (int j = 0; j < p.sampleCount; ++j)
      p.observations.push_back(
          {static_cast<Single>(kMinCount + static_cast<int>(Int(random.Rnd() * 17.5f)))});
    CompleteProblem(p);
    if (Acceptable(p)) {
      // Written only after acceptance, when the sample count that the scenario text quotes is
      // final.
      Counts(p).activity = s.activity;
      Counts(p).preposition = s.preposition;
      p.scenarioText = ScenarioText(s, p.sampleCount);
      return true;
    }
  }
  return false;
}

// The standard deviation of a Poisson count is the square root of its mean: a centre of 12 gives
// 3.464. A centre of zero or less gives 0 and keeps a negative value away from the root.
Single CChartProfile::LimitSpread(const Problem& problem, Single centre) const {
  (void)problem;
  return centre > 0 ? std::sqrt(centre) : 0.0f;
}

// Returns a count clearly inside or clearly outside the limits, or -1 if none is found. Limits of
// 6.302 and 17.698 round to 6 and 18, so an in-control count is 8 to 16 and an out-of-control one
// is at most 4 or at least 20. The gap around each limit keeps the right answer clear.
int NextSampleCount(RandomSource& random, Single lowerLimit, Single upperLimit, bool inControl,
                    int& drawCounter, int maxDraws) {
  const Single low = Whole(lowerLimit), high = Whole(upperLimit);
  for (int again = 0; again < maxDraws; ++again) {
    int count = -1;
    if (inControl) {
      for (int draw = 0; draw < maxDraws; ++draw) {
        // Gives 2 to 19, the same range that the fallback loop below searches in order.
        const int c = RandomIndex(random, 18) + 2;
        if (low + 1 < c && c < high - 1) {
          count = c;
          break;
        }
      }
      if (count < 0) {
        // The draws ran out: the first count the rule allows.
        for (int c = 2; c <= 19 && count < 0; ++c)
          if (low + 1 < c && c < high - 1) count = c;
        if (count < 0) return -1;
      }
    } else {
      do {
        count = RandomIndex(random, 25);
        ++drawCounter;
      } while (!(count < low - 1 || count > high + 1) && drawCounter < 1000);
      // drawCounter runs on across calls. Once it has reached 500, the count just drawn is
      // replaced by 25 and the counting starts again from 0.
      if (drawCounter >= 500) {
        count = 25;
        drawCounter = 0;
      }
    }
    // Compares with the unrounded limits, since a count exactly on a limit would be on neither
    // side; the outer loop then draws again.
    if (static_cast<Single>(count) != lowerLimit && static_cast<Single>(count) != upperLimit)
      return count;
  }
  return -1;
}

// Fills slot extra.index, which must be 1 to 3, with a count on the side that correctOption asks
// for, 0 meaning in control. On failure that slot is left as it was.
bool CChartProfile::DrawExtraSample(RandomSource& random, const Problem& p,
                                    ExtraSamples& extra) const {
  if (extra.index < 1 || extra.index > 3) return false;
  const auto index = static_cast<std::size_t>(extra.index);
  const bool inControl = extra.correctOption == 0;
  // NextSample again until the count differs from the earlier next samples.
  for (int draw = 0; draw < settings_.maxSampleDraws; ++draw) {
    const int count = NextSampleCount(random, p.limits.lower, p.limits.upper, inControl,
                                      nextSampleDraws_, settings_.maxSampleDraws);
    // A negative count means that no count fits these limits, so further rounds are not tried.
    if (count < 0) return false;
    if (DifferentFromEarlier(extra, static_cast<Single>(count))) {
      // The observation holds the period number, not the count: after 16 samples the first next
      // sample is 17. The count goes into statistics, where StepQuestion and DifferentFromEarlier
      // read it.
      extra.observations[index] = {static_cast<Single>(p.sampleCount + extra.index)};
      extra.statistics[index] = static_cast<Single>(count);
      return true;
    }
  }
  return false;
}

// The axis is the same for every problem, so charts of different problems can be compared by eye.
ValueAxis CChartProfile::Axis(const Problem& problem) const {
  (void)problem;
  return FixedAxis(1.0f, 25, 2, "#0");
}

std::string CChartProfile::StepQuestion(int step, const Problem& problem,
                                        const ExtraSamples& extra) const {
  // Only this step uses the next sample. The clamp keeps the index within slots 0 to 3 even if it
  // has run past the last sample.
  if (step == 4) {
    const int count =
        static_cast<int>(extra.statistics[static_cast<std::size_t>(std::clamp(extra.index, 0, 3))]);
    return std::to_string(count) + (count > 1 ? " defects were " : " defect was ") +
           "detected on the randomly selected " + problem.itemsSampled + ".";
  }
  if (step == 5)
    return "Based on the control limits established, what is the probability that the " +
           problem.inspectorTitle +
           " will conclude that the process is out of control, when the process is actually in "
           "control?";
  // Steps 1 to 3 take the base class's wording, which does not receive the next sample.
  return ChartProfile::StepQuestion(step, problem);
}

}  // namespace controlchart::cchart
