/*
 * Supplies the demonstration with its problem, its screen stagings and its text. MakeDemoProblem
 * sends fixed counts through the same CompleteProblem that drawn problems use, so the centre line
 * and limits come from one calculation. Stage gathers questions and formatted answers and leaves
 * their distribution over the screens to DemoScreen, while Narrate prints the text for the same
 * number. Both read problem_, which is made once, when the script is constructed.
 */
#include "tutors/controlchart/defectcount/cchart_demo.h"

#include <string>

#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

namespace controlchart::cchart {
namespace {

using tutorwin::DemoStaging;

}  // namespace

Problem MakeDemoProblem(const CChartProfile& profile) {
  // The percentage is repeated as text in limitsPhrase and in the narration of screens 2 and 4;
  // all of them must change together.
  Problem p = CountsProblem(DefectDemoCounts(), 1, LimitKind::Percentage, 90);
  // Fills the DefectCounts behind Counts(p) along with the centre line, z and limits. It must come
  // first, because the smallest and largest counts copied at the end are found here.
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
  // StepQuestion reads this field and the next one: "car" ends the question of step 4, and the
  // manager's title names who decides in step 5.
  p.itemsSampled = s.item;
  p.inspectorTitle = s.manager;
  p.limitClause = s.limitsPhrase;
  p.scenarioText = ScenarioText(s, p.sampleCount);
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  p.smallestStatistic = static_cast<Single>(Counts(p).smallest);
  p.largestStatistic = static_cast<Single>(Counts(p).largest);
  return p;
}

// Prepares the answers of all steps whatever the screen and lets DemoScreen choose. Nothing is
// kept between calls, so the screens can be requested in any order.
DemoStaging CChartDemoScript::Stage(int screen) const {
  const Problem& p = problem_;
  ExtraSamples next;
  // StepQuestion reads statistics[index], so the count must lie in the slot that index names. Here
  // step 4 becomes "5 defects were detected on the randomly selected car."
  next.index = 1;
  next.statistics[1] = kDemoNextCount;
  tutorwin::DemoAnswerScreens a;
  a.lines = tutorwin::DemoLimitLines{p.centerLine, p.limits.upper, p.limits.lower, true};
  a.stepOneNumber = "2";
  a.stepOneQuestion = profile_.StepQuestion(1, p, next);
  a.stepOneAnswer = Format(p.centerLine, "0.000");
  // The next sample shows its period under "Sample # " and its count.
  a.stepFourQuestion = profile_.StepQuestion(4, p, next);
  // The period is 16 + 1 = 17, given here as text and below as a number; the two must move
  // together.
  a.nextObservations = {Format(p.sampleCount + 1, "#0")};
  a.nextStatistic = Format(kDemoNextCount, "#0");
  a.nextPeriod = p.sampleCount + 1;
  a.nextValue = Single(kDemoNextCount);
  a.stepFiveQuestion = profile_.StepQuestion(5, p, next);
  // For limits that hold 90 % this reads 0.10, the same format as alpha in the narration.
  a.stepFiveAnswer = Format(p.typeOneErrorProbability, "0.00");
  return tutorwin::DemoScreen(screen, a);
}

// Figures taken from the problem follow a change of the counts by themselves; the literal 192, 16,
// 1.645 and 5 in the sentences do not.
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
      // LimitSpread gives the square root of 12, 3.464; times 1.645 this is 5.698, which leads to
      // 17.698 here and 6.302 in step 3.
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
      // The 5 in this sentence has to equal kDemoNextCount, and it must lie below the lower limit
      // for the verdict to hold.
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
    // Numbers outside 1 to 7 print nothing.
    default:
      break;
  }
}

}  // namespace controlchart::cchart
