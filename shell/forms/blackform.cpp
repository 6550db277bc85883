#include "shell/forms/blackform.h"

namespace shell {

FrmBlack::FrmBlack() : forms::Form("frmblack") {
  onLoad = [this] { Enabled(false); };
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
