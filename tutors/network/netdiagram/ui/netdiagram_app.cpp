/*
 * Joins the teaching session to its windows: menu and drawing actions arrive here, go to the
 * session or the network editor, and the windows are then brought into line with the resulting
 * state. Refresh() is the centre of this and can be called at any time; it compares the mode,
 * question and step last shown with the current ones to decide what to set up afresh. The editor
 * exists only between the loading of the Work Area and the closing of the session's windows. The
 * demonstration borrows the same windows and session state, and has to empty both when it ends.
 */
#include "tutors/network/netdiagram/ui/netdiagram_app.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/netdiagram/content/tutor_window.h"
#include "tutors/network/netdiagram/engine/demo_script.h"
#include "tutors/network/netdiagram/engine/netdiagram_policy.h"
#include "tutors/network/netdiagram/ui/demo_window.h"
#include "tutors/network/netdiagram/ui/dialogs.h"
#include "tutors/network/netdiagram/ui/session_windows.h"
#include "tutors/network/netdiagram/ui/work_area.h"

namespace netdiagram::ui {

namespace {

// The critical path's letters with "z" where it passes the dummy.
std::string criticalPathCode(const PrecedenceProblem& problem) {
  // An index outside the listed paths gives an empty code instead of a read outside the array.
  if (problem.criticalPath < 0 || problem.criticalPath >= problem.paths.count) return {};
  return problem.paths.withDummy[static_cast<std::size_t>(problem.criticalPath)];
}

constexpr const char* kEraseHint =
    "To erase an object, enclose the objects which you would like to erase in the square and "
    "select OK.";
constexpr const char* kEraseQuestion =
    "If you press 'OK', all the NODES and the ACTIVITIES connected to them in this area will be "
    "erased.";
// "Select the Activity" comes back until one of its two activities is
// picked, but not for ever: a run without a person that keeps closing it
// takes the first.
constexpr int kSelectTries = 10;

// The main window: the Student's Precedence Table is the tutor's own Options
// item, first, disabled whenever the window loads.
const network::MainWindowDesign kMainDesign{
    .layout = {kTitle, "Step", 6500, 1260, 30, 1245, 540, 1365, "Level &1  F1", "Level &2  F2",
               "Level &1", "Level &2", true},
    .calculator = "Command3D1",
    .calculatorHelp = "Command3D2",
    .level1 = "lbld0",
    .level2 = "lbld1",
    .panelBeforeQuestion = true,
    .practiceTwin = "dpractice",
    .twinBeforePractice = true,
    .series = "cert",
    .own = {.name = "mSpt",
            .caption = "&Student's Precedence Table",
            .first = true,
            .menuKeys = "Ctrl+S",
            .windowKeys = "",
            .hidden = false,
            .disabledOnLoad = true}};

}  // namespace

// Creates each window object once. Windows are loaded and unloaded many times later, so code in
// this class tests IsLoaded(), not whether the pointer is set. spt_ is the session's precedence
// table and spt1_ the demonstration's.
NetdTutor::NetdTutor(forms::RandomSource& random)
    : network::ProgramHost<SessionHost>(kTitle, kProductCode, kModuleCode), random_(random) {
  main_ = std::make_unique<network::MainWindow>(*this, kMainDesign);
  work_ = std::make_unique<WorkArea>(*this);
  problem_ = std::make_unique<ProblemWindow>();
  status_ = std::make_unique<StatusWindow>();
  answer_ = std::make_unique<AnswerWindow>();
  spt_ = std::make_unique<StudentTableWindow>("frmSpt");
  table_ = std::make_unique<TableWindow>();
  help_ = std::make_unique<ToolHelpWindow>();
  input_ = std::make_unique<InputDialog>();
  select_ = std::make_unique<SelectActivityDialog>();
  tutor_ = std::make_unique<content::TutorWindow>(*this);
  spt1_ = std::make_unique<StudentTableWindow>("frmSpt1", true);
  demo_ = std::make_unique<DemoWindow>(*this);
  shell::EndProgramOnUnload(*main_, ending_);
}

NetdTutor::~NetdTutor() = default;

// Worked out anew on each call, because the factors and the problem can change. Before the session
// exists the problem is passed as null.
network::NetworkPolicy NetdTutor::policy() const {
  const shell::ShellState& s = shell::state();
  return Policy(s.XFactor, s.YFactor, s.FontFactor,
                session_ ? &session_->State().problem : nullptr);
}

// ---------------------------------------------------------------- start-up

void NetdTutor::Start(std::string_view commandLine) {
  // Comes first, since the session created next takes its certification series from this student
  // record.
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  session_ =
      std::make_unique<NetdSession>(*this, certificates_, random_, sessionNumbersFor(commandLine));
  session_->series = student_.series;
  main_->Show();
  ledger_.SetMainWindow(win32::WindowFromWidget(main_->window()));
  // The short test mode starts its practice from the Practice menu itself.
  if (session_->State().numbers.shortMode) {
    main_->mPrac1.Enabled(false);
    main_->mPrac2.Enabled(false);
  }
  shell::CopyrightSplash& c = shell::copyright();
  c.scriptAnswerable(true);
  c.Show(forms::vbModal);
  for (forms::Menu* m :
       {&main_->mPractice, &main_->mCertify, &main_->mDemo, &main_->mQuit, &main_->mOptions})
    m->Enabled(true);
  main_->ProfPic.Visible(true);
  shell::LoadResourceBitmap(main_->ProfPic, "rovozav.bmp");
  // The tool bar's calculator button shows the calculator, as the other
  // network tutors' does.
  shell::LoadPictureFile(main_->Calculator, "calc.bmp");
  // The loop above enabled the five menus without looking at the mode. This call settles them by
  // the rules in refreshMenus().
  Refresh();
}

// ---------------------------------------------------------------- menus

void NetdTutor::PracticeMenu() {
  // The short test mode's Practice menu has no levels: it starts Level 2 from idle.
  if (!session_ || !session_->State().numbers.shortMode) return;
  if (!session_->State().cycle.idle()) return;
  // Levels count from 0 inside the session, so 1 is the level that the status window shows as "2".
  session_->Commands().StartPractice(1);
}

void NetdTutor::ShowStudentTable() {
  const NetdState& st = session_->State();
  if (!st.cycle.running()) return;
  StudentTableWindow& w = *spt_;
  if (!w.IsLoaded()) w.Load();
  // On a snapped screen the offset counts from the main window: with its left at 1200 the table
  // goes to 7620. Otherwise it is 6420 on the screen.
  const double left = 6420 + (shell::state().FactorSnapped != 0 ? main_->Left() : 0);
  // On a snapped screen at the main window's top; the main window, centred,
  // may stand a little above a screen lower than itself, the table not.
  w.Move(left, shell::state().FactorSnapped != 0 ? std::max(0.0, main_->Top()) : w.Top());
  // Has to follow Load(), because rebuildStudentTable() returns at once for a table that is not
  // loaded.
  rebuildStudentTable();
  w.Show(forms::vbModeless, main_.get());
  w.Enabled(true);
}

void NetdTutor::CloseStudentTable() {
  if (spt_->IsLoaded()) spt_->Unload();
}

void NetdTutor::PrintCertificate() {
  if (!session_->State().cycle.running()) main_->ProfPic.Visible(false);
  // The lock pair around a modal box has an effect only while the demonstration runs; in other
  // modes lockDemo() returns at once.
  lockDemo(true);
  session_->PrintCertificate();
  lockDemo(false);
  if (session_->State().cycle.demonstration()) main_->ProfPic.Visible(false);
  certificatePrinted_ = true;
  Refresh();
}

void NetdTutor::ChooseSeries() {
  lockDemo(true);
  session_->ChooseCertificationSeries();
  lockDemo(false);
  // The choice is made inside the session and copied back, so that the student record and the
  // session name the same series.
  student_.series = session_->series;
  Refresh();
}

void NetdTutor::About() {
  const bool idle = session_->State().cycle.idle();
  // The menus rest while the box is up. Refresh() gives them back by mode, from the OK button and
  // again after Show() returns, which also covers a box closed in another way.
  for (forms::Menu* m :
       {&main_->mDemo, &main_->mPractice, &main_->mCertify, &main_->mOptions, &main_->mQuit})
    m->Enabled(false);
  if (idle) main_->ProfPic.Visible(false);
  shell::AboutBox& box = shell::pnl_about_module();
  // OK gives the main window its menus back as the mode has them.
  box.cmd_OK.onClick = [this] {
    main_->Enabled(true);
    shell::pnl_about_module().Unload();
    Refresh();
  };
  lockDemo(true);
  box.Show(forms::vbModal, main_.get());
  lockDemo(false);
  Refresh();
}

// True means the program may close. It is given without a question when the ending has already
// begun or no session was created yet. On a refusal the title picture comes back only if it was
// showing before.
bool NetdTutor::ConfirmQuit() {
  if (ending_ || !session_) return true;
  const bool titleShown = main_->ProfPic.Visible();
  main_->ProfPic.Visible(false);
  lockDemo(true);
  const bool quit = session_->ConfirmQuit();
  lockDemo(false);
  if (!quit) {
    if (titleShown) main_->ProfPic.Visible(true);
    Refresh();
    return false;
  }
  // Set before the windows are unloaded: Refresh() returns at once while it is true, so nothing
  // raised by the unloading can set up windows again.
  ending_ = true;
  shell::UnloadTutorWindows(*main_);
  return true;
}

// ---------------------------------------------------------------- the Work Area

void NetdTutor::WorkAreaLoaded(double width, double height) {
  // Forgets which picture was last put on the button, so the next call loads one for the newly
  // loaded window even if the enabled state has not changed.
  undoPictureSet_ = false;
  SetUndoTool(false);
  areaWidth_ = width;
  areaHeight_ = height;
  const shell::ShellState& s = shell::state();
  // Each loading of the Work Area gets a new editor. It works on the session's own drawing, and
  // its policy depends on the size of the area and on the problem's number of real activities.
  editor_ = std::make_unique<network::NetworkEditor>(
      session_->State().drawing, EditorPolicyFor(s.XFactor, s.YFactor, width, height,
                                                 session_->State().problem.realActivityCount));
}

void NetdTutor::Submit() {
  if (!session_->State().cycle.running()) return;
  forms::Screen().MousePointer(11);
  // The length box's text is passed in every step, although the box is visible only in step 3.
  session_->Submit(work_->Text1.Text());
  forms::Screen().MousePointer(0);
}

void NetdTutor::End() { session_->End(); }

void NetdTutor::Undo() {
  // The same guard stands before each action that draws or erases: there is an editor only while a
  // Work Area is in use, and the network may be changed only in step 1.
  if (!editor_ || session_->State().cycle.step() != 1) return;
  afterEdit(editor_->Undo());
}

void NetdTutor::ClearDrawing() {
  if (!editor_ || session_->State().cycle.step() != 1) return;
  // The table empties with the drawing (outside certification, where it can be shown).
  afterEdit(editor_->Clear());
}

void NetdTutor::ToolHelp() {
  ToolHelpWindow& w = *help_;
  w.Load();
  if (shell::state().FactorSnapped == -1)
    w.Move(main_->Left() + main_->Width() / 2 - w.Width() / 2,
           main_->Top() + main_->Height() / 2 - w.Height() / 2);
  w.Show(forms::vbModal, main_.get());
}

void NetdTutor::OpenTutorButton() {
  if (!session_->State().cycle.running()) return;
  // The session is told that the Tutor has closed only after this call returns, and the focus goes
  // back to the Work Area last.
  tutor_->OpenFromTutorButton();
  main_->Enabled(true);
  session_->TutorClosed(false);
  focusWorkArea();
}

void NetdTutor::DrawNode(double x, double y) {
  if (!editor_ || session_->State().cycle.step() != 1) return;
  afterEdit(editor_->PlaceNode(x, y));
}

void NetdTutor::DrawLine(double x1, double y1, double x2, double y2) {
  if (!editor_ || session_->State().cycle.step() != 1) return;
  // The editor calls back for the name when it needs one, so the dialog stays out of sight if it
  // does not ask. An empty optional tells it that the student cancelled.
  afterEdit(editor_->AddActivity(x1, y1, x2, y2, [this] { return askActivityName(); }));
}

void NetdTutor::EraseArea(double x1, double y1, double x2, double y2) {
  if (!editor_ || session_->State().cycle.step() != 1) return;
  const NetdState& st = session_->State();
  // An empty drawing, or a click without a drag, gets the hint. Both coordinates must be equal for
  // that: a drag from (100, 100) to (100, 300) still goes on to the question.
  if ((st.drawing.nodeCount == 0 && st.drawing.activityCount == 0) || (x1 == x2 && y1 == y2)) {
    Message(kEraseHint, 0);
    redrawDrawing();
    return;
  }
  if (forms::MsgBox(kEraseQuestion, forms::vbOKCancel + forms::vbQuestion, kTitle) != forms::vbOK) {
    redrawDrawing();
    return;
  }
  afterEdit(editor_->EraseRect(x1, y1, x2, y2, {0, 0, areaWidth_, areaHeight_}));
}

void NetdTutor::MoveNode(double x1, double y1, double x2, double y2) {
  const NetdState& st = session_->State();
  // Moving is not tied to step 1 as the other edits are; it stops only when the answer is shown. A
  // refused move still repaints the drawing from the session's state.
  if (!editor_ || st.answerShown) {
    redrawDrawing();
    return;
  }
  const bool stepOne = st.cycle.step() == 1;
  // A move is taken back by Undo only in step 1; later it keeps the
  // selection and leaves nothing to undo.
  const network::EditResult result = editor_->MoveNode(x1, y1, x2, y2);
  // Replaces the snapshot of the move just made, so refreshTools() finds nothing to undo and keeps
  // the Undo button off.
  if (!stepOne && result.changed) editor_->SaveUndoSnapshot(network::UndoKind::Disabled);
  afterEdit(result);
}

int NetdTutor::NodeAt(double x, double y) const {
  return network::NodeNear(session_->State().drawing, x, y, policy().pick);
}

void NetdTutor::SelectAt(double x, double y) {
  const NetdState& st = session_->State();
  if (st.cycle.step() != 2 || st.answerShown) return;
  const int number = network::NodeNear(st.drawing, x, y, policy().pick);
  // A negative number means that no node lies within the pick distance, and the present selection
  // stays.
  if (number < 0) return;
  session_->SelectNode(number);
}

// The common end of each edit: show the editor's message, bring the table up to date and refresh
// the windows, which also repaints the drawing.
void NetdTutor::afterEdit(const network::EditResult& result) {
  if (!result.message.empty()) Message(result.message, forms::vbInformation);
  // The marks belong to the table as it was before the edit. They go first, because
  // rebuildStudentTable() puts back each mark still listed.
  markedRows_.clear();
  rebuildStudentTable();
  Refresh();
}

std::optional<network::NameAnswer> NetdTutor::askActivityName() {
  // A name left here beforehand answers one question without the dialog. It is cleared on use, so
  // the next line drawn asks the student again.
  if (pendingName) {
    std::optional<network::NameAnswer> answer = pendingName;
    pendingName.reset();
    return answer;
  }
  return input_->Ask(main_.get());
}

// Derives the rows from the present drawing each time, so the table holds no data of its own. The
// marks are set again after the rows are filled in.
void NetdTutor::rebuildStudentTable() {
  if (!spt_->IsLoaded()) return;
  const NetdState& st = session_->State();
  const network::StudentPrecedence table = network::BuildStudentPrecedence(st.drawing);
  spt_->ShowRows(table.rows, st.problem.realActivityCount);
  for (char letter : markedRows_) spt_->MarkRow(std::string(1, letter));
}

// ---------------------------------------------------------------- the session's host

void NetdTutor::OpenWrongBox() {
  const NetdSession::WrongBoxCaptions captions = session_->WrongBoxLabels();
  // The handlers are collected first and passed to ShowWrongBox() together. The captions are
  // captured by value, since this function's local copy may not be relied on inside a stored
  // handler.
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [this, captions](shell::WrongBox& b) {
    b.Move(2340, 2010);
    b.tryagain.Caption(captions.tryAgain);
    b.Command2.Caption(captions.viewAnswer);
    // The main window's tool bar rests while the box is up.
    main_->Picture1.Enabled(false);
  };
  setup.onScaled = [this](shell::WrongBox& b) {
    network::MoveIntoMainArea(b, *main_, network::ChildArea::Inner);
  };
  // A shown answer takes the focus, so that its window stands over the
  // Work Area (a certification's Display Answer, or a solution seen).
  const auto focusAfterBox = [this] {
    if (session_->State().answerShown && answer_->IsLoaded())
      answer_->SetFocus();
    else
      focusWorkArea();
  };
  setup.tryAgain = [this, focusAfterBox](const std::string&) {
    // The session acts first and the focus follows, because the focus goes by answerShown and the
    // step, and both may have just changed.
    session_->WrongBoxTryAgain();
    focusAfterBox();
  };
  setup.explain = [this, focusAfterBox](const std::string&) {
    session_->WrongBoxViewAnswer();
    focusAfterBox();
  };
  // The strike is on the score board before the box asks.
  Refresh();
  shell::ShowWrongBox(setup);
  // Undoes the switch-off made when the box loaded; the tool bar would otherwise stay dead after
  // the box is answered.
  main_->Picture1.Enabled(true);
}

void NetdTutor::focusWorkArea() {
  if (!work_->IsLoaded()) return;
  // Step 3's answer goes into the length box; the drawing steps work on the
  // drawing area.
  work_->SetFocus();
  if (session_->State().cycle.step() == 3)
    work_->Text1.SetFocus();
  else
    work_->Draw_Area.SetFocus();
}

void NetdTutor::OpenTutor(TutorPage page) {
  // Any page other than Solution and Hint opens the explanation of the error.
  const content::BoxHelp help = page == TutorPage::Solution ? content::BoxHelp::Solution
                                : page == TutorPage::Hint   ? content::BoxHelp::Hint
                                                            : content::BoxHelp::ExplainError;
  tutor_->OpenFromWrongBox(help);
  main_->Enabled(true);
}

// ---------------------------------------------------------------- the Tutor window's host

int NetdTutor::SessionMode() const {
  return shell::SessionModeNumber(session_->State().cycle.mode());
}

content::PageInputs NetdTutor::Inputs() const {
  const NetdState& st = session_->State();
  content::PageInputs in;
  // These are pointers into the live session state, not copies: the Tutor's pages see the current
  // drawing, and the pointers must not be kept beyond the session.
  in.problem = &st.problem;
  in.drawing = &st.drawing;
  in.selection = &st.selection;
  in.error = st.error;
  in.step = st.cycle.step();
  in.certification = st.cycle.certification();
  return in;
}

forms::Form* NetdTutor::OwnerWindow() { return main_.get(); }

network::PainterPolicy NetdTutor::BoxPainter() const { return policy().painter; }

void NetdTutor::StepThreeHintSeen(bool seen) { session_->StepThreeHintShown(seen); }

void NetdTutor::SolutionShown() { session_->SolutionShown(); }

void NetdTutor::RefillStudentTable() {
  markedRows_.clear();
  rebuildStudentTable();
}

void NetdTutor::MarkStudentRow(const std::string& letter) {
  // Letters are kept in lower case and once each, so marking "A" and then "a" stores a single "a".
  // The list is what lets a rebuilt table show its marks again.
  if (markedRows_.find(network::ToLower(letter)) == std::string::npos)
    markedRows_ += network::ToLower(letter);
  if (spt_->IsLoaded()) spt_->MarkRow(letter);
}

void NetdTutor::ShowTableWindow() {
  TableWindow& t = *table_;
  if (!t.IsLoaded()) t.Load();
  t.Show(forms::vbModal, main_.get());
}

void NetdTutor::CloseSessionWindows() {
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{answer_.get(), spt_.get(), work_.get(), problem_.get(),
                                           status_.get(), &shell::frmstrike()})
    if (f->IsLoaded()) f->Unload();
  // The editor goes with the Work Area it belonged to. Setting the question and step shown to 0
  // makes the first question of the next session count as new in refreshWorkArea().
  editor_.reset();
  laidOut_ = Mode::Idle;
  shownQuestion_ = shownStep_ = 0;
}

// Returns an index into drawing.activities, taken from the candidates. Only the first two
// candidates are offered in the dialog, and no candidates gives an empty result without asking.
std::optional<int> NetdTutor::ChooseActivity(const network::Network& drawing,
                                             const std::vector<int>& candidates) {
  if (candidates.empty()) return std::nullopt;
  auto named = [&](int i, const std::string& pick) {
    const std::string& name = drawing.activities[static_cast<std::size_t>(i)].name;
    // Dummies are matched by kind, so any accepted spelling of a dummy name finds a dummy
    // activity.
    return network::SameName(name, pick) ||
           (network::IsDummyName(pick) && network::IsDummyName(name));
  };
  if (!pendingPick.empty()) {
    const std::string pick = pendingPick;
    // Cleared before the search, so the pick serves one question. If it matches no candidate, the
    // dialog is shown as usual.
    pendingPick.clear();
    for (int i : candidates)
      if (named(i, pick)) return i;
  }
  const int first = candidates[0];
  // With a single candidate both options carry the same activity, and either choice returns it.
  const int second = candidates.size() > 1 ? candidates[1] : candidates[0];
  auto caption = [&](int i) {
    const std::string& name = drawing.activities[static_cast<std::size_t>(i)].name;
    return network::IsDummyName(name) ? std::string(network::kDummyName) : name;
  };
  for (int tries = 0; tries < kSelectTries; ++tries) {
    const int chosen = select_->Ask(main_.get(), caption(first), caption(second));
    if (chosen == 1) return first;
    if (chosen == 2) return second;
  }
  return first;
}

// ---------------------------------------------------------------- the windows follow the state

void NetdTutor::Refresh() {
  if (!session_ || ending_ || !main_->IsLoaded()) return;
  if (session_->State().cycle.demonstration()) {
    // The demonstration stages its own windows; of the menus only Options
    // works (its Student's Precedence Table does nothing).
    network::MainWindow& m = *main_;
    for (forms::Menu* menu : {&m.mDemo, &m.mPractice, &m.mCertify, &m.mQuit}) menu->Enabled(false);
    m.mOptions.Enabled(true);
    m.Own.Enabled(false);
    return;
  }
  // The order counts: the layout loads or closes the session's windows, and refreshWorkArea() then
  // fills them, doing nothing if the Work Area is not loaded.
  layoutWindows();
  refreshMenus();
  refreshWorkArea();
}

void NetdTutor::layoutWindows() {
  const NetdState& st = session_->State();
  network::MainWindow& m = *main_;
  const float xf = shell::state().XFactor;
  // laidOut_ holds the mode the windows were last laid out for, which lets a change of mode be
  // told from a plain refresh. The first callback closes the session's windows and the second puts
  // up those of the new mode.
  network::FollowSessionMode(
      m.Parts(), kTitle, true, st.cycle.mode(), laidOut_, [this] { CloseSessionWindows(); },
      [&] {
        network::ShowSessionWindows(
            m.Parts(), shell::ModeCaption(kTitle, st.cycle.mode()), st.cycle.certification(),
            {*problem_, *status_, *work_, work_->Command6},
            {3780 * xf,
             false,
             NetdScoreBoardLayout(),
             {3, st.numbers.questionsPerSession, st.numbers.strikesAllowed, kStepsPerQuestion}});
      });
}

void NetdTutor::refreshMenus() {
  const NetdState& st = session_->State();
  network::MainWindow& m = *main_;
  const bool idle = st.cycle.idle();
  const bool shortMode = st.numbers.shortMode;
  m.mDemo.Enabled(idle);
  // The Practice menu stays usable during practice so that the student can change level. The two
  // lines below switch off the level in use: at level 0 only the second item can be picked, and in
  // short mode neither can.
  m.mPractice.Enabled(idle || (st.cycle.practice() && !shortMode));
  m.mPrac1.Enabled(!shortMode && !(st.cycle.practice() && st.level == 0));
  m.mPrac2.Enabled(!shortMode && !(st.cycle.practice() && st.level == 1));
  m.mCertify.Enabled(idle);
  m.mQuit.Enabled(idle);
  m.mOptions.Enabled(!st.wrongBoxUp);
  m.Own.Enabled(st.cycle.practice() && st.cycle.step() == 1);
  m.Series.Enabled(!st.cycle.pass().passedThisRun);
  if (st.cycle.running()) {
    m.lblQ0.Caption(st.questionText);
    m.lblQ1.Caption("Q" + std::to_string(st.cycle.question()));
    m.lblQ2.Caption("Step " + std::to_string(st.cycle.step()));
  }
}

void NetdTutor::refreshWorkArea() {
  const NetdState& st = session_->State();
  if (!st.cycle.running() || !work_->IsLoaded()) return;
  WorkArea& w = *work_;
  const bool certification = st.cycle.certification();
  const bool newQuestion = st.cycle.question() != shownQuestion_;
  // A new question counts as a new step even if the step number is the same. Both comparisons must
  // come before the two shown values are updated, or no change would ever be seen.
  const bool newStep = newQuestion || st.cycle.step() != shownStep_;
  shownQuestion_ = st.cycle.question();
  shownStep_ = st.cycle.step();
  if (newQuestion) problem_->ShowProblem(st.problemText, session_->ProblemRows());
  // Certification reports on the score board and practice in the Status window; only the one in
  // use is updated.
  if (certification) {
    shell::ShowScore(shell::frmstrike(), st.cycle.question(), st.cycle.step(), st.cycle.strikes(),
                     st.numbers.strikesAllowed);
  } else {
    status_->level.Caption(st.level == 0 ? "1" : "2");
    status_->question.Caption(std::to_string(st.cycle.question()) + " of 5");
    status_->step.Caption(std::to_string(st.cycle.step()) + " of 3");
  }
  w.Command4.Caption(st.submitCaption);
  if (newStep) {
    markedRows_.clear();
    if (newQuestion && editor_) {
      const shell::ShellState& s = shell::state();
      // The drawing limits depend on the number of real activities, which can differ from question
      // to question, so the editor gets a new policy but is not replaced.
      editor_->setPolicy(EditorPolicyFor(s.XFactor, s.YFactor, areaWidth_, areaHeight_,
                                         st.problem.realActivityCount));
    }
    // Undo belongs to step 1 and to the action just made.
    if (editor_) editor_->SaveUndoSnapshot(network::UndoKind::Disabled);
    w.ChooseTool(st.cycle.step() == 2 ? Tool::Select : Tool::None);
    // The tool box's title names the step's tool; hovering changes it after.
    network::TitleToolBox(w.Label4, st.cycle.step() >= 2 ? "Select" : "Tools");
    // The box is emptied only on entering step 3. Doing it on each refresh would wipe what the
    // student has typed.
    if (st.cycle.step() == 3) w.Text1.Text("");
  }
  // Follows the undo snapshot above, because the state of the Undo button is read from
  // editor_->canUndo().
  refreshTools();
  const bool lengthStep = st.cycle.step() == 3;
  w.LblStr1.Visible(lengthStep);
  w.Text1.Visible(lengthStep);
  w.Text1.Enabled(lengthStep && !st.answerShown);
  w.lblAns.Visible(lengthStep && st.answerShown);
  w.TxtAns.Visible(lengthStep && st.answerShown);
  w.TxtAns.Caption(std::to_string(st.problem.projectLength));
  redrawDrawing();
  // Steps 1 and 2 show their answer in a window of its own. In step 3 the answer is the project
  // length, shown in the Work Area by TxtAns.
  if (st.answerShown && st.cycle.step() < 3)
    showAnswerWindow();
  else if (answer_->IsLoaded())
    answer_->Unload();
  if (spt_->IsLoaded() && st.cycle.step() != 1) spt_->Unload();
  rebuildStudentTable();
}

void NetdTutor::refreshTools() {
  const NetdState& st = session_->State();
  WorkArea& w = *work_;
  const bool shown = st.answerShown;
  // True only in step 1 before the answer is shown. It governs the drawing tools, Undo and Clear
  // together.
  const bool drawing = st.cycle.step() == 1 && !shown;
  for (forms::SSRibbon* t : {&w.drawTool1, &w.drawTool2, &w.drawTool3}) t->Enabled(drawing);
  w.drawTool0.Enabled(!shown && st.cycle.step() >= 1);
  w.drawTool4.Enabled(st.cycle.step() == 2 && !shown);
  SetUndoTool(drawing && editor_ && editor_->canUndo());
  w.Command2.Enabled(drawing && (st.drawing.nodeCount > 0 || st.drawing.activityCount > 0));
  w.Draw_Area.Enabled(!shown);
}

void NetdTutor::redrawDrawing() {
  // Without a loaded Work Area and its canvas there is nothing to paint on.
  if (!work_->IsLoaded() || work_->Draw_Area.canvas() == nullptr) return;
  const NetdState& st = session_->State();
  network::CanvasSurface surface(*work_->Draw_Area.canvas());
  network::Colouring colouring;
  if (st.cycle.step() == 2) {
    // The callbacks refer to the session's state by reference, which holds because DrawNetwork()
    // uses them before this function returns. In step 1 colouring stays empty and the base colours
    // apply.
    colouring.activity = [&st](int i) {
      return st.selection.IsActivitySelected(st.drawing, i) ? network::kColourHighlight
                                                            : network::kColourActivity;
    };
    colouring.node = [&st](int i) {
      return st.drawing.nodes[static_cast<std::size_t>(i)].selected == 1 ? network::kColourHighlight
                                                                         : network::kColourNode;
    };
  } else if (st.cycle.step() == 3) {
    // From step 3 on, the critical path stays painted.
    colouring = network::PathColouring(st.drawing, criticalPathCode(st.problem));
  }
  network::DrawNetwork(surface, st.drawing, network::kColourNode, policy().painter, colouring);
  work_->Draw_Area.Refresh();
}

void NetdTutor::showAnswerWindow() {
  const NetdState& st = session_->State();
  AnswerWindow& a = *answer_;
  // The window is sized only when it loads; later refreshes repaint it and leave its size as it
  // is.
  if (!a.IsLoaded()) {
    a.Load();
    const auto& nodes = st.problem.net.nodes;
    const int lastX = st.problem.net.nodeCount > 0
                          ? nodes[static_cast<std::size_t>(st.problem.net.nodeCount - 1)].x
                          : 0;
    int maxX = 0;
    for (int i = 0; i < st.drawing.nodeCount && i < st.problem.net.nodeCount; ++i)
      maxX = std::max<int>(maxX, st.drawing.nodes[static_cast<std::size_t>(i)].x);
    // Takes two extents: the x of the last node in the problem's network and the largest x among
    // the student's nodes, counting no more nodes than the problem has. Student nodes at 40, 120
    // and 90 give 120; an empty drawing gives 0.
    a.FitTo(lastX, st.drawing.nodeCount > 0 ? maxX : 0);
  }
  if (a.Draw_Area.canvas() != nullptr) {
    network::CanvasSurface surface(*a.Draw_Area.canvas());
    // Step 1: the problem's own network; step 2: the drawing with its
    // critical path.
    if (st.cycle.step() == 1)
      network::DrawNetwork(surface, st.problem.net, network::kColourNode, policy().painter);
    else
      network::DrawNetwork(surface, st.drawing, network::kColourNode, policy().painter,
                           network::PathColouring(st.drawing, criticalPathCode(st.problem)));
    a.Draw_Area.Refresh();
  }
  a.Show();
}

}  // namespace netdiagram::ui

namespace netdiagram::ui {

// ---------------------------------------------------------------- the demonstration

bool NetdTutor::DemonstrationRunning() const {
  // The mode alone is not enough: StartDemonstration() sets it well before the demonstration
  // window is loaded, and lockDemo() needs that window.
  return session_ && session_->State().cycle.demonstration() && demo_->IsLoaded();
}

void NetdTutor::lockDemo(bool locked) {
  if (!DemonstrationRunning()) return;
  if (locked)
    demo_->DisableControls();
  else
    demo_->EnableControls();
}

void NetdTutor::StartDemonstration() {
  NetdState& st = session_->State();
  if (!st.cycle.idle()) return;
  forms::Screen().MousePointer(11);
  const shell::ShellState& s = shell::state();
  // The mode and the sample data are set before demo_->Load(), because loading shows the first
  // screen, which reads the session's numbers and moves the side windows prepared below.
  st.cycle.StartDemonstration();
  st.problem = DemoProblem(s.XFactor, s.YFactor);
  LoadDemoNetwork(st.drawing, s.XFactor, s.YFactor);
  network::MainWindow& m = *main_;
  m.Caption(shell::ModeCaption(kTitle, st.cycle.mode()));
  shell::TrimSystemMenu(m);
  m.ProfPic.Visible(false);
  for (forms::Menu* menu : {&m.mDemo, &m.mCertify, &m.mQuit, &m.mPractice}) menu->Enabled(false);
  // The Problem Description and Status windows come up disabled with the
  // sample problem.
  ProblemWindow& problem = *problem_;
  problem.Load();
  problem.ShowProblem(DemoProblemText(), DemoProblemRows());
  problem.Grid1.Enabled(false);
  problem.Enabled(false);
  problem.Move(0, 0);
  problem.Show();
  StatusWindow& status = *status_;
  status.Load();
  status.level.Caption("1");
  status.question.Caption("1 of " + std::to_string(kPracticeQuestions));
  status.step.Caption("1 of " + std::to_string(kStepsPerQuestion));
  status.Enabled(false);
  status.Move(0, status.Top());
  status.Show();
  // The twin takes the place of the Practice menu, so arrange() can enable it for one screen
  // without touching the real menu.
  m.mPractice.Visible(false);
  m.PracticeTwin.Visible(true);
  demo_->Load();
  // In this mode Refresh() sets only the menus and returns, leaving the windows as the
  // demonstration staged them.
  Refresh();
  forms::Screen().MousePointer(0);
}

void NetdTutor::EndDemonstration() {
  forms::Screen().MousePointer(11);
  network::MainWindow& m = *main_;
  m.mDemo.Enabled(true);
  m.PracticeTwin.Visible(false);
  m.mPractice.Visible(true);
  for (forms::Menu* menu : {&m.mPractice, &m.mCertify, &m.mQuit, &m.mOptions}) menu->Enabled(true);
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  m.ProfPic.Visible(true);
  m.PicD.Visible(false);
  // Includes the shared wrong-answer box and score board, which the screens put up, so that none
  // of them is left over for a real session.
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           demo_.get(), work_.get(), status_.get(), problem_.get(), &shell::wrongbox(),
           &shell::frmstrike(), spt1_.get(), answer_.get()})
    if (f->IsLoaded()) f->Unload();
  m.ShowQuestionLabels(false);
  NetdState& st = session_->State();
  // Back to idle, with the sample network and problem replaced by empty ones, before Refresh()
  // runs: it then takes the normal path and sets the menus for idle.
  st.cycle.End();
  st.drawing = network::Network();
  st.problem = PrecedenceProblem();
  editor_.reset();
  Refresh();
  forms::Screen().MousePointer(0);
}

void NetdTutor::DrawDemoNetwork(bool criticalPath) {
  if (!work_->IsLoaded() || work_->Draw_Area.canvas() == nullptr) return;
  NetdState& st = session_->State();
  const shell::ShellState& s = shell::state();
  // Loads the sample network again on each call, so the picture does not depend on what the
  // session's drawing held before.
  LoadDemoNetwork(st.drawing, s.XFactor, s.YFactor);
  network::CanvasSurface surface(*work_->Draw_Area.canvas());
  const network::Colouring colouring =
      criticalPath ? network::PathColouring(st.drawing, kDemoCritical) : network::Colouring{};
  network::DrawNetwork(surface, st.drawing, network::kColourNode, policy().painter, colouring);
  work_->Draw_Area.Refresh();
}

void NetdTutor::SetUndoTool(bool enabled) {
  forms::SSCommand& undo = work_->undoTool;
  undo.Enabled(enabled);
  // This runs on each refresh of the tools, so the picture file is read only when the state
  // changes or after the Work Area has been loaded anew.
  if (undoPictureSet_ && undoPictureOn_ == enabled) return;
  // Noted before the file is read: if the picture cannot be loaded, it is not tried again on each
  // refresh, only at the next change.
  undoPictureSet_ = true;
  undoPictureOn_ = enabled;
  try {
    undo.picture(
        forms::LoadPicture(shell::state().ProgramFolder + (enabled ? "undo.bmp" : "undodb.bmp")));
  } catch (const forms::RuntimeError&) {
    // The button keeps the picture it has.
  }
}

}  // namespace netdiagram::ui
