#pragma once
// frmAns ("Precedence Diagram--Answer"): the problem's network drawn in full
// beside the student's drawing when the drawing step's answer is displayed.

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

namespace threepoint::ui {

class ThreePointTutor;

class AnswerWindow : public forms::Form {
 public:
  explicit AnswerWindow(ThreePointTutor& app);

  forms::PictureBox Draw_Area{*this, "Draw_Area"};

  // Loads the window with the problem's network and shows it over the main window.
  void ShowAnswer();

 protected:
  void design() override;

 private:
  ThreePointTutor& app_;
};

}  // namespace threepoint::ui
