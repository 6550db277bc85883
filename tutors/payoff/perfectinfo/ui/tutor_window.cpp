/*
 * Builds the teaching window in two stages: design() sets the unscaled layout, captions and menu
 * tree, and the load handler then fits the form to the screen's factors and loads the cover
 * picture. Clicks are wired from outside, in PerfectInfoTutor::wireTutor. Page buttons, hint
 * button and grid start hidden until a page needs them.
 */
#include "tutors/payoff/perfectinfo/ui/tutor_window.h"

#include "platform/forms/types.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace perfectinfo::ui {

TutorWindow::TutorWindow() : forms::Form("tutor") {
  // These menus are created here because design() dereferences them.
  for (int i = 0; i < 6; ++i)
    page[static_cast<std::size_t>(i)] = std::make_unique<forms::Menu>(*this, "page", i);
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    // Replaces the size given in design(); TutorClose restores these same measures, multiplied by
    // the factors.
    Move(30000, 400, 8880, 6720);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // An exact comparison: just the float value 1.6f matches, and a factor merely close to it
    // keeps the scaled sizes.
    if (s.FontFactor == 1.6f)
      for (forms::Control* c :
           std::initializer_list<forms::Control*>{&Command1, &Command2, &Command3, &Label1})
        c->FontSize(12.5);
    if (s.FontFactor == 1.05f) FontBold(false);
    // The same offsets as in PerfectInfoTutor::placeTutor; change both together.
    if (s.FactorSnapped != 0 && s.mainWindow != nullptr)
      Move(s.mainWindow->Left() + 420 * s.XFactor, s.mainWindow->Top() + 400 * s.YFactor);
    shell::LoadResourceBitmap(Picture2, "zephtutm.bmp");
  };
}

void TutorWindow::design() {
  Caption("Tutor");
  BackColor(forms::vbWhite);
  ForeColor(forms::vbBlack);
  font(forms::Font{"MS Sans Serif", 9.75, true});
  MinButton(false);
  MaxButton(false);
  ControlBox(false);
  ShowInTaskbar(false);
  AutoRedraw(true);
  Move(30000, 400, 8640, 6180);
  Picture2.Align(1);
  Picture2.BorderStyle(0);
  Picture2.Height(5900);
  Picture2.BackColor(forms::vbWhite);
  ss2.DisplayRowHeaders(false);
  ss2.DisplayColHeaders(false);
  ss2.UserResizeCols(false);
  ss2.UserResizeRows(false);
  ss2.SelectBlockOptions(0);
  ss2.LowRows(true);
  ss2.Protect(true);
  ss2.font(forms::Font{"MS Sans Serif", 8.25, true});
  ss2.Visible(false);
  ss2.Move(700, 2400, 7400, 1155);
  Command1.Move(7290, 5625, 1300, 375);
  Command1.Caption("&Next Page");
  Command2.Move(5850, 5625, 1300, 375);
  Command2.Caption("&Prev Page");
  // Shares its place with Command2, so the two must not be visible together; showHint hides
  // Command2 first.
  Command3.Move(5850, 5625, 1300, 375);
  Command3.Caption("&Next Hint");
  for (forms::CommandButton* b : {&Command1, &Command2, &Command3}) b->Visible(false);
  // The blanks of the caption break it into two centred lines.
  Label1.Move(3500, 1800, 2700, 480);
  Label1.WordWrap(true);
  Label1.Alignment(forms::vbCenter);
  Label1.Caption("Profits under different levels of           market demand");
  Label1.BackStyle(0);
  Label1.Visible(false);
  mnuLec.Caption("&Lecture");
  const char* captions[6] = {"Page &1", "Page &2", "Page &3 ", "Page &4", "Page &5", "Page &6"};
  for (int i = 0; i < 6; ++i) {
    forms::Menu& m = *page[static_cast<std::size_t>(i)];
    m.setParentMenu(&mnuLec);
    m.Caption(captions[i]);
  }
  // Stands in for the Hints menu in step 3, when tutorActivated swaps the two.
  dhint.Caption("&Hint");
  dhint.Visible(false);
  mnuhint.Caption("&Hints");
  hint1.setParentMenu(&mnuhint);
  hint1.Caption("Hint &1");
  hint2.setParentMenu(&mnuhint);
  hint2.Caption("Hint &2");
  mnuAnswer.Caption("&Solution");
  mnuClose.Caption("&Close");
}

}  // namespace perfectinfo::ui
