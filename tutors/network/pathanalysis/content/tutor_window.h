#pragma once
// hint "Tutor": the window on which the lecture, the hints, the solutions and
// Explain Error are printed, with its menus and the two page buttons. Loaded
// once and afterwards shown (modally, owned by the main window) and hidden,
// so that its menus and print persist between openings. The rules are
// TutorLogic's; the window shows its menus and prints its view.

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "tutors/network/pathanalysis/content/tutor_logic.h"

namespace pathanalysis::content {

class TutorWindow : public forms::Form {
 public:
  explicit TutorWindow(PathState& state);

  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  // CmdPage(0) "&Prev Page", CmdPage(1) "&Next Page" (made when the window loads).
  forms::ControlArray<forms::CommandButton> CmdPage{*this, "CmdPage"};
  forms::PictureBox Picture1{*this, "Picture1"};

  forms::Menu mLecture{*this, "mLecture"};
  forms::Menu mHints{*this, "mHints"};
  forms::Menu mHint1{*this, "mHint1"};
  forms::Menu mHint2{*this, "mHint2"};
  forms::Menu hint11{*this, "hint11"};
  forms::Menu mNextHint{*this, "mNextHint"};
  forms::Menu mPrevHint{*this, "mPrevHint"};
  forms::Menu mExplain{*this, "mExplain"};
  forms::Menu ansmenu{*this, "ansmenu"};
  forms::Menu mClose{*this, "mClose"};

  TutorLogic logic;
  // The rejected choice Explain Error speaks of: the check's verdict and the
  // drawing with the student's selection as it was then.
  network::SelectionVerdict explainVerdict;
  network::Network explainNet;
  network::CriticalSelection explainSelection;
  const PathState& State() const { return state_; }

  // The Work Area's "&Tutor" button; the wrong-answer box's right-hand button
  // (after the session took it). Both show the window modally.
  void OpenFromTutorButton();
  void OpenFromWrongBox(const std::string& captionBefore, const HintFlags& hintsBefore);
  // The item of lecture page `page` (0..15).
  void LectureItem(int page);
  forms::Menu& PageItem(int page) { return *pageItems_[static_cast<std::size_t>(page)]; }

  // What the program does when the window is closed: display the step's
  // answer (`showAnswer`), enable its windows again, give the focus back.
  std::function<void(bool showAnswer)> onClosed;
  // Prints the view on the window (the content's printer).
  std::function<void(TutorWindow&)> printView;
  // Runs before the modal show (the program disables its controls).
  std::function<void()> onOpening;

 protected:
  void design() override;

 private:
  void place();
  void apply();
  void refreshView();
  void showModal();
  void closeWindow();
  PathState& state_;
  std::vector<std::unique_ptr<forms::Menu>> groups_;
  std::vector<std::unique_ptr<forms::Menu>> pageItems_;
};

}  // namespace pathanalysis::content
