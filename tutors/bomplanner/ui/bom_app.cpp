// The program frame: windows and their handlers, start-up, the modes, the end
// of a session and of a certification, and quitting.
#include "tutors/bomplanner/ui/bom_app.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"
#include "shell/pages/check_mark.h"
#include "shell/session/tutorstart.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {

// Every window object is built once here and lives as long as the tutor; a session only loads and
// unloads them. That is why the handlers can be bound a single time. Nearly all of them capture
// this, so the object must stay where it was built.
BomTutor::BomTutor(forms::RandomSource& random)
    : random_(random), calls_(shell::state().variant.enrolmentLibrary) {
  main_ = std::make_unique<MainWindow>();
  task_ = std::make_unique<TaskWindow>();
  user_ = std::make_unique<WorkArea>();
  correctbox_ = std::make_unique<CorrectBox>();
  solution_ = std::make_unique<TreeWindow>("Solution", "Correct Answer", false);
  treeans_ = std::make_unique<TreeWindow>("treeans", "Product Tree", true);
  step2ans_ = std::make_unique<GridWindow>("Step2Ans", "Correct Answer", false);
  billans_ = std::make_unique<GridWindow>("billans", "Bill of Materials", true);
  planans_ = std::make_unique<GridWindow>("bomplannerans", "Master Schedule & BOMPLANNER", true);
  tutor_ = std::make_unique<TutorWindow>();
  bindWraps();
  shell::RegisterCheckMarkFace();
  bindTutorWindow();
  bindDemonstration();
  // A key in the plan's answer window sets the window back to its size.
  planans_->bill.onKeyPress = [this](int&) {
    const shell::ShellState& sh = shell::state();
    planans_->Width(8875 * sh.XFactor);
    planans_->Height(5150 * sh.YFactor);
  };

  MainWindow& m = *main_;
  // Practice and Certification run through the shell's session commands, which call back into the
  // SetHooks overrides below (PrepareSet, ShowModeCaption, DisableModeMenus, LayOutSet and
  // FirstProblem).
  m.mnupract.onClick = [this] { commands_.StartPractice(); };
  m.mnucert.onClick = [this] { commands_.StartCertification(); };
  m.mnucalc.onClick = [this] { Calculator(); };
  m.calculator.onClick = [this] {
    focusModeWindow();
    Calculator();
  };
  // The calculator's help: the hidden menu item opens it; the hidden tool
  // bar button first gives the focus to the mode's window, as the
  // calculator's button does.
  m.mnucalchelp.onClick = [] { shell::calculator().ShowCalcHelp(); };
  m.calcHelpButn.onClick = [this] {
    focusModeWindow();
    shell::calculator().ShowCalcHelp();
  };
  // A click on the bare tool bar hands the focus back to the mode's window.
  m.toolbar.onClick = [this] {
    // A demonstration has its own window, so it is tested first; the work area counts only while a
    // session runs and the form is loaded and enabled. Otherwise the focus stays where it is.
    if (s_.mode() == Mode::Demonstration) {
      if (demo_->Running() && demo_->demo().Enabled()) demo_->demo().SetFocus();
    } else if (s_.running() && user_->IsLoaded() && user_->Enabled()) {
      user_->SetFocus();
    }
  };
  m.mnusound.onClick = [this] { main_->mnusound.Checked(!main_->mnusound.Checked()); };
  // The hidden Newprob item moves on to the next problem; only a practice or
  // certification session has one to move on to.
  m.mnunewprob.onClick = [this] {
    // The test for the lock must come before NextQuestion, which asks the cycle for its next
    // question. While a box or the Tutor window holds the work, the item does nothing.
    if (s_.running() && user_->IsLoaded() && !driver_.locked())
      driver_.Follow(s_.cycle().NextQuestion());
  };
  m.mnuprint.onClick = [this] { PrintCertificate(); };
  m.mnucertseries.onClick = [this] { CertificationSeries(); };
  m.mnuabout.onClick = [this] { About(); };
  m.mnuquit.onClick = [this] { main_->Unload(); };
  m.mnutree.onClick = [this] {
    // The menu item obeys its tool-bar button: while the button is disabled, the item opens
    // nothing, even if the menu itself can be clicked. The bill and plan items do the same with
    // their own buttons.
    if (main_->Command3D1.Enabled()) ShowTreeAnswer();
  };
  m.mnubill.onClick = [this] {
    if (main_->Command3D3.Enabled()) ShowBillAnswer();
  };
  m.mnumaster.onClick = [this] {
    if (main_->Command3D2.Enabled()) ShowPlanAnswer();
  };
  m.mnusize.onClick = [this] { ResizeWorkArea(); };
  // In practice Resize Work Area serves the tree and the requirements grid only.
  m.mnuopt.onClick = [this] {
    // Outside practice, or with no work area loaded, the Resize item keeps whatever state it had;
    // it is recomputed each time the Options menu is opened in practice.
    if (s_.mode() != Mode::Practice || !user_->IsLoaded()) return;
    const int step = CurrentStep();
    main_->mnusize.Enabled(step == 1 || step == 4);
  };
  m.Command3D1.onClick = [this] { ShowTreeAnswer(); };
  m.Command3D3.onClick = [this] { ShowBillAnswer(); };
  m.Command3D2.onClick = [this] { ShowPlanAnswer(); };
  m.onQueryUnload = [this](int& cancel, int) {
    // Setting cancel refuses the unload, so the main window stays open when the student backs out
    // of quitting.
    if (!ConfirmQuit()) cancel = 1;
  };
  m.onUnload = [](int&) {
    if (shell::state().FactorSnapped != 0) shell::frmblack().Unload();
    shell::calculator().HideCalculator();
    // A zero timer queues the quit until control is back in the event loop, so this unload
    // finishes before the application ends.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };

  WorkArea& u = *user_;
  u.Command1.onClick = [this](int k) { Branches(k); };
  u.cmddelete.onClick = [this] { Delete(); };
  u.CmdUndo.onClick = [this] { Undo(); };
  u.cmdreset.onClick = [this] { ClearOrReset(); };
  u.up3d.onClick = [this] { MoveUp(); };
  u.down3d.onClick = [this] { MoveDown(); };
  u.cmdsubmit.onClick = [this] { Submit(); };
  u.CMDEND.onClick = [this] { End(); };
  u.cmdtutor.onClick = [this] { OpenTutor(); };
  u.Picture1.onMouseDown = [this](int, int, float x, float y) { ClickTree(x, y); };
  // The keyboard's cross stands in for the mouse; it hides when the picture
  // loses the focus.
  u.Picture1.onKeyDown = [this](int& key, int) {
    // TreeKey takes the key by value and cannot swallow it, so cursor keys are cleared here after
    // they have moved the cross. GridKey takes a reference and can change the key itself.
    TreeKey(key);
    if (IsTreeCursorKey(key)) key = 0;
  };
  u.Picture1.onLostFocus = [this] {
    user_->linevert.Visible(false);
    user_->Linehozl.Visible(false);
  };
  u.onResize = [this] { layoutWorkArea(); };
  // In step 4 a repaint of the work area repaints the answer grid. The grid
  // keeps the height the Resize rule gives it (the window's less the button
  // panel and a margin): a fixed 4200 would run it under the panel.
  u.onPaint = [this] {
    if (CurrentStep() != 4 || !user_->bill.Visible()) return;
    // A window of 1700 scaled units or less leaves the grid's height untouched. With a YFactor of
    // 1.5 the limit is 2550.
    if (user_->Height() > 1700 * shell::state().YFactor) user_->bill.Height(answerGridHeight());
    user_->bill.Refresh();
  };
  u.HScroll1.onChange = [this] { scrollTree(); };
  u.VScroll1.onChange = [this] { scrollTree(); };
  u.bill.onKeyDown = [this](int& key, int) { GridKey(key); };
  // Enter in the work area submits; the answer grid never takes a decimal
  // point or a minus sign, and swallows Enter.
  auto enterSubmits = [this](int& key) {
    if (key != 13) return;
    // The key is cleared before Submit runs, since Submit can show modal boxes and the Enter
    // should already be used up by then.
    key = 0;
    Submit();
  };
  u.onKeyPress = enterSubmits;
  u.Picture1.onKeyPress = enterSubmits;
  u.Picture5.onKeyPress = enterSubmits;
  u.bill.onKeyPress = [](int& key) {
    if (key == '.' || key == '-' || key == 13) key = 0;
  };
  task_->ProbSpread.onClickCell = [this](int col, int row) { PickCell(col, row); };

  correctbox_->Command3D1.onClick = [this] {
    // The timer stops before the box goes, so it cannot tick for an unloaded box. showCorrectBox
    // tests IsLoaded after its modal Show because this handler may have unloaded the box already.
    correctbox_->Timer1.Enabled(false);
    correctbox_->Unload();
  };
  treeans_->Command1.onClick = [this] { treeans_->Unload(); };
  // Clearing the check mark on unload, not in the Close button's handler, covers the other ways
  // the window can go, such as closeWindows.
  treeans_->onUnload = [this](int&) { main_->mnutree.Checked(false); };
  billans_->mnuclose.onClick = [this] { billans_->Unload(); };
  planans_->mnuclose.onClick = [this] {
    colorPlanErrors();
    planans_->Unload();
  };

  shell::wrongbox().scriptAnswerable(true);
}

BomTutor::~BomTutor() {
  // Windows still loaded are unloaded while the members are alive, because their unload handlers
  // use this object. The main window goes last. The wrong-answer box belongs to the shell, but it
  // is unloaded here too.
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &shell::wrongbox(), help_.get(), tutor_.get(), planans_.get(), billans_.get(),
           step2ans_.get(), treeans_.get(), solution_.get(), correctbox_.get(), user_.get(),
           task_.get(), main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

// Shows a message box with the main menus and the work area's controls disabled, then restores
// both and returns the button pressed. Callers compare the result with constants such as vbOK or
// vbYes.
int BomTutor::message(const std::string& text, int buttons, const std::string& title) {
  DisableControls();
  DisableSessionControls();
  const int answer = forms::MsgBox(text, buttons, title);
  EnableControls();
  EnableSessionControls();
  return answer;
}

// ---------------------------------------------------------------- start-up

void BomTutor::Start(std::string_view commandLine) {
  const shell::StudentDetails read =
      shell::StartTutor({kProgramTitle, main_.get(), false}, commandLine);
  // These details go with each later certificate call; CertificationSeries may replace the series
  // number in them.
  student_ = read;
  MainWindow& m = *main_;
  m.Show();
  shell::TrimSystemMenu(m);
  m.LoadPictures();
  m.ResetAnswerButtons();
  calls_.SetMainWindow(win32::WindowFromWidget(m.window()));
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster, &m.mnusize}) menu->Enabled(false);
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  // The modal Show returns only once the splash has closed; the main window is enabled and the
  // idle menus are restored after that.
  splash.Show(forms::vbModal);
  m.Enabled(true);
  restoreIdleMenus();
}

// Builds the caption from the current mode, so the mode must be set before the call. Practice
// gives "Material Requirements Planning--Practice Mode"; idle gives the bare title.
void BomTutor::setCaption() {
  std::string caption = kProgramTitle;
  if (s_.mode() == Mode::Practice) caption += "--Practice Mode";
  if (s_.mode() == Mode::Certification) caption += "--Certification Mode";
  if (s_.mode() == Mode::Demonstration) caption += "--Demonstration Mode";
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

// Puts the frame back to its state between sessions, undoing DisableModeMenus and the tool bar and
// picture changes of LayOutSet. BackToIdle calls it after a set, Start after the splash.
void BomTutor::restoreIdleMenus() {
  MainWindow& m = *main_;
  setCaption();
  for (MenuSlot slot :
       {kSlotPractice, kSlotDemonstration, kSlotCertification, kSlotOptions, kSlotQuit})
    setMenu(slot, true);
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster, &m.mnusize}) {
    menu->Enabled(false);
    menu->Checked(false);
  }
  m.ResetAnswerButtons();
  m.toolbar.Visible(false);
  m.Picture1.Visible(true);
  // The layout is redone after the tool bar and the picture have changed visibility, as in
  // LayOutSet and closeWindows.
  m.relayout();
}

// ---------------------------------------------------------------- modes

void BomTutor::PrepareSet(shell::SessionMode /*mode*/, int /*level*/) { s_.NewSet(); }

void BomTutor::ShowModeCaption(const std::string& caption) {
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

// Options stays open during a set while Quit and the mode menus are shut; restoreIdleMenus opens
// them again.
void BomTutor::DisableModeMenus() {
  for (MenuSlot slot : {kSlotPractice, kSlotDemonstration, kSlotCertification, kSlotQuit})
    setMenu(slot, false);
  setMenu(kSlotOptions, true);
}

void BomTutor::LayOutSet(shell::SessionMode /*mode*/) {
  const shell::ShellState& sh = shell::state();
  MainWindow& m = *main_;
  // The counters start at zero and get their real values when showCounters runs.
  m.problem.Caption("0");
  m.Label4.Caption("0");
  m.lblproblem.Caption(" of 4");
  m.Label2.Caption("0");
  m.Label8.Caption("3");
  m.Frame3D1.Visible(true);
  m.Frame3D2.Visible(s_.certification());
  m.Picture1.Visible(false);
  m.toolbar.Visible(true);
  m.relayout();
  task_->Load();
  user_->Load();
  user_->CMDEND.Caption(s_.certification() ? "&End Certification" : "&End Practice");
  // In certification the Tutor window opens only from the wrong-answer box;
  // the help pages serve both modes.
  work_.Set(kSlotTutor, !s_.certification());
  work_.Set(kSlotHelp, true);
  // The problem window keeps to the room the main window's client area has
  // (less under a window manager's title bar): below it the window's foot,
  // and the question's last lines with it, would be cut off.
  const double room = m.WorkAreaHeight() - kTaskTop * sh.YFactor;
  const double taskHeight = kTaskHeight * sh.YFactor;
  // If the full height were 6000 and the room 5500, the window would get 5500. With no room at all
  // (zero or negative) it takes the full 6000 instead of a useless height.
  task_->Move(50 * sh.XFactor, kTaskTop * sh.YFactor, 3950 * sh.XFactor,
              room > 0 ? std::min(taskHeight, room) : taskHeight);
  // At a factor of 1 the problem window ends at 50 + 3950 = 4000, so the work area starting at
  // 4050 leaves a gap of 50 between them.
  user_->Move(4050 * sh.XFactor, 100 * sh.YFactor, 5460 * sh.XFactor, 5900 * sh.YFactor);
  task_->Show();
  user_->Show();
}

void BomTutor::FirstProblem(shell::SessionMode /*mode*/) {
  // The first problem takes the same path as later ones: the cycle picks the question and the
  // driver acts on it.
  driver_.Follow(s_.cycle().NextQuestion());
}

// Takes down the windows of a set. Each one is tested with IsLoaded first, so a second call finds
// nothing to unload and does no harm.
void BomTutor::closeWindows() {
  workAreaEnlarged_ = false;
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{solution_.get(), treeans_.get(), step2ans_.get(),
                                           billans_.get(), task_.get(), user_.get()})
    if (f->IsLoaded()) {
      // The form is moved far to the right, out of view, before it is unloaded.
      f->Left(30000);
      f->Unload();
    }
  main_->toolbar.Visible(false);
  main_->Frame3D2.Visible(false);
  main_->relayout();
}

void BomTutor::showCounters() {
  main_->problem.Caption(std::to_string(s_.problem()));
  main_->Label4.Caption(std::to_string(s_.step()));
  main_->Label2.Caption(std::to_string(s_.StrikeCount()));
}

void BomTutor::PrintCertificate() {
  const bool idle = s_.mode() == Mode::Idle;
  if (idle) main_->Picture1.Visible(false);
  // When the session says the code is to be shown, the session drives the printing through the two
  // callbacks, with the whole main window disabled meanwhile. Otherwise the enrolment library
  // prints directly.
  if (s_.PrintShowsCode()) {
    DisableControls();
    DisableSessionControls();
    main_->Enabled(false);
    s_.PrintCertificate(
        {[this](int firstTime) {
           calls_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
         },
         [this] { return calls_.RegisterCertCode(student_, kProductCode, kModuleCode); }});
    main_->mnucertseries.Enabled(false);
    main_->Enabled(true);
    EnableSessionControls();
    EnableControls();
  } else {
    calls_.PrintCertFromModule(student_, kProductCode, kModuleCode);
  }
  if (idle) main_->Picture1.Visible(true);
}

void BomTutor::CertificationSeries() {
  const bool idle = s_.mode() == Mode::Idle;
  if (idle) main_->Picture1.Visible(false);
  DisableControls();
  DisableSessionControls();
  const std::int32_t series = calls_.CertificationSeries();
  // A result of -1 leaves the student's series as it was; any other value replaces it and is used
  // by later certificate calls.
  if (series != -1) student_.series = series;
  EnableSessionControls();
  EnableControls();
  if (idle) main_->Picture1.Visible(true);
}

void BomTutor::About() {
  const bool idle = s_.mode() == Mode::Idle;
  if (idle) {
    main_->Picture1.Visible(false);
    DisableControls();
  } else {
    // In a running mode only the work area's controls are wrapped, not the main menus, so the
    // Options menu is switched off separately below for both cases.
    DisableSessionControls();
  }
  main_->mnuopt.Enabled(false);
  shell::pnl_about_module().Show(forms::vbModal);
  main_->mnuopt.Enabled(true);
  if (idle) {
    main_->Picture1.Visible(true);
    EnableControls();
  } else {
    if (s_.mode() == Mode::Demonstration) focusModeWindow();
    EnableSessionControls();
  }
}

void BomTutor::Calculator() {
  if (!shell::calculator().ShowCalculator())
    message("Calculator application not found at the path " + shell::GetWindowsDir(),
            forms::vbExclamation);
}

// Gives the focus to the window of the current mode. In practice and certification that is the
// Submit button, not the form as with a click on the tool bar. A target that is hidden, disabled
// or not loaded is skipped.
void BomTutor::focusModeWindow() {
  MainWindow& m = *main_;
  switch (s_.mode()) {
    case Mode::Idle:
      if (m.Picture1.Enabled() && m.Picture1.Visible()) m.Picture1.SetFocus();
      break;
    case Mode::Demonstration:
      if (demo_->Running() && demo_->demo().Enabled() && demo_->demo().Visible())
        demo_->demo().SetFocus();
      break;
    case Mode::Practice:
    case Mode::Certification:
      if (user_->IsLoaded() && user_->cmdsubmit.Visible() && user_->cmdsubmit.Enabled())
        user_->cmdsubmit.SetFocus();
      break;
  }
}

// Returns true to let the main window unload. The start picture is hidden behind the question when
// idle and comes back only if the student cancels.
bool BomTutor::ConfirmQuit() {
  const bool idle = s_.mode() == Mode::Idle;
  if (idle) main_->Picture1.Visible(false);
  const bool answered =
      message("You are about to quit Material Requirements Planning.",
              forms::vbOKCancel | forms::vbInformation, "Quit Module") == forms::vbOK;
  if (!answered) {
    if (idle) main_->Picture1.Visible(true);
    return false;
  }
  // A certification that is passed and at its pass mark, but has no certificate issued yet, is
  // handed over before the program ends; otherwise quitting would drop it. The set's windows are
  // closed first.
  if (s_.certification() && s_.CertificationPassed() && !s_.CertificateIssued() &&
      s_.ReachedPassMark()) {
    closeWindows();
    s_.cycle().HandOver(Certificate());
  }
  return true;
}

}  // namespace bomplanner::ui
