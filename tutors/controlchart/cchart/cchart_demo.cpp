#include "tutors/controlchart/cchart/cchart_demo.h"

#include <sstream>
#include <string>

#include "tutors/controlchart/cchart/cchart_profile.h"
#include "tutors/controlchart/cchart/lecture_pages.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// Prints a paragraph wrapped at the picture's width in one colour.
void Paragraph(PageSurface& page, const std::string& text,
               const QColor& colour = pagecolor::black) {
  const double margin = 8 * page.XF();
  const double right = page.Width() - margin;
  std::istringstream words(text);
  std::string word;
  page.X(margin);
  page.Color(colour);
  while (words >> word) {
    const std::string piece = page.X() > margin ? " " + word : word;
    if (page.X() + page.TW(piece) > right && page.X() > margin) {
      page.EndLine();
      page.X(margin);
      page.Print(word);
    } else {
      page.Print(piece);
    }
  }
  page.Color(pagecolor::black);
  page.EndLine();
  page.Y(page.Y() + page.LineHeight() / 2);
}

void Centred(PageSurface& page, const std::string& text) {
  page.Color(pagecolor::red);
  page.X((page.Width() - page.TW(text)) / 2);
  page.PrintLine(text);
  page.Color(pagecolor::black);
}

}  // namespace

const std::vector<int>& DemoCounts() {
  static const std::vector<int> counts = {15, 10, 10, 11, 10, 9,  14, 11,
                                          11, 14, 13, 14, 14, 10, 13, 13};
  return counts;
}

Problem MakeDemoProblem(const CChartProfile& profile) {
  Problem p;
  p.problemNumber = 1;
  p.sampleSize = 1;
  p.sampleCount = static_cast<int>(DemoCounts().size());
  p.limitKind = LimitKind::Percentage;
  p.confidencePercent = 90;
  for (int c : DemoCounts()) p.observations.push_back({static_cast<Single>(c)});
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
  p.scenarioText = ScenarioText(s, p.sampleCount);
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  p.smallestStatistic = static_cast<Single>(Counts(p).smallest);
  p.largestStatistic = static_cast<Single>(Counts(p).largest);
  return p;
}

CChartDemoScript::CChartDemoScript(const CChartProfile& profile)
    : profile_(profile), problem_(MakeDemoProblem(profile)) {}

DemoStaging CChartDemoScript::Stage(int screen) const {
  DemoStaging s;
  s.screen = screen;
  const Problem& p = problem_;
  const tutorwin::DemoLimitLines lines{p.centerLine, p.limits.upper, p.limits.lower, true};
  ExtraSamples next;
  next.index = 1;
  next.statistics[1] = kDemoNextCount;
  if (screen == 1) {
    s.stepNumber = "1";
    s.problemNumber = "1";
    s.indicators = IndicatorLook::Grey;
    s.framesVisible = true;
    s.framesEnabled = false;
    s.sample = StagedWindow::Shown;
    s.chartWindow = StagedWindow::Unloaded;
    return s;
  }
  if (screen == 2) {
    s.stepNumber = "2";
    s.chartWindow = StagedWindow::Shown;
    s.frameCaption = "Step 1";
    s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
    s.answerVisible = true;
    s.answerText = Format(p.centerLine, "0.000");
    s.answerRed = true;
    s.redrawChart = true;
    s.questionVisible = true;
    s.question = profile_.StepQuestion(1, p, next);
    s.observationsVisible = s.stepFiveQuestionVisible = s.optionsVisible = false;
    s.helpVisible = true;
    s.limitLines = lines;
    s.sample = StagedWindow::Unloaded;
    return s;
  }
  if (screen == 3) {
    s.stepNumber = "4";
    s.frameCaption = "Step 4";
    s.answerVisible = s.stepFiveQuestionVisible = s.helpVisible = false;
    s.optionsVisible = true;
    s.outOfControlSelected = true;
    s.questionVisible = true;
    s.question = profile_.StepQuestion(4, p, next);
    s.observationsVisible = true;
    s.sampleMean = Format(kDemoNextCount, "#0");
    s.extraPoint = tutorwin::DemoExtraPoint{p.sampleCount + 1, Single(kDemoNextCount), false};
    return s;
  }
  // Screens 4 to 7: step 5, the answer window's buttons, a wrong answer, sessions.
  s.optionsVisible = s.observationsVisible = s.questionVisible = false;
  s.stepFiveQuestionVisible = true;
  s.stepFiveQuestion = profile_.StepQuestion(5, p, next);
  s.answerVisible = true;
  s.answerTopTwips = 1250;
  s.answerText = Format(p.typeOneErrorProbability, "0.00");
  s.frameCaption = "Step 5";
  if (screen == 4) {
    s.stepNumber = "5";
    s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
    s.answerRed = true;
  } else if (screen == 5) {
    s.timer1 = true;
    s.wrongBox = StagedWindow::Unloaded;
    s.chartWindow = StagedWindow::Shown;
    s.rotatingButtons = true;
    s.redrawChart = true;
    s.limitLines = lines;
    s.extraPoint = tutorwin::DemoExtraPoint{p.sampleCount + 1, Single(kDemoNextCount), true};
    s.outOfControlSelected = true;
  } else if (screen == 6) {
    s.timer2 = true;
    s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
    s.scoreFrameVisible = false;
    s.indicators = IndicatorLook::Grey;
    s.framesEnabled = false;
    s.wrongBox = StagedWindow::Shown;
  } else if (screen == 7) {
    s.wrongBox = StagedWindow::Unloaded;
    s.toolOff = true;
    s.indicators = IndicatorLook::Red;
    s.framesEnabled = true;
    s.scoreFrameVisible = true;
  }
  return s;
}

void CChartDemoScript::Narrate(PageSurface& page, int screen) const {
  const Problem& p = problem_;
  page.Font("MS Sans Serif", page.At(1.6f) ? 12.0 : 8.25 * page.FF());
  page.MoveTo(0, 8 * page.YF());
  const std::string ucl = Format(p.limits.upper, "0.000"), lcl = Format(p.limits.lower, "0.000");
  switch (screen) {
    case 1:
      Centred(page, "Welcome to");
      Centred(page, "c-Chart");
      Centred(page, "Demonstration Mode!");
      page.EndLine();
      Paragraph(page,
                "This demonstration shows you how to solve the problems of this module.  "
                "Each problem is solved in five steps.");
      Paragraph(page,
                "The Problem Description holds the statement of the problem and the sample "
                "data: " +
                    std::string(kExampleFirm) +
                    " counted the defects on one car at each of 16 time periods.");
      break;
    case 2:
      Paragraph(page,
                "Step 1:  the Center Line is the average number of defects per car: "
                "192 / 16 = " +
                    Format(p.centerLine, "0.000") + ".",
                pagecolor::blue);
      Paragraph(page,
                "Step 2:  the Upper Control Limit is c-bar + z times the square root of "
                "c-bar.  For 90 % of the counts z = 1.645, so UCL = " +
                    ucl + ".");
      Paragraph(page,
                "Step 3:  the Lower Control Limit is c-bar - z times the square root of "
                "c-bar: LCL = " +
                    lcl + ".");
      Paragraph(page, "The three lines are drawn on the control chart.");
      break;
    case 3:
      Paragraph(page,
                "Step 4:  at the next time period 5 defects were detected on the car.  "
                "Since 5 falls below the lower control limit, " +
                    lcl + ", the process is \"out of control\".",
                pagecolor::blue);
      Paragraph(page, "Step 4 is asked for three next samples, one after the other.");
      break;
    case 4:
      Paragraph(page,
                "Step 5:  the limits hold 90 % of the counts while the process is in "
                "control, so the probability of concluding \"out of control\" when the "
                "process is in control (a Type I error) is " +
                    Format(p.typeOneErrorProbability, "0.00") + ".",
                pagecolor::blue);
      break;
    case 5:
      Paragraph(page,
                "Submit Answer checks your answer.  Tutor opens the lecture, the hints "
                "and the solution of the step.  End leaves the session.");
      break;
    case 6:
      Paragraph(page,
                "A wrong answer opens this box.  In practice you may Try Again; in "
                "certification Display Answer shows the answer.  Explain Error tells you "
                "what may have gone wrong.",
                pagecolor::red);
      break;
    case 7:
      Paragraph(page,
                "In practice you solve five problems with hints and explanations.  In "
                "certification you need 32 correct answers with at most three strikes to "
                "earn your certificate.");
      break;
    default:
      break;
  }
}

}  // namespace controlchart::cchart
