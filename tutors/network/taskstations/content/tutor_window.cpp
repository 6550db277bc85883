/*
 * Runs one window that swaps between the tutor picture, lecture pages, a hint, the error
 * explanation and the worked solution. A view switch sets view_, calls fresh() to hide the boxes
 * and get the page surface, then sets menus and buttons, prints and ends in record(). Session data
 * is pulled through the hooks at each switch, so a view shows the numbers current at that moment.
 * Opening goes through prepare(), then a view, then showModal(); closing hides the form, which
 * stays loaded for the next opening.
 */
#include "tutors/network/taskstations/content/tutor_window.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "shell/frame/state.h"
#include "tutors/network/taskstations/content/lecture_pages.h"

namespace taskstations::content {

namespace {

// prevPage and nextPage are the same rectangles design() gives the Prev Hint and Next Hint
// buttons, so a view has to hide one pair before it shows the other.
network::TutorFrameSettings frameSettings() {
  network::TutorFrameSettings s;
  s.window = {885, 1575, 7530, 5100};
  s.drawArea = {1530, 540, 4470, 2400};
  s.picture = {3000, 1500, 1440, 1440};
  s.prevPage = {4860, 4680, 1140, 330};
  s.nextPage = {6120, 4680, 1140, 330};
  s.fixedBorder = true;
  s.idleMode = "idle";
  return s;
}

}  // namespace

TutorWindow::TutorWindow(TutorHooks hooks)
    : forms::Form("hint"),
      hooks_(std::move(hooks)),
      frame_({*this, Draw_Area, Picture1, CmdPage, mLecture, mHint, mnuExpErr, ansmenu, closemenu},
             frameSettings()) {
  onLoad = [this] {
    frame_.ScaleAndLoadPicture(0);
    if (hooks_.owner)
      if (forms::Form* main = hooks_.owner()) setOwner(main);
  };
  mHints1.onClick = [this] { ShowHint(1); };
  mHints2.onClick = [this] { ShowHint(2); };
  cmdprevHint.onClick = [this] { ShowHint(1); };
  cmdNextHint.onClick = [this] { ShowHint(2); };
  mnuExpErr.onClick = [this] { ShowExplanation(); };
  ansmenu.onClick = [this] { ShowSolution(); };
  closemenu.onClick = [this] { CloseWindow(); };
  // The first two topics share page 0. The page number is copied into the handler because this
  // array is gone once the constructor returns.
  const std::pair<forms::Menu*, int> topics[] = {
      {&mlLB, 0},     {&mlChart, 0},      {&mlCycleTime, 6}, {&mlStnNo, 9},
      {&mlGroup, 14}, {&mlIdleTimes, 18}, {&mlIdleEff, 20},  {&mlEff, 22}};
  for (const auto& [item, first] : topics)
    item->onClick = [this, p = first] { ShowLecturePage(p); };
  CmdPage.onClick = [this](int i) {
    if (i == 1)
      NextPage();
    else
      PrevPage();
  };
}

TutorWindow::~TutorWindow() = default;

void TutorWindow::design() {
  frame_.Design([this] {
    network::DesignHiddenButton(cmdprevHint, "&Prev Hint", {4860, 4680, 1140, 330});
    network::DesignHiddenButton(cmdNextHint, "&Next Hint", {6120, 4680, 1140, 330});
    Draw_Group.Move(1560, 2160, 4470, 2400);
    Draw_Group.Visible(false);
    Draw_Group.ScaleMode(forms::vbPixels);
    Draw_Group.AutoRedraw(true);
    Draw_Group.BackColor(forms::vbWhite);
    Draw_Group.BorderStyle(0);
    network::DesignMenuEntries({{&mlLB, &mLecture, "&Line Balancing"},
                                {&mlChart, &mLecture, "&Precedence Chart"},
                                {&mlCycleTime, &mLecture, "&Cycle Time"},
                                {&mlStnNo, &mLecture, "&Min Number Of Workstations"},
                                {&mlGroup, &mLecture, "&Task Groupings"},
                                {&mlIdleTimes, &mLecture, "&Idle Times"},
                                {&mlIdleEff, &mLecture, "Idle &Time Efficiency"},
                                {&mlEff, &mLecture, "&Efficiency"},
                                {&mHints1, &mHint, "Hint &1"},
                                {&mHints2, &mHint, "Hint &2"}});
  });
}

void TutorWindow::ShowLecturePage(int page) {
  // Clamping accepts an out-of-range number: -1 lands on page 0, and a number past the end lands
  // on the last page.
  LecturePage = std::clamp(page, 0, kLecturePages - 1);
  view_ = TutorView::Lecture;
  shell::PageSurface& surface = fresh();
  Caption(LectureCaption(LecturePage));
  cmdprevHint.Visible(false);
  cmdNextHint.Visible(false);
  mHints1.Enabled(true);
  mHints2.Enabled(true);
  mnuExpErr.Enabled(true);
  ansmenu.Enabled(true);
  frame_.PageButtons(true);
  CmdPage[0].Enabled(LecturePage != 0);
  CmdPage[1].Enabled(LecturePage != kLecturePages - 1);
  PrintLecturePage(surface, LecturePage);
  record();
}

// The bounds test keeps the last page from being printed and recorded a second time, which the
// clamp in ShowLecturePage would otherwise cause.
void TutorWindow::NextPage() {
  if (LecturePage < kLecturePages - 1) ShowLecturePage(LecturePage + 1);
}

void TutorWindow::PrevPage() {
  if (LecturePage > 0) ShowLecturePage(LecturePage - 1);
}

// Call this before showing a box or the page buttons: it hides them all, so anything made visible
// earlier would vanish again.
shell::PageSurface& TutorWindow::fresh() {
  Draw_Area.Visible(false);
  Draw_Group.Visible(false);
  Picture1.Visible(false);
  frame_.PageButtons(false);
  return frame_.FreshPage();
}

void TutorWindow::prepare() {
  if (!IsLoaded()) Load();
  const int step = hooks_.inputs ? hooks_.inputs().step : 1;
  // Reset at opening and not at closing, so SolutionShown() can still be asked after the modal
  // call has returned.
  solutionShown_ = false;
  mHints1.Visible(true);
  mHints2.Visible(step != 7);
  mHints1.Enabled(true);
  mHints2.Enabled(true);
  // Hints and the lecture are a practice aid.
  mHint.Enabled(!certification());
  mLecture.Enabled(!certification());
  LecturePage = FirstPageOfStep(step);
  ansmenu.Enabled(true);
  cmdprevHint.Visible(false);
  cmdNextHint.Visible(false);
}

// The place is scaled from the design position and, when snapped, counted from the main window's
// corner: with XFactor 1 and a main window at Left 300, the left edge is 300 + 855 = 1155. Without
// an owner, snapped is false and main is not dereferenced.
void TutorWindow::showModal(bool wait) {
  const shell::ShellState& s = shell::state();
  forms::Form* main = hooks_.owner ? hooks_.owner() : nullptr;
  const bool snapped = s.FactorSnapped != 0 && main != nullptr;
  Move((snapped ? main->Left() : 0) + 855 * s.XFactor,
       (snapped ? main->Top() : 0) + 1305 * s.YFactor, 7650 * s.XFactor, 5790 * s.YFactor);
  // A modal Show returns only after the window is hidden, so the view has to be complete before
  // this call.
  Show(wait ? forms::vbModal : forms::vbModeless, main);
}

void TutorWindow::OpenFromTutorButton(bool wait) {
  prepare();
  view_ = TutorView::Picture;
  fresh();
  Picture1.Visible(true);
  // prepare() leaves this entry's visibility alone, so both ways of opening set it themselves.
  mnuExpErr.Visible(false);
  Caption("Tutor");
  record();
  showModal(wait);
}

void TutorWindow::OpenToExplain(bool wait) {
  prepare();
  mnuExpErr.Visible(true);
  ShowExplanation();
  showModal(wait);
}

void TutorWindow::ShowHint(int n) {
  const TutorInputs in = hooks_.inputs();
  // Returning before fresh() leaves the view on show untouched when the hint is refused.
  if (certification() || (in.step == 7 && n != 1)) return;
  view_ = TutorView::Hint;
  shell::PageSurface& page = fresh();
  Caption("Hint " + std::to_string(n));
  mHints1.Enabled(n != 1);
  mHints2.Enabled(n != 2);
  cmdprevHint.Visible(in.step != 7);
  cmdNextHint.Visible(in.step != 7);
  // The buttons copy the menu state just set: on hint 1 the Hint 1 entry is off, so Prev is off
  // and Next is on; on hint 2 it is the reverse.
  cmdprevHint.Enabled(mHints1.Enabled());
  cmdNextHint.Enabled(mHints2.Enabled());
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  PrintHint(page, in, n);
  record();
}

void TutorWindow::ShowExplanation() {
  view_ = TutorView::Explain;
  shell::PageSurface& page = fresh();
  Caption("Explain Error");
  mnuExpErr.Enabled(false);
  ansmenu.Enabled(true);
  mHints1.Enabled(true);
  mHints2.Enabled(true);
  cmdprevHint.Visible(false);
  cmdNextHint.Visible(false);
  PrintExplanation(page, hooks_.inputs());
  record();
}

void TutorWindow::ShowSolution() {
  const network::Hourglass busy;
  view_ = TutorView::Solution;
  const TutorInputs in = hooks_.inputs();
  shell::PageSurface& page = fresh();
  Caption("Solution");
  ansmenu.Enabled(false);
  mnuExpErr.Enabled(true);
  mHints1.Enabled(true);
  mHints2.Enabled(true);
  cmdprevHint.Visible(false);
  cmdNextHint.Visible(false);
  solutionShown_ = true;
  PrintSolution(page, in);
  if (in.step == 1 || in.step == 4) {
    // The window's scale is pixels; the places are twips at design. At step 4
    // the diagram's box ends where the station chart's begins.
    const shell::ShellState& st = shell::state();
    // Turns design twips into scaled pixels. With YFactor 1 and 15 twips per pixel, the step 4
    // diagram is 2160 / 15 = 144 high; from its top at 540 / 15 = 36 it ends at 180, which is
    // where 2700 / 15 puts the grouping box.
    const double down = st.YFactor / forms::twipsPerPixelY();
    Draw_Area.Height((in.step == 4 ? 2700 - 540 : 2400) * down);
    Draw_Area.Visible(true);
    if (hooks_.drawDiagram) hooks_.drawDiagram(Draw_Area);
  }
  if (in.step == 4) {
    // Under the diagram: 2700 twips down at design.
    Draw_Group.Top(2700 * shell::state().YFactor / forms::twipsPerPixelY());
    Draw_Group.Visible(true);
    if (hooks_.drawGrouping) hooks_.drawGrouping(Draw_Group);
  }
  record();
}

// Hides the form without unloading it, so the next prepare() finds it loaded and skips Load().
void TutorWindow::CloseWindow() {
  cmdprevHint.Visible(false);
  cmdNextHint.Visible(false);
  Cls();
  Draw_Area.Visible(false);
  Draw_Group.Visible(false);
  Picture1.Visible(false);
  Caption("Tutor");
  mnuExpErr.Visible(false);
  view_ = TutorView::Picture;
  Hide();
}

// Missing hooks fall back to mode 0 and the default inputs, step 1. The last argument is false
// only while the tutor picture is the view.
void TutorWindow::record() const {
  const TutorInputs in = hooks_.inputs ? hooks_.inputs() : TutorInputs{};
  frame_.Record(hooks_.sessionMode ? hooks_.sessionMode() : 0, in.step,
                view_ != TutorView::Picture);
}

}  // namespace taskstations::content
