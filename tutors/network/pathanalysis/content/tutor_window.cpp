/*
 * Builds the Tutor window and its menus, and passes each click to TutorLogic before showing the
 * outcome. Nearly all actions take the same path: a logic method changes the state, then
 * refreshView copies that state to the controls and prints the view through printView. Opening
 * loads the window first, prints, and only then shows it modally; closing hides it and reports
 * through onClosed. The logic object is the one source for what is visible and enabled, so a
 * change made directly on a control it covers lasts only until the next apply.
 */
#include "tutors/network/pathanalysis/content/tutor_window.h"

#include <cstring>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace pathanalysis::content {

// The page and group menus are made here because design captions them and hangs them in the menu
// tree, so they must exist before it runs.
TutorWindow::TutorWindow(PathState& state) : forms::Form("hint"), state_(state) {
  // The "&Lecture" menu: a sub-menu for each run of pages under one caption,
  // and one item a page.
  const char* groupCaption = nullptr;
  for (int page = 0; page < kLecturePages; ++page) {
    const LecturePageRow& row = kLectureTable[static_cast<std::size_t>(page)];
    // A new group starts when the caption differs from the row before, or after a row without a
    // page name. Rows A, A, B without a page, A give two groups, both captioned A. design walks
    // the table by the same test; if the two differed, it would index groups_ wrongly.
    if (row.page != nullptr &&
        (groupCaption == nullptr || std::strcmp(groupCaption, row.menu) != 0))
      groups_.push_back(
          std::make_unique<forms::Menu>(*this, "mLectureGroup", static_cast<int>(groups_.size())));
    groupCaption = row.page == nullptr ? nullptr : row.menu;
    pageItems_.push_back(std::make_unique<forms::Menu>(*this, "mLectureItem", page));
  }
  // The page number is captured by value, so each item keeps its own page after the loop ends.
  for (int page = 0; page < kLecturePages; ++page)
    PageItem(page).onClick = [this, page] { LectureItem(page); };
  onLoad = [this] {
    Width(9500);
    Height(6050);
    logic.Load(state_);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    // The box along the bottom edge takes the height of the picture as drawn
    // for this screen before it is drawn, so the whole picture shows; the
    // height is given in the window's own scale (pixels), not in twips.
    if (const shell::VaultBitmap v = shell::loadVaultBitmap("zephtutm.bmp"); v.bitmap) {
      const shell::BitmapFactors f =
          shell::bitmapFactors(shell::state(), platform::gui::screenMetrics());
      const shell::DrawnSize drawn =
          shell::drawnBitmapSize(v.bitmap->width(), v.bitmap->height(), f.px);
      Picture1.Height(twipsToUnitsH(drawn.height * forms::twipsPerPixelY()));
    }
    shell::LoadResourceBitmap(Picture1, "zephtutm.bmp");
    if (shell::state().mainWindow != nullptr) setOwner(shell::state().mainWindow);
  };
  // Activation places the window and refreshes the controls but does not print, so the page
  // printed before the showing stays.
  onActivate = [this] {
    place();
    logic.Activate(state_);
    apply();
  };
  mHint1.onClick = [this] {
    logic.Hint1(state_);
    refreshView();
  };
  mHint2.onClick = [this] {
    logic.Hint2(state_);
    refreshView();
  };
  hint11.onClick = [this] {
    logic.SingleHint(state_);
    refreshView();
  };
  // The pointer is set to 11 while the solution is prepared and printed, and goes back to 0 once
  // refreshView returns.
  ansmenu.onClick = [this] {
    forms::Screen().MousePointer(11);
    logic.Solution(state_);
    refreshView();
    forms::Screen().MousePointer(0);
  };
  mExplain.onClick = [this] {
    forms::Screen().MousePointer(11);
    logic.Explain(state_);
    refreshView();
    forms::Screen().MousePointer(0);
  };
  CmdPage.onClick = [this](int i) {
    if (i == 1)
      logic.NextPageButton(state_);
    else
      logic.PrevPageButton(state_);
    refreshView();
  };
  // The hint menus click the page buttons instead of calling the logic, so both ways run the same
  // handler. The buttons are added in design, hence the check that they exist.
  mNextHint.onClick = [this] {
    if (CmdPage.exists(1)) CmdPage[1].click();
  };
  mPrevHint.onClick = [this] {
    if (CmdPage.exists(0)) CmdPage[0].click();
  };
  mClose.onClick = [this] { closeWindow(); };
}

void TutorWindow::design() {
  Caption("Tutor");
  BackColor(forms::vbWhite);
  ForeColor(forms::vbBlack);
  AutoRedraw(true);
  MinButton(false);
  MaxButton(false);
  ControlBox(false);
  ShowInTaskbar(false);
  font({"MS Sans Serif", 9.75, true});
  // Placed in twips, as the forms runtime converts them at this screen's
  // twips a pixel; the window draws in pixels once everything is placed.
  Move(30000, 0, 9500, 6050);

  Draw_Area.Visible(false);
  Draw_Area.ScaleMode(3);
  Draw_Area.AutoRedraw(true);
  Draw_Area.FillStyle(0);
  Draw_Area.FillColor(forms::QBColor(13));
  Draw_Area.AutoSize(true);
  Draw_Area.BorderStyle(0);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.font({"Courier New", 7.5, true});
  // Index 1 is the next button and sits on the right: prev ends at 6705 + 1140 = 7845, which
  // leaves a gap of 165 before next at 8010.
  forms::CommandButton& next = CmdPage.add(1);
  next.Caption("&Next Page");
  next.Visible(false);
  next.Move(8010, 4950, 1140, 330);
  next.font({"MS Sans Serif", 8.25, true});
  forms::CommandButton& prev = CmdPage.add(0);
  prev.Caption("&Prev Page");
  prev.Visible(false);
  prev.Move(6705, 4950, 1140, 330);
  prev.font({"MS Sans Serif", 8.25, true});
  Picture1.Visible(false);
  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.Align(2);
  Picture1.AutoSize(true);

  mLecture.Caption("&Lecture");
  std::size_t group = 0;
  const char* groupCaption = nullptr;
  for (int page = 0; page < kLecturePages; ++page) {
    const LecturePageRow& row = kLectureTable[static_cast<std::size_t>(page)];
    forms::Menu& item = PageItem(page);
    // A row without a page name is a lecture page of its own: it hangs directly under the Lecture
    // menu with the menu text as its caption, and ends the current run.
    if (row.page == nullptr) {
      item.setParentMenu(&mLecture);
      item.Caption(row.menu);
      groupCaption = nullptr;
      continue;
    }
    if (groupCaption == nullptr || std::strcmp(groupCaption, row.menu) != 0) {
      forms::Menu& g = *groups_[group++];
      g.setParentMenu(&mLecture);
      g.Caption(row.menu);
      groupCaption = row.menu;
    }
    // group already points past the open run, hence the -1. It is at least 1 here, because a null
    // groupCaption has just opened a group.
    item.setParentMenu(groups_[group - 1].get());
    item.Caption(row.page);
  }
  mHints.Caption("&Hints");
  mHint1.setParentMenu(&mHints);
  mHint1.Caption("Hint &1");
  mHint2.setParentMenu(&mHints);
  mHint2.Caption("Hint &2");
  hint11.Caption("&Hint");
  hint11.Visible(false);
  hint11.Enabled(false);
  mNextHint.Caption("&Next Hint");
  mNextHint.Visible(false);
  mPrevHint.Caption("&Previous Hint");
  mPrevHint.Visible(false);
  mExplain.Caption("E&xplain Error");
  mExplain.Visible(false);
  ansmenu.Caption("&Solution");
  mClose.Caption("&Close");
  ScaleMode(3);
}

void TutorWindow::place() {
  const shell::ShellState& s = shell::state();
  double left = 50 * s.XFactor, top = 660 * s.YFactor;
  // Only with FactorSnapped at -1 is the place counted from the main window's corner; with XFactor
  // 1 and that window at left 200, the tutor goes to 250 instead of 50.
  if (s.FactorSnapped == -1 && s.mainWindow != nullptr) {
    left += s.mainWindow->Left();
    top += s.mainWindow->Top();
  }
  Move(left, top, 9500 * s.XFactor, 6050 * s.YFactor);
}

void TutorWindow::apply() {
  const TutorMenus& m = logic.menus;
  auto set = [](forms::Menu& item, const ItemState& st) {
    item.Visible(st.visible);
    item.Enabled(st.enabled);
  };
  // Only the enabled state is copied for the Lecture menu; its visible state in the logic is not
  // used here.
  mLecture.Enabled(m.lecture.enabled);
  for (int page = 0; page < kLecturePages; ++page)
    PageItem(page).Enabled(m.pageItem[static_cast<std::size_t>(page)]);
  set(mHints, m.hints);
  set(mHint1, m.hint1);
  set(mHint2, m.hint2);
  set(hint11, m.hint);
  set(mExplain, m.explain);
  set(ansmenu, m.solution);
  set(mClose, m.close);
  auto setButton = [this](int index, const PageButton& st) {
    if (!CmdPage.exists(index)) return;
    CmdPage[index].Caption(st.caption);
    CmdPage[index].Visible(st.visible);
    CmdPage[index].Enabled(st.enabled);
  };
  setButton(1, m.next);
  setButton(0, m.prev);
  Caption(logic.caption);
  Picture1.Visible(logic.titlePicture);
  // This can hide the drawing box but never shows it; showing is left to the printer, which also
  // sets the flag.
  if (!logic.drawingBox) Draw_Area.Visible(false);
}

// Loading comes first because the page buttons do not exist before it. The first apply hides an
// old drawing if the logic dropped it, and the second sets the controls again with drawingBox as
// the printer left it.
void TutorWindow::refreshView() {
  const bool loaded = IsLoaded();
  if (!loaded) Load();
  apply();
  Cls();
  if (printView) printView(*this);
  apply();
}

void TutorWindow::LectureItem(int page) {
  logic.ShowLecturePage(state_, page);
  refreshView();
}

void TutorWindow::showModal() {
  if (!IsLoaded()) Load();
  if (onOpening) onOpening();
  place();
  Show(forms::vbModal, shell::state().mainWindow);
  // A modal Show returns once the window is hidden, so this runs after closing, not while the
  // student reads.
  Picture1.Visible(true);
}

void TutorWindow::OpenFromTutorButton() {
  if (!IsLoaded()) Load();
  logic.OpenFromTutorButton(state_);
  refreshView();
  showModal();
}

void TutorWindow::OpenFromWrongBox(const std::string& captionBefore, const HintFlags& hintsBefore) {
  if (!IsLoaded()) Load();
  logic.FromWrongBox(state_, captionBefore, hintsBefore);
  refreshView();
  showModal();
}

// The logic closes first, since its result says whether the answer is to be shown. The window is
// cleared, moved far right and hidden before onClosed runs, so the program gets control back with
// the tutor out of the way; place brings it back at the next opening.
void TutorWindow::closeWindow() {
  const CloseResult r = logic.Close(state_);
  Cls();
  apply();
  Move(30000, Top());
  Hide();
  if (onClosed) onClosed(r.showCorrectAnswer);
}

}  // namespace pathanalysis::content
