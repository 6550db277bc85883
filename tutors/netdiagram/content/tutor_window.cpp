/*
 * Runs the Tutor window of the network diagram program, which shows a picture, a lecture page, a
 * hint, a solution or the explanation of an error. It opens from the tutor button or from the
 * wrong-answer box, and its menus and buttons then lead to the Show methods. Those set view_,
 * adjust the menus and buttons, start an empty page with fresh(), print on it and end with
 * record(). The session mode, the step's inputs and the owner window come from the host, which is
 * also told when a solution or the step 3 hint is shown.
 */
#include "tutors/netdiagram/content/tutor_window.h"

#include <algorithm>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/gui/fonts.h"
#include "shell/check_mark.h"
#include "shell/demo_frame.h"
#include "shell/page_window.h"
#include "shell/resources.h"
#include "shell/scaling.h"
#include "shell/state.h"
#include "tutors/netdiagram/content/box_pictures.h"
#include "tutors/netdiagram/content/lecture_pages.h"
#include "tutors/network/canvas_surface.h"

namespace netdiagram::content {

namespace {

constexpr const char* kExamples[5] = {"&Introduction", "Example &1", "Example &2", "Example &3",
                                      "Example &4"};
constexpr const char* kDummyPages[2] = {"Page &1", "Page &2"};

// Shows the hourglass while the object lives; the destructor ends it on every way out of the
// block, an exception included. It sets the default pointer, not the previous one, so a nested
// object would end the outer hourglass early.
class Hourglass {
 public:
  Hourglass() { forms::Screen().MousePointer(forms::vbHourglass); }
  ~Hourglass() { forms::Screen().MousePointer(forms::vbDefault); }
};

}  // namespace

TutorWindow::TutorWindow(TutorHost& host) : forms::Form("hint"), host_(host) {
  // The menu items are created first because design() and the handlers below dereference them.
  for (std::size_t i = 0; i < ex.size(); ++i)
    ex[i] = std::make_unique<forms::Menu>(*this, "ex", static_cast<int>(i));
  for (std::size_t i = 0; i < ex1.size(); ++i)
    ex1[i] = std::make_unique<forms::Menu>(*this, "ex1", static_cast<int>(i));
  shell::RegisterCheckMarkFace();

  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    if (s.FactorSnapped == 0) Move(855, 25, Width(), 7100);
    if (certification()) mLecture.Enabled(false);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // Drawn once the box has its scaled size, so the whole picture shows.
    shell::LoadResourceBitmap(Picture1, "zephtutm.bmp");
    // Replaces the size 6 from design(); a FontFactor of 1.6 gives 13.2. It comes after ScaleForm
    // so that this size stands.
    Draw_Area.FontSize(static_cast<float>(8.25 * s.FontFactor));
    if (forms::Form* main = host_.OwnerWindow()) setOwner(main);
  };
  // Asked again at each activation, because the session mode can change while the window stays
  // loaded.
  onActivate = [this] { mLecture.Enabled(!certification()); };

  // Page numbers run on through the menus: 0 and 1 here, 2 to 6 for ex, 7 and 8 for ex1, then 9
  // and 10. PageItem() holds the same mapping in reverse, so the two must change together.
  mIntro.onClick = [this] { LectureItem(0); };
  cpm.onClick = [this] { LectureItem(1); };
  for (std::size_t i = 0; i < ex.size(); ++i)
    ex[i]->onClick = [this, i] { LectureItem(2 + static_cast<int>(i)); };
  for (std::size_t i = 0; i < ex1.size(); ++i)
    ex1[i]->onClick = [this, i] { LectureItem(7 + static_cast<int>(i)); };
  mCrPath.onClick = [this] { LectureItem(9); };
  mLthCr.onClick = [this] { LectureItem(10); };
  // Button 1 goes forward and button 0 back. The limits hold the result within 0..kLecturePages -
  // 1, so a step past either end shows the same page again.
  CmdPage.onClick = [this](int i) {
    LectureItem(i == 1 ? std::min(kLecturePages - 1, LecturePage + 1)
                       : std::max(0, LecturePage - 1));
  };
  // The three buttons are off while the table call runs, so they cannot be pressed again during
  // it. Afterwards Prev and Next are set from LecturePage, which leaves Prev off on the first page
  // and Next off on the last.
  Command1.onClick = [this] {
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
  // One button serves both directions, and its caption is the state: "&Prev Hint" means hint 2 is
  // on screen. The text must match the one set in ShowHintTwo() exactly, or the button would no
  // longer lead back.
  Command2.onClick = [this] {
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
  shell::DesignPageWindow(*this, "Tutor", forms::vbWhite);
  ForeColor(forms::vbBlack);
  AutoRedraw(true);
  // Placed in twips, as the forms runtime converts them at this screen's
  // twips a pixel; the window draws in pixels once everything is placed.
  Move(1230, 705, 7530, 6405);

  Command2.Caption("&Next Hint");
  Command2.Move(6165, 5445, 1095, 330);
  Command2.Visible(false);
  Command1.Caption("Clic&k on the button to get table information");
  Command1.Move(90, 5805, 4020, 420);
  Command1.Visible(false);
  // The index passed to add(), not the order of the calls, makes this CmdPage[1], the forward
  // button.
  forms::CommandButton& next = CmdPage.add(1);
  next.Caption("&Next Page");
  next.Move(6165, 5850, 1140, 330);
  next.Visible(false);
  forms::CommandButton& prev = CmdPage.add(0);
  prev.Caption("&Prev Page");
  prev.Move(4905, 5850, 1140, 330);
  prev.Visible(false);
  // The tutor picture (96 design pixels square) in the middle of the page.
  Picture1.Move(3300, 2100, 1440, 1440);
  Picture1.BorderStyle(0);
  Picture1.AutoSize(true);
  Picture1.BackColor(forms::vbWhite);
  Picture1.Visible(false);
  Draw_Area.Move(1080, 2250, 5370, 4110);
  Draw_Area.BorderStyle(0);
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.FillStyle(0);
  Draw_Area.FillColor(forms::RGB(255, 0, 255));
  Draw_Area.FontName("Courier New");
  Draw_Area.FontSize(6);
  Draw_Area.FontBold(true);
  Draw_Area.Visible(false);

  mLecture.Caption("&Lecture");
  mIntro.setParentMenu(&mLecture);
  mIntro.Caption("&Introduction");
  cpm.setParentMenu(&mLecture);
  cpm.Caption("&Critical Path Method");
  mChart.setParentMenu(&mLecture);
  mChart.Caption("P&recedence Diagram");
  for (std::size_t i = 0; i < ex.size(); ++i) {
    ex[i]->setParentMenu(&mChart);
    ex[i]->Caption(kExamples[i]);
  }
  mDummy.setParentMenu(&mLecture);
  mDummy.Caption("&Dummy Activity");
  for (std::size_t i = 0; i < ex1.size(); ++i) {
    ex1[i]->setParentMenu(&mDummy);
    ex1[i]->Caption(kDummyPages[i]);
  }
  mCrPath.setParentMenu(&mLecture);
  mCrPath.Caption("Critical &Path");
  mLthCr.setParentMenu(&mLecture);
  mLthCr.Caption("&Length of the Critical Path");
  mHint.Caption("&Hints");
  mHint1.setParentMenu(&mHint);
  mHint1.Caption("Hint &1");
  mHint2.setParentMenu(&mHint);
  mHint2.Caption("Hint &2");
  mnuhint.Caption("&Hint");
  mnuhint.Visible(false);
  mnuExpErr.Caption("E&xplain Error");
  mnuExpErr.Visible(false);
  ansmenu.Caption("&Solution");
  closemenu.Caption("&Close");
  ScaleMode(forms::vbPixels);
}

// The default case serves pages 2 to 6, and its clamp also catches numbers outside 0..10: -1 gives
// ex[0] and 11 gives ex[4].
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

// Creates the surface on first use, which also loads and clears the window. The reference is good
// only until the next fresh().
shell::PageSurface& TutorWindow::Page() {
  if (!page_) fresh();
  return *page_;
}

// Loads the window first if need be, since the surface is built on it. The old PageSurface is
// destroyed here, so references taken from Page() earlier must not be used afterwards.
void TutorWindow::fresh() {
  if (!IsLoaded()) Load();
  page_ = std::make_unique<shell::PageSurface>(*this, shell::PageFactors::InScreenPixels());
  Cls();
}

// With snapped factors and a main window, the place counts from that window's corner, otherwise
// from the origin. For a main Left of 100 and an XFactor of 1.25, Left becomes 100 + 1068.75 =
// 1168.75.
void TutorWindow::place() {
  const shell::ShellState& s = shell::state();
  const forms::Form* main = host_.OwnerWindow();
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

void TutorWindow::pageButtons(bool visible) {
  CmdPage[0].Visible(visible);
  CmdPage[1].Visible(visible);
}

void TutorWindow::hintButtons(bool visible) {
  Command2.Visible(visible);
  Command1.Visible(visible);
}

// Callers run this first and disable the item of the page on show afterwards; in the other order
// that item would come back on. It leaves mnuExpErr and the mHint heading alone.
void TutorWindow::EnableTutorMenus() {
  mHint1.Enabled(true);
  mHint2.Enabled(true);
  if (mnuhint.Visible()) mnuhint.Enabled(true);
  for (int page = 0; page < kLecturePages; ++page) PageItem(page).Enabled(true);
  ansmenu.Enabled(true);
}

// With `wait` the call returns only when the window is closed, so its contents must be ready
// beforehand. Without it the window is modeless and the call returns at once.
void TutorWindow::showModal(bool wait) {
  place();
  Show(wait ? forms::vbModal : forms::vbModeless, host_.OwnerWindow());
}

void TutorWindow::OpenFromTutorButton(bool wait) {
  if (!IsLoaded()) Load();
  fromWrongBox_ = false;
  view_ = TutorView::Picture;
  stepMenus();
  Cls();
  Draw_Area.Visible(false);
  Picture1.Visible(true);
  mnuExpErr.Visible(false);
  pageButtons(false);
  hintButtons(false);
  // In certification a Solution is the answer of a step that no wrong
  // answer has given up yet: only the wrong-answer box offers it.
  ansmenu.Enabled(!certification());
  Caption("Tutor");
  record();
  showModal(wait);
  // Reached after the user has closed the window, so this readies the items for the next opening.
  if (wait && !certification()) EnableTutorMenus();
}

void TutorWindow::OpenFromWrongBox(BoxHelp help, bool wait) {
  {
    // The inner block ends the hourglass before showModal(), which may not return until the window
    // is closed.
    const Hourglass busy;
    prepareForBox(help);
  }
  showModal(wait);
}

// Sets up menus and buttons and prints the chosen page while the hourglass is on, before
// showModal() is called. It does not show the window itself.
void TutorWindow::prepareForBox(BoxHelp help) {
  if (!IsLoaded()) Load();
  fromWrongBox_ = true;
  stepMenus();
  Picture1.Visible(false);
  hintButtons(false);
  pageButtons(false);
  ansmenu.Enabled(true);
  mnuExpErr.Visible(step() != 3);
  mnuExpErr.Enabled(false);
  if (!certification()) {
    if (step() == 3)
      mnuhint.Enabled(true);
    else
      mHint.Enabled(true);
  }
  // Only a starting caption: the solution and hint cases below replace it with their own.
  Caption("Explain Error");
  switch (help) {
    case BoxHelp::Solution:
      host_.StepThreeHintSeen(false);
      // Hidden for this visit only; CloseWindow() makes it visible again.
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

// Stores the page before showing it, because Prev, Next and the table button work from
// LecturePage. ShowLecturePage() alone does not update it.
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
  pageButtons(true);
  CmdPage[0].Enabled(page != 0);
  CmdPage[1].Enabled(page != kLecturePages - 1);
  hintButtons(false);
  Draw_Area.Visible(false);
  fresh();
  EnableTutorMenus();
  PrintLecturePage(*page_, page);
  // A page out of range still goes to the printer above, but it changes neither a menu item nor
  // the caption.
  if (page >= 0 && page < kLecturePages) {
    PageItem(page).Enabled(false);
    Caption(LectureCaption(page));
  }
  // hintButtons(false) has hidden this button along with Command2; only pages that offer the table
  // get it back.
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
  pageButtons(false);
  // Sets the hint button level with the page buttons, which are hidden now. Reading the current
  // Top keeps it right for the scaled layout.
  Command2.Move(Command2.Left(), CmdPage[1].Top());
  // Step 3 gets no button to a second hint.
  Command2.Visible(step() != 3);
  Caption("Hint 1");
  PrintHintOne(*page_, host_.Inputs(), hooks());
  record();
}

void TutorWindow::ShowHintTwo() {
  view_ = TutorView::HintTwo;
  Picture1.Visible(false);
  fresh();
  Command1.Visible(false);
  Command2.Caption("&Prev Hint");
  EnableTutorMenus();
  // Has to follow EnableTutorMenus(), which switches both hint items on.
  mHint2.Enabled(false);
  mHint1.Enabled(true);
  Draw_Area.Visible(false);
  ansmenu.Enabled(true);
  mnuExpErr.Enabled(true);
  pageButtons(false);
  Command2.Move(Command2.Left(), CmdPage[1].Top());
  Command2.Visible(true);
  Caption("Hint 2");
  PrintHintTwo(*page_, host_.Inputs(), hooks());
  record();
}

// Its own item is disabled after EnableTutorMenus(), which would switch it on again. The host is
// told that this hint was seen; ShowHintOne() and the solution opened from the wrong-answer box
// take that back with false.
void TutorWindow::ShowStepThreeHint() {
  view_ = TutorView::StepThreeHint;
  fresh();
  Picture1.Visible(false);
  EnableTutorMenus();
  if (!certification()) mLecture.Enabled(true);
  mnuhint.Enabled(false);
  hintButtons(false);
  pageButtons(false);
  Draw_Area.Visible(false);
  Caption("Hint");
  host_.StepThreeHintSeen(true);
  PrintStepThreeHint(*page_);
  record();
}

// The menus are enabled before solutionPage(), because that method disables ansmenu and the
// reverse order would undo it.
void TutorWindow::ShowSolution() {
  const Hourglass busy;
  EnableTutorMenus();
  mnuExpErr.Enabled(true);
  solutionPage(PrintSolution);
}

// Needs no Hourglass of its own: prepareForBox() calls it while OpenFromWrongBox() holds one.
void TutorWindow::ShowLengthSolution() { solutionPage(PrintLengthSolution); }

// Both kinds of solution pass through here and differ only in the `print` function. The host is
// therefore told of each solution shown, before its text is printed.
void TutorWindow::solutionPage(PagePrinter print) {
  view_ = TutorView::Solution;
  Caption("Solution");
  ansmenu.Enabled(false);
  Draw_Area.Visible(false);
  fresh();
  pageButtons(false);
  hintButtons(false);
  Picture1.Visible(false);
  host_.SolutionShown();
  print(*page_, host_.Inputs(), hooks());
  record();
}

// The menu's way to the explanation. mnuExpErr is switched off while its page is shown, and
// EnableTutorMenus() does not touch it, so it stays off.
void TutorWindow::ExplainErrorItem() {
  const Hourglass busy;
  Caption("Explain Error");
  mnuExpErr.Enabled(false);
  hintButtons(false);
  ansmenu.Enabled(true);
  if (mnuhint.Visible()) mnuhint.Enabled(!certification());
  if (!certification()) EnableTutorMenus();
  pageButtons(false);
  ShowErrorExplanation();
}

void TutorWindow::ShowErrorExplanation() {
  view_ = TutorView::Explain;
  Caption("Explain Error");
  Draw_Area.Visible(false);
  Picture1.Visible(false);
  fresh();
  PrintErrorExplanation(*page_, host_.Inputs(), hooks());
  record();
}

// Hides the window without unloading it, which also ends a modal showing. Items that a visit
// disabled or hid are put back, except that certification leaves the disabled ones as they are.
void TutorWindow::CloseWindow() {
  hintButtons(false);
  if (!certification()) {
    mHint1.Enabled(true);
    mHint2.Enabled(true);
    EnableTutorMenus();
  }
  mHint2.Visible(true);
  Cls();
  Draw_Area.Visible(false);
  pageButtons(false);
  Picture1.Visible(false);
  view_ = TutorView::Picture;
  Hide();
}

// The callbacks capture this window, so they must not be kept beyond its life. A new set is made
// for each page that takes hooks.
PageHooks TutorWindow::hooks() {
  PageHooks h;
  h.box = [this](const BoxRequest& r) { showBox(r); };
  h.refillStudentTable = [this] { host_.RefillStudentTable(); };
  h.markStudentRow = [this](const std::string& letter) { host_.MarkStudentRow(letter); };
  return h;
}

void TutorWindow::showBox(const BoxRequest& request) {
  Draw_Area.Cls();
  // A negative left keeps the drawing area's present horizontal place, while top is always taken
  // from the request.
  Draw_Area.Move(request.left >= 0 ? request.left : Draw_Area.Left(), request.top);
  // Without a canvas nothing is drawn, and the cleared area is still shown.
  if (platform::gui::Canvas* canvas = Draw_Area.canvas()) {
    network::CanvasSurface surface(*canvas);
    DrawBoxPicture(surface, request, host_.Inputs(), host_.BoxPainter());
  }
  Draw_Area.Visible(true);
  Draw_Area.Refresh();
}

// Does nothing unless the transcript is enabled. The clamp keeps the mode name within the four
// entries.
void TutorWindow::record() const {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown r;
  static const char* modes[] = {"idle", "demonstration", "practice", "certification"};
  r.mode = modes[std::clamp(host_.SessionMode(), 0, 3)];
  r.step = host_.Inputs().step;
  // page_ can still hold the last page after the window is closed, so the picture view is reported
  // with empty text.
  r.text = page_ && view_ != TutorView::Picture ? shell::PrintedLines(*page_) : std::string();
  r.tables.push_back({"window", {{"hint", Caption()}}});
  platform::transcript::write(r);
}

}  // namespace netdiagram::content
