/*
 * Sets the window's fixed look, control positions and menu captions in design(), while the
 * constructor only installs a load handler that passes the form to shell::ScaleForm.
 */
#include "tutors/learningcurves/ui/tutor_window.h"

#include "shell/forms/menu_items.h"
#include "shell/scaling.h"

namespace learnrate::ui {

TutorWindow::TutorWindow() : forms::Form("tutorfrm") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
  };
}

void TutorWindow::design() {
  Caption("Tutor");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  ForeColor(forms::vbBlack);
  font({"MS Sans Serif", 8.25, true});
  AutoRedraw(true);
  Move(500, 350, 8400, 6500);

  Picture1.Move(-45, 0, 6630, 5505);
  Picture1.BorderStyle(0);
  Picture1.AutoSize(true);
  Picture1.BackColor(forms::vbWhite);
  // The picture and both page buttons start hidden, so whatever uses them has to show them first.
  Picture1.Visible(false);
  cmdprev.Move(5355, 5314, 1300, 365);
  cmdprev.Caption("&Prev Page");
  cmdprev.Visible(false);
  cmdnext.Move(6750, 5314, 1300, 365);
  cmdnext.Caption("Next Pa&ge");
  cmdnext.Visible(false);

  // These five menus get no parent, so they are top-level headings; the hintno items are left out
  // because they go to AddMenuItems together with hints.
  for (forms::Menu* m : {&lecture, &hints, &answer, &mnuclose, &table}) m->setParentMenu(nullptr);
  lecture.Caption("&Lecture");
  hints.Caption("&Hints");
  shell::AddMenuItems(
      hints, {{hintno1, "Hint &1 of 3"}, {hintno2, "Hint &2 of 3"}, {hintno3, "Hint &3 of 3"}});
  answer.Caption("&Solution");
  mnuclose.Caption("&Close");
  table.Caption("Lc&Table");
}

}  // namespace learnrate::ui
