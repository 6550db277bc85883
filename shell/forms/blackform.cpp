#include "shell/forms/blackform.h"

#include "platform/gui/colour_window.h"

namespace shell {

FrmBlack::FrmBlack() : forms::Form("frmblack") {
  onLoad = [this] {
    Enabled(false);
    // Nothing is drawn on the backdrop: the display fills it with its
    // colour, and the program keeps no image of it.
    platform::gui::showColourOnly(window(), forms::toQColor(BackColor()));
  };
}

void FrmBlack::design() {
  BorderStyle(forms::vbBSNone);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  WindowState(forms::vbMaximized);
  BackColor(forms::vbMenuText);
  Caption("");
}

FrmBlack& frmblack() {
  static auto* form = new FrmBlack;
  return *form;
}

}  // namespace shell
