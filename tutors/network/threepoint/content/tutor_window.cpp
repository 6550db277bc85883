/*
 * Runs the help window whose single surface shows the welcome picture, a lecture page, a hint, a
 * solution or an error explanation. Each Show method follows one path: set menus and buttons for
 * its view, take a fresh page, clear the window, print through the page tools, then record what is
 * shown. The host supplies the mode, the step's inputs and the network pictures, and is told when
 * a solution has been shown and when the window closes. LecturePage and PageRedrawPending outlive
 * the single views, so paging can resume where the lecture was left. freshPage must come before
 * printing, because the views use the page tools directly.
 */
#include "tutors/network/threepoint/content/tutor_window.h"

#include <algorithm>
#include <cmath>

#include "exprview/canvas_device.h"
#include "exprview/expr_view.h"
#include "exprview/reading.h"
#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "shell/pages/check_mark.h"
#include "shell/stats/normal_curve.h"
#include "tutors/network/threepoint/content/lecture_pages.h"
#include "tutors/network/threepoint/ztable/curve_style.h"

namespace threepoint::content {

namespace {

// Captions of lecture pages 4 to 15, in menu order: entry 0 belongs to lecture page 4. The
// ampersand marks the access key, and each caption has its own: the digits 1 to 9, then 0, P and
// A, since pages 10 to 12 have no single digit left.
const char* kSolutionPages[12] = {"Page &1", "Page &2",  "Page &3",  "Page &4",
                                  "Page &5", "Page &6",  "Page &7",  "Page &8",
                                  "Page &9", "Page 1&0", "&Page 11", "P&age 12"};

// The formula display of the window: one object for the program's life.
exprview::ExprView& formulas() {
  static exprview::ExprView view;
  return view;
}

network::TutorFrameSettings frameSettings() {
  network::TutorFrameSettings s;
  s.window = {555, 1560, 8940, 5370};
  s.drawArea = {1080, 585, 5500, 4000};
  s.picture = {90, -45, 8430, 5145};
  s.prevPage = {6225, 4950, 1140, 330};
  s.nextPage = {7500, 4950, 1140, 330};
  return s;
}

}  // namespace

// The host is kept by reference and must outlive the window. frame_ is given references to the
// controls, which is sound because the class declares them before frame_ and so builds them first.
TutorWindow::TutorWindow(TutorHost& host)
    : forms::Form("hint"),
      host_(host),
      frame_({*this, Draw_Area, Picture1, CmdPage, mLecture, mHint, mnuExpErr, ansmenu, closemenu},
             frameSettings()) {
  // The page and hint entries are made here because design() dereferences them. Their control
  // index counts from 1 while the array counts from 0.
  for (std::size_t i = 0; i < mnupg.size(); ++i)
    mnupg[i] = std::make_unique<forms::Menu>(*this, "mnupg", static_cast<int>(i + 1));
  for (std::size_t i = 0; i < mnuhint.size(); ++i)
    mnuhint[i] = std::make_unique<forms::Menu>(*this, "mnuhint", static_cast<int>(i + 1));

  onLoad = [this] {
    // The precedence comparison marks a right row with the check mark.
    shell::RegisterCheckMarkFace();
    frame_.ScaleAndLoadPicture(1);
    // Parks the window far to the right until place() gives it its real position, so that loading
    // does not flash it on the screen.
    Left(30000 * shell::state().XFactor);
    lockForCertification();
    if (forms::Form* main = host_.MainWindow()) setOwner(main);
  };
  onActivate = [this] { place(); };

  mIntro.onClick = [this] { LectureEntry(0); };
  mnupg1.onClick = [this] { LectureEntry(1); };
  mnupg2.onClick = [this] { LectureEntry(2); };
  mLthCr.onClick = [this] { LectureEntry(3); };
  // The twelve solution pages follow the introduction (0), the two chart pages (1, 2) and the
  // example (3), so array index i opens lecture page i + 4. The index is captured by value because
  // the loop variable is gone when the click comes.
  for (std::size_t i = 0; i < mnupg.size(); ++i)
    mnupg[i]->onClick = [this, i] { LectureEntry(static_cast<int>(i) + 4); };
  mnuhint[0]->onClick = [this] { ShowHint(1); };
  mnuhint[1]->onClick = [this] { ShowHint(2); };
  cmdPrevHint.onClick = [this] { ShowHint(1); };
  cmdNextHint.onClick = [this] { ShowHint(2); };
  // Button 1 is next, button 0 previous. The reset enables the menu entry of the page being left,
  // as ShowLecturePage disables just the entry of the new page.
  CmdPage.onClick = [this](int i) {
    ResetTutorMenus();
    Draw_Area.Visible(false);
    if (i == 1)
      NextPage();
    else
      PrevPage();
  };
  // Gaining and losing the focus both store the index, so the value still names the button last
  // used after the focus has moved on. ShowLecturePage reads it to put the focus back; it is -1
  // until a page button has had the focus.
  CmdPage.onGotFocus = [this](int i) { FocusedPageButton = static_cast<std::int16_t>(i); };
  CmdPage.onLostFocus = [this](int i) { FocusedPageButton = static_cast<std::int16_t>(i); };
  nexthint.onClick = [this] { NextPage(); };
  prevhint.onClick = [this] { PrevPage(); };
  ansmenu.onClick = [this] { ShowSolution(); };
  mnuExpErr.onClick = [this] { ShowExplanation(); };
  closemenu.onClick = [this] { CloseWindow(); };
}

TutorWindow::~TutorWindow() = default;

void TutorWindow::design() {
  frame_.Design([this] {
    spread1.Move(630, 585, 7350, 4020);
    spread1.Visible(false);
    network::DesignHiddenButton(cmdPrevHint, "&Prev Hint", {6240, 4920, 1140, 330});
    network::DesignHiddenButton(cmdNextHint, "&Next Hint", {7500, 4920, 1140, 330});
    // Parents stand before their children here, and mnusolution has to exist as a submenu before
    // the loop below hangs the twelve pages under it.
    network::DesignMenuEntries({{&mIntro, &mLecture, "&Introduction"},
                                {&mChart, &mLecture, "THREEPOINT &Times"},
                                {&mnupg1, &mChart, "Page &1"},
                                {&mnupg2, &mChart, "Page &2"},
                                {&mLthCr, &mLecture, "E&xample"},
                                {&mnusolution, &mLecture, "&Solution"}});
    for (std::size_t i = 0; i < mnupg.size(); ++i)
      network::DesignMenuEntries({{mnupg[i].get(), &mnusolution, kSolutionPages[i]}});
    network::DesignMenuEntries({{mnuhint[0].get(), &mHint, "Hint &1"},
                                {mnuhint[1].get(), &mHint, "Hint &2"},
                                {&nexthint, nullptr, "&Next Hint", true},
                                {&prevhint, nullptr, "&Previous Hint", true}});
  });
}

// Pages 0 to 3 have entries of their own; the others map to the array by page - 4, so page 9 gives
// mnupg[5], captioned "Page 6". The clamp keeps the index in range for a page outside 0 to 15: 20
// gives the last entry, -1 the first of the array.
forms::Menu& TutorWindow::PageEntry(int page) {
  switch (page) {
    case 0:
      return mIntro;
    case 1:
      return mnupg1;
    case 2:
      return mnupg2;
    case 3:
      return mLthCr;
    default:
      return *mnupg[static_cast<std::size_t>(std::clamp(page, 4, 15) - 4)];
  }
}

// Makes a page on first use, so a caller may print before a view has been shown.
shell::PageSurface& TutorWindow::Page() {
  if (!tools_) freshPage();
  return frame_.Page();
}

PageTools& TutorWindow::Tools() {
  if (!tools_) freshPage();
  return *tools_;
}

// Replaces the page tools with new ones over a fresh page. References obtained earlier from
// Tools() end here and must not be kept across a change of view. The callbacks capture the window
// and look up tools_ when called, so they work on the page then current.
void TutorWindow::freshPage() {
  shell::PageSurface& page = frame_.FreshPage();
  tools_ = std::make_unique<PageTools>(page);
  PageTools& t = *tools_;
  forms::CommandButton& prev = CmdPage[0];
  t.prevButtonLeft = prev.Left();
  t.prevButtonTop = prev.Top();
  // Draws the formula at the page's current position and does not itself move that position on.
  // Without a canvas nothing is drawn or noted.
  t.formula = [this](std::string_view markup) {
    platform::gui::Canvas* canvas = this->canvas();
    if (!canvas) return;
    exprview::CanvasDevice dc(*canvas);
    float width = 0, height = 0;
    shell::PageSurface& on = tools_->page;
    const double x = on.X(), y = on.Y();
    if (formulas().DisplayText(dc, markup, static_cast<float>(x), static_cast<float>(y), 11, width,
                               height, 3, 3)) {
      // The records read the root sign as "sqrt" in the page's 8-bit text.
      const std::string shown = exprview::Reading(markup);
      std::string text = shown;
      // Replaces each root sign in turn; the loop ends because the replacement holds no root sign.
      // The unchanged reading is passed along as well.
      for (std::size_t at; (at = text.find("\u221A")) != std::string::npos;)
        text.replace(at, std::string("\u221A").size(), "sqrt");
      // The noted area is at least one text line high, even when the formula measures lower.
      on.NoteText(QRectF(x, y, width, std::max<double>(height, on.LineHeight())), text, shown);
    }
  };
  t.curve = [this](double x, double y, const CurveRequest& c) {
    DrawCurve(
        x, y,
        {forms::QBColor(c.colours[0]), forms::QBColor(c.colours[1]), forms::QBColor(c.colours[2])},
        c.z1, c.z2, c.labels, c.top);
  };
}

void TutorWindow::DrawCurve(double x, double y, const shell::RozurColours& colours, float z1,
                            float z2, const std::array<std::string, 3>& labels, double top) {
  shell::PageSurface& page = Page();
  const platform::gui::FontSpec font = page.CurrentFont();
  const QColor colour = page.Color();
  // The curve library sizes the curve by the screen (an axis 480 pixels
  // times the width factor on a 640-pixel screen, a peak 170 pixels times
  // the height factor on a 480-pixel one), and the style scales the factors
  // by the screen class's; a window that does not grow as much gets the
  // curve made smaller to fit it.
  const shell::ShellState& s = shell::state();
  // With all factors 1 on a 640 x 480 screen the axis is 480 x 0.6 = 288 pixels and the peak 170 x
  // 0.4 = 68. If there is room for just 240, the width factor becomes 0.6 x 240 / 288 = 0.5; with
  // 51 pixels above, the height factor becomes 0.3. The two shrink independently, and the curve is
  // never enlarged.
  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  float widthFactor = 0.6f, heightFactor = 0.4f;
  const double axis = 480.0 * widthFactor * s.XFactor * screen.widthPixels / 640.0;
  // Half the width of the end label is kept free, as that label is taken to stand centred under
  // the axis end, plus a margin of 4 pixels.
  const double room = page.Width() - x - page.TW("0.0000") / 2 - 4;
  // The test for positive room keeps the factor from becoming zero or negative; without room the
  // standard size stays. The height below is guarded in the same way.
  if (axis > room && room > 0) widthFactor = static_cast<float>(widthFactor * room / axis);
  const double peak = 170.0 * heightFactor * s.YFactor * screen.heightPixels / 480.0;
  const double above = y - top - 4;
  if (top >= 0 && peak > above && above > 0)
    heightFactor = static_cast<float>(heightFactor * above / peak);
  shell::DrawNormalRozur(*this, x, y, widthFactor, heightFactor, colours, 0, 4, z1, z2, labels[0],
                         labels[1], labels[2], CurveAreaRule(), CurveStyle());
  page.canvas().setFont(font);
  page.Color(colour);
  page.MoveTo(x, y);
}

// Centres over the main window when the factors are snapped and there is one, otherwise on the
// screen. A main window at 1000, 12000 wide, puts a window 9500 wide at 1000 + 2500 / 2 = 2250.
// Left uses the width from before the resize below, hence placeAtItsSize.
void TutorWindow::place() {
  const shell::ShellState& s = shell::state();
  const forms::Form* main = host_.MainWindow();
  if (s.FactorSnapped != 0 && main) {
    Top(main->Top() + 700 * s.YFactor);
    Left(main->Left() + (main->Width() - Width()) / 2);
  } else {
    Top(700 * s.YFactor);
    Left((forms::Screen().Width() - Width()) / 2);
  }
  Width(9500 * s.XFactor);
  Height(6400 * s.YFactor);
  lockForCertification();
}

// Activation centres the window by the width it had before; sized first, it
// stands centred at once, whether or not the window system has activated it
// by the time it is first seen.
void TutorWindow::placeAtItsSize() {
  const shell::ShellState& s = shell::state();
  Width(9500 * s.XFactor);
  Height(6400 * s.YFactor);
  place();
}

// Disabling the two top menus closes the way to their entries. CloseWindow enables all menus
// again, so the lock has to be repeated at every opening and not just on load.
void TutorWindow::lockForCertification() {
  if (!certification()) return;
  mLecture.Enabled(false);
  mHint.Enabled(false);
}

void TutorWindow::hintButtons(bool visible) {
  cmdPrevHint.Visible(visible);
  cmdNextHint.Visible(visible);
}

// Common starting point of the views: entries enabled, hint and page buttons and the welcome
// picture hidden. A view must call it before disabling its own entry or showing its buttons, or
// the reset undoes that. In certification the entries are left as they are.
void TutorWindow::ResetTutorMenus() {
  if (!certification()) {
    mHint.Enabled(true);
    for (auto& m : mnuhint) m->Enabled(true);
    mnupg1.Enabled(true);
    mnupg2.Enabled(true);
    mIntro.Enabled(true);
    mLthCr.Enabled(true);
    for (auto& m : mnupg) m->Enabled(true);
  }
  hintButtons(false);
  frame_.PageButtons(false);
  Picture1.Visible(false);
}

// Does nothing in demonstration mode. Loading comes before placing, because onLoad moves the
// window off the screen.
void TutorWindow::OpenFromTutorButton() {
  if (host_.Mode() == 1) return;
  if (!IsLoaded()) Load();
  host_.Opening();
  view_ = TutorView::Welcome;
  Picture1.Visible(true);
  lockForCertification();
  // Placed and sized here, not only when the window system activates it:
  // an owned window that is not activated would stay where Load put it,
  // off the screen at its design size, which cuts off the page buttons.
  placeAtItsSize();
  Show(forms::vbModeless, host_.MainWindow());
  record();
}

void TutorWindow::OpenFromWrongBox() {
  if (!IsLoaded()) Load();
  host_.Opening();
  lockForCertification();
  // The error entry is made visible on this route; CloseWindow hides it again, so a later opening
  // by the Tutor button does not offer it.
  mnuExpErr.Visible(true);
  mnuExpErr.Enabled(false);
  placeAtItsSize();
  Show(forms::vbModeless, host_.MainWindow());
  ShowExplanation();
}

// Stores the page before showing it, since ShowLecturePage does not touch LecturePage. Calling
// that method directly would leave next and previous counting from the old page.
void TutorWindow::LectureEntry(int page) {
  LecturePage = static_cast<std::int16_t>(page);
  ResetTutorMenus();
  PageEntry(page).Enabled(false);
  ShowLecturePage(page);
}

void TutorWindow::ShowLecturePage(int page) {
  const network::Hourglass busy;
  page = std::clamp(page, 0, kLecturePages - 1);
  view_ = TutorView::Lecture;
  Draw_Area.Visible(false);
  ansmenu.Enabled(true);
  if (!certification()) mHint.Enabled(true);
  mnuExpErr.Enabled(true);
  Picture1.Visible(false);
  spread1.Visible(false);
  frame_.PageButtons(true);
  CmdPage[1].Enabled(page != kLecturePages - 1);
  CmdPage[0].Enabled(page != 0);
  nexthint.Enabled(CmdPage[1].Enabled());
  prevhint.Enabled(CmdPage[0].Enabled());
  // Gives the focus back to the page button last used, unless it has just been disabled (previous
  // on page 0, next on the last page) or the window is not visible. The buttons' enabled states
  // must therefore be set first.
  if ((FocusedPageButton == 0 || FocusedPageButton == 1) && CmdPage[FocusedPageButton].Enabled() &&
      Visible())
    CmdPage[FocusedPageButton].SetFocus();
  PageEntry(page).Enabled(false);
  Caption(LectureCaption(page));
  freshPage();
  Cls();
  PrintLecturePage(*tools_, page);
  record();
}

void TutorWindow::NextPage() {
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  // On the last page the number stays and the same page is printed again.
  LecturePage = static_cast<std::int16_t>(std::min<int>(LecturePage + 1, kLecturePages - 1));
  ShowLecturePage(LecturePage);
}

void TutorWindow::PrevPage() {
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  // After a solution or explanation, previous returns to the lecture page that view covered: from
  // page 5 the number goes to 6 here and back to 5 below. Without the flag it would skip to page
  // 4.
  if (PageRedrawPending == 1) {
    PageRedrawPending = 0;
    ++LecturePage;
  }
  LecturePage = static_cast<std::int16_t>(std::max(0, LecturePage - 1));
  ShowLecturePage(LecturePage);
}

void TutorWindow::ShowHint(int hint) {
  if (certification()) return;
  // Anything but 2 counts as hint 1, so exactly one of the two entries, and one of the two
  // buttons, is enabled below.
  hint = hint == 2 ? 2 : 1;
  view_ = TutorView::Hint;
  ResetTutorMenus();
  mnuhint[0]->Enabled(hint != 1);
  mnuhint[1]->Enabled(hint != 2);
  hintButtons(true);
  cmdPrevHint.Enabled(hint == 2);
  cmdNextHint.Enabled(hint == 1);
  Draw_Area.Visible(false);
  spread1.Visible(false);
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  Caption(HintCaption(hint));
  freshPage();
  Cls();
  // A hint sets the network hook alone; the grid and work area hooks are set for the solution,
  // which writes answers there.
  StepHooks hooks;
  hooks.network = [this](NetworkPicture p, double left, double top) { showNetwork(p, left, top); };
  PrintHint(*tools_, host_.Step(), hooks, hint);
  record();
}

void TutorWindow::showNetwork(NetworkPicture picture, double left, double top) {
  // The box gets its place and height before the picture is drawn into it, and is shown last. The
  // foot is asked for first, with the box as it stands, and lets the box give up its blank part.
  frame_.PlaceDrawArea(left, top, true, host_.NetworkFoot(Draw_Area, picture));
  host_.DrawNetwork(Draw_Area, picture);
  Draw_Area.Visible(true);
}

void TutorWindow::ShowSolution() {
  const network::Hourglass busy;
  view_ = TutorView::Solution;
  ResetTutorMenus();
  Draw_Area.Visible(false);
  Draw_Area.Cls();
  spread1.Visible(false);
  Caption("Solution");
  ansmenu.Enabled(false);
  mnuExpErr.Enabled(true);
  if (!certification()) mHint.Enabled(true);
  // Tells PrevPage that the lecture page was covered and has to be shown again.
  PageRedrawPending = 1;
  freshPage();
  Cls();
  StepHooks hooks;
  hooks.network = [this](NetworkPicture p, double left, double top) { showNetwork(p, left, top); };
  // The grid is filled while still hidden and then shown complete.
  hooks.activityGrid = [this] {
    host_.FillActivityGrid(spread1);
    spread1.Visible(true);
  };
  hooks.workAreaPaths = [this] { host_.WorkAreaPaths(); };
  hooks.workAreaCritical = [this] { host_.WorkAreaCritical(); };
  PrintSolution(*tools_, host_.Step(), hooks);
  record();
  // Comes last because it settles the step and restarts the item's attempts; the printing and the
  // record above read the step as it was before that.
  host_.SolutionShown();
}

void TutorWindow::ShowExplanation() {
  const network::Hourglass busy;
  view_ = TutorView::Explain;
  Draw_Area.Visible(false);
  Caption("Explain Error");
  mnuExpErr.Enabled(false);
  ansmenu.Enabled(true);
  PageRedrawPending = 1;
  ResetTutorMenus();
  frame_.PageButtons(false);
  spread1.Visible(false);
  freshPage();
  Cls();
  // The host prints the explanation on this window, so the fresh page, its font size and bold must
  // be in place before Explain is called.
  tools_->page.FontSize(9.75 * shell::state().FontFactor);
  tools_->page.Bold(true);
  host_.Explain(*this);
  record();
}

// Puts menus, buttons and caption back to the welcome state, then hides the window without
// unloading it. LecturePage is kept.
void TutorWindow::CloseWindow() {
  for (forms::Menu* m : {&mLecture, &mIntro, &mChart, &mnupg1, &mnupg2, &mLthCr, &mnusolution,
                         &mHint, &nexthint, &prevhint, &mnuExpErr, &ansmenu, &closemenu})
    m->Enabled(true);
  for (auto& m : mnupg) m->Enabled(true);
  for (auto& m : mnuhint) m->Enabled(true);
  for (forms::CommandButton* b : {&cmdPrevHint, &cmdNextHint, &CmdPage[0], &CmdPage[1]})
    b->Enabled(true);
  ResetTutorMenus();
  Draw_Area.Visible(false);
  spread1.Visible(false);
  mnuExpErr.Visible(false);
  Cls();
  Caption("Tutor");
  view_ = TutorView::Welcome;
  Hide();
  const shell::ShellState& s = shell::state();
  // Moved and sized after hiding, so the change is not seen. The width is set before Left, which
  // centres by it.
  Top(700 * s.YFactor);
  Width(9500 * s.XFactor);
  Height(6400 * s.YFactor);
  Left((forms::Screen().Width() - Width()) / 2);
  Picture1.Visible(false);
  // Last, so the program's windows come back when this one is already hidden.
  host_.Closed();
}

void TutorWindow::record() const {
  const StepInputs in = host_.Step();
  frame_.Record(host_.Mode(), in.step, view_ != TutorView::Welcome, in.question);
}

}  // namespace threepoint::content
