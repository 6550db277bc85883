#pragma once
// demo, the demonstration's window (caption "Demo"): the shared
// demonstration frame with its three buttons along the bottom, white, a
// child of the main window, placed at the top right of the screen once
// shown. Its pages are the six steps of the worked example (page n is step
// n + 1); its timers animate the answer form's buttons (Timer1, 3 s) and the
// wrong-answer box's captions (Timer2, 3 s, and Timer3, 1.5 s).

#include "shell/pages/demo_frame.h"

namespace learnrate::ui {

class DemoWindow : public shell::DemoFrame {
 public:
  DemoWindow();

 protected:
  void design() override;
};

}  // namespace learnrate::ui
