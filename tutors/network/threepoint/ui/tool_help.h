#pragma once
// frmHelp ("Help"): what each drawing tool does. Six tool buttons (Select
// hidden), the explanation of the one pressed and a red line from the
// explanation to its button; it opens on Move.

#include <string>

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/threed.h"

namespace threepoint::ui {

class ToolHelp : public forms::Form {
 public:
  ToolHelp();

  forms::Label hlpHdg{*this, "hlpHdg"};
  forms::SSRibbon tool0{*this, "tool0"};
  forms::SSRibbon tool1{*this, "tool1"};
  forms::SSRibbon tool2{*this, "tool2"};
  forms::SSRibbon tool3{*this, "tool3"};
  forms::SSRibbon tool4{*this, "tool4"};
  forms::SSRibbon tool5{*this, "tool5"};
  forms::Label hlpLbl{*this, "hlpLbl"};
  forms::Line Line1{*this, "Line1"};
  forms::Menu mClose{*this, "mClose"};

  // The explanation of tool `index` (0 Select, 1 Move, 2 Circle, 3 Line, 4 Erase, 5 Undo).
  static std::string Text(int index);
  // Shows that tool's text, as a press of its button does.
  void Press(int index);

 protected:
  void design() override;

 private:
  forms::SSRibbon& button(int index);
};

}  // namespace threepoint::ui
