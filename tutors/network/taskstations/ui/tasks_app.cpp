/*
 * Builds the windows of the line-balancing tutor, connects their events to the tutor's actions,
 * and carries a student from start-up through practice or certification to quitting. The state in
 * s_ holds the current problem, drawing and step results, while session_ knows the mode and step
 * and driver_ moves the set along. A set runs through LayOutSet, FirstProblem, newProblem for each
 * problem, CloseSet and BackToIdle. LayOutSet has to come before newProblem, because loading the
 * problem window sets the grid row count that the generator reads.
 */
#include "tutors/network/taskstations/ui/tasks_app.h"

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/main_window.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/session/session_boxes.h"
#include "shell/session/session_engine.h"
#include "shell/session/tutorstart.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/taskstations/content/tutor_window.h"
#include "tutors/network/taskstations/engine/step_rules.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

namespace {

// Code in this file picks hints by position: 17 at load, 1 when a practice set is laid out, 10
// when idle, 6 to 8 held back in certification, and 2 skipped by the hint button. Inserting or
// reordering texts shifts all of these.
const char* const kHints[] = {
    "Efficiency should be calculated in percentage.",
    "Click on HELP button to find out how to use drawing tools.",
    "Click on the first column of the table in the problem window to draw a circle.",
    "You can draw a line between tasks using keyboard too.",
    "Rectangle tool is active only while grouping the TASKS.",
    "Be careful to include only the TASKS you want to delete while erasing.",
    "Cycle time is Total operating time per day(in minutes) divided by the Demand per day.",
    "Number of workstations needed is Total task time divided by the Cycle Time.",
    "Efficiency is Total task time divided by the product of Cycle time and Min number of "
    "Workstations.",
    "Task Name should be in the table in the PROBLEM box.",
    "Here, you get context sensitive hints on using this program.",
    "You can use the CALCULATOR on the toolbar to do calculations.",
    "Only rectangle, move and erase tools can be activated while grouping the tasks.",
    "If you need a calculator, select the calculator button.",
    "While grouping the tasks, step 4, erase tool erases rectangles only.",
    "Click on DATA button to see the details of previous steps.",
    "Tutor takes you through a problem solving tour of Line Balancing problems.",
    "To get a good feel for the concept of Line Balancing, go through the DEMONSTRATION first.",
};
// Must equal the number of texts above, since ShowToolbarHint uses it as its upper bound: with 18
// texts the valid indexes are 0 to 17.
constexpr int kHintCount = 18;
// The hint button draws until it gets a hint other than 2 and the last one;
// a source that keeps repeating them gives up after this many draws.
constexpr int kHintDraws = 100;

// Each call starts with its own zero flag, so scaling one form does not depend on a flag left by
// another.
void scaled(forms::Form& form) {
  std::int16_t flag = 0;
  shell::ScaleForm(form, flag);
}

}  // namespace

// All windows exist before any handler is attached, because the handlers and hooks capture this
// and reach the windows through the members. The handlers run later, when a form loads or the
// student acts, so nothing is placed or scaled here.
TsTutor::TsTutor(forms::RandomSource& random)
    : random_(random),
      session_(SessionRules(false)),
      ledger_(shell::state().variant.enrolmentLibrary) {
  main_ = std::make_unique<MainWindow>();
  problem_ = std::make_unique<ProblemWindow>();
  status_ = std::make_unique<StatusWindow>();
  work_ = std::make_unique<WorkArea>();
  idle_ = std::make_unique<IdleTableWindow>();
  details_ = std::make_unique<StepDetailsWindow>();
  answer_ = std::make_unique<AnswerWindow>();
  help_ = std::make_unique<HelpWindow>();
  // The Tutor window gets callbacks instead of values, so each call reads the problem, mode and
  // drawing as they are at that moment. The callbacks hold this and must not be called once the
  // tutor is gone.
  content::TutorHooks hooks;
  hooks.inputs = [this] { return tutorInputs(); };
  hooks.sessionMode = [this] { return shell::SessionModeNumber(session_.mode()); };
  hooks.owner = [this] { return static_cast<forms::Form*>(main_.get()); };
  hooks.drawDiagram = [this](forms::PictureBox& box) {
    drawDiagram(box, solutionDiagram(), 13, 13, false);
  };
  hooks.drawGrouping = [this](forms::PictureBox& box) {
    drawStationChart(box, referenceGrouping());
  };
  tutor_ = std::make_unique<content::TutorWindow>(std::move(hooks));

  MainWindow& m = *main_;
  m.onLoad = [this] {
    shell::PlaceMainWindow(*main_);
    session_.pass() = {};
    main_->mnuSolData.Enabled(false);
    main_->mnuAxes.Enabled(false);
    shell::LoadResourceBitmap(main_->ProfPic, "rovozav.bmp");
    shell::LoadPictureFileOrKeep(main_->Command3D1, "calc.bmp");
    setDataPicture(false);
    DrawHintBulb(main_->Picture1, true);
    DrawHintBulb(main_->Picture2, false);
    ShowToolbarHint(17);
  };
  shell::FollowBackdrop(m);
  // A refused quit sets cancel, which keeps the main window open. The Quit menu only unloads the
  // main window, so it passes through the same question.
  m.onQueryUnload = [this](int& cancel, int) {
    if (!ConfirmQuit()) cancel = 1;
  };
  shell::EndProgramOnUnload(m, ending_);
  m.demomenu.onClick = [this] { StartDemonstration(); };
  m.pracmenu.onClick = [this] { commands_.StartPractice(); };
  m.certmode.onClick = [this] { commands_.StartCertification(); };
  m.mnuSolData.onClick = [this] { ShowStepDetails(); };
  m.cmdStepAns.onClick = [this] { ShowStepDetails(); };
  m.mnuPreChart.onClick = [this] { ShowPrecedenceChart(); };
  m.mnuAxes.onClick = [this] { ToggleAxes(); };
  m.mnuoptcal.onClick = [this] {
    if (!s_.dragInProgress) Calculator();
  };
  m.Command3D1.onClick = [this] { Calculator(); };
  m.Picture1.onClick = [this] { HintButton(); };
  m.mnuprint.onClick = [this] { PrintCertificate(); };
  m.cert.onClick = [this] { ChooseSeries(); };
  m.mnuoptabt.onClick = [this] { About(); };
  m.mDrawMove.onClick = [this] { SelectDrawTool(Tool::Move); };
  m.mDrawLine.onClick = [this] { SelectDrawTool(Tool::Line); };
  m.mDrawRect.onClick = [this] { SelectDrawTool(Tool::Rect); };
  m.mDrawErase.onClick = [this] { SelectDrawTool(Tool::Erase); };
  m.mDrawUndo.onClick = [this] { Undo(); };
  m.quitmenu.onClick = [this] { main_->Unload(); };

  // The session windows load at left 30000 and LayOutSet then brings them into place. Each load
  // also restarts the grid row count, so a new set does not inherit the count the previous one
  // ended with.
  problem_->onLoad = [this] {
    ProblemWindow& p = *problem_;
    p.Move(30000, 70, 4095, 4455);
    scaled(p);
    s_.gridRows = kLoadedGridRows;
  };
  status_->onLoad = [this] {
    status_->Move(30000, 4600, 4095, 1240);
    scaled(*status_);
  };
  idle_->onLoad = [this] {
    idle_->Move(50, 1000, 4095, 3945);
    scaled(*idle_);
  };
  // Enter hands the idle table in for checking; the key is zeroed so that it counts as used. Other
  // keys stay with the grid for normal typing.
  idle_->grid1.onKeyDown = [this](int& key, int) {
    if (key != 13) return;
    key = 0;
    IdleTableEnter();
  };
  // No position is set here, unlike the other windows, because ShowStepDetails moves this one each
  // time, with a height that depends on the step.
  details_->onLoad = [this] { scaled(*details_); };
  // Clearing the flag on unload keeps it right however the window is closed.
  details_->onUnload = [this](int&) { s_.stepDetailsOpen = false; };
  answer_->onLoad = [this] {
    answer_->Move(50, 70, 4515, 2790);
    scaled(*answer_);
  };

  WorkArea& w = *work_;
  w.onLoad = [this] {
    work_->Move(30000, 70, 5235, 5805);
    scaled(*work_);
  };
  w.Draw_Area.onMouseDown = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Press(x, y);
  };
  // The pointer shape is set on every move, with or without a button held, so it follows a tool
  // change as soon as the mouse moves. Dragging needs the left button.
  w.Draw_Area.onMouseMove = [this](int button, int, float x, float y) {
    work_->Draw_Area.MousePointer(s_.tool == Tool::None ? 0 : s_.tool == Tool::Move ? 15 : 2);
    if (button == forms::vbLeftButton) Drag(x, y);
  };
  w.Draw_Area.onMouseUp = [this](int button, int, float x, float y) {
    if (button == forms::vbLeftButton) Release(x, y);
  };
  // The button's index is cast straight to Tool, so the order of the buttons has to match the
  // values of that enumeration. Clicks count in steps 1 and 4 only, and the Value test ignores a
  // click that leaves the button up.
  w.imgtool.onClick = [this](int i) {
    if (session_.step() != 1 && session_.step() != 4) return;
    if (work_->imgtool[i].Value()) SelectDrawTool(static_cast<Tool>(i));
  };
  w.cmdUndo.onClick = [this] { Undo(); };
  // Enter, Escape and the codes from kKeyPageUp to kKeyDown drive the drawing from the keyboard
  // and are then zeroed as used. Any other key passes on unchanged.
  w.Draw_Area.onKeyDown = [this](int& key, int) {
    if (key == 13 || key == 27 || (key >= kKeyPageUp && key <= kKeyDown)) {
      DrawingKey(key);
      key = 0;
    }
  };
  w.Command3.onClick = [this] { Clear(); };
  w.Command4.onClick = [this] { Submit(); };
  w.Command6.onClick = [this] { EndButton(); };
  w.Command5.onClick = [this] { OpenTutor(); };
  w.Command1.onClick = [this] { OpenHelp(); };
  help_->tool1.onClick = [this](int i) {
    if (help_->tool1[i].Value()) ShowHelpTool(i);
  };
  help_->mnuClose.onClick = [this] { CloseHelp(); };
  w.submitText.onKeyPress = [this](int& key) { AnswerKey(key); };

  shell::WrongBox& box = shell::wrongbox();
  box.scriptAnswerable(true);
}

// Windows still loaded are unloaded here, while the members their unload handlers use are alive;
// details_, for one, writes to s_ when it unloads. The main window goes last, after the windows
// that belong to it.
TsTutor::~TsTutor() {
  if (demo_ && demo_->IsLoaded()) demo_->unloadWithMode(forms::vbAppWindows, true);
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &shell::wrongbox(), help_.get(), tutor_.get(), answer_.get(), details_.get(),
           idle_.get(), work_.get(), status_.get(), problem_.get(), main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

// Records the enabled state of each control before switching it off, so one that was already off
// stays off after restoreControls. Work area and demonstration buttons join in only while their
// windows are loaded. The result holds plain pointers and must not outlive those windows.
TsTutor::SavedControls TsTutor::disableControls() {
  MainWindow& m = *main_;
  SavedControls saved;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &m.demomenu, &m.pracmenu, &m.certmode, &m.optionmenu, &m.mnuDrawTool, &m.quitmenu,
           &m.Command3D1, &m.cmdStepAns})
    saved.emplace_back(c, c->Enabled());
  if (work_->IsLoaded())
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &work_->Command1, &work_->Command6, &work_->Command3, &work_->Command4,
             &work_->Command5})
      saved.emplace_back(c, c->Enabled());
  if (demo_ && demo_->IsLoaded())
    for (int i = 0; i < 3; ++i) saved.emplace_back(&demo_->cmddemo[i], demo_->cmddemo[i].Enabled());
  for (auto& [c, on] : saved) c->Enabled(false);
  return saved;
}

void TsTutor::restoreControls(const SavedControls& saved) {
  for (const auto& [c, on] : saved) c->Enabled(on);
}

// Shows a message box with the tutor's controls switched off until it is answered. It can run
// inside LockWork: the inner save then records the controls as off and puts them back as off, and
// the outer restore turns them on later.
int TsTutor::message(const std::string& text, int flags, const std::string& title) {
  const SavedControls saved = disableControls();
  const int answer = forms::MsgBox(text, flags, title);
  restoreControls(saved);
  return answer;
}

// ---------------------------------------------------------------- start-up

void TsTutor::Start(std::string_view commandLine) {
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  // The short mode needs both changes: the session gets its own rules, and shortMode reaches the
  // problem generator through newProblem. The session is replaced before the main window is shown
  // below.
  if (shell::holdsShortTestToken(commandLine)) {
    s_.shortMode = true;
    session_ = shell::SessionEngine(SessionRules(true));
  }
  MainWindow& m = *main_;
  m.Show();
  for (forms::Menu* menu : {&m.demomenu, &m.pracmenu, &m.certmode, &m.optionmenu, &m.quitmenu})
    menu->Enabled(false);
  shell::TrimSystemMenu(m);
  ledger_.SetMainWindow(win32::WindowFromWidget(m.window()));
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  splash.Show(forms::vbModal);
  restoreIdleMenus();
  m.Enabled(true);
}

void TsTutor::setCaption(const std::string& mode) {
  main_->Caption(std::string(kTitle) + mode);
  shell::TrimSystemMenu(*main_);
}

// Puts the main window in its state without a session: mode menus on, drawing and data commands
// off, grey bulb and backdrop picture shown. LayOutSet makes the opposite changes, so a control
// added to one usually needs its counterpart in the other.
void TsTutor::restoreIdleMenus() {
  MainWindow& m = *main_;
  setCaption("");
  for (forms::Menu* menu : {&m.demomenu, &m.pracmenu, &m.certmode, &m.optionmenu, &m.quitmenu})
    menu->Enabled(true);
  m.mnuDrawTool.Visible(false);
  m.mnuAxes.Checked(false);
  m.mnuAxes.Enabled(false);
  m.mnuSolData.Enabled(false);
  m.mnuPreChart.Enabled(false);
  setDataPicture(false);
  m.Picture1.Visible(false);
  m.Picture2.Visible(true);
  m.ProfPic.Visible(true);
}

// The DATA button: usable with the data chart in colour during a session,
// else disabled with the chart greyed. A picture that cannot be loaded
// leaves the button's picture as it was.
void TsTutor::setDataPicture(bool on) {
  MainWindow& m = *main_;
  m.cmdStepAns.Enabled(on);
  shell::LoadPictureFileOrKeep(m.cmdStepAns, on ? "data.bmp" : "data1.bmp");
}

// ---------------------------------------------------------------- menus

void TsTutor::ShowToolbarHint(int n) {
  // An index outside the table clears the hint box, so callers can pass such a number to blank it.
  if (n < 0 || n >= kHintCount) {
    main_->HintBox.Caption("");
    return;
  }
  // Hints 6 to 8 give the formulas for cycle time, workstations and efficiency, which a
  // certification student has to know. The box keeps its earlier text in that case.
  if (session_.certification() && n >= 6 && n <= 8) return;
  main_->HintBox.Caption(kHints[n]);
}

void TsTutor::HintButton() {
  if (!session_.running()) return;
  int n = 0;
  for (int draws = 0; draws < kHintDraws; ++draws) {
    // Rnd stays below 1, so the product stays below 16 and the draw does not reach hint 17, the
    // one shown at load.
    n = Nearest(random_.Rnd() * 16.0);
    if (n != 2 && n != s_.lastHintShown) break;
  }
  // The hint is remembered even when ShowToolbarHint holds it back in certification, so the next
  // click draws a different one.
  s_.lastHintShown = n;
  ShowToolbarHint(n);
}

// Takes the whole caption, whereas setCaption puts the tutor's title in front of the mode.
void TsTutor::ShowModeCaption(const std::string& caption) {
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

void TsTutor::DisableModeMenus() {
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.demomenu, &m.pracmenu, &m.certmode, &m.quitmenu})
    menu->Enabled(false);
}

// Each window is loaded, then moved, then shown. The load handler sets its own position, so a move
// made before loading would be overwritten. Before scaling, the problem window spans 50 to 4145
// across and the work area starts at 4300; the problem window ends at 4525 down and the status
// window starts at 4600.
void TsTutor::LayOutSet(shell::SessionMode mode) {
  const bool certification = mode == shell::SessionMode::Certification;
  if (!certification) ShowToolbarHint(1);
  MainWindow& m = *main_;
  m.mnuPreChart.Enabled(false);
  m.mnuAxes.Enabled(true);
  m.mnuDrawTool.Visible(true);
  m.mnuDrawTool.Enabled(true);
  setDataPicture(true);
  m.mnuSolData.Enabled(true);
  m.Picture2.Visible(false);
  m.Picture1.Visible(true);
  m.ProfPic.Visible(false);
  const shell::ShellState& sh = shell::state();
  s_.drawing.Reset();
  problem_->Load();
  problem_->Move(50 * sh.XFactor, problem_->Top());
  problem_->Show();
  // The score board takes the place of the status window in certification, at the same spot, so
  // only one of the two is loaded for a set.
  if (certification) {
    shell::ScoreBoard& board = loadScoreBoard(3);
    shell::PlaceScoreBoard(board, 50 * sh.XFactor, 4600 * sh.YFactor);
    board.Show();
  } else {
    status_->Load();
    status_->Move(50 * sh.XFactor, status_->Top());
    status_->Show();
  }
  work_->Load();
  work_->Command6.Caption(certification ? "&End Certification" : "&End Practice");
  // The Tutor button is off in certification; OpenTutor checks for practice as well.
  work_->Command5.Enabled(!certification);
  work_->Move(4300 * sh.XFactor, work_->Top());
  work_->Show();
}

void TsTutor::FirstProblem(shell::SessionMode /*mode*/) { driver_.Follow(session_.NextQuestion()); }

void TsTutor::ShowSubmitCaption(const std::string& caption) {
  if (work_->IsLoaded()) work_->Command4.Caption(caption);
}

shell::ScoreBoard& TsTutor::loadScoreBoard(int sessionMode) {
  return shell::LoadScoreBoard(ScoreBoardDesign(),
                               {sessionMode, session_.settings().questionsPerSession,
                                session_.settings().strikesAllowed, kStepsPerProblem});
}

// The order matters: the window and circles are made from the new problem, and shownProblem reads
// the circles, so it must follow placeTasks. The results are zeroed because tutorInputs takes a
// cycle time of 0 to mean that the student has not found it yet.
shell::ShownPiece TsTutor::newProblem() {
  s_.problem = generator_.Generate(random_, s_.shortMode, s_.gridRows);
  fillProblemWindow();
  placeTasks();
  s_.cycleTime = 0;
  s_.minStations = 0;
  s_.idlePercent = 0;
  s_.stationIdle.clear();
  shell::ShownPiece piece = shownProblem();
  resetWorkAreaForProblem();
  return piece;
}

void TsTutor::fillProblemWindow() {
  ProblemWindow& p = *problem_;
  p.Label1.Caption(s_.problem.text);
  network::FillTableGrid(p.Grid1, TaskTable(s_.problem));
  // Column widths are not in twips, so the scaled twip widths are converted first: 1000 for each
  // of columns 1 and 2, and 1600 for column 3.
  const double third = p.Grid1.TwipsToColWidth(1000 * shell::state().XFactor);
  p.Grid1.ColWidth(1, third);
  p.Grid1.ColWidth(2, third);
  p.Grid1.ColWidth(3, p.Grid1.TwipsToColWidth(1600 * shell::state().XFactor));
  p.Grid1.Protect(true);
}

// Clears what the previous problem left: the idle table, the answer window, the tool, the typed
// text and the button caption. Step 1 begins last, on the cleared work area.
void TsTutor::resetWorkAreaForProblem() {
  if (idle_->IsLoaded()) idle_->Unload();
  if (answer_->IsLoaded()) answer_->Unload();
  s_.grouping = false;
  s_.answerDisplayed = false;
  s_.tool = Tool::None;
  main_->mnuPreChart.Enabled(false);
  WorkArea& w = *work_;
  w.Command4.Caption("&Submit Answer");
  w.submitText.Text("");
  w.submitText.Enabled(true);
  w.lbl_stcount.Caption("");
  beginStep(1);
}

// Both callbacks read student_ when they are called, so a series picked later through ChooseSeries
// is the one used.
shell::CertificateCalls TsTutor::Certificate() {
  return {[this](int firstTime) {
            // A pass handed over closes the Certificate menu.
            if (firstTime != 0) main_->cert.Enabled(false);
            ledger_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
          },
          [this] { return ledger_.RegisterCertCode(student_, kProductCode, kModuleCode); }};
}

// Practice ends at once, while certification asks first. Declining returns the focus to the step.
// A pass still waiting is handed over instead of ending the set directly.
void TsTutor::EndButton() {
  if (s_.dragInProgress || !session_.running() || driver_.locked()) return;
  if (session_.certification()) {
    shell::SessionMessage confirm;
    confirm.text = std::string("Are you sure you want to exit") + "\n" + "Certification Mode?";
    confirm.title = "End Certification";
    confirm.question = true;
    if (!driver_.Show(confirm)) {
      focusStepInput();
      return;
    }
    if (session_.passPending()) {
      driver_.HandOver();
      return;
    }
  }
  driver_.EndSet();
}

// Serves both the normal end of a set and quitting, so each window is checked first and may
// already be closed. The shared wrong-answer and strike windows are closed here too.
void TsTutor::closeSessionWindows() {
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{answer_.get(), details_.get(), idle_.get(), work_.get(),
                                           &shell::frmstrike(), status_.get(), problem_.get()})
    if (f->IsLoaded()) {
      f->Left(30000);
      f->Unload();
    }
  s_.drawing.Reset();
  s_.stepDetailsOpen = false;
}

void TsTutor::CloseSet() { closeSessionWindows(); }

void TsTutor::BackToIdle() {
  restoreIdleMenus();
  ShowToolbarHint(10);
}

// The backdrop is hidden while the certificate is handled and comes back only if it was showing
// and no session runs. A code taken from the records is printed through the ledger; any other
// result closes the Certificate menu.
void TsTutor::PrintCertificate() {
  if (s_.dragInProgress) return;
  const bool backdrop = main_->ProfPic.Visible();
  main_->ProfPic.Visible(false);
  // A pass of this run shows its code (handed over first while pending).
  if (session_.PrintCertificate(Certificate()) == shell::PassCode::FromRecords)
    ledger_.PrintCertFromModule(student_, kProductCode, kModuleCode);
  else
    main_->cert.Enabled(false);
  if (backdrop && !session_.running()) main_->ProfPic.Visible(true);
}

void TsTutor::ChooseSeries() {
  const std::int32_t n = ledger_.CertificationSeries();
  // A result of -1 keeps the series the student already had.
  if (n != -1) student_.series = n;
}

void TsTutor::About() {
  if (s_.dragInProgress) return;
  const bool backdrop = main_->ProfPic.Visible();
  main_->ProfPic.Visible(false);
  shell::AboutBox& box = shell::pnl_about_module();
  // The box is shared by the shell, so its OK handler is set at each opening. The modal Show
  // returns after OK unloads the box, and only then do the backdrop and the focus come back.
  box.cmd_OK.onClick = [this] {
    main_->Enabled(true);
    shell::pnl_about_module().Unload();
  };
  box.Show(forms::vbModal, main_.get());
  if (backdrop) main_->ProfPic.Visible(true);
  focusStepInput();
}

void TsTutor::Calculator() {
  focusStepInput();
  if (shell::calculator().ShowCalculator() == 0)
    message("Calculator application not found at the path " + shell::GetWindowsDir(),
            forms::vbExclamation, kTitle);
}

// Shows each result only once the student is past the step that finds it, so the window does not
// give away an answer. The label numbers do not follow the steps: station count is label 5, idle
// time 3 and idle percentage 4.
void TsTutor::ShowStepDetails() {
  if (s_.dragInProgress || !session_.running()) return;
  StepDetailsWindow& d = *details_;
  if (!d.IsLoaded()) d.Load();
  const shell::ShellState& sh = shell::state();
  const int step = session_.step();
  d.Label2[0].Caption(SignText(static_cast<long long>(s_.problem.totalTaskTime)));
  // Whole values are written as integers and others as short decimals with a leading space: 12.0
  // goes through SignText as 12, while 9.6 becomes " 9.6".
  auto number = [](double v) {
    return std::nearbyint(v) == v ? SignText(static_cast<long long>(v))
                                  : " " + forms::ShortestText(static_cast<float>(v));
  };
  d.Label2[1].Caption(step >= 3 ? number(s_.cycleTime) : "");
  d.Label2[2].Caption(step >= 4 ? SignText(s_.minStations) : "");
  d.Label2[5].Caption(step >= 5 ? SignText(static_cast<long long>(s_.drawing.stations.size()))
                                : "");
  // Idle time is cycle time times stations, less the total task time: 9.6 minutes with 5 stations
  // and 41 minutes of work gives 48 - 41 = 7. Rounding comes before the cast, which would
  // otherwise cut 6.9999 down to 6.
  const long long idle = static_cast<long long>(std::nearbyint(
      s_.cycleTime * static_cast<double>(s_.drawing.stations.size()) - s_.problem.totalTaskTime));
  d.Label2[3].Caption(step >= 6 ? SignText(idle) : "");
  d.Label2[4].Caption(step >= 7 ? number(s_.idlePercent) : "");
  d.Move(50 * sh.XFactor, 70 * sh.YFactor, 4095 * sh.XFactor,
         StepDetailsHeight(step, sh.FontFactor) * sh.YFactor);
  d.ShowRowsThatFit();
  d.Show();
  s_.stepDetailsOpen = true;
}

// Returns whether the main window may close. Once quitting is agreed, ending_ makes later calls
// return true without asking again. A quit during a drag is refused without a question.
bool TsTutor::ConfirmQuit() {
  if (ending_) return true;
  if (s_.dragInProgress) return false;
  const bool backdrop = main_->ProfPic.Visible();
  main_->ProfPic.Visible(false);
  const int answer = message("You are about to quit Line Balancing.",
                             forms::vbOKCancel + forms::vbInformation, "Quit Module");
  if (answer != forms::vbOK) {
    if (backdrop) main_->ProfPic.Visible(true);
    return false;
  }
  // A waiting pass is handed over before the windows close, so quitting does not lose it.
  if (session_.passPending()) session_.HandOver(Certificate());
  // Set before any window is unloaded, so an unload query raised along the way is not met with a
  // second question.
  ending_ = true;
  closeSessionWindows();
  shell::UnloadTutorWindows(*main_);
  return true;
}

// ---------------------------------------------------------------- the Tutor window

content::TutorInputs TsTutor::tutorInputs() const {
  content::TutorInputs in;
  // The problem and drawing are passed as pointers into s_, so they show later changes and are
  // valid only while this tutor exists.
  in.problem = &s_.problem;
  in.drawing = &s_.drawing;
  in.step = session_.step();
  in.errorCode = s_.stepErrorCode;
  in.typed = s_.lastTyped;
  // Until the student has found the cycle time it is worked out from the problem, so an
  // explanation has a usable value in the early steps.
  in.cycleTime = s_.cycleTime != 0 ? s_.cycleTime : CycleTimeOf(s_.problem);
  in.minStations = s_.minStations;
  in.idlePercent = s_.idlePercent;
  in.totalIdle = s_.totalIdle;
  in.wrongLinks = s_.wrongLinks;
  in.unassigned = s_.unassigned;
  in.stationTimes = s_.checkedStationTimes;
  in.orderStation = s_.orderStation;
  in.orderStationTasks = s_.orderStationTasks;
  in.wrongIdleStations = s_.wrongIdleStations;
  return in;
}

void TsTutor::OpenTutor() {
  if (s_.dragInProgress || !session_.practice() || !work_->IsLoaded()) return;
  tutor_->OpenFromTutorButton();
  tutorClosed();
}

// Unlike OpenTutor, this does not ask for practice mode, so certification errors can be explained
// too; tutorClosed then goes on to the answer.
void TsTutor::ExplainError() {
  tutor_->OpenToExplain();
  tutorClosed();
}

void TsTutor::tutorClosed() {
  main_->Enabled(true);
  // The session is checked again because it may have ended by the time the Tutor window closes,
  // leaving no step to return to.
  if (!session_.running() || !work_->IsLoaded()) return;
  // In certification the student goes on with the answer shown; in practice
  // a solution viewed shows the answer too, else the step goes on.
  if ((session_.certification() || tutor_->SolutionShown()) && !s_.answerDisplayed) {
    driver_.ShowAnswer();
    return;
  }
  focusStepInput();
}

// ---------------------------------------------------------------- transcript

shell::ShownPiece TsTutor::shownProblem() {
  shell::ShownPiece shown{s_.problem.text, {{"tasks", TaskTable(s_.problem)}}};
  // Where the program placed each task's circle on the drawing area.
  platform::transcript::Table circles{"circles", {{"Task", "X", "Y"}}};
  for (const DiagramNode& n : s_.drawing.nodes)
    circles.rows.push_back({std::string(1, n.name), std::to_string(static_cast<int>(n.x)),
                            std::to_string(static_cast<int>(n.y))});
  shown.tables.push_back(circles);
  return shown;
}

std::string TsTutor::QuestionShown() {
  return work_->IsLoaded() ? work_->QuestionLbl.Caption() : "";
}

// There is one saved list, so locking and unlocking must alternate. A second lock in a row would
// record the controls as already off, and unlocking would leave them off. Unlocking with an empty
// list changes nothing.
void TsTutor::LockWork(bool locked) {
  if (locked) {
    lockSaved_ = disableControls();
  } else {
    restoreControls(lockSaved_);
    lockSaved_.clear();
  }
}

}  // namespace taskstations::ui
