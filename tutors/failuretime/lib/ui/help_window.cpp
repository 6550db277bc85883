/*
 * Builds the answer-help window and prints its text straight onto the form. Loading parks the form
 * far to the right and clears arranged_; Arrange then sizes it, draws the page and moves it into
 * place, called by the opener or, failing that, by the activation handler. The drawing hands over
 * to a tutor's own page when one is set, and otherwise prints the template page, which ends with
 * PrintRoundingRules. onTable and page are read while drawing, so they must be set before Arrange
 * to have an effect on the page.
 */
#include "tutors/failuretime/lib/ui/help_window.h"

#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace failuretime::ui {

namespace {

constexpr forms::Color kTeal = forms::RGB(0, 128, 128);
constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);
constexpr forms::Color kGreen = forms::RGB(0, 128, 0);

}  // namespace

HelpWindow::HelpWindow() : forms::Form("frmHelp") {
  onLoad = [this] {
    Left(30000);
    shell::ScaleForm(*this);
    // The comparison is exact: it matches only a factor stored as the float 1.05f; at other
    // factors the bold font set in design() stays.
    if (shell::state().FontFactor == 1.05f) FontBold(false);
    // Cleared at each load, so that a window loaded again is arranged again.
    arranged_ = false;
  };
  // A window parked off the screen is never activated: the opener arranges
  // it before showing it, and activation does it only when that was skipped.
  onActivate = [this] {
    if (!arranged_) Arrange();
  };
  mnuClose.onClick = [this] { Unload(); };
  Picture1.onClick = [this] {
    // Calling an empty std::function throws, hence the test; the same holds for onMoreTable below.
    if (onTable) onTable();
  };
  for (int i = 0; i < 2; ++i) {
    forms::PictureBox& b = moreTables[static_cast<std::size_t>(i)];
    b.Visible(false);
    b.onClick = [this, i] {
      if (onMoreTable) onMoreTable(i + 2);
    };
  }
}

void HelpWindow::Arrange() {
  // Set before the work, so that an activation arriving meanwhile does not start a second
  // arrangement.
  arranged_ = true;
  {
    const shell::ShellState& s = shell::state();
    MousePointer(forms::vbHourglass);
    Width(8000 * s.XFactor);
    Height(6000 * s.YFactor);
    double top = 850 * s.YFactor;
    // With YFactor 1 and a main window at Top 300, the snapped case gives 850 + 300 = 1150.
    if (s.FactorSnapped != 0 && s.mainWindow != nullptr) top += s.mainWindow->Top();
    Top(top);
    // Drawn before Left is set: after a load the form is still parked off the screen while the
    // page is printed.
    ShowAnswerHelpPage();
    forms::Form* over = s.FactorSnapped != 0 ? s.mainWindow : nullptr;
    if (over != nullptr)
      Left(over->Left() + (over->Width() - Width()) / 2);
    else
      Left((9600 * s.XFactor - Width()) / 2);
    MousePointer(forms::vbDefault);
  }
}

void HelpWindow::design() {
  Caption("Help");
  ControlBox(false);
  BackColor(forms::vbWhite);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  AutoRedraw(true);
  Picture1.Move(495, 315, 510, 510);
  Picture1.BorderStyle(1);
  mnuClose.Caption("&Close");
}

void HelpWindow::ShowAnswerHelpPage() {
  const shell::ShellState& s = shell::state();
  const float f = s.FontFactor;
  Cls();
  // A tutor's page gets a cleared surface and nothing more: the font, the colour and the
  // visibility of the table buttons are its own to set.
  if (page != nullptr) {
    page->Draw(*this);
    return;
  }
  FontName("MS Sans Serif");
  FontSize(9.75f * f);
  ForeColor(forms::vbBlack);
  Print();
  // Measured after the font is set, since every text column on the page is a multiple of this
  // width.
  const double column = TextWidth("x");
  const auto at = [&](int n) { CurrentX(column * n); };
  Picture1.Visible(static_cast<bool>(onTable));
  if (onTable && Picture1.picture().isNull()) shell::LoadPictureFile(Picture1, "ztable.bmp");
  if (onTable) {
    CurrentY(Picture1.Top());
    at(12);
    Print("Click this button or press \"F1\" to get the table  - Areas under ");
    at(12);
    PrintPart("the Exponential curve, ");
    ForeColor(kTeal);
    PrintPart("T");
    ForeColor(forms::vbBlack);
    PrintPart(" to ");
    FontName("Symbol");
    FontSize(12 * f);
    // Positive lifts the sign, negative lowers it: at factor 1.05 it stands 10 scaled units lower.
    // The same value is added back afterwards, so the sentence returns to its line.
    const double raise = f == 1.05f ? -10 * s.YFactor : 30 * s.YFactor;
    CurrentY(CurrentY() - raise);
    PrintPart(std::string(1, static_cast<char>(165)));
    CurrentY(CurrentY() + raise);
    FontName("MS Sans Serif");
    FontSize(9.75f * f);
    Print(".");
    CurrentY(CurrentY() + 150 * s.YFactor);
    at(5);
    PrintPart("You can also access the table through the \"");
    FontUnderline(true);
    PrintPart("O");
    FontUnderline(false);
    Print("ptions\" menu.");
  } else {
    Print();
  }
  // The rounding rules and the note on units.
  Print();
  PrintRoundingRules(column,
                     {{"1. ", "probabilities ", "4 ", forms::vbBlue},
                      {"2. ", "service times ", "2 ", kMagenta},
                      {"3. ", "percentages ", "2 ", kGreen}},
                     true,
                     {"Use the same units for your answer as given in the problem.",
                      "For example, if the mean and the standard deviation are ",
                      "given in years, enter your answer in years."});
}

void HelpWindow::PrintRoundingRules(double column, std::initializer_list<RoundingRule> rules,
                                    bool gapAfterHeading, std::initializer_list<const char*> note) {
  const auto at = [&](int n) { CurrentX(column * n); };
  at(5);
  FontUnderline(true);
  PrintPart("Rounding Answers");
  FontUnderline(false);
  Print(":");
  if (gapAfterHeading) Print();
  for (const RoundingRule& r : rules) {
    at(5);
    PrintPart(r.number);
    // Remembered after the number, so that "places." starts exactly under "Round" on the second
    // line of the rule.
    const double first = CurrentX();
    PrintPart("Round answers that represent ");
    ForeColor(r.colour);
    PrintPart(r.kind);
    ForeColor(forms::vbBlack);
    PrintPart("to at least ");
    ForeColor(r.colour);
    PrintPart(r.digit);
    ForeColor(forms::vbBlack);
    Print("decimal ");
    CurrentX(first);
    Print("places.");
  }
  Print();
  at(5);
  ForeColor(forms::vbRed);
  PrintPart("Note");
  ForeColor(forms::vbBlack);
  PrintPart(":  ");
  const double sentence = CurrentX();
  for (const char* line : note) {
    CurrentX(sentence);
    Print(line);
  }
}

}  // namespace failuretime::ui
