#include "shell/forms/about.h"

#include <cmath>

#include "platform/forms/app.h"
#include "shell/forms/copyright.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

double modNameTop(double h, float yFactor) {
  const double y = yFactor;
  double top = 0;
  if (h > 1170 * y - 90) top = 1200 * y;
  if (780 * y - 60 < h && h < 780 * y + 100) top = 1400 * y;
  if (h < 390 * y + 50) top = 1600 * y;
  return top;
}

std::string literalAmpersands(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string aboutProductCaption(float fontFactor) {
  return fontFactor == kFont105 ? std::string(kProductTitle) : " " + std::string(kProductTitle);
}

AboutBox::AboutBox() : forms::Form("pnl_about_module") {
  onLoad = [this] { loaded(); };
  cmd_OK.onClick = [this] { Unload(); };
}

void AboutBox::design() {
  Caption("About Module");
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  Move(0, 0, 8070, 4020);

  Picture1.Move(240, 300, 1560, 1560);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbWhite);

  Label1.Move(2160, 240, 5520, 600);
  Label1.BackColor(forms::vbWhite);
  Label1.ForeColor(forms::RGB(0, 0, 128));
  Label1.font(timesFont(24, true));

  Mod_Name.Move(2160, 1600, 5520, 420);
  Mod_Name.Alignment(forms::vbCenter);
  Mod_Name.WordWrap(true);
  Mod_Name.AutoSize(true);
  Mod_Name.BackColor(forms::vbWhite);
  Mod_Name.font(timesFont(18, true));

  Label3.Move(2160, 2100, 5520, 285);
  Label3.Alignment(forms::vbCenter);
  Label3.BackColor(forms::vbWhite);

  Label4.Move(240, 2640, 5955, 285);
  Label4.BackColor(forms::vbWhite);
  Label5.Move(240, 2940, 5955, 285);
  Label5.BackColor(forms::vbWhite);

  cmd_OK.Caption("&OK");
  cmd_OK.Default(true);
  cmd_OK.Move(6480, 2880, 1215, 420);
}

void AboutBox::loaded() {
  ShellState& s = state();
  Label3.Caption("Version " + s.VersionText);
  std::int16_t flag = 1;
  ScaleForm(*this, flag);

  // Centred on the screen, or over the main window on a snapped screen.
  forms::Form* main = s.mainWindow;
  if (s.FactorSnapped == -1 && main != nullptr) {
    Move(main->Left() + std::trunc((main->Width() - Width()) / 2),
         main->Top() + std::trunc((main->Height() - Height()) / 2));
  } else {
    Move(std::trunc((forms::Screen().Width() - Width()) / 2),
         std::trunc((forms::Screen().Height() - Height()) / 2));
  }

  LoadResourceBitmap(Picture1, productPicture);

  const double a = TextWidth("A");
  Label1.Left(Picture1.Left() + Picture1.Width() + 2 * TextWidth("X"));
  Label1.FontSize(24 * s.FontFactor);
  const double widthA = (s.FontFactor == kFont16 || s.FontFactor == kFont128) ? 44 : 42;
  Label1.Width(widthA * a);
  Label1.Height(9 * a);
  Label1.Caption(aboutProductCaption(s.FontFactor));

  Mod_Name.Caption(literalAmpersands(s.ProgramTitle));
  const double top = modNameTop(Mod_Name.Height(), s.YFactor);
  if (top > 0) Mod_Name.Top(top);

  Label3.Top(Mod_Name.Top() + Mod_Name.Height() + 35);
  Label4.Caption(aboutCopyrightLine(s.CopyrightYear));
  Label5.Caption(aboutRightsLine());

  setOwner(ownedByMainWindow && main != this ? main : nullptr);
}

AboutBox& pnl_about_module() {
  static auto* form = new AboutBox;
  return *form;
}

}  // namespace shell
