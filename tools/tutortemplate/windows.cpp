/*
 * Builds the template tutor's two windows: each constructor sets the form's load handler, and each
 * design() override gives captions, fonts and places. The main window leaves its placing and
 * backdrop to the shell, while the work window is a child form that is scaled by the shell when it
 * loads. No menu or button gets a click handler here, so behaviour has to be attached from outside
 * through the public members.
 */
#include "tools/tutortemplate/windows.h"

#include "shell/forms/main_window.h"
#include "shell/frame/scaling.h"

namespace tutortemplate {

namespace {

const forms::Font kSansBold{"MS Sans Serif", 8.25, true};
const forms::Font kQuestion{"MS Sans Serif", 9.75, true};

}  // namespace

MainWindow::MainWindow() : forms::MDIForm("frmtemplate") {
  onLoad = [this] { shell::PlaceMainWindow(*this); };
  shell::FollowBackdrop(*this);
}

void MainWindow::design() {
  Caption(kTitle);
  WindowState(forms::vbMaximized);
  Move(0, 0, 6090, 4530);
  mnudemo.Caption("&Demonstration");
  mnupractice.Caption("&Practice");
  mnucertify.Caption("&Certification");
  mnuquit.Caption("&Quit");
  for (forms::Menu* m : {&mnudemo, &mnupractice, &mnucertify, &mnuquit}) {
    // The four menus hang under no other menu and start disabled, so the code that drives the
    // window must enable the ones it serves.
    m->setParentMenu(nullptr);
    m->Enabled(false);
  }
}

WorkWindow::WorkWindow() : forms::Form("work") {
  MDIChild(true);
  onLoad = [this] {
    // The design place is set again so that ScaleForm starts from these numbers and not from a
    // size the form took after design(). Keep them equal to the Move there.
    Move(0, 300, 4900, 5460);
    shell::ScaleForm(*this);
  };
}

void WorkWindow::design() {
  Caption("Work");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  font(kSansBold);
  Move(0, 300, 4900, 5460);

  for (forms::Label* l : {&problem, &prompt}) {
    l->font(kQuestion);
    l->WordWrap(true);
    l->BackStyle(0);
  }
  problem.Move(180, 90, 4560, 540);
  prompt.Move(180, 660, 4560, 540);
  status.Move(180, 1260, 4560, 300);
  status.font(kSansBold);
  status.BackStyle(0);

  answerLabel.Move(180, 1680, 1500, 300);
  answerLabel.Caption("Answer:");
  answerLabel.ForeColor(forms::vbRed);
  answerLabel.font(kSansBold);
  answerLabel.BackStyle(0);
  answerbox.Move(1800, 1650, 1500, 360);
  answerbox.MaxLength(12);
  answerbox.font(kSansBold);
  shownLabel.Move(180, 2130, 1500, 300);
  shownLabel.Caption("Correct Answer:");
  shownLabel.font(kSansBold);
  shownLabel.BackStyle(0);
  shownAnswer.Move(1800, 2100, 1500, 360);
  shownAnswer.BorderStyle(1);
  shownAnswer.ForeColor(forms::vbRed);
  shownAnswer.font(kSansBold);

  page.Move(180, 2580, 4560, 1200);
  page.BackColor(forms::vbWhite);
  page.BorderStyle(1);
  page.AutoRedraw(true);
  page.font(kSansBold);

  submit.Move(180, 3960, 2160, 495);
  submit.Caption("&Submit Answer");
  submit.Default(true);
  hint.Move(2580, 3960, 2160, 495);
  hint.Caption("&Hint");
  endSet.Move(180, 4560, 2160, 495);
  endSet.Caption("&End Practice");
  for (forms::CommandButton* b : {&submit, &hint, &endSet}) b->font(kSansBold);
}

}  // namespace tutortemplate
