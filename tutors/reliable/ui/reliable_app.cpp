/*
 * Ties the tutor together: it creates the session and all windows, connects their events, and
 * shows on screen what the session decides. Student input goes from a control's handler to the
 * session, which answers through calls such as ProblemMade, StepAdvanced, CorrectAnswerShown and
 * SessionEnded that redraw the windows. Button captions double as state, since several methods
 * compare them to tell an open step from an answered one. Whatever puts up a box brackets it with
 * Lock(true) and Lock(false), and the controls are then rebuilt from the session's state.
 */
#include "tutors/reliable/ui/reliable_app.h"

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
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
#include "tutors/reliable/engine/explanations.h"
#include "tutors/reliable/engine/hints.h"
#include "tutors/reliable/engine/solutions.h"
#include "tutors/reliable/ui/demonstration.h"
#include "tutors/reliable/ui/help_window.h"
#include "tutors/reliable/ui/paint_kit.h"
#include "tutors/reliable/ui/tutor_window.h"
#include "tutors/reliable/ui/windows.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

namespace {}  // namespace

ReliableTutor::ReliableTutor(forms::RandomSource& random)
    : random_(random), ledger_(shell::state().variant.enrolmentLibrary) {
  // The session gets this object to call back on, while the windows are created only below, so it
  // must not call back during its own construction.
  session_ = std::make_unique<Session>(*this, random_);
  main_ = std::make_unique<MainWindow>();
  systems_ = std::make_unique<SystemsWindow>();
  qnumber_ = std::make_unique<QuestionWindow>();
  level_ = std::make_unique<StepWindow>();
  status_ = std::make_unique<StatusWindow>();
  problem_ = std::make_unique<ProblemWindow>();
  answer_ = std::make_unique<AnswerBox>();
  work_ = std::make_unique<WorkArea>();
  input_ = std::make_unique<InputDialog>();
  correct_ = std::make_unique<CorrectAnswerForm>();
  tutor_ = std::make_unique<TutorWindow>();
  help_ = std::make_unique<HelpWindow>();
  demo_ = std::make_unique<DemoWindow>();

  MainWindow& m = *main_;
  m.mnuDemo.onClick = [this] { StartDemonstration(); };
  m.DummyPract.onClick = [this] { focusModeWindow(); };
  m.Picture2.onGotFocus = [this] { focusModeWindow(); };
  // The frame reports pages from 0, while demoStep takes steps from 1.
  demo_->onShowPage = [this](int page) { demoStep(page + 1); };
  demo_->onTick = [this](int timer) { demoTick(timer); };
  demo_->onEnd = [this] { EndDemonstration(); };
  // Adds to the transcript what the staged windows show beside the narration. Each window is asked
  // only while it is loaded.
  demo_->onRecord = [this](platform::transcript::Shown& r) {
    r.step = demo_->DemoStep();
    platform::transcript::Table t{"staged", {{"window", "shows"}}};
    if (answer_->IsLoaded()) t.rows.push_back({"ReliabilityBox", answer_->answerbox1.Text()});
    if (shell::wrongbox().IsLoaded())
      t.rows.push_back({"wrongbox1", shell::wrongbox().tryagain.Caption()});
    if (shell::frmstrike().IsLoaded())
      t.rows.push_back({"frmstrike", shell::frmstrike().NoStrikes.Caption()});
    r.tables.push_back(t);
  };
  m.mnuLevelA.onClick = [this] { session_->Commands().StartPractice(1); };
  m.mnuLevelB.onClick = [this] { session_->Commands().StartPractice(2); };
  m.mnuLevelC.onClick = [this] { session_->Commands().StartPractice(3); };
  m.mnuCertify.onClick = [this] { session_->Commands().StartCertification(); };
  m.mnuToolbar.onClick = [this] { ToggleToolbar(); };
  m.mnuCalc.onClick = [this] { Calculator(false); };
  m.mnuCalcHelp.onClick = [this] { CalculatorHelp(false); };
  m.calculator.onClick = [this] { Calculator(true); };
  m.calcHelpButn.onClick = [this] { CalculatorHelp(true); };
  m.pict_toolbar.onClick = [this] { focusModeWindow(); };
  m.mnuPrint.onClick = [this] { PrintCertificate(); };
  m.mnuSeries.onClick = [this] { ChooseSeries(); };
  m.mnuAbout.onClick = [this] { About(); };
  m.mnuQuit.onClick = [this] { main_->Unload(); };
  // Setting cancel keeps the main window open when the student declines to quit.
  m.onQueryUnload = [this](int& cancel, int) {
    if (!ConfirmQuit()) cancel = 1;
  };
  shell::EndProgramOnUnload(m, ending_);

  AnswerBox& a = *answer_;
  a.okbutn.onClick = [this] { SubmitAnswerBox(); };
  a.tutrbutn.onClick = [this] { TutorAnswerBox(); };
  a.killbutn.onClick = [this] { EndAnswerBox(); };
  bindAnswerFilters(a.answerbox1, AnswerBoxTexts(), a.LastValidText, [this] { SubmitAnswerBox(); });

  WorkArea& w = *work_;
  w.cmdSubmit.onClick = [this] { SubmitWorkArea(); };
  w.cmdExit.onClick = [this] { EndWorkArea(); };
  w.cmdTutor.onClick = [this] { openTutor(); };
  w.cmdClear.onClick = [this] { ClearDrawing(); };
  w.cmdHelp.onClick = [this] { ToolHelp(); };
  m.mnuTool.onClick = [this](int i) { ToolMenu(i); };
  w.DrawTool.onClick = [this](int i) {
    // The flag keeps a change made by the program itself from counting as the student's choice of
    // a tool.
    if (!settingTools_) ChooseTool(i);
  };
  m.mnuAxes.onClick = [this] { ToggleAxes(); };
  w.Picture1.onMouseDown = [this](int button, int, float x, float y) {
    DrawingPress(button, x, y);
  };
  w.Picture1.onMouseMove = [this](int button, int, float x, float y) { DrawingMove(button, x, y); };
  w.Picture1.onMouseUp = [this](int button, int, float x, float y) {
    DrawingRelease(button, x, y);
  };
  w.Picture1.onKeyDown = [this](int& key, int) {
    // 37 to 40 are the arrow keys. Setting the key to 0 marks it as used, so it has no further
    // effect; Enter (13) and Escape (27) are treated the same way in the key press handler below.
    if (key >= 37 && key <= 40) {
      DrawingKey(key);
      key = 0;
    }
  };
  w.Picture1.onKeyPress = [this](int& key) {
    if (key == 13 || key == 27) {
      DrawingKey(key);
      key = 0;
    }
  };
  bindAnswerFilters(w.txtAns, WorkAreaTexts(), w.LastValidText, [this] { SubmitWorkArea(); });
}

ReliableTutor::~ReliableTutor() = default;

// ---------------------------------------------------------------- start-up

void ReliableTutor::Start(std::string_view commandLine) {
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  // The series is held twice, in the session state and in student_, which is passed to the ledger.
  // ChooseSeries likewise changes both together.
  session_->State().series = student_.series;
  shell::TrimSystemMenu(*main_);
  main_->Show();
  // The ledger needs the native handle of the main window, which is taken once the window is
  // showing.
  ledger_.SetMainWindow(win32::WindowFromWidget(main_->window()));
  shell::TrimSystemMenu(*main_);
  shell::CopyrightSplash& c = shell::copyright();
  c.scriptAnswerable(true);
  // The splash is modal, so the controls are enabled only after it has been closed.
  c.Show(forms::vbModal);
  enableControls();
  shell::LoadResourceBitmap(main_->Picture1, "rovozav.bmp");
  shell::LoadPictureFileOrKeep(main_->calculator, "calc.bmp");
}

// ---------------------------------------------------------------- locking

void ReliableTutor::Lock(bool locked) {
  // Locks nest, and only the outermost pair acts. If a message appears while another box holds the
  // lock, the count goes 1, 2, 1, 0: controls go off at the first step and come back at the last.
  // A surplus unlock at 0 is ignored, so every Lock(true) needs its own Lock(false).
  if (locked) {
    if (locks_++ == 0) disableControls();
  } else if (locks_ > 0 && --locks_ == 0) {
    enableControls();
  }
}

void ReliableTutor::disableControls() {
  MainWindow& m = *main_;
  for (forms::Menu* item : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuOptions, &m.mnuQuit})
    item->Enabled(false);
  if (m.Picture1.Visible()) m.Picture1.Enabled(false);
  const SessionState& s = session_->State();
  if (s.mode() == shell::SessionMode::Demonstration) disableDemoControls();
  if (s.running() && s.level == 3 && work_->IsLoaded()) {
    WorkArea& w = *work_;
    // In level 3, step 1 is the drawing, so the tools are what must be locked; later steps take a
    // typed answer, so the text box is locked instead.
    if (s.step() == 1) {
      for (int i = 0; i < 8; ++i) w.DrawTool[i].Enabled(false);
      w.cmdClear.Enabled(false);
    } else {
      w.txtAns.Enabled(false);
    }
    w.cmdHelp.Enabled(false);
    m.mnuTools.Enabled(false);
    for (forms::CommandButton* b : {&w.cmdSubmit, &w.cmdTutor, &w.cmdExit}) b->Enabled(false);
  }
  if (s.running() && s.level != 3 && answer_->IsLoaded()) {
    AnswerBox& a = *answer_;
    for (forms::Control* c :
         {static_cast<forms::Control*>(&a.killbutn), static_cast<forms::Control*>(&a.okbutn),
          static_cast<forms::Control*>(&a.tutrbutn), static_cast<forms::Control*>(&a.answerbox1)})
      c->Enabled(false);
  }
}

// Does not restore remembered states but works them out anew from the mode, level, step and
// captions, because the session may have moved on while the lock was held. Once the program is
// ending it does nothing, as the windows are being unloaded.
void ReliableTutor::enableControls() {
  if (ending_) return;
  MainWindow& m = *main_;
  const SessionState& s = session_->State();
  m.Picture1.Enabled(true);
  if (s.mode() == shell::SessionMode::Idle) {
    for (forms::Menu* item : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuOptions, &m.mnuQuit})
      item->Enabled(true);
    return;
  }
  if (s.mode() == shell::SessionMode::Demonstration) {
    enableDemoControls();
    return;
  }
  if (!s.running()) return;
  m.mnuOptions.Enabled(true);
  // In a certification the Practice menu stays off, as do the tutor buttons below.
  if (s.mode() == shell::SessionMode::Practice) m.mnuPractice.Enabled(true);
  if (s.level == 3) {
    if (!work_->IsLoaded()) return;
    WorkArea& w = *work_;
    // The caption tells whether the step still awaits an answer. With any other caption the
    // drawing tools and the text box stay locked, and the focus goes to the button that leads on.
    const bool submitting = w.cmdSubmit.Caption() == "&Submit Answer";
    if (s.step() == 1 && submitting) {
      m.mnuTools.Enabled(true);
      w.cmdHelp.Enabled(true);
      refreshTools();
    }
    w.cmdSubmit.Enabled(true);
    w.cmdTutor.Enabled(s.mode() == shell::SessionMode::Practice);
    if (submitting && s.step() != 1) w.txtAns.Enabled(true);
    w.cmdExit.Enabled(true);
    if (!submitting || s.step() == 1) {
      if (w.cmdSubmit.Enabled()) w.cmdSubmit.SetFocus();
    } else if (w.txtAns.Enabled() && w.txtAns.Visible()) {
      w.txtAns.SetFocus();
    }
    return;
  }
  if (!answer_->IsLoaded()) return;
  AnswerBox& a = *answer_;
  a.tutrbutn.Enabled(s.mode() == shell::SessionMode::Practice);
  a.okbutn.Enabled(true);
  const std::string caption = a.okbutn.Caption();
  if (caption == "&Submit Answer") a.answerbox1.Enabled(true);
  // While the button offers the certificate, End is left disabled, so the student cannot leave
  // past it by that button.
  if (caption != "&Certificate") a.killbutn.Enabled(true);
  // An open question puts the cursor in the text box; otherwise the focus goes to the button, so
  // that the next key press can move on.
  if (caption != "&Submit Answer") {
    if (a.okbutn.Enabled()) a.okbutn.SetFocus();
  } else if (a.answerbox1.Enabled()) {
    a.answerbox1.SetFocus();
  }
}

// ---------------------------------------------------------------- menus

void ReliableTutor::focusModeWindow() {
  const SessionState& s = session_->State();
  if (s.mode() == shell::SessionMode::Demonstration) {
    if (demo_->IsLoaded() && demo_->Enabled() && demo_->Visible()) demo_->SetFocus();
    return;
  }
  // Level 3 has no answer box, so it falls through to the tool bar, as does the idle program.
  if (s.running() && s.level != 3 && answer_->IsLoaded() && answer_->Enabled() &&
      answer_->Visible()) {
    answer_->SetFocus();
    return;
  }
  if (main_->pict_toolbar.Visible()) main_->pict_toolbar.SetFocus();
}

void ReliableTutor::Calculator(bool fromButton) {
  if (fromButton) focusModeWindow();
  // The message appears only when the calculator could not be shown.
  if (!shell::calculator().ShowCalculator())
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, kTitle);
}

void ReliableTutor::CalculatorHelp(bool fromButton) {
  if (fromButton) focusModeWindow();
  shell::calculator().ShowCalcHelp();
}

void ReliableTutor::ToggleToolbar() {
  MainWindow& m = *main_;
  const bool on = !m.mnuToolbar.Checked();
  m.mnuToolbar.Checked(on);
  if (on) {
    m.pict_toolbar.BackColor(kGrey);
    m.pict_toolbar.BorderStyle(1);
    m.calculator.Visible(true);
    m.calcHelpButn.Visible(true);
  }
  // Step 7 of the demonstration keeps the strip, white, under its imitation menu.
  const bool imitation = session_->State().mode() == shell::SessionMode::Demonstration &&
                         demo_->IsLoaded() && demo_->DemoStep() == 7;
  // Switching off during the imitation leaves the strip up and lets demoPracticeImitation repaint
  // it white. In every other case the strip simply follows the menu's check mark, and relayout
  // then fits the main window's contents to it.
  if (on || !imitation) m.pict_toolbar.Visible(on);
  if (!on && imitation) demoPracticeImitation();
  m.relayout();
}

// The backdrop picture shows while idle; the session windows take its place.
void ReliableTutor::showBackdrop(bool on) {
  main_->Picture1.Visible(on);
  main_->relayout();
}

void ReliableTutor::PrintCertificate() {
  SessionState& s = session_->State();
  // Noted before the boxes appear. The backdrop returns only if the program was idle, because
  // during a session the session's windows take its place.
  const bool idle = s.mode() == shell::SessionMode::Idle;
  Lock(true);
  showBackdrop(false);
  // The ledger prints only when the session reports that the pass comes from the records; any
  // other result needs nothing more here.
  if (session_->PrintCertificate() == shell::PassCode::FromRecords)
    ledger_.PrintCertFromModule(student_, kProductCode, kModuleCode);
  if (idle) showBackdrop(true);
  Lock(false);
}

void ReliableTutor::ChooseSeries() {
  const bool idle = session_->State().mode() == shell::SessionMode::Idle;
  if (idle) showBackdrop(false);
  Lock(true);
  const std::int32_t series = ledger_.CertificationSeries();
  // A result of -1 leaves the present series unchanged.
  if (series != -1) {
    session_->State().series = series;
    student_.series = series;
  }
  Lock(false);
  if (idle) showBackdrop(true);
}

void ReliableTutor::About() {
  const bool idle = session_->State().mode() == shell::SessionMode::Idle;
  if (idle) showBackdrop(false);
  Lock(true);
  // This program's About box takes no owner of its own: it is modal over
  // whatever window the window system gives it.
  shell::AboutBox& box = shell::pnl_about_module();
  box.ownedByMainWindow = false;
  box.Show(forms::vbModal);
  Lock(false);
  if (idle) showBackdrop(true);
}

// Returns true when the main window may close. Once a quit has been confirmed, ending_ answers
// later questions at once, so the student is not asked twice. A refusal undoes the lock and the
// backdrop; a confirmation leaves the lock held, since no control is needed again.
bool ReliableTutor::ConfirmQuit() {
  if (ending_) return true;
  const bool idle = session_->State().mode() == shell::SessionMode::Idle;
  showBackdrop(false);
  Lock(true);
  const int reply = forms::MsgBox(std::string("You are about to quit ") + kTitle + ".",
                                  forms::vbOKCancel | forms::vbInformation, "Quit Module");
  if (reply != forms::vbOK) {
    Lock(false);
    if (idle) showBackdrop(true);
    return false;
  }
  // The session hands over before the windows are unloaded, while everything it may need still
  // exists.
  session_->HandOverOnQuit();
  ending_ = true;
  shell::UnloadTutorWindows(*main_);
  return true;
}

// ---------------------------------------------------------------- the session's windows

void ReliableTutor::layoutModeWindows() {
  const SessionState& s = session_->State();
  const float xf = shell::state().XFactor;
  showBackdrop(false);
  if (s.level != 3) {
    systems_->Load();
    qnumber_->Load();
    if (s.level == 2) level_->Load();
    answer_->Load();
    answer_->killbutn.Caption("&End Practice");
    systems_->Left(200 * xf);
    systems_->Show();
    qnumber_->Left(6775 * xf);
    qnumber_->Show();
    if (s.level == 2) {
      level_->Left(6775 * xf);
      level_->Show();
    }
    answer_->Left(200 * xf);
    answer_->Show();
  } else {
    problem_->Load();
    problem_->Left(100 * xf);
    problem_->Show();
    // One place on the screen serves two windows: the score board during a certification, the
    // status window during practice.
    forms::Form* side = status_.get();
    if (s.certifying()) {
      shell::ScoreBoard& board = shell::frmstrike();
      board.SessionMode = 0;
      board.QuestionsPerSession = s.questionsPerSession();
      board.StrikesAllowed = s.strikesAllowed();
      board.StepsPerQuestion = 5;
      board.Load();
      side = &board;
    } else {
      status_->Load();
      status_->prob_lbl.Caption("1 of " + std::to_string(s.questionsPerSession()));
    }
    if (side == status_.get())
      side->Left(100 * xf);
    else
      shell::PlaceScoreBoard(shell::frmstrike(), 100 * xf, side->Top());
    side->Show();
    work_->Load();
    work_->cmdExit.Caption(s.certifying() ? "&End Certification" : "&End Practice");
    work_->cmdHelp.Enabled(true);
    work_->cmdTutor.Enabled(!s.certifying());
    work_->Left(4500 * xf);
    work_->Show();
  }
  laidOut_ = true;
}

// Runs at the end of practice, certification and demonstration alike, so it goes through all the
// session windows and unloads those that are loaded. With keepMenus true it stops after that,
// leaving the caption, menus and backdrop as they are. Otherwise the cycle must already be idle,
// or enableControls will not turn the menus on again.
void ReliableTutor::SessionEnded(bool keepMenus) {
  const float xf = shell::state().XFactor;
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           systems_.get(), problem_.get(), work_.get(), answer_.get(), qnumber_.get(), demo_.get(),
           status_.get(), correct_.get(), &shell::frmstrike(), level_.get()})
    if (f->IsLoaded()) {
      f->Left(30000 * xf);
      f->Unload();
    }
  // Makes the next ProblemMade set up menus, caption and windows from the start.
  laidOut_ = false;
  MainWindow& m = *main_;
  for (int level = 1; level <= 3; ++level) m.Level(level).Enabled(true);
  editor_.Reset();
  if (keepMenus) return;
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  m.mnuTools.Visible(false);
  showBackdrop(true);
  enableControls();
  if (m.mnuToolbar.Checked())
    m.pict_toolbar.SetFocus();
  else
    m.SetFocus();
}

// Called for each new problem. The first of a session also sets up the mode, while later ones only
// redraw the figure and reset the answer. Menus come first, because layoutModeWindows shows
// windows that depend on the mode.
void ReliableTutor::ProblemMade() {
  const SessionState& s = session_->State();
  MainWindow& m = *main_;
  if (!laidOut_) {
    // A session begins: the menus and caption of its mode.
    m.Caption(shell::ModeCaption(kTitle, s.cycle.mode()));
    shell::TrimSystemMenu(m);
    for (int level = 1; level <= 3; ++level) m.Level(level).Enabled(true);
    // Practice disables the menu item of the level in play and leaves the other two open for a
    // change of level.
    if (s.mode() == shell::SessionMode::Practice) m.Level(s.level).Enabled(false);
    m.mnuTools.Visible(s.level == 3);
    if (s.level == 3) {
      m.mnuAxes.Caption("Show A&xes");
      work_->axesShown = false;
      for (int i = 0; i < 8; ++i) m.mnuTool[i].Checked(false);
    }
    for (forms::Menu* item : {&m.mnuCertify, &m.mnuDemo, &m.mnuQuit}) item->Enabled(false);
    m.mnuPractice.Enabled(s.mode() == shell::SessionMode::Practice);
    layoutModeWindows();
  }
  if (s.level == 1) {
    drawLevelA();
    qnumber_->ShowQuestion(s.question());
    answer_->Matter1.Caption(LevelAQuestion());
  } else if (s.level == 2) {
    drawLevelB();
    qnumber_->ShowQuestion(s.question());
    level_->lblStep.Caption("1");
    // Each subsystem is one step and the whole system is the last, so three subsystems make "of
    // 4".
    level_->Label1.Caption("of " + std::to_string(s.system.SubsystemCount + 1));
    answer_->Matter1.Caption(LevelBQuestion(false));
  }
  if (s.level == 3) {
    // Level 3 has its own problem window and work area, so the answer box below is not touched.
    showLevelCProblem();
    return;
  }
  resetAnswerBox();
  recordShown(0, answer_->Matter1.Caption());
}

// Returns the answer box to an open question: the old correct answer hidden, Submit restored, text
// empty. The last valid text is cleared too; otherwise a refused entry would bring back the answer
// to the previous question.
void ReliableTutor::resetAnswerBox() {
  AnswerBox& a = *answer_;
  a.lblcorrectans1.Visible(false);
  a.correctans1.Visible(false);
  a.lblanswerbox1.ForeColor(kRed);
  a.okbutn.Caption("&Submit Answer");
  a.answerbox1.Text("");
  a.LastValidText.clear();
  a.answerbox1.Enabled(true);
  // While a box is up, the focus is left alone; enableControls sets it when the last lock goes.
  if (locks_ == 0) a.answerbox1.SetFocus();
}

void ReliableTutor::recordShown(int step, const std::string& text) {
  const SessionState& s = session_->State();
  platform::transcript::Shown shown = s.cycle.Shown(text, step);
  const ReliabilitySystem& sys = s.system;
  // Step 0 stands for a new problem, the only time the system's figures are added. Later steps
  // record just their question, since the system has not changed.
  if (step == 0 && s.level == 1) {
    platform::transcript::Table t{"system", {{"Component", "Reliability"}}};
    for (int i = 1; i <= sys.SubsystemCount; ++i)
      t.rows.push_back({std::to_string(i), PlainText(sys.Components[static_cast<std::size_t>(i)])});
    shown.tables.push_back(t);
  } else if (step == 0 && s.level == 2) {
    shown.tables.push_back({"system", TableProblemRows(sys)});
  } else if (step == 0 && s.level == 3 && s.tableProblem) {
    shown.tables.push_back({"problem", TableProblemRows(sys)});
  }
  platform::transcript::write(shown);
}

void ReliableTutor::drawLevelA() {
  SystemsWindow& w = *systems_;
  const ReliabilitySystem& sys = session_->State().system;
  w.Cls();
  w.ShowLegend(false);
  const int n = sys.SubsystemCount;
  const double e = LevelAOffset(n);
  for (int i = 1; i <= n; ++i) {
    // Boxes repeat every 800 twips and are 400 wide. The link runs from x + 500, this box's right
    // edge, to x + 900, the next one's left edge, since the next x is 800 further on.
    const double x = e + 800 * i;
    FilledBox(w, x + 100, 1000, x + 500, 1400, kBlue, kRed);
    CentredText(w, PlainText(sys.Components[static_cast<std::size_t>(i)]), x + 300, 1100,
                forms::vbWhite);
    if (i < n) w.Line(x + 500, 1200, x + 900, 1200, forms::vbBlack);
  }
}

void ReliableTutor::drawLevelB() {
  SystemsWindow& w = *systems_;
  const ReliabilitySystem& sys = session_->State().system;
  w.Cls();
  w.ShowLegend(true);
  const int n = sys.SubsystemCount;
  for (int i = 1; i <= n; ++i) {
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(i)];
    // Columns repeat every 850 twips. For the second subsystem x0 is 850 and the grey box spans
    // 2200 to 2800. With a backup it starts at 450 to make room above the component, without one
    // at 1050.
    const double x0 = 850.0 * (i - 1);
    const bool backup = sub.HasBackup();
    FilledBox(w, x0 + 1350, backup ? 450 : 1050, x0 + 1950, 1600, kGrey, kRed);
    CentredText(w, std::to_string(i), 850.0 * i + 800, backup ? 250 : 800, kBlue);
    if (backup) {
      FilledBox(w, x0 + 1435, 535, x0 + 1750, 850, kBlue, kRed);
      // Centring by the width of ".##" makes one-digit and two-digit numbers start at the same
      // place.
      CentredText(w, FormattedNumberText(sub.BackupReliability, ".0#"), 850.0 * i + 742, 620,
                  forms::vbWhite, w.TextWidth(".##"));
      // A switch that can fail is drawn as a bent line with its number beside it. A reliability of
      // exactly 1 gets a straight line and no number, as it does not alter the result.
      if (sub.SwitchReliability != 1.0f) {
        w.Line(x0 + 1600, 850, x0 + 1750, 1025, kMagenta);
        w.Line(x0 + 1750, 1025, x0 + 1600, 1200, kMagenta);
        w.ForeColor(kMagenta);
        w.CurrentX(x0 + 1750);
        w.CurrentY(1000);
        w.PrintPart(FormattedNumberText(sub.SwitchReliability, ".##"));
      } else {
        w.Line(x0 + 1600, 850, x0 + 1600, 1200, kMagenta);
      }
    }
    FilledBox(w, x0 + 1435, 1185, x0 + 1750, 1500, kTeal, kRed);
    CentredText(w, FormattedNumberText(sub.ComponentReliability, ".0#"), 850.0 * i + 742, 1250,
                forms::vbWhite, w.TextWidth(".##"));
    if (i < n) w.Line(850.0 * i + 900, 1342, 850.0 * i + 1435, 1342, forms::vbBlack);
  }
  FilledBox(w, 850 + 500, 1700, 850 + 1000, 2000, kRed, forms::vbBlack);
  CentredText(w, "?", 1600, 1775, forms::vbWhite);
}

// Expects the session to have moved on already: `finished` is the step just answered, s.step() the
// new one. After step 1, the box from 1350 to 1850 turns grey and shows the result, and a new "?"
// box appears from 2200 to 2700. The window is not cleared, so earlier results stay in the row.
void ReliableTutor::markLevelBStep(int finished) {
  SystemsWindow& w = *systems_;
  const SessionState& s = session_->State();
  const ReliabilitySystem& sys = s.system;
  const double done = 850.0 * finished;
  FilledBox(w, done + 500, 1700, done + 1000, 2000, kDarkGrey, kRed);
  CentredText(w,
              FormattedNumberText(
                  sys.Subsystems[static_cast<std::size_t>(finished)].SubsystemReliability, ".###"),
              done + 750, 1775, forms::vbWhite);
  const double next = 850.0 * s.step();
  FilledBox(w, next + 500, 1700, next + 1000, 2000, kRed, forms::vbBlack);
  CentredText(w, "?", next + 750, 1775, forms::vbWhite);
  if (s.systemStep()) {
    answer_->Matter1.Caption(LevelBQuestion(true));
    // The sign goes midway between the last result and the final box. With three subsystems the
    // step is 4, giving 1600 + 850 x 2.5 = 3725, halfway between 3550 and 3900.
    CentredText(w, "=", 1600 + 850 * (s.step() - 1.5), 1750, forms::vbBlack);
  } else {
    // Joins the previous box's right edge to the new box's left: for step 2, from 1850 to 2200.
    w.Line(850.0 * s.step() + 150, 1850, 850.0 * s.step() + 500, 1850, forms::vbBlack);
  }
  level_->lblStep.Caption(std::to_string(s.step()));
}

void ReliableTutor::StepAdvanced(int finishedStep) {
  const SessionState& s = session_->State();
  if (s.level == 3) {
    advanceWorkAreaStep(finishedStep);
    return;
  }
  // Level 1 has nothing to do here, as its single question is not split into steps.
  if (s.level == 2) {
    markLevelBStep(finishedStep);
    resetAnswerBox();
    recordShown(s.step(), answer_->Matter1.Caption());
  }
}

void ReliableTutor::CorrectAnswerShown() {
  const SessionState& s = session_->State();
  if (s.level == 3) {
    showLevelCAnswer();
    return;
  }
  AnswerBox& a = *answer_;
  a.lblanswerbox1.ForeColor(forms::vbBlack);
  // The session chooses the caption that says what comes next. From here on the methods that
  // compare it treat the step as answered, so it also keeps the text box locked in enableControls.
  a.okbutn.Caption(s.submitCaption);
  const StepValue v = CorrectValue(s.system, s.level, s.step());
  if (s.level == 2) {
    SystemsWindow& w = *systems_;
    const double x = 850.0 * s.step();
    // Painted over the "?" of the current step, at the same corners that markLevelBStep uses.
    FilledBox(w, x + 500, 1700, x + 1000, 2000, kRed, forms::vbBlack);
    CentredText(w, forms::Format(v.value, ".0##"), x + 750, 1775, forms::vbWhite);
  }
  a.correctans1.Caption(forms::Format(v.value, "0.0##"));
  // The answer box has a user scale of its design size, so a design place
  // is given as it stands (the scale carries the screen's factors).
  a.lblcorrectans1.Left(470);
  a.lblcorrectans1.Visible(true);
  a.correctans1.Visible(true);
  a.answerbox1.Enabled(false);
}

void ReliableTutor::StrikesChanged() { updateCounters(); }

// ---------------------------------------------------------------- the answer box

void ReliableTutor::SubmitAnswerBox() {
  const SessionState& s = session_->State();
  if (!s.running() || s.level == 3) return;
  AnswerBox& a = *answer_;
  const std::string caption = a.okbutn.Caption();
  // Leaving a shown answer: the correct value is hidden and the caption reset before the session
  // is called, since the code below takes the Submit caption as the sign of an open question.
  if (caption == "&Next Step") {
    a.lblcorrectans1.Visible(false);
    a.correctans1.Visible(false);
    a.okbutn.Caption("&Submit Answer");
  }
  session_->Submit(forms::Trim(a.answerbox1.Text()));
  // A correct subsystem answer that moves on has emptied the box already.
  if (answer_->IsLoaded() && session_->State().running() &&
      answer_->okbutn.Caption() == "&Submit Answer" && locks_ == 0 && answer_->answerbox1.Enabled())
    answer_->answerbox1.SetFocus();
}

void ReliableTutor::TutorAnswerBox() { openTutor(); }

void ReliableTutor::openTutor() {
  const SessionState& s = session_->State();
  // The tutor is not available during a certification, even if this is reached some other way than
  // by its disabled button.
  if (!s.running() || s.certifying()) return;
  // Copies are taken because the page functions below run later, when a page is turned; they go on
  // describing the problem and step for which the tutor was opened.
  const ReliabilitySystem system = s.system;
  const int level = s.level, step = s.step();
  tutor_->mode = shell::SessionModeName(s.mode());
  tutor_->context = {level, step, false, s.question()};
  tutor_->hints = [=](int k) { return HintPage(system, level, step, k); };
  Lock(true);
  const bool solved =
      tutor_->OpenOnCover(main_.get(), [=] { return SolutionPage(system, level, step); });
  Lock(false);
  // A solution viewed before the step was answered shows its answer.
  const forms::CommandButton& submit = level == 3 ? work_->cmdSubmit : answer_->okbutn;
  // Unlocking comes first, so that the answer is shown on live controls and can then disable what
  // it must. The caption check skips a step whose answer is already on show.
  if (solved && submit.Caption() == "&Submit Answer") session_->ShowCorrectAnswer();
  // The correct drawing is only shown: the form takes no input.
  if (solved && level == 3 && step == 1 && correct_->IsLoaded()) correct_->Enabled(false);
}

void ReliableTutor::EndAnswerBox() { session_->EndSession(); }

void ReliableTutor::ToolHelp() {
  Lock(true);
  help_->Show(forms::vbModal, main_.get());
  Lock(false);
}

// Connects typing, pasting and changes in one text box to the entry rules. The handlers keep
// references to the box, the texts and lastValid, so all three must outlive them. It serves both
// the answer box and the work area, each with its own texts and submit action.
void ReliableTutor::bindAnswerFilters(forms::TextBox& box, const EntryTexts& texts,
                                      std::string& lastValid, std::function<void()> submit) {
  auto say = [this](const EntryMessage& m) {
    Lock(true);
    forms::MsgBox(m.text, m.icon, m.title);
    Lock(false);
  };
  auto paste = [&box, say] {
    // The clipboard itself is overwritten with the trimmed text, even when the paste is then
    // refused.
    const PasteVerdict p = FilterPaste(forms::Clipboard().GetText());
    forms::Clipboard().SetText(p.trimmed);
    if (p.allowed)
      box.SelText(p.trimmed);
    else
      say({kPasteRefused, kTitle, 0});
  };
  box.onKeyPress = [&box, &texts, say, paste, submit](int& key) {
    // 22 is the character sent by Ctrl+V. It is swallowed, so that the box does not paste on its
    // own beside the filtered paste; Shift+Insert (45 with the shift bit) is caught the same way
    // below.
    if (key == 22) {
      key = 0;
      paste();
      return;
    }
    const KeyVerdict v = FilterKey(texts, key, box.Text(), box.SelText());
    if (!v.accepted) key = 0;
    if (!v.message.text.empty()) say(v.message);
    if (v.submit && submit) submit();
  };
  box.onKeyDown = [paste](int& key, int shift) {
    if (key == 45 && (shift & 1) != 0) {
      key = 0;
      paste();
    }
  };
  box.onChange = [this, &box, &texts, &lastValid, say] {
    // Putting the old text back sets off this handler again. The flag makes that inner call return
    // at once, so a restored text is neither checked nor reported a second time.
    if (restoringText_) return;
    const EntryMessage m = FilterChange(texts, box.Text());
    if (m.text.empty()) {
      lastValid = box.Text();
      return;
    }
    say(m);
    restoringText_ = true;
    // Falls back to the last text that passed the check: if "0.9" was accepted and the next change
    // is refused, the box shows "0.9" again.
    box.Text(lastValid);
    restoringText_ = false;
  };
}

// ---------------------------------------------------------------- boxes

int ReliableTutor::Ask(const std::string& text, int flags, const std::string& title) {
  return forms::MsgBox(text, flags, title);
}

int ReliableTutor::WrongBox() {
  const bool certifying = session_->State().certifying();
  // Stands unless the student asks for the explanation, so closing the box in another way counts
  // as trying again. The handlers write to this local variable, so they must not run after the
  // method returns.
  int choice = kChoiceTryAgain;
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [certifying](shell::WrongBox& b) {
    b.Move(2340, 2710, 4575, 1965);
    b.Caption("Your answer is incorrect.");
    b.BackColor(forms::RGB(0, 255, 255));
    // During a certification the same button offers the answer, yet it reports the same choice
    // value; telling the two apart is left to the caller.
    b.tryagain.Caption(certifying ? "Display &Answer" : "Try &Again");
    b.Command2.Caption("E&xplain Error ");
  };
  setup.tryAgain = [&choice](const std::string&) { choice = kChoiceTryAgain; };
  setup.explain = [&choice](const std::string&) { choice = kChoiceExplain; };
  shell::ShowWrongBox(setup);
  return choice;
}

// Opens the tutor on an explanation of the wrong answer. Input, drawing and fault are copied
// first, so the pages do not depend on later changes to the session or the editor. The result
// tells the session whether the student went on to view the solution.
int ReliableTutor::ExplainError() {
  const SessionState& s = session_->State();
  const bool practice = s.mode() == shell::SessionMode::Practice;
  const std::string typed = s.studentAnswer;
  const ReliabilitySystem system = s.system;
  const int level = s.level, step = s.step(), fault = drawingError_;
  const Drawing drawing = editor_.objects;
  tutor_->mode = shell::SessionModeName(s.mode());
  tutor_->context = {level, step, s.certifying(), s.question()};
  tutor_->hints = [=](int k) { return HintPage(system, level, step, k); };
  const bool solved = tutor_->OpenOnExplanation(
      main_.get(),
      [=] {
        if (level == 1) return ExplainLevelAAnswer(system, typed, practice);
        // A wrong drawing is explained from the fault noted in drawingError_, since step 1 of
        // level 3 has no typed answer.
        if (level == 3 && step == 1) return ExplainDrawingError(fault, drawing, system, practice);
        // Level 3 uses step 1 for the drawing, so its step 2 deals with subsystem 1. Level 2
        // starts with the subsystems, and its step number fits as it is.
        return ExplainReliabilityAnswer(system, level == 2 ? step : step - 1, typed, practice);
      },
      [=] { return SolutionPage(system, level, step); });
  return solved ? kChoiceSolutionViewed : kChoiceTryAgain;
}

void ReliableTutor::ShowCertCode(int firstShowing) {
  ledger_.ShowCertCode(student_, kProductCode, kModuleCode, firstShowing);
}

bool ReliableTutor::RegisterCertCode() {
  if (!ledger_.RegisterCertCode(student_, kProductCode, kModuleCode)) return false;
  // The series can no longer be changed from the menu once a code has been registered; a failed
  // registration leaves the item as it was.
  main_->mnuSeries.Enabled(false);
  return true;
}

}  // namespace reliable::ui
