/*
 * Draws lecture pages, hints and worked solutions on one form and keeps its menus and buttons in
 * step with the page in view. Open places the window and picks what it starts with; after that the
 * handlers clear up with ResetTutorPage and call ShowLecturePage, ShowHint or ShowSolution, which
 * set the page state again. Command1 and Command2 are shared between kinds of page, so their
 * handlers go by hintLevel_, solutionPage_ and lecturePage_. The drawing is left to TutorPages
 * through a PageWriter, while opening tables, closing and reporting a page go out through
 * callbacks.
 */
#include "tutors/failuretime/lib/ui/tutor_window.h"

#include <algorithm>

#include "platform/forms/dialogs.h"
#include "shell/frame/calculator.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace failuretime::ui {

TutorWindow::TutorWindow(const TutorPages& pages, const TutorWindowSettings& place)
    : forms::Form("frmHint"), pages_(pages), place_(place) {
  onLoad = [this] {
    Move(30000, place_.top, place_.width, place_.height);
    shell::ScaleForm(*this);
    scaleSurface();
    shell::LoadResourceBitmap(Picture2, "zephtutm.bmp");
    shell::LoadPictureFile(piccalc, "calc.bmp");
  };
  // The inside changes as the window shows its menu bar and title.
  onResize = [this] { placePageButtons(); };
  onUnload = [this](int&) {
    setOwner(nullptr);
    shell::calculator().HideCalculator();
  };
  for (int i = 0; i < kLectureItems; ++i)
    mnupg[static_cast<std::size_t>(i)].onClick = [this, i] {
      ResetTutorPage();
      ShowLecturePage(i + 1);
    };
  // The page buttons browse the lecture, or the pages of the solution.
  Command2.onClick = [this] {
    // Read before ResetTutorPage, which sets solutionPage_ to 0. The two buttons treat a solution
    // as a pair of pages: this one goes to 1, the other to 2.
    const bool solution = solutionPage_ > 0;
    ResetTutorPage();
    if (solution)
      ShowSolution(1);
    else
      ShowLecturePage(lecturePage_ - 1);
  };
  Command1.onClick = [this] {
    const bool solution = solutionPage_ > 0;
    // A hint in view takes precedence over the lecture and the solution. At the last level the
    // click does nothing, and the page stays as it is.
    const int hint = hintLevel_;
    if (hint > 0) {
      // The page button browsing the hint levels.
      if (hint < pages_.HintLevels()) {
        ResetTutorPage();
        ShowHint(hint + 1);
      }
      return;
    }
    ResetTutorPage();
    if (solution)
      ShowSolution(2);
    else
      ShowLecturePage(lecturePage_ + 1);
  };
  for (int i = 0; i < 3; ++i)
    mnuHPg[static_cast<std::size_t>(i)].onClick = [this, i] {
      // ResetTutorPage leaves the page buttons alone, so without this the lecture's buttons would
      // stay on a hint. ShowHint brings Command1 back when the hints are browsed with it.
      Command1.Visible(false);
      Command2.Visible(false);
      ResetTutorPage();
      ShowHint(i + 1);
    };
  cmdNextHint.onClick = [this] {
    const int next = hintLevel_ + 1;
    // With no hint in view hintLevel_ is 0 and next would be 1, which the lower bound turns away.
    if (next >= 2 && next <= pages_.HintLevels()) {
      ResetTutorPage();
      ShowHint(next);
    }
  };
  mnuAnswer.onClick = [this] {
    lblcontinue.Visible(false);
    solutionShown_ = true;
    // Hidden first because ShowSolution touches these buttons just when there is more than one
    // page.
    Command1.Visible(false);
    Command2.Visible(false);
    ResetTutorPage();
    ShowSolution();
  };
  mnutable.onClick = [this] { tableClicked(); };
  piccalc.onClick = [] {
    if (!shell::calculator().ShowCalculator())
      forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                    forms::vbExclamation, shell::state().ProgramTitle);
  };
  tableButtons.onClick = [this](int i) { tableButtonClicked(i); };
  // Box i of a row belongs to table i + 1; the first argument is the row, which is also the index
  // into lookups_.
  firstLookup.onClick = [this](int i) { lookupClicked(0, i + 1); };
  secondLookup.onClick = [this](int i) { lookupClicked(1, i + 1); };
  mnuClose.onClick = [this] { closeClicked(); };
}

void TutorWindow::design() {
  Caption("Tutor");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  AutoRedraw(true);
  mnuLec.Caption("&Lecture");
  const int pages = pages_.LecturePageCount();
  const std::string submenu = pages_.LectureSubmenuCaption();
  mnuLecSub.setParentMenu(&mnuLec);
  // A menu without a caption of its own gets "-" and is hidden.
  mnuLecSub.Caption(submenu.empty() ? "-" : submenu);
  mnuLecSub.Visible(!submenu.empty());
  for (int g = 0; g < 3; ++g) {
    forms::Menu& m = mnuLecGroup[static_cast<std::size_t>(g)];
    m.setParentMenu(&mnuLecSub);
    const std::string caption = pages_.LectureGroupCaption(g + 1);
    m.Caption(caption.empty() ? "-" : caption);
    m.Visible(!submenu.empty() && !caption.empty());
  }
  for (int i = 0; i < kLectureItems; ++i) {
    forms::Menu& m = mnupg[static_cast<std::size_t>(i)];
    // Without a submenu the page's group is not asked for. A group outside 1 to 3 puts the page
    // straight into the Lecture menu.
    const int group = submenu.empty() ? 0 : pages_.LectureGroup(i + 1);
    m.setParentMenu(group >= 1 && group <= 3 ? &mnuLecGroup[static_cast<std::size_t>(group - 1)]
                                             : &mnuLec);
    m.Caption(pages_.LectureMenuCaption(i + 1));
    m.Visible(i < pages);
  }
  mnuHint.Caption("&Hints");
  for (int i = 0; i < 3; ++i) {
    forms::Menu& m = mnuHPg[static_cast<std::size_t>(i)];
    m.setParentMenu(&mnuHint);
    m.Caption(pages_.HintMenuCaption(i + 1));
    // Two items to begin with; ResetTutorPage then shows as many as HintLevels() gives, up to
    // three.
    m.Visible(i < 2);
  }
  mnuAnswer.Caption("&Solution");
  mnutable.Caption("&Table");
  mnutable.Visible(pages_.TableMenu());
  mnuClose.Caption("&Close");
  Picture2.Move(0, 0, 7935, 5235);
  Picture2.BorderStyle(0);
  Picture2.BackColor(forms::vbWhite);
  cmdNextHint.Caption("&Next Hint");
  cmdNextHint.Move(7900, 6000, 1300, 350);
  cmdNextHint.Visible(false);
  Command2.Caption("&Prev Page");
  Command2.Move(6600, 6000, 1300, 350);
  Command2.Visible(false);
  Command1.Caption("&Next Page");
  Command1.Move(7950, 6000, 1300, 350);
  Command1.Visible(false);
  lblcontinue.Caption("Continued on the next page...");
  lblcontinue.Move(300, 6050, 3000, 300);
  lblcontinue.ForeColor(forms::RGB(255, 255, 224));
  lblcontinue.BackColor(forms::vbBlack);
  lblcontinue.Visible(false);
  piccalc.Move(0, 0, 330, 330);
  piccalc.Stretch(true);
  piccalc.Visible(false);
  // Three table buttons, and for both lookup rows one box per table. They must exist before
  // showTableButtons indexes them.
  for (int i = 0; i < 3; ++i) {
    forms::PictureBox& b = tableButtons.add(i);
    b.Visible(false);
    b.BorderStyle(1);
    b.AutoSize(true);
    for (auto* row : {&firstLookup, &secondLookup}) {
      forms::PictureBox& icon = row->add(i);
      icon.Visible(false);
      icon.BorderStyle(0);
      icon.AutoSize(true);
    }
  }
}

void TutorWindow::scaleSurface() {
  if (place_.surfaceWidth > 0) {
    Scale(0, 0, place_.surfaceWidth, place_.surfaceHeight);
  } else {
    const shell::ShellState& s = shell::state();
    // Goes back to the default scale first, so that the inside is measured in twips and not in the
    // units of an earlier call. At a factor of 1.5, an inside 12000 twips wide becomes 8000 units.
    Scale();
    Scale(0, 0, ScaleWidth() / s.XFactor, ScaleHeight() / s.YFactor);
  }
  placePageButtons();
}

void TutorWindow::placePageButtons() {
  // The page buttons side by side at the bottom right of the inside, 60 design
  // twips from its edges, in whichever scale the surface has.
  const double w = Command1.Width(), h = Command1.Height();
  // The margin is taken from the button's own size, designed as 1300 by 350, so it comes out in
  // the current units. Where the button is 35 units high, the bottom margin is 35 * 60 / 350 = 6.
  const double top = ScaleHeight() - h - h * 60 / 350, right = ScaleWidth() - w * 60 / 1300;
  Command1.Move(right - w, top);
  Command2.Move(right - 2 * w, top);
}

// Without fromWrongBox the window opens on its picture, with no page drawn. From the wrong-answer
// box it goes straight to a hint, or to the solution in certification or when the hints follow
// what was seen and none is left.
void TutorWindow::Open(bool fromWrongBox, bool certification, int hintLevel) {
  if (!IsLoaded()) Load();
  const shell::ShellState& s = shell::state();
  solutionShown_ = false;
  // Set before ResetTutorPage below, which reads it to decide whether the hint and lecture items
  // come back.
  certification_ = certification;
  Width(place_.width * s.XFactor);
  Height(place_.height * s.YFactor);
  const bool snapped = s.FactorSnapped != 0 && s.mainWindow != nullptr;
  double left = place_.left * s.XFactor, top = place_.top * s.YFactor;
  // A negative left asks for centring: over the main window when snapped, otherwise on a design
  // width of 9600. At factor 1 a window 8000 wide lands at (9600 - 8000) / 2 = 800.
  if (place_.left < 0)
    left = snapped ? s.mainWindow->Left() + (s.mainWindow->Width() - Width()) / 2
                   : (9600 * s.XFactor - Width()) / 2;
  else if (snapped)
    left += s.mainWindow->Left();
  if (snapped) top += s.mainWindow->Top();
  Move(left < 0 ? 0 : left, top);
  scaleSurface();
  ResetTutorPage();
  Caption("Tutor");
  if (!fromWrongBox) {
    Cls();
    Picture2.Visible(true);
    return;
  }
  const bool followSeen = pages_.HintsFollowSeen();
  if (!certification && !(followSeen && AllHintsSeen())) {
    // The level passed in is dropped here for the first one not yet seen.
    if (followSeen) hintLevel = highestSeen_ + 1;
    Picture2.Visible(false);
    ShowHint(hintLevel);
    return;
  }
  Picture2.Visible(false);
  // Runs the menu's own handler, so solutionShown_ and the page buttons are set as for a click by
  // the student.
  mnuAnswer.click();
  if (!certification) return;
  // Certification shows the solution alone. ResetTutorPage does not undo this while certification_
  // is set; closeClicked does.
  mnuHint.Enabled(false);
  mnuLec.Enabled(false);
}

// Clears what belongs to the page in view, so a caller that needs hintLevel_ or solutionPage_ must
// read them first. The drawing, the page buttons, lecturePage_ and highestSeen_ are left as they
// are.
void TutorWindow::ResetTutorPage() {
  hintLevel_ = 0;
  solutionPage_ = 0;
  lblcontinue.Visible(false);
  Picture2.Visible(false);
  piccalc.Visible(false);
  cmdNextHint.Visible(false);
  for (int i = 0; i < 3; ++i)
    if (forms::PictureBox* b = tableButtons.get(i)) b->Visible(false);
  hideLookupIcons();
  ForeColor(forms::vbBlack);
  mnuAnswer.Enabled(true);
  if (!certification_) {
    mnuHint.Enabled(true);
    for (forms::Menu& m : mnuHPg) m.Enabled(true);
    const int levels = pages_.HintLevels();
    for (int i = 0; i < 3; ++i) mnuHPg[static_cast<std::size_t>(i)].Visible(i < levels);
    for (forms::Menu& m : mnupg) m.Enabled(true);
  }
}

void TutorWindow::showTableButtons() {
  // The pages answer for the page last drawn, so this must run after the drawing.
  const std::vector<TutorPages::TableButton> buttons = pages_.PageTableButtons();
  for (std::size_t i = 0; i < 3; ++i) {
    forms::PictureBox& b = tableButtons[static_cast<int>(i)];
    // An entry without a picture hides its box but keeps its place, so a click still reports the
    // index the pages gave.
    if (i >= buttons.size() || buttons[i].picture.empty()) {
      b.Visible(false);
      continue;
    }
    // The box takes its picture's size.
    b.Move(buttons[i].left, buttons[i].top >= 0 ? buttons[i].top : 5700);
    shell::LoadPictureFile(b, buttons[i].picture);
    b.Enabled(!buttons[i].chosen);
    b.Visible(true);
  }
  hideLookupIcons();
  lookups_ = pages_.PageLookupIcons();
  // There are two rows of boxes, one per icon. Within a row the icon's table picks the box, and
  // lookupClicked checks the same table again.
  if (lookups_.size() > 2) lookups_.resize(2);
  for (std::size_t row = 0; row < lookups_.size(); ++row) {
    const TutorPages::LookupIcon& icon = lookups_[row];
    if (icon.table < 1 || icon.table > 3 || icon.picture.empty()) continue;
    forms::PictureBox& b = (row == 0 ? firstLookup : secondLookup)[icon.table - 1];
    b.Move(icon.left, icon.top);
    shell::LoadPictureFile(b, icon.picture);
    b.Visible(true);
  }
}

void TutorWindow::hideLookupIcons() {
  lookups_.clear();
  for (int i = 0; i < 3; ++i)
    for (auto* row : {&firstLookup, &secondLookup})
      if (forms::PictureBox* b = row->get(i)) b->Visible(false);
}

void TutorWindow::lookupClicked(int row, int table) {
  if (row < 0 || row >= static_cast<int>(lookups_.size())) return;
  // A copy, so the icon's text stays valid through onLookup even if lookups_ is cleared meanwhile.
  const TutorPages::LookupIcon icon = lookups_[static_cast<std::size_t>(row)];
  if (icon.table != table || !onLookup) return;
  // The table's Close gives back the menus as they are now.
  saveMenus();
  onLookup(icon.table, icon.zText);
}

void TutorWindow::tableButtonClicked(int index) {
  // Kept for the redraw below, since ResetTutorPage sets solutionPage_ to 0.
  const int solution = solutionPage_;
  const int action = pages_.TableButtonClicked(index);
  if (action > 0 && onTableOf) {
    saveMenus();
    onTableOf(action);
  }
  if (action != 0) return;
  ResetTutorPage();
  if (solution > 0)
    ShowSolution(solution);
  else
    ShowLecturePage(lecturePage_);
}

void TutorWindow::pageFont() {
  const float f = shell::state().FontFactor;
  FontName("MS Sans Serif");
  // At 1.6 the size is 12 points, not the 13.2 that scaling would give. Other factors scale 8.25,
  // so 1.05 gives about 8.66, and that step alone is bold.
  FontSize(f == 1.6f ? 12.0f : 8.25f * f);
  FontBold(f == 1.05f);
}

void TutorWindow::recordPage() {
  if (onPageShown) onPageShown(Caption(), lastText_);
}

void TutorWindow::ShowLecturePage(int page) {
  const int count = pages_.LecturePageCount();
  // Held between 1 and the page count, so paging past either end stays on the last page there. The
  // count must be from 1 to kLectureItems, as the page also indexes mnupg below.
  lecturePage_ = page < 1 ? 1 : page > count ? count : page;
  Command1.Caption("&Next Page");
  Command1.Visible(true);
  Command2.Visible(true);
  Command1.Enabled(lecturePage_ < count);
  Command2.Enabled(lecturePage_ > 1);
  MousePointer(forms::vbHourglass);
  Cls();
  FontName("MS Sans Serif");
  FontSize(9.75f * shell::state().FontFactor);
  // The surface's units grow with the window (a fixed logical size, or
  // design twips), so the pages' offsets are taken as they are.
  PageWriter writer(*this);
  Caption(pages_.DrawLecture(writer, lecturePage_));
  lblcontinue.Visible(pages_.LectureContinues(lecturePage_));
  showTableButtons();
  // The item of the page in view is disabled; the next ResetTutorPage enables it again.
  mnupg[static_cast<std::size_t>(lecturePage_ - 1)].Enabled(false);
  lastText_ = writer.Text();
  MousePointer(forms::vbDefault);
  recordPage();
}

void TutorWindow::ShowHint(int level) {
  MousePointer(forms::vbHourglass);
  Cls();
  const int levels = pages_.HintLevels();
  // The items up to this level are disabled: level 2 turns off the first two. At the last level
  // the whole Hints menu goes off until ResetTutorPage.
  for (int i = 0; i < level && i < 3; ++i) mnuHPg[static_cast<std::size_t>(i)].Enabled(false);
  if (level >= levels) mnuHint.Enabled(false);
  hintLevel_ = level;
  // Open goes by this when hints follow what was seen. Going back to a lower level does not reduce
  // it.
  if (level > highestSeen_) highestSeen_ = level;
  Caption(pages_.HintCaption(level));
  pageFont();
  if (pages_.HintsOnPageButton()) {
    Command2.Visible(false);
    Command1.Caption("&Next Hint");
    Command1.Enabled(true);
    Command1.Visible(level < levels);
  } else {
    cmdNextHint.Visible(level < levels);
  }
  lastText_ = drawFitted([this, level](PageWriter& writer) { pages_.DrawPart(writer, level); });
  FontBold(false);
  MousePointer(forms::vbDefault);
  recordPage();
}

// Draws the page, and if it runs past the bottom, clears it and draws it again with its closable
// space reduced. The draw function can therefore run twice and must give the same page both times.
// A fresh writer keeps the returned text from holding the page twice.
std::string TutorWindow::drawFitted(const std::function<void(PageWriter&)>& draw) {
  const forms::Font font = this->font();
  PageWriter writer(*this);
  writer.Down(100);
  draw(writer);
  const double over = CurrentY() - ScaleHeight();
  if (over <= 0 || writer.Closable() <= 0) return writer.Text();
  Cls();
  this->font(font);
  PageWriter closer(*this);
  // The share of the space to keep: 300 units too many with 1200 closable gives 1 - 300 / 1200 =
  // 0.75. If the excess is larger than the closable space, the share stops at 0.
  closer.closeUp = std::max(0.0, 1 - over / writer.Closable());
  closer.Down(100);
  draw(closer);
  return closer.Text();
}

void TutorWindow::ShowSolution(int page) {
  MousePointer(forms::vbHourglass);
  Cls();
  mnuAnswer.Enabled(false);
  pageFont();
  const int pages = pages_.SolutionPages();
  if (page < 1 || page > pages) page = 1;
  solutionPage_ = page;
  // For a single page the buttons stay as the caller left them.
  if (pages > 1) {
    Command1.Caption("&Next Page");
    Command2.Caption("&Prev Page");
    Command1.Visible(true);
    Command2.Visible(true);
    Command1.Enabled(page < pages);
    Command2.Enabled(page > 1);
  }
  lastText_ = drawFitted([this, page](PageWriter& writer) {
    // The calculator is a control, not part of the drawing, so Cls does not remove it; a second
    // pass of drawFitted moves it to its new place. Its size goes back to the writer.
    writer.placeCalculator = [this](double x, double y) {
      piccalc.Move(x, y);
      piccalc.Visible(true);
      return std::pair{piccalc.Width(), piccalc.Height()};
    };
    pages_.DrawSolutionPage(writer, page);
  });
  showTableButtons();
  FontBold(false);
  Caption("Solution");
  MousePointer(forms::vbDefault);
  recordPage();
}

void TutorWindow::saveMenus() {
  saved_ = {mnuLec.Enabled(), mnuHint.Enabled(), mnuAnswer.Enabled(), Picture2.Visible()};
}

void TutorWindow::tableClicked() {
  // Saved before the menus are switched off, or RestoreMenus would bring back disabled ones.
  saveMenus();
  for (forms::Menu* m : {&mnuLec, &mnuHint, &mnuAnswer, &mnutable, &mnuClose}) m->Enabled(false);
  Picture2.Visible(false);
  if (onTable) onTable();
}

void TutorWindow::RestoreMenus() {
  mnuLec.Enabled(saved_.lecture);
  mnuHint.Enabled(saved_.hints);
  mnuAnswer.Enabled(saved_.solution);
  Picture2.Visible(saved_.picture);
  // These two are not in saved_; they come back enabled whatever they were.
  mnutable.Enabled(true);
  mnuClose.Enabled(true);
}

void TutorWindow::closeClicked() {
  const shell::ShellState& s = shell::state();
  // Enabled before Hide, so that Windows can activate the main window when this one goes.
  if (s.mainWindow != nullptr) s.mainWindow->Enabled(true);
  lblcontinue.Visible(false);
  Move(30000 * s.XFactor, place_.top * s.YFactor, place_.width * s.XFactor,
       place_.height * s.YFactor);
  // Undoes what certification switched off, which ResetTutorPage passes over while certification_
  // is still set.
  mnuLec.Enabled(true);
  mnuHint.Enabled(true);
  ResetTutorPage();
  Command1.Visible(false);
  Command2.Visible(false);
  Picture2.Visible(true);
  Caption("Tutor");
  Cls();
  // The window is hidden, not unloaded, so highestSeen_ and lecturePage_ last until the next Open.
  Hide();
  if (onClosed) onClosed();
}

}  // namespace failuretime::ui
