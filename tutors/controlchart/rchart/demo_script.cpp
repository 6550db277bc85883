/*
 * Builds one fixed R-chart problem from fifteen chosen ranges and turns it into the seven screens
 * of a demonstration. The constructor has the problem worked once by the profile, and Stage (how
 * the windows stand) and Narrate (the words beside them) then read the same problem_, so the
 * centre line and limits agree between them. Both also take the step 4 sample from DemoNextSample.
 * Several figures in the narration and the scenario are written out as text, so a change to the
 * data has to be carried into the words by hand.
 */
#include "tutors/controlchart/rchart/demo_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/pages/page_surface.h"
#include "tutors/controlchart/rchart/tutor_pages.h"

namespace controlchart::rchart {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// The ranges add up to 0.52, a total that Narrate quotes as text, and their number sets the
// problem's sample count.
const std::vector<Single>& DemoRanges() {
  static const std::vector<Single> ranges = {0.02f, 0.03f, 0.06f, 0.03f, 0.03f, 0.02f, 0.05f, 0.06f,
                                             0.02f, 0.07f, 0.04f, 0.02f, 0.01f, 0.03f, 0.03f};
  return ranges;
}

// Its range, 78.05 - 77.96 = 0.09, has to stay above the problem's Upper Control Limit: Stage
// selects Out of Control and Narrate says so without comparing the two.
const std::vector<Single>& DemoNextSample() {
  static const std::vector<Single> sample = {78.02f, 77.96f, 78.05f, 78.01f};
  return sample;
}

Problem MakeDemoProblem(const RChartProfile& profile) {
  Problem p;
  p.sampleSize = 4;
  p.sampleCount = static_cast<int>(DemoRanges().size());
  p.targetValue = 78.0f;
  p.inspectorTitle = "production manager";
  // Four weights a period, in hundredths of a pound: 78.00 less half the
  // range, that plus the range, plus half the range, plus 0.01.
  for (Single r : DemoRanges()) {
    // Rounded to whole hundredths because a Single such as 0.03 is not exact, and a plain cast
    // could drop it to the hundredth below.
    const int range = static_cast<int>(std::lround(r * 100));
    const int half = (range + 1) / 2;
    // A range of 0.03 gives range 3, half 2 and low 7798, so the weights are 77.98, 78.01, 78.00
    // and 77.99, which differ by 0.03 at most. The range must be at least 0.01: with 0 the last
    // weight, low + 1, would lie above the intended highest one.
    const int low = 7800 - half;
    std::vector<Single> weights;
    for (int w : {low, low + range, low + half, low + 1})
      weights.push_back(static_cast<Single>(Val(Format(w / 100.0, "0.00"))));
    p.observations.push_back(std::move(weights));
  }
  // Has to follow the observations it works from and come before the statistics are read below.
  profile.CompleteProblem(p);
  // Starts above every range of the demonstration, so the first statistic replaces it.
  p.smallestStatistic = 100;
  for (Single v : p.statistics) {
    p.smallestStatistic = std::min(p.smallestStatistic, v);
    p.largestStatistic = std::max(p.largestStatistic, v);
  }
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  // The 15 periods, four castings and 78.00 pounds are plain text here and must match the counts
  // and target set above.
  p.scenarioText =
      "Brackett Castings has decided to use an R-chart to monitor the changes in the variability "
      "of the output from their 78.00 pound castings.  The production manager randomly selects "
      "four castings and measures the weight of each casting.  The sampling is repeated at 15 "
      "successively selected time periods.  The results are displayed below.";
  return p;
}

RChartDemoScript::RChartDemoScript(const RChartProfile& profile)
    : profile_(profile), problem_(MakeDemoProblem(profile)) {}

// Each case sets just the fields its screen cares about; the others keep what DemoStaging starts
// with. A screen number outside 1 to 7 returns with the number alone filled in.
DemoStaging RChartDemoScript::Stage(int screen) const {
  DemoStaging s;
  s.screen = screen;
  const tutorwin::DemoLimitLines lines{problem_.centerLine, problem_.limits.upper,
                                       problem_.limits.lower, true};
  const Single nextRange = ShownRange(DemoNextSample());
  // Screens 4 and 5 both show the step 5 question with its answer and differ in whether the answer
  // is red. The 0.003 is repeated in the narration of screen 4.
  auto stepFive = [&] {
    s.optionsVisible = false;
    s.observationsVisible = false;
    s.questionVisible = false;
    s.stepFiveQuestionVisible = true;
    s.stepFiveQuestion = profile_.StepQuestion(5, problem_);
    s.answerVisible = true;
    s.answerTopTwips = 1250;
    s.answerText = "0.003";
  };
  switch (screen) {
    case 1:
      s.stepNumber = "1";
      s.problemNumber = "1";
      s.indicators = IndicatorLook::Grey;
      s.framesVisible = true;
      s.framesEnabled = false;
      s.sample = StagedWindow::Shown;
      s.chartWindow = StagedWindow::Unloaded;
      break;
    // One screen covers steps 1 to 3: the caption, question and answer are those of step 1, while
    // the limit lines carry the centre line and both limits together.
    case 2:
      s.stepNumber = "1";
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 1";
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.answerVisible = true;
      s.answerText = Format(problem_.centerLine, "0.000");
      s.answerRed = true;
      s.answerTopTwips = 680;
      s.redrawChart = true;
      s.questionVisible = true;
      s.question = profile_.StepQuestion(1, problem_);
      s.observationsVisible = false;
      s.stepFiveQuestionVisible = false;
      s.optionsVisible = false;
      s.helpVisible = true;
      s.limitLines = lines;
      break;
    // The new sample is plotted one place after the problem's own, at period 15 + 1 = 16.
    case 3:
      s.stepNumber = "4";
      s.frameCaption = "Step 4";
      s.answerVisible = false;
      s.optionsVisible = true;
      s.outOfControlSelected = true;
      s.questionVisible = true;
      s.question = profile_.StepQuestion(4, problem_);
      s.observationsVisible = true;
      for (Single x : DemoNextSample()) s.observations.push_back(Format(x, "##0.00"));
      // The field named sampleMean carries the range of the new sample here, 0.09.
      s.sampleMean = Format(nextRange, "##0.00");
      s.stepFiveQuestionVisible = false;
      s.helpVisible = false;
      s.extraPoint = tutorwin::DemoExtraPoint{problem_.sampleCount + 1, nextRange, false};
      break;
    case 4:
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.frameCaption = "Step 5";
      s.stepNumber = "5";
      stepFive();
      s.answerRed = true;
      break;
    // The chart is redrawn on this screen, so the limit lines and the extra point are handed over
    // again with it.
    case 5:
      s.timer1 = true;
      s.wrongBox = StagedWindow::Unloaded;
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 5";
      s.rotatingButtons = true;
      s.redrawChart = true;
      s.limitLines = lines;
      s.extraPoint = tutorwin::DemoExtraPoint{problem_.sampleCount + 1, nextRange, true};
      s.outOfControlSelected = true;
      stepFive();
      s.answerRed = false;
      break;
    // This is the one screen that asks for the wrong-answer box; screens 5 and 7 on either side of
    // it ask for it to be unloaded.
    case 6:
      s.timer2 = true;
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.scoreFrameVisible = false;
      s.indicators = IndicatorLook::Grey;
      s.framesEnabled = false;
      s.wrongBox = StagedWindow::Shown;
      break;
    case 7:
      s.wrongBox = StagedWindow::Unloaded;
      s.toolOff = true;
      s.indicators = IndicatorLook::Red;
      s.framesEnabled = true;
      s.scoreFrameVisible = true;
      break;
    default:
      break;
  }
  return s;
}

// Lines are broken by hand to suit the picture's width, so longer wording needs new breaks. A
// screen number outside 1 to 7 prints nothing.
void RChartDemoScript::Narrate(PageSurface& picture, int screen) const {
  const std::string centre = Format(problem_.centerLine, "0.000");
  auto line = [&](const std::string& text) { picture.PrintLine(text); };
  switch (screen) {
    case 1:
      picture.EndLine();
      // Both calls of a pair take the same words, so a changed title has to be changed in each.
      CenterTextOnPicture(picture, "Welcome to");
      PrintRedOnPicture(picture, "Welcome to", true);
      CenterTextOnPicture(picture, "R-Charts");
      PrintRedOnPicture(picture, "R-Charts", true);
      CenterTextOnPicture(picture, "Demonstration Mode!");
      PrintRedOnPicture(picture, "Demonstration Mode!", true);
      picture.EndLine();
      line(" This demonstration will illustrate how to");
      line(" solve problems found in this module.  Five");
      line(" steps are required to complete a problem.");
      picture.EndLine();
      line(" The box labeled \"Problem Description\"");
      line(" contains a statement of the problem and ");
      line(" sample data.  In this example, Brackett");
      line(" Castings has collected 15 samples of four ");
      line(" castings each and has recorded the weight ");
      // Print leaves the line open so that the blue word can follow; the next call to line ends
      // it.
      picture.Print(" of each casting (in pounds).  The ");
      PrintBlueOnPicture(picture, "range ");
      line("of ");
      line(" each sample is also provided. ");
      break;
    case 2:
      line(" The box labeled \"Control Chart\" contains ");
      line(" the chart of the 15 sample ranges.");
      picture.EndLine();
      line(" Step 1:  the Center Line is the average of");
      // 0.52 / 15 is 0.0347, which the three-place format shows as 0.035. The total is text, the
      // result comes from the problem.
      line(" the sample ranges:  0.52 / 15 = " + centre + ".");
      line(" Step 2:  the Upper Control Limit is");
      line(" D4 x " + centre + " = " + Format(problem_.limits.upper, "0.000") + ".");
      line(" Step 3:  the Lower Control Limit is");
      // The result is written as 0 because D3 is 0 for samples of four; a sample size above six
      // would need the worked limit here.
      line(" D3 x " + centre + " = 0.");
      break;
    case 3:
      line(" Step 4:  a new sample is taken.  Its range,");
      line(" " + Format(ShownRange(DemoNextSample()), "0.00") + ", lies above the Upper Control");
      line(" Limit, so the process is Out of Control.");
      break;
    case 4:
      line(" Step 5:  R-charts use three-sigma control");
      line(" limits, so the probability of a Type I");
      line(" error is 0.003.");
      break;
    case 5:
      line(" Submit Answer checks your answer; Tutor");
      line(" opens the lecture and hints; End Practice");
      line(" leaves the session.");
      break;
    case 6:
      line(" A wrong answer brings up this box: Try");
      line(" Again (Display Answer in certification) or");
      line(" Explain Error.");
      break;
    case 7:
      line(" In Practice Mode you may try each answer");
      // The figures hang together: 35 answers less three strikes leaves 32.
      line(" again.  In Certification Mode 32 of the 35");
      line(" answers must be right, with at most three");
      line(" strikes.");
      break;
    default:
      break;
  }
}

}  // namespace controlchart::rchart
