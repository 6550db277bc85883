/*
 * Draws, completes, vets and marks the p-chart tutor's problems. DrawSetPlan fixes the limit kinds
 * and sample sizes of a set, DrawProblem fills one candidate from that plan, CompleteProblem
 * derives its Center Line and limits, and Acceptable decides whether it can be used.
 * DrawExtraSample then draws the next samples of step 4 under the same count rule that Acceptable
 * has tested. The settings filled in the constructor steer these methods, and every random choice
 * comes from the caller's source, so reordering draws changes the problems a seed gives.
 */
#include "tutors/controlchart/defectshare/pchart_profile.h"

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/defectshare/content/lecture_menu.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {
namespace {

// Half a thousandth, with room for the error of the decimal texts' doubles
// (far below the 0.00001 that a seven-character answer can tell apart).
constexpr double kHalfThousandthBand = 0.0005 + 1e-9;

// Both helpers round by way of decimal text, so comparisons use the figures a student sees, and
// two values with the same text compare equal as singles. For example 7 / 150 = 0.04667 becomes
// 0.05 in Two and 0.047 in Three.
Single Two(double v) { return FormatToSingle(v, "0.00"); }
Single Three(double v) { return FormatToSingle(v, "0.000"); }

// The counts a next sample is drawn from, by case.
constexpr int kInControlFrom = 5, kInControlTo = 19;
// This range contains the in-control one, so a count alone does not settle the case; the problem's
// limits do.
constexpr int kOutOfControlFrom = 2, kOutOfControlTo = 35;

// Slots count from 1, and only those before extra.index are compared, so the first next sample
// always passes. The exact comparison works because the stored proportions and the argument have
// both been through Two.
bool DifferentFromEarlier(const ExtraSamples& extra, Single proportion) {
  for (int i = 1; i < extra.index; ++i)
    if (extra.statistics[static_cast<std::size_t>(i)] == proportion) return false;
  return true;
}

}  // namespace

// Tells whether a count may serve as a next sample of the given case. With 200 units and limits
// 0.021 and 0.139, 12 defectives (0.06) suit the in-control case and 30 (0.15) the other, while 28
// (0.14) suit neither because 0.14 is also the rounded upper limit.
bool AdmissibleNextCount(const Problem& p, bool inControl, int count) {
  if (p.sampleSize < 1) return false;
  const double proportion = static_cast<double>(count) / p.sampleSize;
  const Single shown = Two(proportion);
  const Single lower2 = Two(p.limits.lower), upper2 = Two(p.limits.upper);
  // At two decimals such a proportion would seem to lie on the limit itself, leaving the student
  // no clear decision, so it is refused for both cases.
  if (shown == lower2 || shown == upper2) return false;
  if (inControl)
    return kInControlFrom <= count && count <= kInControlTo && lower2 < shown && shown < upper2;
  // The ceiling cuts the range for small samples: with 100 units, 20 defectives (0.20) can still
  // pass, but 21 to 35 cannot.
  return kOutOfControlFrom <= count && count <= kOutOfControlTo && shown <= 0.2f &&
         (shown <= Three(p.limits.lower) || shown >= Three(p.limits.upper));
}

// Lists the distinct two-place proportions open to a next sample, not the counts: with 400 units,
// 11, 12 and 13 defectives all show as 0.03 and give one entry. A sample size below 1 yields an
// empty list, since AdmissibleNextCount refuses it before any division.
std::vector<Single> AdmissibleNextProportions(const Problem& p, bool inControl) {
  std::vector<Single> shown;
  const int from = inControl ? kInControlFrom : kOutOfControlFrom;
  const int to = inControl ? kInControlTo : kOutOfControlTo;
  for (int c = from; c <= to; ++c)
    if (AdmissibleNextCount(p, inControl, c))
      shown.push_back(Two(static_cast<double>(c) / p.sampleSize));
  std::sort(shown.begin(), shown.end());
  // unique drops only neighbouring repeats, so it relies on the sorted order.
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  return shown;
}

PChartProfile::PChartProfile() {
  settings_.title = kTitle;
  settings_.productCode = 29;
  settings_.moduleCode = kModuleCode;
  settings_.questionsPerSession = 5;
  settings_.answersPerProblem = 7;
  settings_.strikesAllowed = 3;
  // One below the 35 answers of a full set. The factors repeat questionsPerSession and
  // answersPerProblem above, so the three lines must change together.
  settings_.certThreshold = 5 * 7 - 1;
  settings_.workingDecimals = 10;
  // CompleteProblem passes this to SetProblemZ. PChartTutorPages has the same figure as its
  // default cutoff; if only one changes, explanations drawn with that default stop their z lookup
  // at a different area from the problem's.
  settings_.zCutoff = 0.498602f;
  settings_.limitsAtBracketMean = true;
  // A 3-sigma problem of 100 units is acceptable in only a small share of
  // draws; the bound still ends every drawing loop.
  settings_.maxDrawRounds = 20000;
  settings_.tableButton.menuCaption = "&z - Table";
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
  tool.noteIndented = true;
  settings_.answerCheck.correct = "Correct Answer!";
  settings_.answerCheck.correctExact = "Correct Answer!";
  settings_.answerCheck.limitBandInner = true;
  settings_.answerCheck.percentAnswers = true;
  // The step-4 question states the next sample's size and defectives; working
  // out its proportion is the student's part, so no rows show it.
  settings_.nextSample = NextSampleDisplay{"Defectives", "##0", 1, "Proportion", "0.00", false};
  settings_.nextSample.outOfControlCaption = "Out of Control?";
  // The About box has no owner; the splash keeps its licence notice's top.
  settings_.shellForms = ShellFormSettings{.aboutBoxOwned = false, .splashTextTopScaled = false};
  settings_.shortTest = ShortTestSettings{true, 1, 1, 6};
  settings_.keyMessages = KeyMessages{
      "Sorry, letters or symbols (except for decimal) cannot be entered into the answer box.",
      "Two decimals cannot be \npart of the Answer.",
      "Please select an option and then select Submit Answer.", true};
  settings_.sampleGrid = SampleGridLayout::Counts;
  settings_.zTable = ZTableSettings{TableWalkthrough::DefectCharts, "a", true, true};
  settings_.dataChart = DataChartTexts{"Proportion of defects at ", "time period #", true, "0.00#"};
}

const LectureMenu& PChartProfile::LectureMenuTree() const { return PChartLectureMenu(); }

SetPlan PChartProfile::DrawSetPlan(RandomSource& random) const {
  // The kinds 0, 1, 2, 0 and 2; the first sigma problem has 2-sigma limits.
  SetPlan plan = DrawFiveKindPlan(random, settings_.maxDrawRounds);
  // The sample sizes of the set: one of problems 1..4 has 400 or 450 units,
  // every other 100 to 300 in fifties.
  const int large = RandomIndex(random, 4);
  // Zero marks a size not yet drawn, which lets the loop below fill every problem but the large
  // one. The large index runs from 0 to 3, so the fifth problem never gets 400 or 450 units.
  plan.sampleSizes.assign(5, 0);
  plan.sampleSizes[static_cast<std::size_t>(large)] = 400 + 50 * RandomIndex(random, 2);
  for (std::size_t j = 0; j < plan.sampleSizes.size(); ++j)
    if (plan.sampleSizes[j] == 0) plan.sampleSizes[j] = 50 * (RandomIndex(random, 5) + 2);
  return plan;
}

// Expects the sample size, sample count, limit kind, confidence and observations to be set, with
// at least one value in each observation. The statistics and grid rows are cleared first, so a
// Problem used for an earlier candidate keeps nothing of it.
void PChartProfile::CompleteProblem(Problem& p) const {
  const int wd = settings_.workingDecimals;
  const int n = p.sampleSize;
  const int k = p.sampleCount;
  int total = 0;
  p.statistics.clear();
  p.grid.headings = {"Sample", "# Defective"};
  p.grid.rows.clear();
  for (int j = 0; j < k; ++j) {
    const int count = static_cast<int>(p.observations[static_cast<std::size_t>(j)].front());
    total += count;
    p.statistics.push_back(static_cast<Single>(count) / static_cast<Single>(n));
    p.grid.rows.push_back({std::to_string(j + 1), std::to_string(count)});
  }
  const double cells = static_cast<double>(n) * k;
  // The mean is pooled over all units: 83 defectives in 10 samples of 100 give 83 / 1000 = 0.083.
  // With no units at all it is 0 instead of a division by zero.
  const Single pBar = cells == 0 ? 0 : RoundToPlaces(total / cells, 3, wd);
  p.centerLine = FormatToSingle(pBar, "0.0##");

  SetProblemZ(p, settings_.zCutoff, wd, true);
  // The limits start from the rounded Center Line, as the help page tells the student to do; the
  // unrounded mean could give limits that differ from a correct hand calculation.
  p.limits = ComputeLimits(p, p.centerLine);
}

// Rejects a candidate whose limits are too high, too close or too far apart, or negative, though a
// lower limit of exactly 0 passes. Each sample must lie strictly between the two LowZ limits, so
// the given data never show an out-of-control point.
bool PChartProfile::Acceptable(const Problem& p) const {
  const ControlLimits& l = p.limits;
  if (l.upperLowZ >= 0.2f) return false;
  const Single band = l.upperLowZ - l.lowerLowZ;
  if (band > 0.17f || band <= 0.02f) return false;
  if (l.lower < 0) return false;
  for (Single proportion : p.statistics)
    if (proportion <= l.lowerLowZ || proportion >= l.upperLowZ) return false;
  // DrawExtraSample refuses a proportion already used, so a single one could not serve two next
  // samples of the same case.
  return AdmissibleNextProportions(p, true).size() >= 2 &&
         AdmissibleNextProportions(p, false).size() >= 2;
}

bool PChartProfile::DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                                Problem& p) const {
  // Problem numbers start at 1. Numbers beyond the plan wrap round, so problem 6 of a five-problem
  // plan takes the first entry again; an empty plan falls back to sigma limits and 100 units.
  const auto index = static_cast<std::size_t>(problemNumber - 1);
  const LimitKind kind =
      plan.kinds.empty() ? LimitKind::Sigma : plan.kinds[index % plan.kinds.size()];
  p.problemNumber = problemNumber;
  p.sampleSize = plan.sampleSizes.empty() ? 100 : plan.sampleSizes[index % plan.sampleSizes.size()];
  const Scenario s = MakeScenario(random, kind, problemNumber == plan.twoSigmaProblem);
  p.limitKind = s.limitKind;
  p.confidencePercent = s.confidencePercent;
  p.firmName = s.firm;
  p.limitClause = s.limitsPhrase;
  p.itemsSampled = s.item;
  p.inspectorTitle = s.manager;
  // Gives 10, 12, 14 or 16 samples.
  p.sampleCount = 10 + 2 * RandomIndex(random, 4);
  p.observations.clear();
  for (int j = 0; j < p.sampleCount; ++j)
    p.observations.push_back(
        {static_cast<Single>(kMinCount + RandomIndex(random, kMaxCount - kMinCount + 1))});
  CompleteProblem(p);
  p.scenarioText = ScenarioText(s, p.sampleSize, p.sampleCount);
  // On false p has already been overwritten with the rejected candidate, so the caller must not
  // use it.
  return Acceptable(p);
}

// The standard error of a proportion, without the z factor: a centre of 0.08 with 100 units gives
// sqrt(0.08 * 0.92 / 100), about 0.027. The centre must lie between 0 and 1, or the root is of a
// negative number.
Single PChartProfile::LimitSpread(const Problem& problem, Single centre) const {
  if (problem.sampleSize < 1) return 0;
  return std::sqrt(centre * (1 - centre) / static_cast<Single>(problem.sampleSize));
}

// Fills the slot at extra.index for the case that correctOption names, 0 being in control. It
// writes only on success, so a false return leaves extra as it was.
bool PChartProfile::DrawExtraSample(RandomSource& random, const Problem& p,
                                    ExtraSamples& extra) const {
  if (extra.index < 1 || extra.index > 3 || p.sampleSize < 1) return false;
  const auto index = static_cast<std::size_t>(extra.index);
  const bool inControl = extra.correctOption == 0;
  const int from = inControl ? kInControlFrom : kOutOfControlFrom;
  const int span = (inControl ? kInControlTo : kOutOfControlTo) - from + 1;
  auto take = [&](int count) {
    extra.observations[index] = {static_cast<Single>(count)};
    extra.statistics[index] = Two(static_cast<double>(count) / p.sampleSize);
  };
  for (int draw = 0; draw < settings_.maxSampleDraws; ++draw) {
    const int count = from + RandomIndex(random, span);
    if (AdmissibleNextCount(p, inControl, count) &&
        DifferentFromEarlier(extra, Two(static_cast<double>(count) / p.sampleSize))) {
      take(count);
      return true;
    }
  }
  // The draws ran out: take an admissible count at random, so the tutor
  // never hangs on an unlucky problem.
  std::vector<int> counts;
  // Applies the same two tests to every count in the range, so the list comes out empty only when
  // no admissible proportion is left unused.
  for (int c = from; c < from + span; ++c)
    if (AdmissibleNextCount(p, inControl, c) &&
        DifferentFromEarlier(extra, Two(static_cast<double>(c) / p.sampleSize)))
      counts.push_back(c);
  if (counts.empty()) return false;
  take(counts[static_cast<std::size_t>(RandomIndex(random, static_cast<int>(counts.size())))]);
  return true;
}

CheckResult PChartProfile::CheckStep(int step, std::string_view text, Single answer,
                                     int selectedOption, const Problem& problem,
                                     const ExtraSamples& extra) const {
  if (step == 1) {
    // Right within half a thousandth of the Center Line at three decimals,
    // the typed value and the difference taken in double precision (a
    // single's error would refuse an answer on the band's upper edge); the
    // template's check still finds the two-place roundings.
    const double typed = Val(text);
    const double centre = Val(Format(problem.centerLine, "#0.###"));
    // The template's check runs first so that its reply to other wrong answers survives; the band
    // then overrides only the verdict on right or wrong. With a centre of 0.083, 0.0835 is
    // accepted and 0.0836 is not.
    CheckResult r = ChartProfile::CheckStep(step, text, answer, selectedOption, problem, extra);
    if (std::abs(typed - centre) <= kHalfThousandthBand) {
      r.verdict = Verdict::Right;
      r.message = settings_.answerCheck.correct;
    } else if (r.verdict == Verdict::Right) {
      r.verdict = Verdict::Wrong;
    }
    return r;
  }
  if (step != 5 || problem.limitKind != LimitKind::Sigma || problem.confidencePercent != 95.44f)
    return ChartProfile::CheckStep(step, text, answer, selectedOption, problem, extra);
  CheckResult r;
  // Two-sigma limits are compared at two decimals. If the stored probability is 0.0456, both sides
  // read 0.05, so 0.0456, 0.046 and 0.05 all pass while 0.04 does not.
  if (Format(answer, "0.00") == Format(problem.typeOneErrorProbability, "0.00")) {
    r.verdict = Verdict::Right;
    r.message = settings_.answerCheck.correctExact;
  }
  return r;
}

ValueAxis PChartProfile::Axis(const Problem& problem) const {
  (void)problem;
  // The axis can be the same for every problem because Acceptable keeps the upper limit below 0.2
  // and AdmissibleNextCount lets no out-of-control proportion above it.
  ValueAxis axis = FixedAxis(0.01f, 20, 2, "0.00");
  axis.lineStepPattern = "##.00";
  return axis;
}

std::string PChartProfile::StepQuestion(int step, const Problem& problem,
                                        const ExtraSamples& extra) const {
  if (step == 4) {
    // Clamping keeps the lookup inside slots 1 to 3 even when extra.index is still 0; a slot
    // without observations reads as 0 defectives.
    const auto index = static_cast<std::size_t>(std::clamp(extra.index, 1, 3));
    const std::vector<Single>& counts = extra.observations[index];
    const int defectives = counts.empty() ? 0 : static_cast<int>(counts.front());
    return "At the next time period, " + std::to_string(problem.sampleSize) + " " +
           problem.itemsSampled + " are sampled and " + std::to_string(defectives) + " defective " +
           problem.itemsSampled + " are detected.";
  }
  if (step == 5)
    return "You, acting as the " + problem.inspectorTitle +
           ", have concluded that the process is Out of Control.  What is the probability that "
           "the process is really In Control and you have made a Type I error.";
  return ChartProfile::StepQuestion(step, problem);
}

}  // namespace controlchart::pchart
