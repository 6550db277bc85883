/*
 * Connects the teaching engine with its windows: commands from menus and buttons go to the engine,
 * and the engine's events come back through Notify. Notify updates the windows an event concerns
 * and ends in ApplyControls, which copies the engine's control states to the widgets. The engine
 * is created in Start or StartWithStudent, not in the constructor, so ApplyControls and
 * ConfirmQuit test for it. The problem and answer windows are loaded for a practice or
 * certification session and unloaded when it ends, hence the many IsLoaded tests. The tool windows
 * open modally between DisableControls and EnableControls.
 */
#include "tutors/controlchart/lib/ui/tutor_app.h"

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/frame/calculator.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/main_window.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tutors/controlchart/lib/engine/ledger_certificates.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"
#include "tutors/controlchart/lib/ui/transcript_records.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui {
namespace {

// A demonstration does not count as running, so commands guarded by this do nothing during one.
bool running(SessionMode mode) {
  return mode == SessionMode::Practice || mode == SessionMode::Certification;
}

}  // namespace

ChartTutor::ChartTutor(const ChartProfile& profile, const TutorContent& content,
                       RandomSource& random, CertificateLibrary* library)
    : profile_(profile), content_(content), random_(random), library_(library) {
  // The windows receive this object before the engine exists, so their constructors must not ask
  // for it.
  main_ = std::make_unique<MainWindow>(*this);
  sample_ = std::make_unique<SampleWindow>(*this);
  limits_ = std::make_unique<AnswerWindow>(*this);
  average_ = std::make_unique<AverageWindow>(*this);
  data_ = std::make_unique<DataWindow>(*this);
  help_ = std::make_unique<HelpWindow>(*this);
  table_ = std::make_unique<ZTableWindow>(*this);
  factors_ = std::make_unique<FactorsWindow>();
  if (library_ == nullptr) {
    // ownLibrary_ owns the object; ledger_ is a plain pointer to it, kept so that the main window
    // can be named once it is shown. A library passed in is not owned and must outlive this tutor.
    ledger_ = new LedgerCertificates(nullptr, shell::state().variant.enrolmentLibrary);
    ownLibrary_.reset(ledger_);
    library_ = ledger_;
  }
  shell::EndProgramOnUnload(*main_, ending_);
}

// Unloads the main window last, after the windows that depend on it. The wrong-answer box belongs
// to the shell, but its handlers hold this tutor's pointer, so it has to go as well. The
// vbAppWindows mode gets past the handlers that refuse the control menu's close.
ChartTutor::~ChartTutor() {
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &shell::wrongbox(), factors_.get(), table_.get(), help_.get(), data_.get(),
           average_.get(), limits_.get(), sample_.get(), main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

// Dereferences without a test, so it may be called only once the engine has been created.
ChartSession& ChartTutor::Engine() { return *engine_; }
MainWindow& ChartTutor::parentqty() { return *main_; }
SampleWindow& ChartTutor::Sample() { return *sample_; }
AnswerWindow& ChartTutor::limits() { return *limits_; }
AverageWindow& ChartTutor::Average() { return *average_; }
DataWindow& ChartTutor::frmdata() { return *data_; }
HelpWindow& ChartTutor::help() { return *help_; }
ZTableWindow& ChartTutor::frmTable() { return *table_; }
FactorsWindow& ChartTutor::factors() { return *factors_; }

// ---------------------------------------------------------------- start-up

void ChartTutor::Start(std::string_view commandLine) {
  // StartTutor is given the title and the main window and returns the student's details. The
  // engine is created here, so StartWithStudent skips its own set-up block.
  const StudentDetails student =
      shell::StartTutor({profile_.Settings().title, main_.get(), true}, commandLine);
  engine_ = std::make_unique<ChartSession>(profile_, *this, *library_, random_, student);
  StartWithStudent(student, true);
}

void ChartTutor::StartWithStudent(const StudentDetails& student, bool splash) {
  shell::ShellState& s = shell::state();
  // Reached without Start: the shell's title and main window are set here, before the engine is
  // built.
  if (!engine_) {
    s.ProgramTitle = profile_.Settings().title;
    s.mainWindow = main_.get();
    engine_ = std::make_unique<ChartSession>(profile_, *this, *library_, random_, student);
  }
  // Every window of the tutor, its child windows too, shows the tutor's own icon.
  if (const std::string icon = content_.WindowIcon(); !icon.empty())
    forms::App().Icon(s.ProgramFolder + icon);
  shell::TrimSystemMenu(*main_);
  main_->Show();
  // The certificate calls name the main window as their owner.
  if (ledger_ != nullptr) ledger_->SetMainWindow(win32::WindowFromWidget(main_->window()));
  loadToolbarPictures();
  // The menus stay off while the modal splash is up; ApplyControls at the end sets them from the
  // engine's states.
  for (forms::Menu* m :
       {&main_->mnudemo, &main_->mnupract, &main_->mnucertify, &main_->mnuopt, &main_->mnuquit})
    m->Enabled(false);
  if (splash) {
    shell::CopyrightSplash& c = shell::copyright();
    c.textTopScaled = profile_.Settings().shellForms.splashTextTopScaled;
    c.scriptAnswerable(true);
    c.Show(forms::vbModal);
  }
  Busy(true);
  shell::LoadResourceBitmap(main_->Picture2, content_.BackdropPicture());
  // Until this is set, ApplyControls keeps the backdrop hidden even when the engine wants it
  // shown, so an empty picture box does not appear.
  backdropReady_ = true;
  main_->Picture2.Visible(true);
  main_->relayout();
  ApplyControls();
  Busy(false);
}

// Stores the loaded picture names in the main window; ApplyControls compares against them and
// reloads a picture only when its name has changed.
void ChartTutor::loadToolbarPictures() {
  shell::LoadPictureFile(main_->calculator, "calc.bmp");
  shell::LoadPictureFile(main_->Command3D1, profile_.Settings().tableButton.picture);
  main_->toolPicture = engine_->Controls().main.toolPicture;
  shell::LoadPictureFile(main_->Command3D2, main_->toolPicture);
  main_->dataButtonPicture = engine_->Controls().main.dataButtonPicture;
  shell::LoadPictureFile(main_->Command3D3, main_->dataButtonPicture);
}

// ---------------------------------------------------------------- the windows follow the engine

void ChartTutor::ApplyControls() {
  // Events can arrive before start-up is complete or after the main window is unloaded; there is
  // nothing to update then.
  if (!engine_ || !main_->IsLoaded()) return;
  ControlStates& c = engine_->Controls();
  MainWindow& m = *main_;
  m.mnudemo.Enabled(c.menus.demonstration);
  m.mnupract.Enabled(c.menus.practice);
  m.mnucertify.Enabled(c.menus.certification);
  m.mnuopt.Enabled(c.menus.options);
  m.mnuquit.Enabled(c.menus.quit);
  // An empty caption in the control states leaves the title bar as it is.
  if (!c.main.caption.empty() && m.Caption() != c.main.caption) m.Caption(c.main.caption);
  const bool backdrop = c.main.backdropVisible && backdropReady_;
  if (m.Picture2.Visible() != backdrop) {
    m.Picture2.Visible(backdrop);
    // The MDI client area takes the room the backdrop leaves or needs.
    m.relayout();
  }
  m.questnumber.Visible(c.main.problemFrame);
  m.step.Visible(c.main.stepFrame);
  m.Score.Visible(c.main.strikeFrame);
  m.mnuresize.Enabled(c.main.resizeData);
  m.mnumean.Enabled(c.main.toolItem);
  m.Command3D2.Enabled(c.main.toolItem);
  if (m.toolPicture != c.main.toolPicture) {
    m.toolPicture = c.main.toolPicture;
    shell::LoadPictureFile(m.Command3D2, m.toolPicture);
  }
  m.Command3D3.Enabled(c.main.dataButton);
  if (m.dataButtonPicture != c.main.dataButtonPicture) {
    m.dataButtonPicture = c.main.dataButtonPicture;
    shell::LoadPictureFile(m.Command3D3, m.dataButtonPicture);
  }
  m.mnufacts.Visible(c.main.zTableMenuVisible);
  m.mnucertseries.Enabled(c.main.certificationSeries);
  if (m.Picture1.Visible() != c.main.toolbarVisible) {
    m.Picture1.Visible(c.main.toolbarVisible);
    m.relayout();
  }
  m.mnutoolbar.Checked(c.main.toolbarVisible);
  m.Label5.Caption(std::to_string(engine_->StrikeCount()));

  // The answer window's controls are touched only while it is loaded; ShowStep and the other
  // painting calls are made from Notify before this runs.
  if (limits_->IsLoaded()) {
    AnswerWindow& l = *limits_;
    const AnswerControls& a = c.answer;
    l.submit.Enabled(a.submit);
    if (l.submit.Caption() != a.submitCaption) l.submit.Caption(a.submitCaption);
    l.cmdTutor.Enabled(a.tutor);
    l.Endpract.Enabled(a.end);
    if (l.Endpract.Caption() != a.endCaption) l.Endpract.Caption(a.endCaption);
    l.option3d1[0].Enabled(a.optionIn);
    l.option3d1[1].Enabled(a.optionOut);
    l.solution.Enabled(a.answerBox);
    l.cmdHelp.Enabled(a.help);
    const forms::Color labels = a.labelsGreyed ? forms::RGB(128, 128, 128) : forms::vbBlack;
    for (int i = 1; i <= 7; ++i) l.Label1[i].ForeColor(labels);
    for (forms::Label* x : {&l.Label2, &l.Label3, &l.Label4}) x->ForeColor(labels);
  }
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) {
    box.tryagain.Enabled(engine_->WrongBoxButtonsEnabled());
    box.Command2.Enabled(engine_->WrongBoxButtonsEnabled());
  }

  // A focus request is served once. It is cleared before the switch, so neither a later call nor
  // one made while the focus moves repeats it. It comes after the enabling above, because a
  // control that is still disabled cannot take the focus.
  const Focus focus = c.focus;
  c.focus = Focus::Unchanged;
  switch (focus) {
    case Focus::AnswerBox:
      FocusAnswer();
      break;
    case Focus::Submit:
      if (limits_->IsLoaded()) limits_->submit.SetFocus();
      break;
    case Focus::ProblemDescription:
      if (sample_->IsLoaded()) sample_->SetFocus();
      break;
    case Focus::Toolbar:
      if (m.Picture1.Visible()) m.Picture1.SetFocus();
      break;
    case Focus::WrongBoxLeft:
      // The box can be up with its buttons held back by the engine; the focus then stays where it
      // is.
      if (box.IsLoaded() && box.tryagain.Enabled()) {
        box.SetFocus();
        box.tryagain.SetFocus();
      }
      break;
    default:
      break;
  }
}

// The event's own handler runs first and ApplyControls last, so the engine's control states have
// the final word over what a handler enabled.
void ChartTutor::Notify(const Event& event) {
  switch (event.kind) {
    case EventKind::ModeChanged:
      modeChanged();
      break;
    case EventKind::ProblemMade:
      problemMade();
      // The record is read from the window, so it must follow the painting in problemMade.
      RecordProblemShown(*this);
      break;
    case EventKind::StepPrepared:
      stepPrepared(event.step);
      // Step 4 presents the next samples, and only its preparation is recorded here.
      if (event.step == 4) RecordSampleShown(*this);
      break;
    case EventKind::AnswerAccepted:
      if (limits_->IsLoaded()) limits_->ShowAccepted(event.step);
      break;
    case EventKind::AnswerDisplayed:
      if (limits_->IsLoaded()) limits_->ShowAnswer(event.step);
      break;
    case EventKind::WrongBoxOpened:
      openWrongBox();
      break;
    case EventKind::WrongBoxClosed:
      closeWrongBox();
      break;
    case EventKind::ExplainError:
      // The main window stays disabled until TutorClosed. Without a hook nobody would report that,
      // so TutorClosed is called at once.
      main_->Enabled(false);
      if (hooks.explainError)
        hooks.explainError(event.step);
      else
        TutorClosed();
      break;
    case EventKind::SessionEnded:
      sessionEnded();
      break;
    case EventKind::ProgramEnds:
      programEnds();
      break;
    default:
      break;
  }
  ApplyControls();
}

void ChartTutor::modeChanged() {
  const shell::ShellState& s = shell::state();
  const SessionMode mode = engine_->Mode();
  shell::TrimSystemMenu(*main_);
  // Returns when the answer window is already loaded, so a further mode change does not reset the
  // counters or move the windows.
  if (!running(mode) || limits_->IsLoaded()) return;
  MainWindow& m = *main_;
  m.problem.ForeColor(forms::RGB(255, 0, 0));
  m.Label1.ForeColor(forms::RGB(255, 0, 0));
  m.lblproblem.ForeColor(forms::vbBlack);
  m.Label2.ForeColor(forms::vbBlack);
  m.problem.Caption("0");
  m.Label1.Caption("1");
  m.Label6.Caption(std::to_string(profile_.Settings().StrikesAllowed()));
  m.Label2.Caption("of 5");
  // Both windows are loaded before they are placed. This has to happen before the ProblemMade
  // event, since problemMade does nothing while either is unloaded.
  sample_->Load();
  limits_->Load();
  // Places are design values times the screen factors: at XFactor 1.25 the answer window's 4300
  // becomes 5375.
  sample_->Move(25 * s.XFactor, 25 * s.YFactor);
  limits_->Move(4300 * s.XFactor, 25 * s.YFactor);
  // The answer window's design place ends a few pixels past the work area of
  // the smallest screens of a class; it stands just inside.
  shell::KeepInWorkArea(*sample_);
  shell::KeepInWorkArea(*limits_);
  sample_->Enabled(true);
  sample_->Show();
  limits_->Show();
}

// Starts the display again at step 1 for the engine's new problem and fills both windows from it.
void ChartTutor::problemMade() {
  if (!sample_->IsLoaded() || !limits_->IsLoaded()) return;
  main_->problem.Caption(std::to_string(engine_->ProblemCounter()));
  main_->Label1.Caption("1");
  sample_->ShowProblem(engine_->CurrentProblem());
  limits_->ShowNewProblem();
  limits_->option3d1[0].Enabled(true);
  limits_->option3d1[1].Enabled(true);
}

void ChartTutor::stepPrepared(int step) {
  main_->Label1.Caption(std::to_string(step));
  // Step 2 sends the factors table back to its home cell, even if the answer window is not loaded.
  if (step == 2) factors_->HomeCell();
  if (limits_->IsLoaded()) limits_->ShowStep(step);
}

void ChartTutor::openWrongBox() {
  shell::WrongBox& box = shell::wrongbox();
  box.faceGivesFocus = [this] { return engine_ && running(engine_->Mode()); };
  // Runs when the box loads, so it must be set before Load below; it asks the engine for the left
  // button's caption at that moment.
  box.onProgramLoad = [this](shell::WrongBox& b) {
    b.tryagain.Caption(engine_->WrongBoxLeftCaption());
    b.Command2.Caption("E&xplain Error");
  };
  box.tryagain.onClick = [this] { engine_->WrongBoxLeftButton(); };
  // The box has no control box: the window manager's close is ignored.
  box.onQueryUnload = [](int& cancel, int mode) {
    if (mode == forms::vbFormControlMenu) cancel = 1;
  };
  box.Command2.onClick = [this] { engine_->WrongBoxExplainError(); };
  // The box is shown modeless and blocks nothing by itself, so the toolbar and both session
  // windows are disabled by hand. closeWrongBox and sessionEnded undo this.
  main_->Picture1.Enabled(false);
  limits_->Enabled(false);
  sample_->Enabled(false);
  // A box still up is unloaded first, so that Load runs onProgramLoad again and the captions suit
  // this error.
  if (box.IsLoaded()) box.Unload();
  box.Load();
  box.Show(forms::vbModeless, main_.get());
}

void ChartTutor::closeWrongBox() {
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) {
    // Moved far to the right first, so that it is out of sight while it unloads.
    box.Left(30000);
    box.Unload();
  }
  main_->Picture1.Enabled(true);
  if (limits_->IsLoaded()) limits_->Enabled(true);
  if (sample_->IsLoaded()) sample_->Enabled(true);
  // Comes after the enabling, since a disabled window cannot take the focus.
  if (limits_->IsLoaded() && limits_->Enabled()) limits_->SetFocus();
}

// A session can end while the wrong-answer box or an explanation is up, so the toolbar and the
// main window are enabled again whatever state they were in.
void ChartTutor::sessionEnded() {
  const shell::ShellState& s = shell::state();
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) box.Unload();
  main_->Picture1.Enabled(true);
  main_->Enabled(true);
  for (forms::Form* f : std::initializer_list<forms::Form*>{sample_.get(), limits_.get()}) {
    if (!f->IsLoaded()) continue;
    f->Left(30000 * s.XFactor);
    f->Unload();
  }
}

void ChartTutor::programEnds() {
  // From here on ConfirmQuit agrees without asking the engine, so closing the main window does not
  // start a second quit question.
  ending_ = true;
  const shell::ShellState& s = shell::state();
  if (s.FactorSnapped != 0) shell::frmblack().Unload();
  shell::calculator().HideCalculator();
}

// ---------------------------------------------------------------- SessionHost

Reply ChartTutor::Show(const Message& message) {
  int buttons = forms::vbOKOnly;
  if (message.buttons == Buttons::OkCancel) buttons = forms::vbOKCancel;
  if (message.buttons == Buttons::YesNo) buttons = forms::vbYesNo;
  switch (message.icon) {
    case Icon::Information:
      // The icon is OR-ed onto the button set, so the set has to be chosen first.
      buttons |= forms::vbInformation;
      break;
    case Icon::Exclamation:
      buttons |= forms::vbExclamation;
      break;
    case Icon::Question:
      buttons |= forms::vbQuestion;
      break;
    default:
      break;
  }
  switch (forms::MsgBox(message.text, buttons, message.title)) {
    case forms::vbCancel:
      return Reply::Cancel;
    case forms::vbYes:
      return Reply::Yes;
    case forms::vbNo:
      return Reply::No;
    // Results other than Cancel, Yes and No count as Ok.
    default:
      return Reply::Ok;
  }
}

void ChartTutor::Busy(bool on) {
  forms::Screen().MousePointer(on ? forms::vbHourglass : forms::vbDefault);
}

// ---------------------------------------------------------------- commands

void ChartTutor::StartDemonstration() {
  if (hooks.demonstration) hooks.demonstration();
}

void ChartTutor::FocusAnswer() {
  if (!engine_ || !running(engine_->Mode()) || !limits_->IsLoaded()) return;
  AnswerWindow& l = *limits_;
  // Step 4 is answered with the two options, so the window itself gets the focus instead of the
  // answer box. A disabled answer window, as under the wrong-answer box, gets none.
  if (engine_->CurrentStep() != 4 && l.solution.Visible() && l.solution.Enabled() && l.Enabled())
    l.solution.SetFocus();
  else if (l.Enabled())
    l.SetFocus();
}

void ChartTutor::Calculator() {
  // At most one of these two calls acts: FocusAnswer needs practice or certification,
  // ToolbarClicked a demonstration.
  FocusAnswer();
  ToolbarClicked();
  if (!shell::calculator().ShowCalculator())
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, profile_.Settings().title);
}

void ChartTutor::ResizeData() {
  if (!sample_->IsLoaded()) return;
  const shell::ShellState& s = shell::state();
  ControlStates& c = engine_->Controls();
  // The flag flips first, so the branches below act on the new state.
  c.sampleEnlarged = !c.sampleEnlarged;
  SampleWindow& w = *sample_;
  if (c.sampleEnlarged) {
    // At factor 1 the enlarged window spans 25 to 9425 and covers the answer window placed at
    // 4300, so it is also brought to the front.
    w.Move(25 * s.XFactor, 50 * s.YFactor, 9400 * s.XFactor, 5900 * s.YFactor);
    w.Label1.ForeColor(forms::vbBlack);
    w.Label1.BackColor(forms::vbWhite);
    w.Label1.Visible(true);
    w.Line1.Visible(true);
    w.ZOrder(0);
    w.SetFocus();
  } else {
    w.RestoreSize();
  }
}

void ChartTutor::ZTable() {
  const shell::ShellState& s = shell::state();
  // A table supplied by the tutor's content replaces the common one.
  if (TableWindow* own = content_.OwnTable(*this)) {
    engine_->DisableControls();
    own->ShowTable();
    engine_->EnableControls();
    return;
  }
  ZTableWindow& t = *table_;
  t.Load();
  if (s.FactorSnapped != 0) t.Top(main_->Top() + 350 * s.YFactor);
  engine_->DisableControls();
  t.Activate();
  // A modal Show returns when the window closes, so the controls are not enabled again while the
  // table is up.
  t.Show(forms::vbModal, main_.get());
  engine_->EnableControls();
}

// Collects the texts of the selected cells, lets the engine compute the result and shows it. With
// nothing selected the profile's message appears instead.
void ChartTutor::Tool() {
  if (!running(engine_->Mode()) || !sample_->IsLoaded()) return;
  forms::Spread& grid = sample_->data;
  const std::string& title = profile_.Settings().title;
  engine_->DisableControls();
  if (grid.isBlockSelected()) {
    std::vector<std::string> cells;
    for (const auto& [col, row] : grid.selectedCells()) cells.push_back(grid.GetText(col, row));
    // Kept in a member because the result window's Copy reads it later.
    toolResult_ = engine_->ToolResult(cells);
    AverageWindow& a = *average_;
    // Load comes before ShowResult, which measures against the scaled window and prints into it.
    a.Load();
    a.Caption(title);
    a.ShowResult(toolResult_);
    a.Show(forms::vbModal, main_.get());
  } else {
    forms::MsgBox(profile_.Settings().tool.noSelection, forms::vbOKOnly, title);
  }
  engine_->EnableControls();
  // The selection is dropped in both cases, so the next use needs a fresh one.
  grid.ClearSelection();
  FocusAnswer();
}

void ChartTutor::DataChart() {
  if (!engine_ || !running(engine_->Mode())) return;
  engine_->DisableControls();
  // The chart is drawn by the load handler and closing unloads the window, so each opening shows
  // the current state.
  data_->Load();
  data_->Show(forms::vbModal, main_.get());
  engine_->EnableControls();
}

void ChartTutor::PrintCertificate() { engine_->PrintCertificate(); }
void ChartTutor::CertificationSeries() { engine_->ChooseCertificationSeries(); }

void ChartTutor::About() {
  engine_->DisableControls();
  shell::AboutBox& about = shell::pnl_about_module();
  about.ownedByMainWindow = profile_.Settings().shellForms.aboutBoxOwned;
  about.Show(forms::vbModal);
  engine_->EnableControls();
}

void ChartTutor::ToolbarClicked() {
  if (engine_->Mode() == SessionMode::Demonstration && hooks.focusDemonstration)
    hooks.focusDemonstration();
}

bool ChartTutor::ConfirmQuit() {
  // True lets the program close: there is no session to ask about before the engine exists, and
  // none once ending_ is set. Otherwise the engine decides.
  if (!engine_ || ending_) return true;
  return engine_->Quit();
}

void ChartTutor::Submit() { engine_->Submit(); }

// The ui:: prefix is needed: inside the class the plain name finds this member and hides the free
// function.
std::string ChartTutor::QuestionShown(int step) { return ui::QuestionShown(*this, step); }

std::string ChartTutor::OptionShown(int option) { return ui::OptionShown(*this, option); }

void ChartTutor::OpenTutor() {
  // Returns before the engine is told. Without a hook nothing would call TutorClosed, and the main
  // window would stay disabled.
  if (!hooks.openTutor) return;
  engine_->OpenTutor();
  main_->Enabled(false);
  hooks.openTutor();
}

// The counterpart of OpenTutor and of the ExplainError event. It can be called from outside
// Notify, so it applies the control states itself.
void ChartTutor::TutorClosed() {
  main_->Enabled(true);
  engine_->TutorClosed();
  ApplyControls();
}

void ChartTutor::ShowHelp() {
  engine_->DisableControls();
  HelpWindow& h = *help_;
  // Loading scales the window, so it comes before the centring that uses its width and height.
  h.Load();
  const shell::ShellState& s = shell::state();
  if (s.FactorSnapped != 0)
    h.Move(main_->Left() + (main_->Width() - h.Width()) / 2,
           main_->Top() + (main_->Height() - h.Height()) / 2);
  else
    h.Move((forms::Screen().Width() - h.Width()) / 2, (forms::Screen().Height() - h.Height()) / 2);
  h.Show(forms::vbModal, main_.get());
  engine_->EnableControls();
}

// The parameter type is written in full because this member has the same name. For None no box
// appears, though the controls are still disabled and enabled again.
void ChartTutor::InputMessage(controlchart::InputMessage message) {
  engine_->DisableControls();
  const KeyMessages& texts = profile_.Settings().keyMessages;
  const std::string& text =
      message == InputMessage::SecondPoint ? texts.secondPoint : texts.letters;
  if (message != InputMessage::None)
    forms::MsgBox(
        text, forms::vbExclamation,
        message == InputMessage::SecondPoint ? kSecondPointTitle : profile_.Settings().title);
  engine_->EnableControls();
}

void ChartTutor::SampleUnloaded() { main_->mnuresize.Enabled(false); }

}  // namespace controlchart::ui
