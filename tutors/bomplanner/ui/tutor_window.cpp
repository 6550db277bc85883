#include "tutors/bomplanner/ui/tutor_window.h"

#include "platform/gui/fonts.h"
#include "shell/state.h"

namespace bomplanner::ui {

TutorWindow::TutorWindow() : forms::Form("frmanswer") {}

void TutorWindow::design() {
  const shell::ShellState& s = shell::state();
  Caption("Tutor");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BorderStyle(forms::vbFixedDouble);
  AutoRedraw(true);
  FillStyle(0);
  FillColor(forms::RGB(255, 0, 255));
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(250, 250, 9100 * s.XFactor, 6800 * s.YFactor);
  Picture2.Move(2340, 45, 5460, 3000);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(0);
  Picture2.AutoRedraw(true);
  Picture2.FillStyle(0);
  Picture2.Visible(false);
  bill.Move(1925, 575, 5250, 4850);
  bill.Visible(false);
  bill.SelectBlockOptions(0);
  bill.Protect(true);
  mnuanswer.Caption("&Solution");
  ansclose.Caption("&Close");
  scriptAnswerable(true);
}

void TutorWindow::ResetPage() {
  Cls();
  Picture2.Cls();
  Picture2.Visible(false);
  bill.Visible(false);
  mnuanswer.Enabled(true);
  ForeColor(forms::vbBlack);
}

void TutorWindow::PrintColoured(const std::string& text, char colour, bool endLine) {
  forms::Color c = forms::vbBlack;
  if (colour == 'r') c = forms::RGB(255, 0, 0);
  if (colour == 'b') c = forms::RGB(0, 0, 255);
  ForeColor(c);
  PrintPart(text);
  ForeColor(forms::vbBlack);
  if (endLine) Print();
}

void RegisterCheckMarkFace() {
  platform::gui::GlyphTable table{};
  for (std::size_t i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
  table[252] = U'\u2714';
  platform::gui::registerPrivateFont("Wingdings", table, "DejaVu Sans");
}

}  // namespace bomplanner::ui
