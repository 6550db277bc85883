// The demonstration's worked problem and how each of its seven screens
// stages the tutor's windows.
#include <string>

#include "tutors/controlchart/defectshare/content/demo_script.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {

using tutorwin::DemoStaging;

const std::array<int, 16>& DemoCounts() {
  static const std::array<int, 16> counts = {15, 10, 10, 11, 10, 9,  14, 11,
                                             11, 14, 13, 14, 14, 10, 13, 13};
  return counts;
}

Problem MakeDemoProblem(const PChartProfile& profile) {
  Problem p;
  p.problemNumber = 1;
  p.sampleSize = 100;
  p.sampleCount = static_cast<int>(DemoCounts().size());
  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 95.44f;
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
  p.smallestStatistic = p.largestStatistic = p.statistics.front();
  for (Single s : p.statistics) {
    p.smallestStatistic = std::min(p.smallestStatistic, s);
    p.largestStatistic = std::max(p.largestStatistic, s);
  }
  p.typeOneErrorProbability = 0.046f;
  return p;
}

PChartDemoScript::PChartDemoScript(const PChartProfile& profile)
    : profile_(profile), problem_(MakeDemoProblem(profile)) {}

DemoStaging PChartDemoScript::Stage(int screen) const {
  tutorwin::DemoAnswerScreens a;
  // The limit lines as the screens draw them: 0.12, 0.18 and 0.06.
  a.lines = tutorwin::DemoLimitLines{0.12f, 0.18f, 0.06f, true};
  a.stepOneQuestion = profile_.StepQuestion(1, problem_);
  a.stepOneAnswer = "0.120";
  a.stepOneAnswerTop = 730;
  // The question states the next sample; no rows show it.
  a.stepFourQuestion =
      "At the next time period, 100 circuits are sampled and 5 defective circuits are detected. ";
  a.nextPeriod = problem_.sampleCount + 1;
  a.nextValue = static_cast<Single>(kDemoNextDefectives) / 100;
  a.stepFiveQuestion =
      "Based on the control limits established, what is the probability that the production "
      "manager will conclude that the process is \"out of control\", when the process is actually "
      "\"in control\"?";
  a.stepFiveAnswer = "0.046";
  a.stepFiveAnswerTop = 1080;
  DemoStaging s = tutorwin::DemoScreen(screen, a);
  // The problem and step frames are shown again on every screen of the steps,
  // and the hidden step-4 question keeps the start of the next sample's.
  if (screen >= 2 && screen <= 5) s.framesVisible = true;
  if (screen == 5) s.stepNumber = "5";
  if (screen == 4 || screen == 5)
    s.question = "If the defects in the sample taken at the next time period are ";
  return s;
}

}  // namespace controlchart::pchart
