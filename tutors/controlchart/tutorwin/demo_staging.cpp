/*
 * Works out stagings for the demonstration as plain return values: the functions keep no state and
 * touch no window, so applying a result is left to the caller.
 */
#include "tutors/controlchart/tutorwin/demo_staging.h"

namespace controlchart::tutorwin {

// Screens other than 1, 6 and 7 come back with just their number set; 7 brings back the score
// frame and enabled frames that 6 takes away.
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

// If several flags are set, submit wins over tutor and tutor over end; with none set, b returns
// unchanged.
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
