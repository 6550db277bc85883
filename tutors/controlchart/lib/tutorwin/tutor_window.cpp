/*
 * Runs one form on which lecture pages, hint pages, the error explanation and a step's solution
 * take turns. Hints, explanations and solutions first clear the form through ResetTutorPage, then
 * put a new PageSurface in page_ and let pages_ draw on it; lecture pages go through
 * ShowLecturePage, which works on state_.lecture. Charts are drawn by the host's routines on this
 * form's own axis lines. Opening the window disables the session windows, and closing it enables
 * them again before the host restores controls and focus.
 */
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "platform/gui/screen.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/lib/tutorwin/page_records.h"
#include "tutors/controlchart/lib/tutorwin/tutor_rules.h"
#include "tutors/controlchart/lib/tutorwin/window_frame.h"

namespace controlchart::tutorwin {

namespace {

// Design places of the window in twips.
constexpr double kDesignLeft = 30000, kDesignTop = 270, kDesignHeight = 6855, kDesignWidth = 9375;

}  // namespace

// Gives the places at scale 1; SolutionMenu multiplies them by the screen factors. For a step
// without a chart it returns false and leaves axes untouched.
bool TutorPages::SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const {
  switch (step) {
    case 1:
      axes = {40, 85, 230, 335};
      return true;
    case 2:
    case 3:
      axes = {40, 115, 260, 335};
      return true;
    case 4:
      // The comparison is exact, so the first set applies only when the factor holds the very
      // float 1.05f; any other factor gets the second.
      axes =
          fontFactor == 1.05f ? SolutionAxes{155, 95, 260, 450} : SolutionAxes{155, 85, 250, 450};
      return true;
    default:
      return false;
  }
}

// Wires the handlers and creates the lecture menu objects; design() later gives those their
// captions and parents. The host is abstract and so is held by reference: it must outlive the
// window.
TutorWindow::TutorWindow(ChartSession& engine, const TutorPages& pages, TutorWindowHost& host)
    : forms::Form("tutor"), engine_(engine), pages_(pages), host_(host) {
  onLoad = [this] { Loaded(); };
  onUnload = [this](int&) { Unloaded(); };
  onMouseDown = [this](int button, int, float, float) { SurfaceMouseDown(button); };
  Picture1.onMouseDown = [this](int button, int, float, float) { SurfaceMouseDown(button); };

  // Until SetLecture has supplied a lecture, the page buttons do nothing.
  PrevPage.onClick = [this] {
    if (lecture_) ShowPrevLecturePage(*this, *lecture_, state_.lecture);
  };
  NextPage.onClick = [this] {
    if (lecture_) ShowNextLecturePage(*this, *lecture_, state_.lecture);
  };
  // Remembers which page button had the focus last (-1 previous, 0 next), so that
  // InformationButton can give it back.
  PrevPage.onGotFocus = [this] { state_.PrevPageHadFocus = -1; };
  NextPage.onGotFocus = [this] { state_.PrevPageHadFocus = 0; };
  nexthint.onClick = [this] { NextHintPage(); };
  prevhint.onClick = [this] { PrevHintPage(); };
  Command3D2.onClick = [this] { InformationButton(PageControl::ZValueInfoButton, 0); };
  Ibutn.onClick = [this](int i) { InformationButton(PageControl::InfoButton, i); };
  Command3D1.onClick = [this] { ZTableButton(); };

  // The lecture items in design order: single items, and for items with an
  // index one control array a name (an indexed menu item lives only in its array).
  const LectureMenu& lectureMenu = engine_.Profile().LectureMenuTree();
  for (const LectureMenuItem& entry : lectureMenu.items) {
    if (entry.item.index >= 0) {
      // The first entry of a name creates the array and later ones share it: indexes 0 and 1 of
      // one name give one array with one handler.
      if (LectureArray(entry.item.name)) continue;
      auto& array = lectureArrays_.emplace_back(
          std::make_unique<forms::ControlArray<forms::Menu>>(*this, entry.item.name));
      // One handler serves the whole array, so the page is looked up from name and index at the
      // click. Page 0 means the item has no page, and the click does nothing. The name is captured
      // by value, so the handler does not depend on the entry.
      array->onClick = [this, name = entry.item.name](int i) {
        if (const int page = engine_.Profile().LectureMenuTree().PageOf({name, i}); page != 0)
          ChooseLecturePage(page);
      };
      continue;
    }
    auto& menu = lectureItems_.emplace_back(std::make_unique<forms::Menu>(*this, entry.item.name));
    // An entry without a page, such as one that only opens a submenu, gets no handler.
    if (entry.page != 0) menu->onClick = [this, page = entry.page] { ChooseLecturePage(page); };
  }
  hintpages.onClick = [this](int i) { ChooseHint(i); };
  mnuerror.onClick = [this] { ExplainErrorMenu(); };
  mnuanswer.onClick = [this] { SolutionMenu(); };
  mnuclose.onClick = [this] { CloseMenu(); };
}

// Defined here, where the types behind the window's owning pointers are complete.
TutorWindow::~TutorWindow() = default;

// Sets the controls to their places at scale 1, in twips, which Loaded then scales. It needs the
// menu objects the constructor made, because LectureItem and LectureArray only find existing ones.
void TutorWindow::design() {
  DesignPageWindow(*this, "Tutor", forms::vbWhite);
  AutoRedraw(true);
  Move(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);

  Picture1.BackColor(forms::vbWhite);
  Picture1.BorderStyle(0);
  Picture1.AutoSize(true);
  Picture1.AutoRedraw(true);
  Picture1.Move(120, 0, 7695, 6375);

  PrevPage.Caption("&Prev Page");
  PrevPage.Move(5760, 5670, 1425, 375);
  PrevPage.Visible(false);
  NextPage.Caption("&Next Page");
  NextPage.Move(7380, 5670, 1425, 375);
  NextPage.Visible(false);
  prevhint.Caption("&Prev Hint");
  prevhint.Move(5850, 5715, 1425, 375);
  prevhint.Visible(false);
  nexthint.Caption("&Next Hint");
  nexthint.Move(7470, 5715, 1425, 375);
  nexthint.Visible(false);

  Command3D2.Caption("z - value");
  Command3D2.Move(6375, 2775, 2355, 675);
  Command3D2.Visible(false);
  const double ibutnTops[] = {600, 2100, 3600};
  const char* ibutnCaptions[] = {"0.01", "0.04", "0.10"};
  for (int i = 0; i < 3; ++i) {
    forms::SSCommand& b = Ibutn.add(i);
    b.Caption(ibutnCaptions[i]);
    b.Move(7950, ibutnTops[i], 690, 690);
    b.Visible(false);
  }
  Command3D1.Caption("z");
  Command3D1.FontName("Times New Roman");
  Command3D1.FontItalic(true);
  Command3D1.FontSize(13);
  Command3D1.Move(450, 5400, 690, 570);
  Command3D1.Visible(false);

  // These are starting places only: ShowAxes moves both lines to the page's chart before it shows
  // them.
  for (forms::Line* line : {&Line1, &Line2}) {
    line->BorderColor(forms::vbBlack);
    line->BorderWidth(2);
    line->Visible(false);
  }
  Line1.X1(600);
  Line1.Y1(675);
  Line1.X2(600);
  Line1.Y2(3450);
  Line2.X1(600);
  Line2.Y1(3450);
  Line2.X2(5025);
  Line2.Y2(3450);

  // The limit lines: the centre solid, the limits dashed; blue until answered.
  const char* lineLabels[] = {"Center Line", "U C L", "L C L"};
  for (int i = 0; i < 3; ++i) {
    forms::Line& l = line8.add(i);
    l.BorderColor(forms::RGB(0, 0, 255));
    l.BorderStyle(i == 0 ? 1 : 2);
    l.Visible(false);
    forms::Label& label = CenterLine.add(i);
    label.Caption(lineLabels[i]);
    label.BackStyle(0);
    label.FontName("MS Sans Serif");
    label.FontSize(8.25f);
    label.AutoSize(true);
    label.Visible(false);
  }

  Tutordata.Move(360, 1440, 8070, 3435);
  Tutordata.Visible(false);
  c_Limits.Move(150, 3150, 5850, 2880);
  c_Limits.DisplayRowHeaders(false);
  c_Limits.DisplayColHeaders(false);
  c_Limits.Visible(false);

  // Menus.
  mnulecture.Caption("&Lecture");
  auto item = [](forms::Menu& m, const std::string& caption, forms::Menu* parent) {
    m.Caption(caption);
    m.setParentMenu(parent);
  };
  // Single items already exist, while array elements are added here. An indexed parent must
  // therefore stand before its children in the list, since its element appears only when the loop
  // reaches it.
  for (const LectureMenuItem& entry : engine_.Profile().LectureMenuTree().items) {
    forms::ControlArray<forms::Menu>* array =
        entry.item.index >= 0 ? LectureArray(entry.item.name) : nullptr;
    forms::Menu* m = array ? &array->add(entry.item.index) : LectureItem(entry.item);
    if (!m) continue;
    forms::Menu* parent =
        entry.parent == kLectureMenuRoot ? &mnulecture : LectureItem(entry.parent);
    // An item whose parent is not found hangs directly under the Lecture menu rather than being
    // lost.
    item(*m, entry.caption, parent ? parent : &mnulecture);
    if (!entry.visible) m->Visible(false);
  }

  mnuhints.Caption("&Hints");
  for (int i = 1; i <= 3; ++i)
    item(hintpages.add(i), "Page &" + std::to_string(i) + " of 3", &mnuhints);
  mnuerror.Caption("E&xplain Error");
  mnuerror.Visible(false);
  mnuanswer.Caption("&Solution");
  mnuclose.Caption("&Close");
}

// A negative index means a single item, and 0 or more an element of the array of that name. Names
// match without regard to case, and the result may be null, which callers must check.
forms::Menu* TutorWindow::LectureItem(const MenuItemRef& ref) {
  if (ref.index >= 0) {
    forms::ControlArray<forms::Menu>* array = LectureArray(ref.name);
    return array ? array->get(ref.index) : nullptr;
  }
  for (const auto& m : lectureItems_)
    if (platform::text::equalsIgnoreCase(m->Name(), ref.name)) return m.get();
  return nullptr;
}

// Null for an unknown name is an expected answer: the constructor takes it as the sign to create
// the array.
forms::ControlArray<forms::Menu>* TutorWindow::LectureArray(const std::string& name) {
  for (const auto& a : lectureArrays_)
    if (platform::text::equalsIgnoreCase(a->Name(), name)) return a.get();
  return nullptr;
}

// The content is kept by address and must outlive its use here, while the example data is copied.
// Call this before the window loads, because Loaded is what moves example_ into the grid.
void TutorWindow::SetLecture(const PageContent& content, const forms::GridData& example) {
  lecture_ = &content;
  example_ = example;
}

// ---------------------------------------------------------------- load and unload

void TutorWindow::Loaded() {
  Move(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
  shell::ScaleForm(*this);
  if (shell::state().FontFactor == shell::kFont105) FontBold(false);
  // Comes after the scaling of the design places. From here on the form measures in pixels, which
  // ChartFoot and lookExampleGrid count on and InTwips suspends for the chart routines.
  ScaleMode(forms::vbPixels);
  mnuanswer.Enabled(true);
  shell::LoadResourceBitmap(Picture1, pages_.TutorPicture());
  // The lecture's example data, kept in memory since start-up.
  for (const auto& [cell, text] : example_.cells) Tutordata.SetText(cell.first, cell.second, text);
  setOwner(host_.MainWindow());
}

void TutorWindow::Unloaded() {
  // The surface draws on this form, so it goes when the form unloads. Enabling the session windows
  // here as well covers an unload that CloseMenu did not start.
  page_.reset();
  host_.SetSessionWindowsEnabled(true);
  setOwner(nullptr);
}

// Loads the window ahead of its use, hidden and disabled, until one of the Open methods shows it.
// Lecture and Hints start enabled in practice only; ResetTutorPage settles them again at each
// opening.
void TutorWindow::LoadForSet() {
  Load();
  Visible(false);
  Enabled(false);
  const bool practice = engine_.Mode() == SessionMode::Practice;
  mnulecture.Enabled(practice);
  mnuhints.Enabled(practice);
  SetHintItems(engine_.CurrentStep());
}

int TutorWindow::HintCount() const { return engine_.Profile().HintCount(engine_.CurrentStep()); }

// Menu items count from 1 and captions from 0. A step with two hints gets "Hint &1 of 2" and "Hint
// &2 of 2", and its third item is hidden.
void TutorWindow::SetHintItems(int step) {
  const HintMenuItems items = HintItemsFor(engine_.Profile().HintCount(step));
  for (int i = 1; i <= 3; ++i)
    hintpages[i].Caption(items.captions[static_cast<std::size_t>(i - 1)]);
  hintpages[3].Visible(items.thirdVisible);
}

// Works in twips. With XFactor 1.5 the left edge is 150; if the factors were snapped and the main
// window stands at 2000, it becomes 2150, so the tutor follows that window.
void TutorWindow::PlaceOnScreen() {
  const shell::ShellState& s = shell::state();
  double left = 100 * s.XFactor, top = 270 * s.YFactor;
  forms::Form* main = host_.MainWindow();
  if (s.FactorSnapped != 0 && main) {
    left += main->Left();
    top += main->Top();
  }
  Move(left, top, 9375 * s.XFactor, 6855 * s.YFactor);
}

// Opens on the picture page. ResetTutorPage hides the picture but leaves command buttons as they
// were, so the picture has to be shown again and the four paging buttons hidden after it. Popup
// group 0 means a right click brings up no menu.
void TutorWindow::OpenFromTutorButton() {
  Load();
  ResetTutorPage();
  state_.lecture.PopupMenuGroup = 0;
  mnuerror.Visible(false);
  PlaceOnScreen();
  Caption("Tutor");
  NextPage.Visible(false);
  PrevPage.Visible(false);
  nexthint.Visible(false);
  prevhint.Visible(false);
  if (engine_.Mode() == SessionMode::Practice) mnuhints.Visible(true);
  Enabled(true);
  Picture1.Visible(true);
  // The window is shown modeless, so the other windows must be disabled by hand to keep the user
  // in the tutor.
  host_.SetSessionWindowsEnabled(false);
  Show(forms::vbModeless, host_.MainWindow());
}

// Opens straight on the explanation of the current step, without the picture page.
void TutorWindow::OpenOnExplanation() {
  Load();
  ResetTutorPage();
  host_.SetSessionWindowsEnabled(false);
  NextPage.Visible(false);
  PrevPage.Visible(false);
  nexthint.Visible(false);
  prevhint.Visible(false);
  Picture1.Visible(false);
  Caption("Explain Error");
  mnuerror.Visible(true);
  // Must follow ResetTutorPage, which enables all menus. The item is off because its page is the
  // one being shown.
  mnuerror.Enabled(false);
  state_.lecture.PopupMenuGroup = 0;
  PlaceOnScreen();
  Enabled(true);
  Show(forms::vbModeless, host_.MainWindow());
  SetPageFont();
  page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  page_->BodyFont();
  pages_.DrawExplanation(*this, engine_, engine_.CurrentStep());
  RecordPageShown(Name(), Caption(), *page_, &engine_);
}

// ---------------------------------------------------------------- pages

void TutorWindow::ResetTutorPage() {
  Cls();
  // Dropping the surface along with the drawing keeps ShowAxes and ChartFoot from measuring texts
  // of the page just cleared.
  page_.reset();
  // Menus are enabled, command buttons and timers left alone, and everything else hidden. Callers
  // therefore set button visibility themselves, and disable single menu items only after this
  // call.
  for (forms::Control* c : Controls()) {
    switch (c->kind()) {
      case forms::ControlKind::Menu:
        c->Enabled(true);
        break;
      case forms::ControlKind::CommandButton:
      case forms::ControlKind::Timer:
        break;
      default:
        c->Visible(false);
        break;
    }
  }
  const int step = engine_.CurrentStep();
  const bool twoHints = HintCount() < 3;
  // The Hints menu of the step (the window may have been loaded at another).
  SetHintItems(step);
  // The loop above enabled all menus, so certification has to take some back: Lecture goes off,
  // and Hints stays on only for a step with three hint pages.
  if (engine_.Mode() == SessionMode::Practice) {
    mnuhints.Enabled(true);
    mnulecture.Enabled(true);
  } else if (engine_.Mode() == SessionMode::Certification) {
    mnuhints.Enabled(!twoHints);
    mnulecture.Enabled(false);
  }
}

void TutorWindow::SetPageFont() {
  FontName("MS Sans Serif");
  FontSize(static_cast<float>(9.75 * shell::state().FontFactor));
  FontBold(false);
}

// Creates the surface at first use, which lecture pages need because ChooseLecturePage only drops
// the old one. The reference ends with the next page change, so do not keep it.
PageSurface& TutorWindow::Page() {
  if (!page_) page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  return *page_;
}

void TutorWindow::ChooseLecturePage(int page) {
  if (!lecture_) return;
  // Without this the new page would go on with the old page's surface and its recorded text
  // places.
  page_.reset();
  ShowLecturePage(*this, *lecture_, state_.lecture, page);
}

// Expects ResetTutorPage to have run, so that the menu item of the hint shown before is enabled
// again when this one is disabled.
void TutorWindow::DrawHint() {
  const int count = HintCount();
  // Choosing item 3 at a step with two hints shows page 2. The clamp needs a count of at least 1.
  state_.HintPage = static_cast<std::int16_t>(std::clamp<int>(state_.HintPage, 1, count));
  hintpages[state_.HintPage].Enabled(false);
  SetPageFont();
  page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  page_->BodyFont();
  pages_.DrawHintPage(*this, engine_, engine_.CurrentStep(), state_.HintPage);
  Caption("Hint--" + std::to_string(state_.HintPage) + " of " + std::to_string(count));
  RecordPageShown(Name(), Caption(), *page_, &engine_);
}

// Call after DrawHint, which may have clamped the page number. On page 1 of 2, previous is off and
// next is on.
void TutorWindow::ApplyHintButtons() {
  const HintButtons b = HintButtonRule(HintCount(), state_.HintPage);
  prevhint.Enabled(b.prevEnabled);
  nexthint.Enabled(b.nextEnabled);
}

void TutorWindow::ChooseHint(int item) {
  ResetTutorPage();
  NextPage.Visible(false);
  PrevPage.Visible(false);
  state_.lecture.PopupMenuGroup = kHintsPopupGroup;
  SetBusyPointer(true);
  state_.HintPage = static_cast<std::int16_t>(item);
  nexthint.Visible(true);
  prevhint.Visible(true);
  DrawHint();
  ApplyHintButtons();
  // Only an enabled button is given the focus, and next is asked last. On page 2 of 3 next ends up
  // with it; on the last page previous keeps it.
  if (prevhint.Enabled()) prevhint.SetFocus();
  if (nexthint.Enabled()) nexthint.SetFocus();
  nexthint.Visible(true);
  prevhint.Visible(true);
  SetBusyPointer(false);
}

void TutorWindow::NextHintPage() {
  // On the last page the call does nothing. Otherwise the number moves first, because DrawHint
  // reads it; the popup group stays as ChooseHint set it.
  if (state_.HintPage >= HintCount()) return;
  ++state_.HintPage;
  ResetTutorPage();
  NextPage.Visible(false);
  PrevPage.Visible(false);
  DrawHint();
  ApplyHintButtons();
  nexthint.Visible(true);
  prevhint.Visible(true);
}

void TutorWindow::PrevHintPage() {
  // Mirrors NextHintPage: page 1 is the floor, and the number is lowered before drawing.
  if (state_.HintPage <= 1) return;
  --state_.HintPage;
  ResetTutorPage();
  NextPage.Visible(false);
  PrevPage.Visible(false);
  DrawHint();
  ApplyHintButtons();
  nexthint.Visible(true);
  prevhint.Visible(true);
}

// Shows the same page as OpenOnExplanation, but in a window that is already open, so it neither
// places nor shows the form.
void TutorWindow::ExplainErrorMenu() {
  ResetTutorPage();
  state_.lecture.PopupMenuGroup = 0;
  nexthint.Visible(false);
  prevhint.Visible(false);
  NextPage.Visible(false);
  PrevPage.Visible(false);
  mnuerror.Enabled(false);
  Caption("Explain Error");
  SetPageFont();
  page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  page_->BodyFont();
  pages_.DrawExplanation(*this, engine_, engine_.CurrentStep());
  RecordPageShown(Name(), Caption(), *page_, &engine_);
}

// Viewing the solution is reported to the engine before anything is drawn, and the answer box is
// disabled at the end because the step is given up.
void TutorWindow::SolutionMenu() {
  SetBusyPointer(true);
  ResetTutorPage();
  nexthint.Visible(false);
  prevhint.Visible(false);
  engine_.ShowSolution();
  state_.lecture.PopupMenuGroup = 0;
  Caption("Solution");
  // After ResetTutorPage, which would enable it again. The solution is already on show.
  mnuanswer.Enabled(false);
  Show(forms::vbModeless, host_.MainWindow());
  Cls();
  SetPageFont();
  PrevPage.Visible(false);
  NextPage.Visible(false);
  page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  page_->BodyFont();
  const int step = engine_.CurrentStep();
  const shell::ShellState& s = shell::state();
  TutorPages::SolutionAxes axes;
  // The chart comes before the text, as MoveBelowChart can only keep clear of axes that are
  // visible. Answers are added from step 1 up to the current one, so the solution of step 3 shows
  // those of 1, 2 and 3. With XFactor 1.5, step 1's right end of 335 becomes 502.5.
  if (pages_.SolutionAxesFor(step, s.FontFactor, axes)) {
    ShowAxes(axes.x * s.XFactor, axes.yTop * s.YFactor, axes.yBottom * s.YFactor,
             axes.xRight * s.XFactor);
    DrawChartGrid();
    for (int answered = 1; answered <= step; ++answered) ShowStepAnswer(answered);
  }
  pages_.DrawStepSolution(*this, engine_, step);
  RecordPageShown(Name(), Caption(), *page_, &engine_);
  host_.DisableAnswerBox();
  SetBusyPointer(false);
}

void TutorWindow::CloseMenu() {
  mnuerror.Visible(false);
  Left(30000 * shell::state().XFactor);
  ResetTutorPage();
  nexthint.Visible(false);
  prevhint.Visible(false);
  Enabled(false);
  // Unloading runs Unloaded but does not destroy this object, whose state is still used below.
  // TutorClosed must come before the focus call, since it restores the controls and the focus goes
  // to the submit button only if that is enabled.
  Unload();
  host_.SetSessionWindowsEnabled(true);
  host_.TutorClosed();
  state_.lecture.PopupMenuGroup = 0;
  host_.FocusAfterTutorClose();
}

void TutorWindow::InformationButton(PageControl button, int index) {
  // The choice travels through state_.lecture: this call sets the page selector that ShowPage
  // reads on the next line.
  SelectInformPage(state_.lecture, button, index, engine_.Profile().LectureMenuTree());
  Inform().ShowPage(state_.lecture.InformPageSelector, host_.MainWindow());
  // Returns the focus to the page button that had it last, unless that button is disabled.
  if (PrevPage.Enabled() && state_.PrevPageHadFocus == -1) PrevPage.SetFocus();
  if (NextPage.Enabled() && state_.PrevPageHadFocus == 0) NextPage.SetFocus();
}

void TutorWindow::ZTableButton() { host_.ShowZTableWindow(); }

// The information window is made at first use and then reused for later pages.
InformWindow& TutorWindow::Inform() {
  if (!inform_) inform_ = std::make_unique<InformWindow>(pages_);
  return *inform_;
}

PopupChoice TutorWindow::PopupNow(int button) const {
  return PopupFor(state_.lecture.PopupMenuGroup, engine_.Mode(), engine_.CurrentStep(), button);
}

// Hints has a fixed menu; other groups index the profile's list from 1, so group 3 takes element
// 2. A profile with only five popup menus gives null for group 6, and nothing pops up.
forms::Menu* TutorWindow::PopupMenuFor(PopupChoice menu) {
  if (menu == PopupChoice::None) return nullptr;
  if (menu == PopupChoice::Hints) return &mnuhints;
  const std::vector<MenuItemRef>& popups = engine_.Profile().LectureMenuTree().popupMenus;
  const auto group = static_cast<std::size_t>(menu);
  if (group < 1 || group > popups.size()) return nullptr;
  const MenuItemRef& ref = popups[group - 1];
  return ref == kLectureMenuRoot ? &mnulecture : LectureItem(ref);
}

// Clicks on the form and on the picture both end here, so the same menu rule holds for either
// surface.
void TutorWindow::SurfaceMouseDown(int button) {
  if (forms::Menu* menu = PopupMenuFor(PopupNow(button))) PopupMenu(*menu);
}

// ---------------------------------------------------------------- TutorPageTarget

void TutorWindow::ShowAxes(double x, double yTop, double yBottom, double xRight) {
  // The chart stops short of a text printed beside it, with room for its
  // last period number.
  if (page_) {
    // The bottom is lowered by one line to take in the period numbers, and two character widths
    // are kept free. With a character width of 7, a text beginning at 300 ends the axis at 286
    // instead of 335.
    std::vector<QRectF> texts;
    for (const shell::TextExtent& e : page_->TextExtents()) texts.push_back(e.rect);
    xRight = ChartRightBeside(texts, x, yTop, yBottom + page_->LineHeight(), xRight,
                              2 * page_->CharWidth());
  }
  // The axes meet at (x, yBottom). ChartFoot later reads Line2's height and visibility to learn
  // whether and where a chart stands.
  Line1.X1(x);
  Line1.X2(x);
  Line1.Y1(yTop);
  Line1.Y2(yBottom);
  Line2.X1(x);
  Line2.X2(xRight);
  Line2.Y1(yBottom);
  Line2.Y2(yBottom);
  Line1.Visible(true);
  Line2.Visible(true);
}

// The host's chart routines expect twips while the pages work in pixels. The mode found is put
// back afterwards, and draw runs at once, so callers may capture locals by reference.
template <class F>
void TutorWindow::InTwips(F&& draw) {
  const int mode = ScaleMode();
  ScaleMode(forms::vbTwips);
  draw();
  ScaleMode(mode);
}

// Moves to y, or lower if a chart is in the way. With a foot of 270 and a line height of 16, y 250
// becomes 278 and y 300 stays; a foot of 0 means no chart, and y is used as it is.
void TutorPageTarget::MoveBelowChart(double y) {
  PageSurface& page = Page();
  const double foot = ChartFoot();
  page.MoveTo(0, foot > 0 ? std::max(y, foot + page.LineHeight() / 2) : y);
}

double TutorWindow::ChartFoot() {
  if (!page_ || !Line2.Visible()) return 0;
  // The numbers print 50 twips under the horizontal axis in the axes' type.
  const platform::gui::FontSpec font = page_->CurrentFont();
  // The label font is set only to measure the numbers, and the page's own font is put back so that
  // later text keeps its type. An axis at 260 with 15 twips to the pixel and numbers 13 high gives
  // a foot of about 276.3.
  ChartLabelFont(*page_);
  const double numbers = page_->LineHeight();
  page_->canvas().setFont(font);
  return Line2.Y1() + 50.0 / platform::gui::screenMetrics().twipsPerPixelY + numbers;
}

void TutorWindow::DrawChartGrid() {
  InTwips([&] { host_.DrawChartGrid(*this, Axes()); });
}

void TutorWindow::ShowStepAnswer(int step) {
  InTwips([&] { host_.ShowStepAnswer(*this, Axes(), step); });
}

void TutorWindow::PlotChartPoint(double period, double value, bool ring, const QColor& fill) {
  InTwips([&] { host_.PlotChartPoint(*this, Axes(), period, value, ring, fill); });
}

void TutorWindow::DrawChartSegment(double period1, double value1, double period2, double value2,
                                   const QColor& color) {
  InTwips([&] { host_.DrawChartSegment(*this, Axes(), period1, value1, period2, value2, color); });
}

// Reports the button's place in the form's current units, which are pixels once the window has
// loaded.
void TutorWindow::ShowZTableButton(double& left, double& top, double& width, double& height) {
  Command3D1.Visible(true);
  left = Command3D1.Left();
  top = Command3D1.Top();
  width = Command3D1.Width();
  height = Command3D1.Height();
}

void TutorWindow::SetCaption(const std::string& caption) { Caption(caption); }

forms::Spread* TutorWindow::PageGrid() {
  // The grid ends above the hint buttons, which stand below its right end.
  const double room = prevhint.topTwips() - c_Limits.topTwips() - 60;
  if (room > 0 && c_Limits.heightTwips() > room)
    c_Limits.setGeometryTwips(c_Limits.leftTwips(), c_Limits.topTwips(), c_Limits.widthTwips(),
                              room);
  return &c_Limits;
}

// ---------------------------------------------------------------- TutorPageHost

void TutorWindow::SetBusyPointer(bool busy) {
  MousePointer(busy ? forms::vbHourglass : forms::vbDefault);
}

// The two pairs of buttons overlap by design (5760 and 5850 across), so one must be hidden before
// the other shows. Both page buttons come on here; turn one off at a first or last page only after
// this call.
void TutorWindow::ShowPageButtons() {
  nexthint.Visible(false);
  prevhint.Visible(false);
  NextPage.Visible(true);
  PrevPage.Visible(true);
  NextPage.Enabled(true);
  PrevPage.Enabled(true);
}

void TutorWindow::PageDrawn(const PageSurface& page) {
  RecordPageShown(Name(), Caption(), page, &engine_);
}

void TutorWindow::EnablePrevPage(bool enabled) { PrevPage.Enabled(enabled); }

void TutorWindow::EnableNextPage(bool enabled) { NextPage.Enabled(enabled); }

void TutorWindow::FocusNextPage() { NextPage.SetFocus(); }

void TutorWindow::DisableMenuItem(const MenuItemRef& item) {
  // An item that is not found is passed over. A disabled one stays so until the menus are enabled
  // again, as ResetTutorPage does.
  if (forms::Control* c = control(item.name, item.index)) c->Enabled(false);
}

// The index counts only for the information buttons. Callers must be ready for null.
forms::Control* TutorWindow::pageControl(PageControl which, int index) {
  switch (which) {
    case PageControl::ZValueInfoButton:
      return &Command3D2;
    case PageControl::InfoButton:
      return Ibutn.element(index);
    case PageControl::ExampleGrid:
      return &Tutordata;
  }
  return nullptr;
}

double TutorWindow::ControlBottom(PageControl which, int index) {
  forms::Control* c = pageControl(which, index);
  // -1 tells the caller that there is no control, or that it has no widget to measure yet.
  if (!c || !c->widget()) return -1;
  const QRect r = c->widget()->geometry();
  // Adds the height rather than using QRect::bottom(), which is one pixel less: y 100 and height
  // 20 give 120, not 119.
  return r.y() + r.height();
}

QRectF TutorWindow::ControlRect(PageControl which, int index) {
  const forms::Control* c = pageControl(which, index);
  // An empty rectangle stands for a control that is absent or has no widget.
  if (!c || !c->widget()) return {};
  return QRectF(c->widget()->geometry());
}

void TutorWindow::ShowControl(PageControl which, int index, const ControlPlace& place) {
  forms::Control* c = pageControl(which, index);
  if (!c) return;
  // Only the values given are applied; the others keep what the control had.
  if (place.left) c->Left(*place.left);
  if (place.top) c->Top(*place.top);
  if (place.width) c->Width(*place.width);
  if (place.height) c->Height(*place.height);
  // Must follow the placing, because the look reckons its room from the grid's left and top. It
  // sets the width itself, replacing one given in place, but respects a given height.
  if (place.grid && c == &Tutordata) lookExampleGrid(*place.grid, place.height.has_value());
  c->Visible(true);
}

void TutorWindow::lookExampleGrid(const GridLook& look, bool heightSet) {
  const shell::ShellState& s = shell::state();
  forms::Spread& grid = Tutordata;
  // Drawing is held back until all sizes are settled, and must be switched on again at the end.
  grid.ReDraw(false);
  const forms::Font type{"MS Sans Serif", look.fontPoints * s.FontFactor, false};
  grid.font(type);
  grid.SetCellFont(-1, -1, type);
  grid.MaxCols(look.columns);
  // Its rows of data, no empty ones below them.
  int rows = 0;
  // Ends with the last row that has text in a visible column, so gaps are kept: text in rows 1, 2
  // and 5 gives 5. A grid with no text keeps its row count.
  for (int row = 1; row <= grid.MaxRows(); ++row)
    for (int col = 1; col <= look.columns; ++col)
      if (!grid.GetText(col, row).empty()) rows = row;
  if (rows > 0) grid.MaxRows(rows);
  grid.ColWidth(0, look.headingChars);
  for (int col = 1; col <= look.columns; ++col) grid.ColWidth(col, look.columnChars);
  // Rows a little higher than their type, so that the sixteen fit the page;
  // each a whole number of pixels high, so that the rows drawn add up to the
  // height reckoned for them below.
  const double tppX = forms::Screen().TwipsPerPixelX(), tppY = forms::Screen().TwipsPerPixelY();
  // For 8-point type at 15 twips to the pixel: 11.2 points are 224 twips, or 14.93 pixels, rounded
  // to 15, which gives 11.25 points.
  const double rowPoints = std::round(type.size * 1.4 * 20 / tppY) * tppY / 20;
  grid.LowRows(true);
  for (int row = 0; row <= grid.MaxRows(); ++row) grid.RowHeight(row, rowPoints);
  // As wide as its columns, inside the window; as high as its rows, or as
  // the room above the window's foot when they do not all fit (the grid's
  // place is in the window's pixels, its inner room and columns in twips).
  grid.Width(2000);
  // The trial width is there to measure the frame: outer less inner width leaves what the grid
  // takes for itself, in twips. The columns, heading column 0 included, are added to that.
  double width = grid.Width() * tppX - grid.InnerWidth();
  for (int col = 0; col <= look.columns; ++col) width += grid.ColWidthToTwips(grid.ColWidth(col));
  const double room = std::max(0.0, ScaleWidth() - grid.Left() - 4);
  // Rounded up with two pixels to spare: 6010 twips at 15 to the pixel give 401 + 2 = 403, unless
  // the room is smaller.
  grid.Width(std::min(std::ceil(width / tppX) + 2, room));
  if (!heightSet) {
    grid.Height(2000);
    // Same method as for the width. Row heights are in points, hence the factor 20 to reach twips,
    // and row 0 is the heading.
    double height = grid.Height() * tppY - grid.InnerHeight();
    for (int row = 0; row <= grid.MaxRows(); ++row) height += grid.RowHeight(row) * 20;
    const double foot = std::max(0.0, ScaleHeight() - grid.Top() - 4);
    grid.Height(std::min(std::ceil(height / tppY) + 2, foot));
  }
  grid.ReDraw(true);
  // The page under the grid's former, larger frame drawn again.
  Refresh();
}

}  // namespace controlchart::tutorwin
