#pragma once
// The tutor window ("tutor"): opened modally over the main window by the
// Tutor buttons, or on the explanation of a wrong answer. Its menus offer
// the lecture pages of the level and step, the hint pages, the worked
// solution, the explanation and Close; the Prev and Next buttons turn the
// lecture and hint pages. Pages are printed on the window in a scale of
// 9500 x 6000 units.

#include <functional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable::ui {

// What the window is opened for: the problem's level, the step and whether
// the session certifies (then only Solution, the explanation and Close).
struct TutorContext {
  int level = 0;
  int step = 0;
  bool certifying = false;
  int problem = 0;  // the session's question, for the transcript
};

class TutorWindow : public forms::Form {
 public:
  TutorWindow();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton Command2{*this, "Command2"};  // "&Prev Page" / "&Prev Hint"
  forms::CommandButton Command1{*this, "Command1"};  // "&Next Page" / "&Next Hint"
  forms::Spread Grid1{*this, "Grid1"};
  forms::Image imageedit{*this, "imageedit"};
  forms::Image imageerase{*this, "imageerase"};
  forms::Label lblback{*this, "lblback"};
  forms::Label lblswitch{*this, "lblswitch"};
  forms::Label lblcomponents{*this, "lblcomponents"};
  forms::Label lblsub{*this, "lblsub"};
  forms::Menu nexthintMnuOpt{*this, "nexthintMnuOpt"};
  forms::ControlArray<forms::Menu> mnuPg{*this, "mnuPg"};
  forms::Menu mnuHints{*this, "mnuHints"};
  forms::ControlArray<forms::Menu> mnuHint{*this, "mnuHint"};
  forms::Menu ExplainerrorMnuOpt{*this, "ExplainerrorMnuOpt"};
  forms::Menu answerMnuOpt{*this, "answerMnuOpt"};
  forms::Menu closeMnuOpt{*this, "closeMnuOpt"};

  // The session mode the transcript names for the pages shown.
  std::string mode = "practice";
  TutorContext context;
  // Hint page k (1-based) of the current step; without it the Hints menu is off.
  std::function<TutorPage(int k)> hints;

  // Shows `page` under `caption` (and writes it to the transcript).
  void ShowPage(const std::string& caption, const TutorPage& page);
  // Lecture item `item` (0-based) of the level's set; hint page k.
  void ShowLecture(int item);
  void ShowHint(int k);
  // The Next and Prev buttons: the page after or before the one shown.
  void TurnPage(bool next);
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
  // Puts the window in its place over the main window.
  void place();
  void print(const TutorPage& page);
  // Prints the page with its type sizes times `scale`; returns the room its
  // figures leave the text (1 or more: no line lies under a figure).
  double printAt(const TutorPage& page, double scale);
  void placeGrid(const TutorPage& page, double left, double top);
  void resetPage();
  void setMenusForSituation();
  bool open(forms::Form* owner, const std::function<TutorPage()>& solve);
  std::function<TutorPage()> explain_, solve_;
  bool solutionShown_ = false;
};

}  // namespace reliable::ui
