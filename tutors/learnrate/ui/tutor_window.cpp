/*
 * Lays out the Tutor window of the learning-curve program and maps lecture page numbers to menu
 * items. design() sets unscaled positions, hides the picture and page buttons and builds the
 * nested Lecture menu; the load handler then scales the form to the screen.
 */
#include "tutors/learnrate/ui/tutor_window.h"

#include <algorithm>

#include "shell/forms/menu_items.h"
#include "shell/frame/scaling.h"

namespace learnrate::ui {

TutorWindow::TutorWindow() : forms::Form("tutorfrm") {
  // Runs at load. The test on the first character keeps a caption that already starts with the
  // backspace from getting a second one.
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // A backspace before its caption sets the LcTable item at the right end
    // of the menu bar.
    if (table.Caption().rfind('\b', 0) != 0) table.Caption("\b" + table.Caption());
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
  Picture1.Visible(false);
  cmdprev.Move(5355, 5314, 1300, 365);
  cmdprev.Caption("&Prev Page");
  cmdprev.Visible(false);
  cmdnext.Move(6750, 5314, 1300, 365);
  cmdnext.Caption("Next Pa&ge");
  cmdnext.Visible(false);

  // These five, with no parent menu, form the menu bar; the AddMenuItems calls below hang the
  // other items under them.
  for (forms::Menu* m : {&lecture, &hints, &answer, &mnuclose, &table}) m->setParentMenu(nullptr);
  lecture.Caption("&Lecture");
  shell::AddMenuItems(lecture, {{mnuoverview, "&Overview"},
                                {mnucomplete, "&Completion Times"},
                                {mnupercent, "&Zidovive Rozur Percent"},
                                {mnuapplication, "&Applications"}});
  shell::AddMenuItems(
      mnucomplete, {{mnuunitk, "&K th unit"}, {mnununits, "&N units"}, {mnufirst, "&First unit"}});
  shell::AddMenuItems(mnuunitk, {{defi_k, "&Definition"}, {ex_k, "&Example"}});
  shell::AddMenuItems(mnununits, {{defi_n, "&Definition"},
                                  {ex_n1, "Example &1"},
                                  {ex_n2, "Example &2"},
                                  {ex_n3, "Example &3"}});
  shell::AddMenuItems(mnufirst, {{defi_first, "&Definition"}, {ex_first, "&Example"}});
  hints.Caption("&Hints");
  shell::AddMenuItems(
      hints, {{hintno1, "Hint &1 of 3"}, {hintno2, "Hint &2 of 3"}, {hintno3, "Hint &3 of 3"}});
  answer.Caption("&Solution");
  mnuclose.Caption("&Close");
  table.Caption("Lc&Table");
}

forms::Menu& TutorWindow::pageItem(int page) {
  // Twelve pages share eleven items: ex_n2 fills indexes 5 and 6, so pages 6 and 7 both return it
  // and page 8 returns ex_n3.
  forms::Menu* items[12] = {&mnuoverview, &defi_k,   &ex_k,       &defi_n,
                            &ex_n1,       &ex_n2,    &ex_n2,      &ex_n3,
                            &defi_first,  &ex_first, &mnupercent, &mnuapplication};
  // The clamp keeps the index in 0..11: page 0 gives mnuoverview and page 15 gives mnuapplication.
  return *items[std::clamp(page, 1, 12) - 1];
}

}  // namespace learnrate::ui
