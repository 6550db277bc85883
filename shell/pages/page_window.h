#pragma once
// The frame that tutor, information and demonstration windows share: a fixed
// border without control box, minimize or maximize box, not in the task bar,
// with the design font "MS Sans Serif" 8.25 points bold.

#include <string>

#include "platform/forms/form.h"

namespace shell {

inline void DesignPageWindow(forms::Form& form, const std::string& caption, forms::Color back) {
  form.Caption(caption);
  form.BackColor(back);
  form.BorderStyle(forms::vbFixedSingle);
  form.ControlBox(false);
  form.MaxButton(false);
  form.MinButton(false);
  form.ShowInTaskbar(false);
  form.FontName("MS Sans Serif");
  form.FontSize(8.25f);
  form.FontBold(true);
}

}  // namespace shell
