#pragma once
// The demonstration's three windows: `demo` (the narration with Prior Step,
// Next Step and End Demo, the pointer cycle's and the caption swap's timers,
// and the tool bar's three answer icons), the overlay `bomplannersmall` (the
// work area's picture of the step with pointer lines, labels and a button),
// and `demowrong`, the imitation of the wrong-answer box on screen 7.

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "shell/pages/demo_frame.h"

namespace bomplanner::demo {

// The demonstration window: the shell's frame with its buttons placed and
// captioned as this tutor has them (`cmddemo` 0 " &Prior Step", 1
// " &Next Step", 2 " &End Demo"), Timer1 the pointer cycle (5 s), Timer3 the
// caption swap (7 s), and the icons `Image1` 0 to 2.
class DemoWindow : public shell::DemoFrame {
 public:
  DemoWindow();
  forms::ControlArray<forms::Image> Image1{*this, "Image1"};

 protected:
  void design() override;
};

// The overlay: a borderless window that takes no input, with the step's
// picture `Picture1` and, on it, the pointer lines `Line1` 0 to 2, their
// labels `Label1` 0 to 2, the pointer buttons `Command1` 0 and 1 and the
// second red line `Line4`.
class OverlayWindow : public forms::Form {
 public:
  OverlayWindow();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::ControlArray<forms::Line> Line1{*this, "Line1"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};
  forms::ControlArray<forms::CommandButton> Command1{*this, "Command1"};
  forms::Line Line4{*this, "Line4"};

 protected:
  void design() override;
};

// The imitation wrong-answer box: its buttons show the practice and the
// certification captions in turn; its face animates twice; it takes no input.
class ImitationBox : public forms::Form {
 public:
  ImitationBox();
  forms::CommandButton tryagain{*this, "tryagain"};
  forms::CommandButton viewAnswer{*this, "viewAnswer"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label Label1{*this, "Label1"};
  forms::Timer Timer1{*this, "Timer1"};
  int faceStep = 0;

 protected:
  void design() override;
};

}  // namespace bomplanner::demo
