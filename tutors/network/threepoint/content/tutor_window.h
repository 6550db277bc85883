#pragma once
// hint "Tutor": threepoint's help window over the work area. One white
// surface shows, one at a time, the welcome picture, a lecture page, a hint
// of the current step, the step's worked solution or the explanation of the
// last error; the menus and the page and hint buttons follow the view shown.
// Loaded once, then shown (modeless, owned by the main window, which is
// disabled meanwhile) and hidden; its lecture page survives closing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "shell/pages/page_surface.h"
#include "shell/stats/normal_curve.h"
#include "tutors/network/lib/tutor_frame.h"
#include "tutors/network/threepoint/content/page_tools.h"
#include "tutors/network/threepoint/content/tutor_host.h"

namespace threepoint::content {

enum class TutorView { Welcome, Lecture, Hint, Solution, Explain };

class TutorWindow : public forms::Form {
 public:
  explicit TutorWindow(TutorHost& host);
  ~TutorWindow() override;

  forms::Spread spread1{*this, "spread1"};
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton cmdPrevHint{*this, "cmdPrevHint"};
  forms::CommandButton cmdNextHint{*this, "cmdNextHint"};
  forms::ControlArray<forms::CommandButton> CmdPage{*this, "CmdPage"};

  forms::Menu mLecture{*this, "mLecture"};
  forms::Menu mIntro{*this, "mIntro"};
  forms::Menu mChart{*this, "mChart"};
  forms::Menu mnupg1{*this, "mnupg1"};
  forms::Menu mnupg2{*this, "mnupg2"};
  forms::Menu mLthCr{*this, "mLthCr"};
  forms::Menu mnusolution{*this, "mnusolution"};
  std::array<std::unique_ptr<forms::Menu>, 12> mnupg;
  forms::Menu mHint{*this, "mHint"};
  std::array<std::unique_ptr<forms::Menu>, 2> mnuhint;
  forms::Menu nexthint{*this, "nexthint"};
  forms::Menu prevhint{*this, "prevhint"};
  forms::Menu mnuExpErr{*this, "mnuExpErr"};
  forms::Menu ansmenu{*this, "ansmenu"};
  forms::Menu closemenu{*this, "closemenu"};

  // The work area's "&Tutor" button and the wrong-answer box's "E&xplain Error".
  void OpenFromTutorButton();
  void OpenFromWrongBox();

  // The views.
  void ShowLecturePage(int page);
  void LectureEntry(int page);
  void NextPage();
  void PrevPage();
  void ShowHint(int hint);
  void ShowSolution();
  void ShowExplanation();
  void CloseWindow();
  void ResetTutorMenus();

  // The menu entry of lecture page n.
  forms::Menu& PageEntry(int page);

  // Window state kept while hidden.
  std::int16_t LecturePage = 0;
  std::int16_t FocusedPageButton = -1;
  std::int16_t PageRedrawPending = 0;
  TutorView View() const { return view_; }

  // The surface of the window for a view's printing (pixels), and the page
  // tools over it (formula and curve on this window).
  shell::PageSurface& Page();
  PageTools& Tools();
  // A normal curve of threepoint's style on the window, its base line's left
  // end at (x, y) pixels; the page's font and colour come back after it. It
  // is made smaller where it would not fit: its axis and the label at its
  // end within the window's width, its peak below `top` (pixels; < 0: none),
  // the end of the text above it.
  void DrawCurve(double x, double y, const shell::RozurColours& colours, float z1, float z2,
                 const std::array<std::string, 3>& labels, double top = -1);
  // Moves the drawing box to (left, top) pixels by the family's placement (a
  // negative left keeps the box's), inside the client area and above the
  // visible buttons.
  void PlaceDrawArea(double left, double top) { frame_.PlaceDrawArea(left, top, false); }

 protected:
  void design() override;

 private:
  bool certification() const { return host_.Mode() == 3; }
  void place();
  void placeAtItsSize();
  void lockForCertification();
  void hintButtons(bool visible);
  void freshPage();
  void record() const;
  void showNetwork(NetworkPicture picture, double left, double top);

  TutorHost& host_;
  network::TutorFrame frame_;
  TutorView view_ = TutorView::Welcome;
  std::unique_ptr<PageTools> tools_;
};

}  // namespace threepoint::content
