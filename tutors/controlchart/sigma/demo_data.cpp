/*
 * Holds the fixed data of a mean chart demonstration whose limits rest on the sample standard
 * deviation, and stages its seven screens. The data flow one way: the observations become a
 * problem worked by the profile, the problem and the next sample become ready-formatted answers,
 * and Stage copies both into the state of the windows. Since everything is worked once in the
 * constructor, the screens agree on the same numbers however often they are staged.
 */
#include <numeric>

#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/sigma/demo_script.h"

namespace controlchart::sigma {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// Fifteen periods of four weights. MakeDemoProblem states 15 and 4 as plain numbers, so a row
// added or removed here has to be matched there.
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

// The mean is 312.17 / 4 = 78.0425; whether it falls outside the limits is worked out in
// MakeDemoAnswers.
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
  // Copies each fixed row into a vector, the form the problem keeps. This has to come before
  // CompleteProblem, which works from the observations.
  for (const auto& row : DemoObservations()) p.observations.emplace_back(row.begin(), row.end());
  p.firmName = "Brastow Castings ";
  p.limitClause = "with an ^arisk of 5%";
  p.machine = "78.00 pound weighing machine";
  p.itemsSampled = "castings";
  p.measurement = "the weight of each (in pounds)";
  p.inspectorTitle = "production manager";
  // The sample size, the number of periods and the 5% risk are repeated here as text and must
  // match the fields above.
  p.scenarioText =
      "Brastow Castings has decided to use an \"x-chart with an ^arisk of 5%\" to determine "
      "whether its 78.00 "
      "pound weighing machine is properly adjusted.  The production manager randomly selects four "
      "castings and "
      "weighs each (in pounds).  The sampling is repeated at 15 successively selected time "
      "periods.  The "
      "results are displayed below:";
  profile.CompleteProblem(p);
  // Set after CompleteProblem so that these headings are the ones that stay. There are seven: the
  // period, four observations and two statistics.
  p.grid.headings = {
      "Period", "Obs 1", "Obs  2", "Obs 3", "Obs  4", "Sample Mean ", "Sample Standard Deviation"};
  // Both extremes start from a real mean. Starting from 0 would leave the smallest at 0, as the
  // means lie near 78. The list must not be empty, since front() is read.
  p.smallestStatistic = p.largestStatistic = p.statistics.front();
  for (Single m : p.statistics) {
    p.smallestStatistic = m < p.smallestStatistic ? m : p.smallestStatistic;
    p.largestStatistic = m > p.largestStatistic ? m : p.largestStatistic;
  }
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  return p;
}

// Works out the answers as the text the windows show, apart from nextMean, which stays a number
// because it is also plotted.
DemoAnswers MakeDemoAnswers(const SigmaProfile&, const Problem& p) {
  DemoAnswers a;
  a.centerLine = Format(p.centerLine, "0.000");
  a.upperLimit = Format(p.limits.upper, "0.000");
  a.lowerLimit = Format(p.limits.lower, "0.000");
  const auto& next = DemoNextSample();
  Single sum = 0;
  for (Single x : next) sum += x;
  // Rounded to four places by way of its text, so the plotted and compared mean is the very one
  // displayed: 78.0425.
  a.nextMean = FormatToSingle(sum / static_cast<Single>(next.size()), "#0.0000");
  a.nextSampleMean = Format(a.nextMean, "#0.0000");
  // A mean exactly on a limit counts as in control, since both comparisons are strict.
  a.nextSampleOut = a.nextMean > p.limits.upper || a.nextMean < p.limits.lower;
  // Shows at least one decimal and at most three, so 0.05 stays 0.05 and is not padded to 0.050.
  a.typeOneError = Format(p.typeOneErrorProbability, "0.0##");
  return a;
}

// answers_ is worked from problem_, so the class must declare problem_ first: members are
// initialised in the order of their declaration, whatever the order of this list.
SigmaDemoScript::SigmaDemoScript(const SigmaProfile& profile)
    : profile_(profile),
      problem_(MakeDemoProblem(profile)),
      answers_(MakeDemoAnswers(profile, problem_)) {}

// Fields that a case leaves alone keep what DemoStaging starts with, and a number outside 1 to 7
// returns with just the screen filled in.
DemoStaging SigmaDemoScript::Stage(int screen) const {
  DemoStaging s;
  s.screen = screen;
  const tutorwin::DemoLimitLines lines{problem_.centerLine, problem_.limits.upper,
                                       problem_.limits.lower, true};
  // Shared by screens 4 and 5, which show the same question and answer; each caller sets the
  // answer's colour itself.
  auto stepFive = [&] {
    s.optionsVisible = false;
    s.observationsVisible = false;
    s.questionVisible = false;
    s.stepFiveQuestionVisible = true;
    s.stepFiveQuestion = profile_.StepQuestion(5, problem_);
    s.answerVisible = true;
    s.answerTopTwips = 1250;
    s.answerText = answers_.typeOneError;
  };
  switch (screen) {
    case 1:  // welcome
      s.stepNumber = "1";
      s.problemNumber = "1";
      s.indicators = IndicatorLook::Grey;
      s.framesVisible = true;
      s.framesEnabled = false;
      s.sample = StagedWindow::Shown;
      // A shorter text for the last column, whose heading in the problem's grid is "Sample
      // Standard Deviation".
      s.sampleShortLastHeading = "Sample std. dev.";
      s.chartWindow = StagedWindow::Unloaded;
      break;
    case 2:  // steps 1 to 3
      s.stepNumber = "2";
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 1";
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.answerVisible = true;
      s.answerText = answers_.centerLine;
      s.answerRed = true;
      s.answerTopTwips = 800;
      s.redrawChart = true;
      s.questionVisible = true;
      s.question = profile_.StepQuestion(1, problem_);
      s.observationsVisible = false;
      s.stepFiveQuestionVisible = false;
      s.optionsVisible = false;
      s.helpVisible = true;
      // All three lines are given at once, though the question and answer shown are those of step
      // 1.
      s.limitLines = lines;
      // The sample window opened on screen 1 is given up when the chart window comes.
      s.sample = StagedWindow::Unloaded;
      break;
    case 3:  // step 4
      s.stepNumber = "4";
      s.frameCaption = "Step 4";
      s.answerVisible = false;
      s.optionsVisible = true;
      // Follows the worked comparison, so other sample data would move the selected option with
      // it.
      s.outOfControlSelected = answers_.nextSampleOut;
      s.questionVisible = true;
      // The sentence is left unfinished because the observations complete it.
      s.question = "If the sample taken at the next time period is ";
      s.observationsVisible = true;
      for (Single x : DemoNextSample()) s.observations.push_back(Format(x, "##0.00"));
      s.sampleMean = answers_.nextSampleMean;
      s.stepFiveQuestionVisible = false;
      s.helpVisible = false;
      // Plotted one place after the last sample, at period 16.
      s.extraPoint = tutorwin::DemoExtraPoint{problem_.sampleCount + 1, answers_.nextMean, false};
      break;
    case 4:  // step 5
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.frameCaption = "Step 5";
      s.stepNumber = "5";
      stepFive();
      s.answerRed = true;
      break;
    case 5:  // the answer window's buttons
      s.timer1 = true;
      s.wrongBox = StagedWindow::Unloaded;
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 5";
      s.rotatingButtons = true;
      // With the redraw the lines and the extra point are supplied again, from the same values as
      // on screens 2 and 3.
      s.redrawChart = true;
      s.limitLines = lines;
      s.extraPoint = tutorwin::DemoExtraPoint{problem_.sampleCount + 1, answers_.nextMean, true};
      s.outOfControlSelected = answers_.nextSampleOut;
      stepFive();
      s.answerRed = false;
      break;
    case 6:  // wrong answers
      s.timer2 = true;
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.scoreFrameVisible = false;
      s.indicators = IndicatorLook::Grey;
      s.framesEnabled = false;
      // The box is asked for on this screen alone; screens 5 and 7 ask for it to be unloaded.
      s.wrongBox = StagedWindow::Shown;
      break;
    case 7:  // sessions
      s.wrongBox = StagedWindow::Unloaded;
      s.toolOff = true;
      // Undoes the grey indicators, disabled frames and hidden score of screen 6.
      s.indicators = IndicatorLook::Red;
      s.framesEnabled = true;
      s.scoreFrameVisible = true;
      break;
    default:
      break;
  }
  return s;
}

}  // namespace controlchart::sigma
