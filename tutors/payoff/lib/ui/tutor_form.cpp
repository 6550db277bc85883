/*
 * Sets up the tutor window in two parts: design lays out the controls with fixed positions and
 * captions, while the onLoad handler fits the window to the screen and loads the cover picture.
 * The grids, buttons and labels start hidden, so whatever a page needs must be made visible, and
 * HidePageControls clears the page's content again. A program adds its own part through onDesign,
 * which must be set before design runs.
 */
#include "tutors/payoff/lib/ui/tutor_form.h"

#include "platform/forms/types.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace payoff::ui {

TutorForm::TutorForm() : forms::Form("tutor") {
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    Move(30000, 600, 8830, 6420);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // Comes after ScaleForm so that this is the final top: with the main window at 200 and a
    // YFactor of 1.5 it is 200 + 900 = 1100.
    if (s.FactorSnapped != 0 && s.mainWindow != nullptr) Top(s.mainWindow->Top() + 600 * s.YFactor);
    if (s.FontFactor == 1.05f) FontBold(false);
    shell::LoadResourceBitmap(Picture2, "zephtutm.bmp");
  };
}

void TutorForm::design() {
  Caption("Tutor");
  BackColor(forms::vbWhite);
  ForeColor(forms::vbBlack);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  MinButton(false);
  MaxButton(false);
  ControlBox(false);
  ShowInTaskbar(false);
  AutoRedraw(true);
  Move(30000, 600, 8625, 5865);
  Picture2.Align(1);
  Picture2.BorderStyle(0);
  Picture2.Height(5505);
  Picture2.BackColor(forms::vbWhite);
  for (forms::Spread* g : {&tspread, &Spread1}) {
    g->DisplayRowHeaders(false);
    g->DisplayColHeaders(false);
    g->UserResizeCols(false);
    g->UserResizeRows(false);
    g->SelectBlockOptions(0);
    g->Protect(true);
    g->Visible(false);
  }
  tspread.Move(270, 1800, 7050, 1155);
  Spread1.Move(540, 1755, 7170, 1155);
  Command1.Move(3735, 4455, 3750, 465);
  Command1.Caption("Click here for next step of solution.");
  Command1.Visible(false);
  cmdprev.Move(5850, 5265, 1300, 350);
  cmdprev.Caption("&Prev Page");
  cmdprev.Visible(false);
  cmdnext.Move(7290, 5265, 1300, 350);
  cmdnext.Caption("&Next Page");
  cmdnext.Visible(false);
  lblsp1.Move(2385, 1260, 2535, 420);
  lblsp1.Caption("Profits under different levels of market demand");
  // Two lines high: the caption wraps within its width.
  lblsp1.WordWrap(true);
  lblsp.Move(2430, 1395, 2535, 285);
  lblsp.AutoSize(true);
  lbldol.Move(540, 3555, 2985, 285);
  lbldol.Caption("(* Value in dollar millions)");
  for (forms::Label* l : {&lblsp1, &lblsp, &lbldol}) {
    l->BackStyle(0);
    l->Visible(false);
  }
  mnuLec.Caption("&Lecture");
  mnuHint.Caption("&Hint");
  mnuAnswer.Caption("&Solution");
  mnuClose.Caption("&Close");
  // Runs last, so the program's part can override anything set above; calling an empty
  // std::function would throw, hence the test.
  if (onDesign) onDesign();
}

// cmdprev and cmdnext keep their visibility here, so the code that turns pages has to set those
// two.
void TutorForm::HidePageControls() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Picture2, &tspread, &Spread1, &Command1, &lblsp1, &lblsp, &lbldol})
    c->Visible(false);
}

}  // namespace payoff::ui
