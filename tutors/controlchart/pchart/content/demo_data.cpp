// The demonstration's worked problem and how each of its seven screens
// stages the tutor's windows.
#include <string>

#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/pchart/content/demo_script.h"
#include "tutors/controlchart/pchart/pchart_profile.h"

namespace controlchart::pchart {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// The counts add up to 192 defectives in 16 samples of 100, which is 192 / 1600 = 0.12, the centre
// line that the staged screens draw.
const std::array<int, 16>& DemoCounts() {
  static const std::array<int, 16> counts = {15, 10, 10, 11, 10, 9,  14, 11,
                                             11, 14, 13, 14, 14, 10, 13, 13};
  return counts;
}

// The observations must be in place before CompleteProblem is called, and the statistics are read
// only after it, because nothing here fills them. The firm name is set before the scenario text
// that begins with it.
Problem MakeDemoProblem(const PChartProfile& profile) {
  Problem p;
  p.problemNumber = 1;
  p.sampleSize = 100;
  p.sampleCount = static_cast<int>(DemoCounts().size());
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 95.44f;
  // Each period is a list of one value, the number of defectives, not a list of single
  // measurements.
  for (int count : DemoCounts()) p.observations.push_back({static_cast<Single>(count)});
  p.firmName = std::string(kDemoFirmFirst) + " " + kDemoFirmSecond;
  p.limitClause = "with 2-sigma control limits";
  p.itemsSampled = "circuits";
  p.inspectorTitle = "production manager";
  profile.CompleteProblem(p);
  p.grid.headings = {"Period", "# Defective"};
  p.scenarioText =
      p.firmName +
      " has decided to use a p-chart with 2-sigma control limits to monitor the proportion of "
      "defective circuits produced by their production process.  The production manager randomly "
      "samples 100 circuits at 16 successively selected time periods and counts the number of "
      "defective circuits in the sample.  The results of the sampling are displayed below:";
  // Both extremes start from the first statistic, so they hold for values of any size. front()
  // needs at least one statistic to be there.
  p.smallestStatistic = p.largestStatistic = p.statistics.front();
  for (Single s : p.statistics) {
    p.smallestStatistic = std::min(p.smallestStatistic, s);
    p.largestStatistic = std::max(p.largestStatistic, s);
  }
  // This is what the confidence percentage leaves over: 1 - 0.9544 = 0.0456, rounded to three
  // decimals. The step 5 answer text repeats the figure, so the two change together.
  p.typeOneErrorProbability = 0.046f;
  return p;
}

PChartDemoScript::PChartDemoScript(const PChartProfile& profile)
    : profile_(profile), problem_(MakeDemoProblem(profile)) {}

// Each call starts from a fresh DemoStaging, and a field that a case doesn't set keeps its
// default. Nothing carries over from the screen staged before, which is why neighbouring cases
// repeat settings.
DemoStaging PChartDemoScript::Stage(int screen) const {
  DemoStaging s;
  s.screen = screen;
  // The limit lines as the screens draw them: 0.12, 0.18 and 0.06.
  const tutorwin::DemoLimitLines lines{0.12f, 0.18f, 0.06f, true};
  // The new point belongs to the period after the last sample, 16 + 1 = 17. The cast comes before
  // the division, so the proportion isn't cut to a whole number; the 100 is the sample size.
  const tutorwin::DemoExtraPoint next{problem_.sampleCount + 1,
                                      static_cast<Single>(kDemoNextDefectives) / 100, false};
  const std::string stepFiveQuestion =
      "Based on the control limits established, what is the probability that the production "
      "manager will conclude that the process is \"out of control\", when the process is actually "
      "\"in control\"?";
  // Screens 4 and 5 share this part. It writes into s by reference and leaves answerRed alone, so
  // each caller sets that for itself: red on screen 4, not red on screen 5.
  auto stepFive = [&] {
    s.optionsVisible = false;
    s.observationsVisible = false;
    s.questionVisible = false;
    s.question = "If the defects in the sample taken at the next time period are ";
    s.stepFiveQuestionVisible = true;
    s.stepFiveQuestion = stepFiveQuestion;
    s.answerVisible = true;
    s.answerTopTwips = 1080;
    s.answerText = "0.046";
  };
  switch (screen) {
    case 1:  // welcome and problem description
      s.stepNumber = "1";
      s.problemNumber = "1";
      s.indicators = IndicatorLook::Grey;
      s.framesVisible = true;
      s.framesEnabled = false;
      s.sample = StagedWindow::Shown;
      s.chartWindow = StagedWindow::Unloaded;
      break;
    case 2:  // the answer window and steps 1 to 3
      s.stepNumber = "1";
      s.framesVisible = true;
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 1";
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.answerVisible = true;
      s.answerText = "0.120";
      s.answerRed = true;
      s.answerTopTwips = 730;
      s.redrawChart = true;
      s.questionVisible = true;
      s.question = profile_.StepQuestion(1, problem_);
      s.observationsVisible = false;
      s.stepFiveQuestionVisible = false;
      s.optionsVisible = false;
      s.helpVisible = true;
      s.limitLines = lines;
      s.sample = StagedWindow::Unloaded;
      break;
    case 3:  // step 4
      s.stepNumber = "4";
      s.framesVisible = true;
      s.frameCaption = "Step 4";
      s.answerVisible = false;
      s.optionsVisible = true;
      s.outOfControlSelected = true;
      s.questionVisible = true;
      // The sample's figures are written out here, while the plotted point comes from
      // kDemoNextDefectives. A change to one has to be made in the other.
      s.question =
          "At the next time period, 100 circuits are sampled and 5 defective circuits are "
          "detected. ";
      s.observationsVisible = false;
      s.stepFiveQuestionVisible = false;
      s.helpVisible = false;
      s.extraPoint = next;
      break;
    case 4:  // step 5
      s.stepNumber = "5";
      s.framesVisible = true;
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.frameCaption = "Step 5";
      stepFive();
      s.answerRed = true;
      break;
    case 5:  // the answer window's buttons
      s.stepNumber = "5";
      s.framesVisible = true;
      s.timer1 = true;
      s.wrongBox = StagedWindow::Unloaded;
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 5";
      // The limit lines and the extra point are given again along with the redraw, since this
      // staging holds nothing from screens 2 and 3.
      s.rotatingButtons = true;
      s.redrawChart = true;
      s.limitLines = lines;
      s.extraPoint = next;
      s.outOfControlSelected = true;
      stepFive();
      s.answerRed = false;
      break;
    case 6:  // wrong answers
      s.timer2 = true;
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.scoreFrameVisible = false;
      s.indicators = IndicatorLook::Grey;
      s.framesEnabled = false;
      // Screens 5 and 7 both ask for this box to be unloaded, so a step in either direction from
      // here takes it away.
      s.wrongBox = StagedWindow::Shown;
      break;
    case 7:  // practice and certification
      s.wrongBox = StagedWindow::Unloaded;
      s.toolOff = true;
      s.indicators = IndicatorLook::Red;
      s.framesVisible = true;
      s.framesEnabled = true;
      s.scoreFrameVisible = true;
      break;
    // A number outside 1 to 7 gives a staging with only the screen number filled in.
    default:
      break;
  }
  return s;
}

}  // namespace controlchart::pchart
