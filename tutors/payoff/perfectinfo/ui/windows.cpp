/*
 * Lays out the four session windows in two stages. The design() overrides set positions, captions,
 * colours and starting visibility in base units; the onLoad handler that each constructor installs
 * then passes the form to ScaleForm and, in the Problem, Answer and Demo windows, adjusts font
 * sizes to the shell's factor. A value that already carries a factor therefore belongs in onLoad,
 * after ScaleForm. Grids and result labels start hidden or blank and are filled through the
 * windows' public members.
 */
#include "tutors/payoff/perfectinfo/ui/windows.h"

#include "platform/forms/types.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/payoff/lib/ui/window_looks.h"

namespace perfectinfo::ui {

using payoff::ui::GridLook;

namespace {

// Read at each call, so a handler sees the factor in force when its window loads, not the one at
// construction.
float fontFactor() { return shell::state().FontFactor; }

}  // namespace

ProblemWindow::ProblemWindow() : forms::Form("Problem") {
  // The handler captures this, so the window must stay at its address for as long as the handler
  // can run.
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // An exact float comparison: only a stored factor equal to 1.6f takes the fixed sizes. The
    // general formula would give the grid 8.25 * 1.6 = 13.2 points there; this branch sets 12.
    if (fontFactor() == 1.6f) {
      ss.FontSize(12);
      FontSize(12.5);
      Label1.FontSize(12.5);
      Label2.FontSize(12.5);
    } else {
      ss.FontSize(8.25f * fontFactor());
    }
  };
}

void ProblemWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Problem", true);
  Move(30000, 25, 6170, 3650);
  ss.Move(45, 1755, 5955, 1155);
  GridLook(ss, true);
  ss.Visible(false);
  // The blanks of the caption break it into two centred lines.
  Label1.Move(1700, 1260, 2700, 480);
  Label1.WordWrap(true);
  Label1.Alignment(forms::vbCenter);
  Label1.Caption("Profits under different levels of                       market demand");
  Label2.Move(225, 2950, 3000, 240);
  Label2.Caption("(* Value in $ millions)");
  for (forms::Label* l : {&Label1, &Label2}) l->BackStyle(0);
}

AnswerWindow::AnswerWindow() : forms::Form("Answer") {
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // The width carries XFactor itself, so it is set after ScaleForm and replaces the width based
    // on design()'s 1550.
    for (forms::CommandButton* b : {&cmdExit, &cmdSubmit, &cmdTutor}) b->Width(1575 * s.XFactor);
    if (s.FontFactor == 1.6f) {
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &lblanswer, &Label2, &lblAns, &cmdSubmit, &cmdTutor, &cmdExit, &txtAns})
        c->FontSize(12.5);
      ss1.FontSize(12);
    } else {
      ss1.FontSize(8.25f * s.FontFactor);
    }
  };
}

void AnswerWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Expected Value Under Certainty", true);
  Move(30000, 3700, 9550, 2200);
  ss1.Move(90, 495, 6930, 1155);
  GridLook(ss1, true);
  // The grid spans 90 to 7020 across and 495 to 1650 down, the area that also holds the answer box
  // and its labels, so showing both at once would overlap them.
  ss1.Visible(false);
  txtAns.Move(2250, 720, 1320, 425);
  txtAns.MaxLength(6);
  lblanswer.Move(996, 768, 1200, 300);
  lblanswer.AutoSize(true);
  lblanswer.Caption("Answer:");
  lblanswer.ForeColor(forms::RGB(255, 0, 0));
  cmdSubmit.Move(7830, 90, 1550, 470);
  cmdSubmit.Caption("&Submit Answer");
  cmdTutor.Move(7830, 630, 1550, 470);
  cmdTutor.Caption("&Tutor");
  cmdExit.Move(7830, 1170, 1550, 470);
  cmdExit.Caption("&End Practice");
  cmdHelp.Move(7830, 1710, 1550, 470);
  cmdHelp.Caption("&Help");
  cmdHelp.Visible(false);
  Label2.Move(135, 1350, 1600, 300);
  Label2.AutoSize(true);
  Label2.Caption("Correct Answer:");
  Label2.ForeColor(forms::RGB(255, 0, 0));
  Label2.Visible(false);
  lblAns.Move(1890, 1350, 1320, 330);
  lblAns.ForeColor(forms::RGB(255, 0, 0));
  lblAns.Visible(false);
  for (forms::Label* l : {&lblanswer, &Label2, &lblAns}) l->BackStyle(0);
}

DataWindow::DataWindow() : forms::Form("frmdata") {
  onLoad = [this] {
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  };
}

void DataWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Previous Values", true);
  Move(30000, 1900, 3000, 1750);
  const forms::Color blue = forms::RGB(0, 0, 255);
  const forms::Color green = forms::RGB(0, 128, 0);
  Label1.Move(60, 60, 2880, 240);
  Label1.Caption("Expected Value Under Certainty:");
  Label1.ForeColor(blue);
  Label3.Move(1900, 330, 900, 240);
  Label3.ForeColor(blue);
  Label2.Move(60, 600, 900, 240);
  Label2.Caption("EMV:");
  Label2.ForeColor(green);
  forms::Label* emvs[3] = {&Label4, &Label5, &Label6};
  for (int i = 0; i < 3; ++i) {
    // Gives rows at 600, 870 and 1140: 240 high with 30 between them.
    emvs[i]->Move(1900, 600 + i * 270, 900, 240);
    emvs[i]->ForeColor(green);
  }
  for (forms::Label* l : {&Label3, &Label4, &Label5, &Label6}) {
    l->Alignment(forms::vbRightJustify);
    l->Caption("");
  }
  for (forms::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) l->BackStyle(0);
}

DemoWindow::DemoWindow() : forms::Form("Demo") {
  onLoad = [this] {
    // Takes 3360 by 3650 in place of design()'s 3240 by 3330, and does so before ScaleForm so that
    // the scaling starts from this size.
    Move(30000, 25, 3360, 3650);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    if (fontFactor() == 1.6f)
      for (forms::CommandButton* b : {&cmdPrev, &cmdNext, &cmdExit}) b->FontSize(12.5);
  };
}

void DemoWindow::design() {
  payoff::ui::SessionWindowLook(*this, "Demo", true);
  Move(30000, 25, 3240, 3330);
  Timer1.Interval(7000);
  // The timer stays off here, so no step is timed until other code enables it.
  Timer1.Enabled(false);
  cmdPrev.Move(20, 2760, 1040, 375);
  cmdPrev.Caption("&Prior Step");
  cmdNext.Move(1090, 2760, 1040, 375);
  cmdNext.Caption("&Next Step");
  cmdExit.Move(2170, 2760, 1040, 375);
  cmdExit.Caption("&End Demo");
}

}  // namespace perfectinfo::ui
