/*
 * Lays out the tutor's three session windows and adjusts them to the screen when they load. Each
 * design() sets positions, captions and initial visibility in unscaled units; each onLoad handler
 * then calls ScaleForm and makes the corrections that depend on the font factor. Grids, answer
 * controls and result labels start hidden, so the code that runs a session has to show the ones a
 * question needs.
 */
#include "tutors/payoff/uncertainty/ui/windows.h"

#include "platform/forms/types.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/payoff/lib/ui/window_looks.h"

namespace uncertainty::ui {

using payoff::ui::GridLook;

ProblemWindow::ProblemWindow() : forms::Form("Problem") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // The font sizes are set after ScaleForm so that they are the final word for this factor.
    if (shell::state().FontFactor == 1.6f) {
      for (forms::Label* l : {&Lbl, &Label1}) l->FontSize(12);
      FontSize(12);
      sprob.FontSize(12);
    }
  };
}

void ProblemWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Problem", false);
  // Top 50 plus height 3300 gives 3350, the top of the answer window, so the two stack without a
  // gap. Change one together with the other.
  Move(30000, 50, 6570, 3300);
  sprob.Move(100, 1350, 6200, 1150);
  GridLook(sprob, true);
  sprob.Visible(false);
  Lbl.Move(2070, 1100, kGridCaptionWidth, 240);
  Lbl.Caption("Profits under different levels of market demand");
  Lbl.BackStyle(0);
  Label1.Move(100, 2580, 3000, 240);
  Label1.Caption("(* Value in dollar millions)");
  Label1.BackStyle(0);
}

AnswerWindow::AnswerWindow() : forms::Form("Answer") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    const float ff = shell::state().FontFactor;
    // The f suffix matters: a float holding 1.6 does not equal the double 1.6, so without it this
    // test would never succeed.
    if (ff == 1.6f) {
      aspread.FontSize(12);
      FontSize(12);
      lblcap.FontSize(12);
    }
    // An absolute height, set after scaling, which replaces the scaled one for this factor only.
    if (ff == 1.25f) aspread.Height(1050);
  };
}

void AnswerWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Answer", false);
  Move(30000, 3350, 9550, 2600);
  aspread.Move(135, 990, 7290, 1395);
  GridLook(aspread, true);
  aspread.Visible(false);
  pan1.Move(6840, 840, 855, 495);
  // The button's face: what it opens, since it stands alone beside the grid.
  pan1.Caption("&Regrets");
  pan1.Tag("Correct regrets");
  pan1.Visible(false);
  const double lefts[3] = {720, 2520, 4275};
  // The buttons of the array exist only once they are added here, and other code addresses them by
  // index 0 to 2. Each is 1700 wide, so the first ends at 2420, just before the second at 2520.
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton& b = cmdbut.add(i);
    b.Move(lefts[i], 950, 1700, 510);
    b.Visible(false);
  }
  // The answer box lies over the same area as the alternatives' buttons and the grid, so showing
  // one kind of answer control means hiding the others.
  txtAns.Move(2500, 900, 1320, 425);
  txtAns.MaxLength(10);
  txtAns.font(forms::Font{"MS Sans Serif", 9.75, true});
  txtAns.Visible(false);
  cmdSubmit.Move(7785, 400, 1600, 450);
  cmdSubmit.Caption("&Submit Answer");
  cmdTutor.Move(7785, 900, 1600, 450);
  cmdTutor.Caption("&Tutor");
  cmdExit.Move(7785, 1400, 1600, 450);
  cmdExit.Caption("&End Practice");
  cmdHelp.Move(7785, 1900, 1600, 450);
  cmdHelp.Caption("&Help");
  cmdHelp.Visible(false);
  lblAns.Move(1600, 950, 850, 300);
  lblAns.Caption("Answer:");
  lblAns.ForeColor(forms::RGB(255, 0, 0));
  lblAns.Visible(false);
  Label2.Move(800, 1650, 1500, 300);
  Label2.Caption("Correct Answer:");
  Label2.ForeColor(forms::RGB(255, 0, 0));
  Label2.Visible(false);
  lbl1.Move(3240, 1650, 1500, 300);
  lbl1.AutoSize(true);
  lbl1.ForeColor(forms::RGB(255, 0, 0));
  lbl1.Visible(false);
  lblcap.Move(3105, 540, 4355, 420);
  lblcap.Caption("Profits under different levels of market demand");
  lblcap.BackStyle(0);
  lblcap.Visible(false);
  for (forms::Label* l : {&lblAns, &Label2, &lbl1, &lblcap}) l->BackStyle(0);
}

RegretWindow::RegretWindow() : forms::Form("ansf4") {
  onLoad = [this] {
    // The size is set before ScaleForm so that scaling starts from these numbers and not from an
    // already scaled size.
    Move(1000, 1000, 7000, 3000);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    Label1.Visible(false);
  };
}

void RegretWindow::design() {
  Caption("Answer");
  ControlBox(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  font(payoff::ui::kSessionFont);
  AutoRedraw(true);
  Move(1000, 1000, 7365, 3045);
  aspread2.Move(180, 540, 7050, 1155);
  GridLook(aspread2, false);
  aspread2.Visible(false);
  cmdclose.Move(5985, 1890, 825, 375);
  cmdclose.Caption("&Close");
  Label1.Move(180, 1750, 3000, 240);
  Label1.Caption("(*Value in dollar millions)");
  Label1.BackStyle(0);
  Label1.Visible(false);
}

}  // namespace uncertainty::ui
