/*
 * Keeps the program's windows in step with the session. Menu items, buttons and keys call methods
 * here, these pass the request to the session, and Refresh copies the resulting state back onto
 * the windows: first the layout for the mode, then the menus, then the Work Area, which can only
 * be filled once it is loaded. The session in turn calls this object to open the wrong-answer box,
 * to ask which of two activities a click meant and to close the windows. The demonstration stands
 * apart in a window of its own, and Refresh leaves it alone. Start has to run before the menu and
 * button methods, as it creates the session they work on.
 */
#include "tutors/network/pathanalysis/ui/tutor_app.h"

#include "platform/forms/app.h"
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
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/pathanalysis/content/demo_problem_window.h"
#include "tutors/network/pathanalysis/content/network_drawing.h"
#include "tutors/network/pathanalysis/content/tutor_print.h"
#include "tutors/network/pathanalysis/content/tutor_window.h"
#include "tutors/network/pathanalysis/ui/demo_window.h"
#include "tutors/network/pathanalysis/ui/score_board.h"
#include "tutors/network/pathanalysis/ui/side_windows.h"
#include "tutors/network/pathanalysis/ui/work_area.h"

namespace pathanalysis::ui {

namespace {

content::DrawScale drawScale() { return content::ShellDrawScale(); }

// Takes the network by value, so the marking is done on a copy and the session's own network keeps
// its nodes as they were.
network::Network withCriticalNodes(network::Network net, std::string_view activities) {
  return content::WithCriticalNodes(std::move(net), activities);
}

// The main window: Previous Steps is the tutor's own Options item, hidden,
// reached by Ctrl+R.
const network::MainWindowDesign kMainDesign{
    .layout = {kTitle, "for Step", 5500, 1700, 0, 1500, 555, 1500, "Level &A   F1", "Level &B   F2",
               "Level &A", "Level &B", false},
    .calculator = "command3d1",
    .calculatorHelp = "command3d2",
    .level1 = "lbld_0",
    .level2 = "lbld_1",
    .panelBeforeQuestion = false,
    .practiceTwin = "mnudumprac",
    .twinBeforePractice = false,
    .series = "mnucertseries",
    .own = {.name = "mnuprev",
            .caption = "P&revious Steps",
            .first = false,
            .menuKeys = "",
            .windowKeys = "Ctrl+R",
            .hidden = true,
            .disabledOnLoad = false}};

}  // namespace

// Builds the windows only. The session and the Tutor window do not exist until Start has run,
// which is why Refresh, ConfirmQuit and TimesPhase test session_ for null.
PathTutor::PathTutor(forms::RandomSource& random)
    : network::ProgramHost<SessionHost>(kTitle, kProductCode, kModuleCode), random_(random) {
  main_ = std::make_unique<network::MainWindow>(*this, kMainDesign);
  work_ = std::make_unique<WorkArea>(*this);
  problem_ = std::make_unique<ProblemWindow>();
  status_ = std::make_unique<StatusWindow>();
  answer_ = std::make_unique<AnswerWindow>();
  previous_ = std::make_unique<PreviousAnswersWindow>();
  select_ = std::make_unique<SelectWindow>();
  shell::EndProgramOnUnload(*main_, ending_);
}

// Defaulted here and not in the header: the header only forward-declares the window classes, and
// unique_ptr needs the complete types to delete them.
PathTutor::~PathTutor() = default;

// ---------------------------------------------------------------- start-up

void PathTutor::Start(std::string_view commandLine) {
  // The student record comes first, since the session takes its series from it; the session comes
  // before the Tutor window, whose constructor is given the session's state.
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  session_ =
      std::make_unique<PathSession>(*this, certificates_, random_, sessionNumbersFor(commandLine));
  session_->series = student_.series;
  tutor_ = std::make_unique<content::TutorWindow>(session_->State());
  tutor_->printView = [](content::TutorWindow& w) { content::PrintTutorView(w); };
  tutor_->onClosed = [this](bool showAnswer) { tutorClosed(showAnswer); };
  // The activity does not flash behind the Tutor window; closing it starts
  // the flashing again (the Work Area follows the state).
  tutor_->onOpening = [this] {
    if (work_->IsLoaded()) work_->Timer1.Enabled(false);
  };
  main_->Show();
  ledger_.SetMainWindow(win32::WindowFromWidget(main_->window()));
  shell::LoadResourceBitmap(main_->ProfPic, "rovozav.bmp");
  shell::LoadPictureFile(main_->Calculator, "calc.bmp");
  shell::CopyrightSplash& c = shell::copyright();
  c.scriptAnswerable(true);
  // Shown modally, so the picture and the first Refresh below wait until the splash is closed.
  c.Show(forms::vbModal);
  main_->ProfPic.Visible(true);
  Refresh();
}

// ---------------------------------------------------------------- menus

DemoWindow& PathTutor::frmDemo() {
  // Made on first use. StartDemonstration throws the old window away, so a reference obtained here
  // must not be kept from one demonstration to the next.
  if (!demo_) demo_ = std::make_unique<DemoWindow>(*this);
  return *demo_;
}

// Also made on first use, but then kept; a new demonstration gets the same Problem Description
// window again.
content::DemoProblemWindow& PathTutor::frmprob1() {
  if (!demoProblem_) demoProblem_ = std::make_unique<content::DemoProblemWindow>();
  return *demoProblem_;
}

// Starts from the idle state only. The session changes its mode first, because the caption below
// is built from that mode.
void PathTutor::StartDemonstration() {
  if (!session_->State().cycle.idle()) return;
  forms::Screen().MousePointer(11);
  session_->StartDemonstration();
  network::MainWindow& m = *main_;
  m.Caption(shell::ModeCaption(kTitle, session_->State().cycle.mode()));
  shell::TrimSystemMenu(m);
  m.ProfPic.Visible(false);
  // Greyed by hand, since Refresh returns early during the demonstration and refreshMenus would
  // not do it. The next Refresh in another mode sets all four again from the state.
  for (forms::Menu* item : {&m.mDemo, &m.mCertify, &m.mQuit, &m.mPractice}) item->Enabled(false);
  // The window's sizes follow the screen class, known only now.
  demo_.reset();
  DemoWindow& demo = frmDemo();
  demo.Load();
  demo.Left(4150 * shell::state().XFactor);
  forms::Screen().MousePointer(0);
  demo.SetFocus();
}

// Does nothing outside the demonstration or before its window exists, so the menu methods can put
// this pair around their windows without asking for the mode. Each call needs its demoEnable on
// every way out, or the demonstration stays disabled.
void PathTutor::demoDisable() {
  if (session_->State().cycle.demonstration() && demo_) demo_->DisableControls();
}

void PathTutor::demoEnable() {
  if (session_->State().cycle.demonstration() && demo_) demo_->EnableControls();
}

// The key and the menu item can both lead here, so a request outside a running session is simply
// dropped.
void PathTutor::PreviousSteps() {
  if (!session_->Running()) return;
  previous_->Load();
  previous_->ShowRows(session_->PreviousAnswerRows());
  previous_->Show(forms::vbModal, main_.get());
}

// Stands in for the two hidden menu items, so it applies their enabled state itself. 'H' needs
// only the Options menu; 'R' also needs the item that refreshMenus enables while a session runs
// and the state allows previous steps. Other keys do nothing.
void PathTutor::HiddenItemKey(char key) {
  if (!main_->mOptions.Enabled()) return;
  if (key == 'H') CalculatorHelp();
  if (key == 'R' && main_->Own.Enabled()) PreviousSteps();
}

void PathTutor::PrintCertificate() {
  const bool idle = session_->State().cycle.idle();
  if (idle) main_->ProfPic.Visible(false);
  demoDisable();
  session_->PrintCertificate();
  demoEnable();
  Refresh();
}

void PathTutor::ChooseSeries() {
  demoDisable();
  session_->ChooseCertificationSeries();
  demoEnable();
  // Start copies the series from the student record to the session; this is the way back, so the
  // two agree after a new choice.
  student_.series = session_->series;
  Refresh();
}

void PathTutor::About() {
  aboutOpened_ = true;
  demoDisable();
  shell::pnl_about_module().Show(forms::vbModal, main_.get());
  demoEnable();
  Refresh();
}

// Returns true when the program may end. Once ending_ is set, or before there is a session, it
// agrees without asking, so a repeated close brings no second question. A refusal undoes the
// preparations: the picture comes back if the program was idle, and the demonstration's controls
// are enabled again.
bool PathTutor::ConfirmQuit() {
  if (ending_ || !session_) return true;
  const bool idle = session_->State().cycle.idle();
  if (idle) main_->ProfPic.Visible(false);
  demoDisable();
  if (!session_->ConfirmQuit()) {
    if (idle) main_->ProfPic.Visible(true);
    demoEnable();
    return false;
  }
  // Set before the windows are unloaded, so that a Refresh reached during the unloading returns at
  // once and does not touch windows that are going away.
  ending_ = true;
  shell::UnloadTutorWindows(*main_);
  return true;
}

// ---------------------------------------------------------------- the Work Area

void PathTutor::Submit() {
  if (!session_->Running()) return;
  forms::Screen().MousePointer(11);
  // The texts of all three boxes are passed whichever step is on, so this method needs no
  // knowledge of the steps.
  session_->Submit(work_->UsrText.Text(), work_->step3UTxt0.Text(), work_->step3UTxt1.Text());
  forms::Screen().MousePointer(0);
}

void PathTutor::End() { session_->End(); }

// Practice only. The button's enabled state is tested as well, because the method is public and
// can be reached without a click on the button.
void PathTutor::OpenTutor() {
  const PathState& st = session_->State();
  if (!st.cycle.practice() || !work_->Command5.Enabled()) return;
  tutor_->OpenFromTutorButton();
}

void PathTutor::tutorClosed(bool showAnswer) {
  // A solution seen from the window's own menu ends the step: its answer goes
  // on the Work Area (the wrong-answer box's solution has displayed it).
  if (showAnswer) session_->DisplayAnswer();
  Refresh();
}

// Only step 1 is answered on the drawing. The coordinates are in pixels, as the Work Area sets its
// drawing to that scale.
void PathTutor::ClickDrawing(double x, double y) {
  if (session_->State().cycle.step() != 1) return;
  session_->ClickAt(x, y);
}

int PathTutor::TimesPhase() const { return session_ ? session_->State().timesPhase : 0; }

// The box that typed text belongs to, or null in steps without one. In step 3 the second box
// counts only if it had the focus last and the phase is not 2, because phase 2 hides it: with
// FocusedTimesBox at 1, phase 1 gives step3UTxt1 but phase 2 gives step3UTxt0.
forms::TextBox* PathTutor::FocusedBox() {
  const PathState& st = session_->State();
  if (st.cycle.step() == 2) return &work_->UsrText;
  if (st.cycle.step() != 3) return nullptr;
  return work_->FocusedTimesBox == 1 && st.timesPhase != 2 ? &work_->step3UTxt1
                                                           : &work_->step3UTxt0;
}

// Called by the Work Area's timer. During the demonstration the tick goes to its window; otherwise
// it draws only in step 3 while the answer is still open, so a late tick leaves the finished
// picture alone.
void PathTutor::FlashTick() {
  const PathState& st = session_->State();
  if (st.cycle.demonstration()) {
    if (demo_) demo_->FlashTick();
    return;
  }
  if (st.cycle.step() != 3 || st.answerShown) return;
  WorkArea& w = *work_;
  // Marked in the same way as in drawNetwork, so that the flashing activity fits the picture
  // beneath it.
  const network::Network shown = withCriticalNodes(st.net, st.criticalActivities);
  content::FlashActivity(w.Draw_Area, shown, {st.criticalActivities, st.criticalThroughDummy},
                         st.askedActivity, w.FlashPhase, drawScale());
  // The phase alternates between 0 and 1. At the timer's 500 ms a full cycle takes two ticks, one
  // second.
  w.FlashPhase = w.FlashPhase == 0 ? 1 : 0;
}

// ---------------------------------------------------------------- the session's host

void PathTutor::OpenWrongBox() {
  const WrongBoxCaptions captions = session_->WrongBoxLabels();
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  // The captions are captured by value, so the handler does not depend on this method's local
  // variable.
  setup.onLoad = [captions](shell::WrongBox& b) {
    b.Move(2340, 1500, 4575, 1965);
    b.KeepsControlLookWhenDisabled(false);  // the demonstration's example keeps it
    b.tryagain.Caption(captions.tryAgain);
    b.Command2.Caption(captions.viewAnswer);
  };
  setup.onScaled = [this](shell::WrongBox& b) {
    network::MoveIntoMainArea(b, *main_, network::ChildArea::Inner);
  };
  setup.tryAgain = [this](const std::string&) { session_->WrongBoxTryAgain(); };
  setup.explain = [this](const std::string& caption) {
    const PathState& st = session_->State();
    // Copied before WrongBoxViewAnswer changes the session, so the Tutor window gets the hint
    // flags as they stood when the answer was rejected.
    const HintFlags before = st.hints;
    // Explain Error speaks of the choice as it was rejected (showing the
    // answer replaces the selection).
    if (st.cycle.step() == 1) {
      tutor_->explainVerdict = network::JudgeSelection(
          st.net, st.selection, {st.paths, st.criticalActivities, st.criticalPathNodeCount});
      tutor_->explainNet = st.net;
      tutor_->explainSelection = st.selection;
    }
    session_->WrongBoxViewAnswer();
    tutor_->OpenFromWrongBox(caption, before);
  };
  // The strike is on the score board before the box asks.
  Refresh();
  shell::ShowWrongBox(setup);
  Refresh();
}

// Unloads whatever is loaded and forgets what was shown. Without the cleared key, a new run
// beginning at the same question, step and activity as the last one shown would not count as new,
// and its boxes would not be emptied or given the focus.
void PathTutor::CloseSessionWindows() {
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           answer_.get(), work_.get(), problem_.get(), status_.get(), &shell::frmstrike()})
    if (f->IsLoaded()) f->Unload();
  laidOut_ = Mode::Idle;
  shownQuestion_.clear();
}

// Returns one of the two names in the caller's own spelling, although the options show them in
// lower case.
std::string PathTutor::ChooseActivity(const std::string& first, const std::string& second) {
  // The question stays until one of the two is picked; a run without a
  // person that closes it unanswered takes the first.
  for (int tries = 0; tries < 20; ++tries) {
    SelectWindow& w = *select_;
    // The window object is used again for each question, so an earlier pick left here would be
    // taken as the answer to this one.
    w.picked.clear();
    w.Load();
    w.opt0.Caption(network::ToLower(first));
    w.opt1.Caption(network::ToLower(second));
    w.opt0.Value(false);
    w.opt1.Value(false);
    // A prepared pick is used once. If it matches neither name, the next pass finds it empty and
    // shows the window.
    if (!pendingChoice.empty()) {
      w.picked = pendingChoice;
      pendingChoice.clear();
      w.Unload();
    } else {
      w.Show(forms::vbModal, main_.get());
    }
    if (network::SameName(w.picked, first)) return first;
    if (network::SameName(w.picked, second)) return second;
  }
  return first;
}

// ---------------------------------------------------------------- the windows follow the state

void PathTutor::Refresh() {
  // Can be called at any time: before Start has made the session, while the program ends, or
  // without a loaded main window it does nothing.
  if (!session_ || ending_ || !main_->IsLoaded()) return;
  // The demonstration stages its windows itself.
  if (session_->State().cycle.demonstration()) return;
  layoutWindows();
  refreshMenus();
  refreshWorkArea();
}

void PathTutor::layoutWindows() {
  const PathState& st = session_->State();
  network::MainWindow& m = *main_;
  const float xf = shell::state().XFactor;
  // Passes the current mode together with the one last laid out, and two callbacks: one closes the
  // session windows, the other shows them for the mode.
  network::FollowSessionMode(
      m.Parts(), kTitle, false, st.cycle.mode(), laidOut_, [this] { CloseSessionWindows(); },
      [&] {
        const bool certification = st.cycle.certification();
        network::ShowSessionWindows(
            m.Parts(), shell::ModeCaption(kTitle, st.cycle.mode()), certification,
            {*problem_, *status_, *work_, work_->Command6},
            {4150 * xf,
             true,
             PathScoreBoardLayout(),
             {3, st.numbers.questionsPerSession, st.numbers.strikesAllowed}});
      });
}

// Sets every item from the state and does not build on its earlier setting, so nothing greyed by
// the demonstration is left over.
void PathTutor::refreshMenus() {
  const PathState& st = session_->State();
  network::MainWindow& m = *main_;
  const bool idle = st.cycle.idle();
  m.mDemo.Enabled(idle);
  m.mPractice.Visible(true);
  m.PracticeTwin.Visible(false);
  // Stays open during practice so that the student can change the level: in practice at level 0,
  // mPrac1 is greyed and mPrac2 can be chosen.
  m.mPractice.Enabled(idle || st.cycle.practice());
  m.mPrac1.Enabled(!(st.cycle.practice() && st.level == 0));
  m.mPrac2.Enabled(!(st.cycle.practice() && st.level == 1));
  m.mCertify.Enabled(idle);
  m.mQuit.Enabled(idle);
  m.mOptions.Enabled(true);
  m.Own.Enabled(st.cycle.running() && st.previousStepsEnabled);
  m.Series.Enabled(!st.cycle.pass().passedThisRun);
  if (st.cycle.running()) {
    m.lblQ0.Caption(st.questionText);
    m.lblQ1.Caption("Q" + std::to_string(st.cycle.question()));
    m.lblQ2.Caption("for Step " + std::to_string(session_->VisibleStep()));
  }
}

void PathTutor::refreshWorkArea() {
  const PathState& st = session_->State();
  if (!st.cycle.running() || !work_->IsLoaded()) return;
  WorkArea& w = *work_;
  // The step shown to the student comes from VisibleStep, while the panels and boxes below go by
  // cycle.step(). The two uses must be kept apart.
  const int step = session_->VisibleStep();
  const bool certification = st.cycle.certification();
  // The problem window: the story and the table of the step.
  problem_->ShowProblem(st.problemText, scenarioLayout(st.scenario).labelHeight,
                        session_->ProblemTableRows());
  if (certification) {
    shell::ShowScore(shell::frmstrike(), st.cycle.question(), step, st.cycle.strikes(),
                     st.numbers.strikesAllowed);
  } else {
    status_->level.Caption(st.level == 0 ? "A" : "B");
    status_->question.Caption(std::to_string(st.cycle.question()) + " of 3");
    status_->step.Caption(std::to_string(step) + " of 5");
  }
  w.badge.Caption(std::to_string(st.cycle.question()));
  w.Command4.Caption(st.submitCaption);
  // The Tutor button serves practice only (it stays greyed in certification).
  w.Command5.Enabled(st.cycle.practice() && st.tutorEnabled);
  // Identifies what is being asked: question 2, step 3, activity 4 gives "2/3/4". Showing the
  // answer does not change the key, so the student's entry stays beside the correct one.
  const std::string question = std::to_string(st.cycle.question()) + "/" + std::to_string(step) +
                               "/" + std::to_string(st.askedActivity);
  const bool newQuestion = question != shownQuestion_;
  shownQuestion_ = question;

  // Closed once the answer is shown, so that clicks can no longer reach the selection.
  w.Draw_Area.Enabled(st.cycle.step() == 1 && !st.answerShown);
  w.step2Pnl.Visible(st.cycle.step() == 2);
  w.step3Pnl.Visible(st.cycle.step() == 3);
  if (st.cycle.step() == 2) {
    if (newQuestion) w.UsrText.Text("");
    w.UsrText.Enabled(!st.answerShown);
    w.lengthAnswerCaption.Visible(st.answerShown);
    w.lengthAnswer.Visible(st.answerShown);
    w.lengthAnswer.Caption(std::to_string(st.projectLength));
  }
  if (st.cycle.step() == 3) {
    // Phase 2 asks for a single number, so the second box, its label and its answer are hidden.
    const bool slack = st.timesPhase == 2;
    w.step3Badge.Caption(st.badge);
    w.st3Qlbl.Caption(st.stepQuestion);
    w.st3lbl0.Caption(timesCaption(st.timesPhase, 0) + ":");
    w.st3lbl1.Caption(timesCaption(st.timesPhase, 1) + ":");
    w.st3lbl1.Visible(!slack);
    w.step3UTxt1.Visible(!slack);
    if (newQuestion) {
      w.step3UTxt0.Text("");
      w.step3UTxt1.Text("");
      w.FocusedTimesBox = 0;
    }
    w.step3UTxt0.Enabled(!st.answerShown);
    w.step3UTxt1.Enabled(!st.answerShown);
    // Null when the index is outside the network, such as -1; the answer captions then keep their
    // text.
    const network::NetActivity* a =
        st.askedActivity >= 0 && st.askedActivity < st.net.activityCount
            ? &st.net.activities[static_cast<std::size_t>(st.askedActivity)]
            : nullptr;
    w.answerCaption0.Visible(st.answerShown);
    w.answer0.Visible(st.answerShown);
    w.answerCaption1.Visible(st.answerShown && !slack);
    w.answer1.Visible(st.answerShown && !slack);
    if (a != nullptr) {
      // Phase 0 shows the earliest start and finish, phase 1 the latest start and finish, phase 2
      // the slack. A latest finish of 12 and an earliest finish of 9 give a slack of 3. The second
      // value is also computed in phase 2, but its label is hidden then.
      const int first = st.timesPhase == 0   ? a->earliestStart
                        : st.timesPhase == 1 ? a->latestStart
                                             : a->latestFinish - a->earliestFinish;
      const int second = st.timesPhase == 0 ? a->earliestFinish : a->latestFinish;
      w.answer0.Caption(std::to_string(first));
      w.answer1.Caption(std::to_string(second));
    }
    w.Timer1.Enabled(!st.answerShown);
  } else {
    w.Timer1.Enabled(false);
  }
  drawNetwork();
  // The extra window lives only while the answer of step 1 is shown. Unloading it makes the next
  // one fit its width to the new network.
  if (st.cycle.step() == 1 && st.answerShown)
    showStepOneAnswer();
  else if (answer_->IsLoaded())
    answer_->Unload();
  if (newQuestion) {
    if (st.cycle.step() == 1) w.Draw_Area.SetFocus();
    if (st.cycle.step() == 2) w.UsrText.SetFocus();
    if (st.cycle.step() == 3) w.step3UTxt0.SetFocus();
  }
  // Comes after the focus rules for a new question, so the button wins when the answer is already
  // displayed.
  if (st.answerShown) w.Command4.SetFocus();
}

void PathTutor::drawNetwork() {
  const PathState& st = session_->State();
  WorkArea& w = *work_;
  // While step 1 is open, only the student's own selection is drawn; painting the critical path
  // would give the answer away.
  if (st.cycle.step() == 1 && !st.answerShown) {
    content::DrawNetwork(w.Draw_Area, st.net, st.selection, nullptr, drawScale());
    return;
  }
  // From the answer of step 1 on, the critical path stays painted.
  const content::CriticalPath critical{st.criticalActivities, st.criticalThroughDummy};
  content::DrawNetwork(w.Draw_Area, withCriticalNodes(st.net, st.criticalActivities),
                       network::CriticalSelection{}, &critical, drawScale());
}

void PathTutor::showStepOneAnswer() {
  const PathState& st = session_->State();
  AnswerWindow& a = *answer_;
  // Sized once per loading; later refreshes only redraw it.
  if (!a.IsLoaded()) {
    a.Load();
    // The test for an empty network keeps the index from becoming -1; the width is then fitted to
    // 0.
    const int lastX =
        st.net.nodeCount > 0 ? st.net.nodes[static_cast<std::size_t>(st.net.nodeCount - 1)].x : 0;
    a.FitTo(lastX, st.net.nodeCount);
  }
  content::DrawScale scale = drawScale();
  // Small networks are moved left by 50 scaled pixels, cut to a whole number: a scale of 1.25
  // gives 62.5 and so 62.
  if (st.net.nodeCount <= 5) scale.shiftLeft = static_cast<int>(50 * scale.x);
  const content::CriticalPath critical{st.criticalActivities, st.criticalThroughDummy};
  content::DrawNetwork(a.Draw_Area, withCriticalNodes(st.net, st.criticalActivities),
                       network::CriticalSelection{}, &critical, scale);
  a.Show();
}

}  // namespace pathanalysis::ui
