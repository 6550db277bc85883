#pragma once
// tutor, the expected-value tutor's teaching window: the cover picture, the
// lecture's page buttons, the hint button, the grid of hints and solutions
// with its caption, and the menus Lecture (six pages), Hint, Hints, Solution
// and Close.

#include <array>
#include <memory>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"

namespace perfectinfo::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();

  forms::PictureBox Picture2{*this, "Picture2"};
  forms::CommandButton Command1{*this, "Command1"};  // "&Next Page"
  forms::CommandButton Command2{*this, "Command2"};  // "&Prev Page"
  forms::CommandButton Command3{*this, "Command3"};  // "&Next Hint" / "&Prev Hint"
  forms::Spread ss2{*this, "ss2"};
  forms::Label Label1{*this, "Label1"};
  forms::Menu mnuLec{*this, "mnuLec"};
  std::array<std::unique_ptr<forms::Menu>, 6> page;
  forms::Menu dhint{*this, "dhint"};
  forms::Menu mnuhint{*this, "mnuhint"};
  forms::Menu hint1{*this, "hint1"};
  forms::Menu hint2{*this, "hint2"};
  forms::Menu mnuAnswer{*this, "mnuAnswer"};
  forms::Menu mnuClose{*this, "mnuClose"};

 protected:
  void design() override;
};

}  // namespace perfectinfo::ui
