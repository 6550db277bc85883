/*
 * Builds the demonstration's one fixed problem and what its screens take from it. The constructor
 * of SigmaDemoScript runs the chain once: the observations and fixed texts go into a Problem, the
 * profile completes it, and the results are formatted as answer strings. Stage then combines these
 * stored results with the profile's questions for the screen asked for. The order matters, since
 * the answers and the error probability are read from a problem that must already be complete.
 */
#include <numeric>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/demo_script.h"

namespace controlchart::sigma {

using tutorwin::DemoStaging;

// Built on the first call and kept, so the reference stays valid. The number of rows must agree
// with sampleCount and the row length with sampleSize in MakeDemoProblem.
const std::vector<std::array<Single, 4>>& DemoObservations() {
  static const std::vector<std::array<Single, 4>> data = {
      {77.98f, 77.99f, 77.97f, 77.98f}, {78.02f, 77.99f, 77.99f, 78.01f},
      {78.00f, 78.00f, 77.97f, 77.97f}, {77.99f, 77.98f, 78.01f, 77.98f},
      {78.02f, 78.01f, 78.04f, 78.01f}, {78.01f, 78.02f, 77.99f, 77.99f},
      {77.98f, 77.97f, 78.02f, 78.02f}, {77.99f, 77.96f, 77.99f, 78.02f},
      {78.00f, 77.99f, 78.01f, 78.00f}, {78.04f, 78.04f, 77.95f, 77.96f},
      {77.99f, 77.99f, 78.00f, 78.03f}, {77.99f, 78.01f, 78.01f, 77.99f},
      {77.99f, 77.99f, 77.99f, 77.98f}, {78.00f, 78.01f, 77.98f, 77.98f},
      {78.02f, 77.99f, 77.99f, 78.01f},
  };
  return data;
}

// The mean is 312.17 / 4 = 78.0425, higher than the mean of any of the 15 periods.
const std::array<Single, 4>& DemoNextSample() {
  static const std::array<Single, 4> sample = {78.03f, 78.04f, 78.05f, 78.05f};
  return sample;
}

Problem MakeDemoProblem(const SigmaProfile& profile) {
  Problem p;
  p.problemNumber = 1;
  p.sampleSize = 4;
  p.sampleCount = 15;
  p.targetValue = 78;
  p.limitKind = LimitKind::AlphaRisk;
  p.confidencePercent = 95;
  for (const auto& row : DemoObservations()) p.observations.emplace_back(row.begin(), row.end());
  p.firmName = "Brastow Castings ";
  p.limitClause = "with an ^arisk of 5%";
  p.machine = "78.00 pound weighing machine";
  p.itemsSampled = "castings";
  p.measurement = "the weight of each (in pounds)";
  p.inspectorTitle = "production manager";
  p.scenarioText =
      "Brastow Castings has decided to use an \"x-chart with an ^arisk of 5%\" to determine "
      "whether its 78.00 "
      "pound weighing machine is properly adjusted.  The production manager randomly selects four "
      "castings and "
      "weighs each (in pounds).  The sampling is repeated at 15 successively selected time "
      "periods.  The "
      "results are displayed below:";
  // The raw fields above must be filled in first; the statistics and limits read below exist only
  // after this call.
  profile.CompleteProblem(p);
  // Seven headings: the period, four observations, the mean and the standard deviation.
  p.grid.headings = {
      "Period", "Obs 1", "Obs  2", "Obs 3", "Obs  4", "Sample Mean ", "Sample Standard Deviation"};
  // The search starts from the first period, so the list must not be empty. Here the smallest mean
  // is that of period 1, about 77.98, and the largest that of period 5, about 78.02.
  p.smallestStatistic = p.largestStatistic = p.statistics.front();
  for (Single m : p.statistics) {
    p.smallestStatistic = m < p.smallestStatistic ? m : p.smallestStatistic;
    p.largestStatistic = m > p.largestStatistic ? m : p.largestStatistic;
  }
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  return p;
}

DemoAnswers MakeDemoAnswers(const SigmaProfile&, const Problem& p) {
  DemoAnswers a;
  a.centerLine = Format(p.centerLine, "0.000");
  a.upperLimit = Format(p.limits.upper, "0.000");
  a.lowerLimit = Format(p.limits.lower, "0.000");
  const auto& next = DemoNextSample();
  Single sum = 0;
  for (Single x : next) sum += x;
  // Rounding to four decimals happens before the comparison, so the label, the plotted value and
  // the verdict all rest on the same number.
  a.nextMean = FormatToSingle(sum / static_cast<Single>(next.size()), "#0.0000");
  a.nextSampleMean = Format(a.nextMean, "#0.0000");
  // Both comparisons are strict: a mean exactly on a limit counts as inside.
  a.nextSampleOut = a.nextMean > p.limits.upper || a.nextMean < p.limits.lower;
  a.typeOneError = Format(p.typeOneErrorProbability, "0.0##");
  return a;
}

// The initialisers run in the order the members are declared, so problem_ must stay ahead of
// answers_. The profile is held by reference and has to outlive the script.
SigmaDemoScript::SigmaDemoScript(const SigmaProfile& profile)
    : profile_(profile),
      problem_(MakeDemoProblem(profile)),
      answers_(MakeDemoAnswers(profile, problem_)) {}

DemoStaging SigmaDemoScript::Stage(int screen) const {
  tutorwin::DemoAnswerScreens a;
  a.lines = tutorwin::DemoLimitLines{problem_.centerLine, problem_.limits.upper,
                                     problem_.limits.lower, true};
  a.stepOneNumber = "2";
  a.stepOneQuestion = profile_.StepQuestion(1, problem_);
  a.stepOneAnswer = answers_.centerLine;
  a.stepFourQuestion = "If the sample taken at the next time period is ";
  for (Single x : DemoNextSample()) a.nextObservations.push_back(Format(x, "##0.00"));
  a.nextStatistic = answers_.nextSampleMean;
  // The new sample is plotted one period after the data, 15 + 1 = 16.
  a.nextPeriod = problem_.sampleCount + 1;
  a.nextValue = answers_.nextMean;
  a.nextOut = answers_.nextSampleOut;
  a.stepFiveQuestion = profile_.StepQuestion(5, problem_);
  a.stepFiveAnswer = answers_.typeOneError;
  DemoStaging s = tutorwin::DemoScreen(screen, a);
  // The welcome names the last column shortly at the small-heading factors;
  // the sessions' screen leaves the frames' visibility as it was.
  if (screen == 1) s.sampleShortLastHeading = "Sample std. dev.";
  if (screen == 7) s.framesVisible.reset();
  return s;
}

}  // namespace controlchart::sigma
