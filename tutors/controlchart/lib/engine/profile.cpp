/*
 * Supplies the default rules a chart profile inherits or calls: planning a set, finding z,
 * computing limits and checking steps. DrawAcceptedProblem asks the profile for whole draws and
 * keeps the first whose statistics fit its limits. CheckStep judges answers against that problem,
 * and AcceptAnswer rewrites its centre line and limits after step 1, so the limits asked for next
 * follow the student's own value. The short test flag has to be set before the allowance getters
 * are read, because they choose by it on every call.
 */
#include "tutors/controlchart/lib/engine/profile.h"

#include <array>
#include <utility>

#include "shell/frame/startup.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {

Single ToolValue(const ToolSettings& tool, const std::vector<std::string>& cells,
                 int workingDecimals) {
  // Guards the division by the cell count below.
  if (cells.empty()) return 0;
  double sum = 0;
  for (const std::string& cell : cells) sum += Val(cell);
  // A sum skips the text steps and the rounding; only an average goes through them.
  if (tool.kind == ToolKind::Sum) return static_cast<Single>(sum);
  const double average = sum / static_cast<double>(cells.size());
  std::string text = Format(average, tool.averagePattern);
  if (tool.throughSingle) text = ShortestText(static_cast<Single>(Val(text)));
  if (tool.keptDecimals >= 0) {
    const std::size_t point = text.find('.');
    // Cuts the digits rather than rounding them: with 3 kept decimals, "2.345670" becomes "2.345".
    // Text without a point stays whole.
    if (point != std::string::npos) text = text.substr(0, point + 1 + tool.keptDecimals);
  }
  return RoundToPlaces(Val(text), 3, workingDecimals);
}

std::string ToolValueText(const ToolSettings& tool, Single value) {
  return tool.resultPattern.empty() ? ShortestText(value) : Format(value, tool.resultPattern);
}

std::vector<NoteLine> ToolNoteLines(const ToolSettings& tool) {
  const std::string under = tool.noteIndented ? "Note:  " : "";
  const std::string wrapped = tool.noteIndented ? "Note:  1.  " : "";
  return {{under, "1.  Select Copy from the Edit menu (or press Ctrl + C on the"},
          {wrapped, "keyboard)."},
          {under, "2.  To paste the value press Ctrl + V."}};
}

void ApplyShortTestMode(ProfileSettings& settings, std::string_view commandLine) {
  // Assigned rather than only switched on, so a later call without the token clears the flag
  // again.
  settings.shortTestActive = settings.shortTest.honoured && shell::holdsShortTestToken(commandLine);
}

SetPlan DrawFiveKindPlan(RandomSource& random, int maxDrawRounds) {
  static constexpr std::array<LimitKind, 5> kinds = {LimitKind::Sigma, LimitKind::AlphaRisk,
                                                     LimitKind::Percentage, LimitKind::Sigma,
                                                     LimitKind::Percentage};
  SetPlan plan;
  plan.kinds.assign(kinds.size(), LimitKind::Sigma);
  std::array<bool, kinds.size()> used{};
  const int positions = static_cast<int>(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    int position = RandomIndex(random, positions);
    // Redraws are bounded, so a source that keeps repeating itself cannot hang the loop. The step
    // to the next position afterwards always ends, because at most four of the five are taken when
    // a kind is placed; from position 4 it wraps to 0.
    for (int tries = 0; used[static_cast<std::size_t>(position)] && tries < maxDrawRounds; ++tries)
      position = RandomIndex(random, positions);
    while (used[static_cast<std::size_t>(position)]) position = (position + 1) % positions;
    used[static_cast<std::size_t>(position)] = true;
    plan.kinds[static_cast<std::size_t>(position)] = kinds[i];
    // Only the first sigma kind is recorded, as a 1-based problem number: position 3 gives problem
    // 4. The second sigma kind leaves it alone.
    if (i == 0) plan.twoSigmaProblem = position + 1;
  }
  return plan;
}

LimitsWording DrawAlphaRiskWording(RandomSource& random) {
  // The percentage is drawn before the wording; swapping the two draws would change what a given
  // random sequence produces. An alpha of 5 gives "5%" and a confidence of 95.
  const int alpha = RandomIndex(random, 9) + 1;
  LimitsWording w;
  w.phrase = RandomIndex(random, 2) == 0 ? "with an alpha risk of " : "with an ^arisk of ";
  w.phrase += Format(alpha, "##") + "%";
  w.confidencePercent = static_cast<Single>(100 - alpha);
  return w;
}

LimitsWording SigmaLimitsWording(bool twoSigma) {
  // SetProblemZ compares against this same float literal for equality, so the two must be changed
  // together.
  if (twoSigma) return {"with 2-sigma control limits", 95.44f};
  return {"with 3-sigma control limits", 99.74f};
}

Problem CountsProblem(const std::vector<int>& counts, int sampleSize, LimitKind kind,
                      Single confidencePercent) {
  Problem p;
  p.problemNumber = 1;
  p.sampleSize = sampleSize;
  p.sampleCount = static_cast<int>(counts.size());
  p.limitKind = kind;
  p.confidencePercent = confidencePercent;
  // Each sample gets a single observation, its count, even though sampleSize may be larger.
  // Statistics, centre line, z and limits keep their defaults for the caller to fill in.
  for (int count : counts) p.observations.push_back({static_cast<Single>(count)});
  return p;
}

const std::vector<int>& DefectDemoCounts() {
  static const std::vector<int> counts = {15, 10, 10, 11, 10, 9,  14, 11,
                                          11, 14, 13, 14, 14, 10, 13, 13};
  return counts;
}

void SetProblemZ(Problem& p, Single zCutoff, int workingDecimals, bool singleDistances) {
  if (p.limitKind == LimitKind::Sigma) {
    // An exact match with 95.44f gives 2; every other sigma percentage gives 3. The three values
    // are equal, so the tolerance band around a sigma limit has no width.
    p.zValue = p.zLow = p.zHigh = p.confidencePercent == 95.44f ? 2.0f : 3.0f;
    return;
  }
  const ZBracket bracket = FindZForConfidence(p.confidencePercent, zCutoff);
  if (!bracket.changed) return;
  p.zLow = bracket.low;
  p.zHigh = bracket.high;
  p.zValue = ChooseTableZ(bracket, workingDecimals, singleDistances);
}

int ProfileSettings::StrikesAllowed() const {
  return shortTestActive ? shortTest.strikesAllowed : strikesAllowed;
}

int ProfileSettings::QuestionsPerSession(bool certification) const {
  // Only certification is shortened; practice keeps its full set even in the short test mode.
  return shortTestActive && certification ? shortTest.certificationProblems : questionsPerSession;
}

int ProfileSettings::CertThreshold() const {
  return shortTestActive ? shortTest.certThreshold : certThreshold;
}

const LectureMenu& ChartProfile::LectureMenuTree() const {
  // Static, so the returned reference stays valid after the call.
  static const LectureMenu none;
  return none;
}

// Works out the spread once and applies it on both sides of the centre for the z used and its two
// table neighbours. With centre 10, spread 1, a bracket of 1.64 and 1.65 and the bracket mean in
// use, the upper limit is 11.645 with a band of 11.64 to 11.65, and the lower is 8.355.
ControlLimits ChartProfile::ComputeLimits(const Problem& problem, Single centre) const {
  const int wd = Settings().workingDecimals;
  Single w = LimitSpread(problem, centre);
  auto at = [&](Single z, int sign) {
    Single v = centre + static_cast<Single>(sign) * z * w;
    return RoundToPlaces(v, 3, wd);
  };
  const Single z =
      Settings().limitsAtBracketMean ? (problem.zLow + problem.zHigh) / 2 : problem.zValue;
  ControlLimits l;
  l.upper = at(z, 1);
  l.upperLowZ = at(problem.zLow, 1);
  l.upperHighZ = at(problem.zHigh, 1);
  l.lower = at(z, -1);
  // The names follow z, not size: below the centre the high z gives the smaller value, 8.35
  // against 8.36 in the example above.
  l.lowerHighZ = at(problem.zHigh, -1);
  l.lowerLowZ = at(problem.zLow, -1);
  return l;
}

Single ChartProfile::TypeOneErrorProbability(const Problem& problem) const {
  double p = (100.0 - static_cast<double>(problem.confidencePercent)) / 100.0;
  // The pattern also rounds the result: 99.74 per cent leaves 0.0026, which ".000" turns into
  // 0.003, and 95.44 gives 0.046.
  const char* pattern = problem.limitKind == LimitKind::Sigma       ? ".000"
                        : problem.limitKind == LimitKind::AlphaRisk ? ".00#"
                                                                    : ".0##";
  return FormatToSingle(p, pattern);
}

std::string ChartProfile::StepQuestion(int step, const Problem& problem) const {
  switch (step) {
    case 1:
      return "What is the Center Line (rounded to at least three decimal places)?";
    case 2:
      return "What is the Upper Control Limit (rounded to at least three decimal places)?";
    case 3:
      return "What is the Lower Control Limit (rounded to at least three decimal places)?";
    case 4:
      return "If the sample taken in the next time period is";
    case 5:
      return "Based on the control limits established, what is the probability that the " +
             problem.inspectorTitle +
             " will conclude that the process is \"out of control\",  when the process is actually "
             "\"in "
             "control\"? Round your answer to at least three decimal places.";
    default:
      return {};
  }
}

std::string ChartProfile::StepCaption(int step) const { return "Step " + std::to_string(step); }

int ChartProfile::HintCount(int step) const { return step == 2 || step == 3 ? 3 : 2; }

std::string ChartProfile::LimitName(int step) const {
  // Any step other than 2 is named as the lower limit, so callers should pass only 2 or 3.
  return step == 2 ? "Upper Control Limit" : "Lower Control Limit";
}

CheckResult ChartProfile::CheckStep(int step, std::string_view text, Single answer,
                                    int selectedOption, const Problem& problem,
                                    const ExtraSamples& extra) const {
  const AnswerCheckSettings& settings = Settings().answerCheck;
  switch (step) {
    case 1:
      return CheckCenterLine(text, answer, problem, settings);
    case 2:
    case 3:
      return CheckLimit(step, text, answer, problem, LimitName(step), settings);
    case 4:
      // Step 4 ignores the typed text and number; correctOption must already hold the case of the
      // extra sample on show.
      return CheckProcessState(selectedOption, extra.correctOption, settings);
    default:
      return CheckTypeOneError(answer, problem.typeOneErrorProbability, settings);
  }
}

void ChartProfile::AcceptAnswer(int step, std::string_view text, Single answer,
                                Problem& problem) const {
  (void)text;
  if (step != 1) return;
  // Set before the limits because ComputeLimits also hands the problem to LimitSpread, and a
  // spread that reads the centre line must see the new one. If 10.0004 was drawn and 10 accepted,
  // the limits are centred on 10.
  problem.centerLine = answer;
  problem.limits = ComputeLimits(problem, answer);
}

std::string ChartProfile::RoundingMessage(RoundingNotice notice, int step) const {
  switch (notice) {
    case RoundingNotice::RoundAgain:
      return "You have rounded your answer to 2 decimal places rather than 3 decimal places.  "
             "Please round your answer to 3 decimal places and then submit it again.";
    case RoundingNotice::OfferAnswer:
      return "You have rounded your answer to 2 decimal places rather than 3 decimal places "
             "several times.  Do you wish to have the answer displayed now?";
    case RoundingNotice::OneChance:
      // Leaves the switch for the shared text below, whose ending depends on the step.
      break;
  }
  return std::string("You have rounded your answer to 2 decimal ") +
         (step == 1 ? "place(s)" : "places") +
         " rather than 3 decimal places.  You will be given one chance to round your answer to 3 "
         "decimal places and then submit it again.";
}

bool DrawAcceptedProblem(const ChartProfile& profile, RandomSource& random, const SetPlan& plan,
                         int problemNumber, Problem& problem) {
  const int rounds = profile.Settings().maxDrawRounds;
  for (int round = 1; round <= rounds; ++round) {
    // A fresh problem each round, so nothing from a rejected draw carries over.
    Problem p;
    p.problemNumber = problemNumber;
    if (!profile.DrawProblem(random, plan, problemNumber, p)) continue;
    // A draw without statistics is rejected, since the loop below would find nothing outside the
    // limits.
    bool inside = !p.statistics.empty();
    const bool onLimit = profile.Settings().statisticOnLimitInside;
    // A statistic of 10.5 at an upper limit of 10.5 passes only when statisticOnLimitInside is
    // set. Testing the negated range also rejects a value that is not a number.
    for (Single v : p.statistics)
      if (onLimit ? !(p.limits.lower <= v && v <= p.limits.upper)
                  : !(p.limits.lower < v && v < p.limits.upper))
        inside = false;
    if (!inside) continue;
    p.drawRounds = round;
    p.smallestStatistic = 1000;
    p.largestStatistic = 0;
    for (Single v : p.statistics) {
      if (v < p.smallestStatistic) p.smallestStatistic = v;
      if (v > p.largestStatistic) p.largestStatistic = v;
    }
    // The caller's problem is replaced only here, so it keeps its old contents when every round
    // fails.
    problem = std::move(p);
    return true;
  }
  return false;
}

}  // namespace controlchart
