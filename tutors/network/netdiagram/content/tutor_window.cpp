/*
 * Runs one form that shows one view at a time. The handlers set in the constructor, or the two
 * OpenFrom calls, choose a view; its method sets view_, starts a fresh page, sets menus and
 * buttons, prints and ends with record(). The printers read the session through host_.Inputs() and
 * call back through hooks() to draw a picture or mark the student's table. EnableTutorMenus turns
 * items on whatever view is up, so a view turns its own item off after that call. Closing only
 * hides the window, so LecturePage lasts until the next opening.
 */
#include "tutors/network/netdiagram/content/tutor_window.h"

#include <algorithm>

#include "platform/gui/fonts.h"
#include "shell/pages/check_mark.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/netdiagram/content/box_pictures.h"
#include "tutors/network/netdiagram/content/lecture_pages.h"

namespace netdiagram::content {

namespace {

// Rectangles are left, top, width and height in twips at the design size. The picture's 96 pixels
// at 15 twips each give its 1440.
network::TutorFrameSettings frameSettings() {
  network::TutorFrameSettings s;
  s.window = {1230, 705, 7530, 6405};
  s.drawArea = {1080, 2250, 5370, 4110};
  // The tutor picture (96 design pixels square) in the middle of the page.
  s.picture = {3300, 2100, 1440, 1440};
  // The page buttons share a row: this one ends at 4905 + 1140 = 6045, and the next begins 120
  // twips further on.
  s.prevPage = {4905, 5850, 1140, 330};
  s.nextPage = {6165, 5850, 1140, 330};
  s.fixedBorder = true;
  s.nextPageFirst = true;
  s.idleMode = "idle";
  return s;
}

}  // namespace

// frame_ takes the controls by reference; they are declared ahead of it in the class, so they
// exist by the time it is built.
TutorWindow::TutorWindow(TutorHost& host)
    : forms::Form("hint"),
      host_(host),
      frame_({*this, Draw_Area, Picture1, CmdPage, mLecture, mHint, mnuExpErr, ansmenu, closemenu},
             frameSettings()) {
  // The two menu arrays are filled here because design() and the click handlers below use their
  // entries without a null test.
  for (std::size_t i = 0; i < ex.size(); ++i)
    ex[i] = std::make_unique<forms::Menu>(*this, "ex", static_cast<int>(i));
  for (std::size_t i = 0; i < ex1.size(); ++i)
    ex1[i] = std::make_unique<forms::Menu>(*this, "ex1", static_cast<int>(i));
  shell::RegisterCheckMarkFace();

  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    // The same place and height as in place() with factors of 1; a snapped window is left to
    // place(), which runs before each Show.
    if (s.FactorSnapped == 0) Move(855, 25, Width(), 7100);
    if (certification()) mLecture.Enabled(false);
    frame_.ScaleAndLoadPicture(0);
    Draw_Area.FontSize(static_cast<float>(8.25 * s.FontFactor));
    if (forms::Form* main = host_.OwnerWindow()) setOwner(main);
  };
  // Set again at each activation, because the window stays loaded while the session mode may
  // change.
  onActivate = [this] { mLecture.Enabled(!certification()); };

  mIntro.onClick = [this] { LectureItem(0); };
  cpm.onClick = [this] { LectureItem(1); };
  // Entries 0 to 4 are pages 2 to 6, and the two of ex1 below are pages 7 and 8. PageItem holds
  // the same mapping the other way round, so the two must change together.
  for (std::size_t i = 0; i < ex.size(); ++i)
    ex[i]->onClick = [this, i] { LectureItem(2 + static_cast<int>(i)); };
  for (std::size_t i = 0; i < ex1.size(); ++i)
    ex1[i]->onClick = [this, i] { LectureItem(7 + static_cast<int>(i)); };
  mCrPath.onClick = [this] { LectureItem(9); };
  mLthCr.onClick = [this] { LectureItem(10); };
  // Index 1 goes forward, index 0 back. The limits hold the page within the lecture: back from
  // page 0 stays at 0.
  CmdPage.onClick = [this](int i) {
    LectureItem(i == 1 ? std::min(kLecturePages - 1, LecturePage + 1)
                       : std::max(0, LecturePage - 1));
  };
  Command1.onClick = [this] {
    // The table is modal and the call returns when it is closed. The buttons are off for that
    // time, then come back by the page shown, so the first page does not regain Prev nor the last
    // page Next.
    Command1.Enabled(false);
    CmdPage[0].Enabled(false);
    CmdPage[1].Enabled(false);
    host_.ShowTableWindow();
    Command1.Enabled(true);
    CmdPage[0].Enabled(LecturePage != 0);
    CmdPage[1].Enabled(LecturePage != kLecturePages - 1);
  };
  mHint1.onClick = [this] { ShowHintOne(); };
  mHint2.onClick = [this] { ShowHintTwo(); };
  mnuhint.onClick = [this] { ShowStepThreeHint(); };
  Command2.onClick = [this] {
    // The caption is the record of which hint is up: Hint 1 writes "&Next Hint" and Hint 2 "&Prev
    // Hint". Changing the text in one place only would break the toggle.
    if (Command2.Caption() != "&Prev Hint")
      ShowHintTwo();
    else
      ShowHintOne();
  };
  ansmenu.onClick = [this] { ShowSolution(); };
  mnuExpErr.onClick = [this] { ExplainErrorItem(); };
  closemenu.onClick = [this] { CloseWindow(); };
}

TutorWindow::~TutorWindow() = default;

void TutorWindow::design() {
  frame_.Design([this] {
    network::DesignHiddenButton(Command2, "&Next Hint", {6165, 5445, 1095, 330});
    network::DesignHiddenButton(Command1, "Clic&k on the button to get table information",
                                {90, 5805, 4020, 420});
    // Each submenu stands before the entries that name it as parent. mLecture and mHint appear as
    // parents only; frame_ was given them in the constructor.
    network::DesignMenuEntries({{&mIntro, &mLecture, "&Introduction"},
                                {&cpm, &mLecture, "&Critical Path Method"},
                                {&mChart, &mLecture, "P&recedence Diagram"},
                                {ex[0].get(), &mChart, "&Introduction"},
                                {ex[1].get(), &mChart, "Example &1"},
                                {ex[2].get(), &mChart, "Example &2"},
                                {ex[3].get(), &mChart, "Example &3"},
                                {ex[4].get(), &mChart, "Example &4"},
                                {&mDummy, &mLecture, "&Dummy Activity"},
                                {ex1[0].get(), &mDummy, "Page &1"},
                                {ex1[1].get(), &mDummy, "Page &2"},
                                {&mCrPath, &mLecture, "Critical &Path"},
                                {&mLthCr, &mLecture, "&Length of the Critical Path"},
                                {&mHint1, &mHint, "Hint &1"},
                                {&mHint2, &mHint, "Hint &2"},
                                {&mnuhint, nullptr, "&Hint", true}});
  });
}

// Numbers without a case of their own are clamped to 2 to 6, so the reference is valid for any
// page: 3 gives ex[1], and 11 gives ex[4].
forms::Menu& TutorWindow::PageItem(int page) {
  switch (page) {
    case 0:
      return mIntro;
    case 1:
      return cpm;
    case 7:
    case 8:
      return *ex1[static_cast<std::size_t>(page - 7)];
    case 9:
      return mCrPath;
    case 10:
      return mLthCr;
    default:
      return *ex[static_cast<std::size_t>(std::clamp(page, 2, 6) - 2)];
  }
}

shell::PageSurface& TutorWindow::Page() { return frame_.Page(); }

void TutorWindow::fresh() { frame_.FreshPage(); }

void TutorWindow::place() {
  const shell::ShellState& s = shell::state();
  const forms::Form* main = host_.OwnerWindow();
  // The main window's position counts only when the layout is snapped and there is an owner. Only
  // the offset is scaled: with main at 1000 and XFactor 1.6 the left edge is 1000 + 1368 = 2368.
  const bool snapped = s.FactorSnapped != 0 && main != nullptr;
  Move((snapped ? main->Left() : 0) + 855 * s.XFactor, (snapped ? main->Top() : 0) + 25 * s.YFactor,
       7650 * s.XFactor, 7100 * s.YFactor);
}

// Which hint items the step has: "&Hints" in steps 1 and 2, "&Hint" in step
// 3, each enabled outside certification only.
void TutorWindow::stepMenus() {
  const bool three = step() == 3;
  mHint.Visible(!three);
  mHint.Enabled(!three && !certification());
  mnuhint.Visible(three);
  mnuhint.Enabled(three && !certification());
  mLecture.Enabled(!certification());
}

// Covers the table button too, so a view that wants either button shows it after this call.
void TutorWindow::hintButtons(bool visible) {
  Command2.Visible(visible);
  Command1.Visible(visible);
}

// Does not look at the session mode or the current view. Callers that must keep an item off do so
// afterwards, or skip the call in certification.
void TutorWindow::EnableTutorMenus() {
  mHint1.Enabled(true);
  mHint2.Enabled(true);
  if (mnuhint.Visible()) mnuhint.Enabled(true);
  for (int page = 0; page < kLecturePages; ++page) PageItem(page).Enabled(true);
  ansmenu.Enabled(true);
}

void TutorWindow::showModal(bool wait) {
  place();
  Show(wait ? forms::vbModal : forms::vbModeless, host_.OwnerWindow());
}

void TutorWindow::OpenFromTutorButton(bool wait) {
  if (!IsLoaded()) Load();
  fromWrongBox_ = false;
  // Must be set before record(), which tells the frame whether something other than the picture is
  // on show.
  view_ = TutorView::Picture;
  stepMenus();
  Cls();
  Draw_Area.Visible(false);
  Picture1.Visible(true);
  mnuExpErr.Visible(false);
  frame_.PageButtons(false);
  hintButtons(false);
  // In certification a Solution is the answer of a step that no wrong
  // answer has given up yet: only the wrong-answer box offers it.
  ansmenu.Enabled(!certification());
  Caption("Tutor");
  record();
  showModal(wait);
  // After a modal showing this leaves the items on for the next opening. A modeless Show returns
  // at once, and the call would then change the menus of a window still open.
  if (wait && !certification()) EnableTutorMenus();
}

void TutorWindow::OpenFromWrongBox(BoxHelp help, bool wait) {
  {
    // The inner block ends the hourglass before showModal, which may not return until the user
    // closes the window.
    const network::Hourglass busy;
    prepareForBox(help);
  }
  showModal(wait);
}

void TutorWindow::prepareForBox(BoxHelp help) {
  if (!IsLoaded()) Load();
  fromWrongBox_ = true;
  // Sets the state by step and mode first; the view chosen at the end then turns its own item off.
  stepMenus();
  Picture1.Visible(false);
  hintButtons(false);
  frame_.PageButtons(false);
  ansmenu.Enabled(true);
  // Step 3 has no Explain Error item. In steps 1 and 2 it shows but starts disabled, as the
  // explanation is what the window opens with.
  mnuExpErr.Visible(step() != 3);
  mnuExpErr.Enabled(false);
  if (!certification()) {
    if (step() == 3)
      mnuhint.Enabled(true);
    else
      mHint.Enabled(true);
  }
  Caption("Explain Error");
  switch (help) {
    case BoxHelp::Solution:
      host_.StepThreeHintSeen(false);
      // Stays hidden for this showing; CloseWindow makes it visible again.
      mHint2.Visible(false);
      ShowLengthSolution();
      break;
    case BoxHelp::Hint:
      ShowStepThreeHint();
      break;
    case BoxHelp::ExplainError:
      ShowErrorExplanation();
      break;
  }
}

// The only place that moves the lecture position; ShowLecturePage alone shows a page without
// changing where Prev and Next go from.
void TutorWindow::LectureItem(int page) {
  LecturePage = static_cast<std::int16_t>(page);
  ShowLecturePage(page);
}

void TutorWindow::ShowLecturePage(int page) {
  view_ = TutorView::Lecture;
  ansmenu.Enabled(true);
  if (!certification()) mHint.Enabled(true);
  mnuExpErr.Enabled(true);
  Picture1.Visible(false);
  frame_.PageButtons(true);
  CmdPage[0].Enabled(page != 0);
  CmdPage[1].Enabled(page != kLecturePages - 1);
  hintButtons(false);
  Draw_Area.Visible(false);
  fresh();
  EnableTutorMenus();
  PrintLecturePage(frame_.Page(), page);
  if (page >= 0 && page < kLecturePages) {
    // Has to follow EnableTutorMenus, which has just turned every page item on.
    PageItem(page).Enabled(false);
    Caption(LectureCaption(page));
  }
  // hintButtons(false) hid this button above, so it is decided here once the page is known.
  Command1.Visible(LectureShowsTableButton(page));
  Command1.Enabled(true);
  record();
}

void TutorWindow::ShowHintOne() {
  view_ = TutorView::HintOne;
  host_.StepThreeHintSeen(false);
  fresh();
  Command1.Visible(false);
  Command2.Caption("&Next Hint");
  EnableTutorMenus();
  mHint1.Enabled(false);
  mHint2.Enabled(true);
  Picture1.Visible(false);
  Draw_Area.Visible(false);
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  frame_.PageButtons(false);
  // Takes the row of the page buttons, which are hidden in this view, and keeps its own left edge.
  Command2.Move(Command2.Left(), CmdPage[1].Top());
  Command2.Visible(step() != 3);
  Caption("Hint 1");
  PrintHintOne(frame_.Page(), host_.Inputs(), hooks());
  record();
}

void TutorWindow::ShowHintTwo() {
  view_ = TutorView::HintTwo;
  Picture1.Visible(false);
  fresh();
  Command1.Visible(false);
  Command2.Caption("&Prev Hint");
  EnableTutorMenus();
  mHint2.Enabled(false);
  mHint1.Enabled(true);
  Draw_Area.Visible(false);
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  frame_.PageButtons(false);
  Command2.Move(Command2.Left(), CmdPage[1].Top());
  Command2.Visible(true);
  Caption("Hint 2");
  PrintHintTwo(frame_.Page(), host_.Inputs(), hooks());
  record();
}

void TutorWindow::ShowStepThreeHint() {
  view_ = TutorView::StepThreeHint;
  fresh();
  Picture1.Visible(false);
  EnableTutorMenus();
  if (!certification()) mLecture.Enabled(true);
  // After EnableTutorMenus, which turns this item on whenever it is visible.
  mnuhint.Enabled(false);
  hintButtons(false);
  frame_.PageButtons(false);
  Draw_Area.Visible(false);
  Caption("Hint");
  host_.StepThreeHintSeen(true);
  PrintStepThreeHint(frame_.Page());
  record();
}

void TutorWindow::ShowSolution() {
  const network::Hourglass busy;
  EnableTutorMenus();
  mnuExpErr.Enabled(true);
  // EnableTutorMenus has turned the Solution item on; solutionPage turns it off again, so the
  // order matters.
  solutionPage(PrintSolution);
}

// Skips EnableTutorMenus, so the menus stay as prepareForBox set them, which keeps the hints off
// in certification.
void TutorWindow::ShowLengthSolution() { solutionPage(PrintLengthSolution); }

void TutorWindow::solutionPage(PagePrinter print) {
  view_ = TutorView::Solution;
  Caption("Solution");
  ansmenu.Enabled(false);
  Draw_Area.Visible(false);
  fresh();
  frame_.PageButtons(false);
  hintButtons(false);
  Picture1.Visible(false);
  // Reported before Inputs() is read, so the page is printed from the session as it stands after
  // the report.
  host_.SolutionShown();
  print(frame_.Page(), host_.Inputs(), hooks());
  record();
}

void TutorWindow::ExplainErrorItem() {
  const network::Hourglass busy;
  Caption("Explain Error");
  mnuExpErr.Enabled(false);
  hintButtons(false);
  ansmenu.Enabled(true);
  if (mnuhint.Visible()) mnuhint.Enabled(!certification());
  // In certification the hint and lecture items stay as they were. The Explain Error item is not
  // among those this call turns on, so it stays off.
  if (!certification()) EnableTutorMenus();
  frame_.PageButtons(false);
  ShowErrorExplanation();
}

void TutorWindow::ShowErrorExplanation() {
  view_ = TutorView::Explain;
  Caption("Explain Error");
  Draw_Area.Visible(false);
  Picture1.Visible(false);
  fresh();
  PrintErrorExplanation(frame_.Page(), host_.Inputs(), hooks());
  record();
}

void TutorWindow::CloseWindow() {
  hintButtons(false);
  if (!certification()) {
    mHint1.Enabled(true);
    mHint2.Enabled(true);
    EnableTutorMenus();
  }
  // Undoes the hiding done for the step-3 Solution, in certification as well.
  mHint2.Visible(true);
  Cls();
  Draw_Area.Visible(false);
  frame_.PageButtons(false);
  Picture1.Visible(false);
  view_ = TutorView::Picture;
  Hide();
}

// The hooks hold this window's address and are passed straight to a printer, so they must not be
// kept beyond the window's life.
PageHooks TutorWindow::hooks() {
  PageHooks h;
  h.box = [this](const BoxRequest& r) { showBox(r); };
  h.refillStudentTable = [this] { host_.RefillStudentTable(); };
  h.markStudentRow = [this](const std::string& letter) { host_.MarkStudentRow(letter); };
  return h;
}

void TutorWindow::showBox(const BoxRequest& request) {
  // The box is placed before its canvas is asked for and shown after drawing. Without a canvas
  // nothing is drawn, but the box still appears.
  frame_.PlaceDrawArea(request.left, request.top, false);
  if (platform::gui::Canvas* canvas = Draw_Area.canvas()) {
    network::CanvasSurface surface(*canvas);
    DrawBoxPicture(surface, request, host_.Inputs(), host_.BoxPainter());
  }
  Draw_Area.Visible(true);
  Draw_Area.Refresh();
}

void TutorWindow::record() const {
  frame_.Record(host_.SessionMode(), host_.Inputs().step, view_ != TutorView::Picture);
}

}  // namespace netdiagram::content
