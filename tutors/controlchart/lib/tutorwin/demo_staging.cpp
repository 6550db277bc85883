/*
 * Works out, as plain values, what each demonstration screen changes in the tutor's windows.
 * DemoScreen starts from the common staging and fills in screens 2 to 5 from the chart's answers;
 * what a screen doesn't set stays at its default, which for the optional parts means unchanged.
 * The two small functions at the end give the next state for the timers' ticks.
 */
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"

namespace controlchart::tutorwin {

// Screens 1, 6 and 7 can each be reached from either neighbour, so they set again what a neighbour
// may have changed: 7 unloads the box that 6 shows and turns the grey frames red.
DemoStaging CommonDemoScreen(int screen) {
  DemoStaging s{.screen = screen};
  if (screen == 1) {
    s.stepNumber = "1";
    s.problemNumber = "1";
    s.indicators = IndicatorLook::Grey;
    s.framesVisible = true;
    s.framesEnabled = false;
    s.sample = StagedWindow::Shown;
    s.chartWindow = StagedWindow::Unloaded;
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
    s.framesVisible = true;
    s.framesEnabled = true;
    s.scoreFrameVisible = true;
  }
  return s;
}

DemoStaging DemoScreen(int screen, const DemoAnswerScreens& a) {
  DemoStaging s = CommonDemoScreen(screen);
  // Screens 4 and 5 share this part. It writes straight into `s`, so assignments after the call
  // can add to it or override it.
  const auto stepFive = [&] {
    s.optionsVisible = s.observationsVisible = s.questionVisible = false;
    s.stepFiveQuestionVisible = true;
    s.stepFiveQuestion = a.stepFiveQuestion;
    s.answerVisible = true;
    s.answerTopTwips = a.stepFiveAnswerTop;
    s.answerText = a.stepFiveAnswer;
    s.frameCaption = "Step 5";
  };
  switch (screen) {
    case 2:
      s.stepNumber = a.stepOneNumber;
      s.chartWindow = StagedWindow::Shown;
      s.frameCaption = "Step 1";
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.answerVisible = true;
      s.answerText = a.stepOneAnswer;
      s.answerRed = true;
      s.answerTopTwips = a.stepOneAnswerTop;
      s.redrawChart = true;
      s.questionVisible = true;
      s.question = a.stepOneQuestion;
      s.observationsVisible = s.stepFiveQuestionVisible = s.optionsVisible = false;
      s.helpVisible = true;
      s.limitLines = a.lines;
      // When the flag is off, the window stays Unchanged rather than Shown, so it remains as
      // screen 1 left it.
      if (a.sampleAwayOnStepOne) s.sample = StagedWindow::Unloaded;
      break;
    case 3:
      s.stepNumber = "4";
      s.frameCaption = "Step 4";
      s.answerVisible = s.stepFiveQuestionVisible = s.helpVisible = false;
      s.optionsVisible = true;
      s.outOfControlSelected = a.nextOut;
      s.questionVisible = true;
      s.question = a.stepFourQuestion;
      // An empty list hides the rows, but the statistic and the extra point are still staged.
      s.observationsVisible = !a.nextObservations.empty();
      s.observations = a.nextObservations;
      s.sampleMean = a.nextStatistic;
      s.extraPoint = DemoExtraPoint{a.nextPeriod, a.nextValue, false};
      break;
    case 4:
      stepFive();
      s.stepNumber = "5";
      s.submitEnabled = s.tutorEnabled = s.endEnabled = false;
      s.answerRed = true;
      break;
    case 5:
      stepFive();
      s.timer1 = true;
      // Prior Step from screen 6 arrives here with the box still shown, so it is put away.
      s.wrongBox = StagedWindow::Unloaded;
      s.chartWindow = StagedWindow::Shown;
      s.rotatingButtons = true;
      s.redrawChart = true;
      s.limitLines = a.lines;
      s.extraPoint = DemoExtraPoint{a.nextPeriod, a.nextValue, true};
      s.outOfControlSelected = a.nextOut;
      break;
    default:
      break;
  }
  return s;
}

// The first set flag decides: Submit gives Tutor, Tutor gives End, End gives Submit. With none set
// the buttons come back unchanged, so the rotation can't start by itself.
RotatingButtons RotateOnce(RotatingButtons b) {
  if (b.submit) return RotatingButtons{false, true, false};
  if (b.tutor) return RotatingButtons{false, false, true};
  if (b.end) return RotatingButtons{true, false, false};
  return b;
}

std::string AlternateWrongBoxCaption(const std::string& caption) {
  if (caption == "Try &Again") return "Display &Answer";
  if (caption == "Display &Answer") return "Try &Again";
  return caption;
}

}  // namespace controlchart::tutorwin
