#pragma once
// frmHelp, "Help": how to round and enter an answer, opened modally by the
// Answer window's Help button.

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"

namespace failuretime::ui {

class HelpWindow : public forms::Form {
 public:
  HelpWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the table button
  forms::Menu mnuClose{*this, "mnuClose"};

  // Draws the page (ShowAnswerHelpPage).
  void ShowAnswerHelpPage();

 protected:
  void design() override;
};

}  // namespace failuretime::ui
