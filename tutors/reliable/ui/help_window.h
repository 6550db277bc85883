#pragma once
// The drawing-tool help ("Help"): three pages that show the pictures of the
// work area's tool buttons and tell, tool by tool, what each is for and how
// it is used with the mouse and the keyboard; "&<<" and "&>>" turn the
// pages, Close unloads the window. Each page shown is written to the
// transcript.

#include <cstdint>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"

namespace reliable::ui {

class HelpWindow : public forms::Form {
 public:
  HelpWindow();
  forms::CommandButton Command2{*this, "Command2"};  // "&<<"
  forms::CommandButton Command1{*this, "Command1"};  // "&>>"
  forms::ControlArray<forms::Image> image{*this, "image"};
  forms::Menu closemnuopt{*this, "closemnuopt"};

  // The page on show (1 to 3).
  std::int16_t HelpPage = 1;
  // Draws page HelpPage (in a smaller type where its lines would overrun
  // the window) and writes it to the transcript.
  void ShowHelpPage();

 protected:
  void design() override;

 private:
  // Prints page HelpPage with the type `scale` times its size and its text
  // into `text`; returns where its furthest line ends.
  double PrintHelpPage(double scale, std::string& text);
};

}  // namespace reliable::ui
