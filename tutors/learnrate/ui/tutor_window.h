#pragma once
// tutorfrm, the Tutor window: the tutor picture, the twelve lecture pages
// (Lecture menu, Next Page and Prev Page), the three hint levels of the
// question on screen (Hints menu and Next Hint), the LcTable, Close and the
// worked solution of the question.

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"

namespace learnrate {
struct LearningQuestion;
}

namespace learnrate::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();

  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton cmdprev{*this, "cmdprev"};
  forms::CommandButton cmdnext{*this, "cmdnext"};
  forms::Menu lecture{*this, "lecture"};
  forms::Menu mnuoverview{*this, "mnuoverview"};
  forms::Menu mnucomplete{*this, "mnucomplete"};
  forms::Menu mnuunitk{*this, "mnuunitk"};
  forms::Menu defi_k{*this, "defi_k"};
  forms::Menu ex_k{*this, "ex_k"};
  forms::Menu mnununits{*this, "mnununits"};
  forms::Menu defi_n{*this, "defi_n"};
  forms::Menu ex_n1{*this, "ex_n1"};
  forms::Menu ex_n2{*this, "ex_n2"};
  forms::Menu ex_n3{*this, "ex_n3"};
  forms::Menu mnufirst{*this, "mnufirst"};
  forms::Menu defi_first{*this, "defi_first"};
  forms::Menu ex_first{*this, "ex_first"};
  forms::Menu mnupercent{*this, "mnupercent"};
  forms::Menu mnuapplication{*this, "mnuapplication"};
  forms::Menu hints{*this, "hints"};
  forms::Menu hintno1{*this, "hintno(1)"};
  forms::Menu hintno2{*this, "hintno(2)"};
  forms::Menu hintno3{*this, "hintno(3)"};
  forms::Menu answer{*this, "answer"};
  forms::Menu mnuclose{*this, "mnuclose"};
  forms::Menu table{*this, "table"};

  forms::Menu& hintItem(int k) { return k == 1 ? hintno1 : k == 2 ? hintno2 : hintno3; }
  // The Lecture menu's item of page 1..12 (page 7, the second page of
  // Example 2, has Example 2's item).
  forms::Menu& pageItem(int page);

 protected:
  void design() override;
};

// How far a page's print reached (millimetres).
struct PageReach {
  double right = 0;
  double bottom = 0;
};

// Prints hint levels 1..`level` of the question on the window (the first
// level clears it) and captions it "Hints"; returns the plain text printed
// (and, when asked, how far it reached). The wrong-answer box's road
// (`fromMenu` false) lays the pages out at FontFactor 1.6 as at the other
// factors.
std::string PrintHints(forms::Form& window, const LearningQuestion& q, int level,
                       PageReach* reach = nullptr, bool fromMenu = true);

// Prints the worked solution of the question on the window and captions it
// "Solution"; returns the plain text printed.
std::string PrintSolution(forms::Form& window, const LearningQuestion& q,
                          PageReach* reach = nullptr);

}  // namespace learnrate::ui
