/*
 * Builds the tutor's windows around one Session, then shows what that session decides and hands
 * the student's actions, such as an entry or the end button, back to it. A new problem or part
 * fills the windows from the session's ProblemState, and Refresh then applies the session's view
 * flags and ends in EnableControls. What is usable is worked out afresh from the session's mode,
 * WrongBoxShown and the Submit caption rather than restored from a saved state. Modal boxes and
 * ledger calls are therefore bracketed by DisableControls and EnableControls. Start has to run
 * before the certificate calls, because it creates the ledger they use.
 */
#include "tutors/failuretime/lib/ui/failure_tutor.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tutors/failuretime/lib/ui/demo_window.h"
#include "tutors/failuretime/lib/ui/help_window.h"
#include "tutors/failuretime/lib/ui/main_window.h"
#include "tutors/failuretime/lib/ui/session_windows.h"
#include "tutors/failuretime/lib/ui/tutor_window.h"

namespace failuretime::ui {

namespace {

const forms::Font kWords{"MS Sans Serif", 9.75, true};
const forms::Font kNumbers{"Arial", 13.5, true};

// The Score Board: "Question" n "out of" 5, "Strikes allowed:" 2, "Strikes:" n.
// The three rows, 420 twips apart, stand inside the board below its title
// (about 1300 of its 1700 twips) at every screen class.
shell::ScoreBoardLayout makeBoardLayout() {
  shell::ScoreBoardLayout l;
  l.designWidth = 3000;
  l.designHeight = 1700;
  l.formFont = kWords;
  l.labels[0] = {"Question", 120, 110, 1000, 300, kWords};
  l.labels[1] = {"1", 1150, 60, 400, 360, kNumbers, forms::vbBlue, true};
  l.labels[2] = {"out of  5", 1600, 110, 0, 0, kWords};
  // The board counts no steps: its step labels stand beyond its edge.
  l.labels[3] = {"", 9000, 0, 10, 10, kWords};
  l.labels[4] = {"", 9000, 0, 10, 10, kWords};
  l.labels[5] = {"", 9000, 0, 10, 10, kWords};
  l.labels[6] = {"Strikes allowed:", 120, 530, 0, 0, kWords};
  l.labels[7] = {"2", 2000, 480, 400, 360, kNumbers, forms::vbBlack, true};
  l.labels[8] = {"Strikes:", 120, 950, 0, 0, kWords};
  l.labels[9] = {"0", 2000, 900, 400, 360, kNumbers, forms::vbRed, true};
  l.underlines = {{0, {1150, 430, 1550, 430}},
                  {1, {2000, 850, 2400, 850}},
                  {2, {2000, 1270, 2400, 1270}},
                  {3, {2100, 430, 2400, 430}}};
  l.line2 = {0, 0, 0, 0};
  l.line3 = {0, 0, 0, 0};
  l.otherTop = 25;
  l.width = 3000;
  l.height = 1700;
  l.questionsPrefix = "out of  ";
  return l;
}

const shell::ScoreBoardLayout& boardLayout() {
  // The layout is built on the first call and kept, so later boards use the same one.
  static const shell::ScoreBoardLayout layout = makeBoardLayout();
  return layout;
}

}  // namespace

// The windows are made before the session, which receives this object as its host. The callbacks
// set here capture this and read session_ when they run, so none of them may fire before the
// constructor has reached the line that creates it.
FailureTutor::FailureTutor(TutorDefinition& definition, forms::RandomSource& random)
    : definition_(definition), settings_(definition.TemplateSettings()), random_(random) {
  main_ = std::make_unique<MainWindow>(*this, settings_.formName, settings_.tables);
  data_ = std::make_unique<DataWindow>();
  answer_ = std::make_unique<AnswerWindow>(*this);
  question_ = std::make_unique<QuestionWindow>();
  help_ = std::make_unique<HelpWindow>();
  // A definition without pages leaves tutor_ null. The other methods test for that, and it also
  // hides the Tutor button and changes what the wrong-answer box offers.
  if (const TutorPages* pages = definition_.Pages()) {
    tutor_ = std::make_unique<TutorWindow>(*pages, settings_.tutorWindow);
    tutor_->onTable = [this] { OpenTable(1, false); };
    tutor_->onTableOf = [this](int which) { OpenTable(which, false); };
    tutor_->onLookup = [this](int which, const std::string& zText) {
      if (TableSet* tables = OpenedTables()) tables->OpenLookup(*this, which, zText);
    };
    // The Tutor window closes in two ways. When OpenTutor showed it modally, this handler stops
    // after clearing childWindowOpen_, since OpenTutor itself continues once Show returns. When
    // OpenTutorWindow showed it modeless, nobody is waiting, so the answer is revealed here if the
    // solution was seen, and the controls come back.
    tutor_->onClosed = [this] {
      childWindowOpen_ = 0;
      if (tutorModal_) return;  // the wrong-answer box goes on (Session::ViewAnswer)
      if (tutor_->SolutionShown()) session_->ShowCorrectAnswer();
      EnableControls();
    };
    tutor_->onPageShown = [this](const std::string& caption, const std::string& text) {
      if (!platform::transcript::enabled()) return;
      shell::ShownPiece piece{text, {}};
      // The window's place and size in design twips.
      const shell::ShellState& st = shell::state();
      // The inverse of the scaling in LayoutModeWindows: a window placed at 5220 design twips with
      // a factor of 1.25 stands at 6525, and 6525 / 1.25 gives 5220 again. The record therefore
      // does not depend on the screen's scale, apart from rounding.
      const auto twips = [](double v, float factor) {
        return std::to_string(std::lround(v / factor));
      };
      piece.tables.push_back(
          {"window",
           {{"hint", caption},
            {"place", twips(tutor_->Left(), st.XFactor), twips(tutor_->Top(), st.YFactor),
             twips(tutor_->Width(), st.XFactor), twips(tutor_->Height(), st.YFactor)}}});
      WriteShown(piece);
    };
  }
  if (definition_.Tables() != nullptr) {
    help_->onTable = [this] {
      childWindowOpen_ = 1;
      OpenTable(1, false);
    };
    help_->onMoreTable = [this](int which) {
      childWindowOpen_ = 1;
      OpenTable(which, false);
    };
  }
  help_->page = definition_.HelpPage();
  // Without demonstration content demo_ stays null, and StartDemonstration then returns at once.
  if (const DemoContent* demo = definition_.Demo())
    demo_ = std::make_unique<DemoWindow>(*this, *demo);
  session_ =
      std::make_unique<Session>(SessionOf(settings_), definition_.Problems(), *this, random_);
  // ending_ is set by ConfirmQuit once the student has agreed. The quit is posted with a zero
  // timer rather than called directly, so that this unload can finish before the event loop is
  // told to stop.
  main_->onUnload = [this](int&) {
    if (ending_) QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };
}

// Defaulted here, where the window headers are included, because destroying a unique_ptr needs the
// complete type it points to.
FailureTutor::~FailureTutor() = default;

// ---------------------------------------------------------------- start-up

void FailureTutor::Start(std::string_view commandLine) {
  // The student record filled here is what the ledger calls and ChangeSeries later work with.
  student = shell::StartTutor({settings_.programTitle, main_.get(), false}, commandLine);
  shell::ShellState& s = shell::state();
  s.ProgramTitle = settings_.programTitle;
  s.mainWindow = main_.get();
  // ledger_ is null until this line, and the certificate methods use it without a test, so they
  // must not be reached before Start.
  ledger_ = std::make_unique<shell::LedgerCalls>(s.variant.enrolmentLibrary);
  main_->Caption(settings_.programTitle);
  main_->Load();
  shell::TrimSystemMenu(*main_);
  main_->Show();
  main_->Enabled(true);
  ledger_->SetMainWindow(win32::WindowFromWidget(main_->window()));
  shell::LoadPictureFile(main_->calculator, "calc.bmp");
  if (HasTables())
    for (std::size_t i = 0; i < main_->Tables().size(); ++i)
      shell::LoadPictureFile(main_->TableButton(i), main_->Tables()[i].picture);
  // The wrong-answer box is a child of the main window, as the Data and Answer
  // windows are: its place is in the main window's work area, below the tool bar.
  shell::wrongbox().MDIChild(true);
  shell::CopyrightSplash& c = shell::copyright();
  c.scriptAnswerable(true);
  // The splash is modal, so the menus and tool bar stay disabled until it is closed. The session
  // is idle at this point, so the EnableControls below brings back the top menus. The main picture
  // is loaded and shown only after the splash has gone.
  DisableControls();
  c.Show(forms::vbModal);
  shell::LoadResourceBitmap(main_->Picture2, "rovozav.bmp");
  main_->Picture2.Visible(true);
  EnableControls();
}

forms::Form& FailureTutor::Owner() { return *main_; }
int FailureTutor::ProblemNumber() const { return session_->problem().QuestionNumber; }
int FailureTutor::PartNumber() const { return session_->problem().PartNumber; }

void FailureTutor::WriteShown(const shell::ShownPiece& piece) {
  session_->WriteShown(piece, PartNumber());
}

// The table windows are made when one is first opened, not with the main
// window: their grids are no part of the first window the student waits for.
TableSet* FailureTutor::OpenedTables() {
  TableSet* tables = definition_.Tables();
  // The flag is set before Load, so a call that comes back here while the tables are loading does
  // not start a second load. A tutor without tables gets null, which callers must test.
  if (tables != nullptr && !tablesLoaded_) {
    tablesLoaded_ = true;
    tables->Load(*this);
  }
  return tables;
}

void FailureTutor::OpenTable(int which, bool fromToolbar) {
  TableSet* tables = OpenedTables();
  if (tables == nullptr) return;
  // From the tool bar the focus first goes back to the window of the mode,
  // so that it has the focus when the table closes.
  if (fromToolbar) ToolbarFocus(true);
  tables->Open(*this, which);
}

void FailureTutor::MainLoaded() {
  const float f = shell::state().FontFactor;
  // These are exact comparisons, and the f suffixes matter: a float holding 1.28f does not equal
  // the double 1.28. A factor that matches none of the five leaves FontFactorIndex as it was.
  if (f == 1.0f) FontFactorIndex = 1;
  if (f == 1.28f) FontFactorIndex = 2;
  if (f == 1.6f) FontFactorIndex = 3;
  if (f == 1.05f) FontFactorIndex = 4;
  if (f == 1.25f) FontFactorIndex = 5;
}

// ---------------------------------------------------------------- controls

bool FailureTutor::inSession() const {
  // The demonstration does not count as a session here, so code guarded by this test skips it as
  // well as the idle state.
  return session_->mode() == Mode::Practice || session_->mode() == Mode::Certification;
}

// Returns null while the board is not loaded, so callers can skip it instead of touching a form
// that is not up.
shell::ScoreBoard* FailureTutor::board() {
  shell::ScoreBoard& b = shell::frmstrike();
  return b.IsLoaded() ? &b : nullptr;
}

// Works from the outside in: the menus and tool bar first, then the windows of the current mode.
// While the wrong-answer box is shown, only its buttons remain to be disabled, so the session
// windows behind it are left alone. Calls do not nest: one EnableControls undoes any number of
// these.
void FailureTutor::DisableControls() {
  MainWindow& m = *main_;
  const Session& s = *session_;
  for (forms::Menu* menu : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuOptions, &m.mnuQuit})
    menu->Enabled(false);
  if (m.Picture1.Visible()) m.Picture1.Enabled(false);
  if (s.mode() == Mode::Demonstration) {
    if (data_->IsLoaded()) data_->Enabled(false);
    if (answer_->IsLoaded()) answer_->Enabled(false);
    if (demo_) demo_->DisableControls();
    return;
  }
  if (!inSession()) return;
  if (s.WrongBoxShown) {
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(false);
      if (box.Command2.Visible()) box.Command2.Enabled(false);
    }
    return;
  }
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded()) return;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &a.cmdExit, &a.cmdSubmit, &a.cmdTutor, &a.txtAns, &a.cmdHelp})
    c->Enabled(false);
  // While a certificate prints, a tutor with printKeepsSessionWindows has its entry controls
  // disabled above but keeps the windows themselves enabled.
  if (s.PrintingCertificate && settings_.controls.printKeepsSessionWindows) return;
  a.Enabled(false);
  if (data_->IsLoaded()) data_->Enabled(false);
  if (s.mode() == Mode::Practice && question_->IsLoaded()) question_->Enabled(false);
  if (s.mode() == Mode::Certification)
    if (shell::ScoreBoard* b = board()) b->Enabled(false);
}

void FailureTutor::EnableControls() {
  MainWindow& m = *main_;
  const Session& s = *session_;
  // The tool bar is blocked while the wrong-answer box is up, except in the demonstration. A
  // hidden tool bar is not touched.
  if (m.Picture1.Visible())
    m.Picture1.Enabled(!(s.WrongBoxShown && s.mode() != Mode::Demonstration));
  m.cert.Enabled(!s.CertificationSeriesBarred);
  if (s.mode() == Mode::Idle) {
    m.TopMenus(true);
    return;
  }
  if (s.mode() == Mode::Demonstration) {
    // The Data and Answer windows only show the example.
    m.mnuOptions.Enabled(true);
    if (data_->IsLoaded()) data_->Enabled(false);
    if (answer_->IsLoaded()) answer_->Enabled(false);
    if (demo_) demo_->EnableControls();
    return;
  }
  if (!inSession()) return;
  if (s.WrongBoxShown) {
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(true);
      if (box.Command2.Visible()) box.Command2.Enabled(true);
    }
    return;
  }
  m.mnuOptions.Enabled(true);
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded()) return;
  a.Enabled(true);
  a.cmdSubmit.Enabled(true);
  a.cmdExit.Enabled(true);
  // The Submit button's caption doubles as state: while it reads kSubmitCaption the part still
  // awaits an entry. With any other caption the answer box is disabled and the focus goes to the
  // button at the end of this method. Whoever changes the caption must do so before calling
  // EnableControls.
  const bool awaiting = a.cmdSubmit.Caption() == kSubmitCaption;
  a.txtAns.Enabled(awaiting && !s.view.entryLocked);
  // With helpOnlyWithAnswerBox, Help follows the answer box. Otherwise only entryLocked counts, so
  // Help stays available after the Submit caption has changed, when the answer box is already off.
  a.cmdHelp.Enabled(settings_.controls.helpOnlyWithAnswerBox ? a.txtAns.Enabled()
                                                             : !s.view.entryLocked);
  if (data_->IsLoaded()) data_->Enabled(true);
  if (s.mode() == Mode::Practice) {
    a.cmdTutor.Enabled(true);
    if (question_->IsLoaded()) question_->Enabled(true);
  } else if (shell::ScoreBoard* b = board()) {
    b->Enabled(true);
  }
  if (!awaiting) {
    if (a.cmdSubmit.Enabled()) a.cmdSubmit.SetFocus();
  } else if (a.txtAns.Enabled()) {
    a.txtAns.SetFocus();
  }
}

void FailureTutor::LayoutModeWindows() {
  const shell::ShellState& st = shell::state();
  main_->Picture2.Visible(false);
  // Positions are given in design twips and scaled by XFactor; each window is loaded and shown
  // before it is placed.
  const auto place = [&](forms::Form& f, double left) { f.Left(left * st.XFactor); };
  if (session_->mode() == Mode::Demonstration && demo_) {
    data_->Load();
    data_->Show();
    answer_->Load();
    answer_->Show();
    place(*data_, 25);
    place(*answer_, 25);
    answer_->cmdExit.Caption(kEndPracticeCaption);
    answer_->cmdSubmit.Caption(kSubmitCaption);
    // In the demonstration the Answer window is only a display, so its buttons are disabled as
    // well as the window. EnableControls likewise keeps both the Data and Answer windows disabled
    // in this mode.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &answer_->cmdSubmit, &answer_->cmdTutor, &answer_->cmdExit, &answer_->cmdHelp})
      c->Enabled(false);
    data_->Enabled(false);
    answer_->Enabled(false);
    demo_->Load();
    demo_->Show();
    place(*demo_, 5220);
    demo_->StartAtFirstPage();
  } else if (session_->mode() == Mode::Practice) {
    question_->Load();
    question_->Show();
    data_->Load();
    data_->Show();
    answer_->Load();
    answer_->Show();
    place(*question_, 6750);
    place(*data_, 25);
    place(*answer_, 25);
    answer_->cmdExit.Caption(kEndPracticeCaption);
  } else if (session_->mode() == Mode::Certification) {
    shell::ScoreBoard& b = LoadBoard(3);
    b.Show();
    data_->Load();
    data_->Show();
    answer_->Load();
    answer_->Show();
    place(*data_, 25);
    place(b, 5900);
    place(*answer_, 25);
    answer_->cmdExit.Caption(kEndCertificationCaption);
    // EnableControls turns the Tutor button on only in practice, so in certification it stays as
    // set here.
    answer_->cmdTutor.Enabled(false);
  }
  // A tutor without a Tutor window has no Tutor button.
  answer_->cmdTutor.Visible(tutor_ != nullptr);
}

shell::ScoreBoard& FailureTutor::LoadBoard(int sessionMode) {
  // The board is a child of the main window, as the Data and Answer windows are.
  shell::ScoreBoard& b = shell::LoadScoreBoard(
      boardLayout(), {sessionMode, settings_.questionsPerSession, settings_.strikesAllowed}, true);
  b.Caption("Score Board");
  return b;
}

// ---------------------------------------------------------------- SessionHost

int FailureTutor::Box(const std::string& text, int flags, const std::string& title) {
  // EnableControls does not put back the state from before the box but computes it anew, so a
  // session change made before the call shows in the controls as soon as the box closes.
  DisableControls();
  const int reply = forms::MsgBox(text, flags, title);
  EnableControls();
  return reply;
}

void FailureTutor::Tell(const std::string& text, int icon, const std::string& title) {
  Box(text, icon, title.empty() ? settings_.programTitle : title);
}

void FailureTutor::ShowModeCaption(const std::string& caption) {
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

void FailureTutor::DisableModeMenus() { main_->TopMenus(false); }

void FailureTutor::OpenSessionWindows() {
  // If the Answer window is not loaded yet, EnableControls gets no further than the tool bar, the
  // certification item and the Options menu. The entry controls follow with the Refresh that ends
  // ShowProblem.
  EnableControls();
  LayoutModeWindows();
}

void FailureTutor::CloseSessionWindows() {
  // All loaded windows are first moved 30000 design twips to the right, beyond the work area, and
  // only then unloaded in a second pass, so they leave the view together rather than one by one.
  // demo may be null, hence the test in both loops.
  const double off = 30000 * shell::state().XFactor;
  forms::Form* demo = demo_.get();
  for (forms::Form* f : std::initializer_list<forms::Form*>{answer_.get(), question_.get(),
                                                            &shell::frmstrike(), data_.get(), demo})
    if (f != nullptr && f->IsLoaded()) f->Left(off);
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{&shell::wrongbox(), data_.get(), answer_.get(),
                                           question_.get(), &shell::frmstrike(), demo})
    if (f != nullptr && f->IsLoaded()) f->Unload();
  main_->TopMenus(true);
  main_->Caption(settings_.programTitle);
  shell::TrimSystemMenu(*main_);
  main_->Picture2.Visible(true);
  EnableControls();
}

void FailureTutor::showPartInWindows() {
  const ProblemState& p = session_->problem();
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded()) return;
  a.ClearEntry();
  // The entry has just been cleared, so the request is dropped here and the Refresh that follows
  // does not clear it again.
  session_->view.clearEntry = false;
  a.lblStep.Caption("Part " + std::to_string(p.PartNumber));
  a.cmdHelp.Top(2340 * shell::state().YFactor);
  a.Label1.ForeColor(forms::vbRed);
  a.Label2.Visible(false);
  a.lblAns.Visible(false);
  a.cmdSubmit.Caption(kSubmitCaption);
  a.txtAns.Enabled(true);
  a.cmdHelp.Enabled(true);
  a.Caption(p.AnswerCaption);
  a.lblQuestion.Caption(p.QuestionText);
  if (data_->IsLoaded()) data_->lblProblem.Caption(p.ProblemText);
}

void FailureTutor::ShowProblem() {
  const ProblemState& p = session_->problem();
  // In practice the number goes to the Question window; in certification it goes to the Score
  // Board.
  if (session_->mode() == Mode::Practice && question_->IsLoaded())
    question_->ShowNumber(p.QuestionNumber, settings_.questionsPerSession);
  else if (shell::ScoreBoard* b = board())
    b->currentQnum.Caption(std::to_string(p.QuestionNumber));
  if (tutor_) tutor_->NewPart();
  showPartInWindows();
  Refresh();
}

void FailureTutor::ShowPart() {
  if (tutor_) tutor_->NewPart();
  showPartInWindows();
  Refresh();
}

void FailureTutor::Refresh() {
  Session& s = *session_;
  AnswerWindow& a = *answer_;
  if (inSession() && a.IsLoaded()) {
    // clearEntry is a one-time request and is reset once carried out, while answerShown and
    // entryLocked are states that are applied again on every Refresh.
    if (s.view.clearEntry) {
      a.ClearEntry();
      s.view.clearEntry = false;
    }
    a.cmdSubmit.Caption(s.view.submitCaption);
    a.cmdExit.Caption(s.view.endCaption);
    if (s.view.answerShown) {
      a.lblAns.Caption(s.view.shownAnswer);
      a.Label1.ForeColor(forms::vbBlack);
      a.Label2.Visible(true);
      a.lblAns.Visible(true);
      a.txtAns.Enabled(false);
    }
    if (s.view.entryLocked) {
      a.txtAns.Enabled(false);
      a.cmdHelp.Enabled(false);
    }
    if (s.mode() == Mode::Certification)
      if (shell::ScoreBoard* b = board()) b->NoStrikes.Caption(std::to_string(s.StrikeCount()));
  }
  // This comes last because EnableControls decides anew about the answer box and Help, from the
  // Submit caption set above and from entryLocked.
  EnableControls();
}

void FailureTutor::OpenWrongBox() {
  const bool certification = session_->mode() == Mode::Certification;
  const shell::ShellState& st = shell::state();
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  // certification is captured by value because the callbacks may run after this method's locals
  // are gone; st refers to the shell's shared state.
  setup.onLoad = [this, certification, &st](shell::WrongBox& box) {
    box.Move(2000, 1450, 4575, 1965);
    if (main_->Picture1.Visible()) main_->Picture1.Enabled(false);
    box.tryagain.Caption(certification ? "Display &Answer" : "Try &Again");
    // The second button offers the solution in certification, and in practice once all hints have
    // been seen, provided the pages use HintsFollowSeen. Otherwise it offers a hint. Pages() can
    // be dereferenced here because tutor_ exists only when it was not null.
    const bool allSeen = tutor_ && definition_.Pages()->HintsFollowSeen() && tutor_->AllHintsSeen();
    box.Command2.Caption(certification || allSeen ? "Display &Solution" : "Display &Hint");
    // Without a Tutor window practice offers only Try Again.
    if (!certification && !tutor_) box.Command2.Visible(false);
  };
  setup.onScaled = [&st](shell::WrongBox& box) {
    if (st.FontFactor == 1.6f)
      for (forms::Control* c : box.Controls()) c->FontSize(12.5f);
  };
  // The buttons make the same two session calls in both modes, whatever their captions say:
  // "Display Answer" in certification also arrives as TryAgain.
  setup.tryAgain = [this](const std::string&) { session_->TryAgain(); };
  setup.explain = [this](const std::string&) { session_->ViewAnswer(); };
  shell::ShowWrongBox(setup);
}

bool FailureTutor::OpenTutor() {
  const bool certification = session_->mode() == Mode::Certification;
  // Without a Tutor window there is nothing to show, and the result is simply whether this is
  // certification.
  if (!tutor_) return certification;
  const shell::ShellState& st = shell::state();
  childWindowOpen_ = -1;
  // The flag must stay up for the whole modal Show, since onClosed reads it to leave the follow-up
  // to this method's caller. The result tells that caller whether the solution was seen.
  tutorModal_ = true;
  tutor_->Open(true, certification, session_->HintLevel);
  tutor_->Show(forms::vbModal, main_.get());
  tutorModal_ = false;
  childWindowOpen_ = 0;
  main_->Enabled(true);
  (void)st;
  return tutor_->SolutionShown();
}

void FailureTutor::OpenTutorWindow() {
  if (!tutor_ || session_->mode() != Mode::Practice) return;
  DisableControls();
  main_->Enabled(false);
  childWindowOpen_ = -1;
  // The window is modeless, so this method returns while it is still open. With the flag down,
  // onClosed does the follow-up work when the student closes it.
  tutorModal_ = false;
  tutor_->Open(false, false, session_->HintLevel);
  tutor_->Show(forms::vbModeless, main_.get());
}

bool FailureTutor::AllHintsSeen() const { return tutor_ && tutor_->AllHintsSeen(); }

void FailureTutor::RestoreTutorMenus() {
  if (tutor_) tutor_->RestoreMenus();
}

void FailureTutor::ShowCertCode(int firstTime) {
  DisableControls();
  ledger_->ShowCertCode(student, settings_.productCode, settings_.moduleCode, firstTime);
  EnableControls();
}

bool FailureTutor::RegisterCertCode() {
  DisableControls();
  const bool registered =
      ledger_->RegisterCertCode(student, settings_.productCode, settings_.moduleCode);
  EnableControls();
  return registered;
}

void FailureTutor::PrintCertFromModule() {
  DisableControls();
  ledger_->PrintCertFromModule(student, settings_.productCode, settings_.moduleCode);
  EnableControls();
}

int FailureTutor::CertificationSeries() {
  DisableControls();
  const int series = ledger_->CertificationSeries();
  EnableControls();
  return series;
}

std::string FailureTutor::ModeName() const {
  if (session_->mode() == Mode::Idle) return "";
  switch (session_->mode()) {
    case Mode::Demonstration:
      return "demonstration";
    case Mode::Certification:
      return "certification";
    default:
      return "practice";
  }
}

// ---------------------------------------------------------------- commands

void FailureTutor::StartDemonstration() {
  if (!demo_ || session_->mode() != Mode::Idle) return;
  // The session is told first, because LayoutModeWindows chooses its windows by the session's
  // mode.
  session_->StartDemonstration();
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuQuit})
    menu->Enabled(false);
  m.Caption(settings_.programTitle + "--Demonstration Mode");
  shell::TrimSystemMenu(m);
  LayoutModeWindows();
}

void FailureTutor::Submit(const std::string& entry) { session_->Submit(entry); }
void FailureTutor::EndButton() { session_->EndButton(); }

void FailureTutor::OpenAnswerHelp() {
  if (!inSession()) return;
  DisableControls();
  HelpWindow& help = *help_;
  help.Load();
  help.Caption("Help");
  help.Arrange();
  help.Show(forms::vbModal, main_.get());
  // The modal Show has ended, but the form may only have been hidden, so it is unloaded here if
  // still loaded. childWindowOpen_ is then reset because the table buttons of the Help window set
  // it to 1.
  if (help.IsLoaded()) help.Unload();
  childWindowOpen_ = 0;
  main_->Enabled(true);
  EnableControls();
}

void FailureTutor::CloseAnswerHelp() {
  // Clicking the menu item takes the same path as the student closing the window, so
  // OpenAnswerHelp resumes after its modal Show.
  if (help_->IsLoaded()) help_->mnuClose.click();
}

void FailureTutor::AnswerHelpTable(int which) {
  if (!help_->IsLoaded()) return;
  if (which == 1 && help_->Picture1.Visible()) help_->Picture1.click();
  // Table 1 has its own button, while tables 2 and 3 are elements 0 and 1 of moreTables. Any other
  // number does nothing, and a hidden button is not pressed.
  if (which == 2 || which == 3) {
    forms::PictureBox& b = help_->moreTables[static_cast<std::size_t>(which - 2)];
    if (b.Visible()) b.click();
  }
}

void FailureTutor::Calculator() {
  if (!shell::calculator().ShowCalculator())
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, settings_.programTitle);
}

void FailureTutor::ToolbarFocus(bool always) {
  // The focus goes to the Answer window in a session, to the demonstration window in that mode,
  // and otherwise to the tool bar. With always set, the checks for enabled and visible are
  // skipped.
  forms::Form* target = inSession() && answer_->IsLoaded() ? answer_.get() : nullptr;
  if (session_->mode() == Mode::Demonstration && demo_ && demo_->IsLoaded()) target = demo_.get();
  if (target != nullptr) {
    if (always || (target->Enabled() && target->Visible())) target->SetFocus();
  } else if (always || main_->Picture1.Enabled()) {
    main_->Picture1.SetFocus();
  }
}

void FailureTutor::PrintCertificate() {
  // The mode is read before printing and used again after it, so the main picture returns only if
  // the tutor was idle when the command was given.
  const bool idle = session_->mode() == Mode::Idle;
  if (idle || !settings_.controls.printKeepsSessionWindows) main_->Picture2.Visible(false);
  ModalBoxOpen = true;
  session_->PrintCertificate();
  ModalBoxOpen = false;
  if (idle) main_->Picture2.Visible(true);
  EnableControls();
}

void FailureTutor::ChangeSeries() {
  const bool idle = session_->mode() == Mode::Idle;
  if (idle) main_->Picture2.Visible(false);
  session_->ChangeCertificationSeries(student.series);
  if (idle) main_->Picture2.Visible(true);
}

void FailureTutor::About() {
  DisableControls();
  main_->Picture2.Visible(false);
  ModalBoxOpen = true;
  shell::pnl_about_module().Show(forms::vbModal, main_.get());
  ModalBoxOpen = false;
  if (session_->mode() == Mode::Idle) main_->Picture2.Visible(true);
  main_->Enabled(true);
  EnableControls();
}

bool FailureTutor::ConfirmQuit() {
  // Once the student has agreed, a further close request passes without asking again. True means
  // the program may close.
  if (ending_) return true;
  DisableControls();
  main_->Picture2.Visible(false);
  const int answer = forms::MsgBox("You are about to quit " + settings_.programTitle + ".",
                                   forms::vbOKCancel + forms::vbInformation, "Quit Module");
  if (answer != forms::vbOK) {
    // After a refusal the picture returns only when idle, since during a session the windows cover
    // its place.
    if (session_->mode() == Mode::Idle) main_->Picture2.Visible(true);
    EnableControls();
    return false;
  }
  session_->Quit();
  // Set before the forms are unloaded, so that a close request arising from the unloading finds
  // the decision already made. The main window's onUnload also needs it to end the program.
  ending_ = true;
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{&shell::wrongbox(), answer_.get(), data_.get(),
                                           question_.get(), &shell::frmstrike(), demo_.get()})
    if (f != nullptr && f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
  if (shell::state().FactorSnapped == -1) shell::frmblack().Unload();
  shell::calculator().HideCalculator();
  return true;
}

}  // namespace failuretime::ui
