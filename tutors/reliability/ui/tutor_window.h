#pragma once
// The tutor window ("tutor"): opened modally over the main window by the
// Tutor buttons, or on the explanation of a wrong answer; its menu offers the
// explanation, the solution and Close.
// Pages are printed on the window in a scale of 9500 x 6000 units.

#include <functional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "tutors/reliability/engine/tutor_page.h"

namespace reliable::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label lblback{*this, "lblback"};
  forms::Label lblswitch{*this, "lblswitch"};
  forms::Label lblcomponents{*this, "lblcomponents"};
  forms::Label lblsub{*this, "lblsub"};
  forms::Menu nexthintMnuOpt{*this, "nexthintMnuOpt"};
  forms::Menu mnuHints{*this, "mnuHints"};
  forms::Menu ExplainerrorMnuOpt{*this, "ExplainerrorMnuOpt"};
  forms::Menu answerMnuOpt{*this, "answerMnuOpt"};
  forms::Menu closeMnuOpt{*this, "closeMnuOpt"};

  // The session mode the transcript names for the pages shown.
  std::string mode = "practice";

  // Shows `page` under `caption` (and writes it to the transcript).
  void ShowPage(const std::string& caption, const TutorPage& page);
  // Opens the window modally over `owner` on the page that `explain` makes;
  // Solution shows the page `solve` makes. True when the solution was shown
  // before the window closed.
  bool OpenOnExplanation(forms::Form* owner, const std::function<TutorPage()>& explain,
                         const std::function<TutorPage()>& solve);
  // Opens the window modally over `owner` on its cover picture (the Tutor
  // buttons); the same Solution and result.
  bool OpenOnCover(forms::Form* owner, const std::function<TutorPage()>& solve);

 protected:
  void design() override;

 private:
  void print(const TutorPage& page);
  bool open(forms::Form* owner, const std::function<TutorPage()>& solve);
  std::function<TutorPage()> explain_, solve_;
  bool solutionShown_ = false;
};

}  // namespace reliable::ui
