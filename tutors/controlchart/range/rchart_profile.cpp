/*
 * Generates the word problems of the range chart, derives their statistics, draws the further
 * samples of step 4 and judges the answers. DrawProblem fills a problem with random observations
 * and passes it to CompleteProblem, which derives the centre line, limits and grid from them. The
 * later hooks read the stored limits and the record behind Ranges. CheckStep only judges;
 * AcceptAnswer is the hook that changes a limit after an answer. Values are often rounded by
 * formatting them to text and parsing that back to single precision, which is what lets typed and
 * computed values be compared with ==.
 */
#include "tutors/controlchart/range/rchart_profile.h"

#include <cmath>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::rchart {
namespace {

constexpr const char* kCorrect = "Correct Answer!";

// The pattern decides the number of decimals, not the name: CheckStep also passes two-decimal
// patterns to find answers rounded too far.
Single Single3(Single value, const char* pattern) {
  return static_cast<Single>(Val(Format(value, pattern)));
}

// A bound of a tolerance band, taken to single precision before it is compared.
Single Bound(double value) { return static_cast<Single>(value); }

bool WithinThousandth(Single typed, Single value) {
  const double centre = Val(Format(value, "#0.000"));
  return Bound(centre - 0.001) <= typed && typed <= Bound(centre + 0.001);
}

// How a right upper limit matched: the limit as computed, the limit from
// the unrounded average range, or only the band around one of them.
enum class UpperMatch { None, Limit, Exact, Band };

UpperMatch MatchUpper(Single typed, const Problem& p) {
  const RangeStatistics& r = Ranges(p);
  if (!WithinThousandth(typed, p.limits.upper) && !WithinThousandth(typed, r.upperLimitExact))
    return UpperMatch::None;
  const double shown = Val(Format(typed, "0.000"));
  // Limit is tested before Exact, so when both limits round to the same value AcceptAnswer has
  // nothing to replace.
  if (shown == Val(Format(p.limits.upper, "#0.00#"))) return UpperMatch::Limit;
  if (shown == Val(Format(r.upperLimitExact, "#0.00#"))) return UpperMatch::Exact;
  return UpperMatch::Band;
}

Single Typed(std::string_view text) { return static_cast<Single>(Val(std::string(Trim(text)))); }

std::string PleaseUse(const AnswerCheckSettings& s, Single limit, const char* name) {
  return s.pleaseUseLead + ShortestText(limit) + " for " + name + s.pleaseUseTail;
}

}  // namespace

RangeStatistics& Ranges(Problem& problem) { return ChartStatistics<RangeStatistics>(problem); }

const RangeStatistics& Ranges(const Problem& problem) {
  return ChartStatistics<RangeStatistics>(problem);
}

RChartProfile::RChartProfile() {
  settings_.title = kTitle;
  settings_.productCode = 29;
  settings_.moduleCode = kModuleCode;
  settings_.questionsPerSession = 5;
  settings_.answersPerProblem = 7;
  settings_.strikesAllowed = 3;
  settings_.certThreshold = 32;
  settings_.workingDecimals = 6;
  settings_.statisticOnLimitInside = true;
  settings_.keyMessages.secondPoint = "Two decimals cannot be \npart of the Answer.";
  settings_.keyMessages.letters =
      "Sorry! letters or symbols (except for decimal) cannot be entered into the answer box.";
  settings_.keyMessages.selectOption = "Please select an option and then select\nSubmit Answer.";
  settings_.tableButton = TableButtonSettings{"&Factor Table", "Ctrl+F", "ztable.bmp"};
  ToolSettings& tool = settings_.tool;
  tool.kind = ToolKind::Average;
  tool.averagePattern = "00.0000000";
  tool.throughSingle = true;
  tool.keptDecimals = 4;
  tool.menuCaption = "Avera&ge";
  tool.shortcut = "Ctrl+G";
  tool.picture = "X-bar.bmp";
  tool.pictureOff = "noX-bar.bmp";
  tool.resultLead = "The average of the selected cells is ";
  tool.copyNote = ":  To copy the value to the answer box:";
  tool.noSelection =
      "Please select a block of cells and then click to get the average of the selected cells.";
  // The rounding page of the help window promises three decimals from this tool, so the pattern
  // and that text have to change together.
  tool.resultPattern = "0.000";
  tool.noteIndented = true;
  settings_.nextSample = NextSampleDisplay{"Observations", "##0.00", 9, "Sample Range", "##0.00"};
  settings_.nextSample.outOfControlCaption = "Out of Control ?";
  settings_.nextSample.observationsInGrid = true;
  // Only the limit lines are labelled on the chart.
  settings_.centreLineLabelled = false;
  AnswerCheckSettings& check = settings_.answerCheck;
  check.correct = kCorrect;
  check.correctExact = kCorrect;
  check.percentAnswers = true;
}

// Takes nothing from the random source, so planning a set does not shift the numbers its problems
// are drawn from.
SetPlan RChartProfile::DrawSetPlan(RandomSource& random) const {
  (void)random;
  SetPlan plan;
  plan.kinds.assign(static_cast<std::size_t>(settings_.questionsPerSession), LimitKind::Sigma);
  return plan;
}

bool RChartProfile::DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                                Problem& p) const {
  // The order of the draws (n, k, scenario, observations) decides which problem a seed yields.
  // Sizes 6 to 9 also stay within the rows the factor lookup searches; outside 2 to 10 both
  // factors would be 0.
  const int n = 6 + RandomIndex(random, 4);
  const int k = 10 + RandomIndex(random, 11);
  const Scenario s = MakeScenario(random);
  p.problemNumber = problemNumber;
  p.sampleSize = n;
  p.sampleCount = k;
  p.targetValue = s.targetValue;
  p.firmName = s.firm;
  p.machine = s.process;
  p.itemsSampled = s.items;
  p.measurement = s.measure;
  p.inspectorTitle = s.inspector;
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 99.7f;
  p.scenarioText = ScenarioText(s, n, k);
  // Observation 1 of every period, then observation 2, ...
  p.observations.assign(static_cast<std::size_t>(k),
                        std::vector<Single>(static_cast<std::size_t>(n)));
  // Before rounding, a value lies between 0.05 below and 0.03 above the target, so the range of a
  // sample is at most 0.08.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < k; ++j)
      p.observations[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
          Shown2(s.targetValue + (random.Rnd() * 0.08f - 0.05f));
  // Has to come before the test for repeats, which compares the centre line set by this call. A
  // false return therefore leaves p filled with the rejected problem.
  CompleteProblem(p);
  // Two problems of one set never share an average range.
  for (int b = 1; b < problemNumber && b <= static_cast<int>(plan.centerLines.size()); ++b)
    if (plan.centerLines[static_cast<std::size_t>(b - 1)] == p.centerLine) return false;
  return true;
}

// Needs sampleCount to be above zero and equal to the number of observation rows, since it divides
// by k and indexes the rows up to k. It may be called again on the same problem: everything it
// appends to or sums up is cleared first.
void RChartProfile::CompleteProblem(Problem& p) const {
  const int n = p.sampleSize;
  const int k = p.sampleCount;
  RangeStatistics& r = Ranges(p);
  r = RangeStatistics{};
  p.statistics.clear();
  for (const std::vector<Single>& sample : p.observations) {
    const Single range = ShownRange(sample);
    p.statistics.push_back(range);
    r.rangeSum += range;
  }
  const int wd = settings_.workingDecimals;
  // The limits are computed from this rounded centre, as a student would work from the answer of
  // step 1. The unrounded average is kept apart, for the second upper limit that MatchUpper
  // accepts. Example for the lower limit with n = 7: 0.045 * 0.08 = 0.0036, stored as 0.004.
  p.centerLine = RoundToPlaces(r.rangeSum / static_cast<Single>(k), 3, wd);
  r.averageRangeExact = r.rangeSum / static_cast<Single>(k);
  r.factorD3 = FactorD3(n);
  r.factorD4 = FactorD4(n);
  const Single lower = RoundToPlaces(p.centerLine * r.factorD3, 3, wd);
  const Single upper = RoundToPlaces(p.centerLine * r.factorD4, 3, wd);
  r.upperLimitExact = r.averageRangeExact * r.factorD4;
  ControlLimits& l = p.limits;
  l = ControlLimits{};
  // There is a single pair of limits here, so the low and high z fields carry the same value as
  // the plain one.
  l.upper = l.upperLowZ = l.upperHighZ = Single3(upper, "0.000");
  l.lower = l.lowerLowZ = l.lowerHighZ = Single3(lower, "0.000");

  SampleGrid& g = p.grid;
  g.headings = {"Period"};
  for (int i = 1; i <= n; ++i) g.headings.push_back("Obs  " + std::to_string(i));
  g.headings.push_back("Sample Range");
  g.rows.clear();
  for (int j = 0; j < k; ++j) {
    // A row holds the period number, n observations and the range, n + 2 cells in the order of the
    // headings above.
    std::vector<std::string> row{std::to_string(j + 1)};
    for (Single x : p.observations[static_cast<std::size_t>(j)]) row.push_back(Format(x, "##0.00"));
    row.push_back(Format(p.statistics[static_cast<std::size_t>(j)], "##0.00"));
    g.rows.push_back(std::move(row));
  }
}

// Returning the stored limits means that an upper limit replaced by AcceptAnswer is seen here too.
ControlLimits RChartProfile::ComputeLimits(const Problem& problem, Single centre) const {
  (void)centre;
  return problem.limits;
}

// Example: an upper limit of 0.086 and a centre of 0.045 give 0.041 / 3, about 0.0137.
Single RChartProfile::LimitSpread(const Problem& problem, Single centre) const {
  // The limits come from the factor table, not from a z times a spread;
  // the spread of three-sigma limits is the distance to the upper limit / 3.
  return (problem.limits.upper - centre) / 3;
}

bool RChartProfile::DrawExtraSample(RandomSource& random, const Problem& p,
                                    ExtraSamples& extra) const {
  const std::size_t index = static_cast<std::size_t>(extra.index);
  // Slots count from 1 to 3, and the search for repeats below also starts at 1.
  if (extra.index < 1 || extra.index > 3 || p.sampleSize < 1) return false;
  const bool inControl = extra.correctOption == 0;
  const NextSampleLimits limits{p.limits.upper, p.limits.lower};
  for (int draw = 0; draw < settings_.maxSampleDraws; ++draw) {
    std::vector<Single> cells(static_cast<std::size_t>(p.sampleSize));
    for (Single& x : cells) x = Shown2(p.targetValue + (random.Rnd() * 0.08f - 0.05f));
    // Drawn in both cases, although only an out-of-control sample has its chosen cell moved, so
    // the random sequence advances alike.
    const int chosen = RandomIndex(random, p.sampleSize);
    // A sample that does not fit after 100 moves is dropped and a new one drawn. The slot in extra
    // is written only on success, so a false return leaves it as it was.
    if (!SettleNextSample(cells, chosen, inControl, limits, 100)) continue;
    // Settling may have moved cells, so the range is taken afresh. Shown ranges are two-decimal
    // values read back from text, which makes the exact comparison with earlier samples reliable.
    const Single range = ShownRange(cells);
    bool repeated = false;
    for (std::size_t i = 1; i < index; ++i)
      if (extra.statistics[i] == range) repeated = true;
    if (repeated) continue;
    extra.observations[index] = std::move(cells);
    extra.statistics[index] = range;
    return true;
  }
  return false;
}

Single RChartProfile::TypeOneErrorProbability(const Problem& problem) const {
  (void)problem;
  return 0.003f;
}

ValueAxis RChartProfile::Axis(const Problem& problem) const {
  (void)problem;
  // Eighteen steps of 0.01 reach 0.18. With ranges of at most 0.08 and a D4 of at most 2.00 for n
  // = 6 to 9, the upper limit stays at or below 0.16 and fits on the axis.
  ValueAxis axis = FixedAxis(0.01f, 18, 2, "##0.00");
  // The Lower Control Limit is 0 for small samples: drawn on the axis, its
  // label above it.
  axis.zeroPlaced = true;
  axis.lowerLabelAbove = true;
  return axis;
}

std::string RChartProfile::StepQuestion(int step, const Problem& problem) const {
  if (step != 5) return ChartProfile::StepQuestion(step, problem);
  return "You, acting as the " + problem.inspectorTitle +
         ", have concluded that the process is Out of Control.  What is the probability that the "
         "process is really In Control and you have made a Type I error.";
}

CheckResult RChartProfile::CheckStep(int step, std::string_view text, Single answer,
                                     int selectedOption, const Problem& p,
                                     const ExtraSamples& extra) const {
  const AnswerCheckSettings& s = settings_.answerCheck;
  const Single typed = Typed(text);
  CheckResult r;
  switch (step) {
    case 1: {
      // For a centre line of 0.047, answers from 0.0465 to 0.0475 are right.
      const double centre = Val(Format(p.centerLine, "#0.###"));
      if (Bound(centre - 0.0005) <= typed && typed <= Bound(centre + 0.0005)) {
        r.verdict = Verdict::Right;
        r.message = s.correct;
      } else if (typed == Single3(p.centerLine, "#0.##") && !Trim(text).empty() &&
                 Trim(text).back() != '0') {
        // The last digit tells the cases apart: with 0.047, "0.05" counts as rounded to two
        // places, while "0.050" was given to three and does not get this verdict.
        r.verdict = Verdict::TwoPlaceRounding;
      }
      return r;
    }
    case 2:
      switch (MatchUpper(typed, p)) {
        case UpperMatch::Limit:
        case UpperMatch::Exact:
          r.verdict = Verdict::Right;
          r.message = s.correct;
          return r;
        // The answer counts as right, but the message names the stored limit to use, because
        // AcceptAnswer does not take over a Band match.
        case UpperMatch::Band:
          r.verdict = Verdict::Right;
          r.message = PleaseUse(s, p.limits.upper, "Upper Control Limit");
          return r;
        case UpperMatch::None:
          break;
      }
      // Reached only outside both bands. If both limits are 0.091, a typed 0.09 is already right
      // as Band; with 0.086 and 0.087 it lands here.
      if (typed == Single3(p.limits.upper, "#0.0#")) r.verdict = Verdict::TwoPlaceRounding;
      return r;
    case 3:
      // Unlike step 2 there is one reference value only. A limit of 0.008 accepts 0.007 to 0.009,
      // and 0.01 is reported as rounded to two places.
      if (WithinThousandth(typed, p.limits.lower)) {
        r.verdict = Verdict::Right;
        r.message = Val(Format(typed, "0.000")) == Val(Format(p.limits.lower, "#0.00#"))
                        ? s.correct
                        : PleaseUse(s, p.limits.lower, "Lower Control Limit");
      } else if (typed == Single3(p.limits.lower, "#0.00")) {
        r.verdict = Verdict::TwoPlaceRounding;
      }
      return r;
    case 4:
      return CheckProcessState(selectedOption, extra.correctOption, s);
    default:
      // Judges the numeric answer, not the text. Rounding to three decimals lets 0.0027 pass as
      // 0.003 and gives a value that can equal the constant exactly.
      if (Single3(answer, "0.###") == TypeOneErrorProbability(p)) {
        r.verdict = Verdict::Right;
        r.message = s.correct;
      }
      return r;
  }
}

void RChartProfile::AcceptAnswer(int step, std::string_view text, Single answer,
                                 Problem& problem) const {
  (void)answer;
  // In the example at MatchUpper, typing 0.087 replaces 0.086. A Limit or Band match leaves the
  // stored limit alone.
  if (step == 2 && MatchUpper(Typed(text), problem) == UpperMatch::Exact)
    problem.limits.upper =
        RoundToPlaces(Ranges(problem).upperLimitExact, 3, settings_.workingDecimals);
}

std::string RChartProfile::RoundingMessage(RoundingNotice notice, int step) const {
  switch (notice) {
    case RoundingNotice::RoundAgain:
      return ChartProfile::RoundingMessage(notice, step);
    case RoundingNotice::OfferAnswer:
      return std::string("You have rounded your answer to 2 decimal ") +
             (step == 2 ? "place" : "places") +
             " rather than 3 decimal places several times.  Do you wish to have the answer "
             "displayed now?";
    // Leaves the switch for the text below, which also serves as the return for a value outside
    // the listed notices.
    case RoundingNotice::OneChance:
      break;
  }
  return "You have rounded your answer to 2 decimal places rather than 3 decimal places.  You "
         "will be given one chance to round your answer to 3 decimal places and then submit it "
         "again.";
}

}  // namespace controlchart::rchart
