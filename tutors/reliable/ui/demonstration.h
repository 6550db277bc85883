#pragma once
// The demonstration window ("demo"): the shell's demonstration frame with
// this program's buttons, places and timers (Timer1 the work-area buttons'
// animation of step 8, Timer3 the wrong-answer box's caption of step 9, both
// 8 s), and the printer of its narration. Its steps run from 1 to 10 (the
// frame's pages 0 to 9).

#include "shell/pages/demo_frame.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable::ui {

class DemoWindow : public shell::DemoFrame {
 public:
  DemoWindow();
  // The step on show (1 to 10).
  int DemoStep() const { return Page() + 1; }
  // Places the window and its buttons for the step.
  void PlaceForStep(int step);
  // Clears the window and prints the step's narration from the top.
  void PrintNarration(const TutorPage& page);

 protected:
  void design() override;
};

}  // namespace reliable::ui
