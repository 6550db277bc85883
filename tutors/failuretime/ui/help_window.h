#pragma once
// frmHelp, "Help": how to round and enter an answer, opened modally by the
// Answer window's Help button.

#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"

namespace failuretime::ui {

class HelpWindow : public forms::Form {
 public:
  HelpWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the table button
  forms::Menu mnuClose{*this, "mnuClose"};

  // The table button's action; unset, the button and its lines are left out.
  std::function<void()> onTable;

  // Sizes and places the window and draws its page (its activation).
  void Arrange();
  // Draws the page (ShowAnswerHelpPage).
  void ShowAnswerHelpPage();

 protected:
  void design() override;

 private:
  bool arranged_ = false;
};

}  // namespace failuretime::ui
