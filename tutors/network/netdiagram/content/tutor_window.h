#pragma once
// hint "Tutor": netdiagram's teaching window. One white surface shows, one at
// a time, the tutor picture, a lecture page, a hint or the Solution of the
// current step, or the explanation of the last wrong answer; the menus and
// the page, hint and table buttons follow what is shown. Loaded once, then
// shown modally (owned by the main window) and hidden; the lecture page it
// showed last survives closing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "shell/pages/page_surface.h"
#include "tutors/network/lib/tutor_frame.h"
#include "tutors/network/netdiagram/content/tutor_host.h"

namespace netdiagram::content {

enum class TutorView { Picture, Lecture, HintOne, HintTwo, StepThreeHint, Solution, Explain };

// What the wrong-answer box opens the window for.
enum class BoxHelp { ExplainError, Hint, Solution };

class TutorWindow : public forms::Form {
 public:
  explicit TutorWindow(TutorHost& host);
  ~TutorWindow() override;

  forms::CommandButton Command2{*this, "Command2"};  // "&Next Hint" / "&Prev Hint"
  forms::CommandButton Command1{*this, "Command1"};  // the table of given information
  // CmdPage(0) "&Prev Page", CmdPage(1) "&Next Page" (made when the window loads).
  forms::ControlArray<forms::CommandButton> CmdPage{*this, "CmdPage"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::PictureBox Draw_Area{*this, "Draw_Area"};

  forms::Menu mLecture{*this, "mLecture"};
  forms::Menu mIntro{*this, "mIntro"};
  forms::Menu cpm{*this, "cpm"};
  forms::Menu mChart{*this, "mChart"};
  std::array<std::unique_ptr<forms::Menu>, 5> ex;
  forms::Menu mDummy{*this, "mDummy"};
  std::array<std::unique_ptr<forms::Menu>, 2> ex1;
  forms::Menu mCrPath{*this, "mCrPath"};
  forms::Menu mLthCr{*this, "mLthCr"};
  forms::Menu mHint{*this, "mHint"};
  forms::Menu mHint1{*this, "mHint1"};
  forms::Menu mHint2{*this, "mHint2"};
  forms::Menu mnuhint{*this, "mnuhint"};
  forms::Menu mnuExpErr{*this, "mnuExpErr"};
  forms::Menu ansmenu{*this, "ansmenu"};
  forms::Menu closemenu{*this, "closemenu"};

  // The Work Area's "&Tutor" button and the wrong-answer box's right-hand
  // button: each shows the window modally and returns once it is closed.
  // `wait` false shows it modeless (tests).
  void OpenFromTutorButton(bool wait = true);
  void OpenFromWrongBox(BoxHelp help, bool wait = true);
  // Whether the window was last opened from the wrong-answer box.
  bool OpenedFromWrongBox() const { return fromWrongBox_; }

  // The views.
  void ShowLecturePage(int page);
  void LectureItem(int page);
  void ShowHintOne();
  void ShowHintTwo();
  void ShowStepThreeHint();
  void ShowSolution();
  void ShowLengthSolution();
  void ExplainErrorItem();
  void ShowErrorExplanation();
  void CloseWindow();
  void EnableTutorMenus();

  // The menu item of lecture page n.
  forms::Menu& PageItem(int page);
  std::int16_t LecturePage = 0;
  TutorView View() const { return view_; }
  // The surface the views print on (pixels).
  shell::PageSurface& Page();

 protected:
  void design() override;

 private:
  bool certification() const { return host_.SessionMode() == 3; }
  int step() const { return host_.Inputs().step; }
  void place();
  void stepMenus();
  void hintButtons(bool visible);
  void fresh();
  void record() const;
  PageHooks hooks();
  void showBox(const BoxRequest& request);
  void showModal(bool wait);
  void prepareForBox(BoxHelp help);
  using PagePrinter = void (*)(shell::PageSurface&, const PageInputs&, const PageHooks&);
  void solutionPage(PagePrinter print);

  TutorHost& host_;
  network::TutorFrame frame_;
  TutorView view_ = TutorView::Picture;
  bool fromWrongBox_ = false;
};

}  // namespace netdiagram::content
