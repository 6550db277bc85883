/*
 * Lays out the answer Help page on the window it is given: three table buttons down the left, a
 * text for each beside it, then the menu hint and the rounding rules. Positions scale with the
 * shell's XFactor and YFactor and type with its FontFactor. The text follows the window's cursor,
 * so the order of the calls is the layout.
 */
#include "tutors/failuretime/gausslife/gauss_help_page.h"

#include <string>

#include "shell/frame/resources.h"
#include "shell/frame/state.h"

namespace gausslife {

namespace {

constexpr forms::Color kMagentaRule = forms::RGB(255, 0, 255);

}  // namespace

void GaussHelpPage::Draw(failuretime::ui::HelpWindow& w) const {
  const shell::ShellState& s = shell::state();
  const float f = s.FontFactor;
  w.FontName("MS Sans Serif");
  w.FontSize(9.75f * f);
  // Bold is switched off at this one factor; at others the window's setting stands.
  if (f == 1.05f) w.FontBold(false);
  w.ForeColor(forms::vbBlack);
  // The buttons: table 3 (kind 1) lowest, table 1 (kind 2) at the top, table 2 between.
  forms::PictureBox* buttons[] = {&w.Picture1, &w.moreTables[0], &w.moreTables[1]};
  // The three arrays run in step, so an entry moved in one must move in all.
  const double tops[] = {1680, 270, 945};
  const char* pictures[] = {"pic4.bmp", "pic5.bmp", "pic6.bmp"};
  for (int i = 0; i < 3; ++i) {
    forms::PictureBox& b = *buttons[i];
    b.Move(495 * s.XFactor, tops[i] * s.YFactor, 495 * s.XFactor, 495 * s.YFactor);
    // A picture already loaded is kept when the page is drawn again.
    if (b.picture().isNull()) shell::LoadPictureFile(b, pictures[i]);
    b.Visible(true);
  }
  w.Print();
  // Reads the button's place, so it must follow the loop that moves the buttons.
  w.CurrentY(buttons[1]->Top());
  // Measured in the body font set above; every column below depends on it.
  const double column = w.TextWidth("x");
  const auto at = [&](int n) { w.CurrentX(column * n); };
  // Prints one sign in the middle of a line. The lift and the drop cancel out, and the body's face
  // and size are put back, so the rest of the line carries on unchanged.
  const auto infinity = [&] {
    w.FontName("symbol");
    w.FontSize(12 * f);
    w.CurrentY(w.CurrentY() - 30 * s.YFactor);
    w.PrintPart(std::string(1, static_cast<char>(165)));
    w.CurrentY(w.CurrentY() + 30 * s.YFactor);
    w.FontName("MS Sans Serif");
    w.FontSize(9.75f * f);
  };
  at(12);
  w.Print("Click this button or press \"F1\" to get Table 1 - Areas under the");
  at(12);
  w.Print("standard normal curve, 0 to z.");
  w.Print();
  at(12);
  w.Print("Click this button or press \"F2\" to get Table 2 - Areas under the");
  at(12);
  w.PrintPart("standard normal curve, -");
  infinity();
  w.Print(" to z(where z < 0).");
  w.Print();
  at(12);
  w.Print("Click this button or press \"F3\" to get Table 3 - Areas under the");
  at(12);
  w.PrintPart("standard normal curve, -");
  infinity();
  w.PrintPart(" to z(where z ");
  w.FontName("symbol");
  w.PrintPart(std::string(1, static_cast<char>(179)));
  w.FontName("MS Sans Serif");
  w.Print(" 0).");
  w.CurrentY(w.CurrentY() + 150 * s.YFactor);
  at(5);
  w.PrintPart("You can also access the tables through the \"");
  w.FontUnderline(true);
  w.PrintPart("O");
  w.FontUnderline(false);
  w.Print("ptions\" menu.");
  w.Print();
  w.PrintRoundingRules(column,
                       {{"1. ", "probabilities ", "4 ", forms::vbBlue},
                        {"2. ", "percentages ", "2 ", forms::vbBlue},
                        {"3. ", "service times ", "2 ", kMagentaRule}},
                       false,
                       {"Use the same units for your answer as given in the problem.",
                        "For example, if mean and standard deviation are given in ",
                        "years, enter your answer in years."});
}

}  // namespace gausslife
