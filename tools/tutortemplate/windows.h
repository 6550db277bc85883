#pragma once
// The template tutor's windows: the main window (its menus Demonstration,
// Practice, Certification and Quit) and, inside it, the answer window "Work"
// with the problem, the step's question, the answer box, the answer shown,
// the hint page and the buttons Submit, Hint and End.

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

namespace tutortemplate {

inline constexpr const char* kTitle = "Tutor Template";

class MainWindow : public forms::MDIForm {
 public:
  MainWindow();

  forms::Menu mnudemo{*this, "mnudemo"};
  forms::Menu mnupractice{*this, "mnupractice"};
  forms::Menu mnucertify{*this, "mnucertify"};
  forms::Menu mnuquit{*this, "mnuquit"};

 protected:
  void design() override;
};

class WorkWindow : public forms::Form {
 public:
  WorkWindow();

  forms::Label problem{*this, "problem"};
  forms::Label prompt{*this, "prompt"};
  forms::Label status{*this, "status"};
  forms::Label answerLabel{*this, "answerLabel"};
  forms::TextBox answerbox{*this, "answerbox"};
  forms::Label shownLabel{*this, "shownLabel"};
  forms::Label shownAnswer{*this, "shownAnswer"};
  forms::PictureBox page{*this, "page"};
  forms::CommandButton submit{*this, "submit"};
  forms::CommandButton hint{*this, "hint"};
  forms::CommandButton endSet{*this, "endSet"};

 protected:
  void design() override;
};

}  // namespace tutortemplate
