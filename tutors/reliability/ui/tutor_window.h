#pragma once
// The tutor window ("tutor"): opened modally over the main window on the
// explanation of a wrong answer; its menu offers the explanation and Close.
// Pages are printed on the window in a scale of 9500 x 6000 units.

#include <functional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "tutors/reliability/engine/tutor_page.h"

namespace reliable::ui {

class TutorWindow : public forms::Form {
 public:
  TutorWindow();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Menu nexthintMnuOpt{*this, "nexthintMnuOpt"};
  forms::Menu mnuHints{*this, "mnuHints"};
  forms::Menu ExplainerrorMnuOpt{*this, "ExplainerrorMnuOpt"};
  forms::Menu answerMnuOpt{*this, "answerMnuOpt"};
  forms::Menu closeMnuOpt{*this, "closeMnuOpt"};

  // The session mode the transcript names for the pages shown.
  std::string mode = "practice";

  // Shows `page` under `caption` (and writes it to the transcript).
  void ShowPage(const std::string& caption, const TutorPage& page);
  // Opens the window modally over `owner` on the page that `explain` makes.
  void OpenOnExplanation(forms::Form* owner, const std::function<TutorPage()>& explain);

 protected:
  void design() override;

 private:
  void print(const TutorPage& page);
  std::function<TutorPage()> explain_;
};

}  // namespace reliable::ui
