/*
 * Joins the main window, the work area, the problem and answer windows, the dialogs and the Tutor
 * window to one question flow and one shared session state. The flow acts on the windows through
 * FlowWindows, while the student's commands arrive as methods of ThreePointTutor, which check the
 * session's mode and pass answers, printing and quitting on to the flow. StartQuestion renews the
 * problem, its text and the empty drawing before the flow begins a question. Boxes and dialogs
 * stand between DisableControls and EnableControls; the second works out from the session what may
 * be used again instead of restoring a remembered state.
 */
#include "tutors/network/threepoint/ui/threepoint_app.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/threepoint/engine/drawing_check.h"
#include "tutors/network/threepoint/engine/problem_tables.h"
#include "tutors/network/threepoint/engine/threepoint_policy.h"
#include "tutors/network/threepoint/engine/word_problem.h"
#include "tutors/network/threepoint/ui/activity_dialog.h"
#include "tutors/network/threepoint/ui/answer_window.h"
#include "tutors/network/threepoint/ui/demo_window.h"
#include "tutors/network/threepoint/ui/input_dialog.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/problem_window.h"
#include "tutors/network/threepoint/ui/student_table.h"
#include "tutors/network/threepoint/ui/tool_help.h"
#include "tutors/network/threepoint/ui/tutor_link.h"
#include "tutors/network/threepoint/ui/work_window.h"
#include "tutors/network/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {
namespace {

// The product and this module's codes of every certificate call.
constexpr int kProductCode = 29;
constexpr int kModuleCode = 10;

}  // namespace

// The question flow's boxes and windows.
class FlowWindows final : public FlowHost {
 public:
  explicit FlowWindows(ThreePointTutor& app) : app_(app) {}

  // The reply goes back to the flow only after EnableControls, so the controls are set from the
  // session as it stood before the flow acts on the reply.
  int Box(const std::string& text, int flags, const std::string& title) override {
    app_.DisableControls();
    const int reply = forms::MsgBox(text, flags, title);
    app_.EnableControls();
    return reply;
  }
  void ShowWrongBox() override {
    const bool certification = app_.session.cycle.certification();
    shell::WrongBoxSetup setup;
    setup.owner = app_.main_.get();
    // Modeless: behind it the work area is disabled and the other controls
    // are locked, so that its two buttons are the student's only choice.
    setup.wait = false;
    // With wait off, the handlers can run after this function has returned. They therefore hold
    // the host's pointer and a copy of the certification flag, and no reference to a local.
    setup.onLoad = [this, certification](shell::WrongBox& box) {
      box.Move(2340, 2010);
      box.tryagain.Caption(certification ? "Display &Answer" : "Try &Again");
      box.Command2.Caption("E&xplain Error");
      app_.DisableControls();
      app_.DisableChildForms();
      app_.flow_->WrongBoxLoaded();
    };
    setup.onScaled = [this](shell::WrongBox& box) {
      network::MoveIntoMainArea(box, *app_.main_, network::ChildArea::MdiClient);
    };
    // The work area is enabled before the flow acts and the controls after it, so that
    // EnableControls sees the state the flow has left behind.
    setup.tryAgain = [this](const std::string&) {
      app_.EnableChildForms();
      app_.flow_->TryAgain();
      app_.EnableControls();
    };
    // Nothing is enabled here: the work area stays disabled during the explanation, and
    // TutorClosed turns it on again.
    setup.explain = [this](const std::string&) { app_.flow_->Explain(); };
    app_.work_->ShowStep();
    shell::ShowWrongBox(setup);
    // Undoes the locking done in onLoad as far as the session allows. While session.wrongBoxUp is
    // set, the work area's buttons and the two tool buttons stay off and only the box's own
    // buttons come back.
    app_.EnableControls();
  }
  bool OpenExplanation() override {
    app_.DisableControls();
    app_.tutor_->OpenExplanation();
    return true;
  }
  void ShowDrawingAnswer() override { app_.answer_->ShowAnswer(); }
  void CloseAnswerWindow() override {
    if (app_.answer_->IsLoaded()) app_.answer_->Unload();
  }
  void CloseProblemWindow() override {
    if (app_.problemWindow_->IsLoaded()) app_.problemWindow_->Unload();
  }
  void ClearShownAnswer() override {}
  void ShowCertCode(int firstTime) override { app_.ShowCertCode(firstTime); }
  bool RegisterCertCode() override { return app_.RegisterCertCode(); }
  void CloseSessionWindows() override { app_.CloseQuestionWindows(); }
  void ReturnToIdle() override { app_.ReturnToIdle(); }
  shell::ShownPiece StartQuestion() override { return app_.StartQuestion(); }
  // Brings the work area up to the current step. The first part of step 2 is also where the
  // student gets the problem's network, so it is written to the record there; repeated refreshes
  // are harmless because recordShownNetwork writes once per question.
  void Refresh() override {
    if (app_.work_->IsLoaded()) {
      app_.work_->ShowStep();
      if (app_.session.currentStep == 2 && app_.flow_->State().stepProgress == 1 &&
          app_.flow_->State().stepPart == 1)
        app_.recordShownNetwork();
    }
    app_.EnableControls();
  }

 private:
  ThreePointTutor& app_;
};

// The windows are only constructed here; StartWithStudent loads the main one. The policy starts at
// scale 1 and is replaced there once the screen's factors are read.
ThreePointTutor::ThreePointTutor(forms::RandomSource& random)
    : random_(random), policy_(threepoint::Policy(1, 1, 1)) {
  main_ = std::make_unique<MainWindow>(*this);
  problemWindow_ = std::make_unique<ProblemWindow>(*this);
  table_ = std::make_unique<ZTableWindow>(random_);
  demo_ = std::make_unique<demo::DemoSession>(*this);
  work_ = std::make_unique<WorkWindow>(*this);
  input_ = std::make_unique<InputDialog>();
  activity_ = std::make_unique<ActivityDialog>();
  answer_ = std::make_unique<AnswerWindow>(*this);
  help_ = std::make_unique<ToolHelp>();
  studentTable_ = std::make_unique<StudentTable>();
  flowHost_ = std::make_unique<FlowWindows>(*this);
  // Needs flowHost_ to exist already, since the pointer is dereferenced in this call.
  flow_ = std::make_unique<QuestionFlow>(session, problem, drawing, selection, *flowHost_);
  tutor_ = std::make_unique<TutorLink>(*this);
  editor_ = std::make_unique<network::NetworkEditor>(drawing, network::EditorPolicy{});
  shell::EndProgramOnUnload(*main_, ending_);
}

ThreePointTutor::~ThreePointTutor() {
  // After a confirmed quit the first three are already unloaded and the test passes over them. The
  // main window goes last, as the others may have been shown with it as owner.
  for (forms::Form* f : std::initializer_list<forms::Form*>{&tutor_->window(), table_.get(),
                                                            problemWindow_.get(), main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

// The match is exact and the classes don't rise with the factor: 1.05 gives class 4, 1.25 gives 5
// and 1.6 gives 3. A factor outside the five, such as 1.3, leaves the class as it was. The flow is
// told in either case.
void ThreePointTutor::SetLayoutClass(float fontFactor) {
  if (fontFactor == 1.0f) layoutClass_ = 1;
  if (fontFactor == 1.28f) layoutClass_ = 2;
  if (fontFactor == 1.6f) layoutClass_ = 3;
  if (fontFactor == 1.05f) layoutClass_ = 4;
  if (fontFactor == 1.25f) layoutClass_ = 5;
  if (flow_) flow_->SetLayoutClass(layoutClass_);
}

// ---------------------------------------------------------------- start-up

void ThreePointTutor::Start(std::string_view commandLine) {
  // Only this entry reads the student's details through the shell and shows the splash;
  // StartWithStudent takes ready details and can leave the splash out.
  const shell::StudentDetails read =
      shell::StartTutor({kProgramTitle, main_.get(), false}, commandLine);
  StartWithStudent(read, commandLine, true);
}

void ThreePointTutor::StartWithStudent(const shell::StudentDetails& record,
                                       std::string_view commandLine, bool splash) {
  shell::ShellState& s = shell::state();
  student = record;
  ReadCommandLine(session, commandLine);
  s.ProgramTitle = kProgramTitle;
  s.mainWindow = main_.get();
  ledger_ = std::make_unique<shell::LedgerCalls>(s.variant.enrolmentLibrary);
  main_->Caption(kProgramTitle);
  main_->Load();
  // Replaces the constructor's unit-scale policy, so that picking distances fit this screen.
  policy_ = threepoint::Policy(s.XFactor, s.YFactor, s.FontFactor);
  shell::TrimSystemMenu(*main_);
  main_->Show();
  // The certificate calls name the main window as their owner.
  ledger_->SetMainWindow(win32::WindowFromWidget(main_->window()));
  shell::LoadPictureFile(main_->Command3D1, "calc.bmp");
  shell::LoadPictureFile(main_->Command3D3, "ztable.bmp");
  // A copy of the flag as it stands at start-up. StartQuestion hands the generator both this and
  // the current flag, so later changes to shortSession must not touch it.
  session.shortModeAtStart = session.shortSession;
  if (splash) {
    shell::CopyrightSplash& c = shell::copyright();
    c.scriptAnswerable(true);
    DisableControls();
    // Modal, so the lines below wait until the splash is closed; the controls stay locked
    // meanwhile.
    c.Show(forms::vbModal);
  }
  EnableControls();
  shell::LoadResourceBitmap(main_->ProfPic, "rovozav.bmp");
  main_->ProfPic.Visible(true);
}

// ---------------------------------------------------------------- controls

void ThreePointTutor::DisableControls() {
  // Sets the controls without saving what they were, so calls needn't pair up: two calls in a row
  // are undone by one EnableControls. What else is locked depends on the mode, as each mode has
  // other controls in use.
  main_->mOptions.Enabled(false);
  main_->Command3D1.Enabled(false);
  main_->Command3D3.Enabled(false);
  main_->lblQ1.Caption("Q");
  main_->lblQ2.Caption("for step");
  switch (session.cycle.mode()) {
    case shell::SessionMode::Idle:
      for (forms::Menu* m : {&main_->mDemo, &main_->mQuit, &main_->mPractice, &main_->mCertify})
        m->Enabled(false);
      main_->ProfPic.Visible(false);
      break;
    case shell::SessionMode::Demonstration:
      demo_->DisableControls();
      break;
    default:
      // The six buttons and the answer box; the wrong-answer box's buttons too.
      if (work_ && work_->IsLoaded()) work_->LockButtons(true);
      // The wrong-answer box is a window of the shell, not part of the work area, so LockButtons
      // doesn't reach it.
      lockWrongBox(true);
      break;
  }
}

void ThreePointTutor::EnableControls() {
  // While the Tutor window is up everything behind it stays locked.
  if (tutor_ && tutor_->Up()) {
    // Locks again instead of just returning, so that a dialog closing while the Tutor window is up
    // ends with everything locked, whatever was enabled before.
    DisableControls();
    return;
  }
  const bool boxUp = session.wrongBoxUp;
  main_->Command3D1.Enabled(true);
  main_->Command3D3.Enabled(true);
  main_->mOptions.Enabled(!session.answerShown && !boxUp);
  switch (session.cycle.mode()) {
    case shell::SessionMode::Idle:
      for (forms::Menu* m :
           {&main_->mOptions, &main_->mDemo, &main_->mQuit, &main_->mPractice, &main_->mCertify})
        m->Enabled(true);
      main_->ProfPic.Visible(true);
      break;
    case shell::SessionMode::Demonstration:
      main_->mOptions.Enabled(true);
      demo_->EnableControls();
      break;
    default:
      if (!boxUp) main_->mOptions.Enabled(true);
      // The work area's buttons and answer box as the step has them.
      if (work_ && work_->IsLoaded()) work_->LockButtons(boxUp);
      // With the wrong-answer box up, the two tool buttons enabled above are switched off again
      // and the box's own buttons are freed, leaving the student to choose between those two.
      if (boxUp) {
        main_->Command3D1.Enabled(false);
        main_->Command3D3.Enabled(false);
        lockWrongBox(false);
      }
      break;
  }
  const shell::CertificatePass& pass = session.cycle.pass();
  // A pass of this run may be printed (its code shown again).
  main_->mPrint.Enabled(pass.passedThisRun);
  // Offered only between sessions, and closed once a pass is registered or has been earned in this
  // run.
  main_->cert.Enabled(session.cycle.idle() && !pass.registered && !pass.passedThisRun);
  main_->Caption(shell::ModeCaption(kProgramTitle, session.cycle.mode()));
}

void ThreePointTutor::lockWrongBox(bool locked) {
  shell::WrongBox& box = shell::wrongbox();
  // The box is shared through the shell, so its buttons are touched only while this session has it
  // up and it is loaded.
  if (!session.wrongBoxUp || !box.IsLoaded()) return;
  box.tryagain.Enabled(!locked);
  box.Command2.Enabled(!locked);
}

void ThreePointTutor::DisableChildForms() {
  // Disables the whole window, drawing included, where LockButtons covers only the buttons and the
  // answer box.
  if (work_ && work_->IsLoaded()) work_->Enabled(false);
}

void ThreePointTutor::EnableChildForms() {
  if (work_ && work_->IsLoaded()) work_->Enabled(true);
}

// ---------------------------------------------------------------- sessions

bool ThreePointTutor::SetMayStart(shell::SessionMode /*mode*/) const {
  // Refused in the middle of a drag, when the drawing is half changed, and while a demonstration
  // runs.
  return !session.dragInProgress && !session.cycle.demonstration();
}

void ThreePointTutor::PrepareSet(shell::SessionMode mode, int /*level*/) {
  if (mode == shell::SessionMode::Practice) {
    session.Begin(shell::SessionMode::Practice);
    return;
  }
  session.Begin(shell::SessionMode::Certification);
  session.sessionEnded = false;
}

void ThreePointTutor::ShowModeCaption(const std::string& caption) { main_->Caption(caption); }

void ThreePointTutor::DisableModeMenus() {
  // A session leaves only Options and the tool bar on the main window.
  for (forms::Menu* m : {&main_->mDemo, &main_->mCertify, &main_->mPractice, &main_->mQuit})
    m->Enabled(false);
}

void ThreePointTutor::LayOutSet(shell::SessionMode /*mode*/) {
  main_->ProfPic.Visible(false);
  main_->StepPrompt(true);
  EnableControls();
  work_->Load();
  work_->Show();
}

void ThreePointTutor::FirstProblem(shell::SessionMode /*mode*/) { flow_->FirstQuestion(); }

void ThreePointTutor::StartDemonstration() {
  if (session.dragInProgress) return;
  session.Begin(shell::SessionMode::Demonstration);
  demo_->Start();
}

shell::ShownPiece ThreePointTutor::StartQuestion() {
  const shell::ShellState& s = shell::state();
  GenerationInputs inputs;
  inputs.questionNumber = session.cycle.question();
  inputs.shortMode = session.shortSession;
  inputs.shortModeAtStart = session.shortModeAtStart;
  inputs.xFactor = s.XFactor;
  inputs.yFactor = s.YFactor;
  // Must come before the text, which quotes the problem's time and unit. Both steps also draw from
  // the same random source, so changing their order would change the questions a given source
  // produces.
  GenerateProblem(problem, generator, inputs, random_);
  problemText = ComposeWordProblem(DrawOpening(random_), problem.specifiedTime, problem.timeUnit);
  network::ClearNetwork(drawing);
  // Taken after the clearing, so that the stored state is the empty network and not the last
  // question's drawing.
  editor_->SaveUndoSnapshot(network::UndoKind::Disabled);
  // Run on the empty drawing, this also clears the hidden table; otherwise the drawing check could
  // read activities of the last question.
  RebuildStudentPrecedence();
  // Marks the network as not yet recorded, so that the first showing in step 2 is written.
  shownNetworkQuestion_ = -1;
  if (session.cycle.certification() && work_->IsLoaded()) work_->ShowStep();
  flow_->BeginQuestion();
  // The problem window is filled for the question and unloaded again, so
  // that the Work Area stands free; the student opens it with "Problem".
  ProblemWindow& w = *problemWindow_;
  if (w.IsLoaded())
    w.Fill();
  else
    w.Load();
  // Taken before the Unload, because the record holds the table as the window displays it.
  shell::ShownPiece shown = problemShown(0);
  w.Unload();
  return shown;
}

void ThreePointTutor::OpenProblem() {
  ProblemWindow& w = *problemWindow_;
  if (w.IsLoaded())
    w.Fill();
  else
    w.Load();
  w.Show(forms::vbModeless, main_.get());
}

void ThreePointTutor::OpenProblemModal() {
  if (session.cycle.demonstration()) return;
  ProblemWindow& w = *problemWindow_;
  // OpenProblem may have left the window up modelessly; it is closed first so that the modal
  // showing starts from a fresh load.
  if (w.IsLoaded()) w.Unload();
  w.Load();
  const shell::ShellState& s = shell::state();
  // Centres the window on the main one vertically: with the main window at 300 and 9000 high, a
  // window 5000 high gets its top at 300 + 2000 = 2300.
  if (s.FactorSnapped != 0) w.Top(main_->Top() + (main_->Height() - w.Height()) / 2);
  DisableControls();
  w.Show(forms::vbModal, main_.get());
  EnableControls();
}

// Gives the editor limits that fit a drawing area of this size, the screen's factors and the
// current problem. It has to run again when any of these changes, since the editor gets finished
// numbers and not the factors.
void ThreePointTutor::ConfigureEditor(double width, double height) {
  const shell::ShellState& s = shell::state();
  network::EditorPolicy policy;
  policy.pick = policy_.pick;
  policy.keepApart = static_cast<float>(policy_.keepApart * s.XFactor);
  const double xmin = 8 * s.XFactor, ymin = 8 * s.YFactor;
  // Nodes have narrower bounds than moves: with XFactor 1.25 and a width of 600, xmin is 10, and
  // the third value is 593.75 here but 610 for moveArea.
  policy.nodeArea = {xmin, ymin, width - 5 * s.XFactor, height - 9 * s.YFactor};
  policy.moveArea = {xmin, ymin, width + xmin, height + ymin};
  policy.pullLeftWithin = 0;
  policy.pullLeftTo = 8 * s.XFactor;
  policy.pullRightWithin = 25 * s.XFactor;
  policy.pullRightTo = 20 * s.XFactor;
  policy.pullTopWithin = 2 * s.YFactor;
  policy.pullTopTo = 8 * s.YFactor;
  policy.pullBottomWithin = 20 * s.YFactor;
  policy.pullBottomTo = 20 * s.YFactor;
  const int letters = problem.problem.nextLetter;
  // The highest activity name the editor accepts: nextLetter 5 gives 'E', the fifth letter, while
  // 0 or less leaves the whole alphabet up to 'Z'.
  policy.lastLetter = static_cast<char>('A' + (letters > 0 ? letters - 1 : 25));
  editor_->setPolicy(policy);
}

std::optional<network::NameAnswer> ThreePointTutor::AskActivityName() {
  // A name set beforehand answers in place of the dialog, and only once: the exchange empties it,
  // so the next new line asks the student again.
  if (pendingName) return std::exchange(pendingName, std::nullopt);
  DisableControls();
  const auto answer = input_->Ask(main_.get());
  EnableControls();
  return answer;
}

void ThreePointTutor::RebuildStudentPrecedence() {
  // The member and the hidden grid hold the same table and are renewed together; after a change to
  // the drawing both are out of date until this runs.
  studentPrecedence = network::BuildStudentPrecedence(drawing);
  studentTable_->Fill(studentPrecedence);
}

void ThreePointTutor::Tell(const std::string& text) {
  DisableControls();
  forms::MsgBox(text, forms::vbInformation, kProgramTitle);
  EnableControls();
}

void ThreePointTutor::Submit() {
  if (session.cycle.idle() || session.cycle.demonstration()) return;
  // Step 1 is the drawing step, so the editor's limits are first set to the work area's present
  // size.
  if (session.currentStep == 1)
    ConfigureEditor(work_->Draw_Area.ScaleWidth(), work_->Draw_Area.ScaleHeight());
  flow_->Submit(work_->AnswerText());
  // The flow may have ended the session and unloaded the work area while handling the answer, so
  // the test belongs after the call.
  if (work_->IsLoaded()) work_->RefreshButtons();
}

void ThreePointTutor::EndSession() { flow_->End(); }

// Unlike Tell, this also disables the work area itself, so that the drawing takes no clicks while
// the message is up.
void ThreePointTutor::Refuse(const std::string& text, const std::string& title, int icon) {
  DisableControls();
  DisableChildForms();
  forms::MsgBox(text, icon, title);
  EnableChildForms();
  EnableControls();
}

void ThreePointTutor::OpenTutor() {
  if (session.cycle.demonstration() || session.dragInProgress) return;
  if (answer_->IsLoaded()) answer_->Unload();
  // Has no matching EnableControls here: the lock lasts until the Tutor window closes and
  // TutorClosed runs.
  DisableControls();
  tutor_->OpenLecture();
}

void ThreePointTutor::OpenToolHelp() {
  if (session.cycle.demonstration()) return;
  ToolHelp& h = *help_;
  h.Load();
  const shell::ShellState& s = shell::state();
  if (s.FactorSnapped != 0) {
    h.Top(main_->Top() + (main_->Height() - h.Height()) / 2);
    h.Left(main_->Left() + (main_->Width() - h.Width()) / 2);
  }
  DisableControls();
  h.Show(forms::vbModal, main_.get());
  EnableControls();
}

// Expects the Tutor window to count as closed already; were tutor_->Up() still true,
// EnableControls would lock everything again.
void ThreePointTutor::TutorClosed() {
  session.lastAnswerCorrect = false;
  EnableChildForms();
  // In certification closing the window always settles the step; a settled
  // step shows its answer in the work area.
  if (session.cycle.certification()) session.stepFinished = true;
  // In practice an unfinished step stays open and the student may answer again. The answer is
  // displayed before the controls and the step are refreshed, so that both show the settled state.
  if (session.stepFinished) flow_->DisplayAnswer();
  EnableControls();
  if (work_->IsLoaded()) work_->ShowStep();
}

void ThreePointTutor::SelectNodeAt(double x, double y) {
  const int number = network::NodeNear(drawing, x, y, policy_.pick);
  if (number < 0) {
    Tell("Please click on the nodes connecting an activity to select or deselect it.");
    return;
  }
  // The selection calls the function below when it needs one activity chosen from several
  // candidates. An empty result means that no choice was made.
  selection.Click(drawing, number,
                  [this](const std::vector<int>& candidates) -> std::optional<int> {
                    if (candidates.size() < 2) return std::nullopt;
                    const auto name = [this](int i) {
                      return drawing.activities[static_cast<std::size_t>(i)].name;
                    };
                    // A choice set beforehand replaces the dialog. If its name fits no candidate,
                    // nothing is chosen and the student isn't asked. It is read but not cleared
                    // here, unlike pendingName.
                    if (!pendingChoice.empty()) {
                      for (int i : candidates)
                        if (network::SameName(name(i), pendingChoice)) return i;
                      return std::nullopt;
                    }
                    DisableControls();
                    const std::optional<int> k =
                        activity_->Ask(name(candidates[0]), name(candidates[1]), main_.get());
                    EnableControls();
                    if (!k) return std::nullopt;
                    // The dialog counts its two names from 1, so a reply of 2 takes candidates[1].
                    return candidates[static_cast<std::size_t>(*k - 1)];
                  });
  work_->Redraw();
}

network::Colouring ThreePointTutor::SelectionColouring() const {
  if (session.currentStep != 3 && session.currentStep != 5) return {};
  // The displayed answer of step 5 is the critical path highlighted.
  if (session.currentStep == 5 && flow_->View().highlightCritical && problem.criticalIndex >= 0)
    return network::PathColouring(
        drawing, problem.paths.withDummy[static_cast<std::size_t>(problem.criticalIndex)]);
  network::Colouring colouring;
  // The functions below hold pointers to the live drawing and selection, so a colouring follows
  // later clicks without being rebuilt, but it must not outlive this object.
  const network::Network* net = &drawing;
  const network::Selection* sel = &selection;
  colouring.activity = [net, sel](int i) {
    return sel->IsActivitySelected(*net, i) ? network::kColourHighlight : network::kColourActivity;
  };
  colouring.node = [net](int i) {
    return net->nodes[static_cast<std::size_t>(i)].selected == 1 ? network::kColourHighlight
                                                                 : network::kColourNode;
  };
  return colouring;
}

shell::ShownPiece ThreePointTutor::problemShown(int step) {
  shell::ShownPiece shown{problemText, {}};
  // Step 0 records the table just as the problem window displays it. Any other step is built from
  // the problem itself, with the arcs and the specified time added, and needs no window.
  if (step == 0) {
    shown.tables.push_back({"problem", problemWindow_->DisplayedTable()});
  } else {
    shown.tables.push_back({"problem", ProblemTable(problem, 2, true)});
    shown.tables.push_back({"network", ArcsTable(problem)});
    shown.tables.push_back(
        {"time", {{"T", "Unit"}, {std::to_string(problem.specifiedTime), problem.timeUnit}}});
  }
  return shown;
}

void ThreePointTutor::recordShownNetwork() {
  // Refresh can run many times within one question; comparing question numbers keeps the record to
  // one entry for each.
  if (shownNetworkQuestion_ == session.cycle.question()) return;
  shownNetworkQuestion_ = session.cycle.question();
  flow_->Driver().WriteShown(problemShown(2), 2);
}

void ThreePointTutor::ShowCertCode(int firstTime) {
  DisableControls();
  ledger_->ShowCertCode(student, kProductCode, kModuleCode, firstTime);
  EnableControls();
}

bool ThreePointTutor::RegisterCertCode() {
  return ledger_->RegisterCertCode(student, kProductCode, kModuleCode);
}

void ThreePointTutor::CloseQuestionWindows() {
  for (forms::Form* f : std::initializer_list<forms::Form*>{problemWindow_.get(), answer_.get(),
                                                            &shell::wrongbox(), work_.get()})
    if (f->IsLoaded()) f->Unload();
}

void ThreePointTutor::ReturnToIdle() {
  // Has to come first: EnableControls reads the mode and frees the mode menus only when the
  // session is idle.
  session.Finish();
  main_->mOptions.Enabled(true);
  main_->Caption(kProgramTitle);
  shell::TrimSystemMenu(*main_);
  main_->StepPrompt(false);
  EnableControls();
  main_->ProfPic.Visible(true);
}

// ---------------------------------------------------------------- options

void ThreePointTutor::Calculator(bool fromMenu) {
  // A drag in progress blocks only the menu's call; other callers get through.
  if (fromMenu && session.dragInProgress) return;
  if (!shell::calculator().ShowCalculator())
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, kProgramTitle);
}

void ThreePointTutor::ZTable() {
  const shell::ShellState& s = shell::state();
  DisableControls();
  ZTableWindow& t = *table_;
  t.Load();
  zTable.Fill();
  t.ShowTable(zTable);
  // Places the table a scaled distance below the main window's top: a YFactor of 1.6 gives 560.
  if (s.FactorSnapped == -1) t.Top(main_->Top() + 350 * s.YFactor);
  t.Show(forms::vbModal, main_.get());
  EnableControls();
}

void ThreePointTutor::PrintCertificate() {
  if (session.dragInProgress) return;
  // The flow has the first say; the ledger's own printing is used only when the flow didn't issue
  // the certificate.
  if (flow_->PrintCertificate() == QuestionFlow::PrintRoute::Issued) return;
  DisableControls();
  ledger_->PrintCertFromModule(student, kProductCode, kModuleCode);
  EnableControls();
}

void ThreePointTutor::CertificationSeries() {
  const bool idle = session.cycle.idle();
  if (idle) main_->ProfPic.Visible(false);
  DisableControls();
  DisableChildForms();
  const std::int32_t series = ledger_->CertificationSeries();
  // A result of -1 keeps the student's present series. Any other value replaces it and goes with
  // the later certificate calls, which pass the student record.
  if (series != -1) student.series = series;
  EnableChildForms();
  EnableControls();
  if (idle) main_->ProfPic.Visible(true);
}

void ThreePointTutor::About() {
  if (session.dragInProgress) return;
  DisableControls();
  if (main_->ProfPic.Visible()) main_->ProfPic.Visible(false);
  shell::pnl_about_module().Show(forms::vbModal, main_.get());
  // The About window is modal, so this runs once it has closed.
  AboutClosed();
}

void ThreePointTutor::AboutClosed() {
  main_->Enabled(true);
  EnableControls();
  if (session.cycle.idle()) main_->ProfPic.Visible(true);
  main_->ZOrder(0);
}

void ThreePointTutor::MainResized() {
  // Hiding leaves the window loaded and answerWindowUp set, so the answer comes back when the main
  // window is maximized again.
  if (!session.answerWindowUp || !answer_->IsLoaded()) return;
  if (main_->WindowState() == forms::vbMaximized || session.cycle.idle())
    answer_->Show(forms::vbModeless, main_.get());
  else
    answer_->Hide();
}

bool ThreePointTutor::ConfirmQuit() {
  // Once quitting has been agreed, a second close request passes without asking or unloading
  // again.
  if (ending_) return true;
  // Remembered because the picture is hidden behind the message; a cancelled quit puts it back
  // only if it was there.
  const bool backdrop = main_->ProfPic.Visible();
  main_->ProfPic.Visible(false);
  DisableControls();
  const int answer = forms::MsgBox("You are about to quit THREEPOINT.",
                                   forms::vbOKCancel + forms::vbInformation, "Quit Module");
  if (answer != forms::vbOK) {
    EnableControls();
    if (backdrop) main_->ProfPic.Visible(true);
    return false;
  }
  // The flow is told while its windows still exist, before the unloading below.
  flow_->Quit();
  EnableControls();
  ending_ = true;
  // The main window isn't in this list: the result true tells the caller that it may go.
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &tutor_->window(), input_.get(), activity_.get(), help_.get(), answer_.get(),
           studentTable_.get(), &shell::wrongbox(), work_.get(), table_.get(),
           problemWindow_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
  if (shell::state().FactorSnapped == -1) shell::frmblack().Unload();
  shell::calculator().HideCalculator();
  return true;
}

}  // namespace threepoint::ui
