/*
 * Sets up the demonstration window: the settings go to the frame's constructor, the form is scaled
 * when it loads, and design() places the three buttons.
 */
#include "tutors/learnrate/ui/demo_window.h"

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/ui/demo_pages.h"

namespace learnrate::ui {

namespace {

shell::DemoFrameSettings DemoSettings() {
  const shell::ShellState& s = shell::state();
  shell::DemoFrameSettings d;
  // Pages count from 0, so six steps end at page 5.
  d.lastPage = kDemoSteps - 1;
  d.timerIntervals = {3000, 3000, 1500};
  d.left = 30000;
  // At 250 once the load has scaled it by YFactor.
  d.top = 250 / (s.YFactor > 0 ? s.YFactor : 1);
  d.width = 4000;
  d.height = s.YFactor > 1 ? 5650 : 5600;
  return d;
}

}  // namespace

DemoWindow::DemoWindow() : shell::DemoFrame(DemoSettings(), "demo") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
  };
}

void DemoWindow::design() {
  // The base design runs first, so the colour, border and button places set here stand.
  shell::DemoFrame::design();
  BackColor(forms::vbWhite);
  BorderStyle(forms::vbFixedDouble);
  for (int i = 0; i < 3; ++i) cmddemo[i].Move(120 + 1260 * i, 4560, 1095, 375);
}

}  // namespace learnrate::ui
