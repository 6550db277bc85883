#pragma once
// tutor, the decision tutors' teaching window: the cover picture, the grid
// of hints and solutions, the lecture's example grid with its reveal
// button, the page buttons and labels, and the menus Lecture, Hint,
// Solution and Close. What it shows belongs to each program.

#include <functional>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"

namespace payoff::ui {

class TutorForm : public forms::Form {
 public:
  TutorForm();

  forms::PictureBox Picture2{*this, "Picture2"};  // the cover picture
  forms::Spread tspread{*this, "tspread"};
  forms::Spread Spread1{*this, "Spread1"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::CommandButton cmdprev{*this, "cmdprev"};
  forms::CommandButton cmdnext{*this, "cmdnext"};
  forms::Label lblsp1{*this, "lblsp1"};
  forms::Label lblsp{*this, "lblsp"};
  forms::Label lbldol{*this, "lbldol"};
  forms::Menu mnuLec{*this, "mnuLec"};
  forms::Menu mnuHint{*this, "mnuHint"};
  forms::Menu mnuAnswer{*this, "mnuAnswer"};
  forms::Menu mnuClose{*this, "mnuClose"};

  // Hides the pictures, grids, labels and buttons a page may have shown.
  void HidePageControls();
  // The program's own part of the design (its lecture's menu items).
  std::function<void()> onDesign;

 protected:
  void design() override;
};

}  // namespace payoff::ui
