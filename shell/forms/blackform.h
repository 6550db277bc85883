#pragma once
// frmblack: the black backdrop behind a main window that opens at a fixed size
// on a snapped screen. Borderless, maximized, without title-bar buttons, not in
// the task bar, filled with the system's menu-text colour; disabled as soon as
// it loads, so it never takes the focus or a click.

#include "platform/forms/form.h"

namespace shell {

class FrmBlack : public forms::Form {
 public:
  FrmBlack();

 protected:
  void design() override;
};

// The program's backdrop.
FrmBlack& frmblack();

}  // namespace shell
