#pragma once
// hint "Tutor": the line-balancing tutor's teaching window. One white surface
// shows, one at a time, the tutor picture, a hint of the current step, the
// explanation of the last wrong answer or the step's worked solution (with
// the precedence diagram or the station grouping drawn in its boxes). Loaded
// once, then shown modally over the main window and hidden by Close.

#include <functional>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "tutors/network/lib/tutor_frame.h"
#include "tutors/network/taskstations/content/tutor_pages.h"

namespace taskstations::content {

struct TutorHooks {
  std::function<TutorInputs()> inputs;
  std::function<int()> sessionMode;  // 2 practice, 3 certification
  std::function<forms::Form*()> owner;
  // The problem's precedence diagram and the reference grouping drawn into a box.
  std::function<void(forms::PictureBox&)> drawDiagram;
  std::function<void(forms::PictureBox&)> drawGrouping;
};

enum class TutorView { Picture, Lecture, Hint, Explain, Solution };

class TutorWindow : public forms::Form {
 public:
  explicit TutorWindow(TutorHooks hooks);
  ~TutorWindow() override;

  forms::PictureBox Picture1{*this, "Picture1"};
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::PictureBox Draw_Group{*this, "Draw_Group"};
  forms::CommandButton cmdprevHint{*this, "cmdprevHint"};
  forms::CommandButton cmdNextHint{*this, "cmdNextHint"};
  forms::ControlArray<forms::CommandButton> CmdPage{*this, "CmdPage"};

  forms::Menu mLecture{*this, "mLecture"};
  forms::Menu mlLB{*this, "mlLB"};
  forms::Menu mlChart{*this, "mlChart"};
  forms::Menu mlCycleTime{*this, "mlCycleTime"};
  forms::Menu mlStnNo{*this, "mlStnNo"};
  forms::Menu mlGroup{*this, "mlGroup"};
  forms::Menu mlIdleTimes{*this, "mlIdleTimes"};
  forms::Menu mlIdleEff{*this, "mlIdleEff"};
  forms::Menu mlEff{*this, "mlEff"};
  forms::Menu mHint{*this, "mHint"};
  forms::Menu mHints1{*this, "mHints", 1};
  forms::Menu mHints2{*this, "mHints", 2};
  forms::Menu mnuExpErr{*this, "mnuExpErr"};
  forms::Menu ansmenu{*this, "ansmenu"};
  forms::Menu closemenu{*this, "closemenu"};

  // The Work Area's Tutor button (the tutor picture) and the wrong-answer
  // box's Explain Error (the explanation): each shows the window modally and
  // returns once it is closed. `wait` false shows it modeless (tests).
  void OpenFromTutorButton(bool wait = true);
  void OpenToExplain(bool wait = true);

  // A lecture topic's first page, and the page buttons.
  void ShowLecturePage(int page);
  void NextPage();
  void PrevPage();
  int LecturePage = 0;

  void ShowHint(int n);
  void ShowExplanation();
  void ShowSolution();
  void CloseWindow();

  // Whether the step's solution was shown since the window was opened.
  bool SolutionShown() const { return solutionShown_; }
  TutorView View() const { return view_; }

 protected:
  void design() override;

 private:
  bool certification() const { return hooks_.sessionMode && hooks_.sessionMode() == 3; }
  void prepare();
  void showModal(bool wait);
  shell::PageSurface& fresh();
  void record() const;

  TutorHooks hooks_;
  network::TutorFrame frame_;
  TutorView view_ = TutorView::Picture;
  bool solutionShown_ = false;
};

}  // namespace taskstations::content
