#pragma once
// tutorfrm, the Tutor window: the tutor picture, the three hint levels of
// the question on screen (Hints menu and Next Hint), the LcTable, Close and
// the worked solution of the question. The lecture pages are not in this
// program yet: the Lecture menu stays disabled.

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
  forms::Menu hints{*this, "hints"};
  forms::Menu hintno1{*this, "hintno(1)"};
  forms::Menu hintno2{*this, "hintno(2)"};
  forms::Menu hintno3{*this, "hintno(3)"};
  forms::Menu answer{*this, "answer"};
  forms::Menu mnuclose{*this, "mnuclose"};
  forms::Menu table{*this, "table"};

  forms::Menu& hintItem(int k) { return k == 1 ? hintno1 : k == 2 ? hintno2 : hintno3; }

 protected:
  void design() override;
};

// Prints hint levels 1..`level` of the question on the window (the first
// level clears it) and captions it "Hints"; returns the plain text printed.
std::string PrintHints(forms::Form& window, const LearningQuestion& q, int level);

// Prints the worked solution of the question on the window and captions it
// "Solution"; returns the plain text printed.
std::string PrintSolution(forms::Form& window, const LearningQuestion& q);

}  // namespace learnrate::ui
