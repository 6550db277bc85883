/*
 * Builds one worked c-chart problem and presents it on seven screens. MakeDemoProblem has the
 * profile complete a fixed set of counts, then adds the wording and the derived figures. Stage
 * starts from CommonDemoScreen and overrides what screens 2 to 5 need, while Narrate writes the
 * text for the same screen number. Both read problem_, so the staged answers and the computed
 * figures in the text agree.
 */
#include "tutors/controlchart/cchart/cchart_demo.h"

#include <string>

#include "tutors/controlchart/cchart/cchart_profile.h"
#include "tutors/controlchart/cchart/lecture_pages.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/tutorwin/demo_narrator.h"

namespace controlchart::cchart {
namespace {

using tutorwin::DemoStaging;
using tutorwin::StagedWindow;

}  // namespace

Problem MakeDemoProblem(const CChartProfile& profile) {
  // The 90 stands again in the limits phrase below and in the narration of screens 2 and 4, so a
  // change of percentage must reach all of them.
  Problem p = CountsProblem(DefectDemoCounts(), 1, LimitKind::Percentage, 90);
  // Runs before TypeOneErrorProbability and Counts(p) are used below, since both work on the
  // completed problem.
  profile.CompleteProblem(p);
  Scenario s;
  s.firm = kExampleFirm;
  s.item = "car";
  s.activity = "production";
  s.preposition = "on";
  s.manager = "production manager";
  s.limitKind = LimitKind::Percentage;
  s.limitsPhrase =
      " 90% of the cars have defect counts within the control limits when the "
      "process is \"in control\"";
  p.firmName = s.firm;
  p.itemsSampled = s.item;
  p.inspectorTitle = s.manager;
  p.limitClause = s.limitsPhrase;
  // The Scenario is local and ends with this function; the fields copied above and this text are
  // what later code finds in the problem.
  p.scenarioText = ScenarioText(s, p.sampleCount);
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  p.smallestStatistic = static_cast<Single>(Counts(p).smallest);
  p.largestStatistic = static_cast<Single>(Counts(p).largest);
  return p;
}

// Screens 1, 6 and 7 keep the common staging, 2 and 3 return from their own branches, and every
// other number falls through to the step 5 staging at the end. A new screen therefore needs its
// branch before that point.
DemoStaging CChartDemoScript::Stage(int screen) const {
  DemoStaging s = tutorwin::CommonDemoScreen(screen);
  const Problem& p = problem_;
  const tutorwin::DemoLimitLines lines{p.centerLine, p.limits.upper, p.limits.lower, true};
  ExtraSamples next;
  // Index 1 and slot 1 must name the same sample, because the step questions receive the count
  // only through this structure.
  next.index = 1;
  next.statistics[1] = kDemoNextCount;
  if (screen == 1 || screen == 6 || screen == 7) return s;
  if (screen == 2) {
    s.stepNumber = "2";
    s.chartWindow = StagedWindow::Shown;
    s.frameCaption = "Step 1";
    s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
    s.answerVisible = true;
    // Three decimals, as in the narration: 192 / 16 appears as 12.000 in the answer box and in the
    // text.
    s.answerText = Format(p.centerLine, "0.000");
    s.answerRed = true;
    s.redrawChart = true;
    s.questionVisible = true;
    s.question = profile_.StepQuestion(1, p, next);
    s.observationsVisible = s.stepFiveQuestionVisible = s.optionsVisible = false;
    s.helpVisible = true;
    // Set here and on screen 5, each time together with redrawChart.
    s.limitLines = lines;
    s.sample = StagedWindow::Unloaded;
    return s;
  }
  if (screen == 3) {
    s.stepNumber = "4";
    s.frameCaption = "Step 4";
    s.answerVisible = s.stepFiveQuestionVisible = s.helpVisible = false;
    s.optionsVisible = true;
    // The count of 5 lies below the lower limit of 6.302 (12 - 1.645 x 3.464), so "out of control"
    // is the right option.
    s.outOfControlSelected = true;
    s.questionVisible = true;
    s.question = profile_.StepQuestion(4, p, next);
    s.observationsVisible = true;
    // The next sample follows the 16 charted ones, so its period is 16 + 1 = 17. The extra point
    // below must use the same number.
    s.observations = {Format(p.sampleCount + 1, "#0")};
    s.sampleMean = Format(kDemoNextCount, "#0");
    s.extraPoint = tutorwin::DemoExtraPoint{p.sampleCount + 1, Single(kDemoNextCount), false};
    return s;
  }
  // Screens 4 and 5: step 5, then the answer window's buttons in turn.
  s.optionsVisible = s.observationsVisible = s.questionVisible = false;
  s.stepFiveQuestionVisible = true;
  s.stepFiveQuestion = profile_.StepQuestion(5, p, next);
  s.answerVisible = true;
  s.answerTopTwips = 1250;
  // Two decimals show the probability as 0.10 for limits that hold 90 % of the counts.
  s.answerText = Format(p.typeOneErrorProbability, "0.00");
  s.frameCaption = "Step 5";
  if (screen == 4) {
    s.stepNumber = "5";
    // The three buttons are off while the answer stands in red. Screen 5 does not switch them off
    // here, as its text explains these same buttons.
    s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
    s.answerRed = true;
  } else if (screen == 5) {
    s.timer1 = true;
    s.wrongBox = StagedWindow::Unloaded;
    s.chartWindow = StagedWindow::Shown;
    s.rotatingButtons = true;
    s.redrawChart = true;
    s.limitLines = lines;
    // Period and value must match the point of screen 3: 17 and 5.
    s.extraPoint = tutorwin::DemoExtraPoint{p.sampleCount + 1, Single(kDemoNextCount), true};
    s.outOfControlSelected = true;
  }
  return s;
}

void CChartDemoScript::Narrate(PageSurface& page, int screen) const {
  using tutorwin::C;
  using tutorwin::T;
  const Problem& p = problem_;
  tutorwin::Narrator n(page);
  const QColor& blue = pagecolor::blue;
  const QColor& red = pagecolor::red;
  const std::string ucl = Format(p.limits.upper, "0.000"), lcl = Format(p.limits.lower, "0.000");
  const std::string alpha = Format(p.typeOneErrorProbability, "0.00");
  switch (screen) {
    case 1:
      n.Gap(60);
      for (const char* line : {"Welcome to", "c-Chart", "Demonstration Mode!"})
        n.Centred(line, red, 9.75 * page.FF());
      n.Gap(150);
      n.Paragraph(
          {T("This demonstration shows you how to solve the problems of this module.  "
             "Each problem is solved in five steps.")});
      n.Gap(100);
      n.Paragraph({T("The "), C("Problem Description", blue),
                   T(" holds the statement of the problem and the sample data: " +
                     std::string(kExampleFirm) +
                     " counted the defects on one car at each of 16 time periods.")});
      break;
    case 2:
      n.Paragraph({C("Step 1:", red), T("  the Center Line is the average number of defects per "
                                        "car: 192 / 16 = " +
                                        Format(p.centerLine, "0.000") + ".")});
      n.Gap(100);
      // With a c-bar of 12 the square root is 3.464, so the distance is 1.645 x 3.464 = 5.698 and
      // the limits are 17.698 and 6.302.
      n.Paragraph({C("Step 2:", red), T("  the Upper Control Limit is c-bar + z times the square "
                                        "root of c-bar.  For 90 % of the counts z = 1.645, so "
                                        "UCL = " +
                                        ucl + ".")});
      n.Gap(100);
      n.Paragraph({C("Step 3:", red), T("  the Lower Control Limit is c-bar - z times the square "
                                        "root of c-bar: LCL = " +
                                        lcl + ".")});
      n.Gap(100);
      n.Paragraph({T("The three lines are drawn on the control chart.")});
      break;
    case 3:
      // The literal 5 must stay equal to kDemoNextCount, which Stage shows as the sample's count
      // and on the chart.
      n.Paragraph({C("Step 4:", red),
                   T("  at the next time period 5 defects were detected on the car.  Since 5 "
                     "falls below the lower control limit, " +
                     lcl + ", the process is \"out of control\".")});
      n.Gap(100);
      n.Paragraph({T("Step 4 is asked for three next samples, one after the other.")});
      break;
    case 4:
      n.Paragraph({C("Step 5:", red),
                   T("  the limits hold 90 % of the counts while the process is in control, so "
                     "the probability of concluding \"out of control\" when the process is in "
                     "control (a Type I error) is " +
                     alpha + ".")});
      break;
    case 5:
      n.Paragraph({C("Submit Answer", blue), T(" checks your answer.  "), C("Tutor", blue),
                   T(" opens the lecture, the hints and the solution of the step.  "),
                   C("End", blue), T(" leaves the session.")});
      break;
    case 6:
      n.Paragraph({T("A wrong answer opens this box.  In practice you may "), C("Try Again", blue),
                   T("; in certification "), C("Display Answer", blue), T(" shows the answer.  "),
                   C("Explain Error", blue), T(" tells you what may have gone wrong.")});
      break;
    case 7:
      n.Paragraph(
          {T("In practice you solve five problems with hints and explanations.  In "
             "certification you need 32 correct answers with at most three strikes to "
             "earn your certificate.")});
      break;
    // An unknown screen gets no text, although Stage still returns a staging for it.
    default:
      break;
  }
}

}  // namespace controlchart::cchart
