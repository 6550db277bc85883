/*
 * Joins the tutor's windows to its session, problem, drawing and certificate calls. Start prepares
 * the shell and the main window; a session start then resets the counters, loads the work window
 * and calls NextQuestion, which calls back into this class as its host to generate a problem or
 * end the session. The work window edits the shared drawing through the editor and passes answers
 * to Submit, which judges them against the shared problem. Modal dialogs here are mostly framed by
 * DisableControls and EnableControls, and the latter works out the controls afresh from the
 * session state.
 */
#include "tutors/threepoint/ui/threepoint_app.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/win/qt_bridge.h"
#include "shell/calculator.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/instance.h"
#include "shell/resources.h"
#include "shell/state.h"
#include "shell/tutorstart.h"
#include "tutors/threepoint/demo/demo_window.h"
#include "tutors/threepoint/engine/drawing_check.h"
#include "tutors/threepoint/engine/problem_tables.h"
#include "tutors/threepoint/engine/threepoint_policy.h"
#include "tutors/threepoint/engine/word_problem.h"
#include "tutors/threepoint/ui/input_dialog.h"
#include "tutors/threepoint/ui/main_window.h"
#include "tutors/threepoint/ui/problem_window.h"
#include "tutors/threepoint/ui/work_window.h"
#include "tutors/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {
namespace {

// The product and this module's codes of every certificate call.
constexpr int kProductCode = 29;
constexpr int kModuleCode = 10;

// SessionMode::None also gives "practice", as the default case covers it.
std::string modeName(SessionMode mode) {
  switch (mode) {
    case SessionMode::Demonstration:
      return "demonstration";
    case SessionMode::Certification:
      return "certification";
    default:
      return "practice";
  }
}

}  // namespace

// The policy starts with factors of 1 and is replaced in StartWithStudent once the shell's real
// factors are read. The editor is tied to the drawing member, so that network is cleared and
// refilled in place.
ThreePointTutor::ThreePointTutor(forms::RandomSource& random)
    : random_(random), policy_(threepoint::Policy(1, 1, 1)) {
  main_ = std::make_unique<MainWindow>(*this);
  problemWindow_ = std::make_unique<ProblemWindow>(*this);
  table_ = std::make_unique<ZTableWindow>(random_);
  demo_ = std::make_unique<demo::DemoSession>(*this);
  work_ = std::make_unique<WorkWindow>(*this);
  input_ = std::make_unique<InputDialog>();
  editor_ = std::make_unique<network::NetworkEditor>(drawing, network::EditorPolicy{});
  // The quit is posted with a zero timer, so it runs from the event loop after the unload handler
  // has returned. It happens only when ConfirmQuit has set ending_; other unloads of the main
  // window leave the program running.
  main_->onUnload = [this](int&) {
    if (ending_) QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };
}

// The main window goes last, after the two windows that are shown with it as owner.
ThreePointTutor::~ThreePointTutor() {
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{table_.get(), problemWindow_.get(), main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

// The comparisons are exact, so a factor that matches none of the five leaves the layout class as
// it was.
void ThreePointTutor::SetLayoutClass(float fontFactor) {
  if (fontFactor == 1.0f) layoutClass_ = 1;
  if (fontFactor == 1.28f) layoutClass_ = 2;
  if (fontFactor == 1.6f) layoutClass_ = 3;
  if (fontFactor == 1.05f) layoutClass_ = 4;
  if (fontFactor == 1.25f) layoutClass_ = 5;
}

// ---------------------------------------------------------------- start-up

void ThreePointTutor::Start(std::string_view commandLine) {
  const shell::StudentDetails read =
      shell::StartTutor({kProgramTitle, main_.get(), false}, commandLine);
  StartWithStudent(read, commandLine, true);
}

// Everything that needs a student or the certificate library depends on this having run: ledger_
// is created here and the certificate methods use it without a check.
void ThreePointTutor::StartWithStudent(const shell::StudentDetails& record,
                                       std::string_view commandLine, bool splash) {
  shell::ShellState& s = shell::state();
  student = record;
  // Fills shortSession, which is copied to shortModeAtStart further down; the copy has to come
  // after this call.
  ReadCommandLine(session, commandLine);
  s.ProgramTitle = kProgramTitle;
  s.mainWindow = main_.get();
  ledger_ = std::make_unique<shell::LedgerCalls>(s.variant.enrolmentLibrary);
  main_->Caption(kProgramTitle);
  main_->Load();
  policy_ = threepoint::Policy(s.XFactor, s.YFactor, s.FontFactor);
  shell::TrimSystemMenu(*main_);
  main_->Show();
  // The certificate calls name the main window as their owner.
  ledger_->SetMainWindow(win32::WindowFromWidget(main_->window()));
  shell::LoadPictureFile(main_->Command3D1, "calc.bmp");
  shell::LoadPictureFile(main_->Command3D3, "ztable.bmp");
  session.shortModeAtStart = session.shortSession;
  // The splash is modal, so the controls stay disabled until it closes and EnableControls below
  // runs.
  if (splash) {
    shell::CopyrightSplash& c = shell::copyright();
    c.scriptAnswerable(true);
    DisableControls();
    c.Show(forms::vbModal);
  }
  EnableControls();
  shell::LoadResourceBitmap(main_->ProfPic, "rovozav.bmp");
  main_->ProfPic.Visible(true);
}

// ---------------------------------------------------------------- controls

void ThreePointTutor::DisableControls() {
  main_->TopMenus(false);
  main_->Command3D1.Enabled(false);
  main_->Command3D3.Enabled(false);
  if (session.mode == SessionMode::Demonstration) demo_->DisableControls();
}

// Derives the state of the controls from the session instead of restoring an earlier one. A
// session can be started only when idle, and the series item also needs an unregistered
// certificate. For example, after a pass is registered, mode None still leaves cert disabled.
void ThreePointTutor::EnableControls() {
  const bool idle = session.mode == SessionMode::None;
  main_->mDemo.Enabled(idle);
  main_->mPractice.Enabled(idle);
  main_->mCertify.Enabled(idle);
  main_->mOptions.Enabled(true);
  main_->mQuit.Enabled(true);
  main_->mPrint.Enabled(printEnabled_);
  main_->cert.Enabled(idle && !session.certificateRegistered);
  main_->Command3D1.Enabled(true);
  main_->Command3D3.Enabled(true);
  main_->Caption(MainCaption(session.mode));
  // The backdrop returns only once its picture is loaded, so the call made before start-up has
  // finished shows no empty picture box.
  if (idle && !main_->ProfPic.picture().isNull()) main_->ProfPic.Visible(true);
  if (session.mode == SessionMode::Demonstration) demo_->EnableControls();
}

// ---------------------------------------------------------------- sessions

void ThreePointTutor::startSession(SessionMode mode) {
  session.mode = mode;
  // Zero, not one: NextQuestion raises the number before it starts the first question.
  session.questionNumber = 0;
  session.currentStep = 0;
  session.strikeCount = 0;
  if (mode == SessionMode::Certification) {
    session.certificationPassed = false;
    session.earlyPassCountdown = 8;
    session.sessionEnded = false;
  }
  main_->ProfPic.Visible(false);
  main_->StepPrompt(true);
  EnableControls();
  // The work window is loaded before NextQuestion, since setUpStep refreshes it only if it is
  // loaded.
  work_->Load();
  work_->Show();
  NextQuestion(session, *this);
}

// A start is ignored while the mouse is dragging in the work area, where a new question would
// replace the drawing under the drag.
void ThreePointTutor::StartPractice() {
  if (session.dragInProgress) return;
  startSession(SessionMode::Practice);
}

void ThreePointTutor::StartCertification() {
  if (session.dragInProgress) return;
  startSession(SessionMode::Certification);
}

void ThreePointTutor::StartDemonstration() {
  if (session.dragInProgress) return;
  session.mode = SessionMode::Demonstration;
  demo_->Start();
}

// Called by NextQuestion after it has set questionNumber, which feeds the generator. The order
// matters: the text needs the generated time and unit, the steps need the problem, and the
// transcript needs the filled problem window.
void ThreePointTutor::StartQuestion() {
  const shell::ShellState& s = shell::state();
  GenerationInputs inputs;
  inputs.questionNumber = session.questionNumber;
  inputs.shortMode = session.shortSession;
  inputs.shortModeAtStart = session.shortModeAtStart;
  inputs.xFactor = s.XFactor;
  inputs.yFactor = s.YFactor;
  GenerateProblem(problem, generator, inputs, random_);
  // Draws from the same random source as the generator, so swapping the two calls would change the
  // problems a given random sequence produces.
  problemText = ComposeWordProblem(DrawOpening(random_), problem.specifiedTime, problem.timeUnit);
  network::ClearNetwork(drawing);
  editor_->SaveUndoSnapshot(network::UndoKind::Disabled);
  // The precedence is derived from the drawing, so it must be rebuilt after the drawing is emptied
  // or it would still describe the last question.
  RebuildStudentPrecedence();
  setUpStep(1);
  OpenProblem();
  // Comes after OpenProblem because the record takes its table from the problem window.
  recordShown();
}

// Resets the flags of the previous step, prepares the drawing and only then refreshes the windows,
// which read both.
void ThreePointTutor::setUpStep(int step) {
  session.currentStep = step;
  session.stepFinished = false;
  session.answerShown = false;
  session.lastAnswerCorrect = false;
  if (step == 1) {
    main_->lblQ0.Caption("Draw the network of the project described in the problem window.");
  } else {
    // From the second step on the problem's own network is worked on.
    network::ClearNetwork(drawing);
    network::LoadNetwork(problem.network(), drawing);
    selection.Begin(drawing, false);
    main_->lblQ0.Caption("The network of the project is shown in the work area.");
  }
  if (work_->IsLoaded()) {
    work_->ShowStep();
    work_->RefreshButtons();
  }
  if (problemWindow_->IsLoaded()) problemWindow_->Fill();
}

// A loaded window is refilled rather than loaded again, so it shows the current problem in either
// case.
void ThreePointTutor::OpenProblem() {
  ProblemWindow& w = *problemWindow_;
  if (w.IsLoaded())
    w.Fill();
  else
    w.Load();
  w.Show(forms::vbModeless, main_.get());
}

// Opens the problem as a modal window from the work area. An open modeless copy is unloaded first
// so that the same form can be shown modally.
void ThreePointTutor::OpenProblemModal() {
  if (session.mode == SessionMode::Demonstration) return;
  ProblemWindow& w = *problemWindow_;
  if (w.IsLoaded()) w.Unload();
  w.Load();
  const shell::ShellState& s = shell::state();
  // Centres the window vertically on the main window: with the main window at 100 and 8000 high, a
  // window 4000 high goes to 100 + 4000 / 2 = 2100.
  if (s.FactorSnapped != 0) w.Top(main_->Top() + (main_->Height() - w.Height()) / 2);
  DisableControls();
  w.Show(forms::vbModal, main_.get());
  EnableControls();
}

// Expects the size of the drawing area in its own scale units, after the form has been scaled. It
// must be called again when that size or the factors change, as the editor keeps the policy it was
// given.
void ThreePointTutor::ConfigureEditor(double width, double height) {
  const shell::ShellState& s = shell::state();
  network::EditorPolicy policy;
  policy.pick = policy_.pick;
  policy.keepApart = static_cast<float>(policy_.keepApart * s.XFactor);
  const double xmin = 8 * s.XFactor, ymin = 8 * s.YFactor;
  // With factors of 1 and an area of 500 by 200, nodeArea becomes 8, 8, 495, 191 and moveArea 8,
  // 8, 508, 208.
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
  // nextLetter is the index one past the last letter used: 7 gives 'A' + 6 = 'G'. At zero or
  // below, the limit is 'Z'.
  const int letters = problem.problem.nextLetter;
  policy.lastLetter = static_cast<char>('A' + (letters > 0 ? letters - 1 : 25));
  editor_->setPolicy(policy);
}

// Passed to the editor as a callback while a line is being added. An empty optional means the
// student cancelled.
std::optional<network::NameAnswer> ThreePointTutor::AskActivityName() {
  DisableControls();
  const auto answer = input_->Ask(main_.get());
  EnableControls();
  return answer;
}

// Has to follow every change to the drawing, since studentPrecedence is a derived copy that does
// not update itself.
void ThreePointTutor::RebuildStudentPrecedence() {
  studentPrecedence = network::BuildStudentPrecedence(drawing);
}

void ThreePointTutor::Tell(const std::string& text) {
  DisableControls();
  forms::MsgBox(text, forms::vbInformation, kProgramTitle);
  EnableControls();
}

// Step 1 is judged by CheckDrawing and a right answer moves on to step 2. Steps 3 and 5 only need
// at least one selected node before the selection is recorded.
void ThreePointTutor::Submit() {
  if (session.mode == SessionMode::None || session.mode == SessionMode::Demonstration) return;
  if (session.currentStep == 1) {
    ConfigureEditor(work_->Draw_Area.ScaleWidth(), work_->Draw_Area.ScaleHeight());
    // An empty drawing is turned away before the check, so it costs no strike in certification.
    if (drawing.activityCount == 0) {
      const std::string text =
          "Please draw the precedence diagram and then press \"Submit Answer\"!";
      Tell(text);
      recordJudged(DrawingListing(drawing), false, text);
      return;
    }
    const DrawingVerdict verdict = CheckDrawing(drawing, problem);
    if (verdict.correct) {
      // Recorded before setUpStep(2), because the record reads the current step and question
      // caption, and setUpStep replaces the drawing.
      recordJudged(DrawingListing(drawing), true, "Correct Answer!");
      DisableControls();
      forms::MsgBox("Correct Answer!", forms::vbExclamation, kProgramTitle);
      EnableControls();
      session.lastAnswerCorrect = true;
      setUpStep(2);
      return;
    }
    // Raised before recordJudged so that the recorded strike count includes this answer. Practice
    // answers cost no strikes.
    if (session.mode == SessionMode::Certification) ++session.strikeCount;
    recordJudged(DrawingListing(drawing), false, "Your answer is incorrect.");
    DisableControls();
    forms::MsgBox("Your answer is incorrect.", forms::vbExclamation, kProgramTitle);
    EnableControls();
    return;
  }
  if (session.currentStep == 3 || session.currentStep == 5) {
    bool any = false;
    // A node counts as chosen when its selected field is 1; one such node is enough to pass this
    // test.
    for (int n = 0; n < drawing.nodeCount; ++n)
      any = any || drawing.nodes[static_cast<std::size_t>(n)].selected == 1;
    if (!any) {
      Tell(session.currentStep == 3
               ? "Please choose the path activities and then press Submit Answer."
               : "Please choose the critical activities and then press Submit Answer.");
      return;
    }
    recordJudged(selection.SelectedLetters(drawing), false, "");
  }
}

// Only certification asks for confirmation, and any answer but Yes leaves the session untouched.
// No certificate or score is handled on this way out.
void ThreePointTutor::EndSession() {
  if (session.mode == SessionMode::Demonstration) return;
  if (session.mode == SessionMode::Certification) {
    DisableControls();
    const int answer = forms::MsgBox("Are you sure you want to exit \nCertification Mode?",
                                     forms::vbYesNo + forms::vbQuestion, kProgramTitle);
    EnableControls();
    if (answer != forms::vbYes) return;
  }
  CloseQuestionWindows();
  network::ClearNetwork(drawing);
  ReturnToIdle();
}

// NodeNear gives a negative number when no node lies within the pick distance.
void ThreePointTutor::SelectNodeAt(double x, double y) {
  const int number = network::NodeNear(drawing, x, y, policy_.pick);
  if (number < 0) {
    Tell("Please click on the nodes connecting an activity to select or deselect it.");
    return;
  }
  selection.Click(drawing, number,
                  [this](const std::vector<int>& candidates) -> std::optional<int> {
                    if (candidates.empty()) return std::nullopt;
                    return candidates.front();
                  });
  work_->Redraw();
}

// Outside steps 3 and 5 the empty Colouring is returned. The two functions hold pointers to this
// object's drawing and selection, so the result must not outlive the tutor.
network::Colouring ThreePointTutor::SelectionColouring() const {
  if (session.currentStep != 3 && session.currentStep != 5) return {};
  network::Colouring colouring;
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

void ThreePointTutor::recordJudged(const std::string& typed, bool correct,
                                   const std::string& message) {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Judged record;
  record.mode = modeName(session.mode);
  record.problem = session.questionNumber;
  record.step = session.currentStep;
  record.question = main_->lblQ0.Caption();
  record.typed = typed;
  // The verdict "refused" is recognised by its text: a message that starts with "Please" counts as
  // one. Rewording such a message would turn its record into "wrong".
  record.verdict = correct ? "correct" : (message.rfind("Please", 0) == 0 ? "refused" : "wrong");
  record.message = message;
  record.strikes = session.strikeCount;
  platform::transcript::write(record);
}

// Step 0 marks the record of the problem itself, before any answer. The table is the one the
// window displays, so the window must be filled first.
void ThreePointTutor::recordShown() {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown record;
  record.mode = modeName(session.mode);
  record.problem = session.questionNumber;
  record.step = 0;
  record.text = problemText;
  record.tables.push_back({"problem", problemWindow_->DisplayedTable()});
  platform::transcript::write(record);
}

// NextQuestion asks this once three practice questions are done; Yes restarts at question 1.
bool ThreePointTutor::AskContinuePractice() {
  DisableControls();
  const int answer = forms::MsgBox(
      "You have completed the practice session.\nWould you like to continue practicing?",
      forms::vbYesNo + forms::vbQuestion, "Next Session");
  EnableControls();
  return answer == forms::vbYes;
}

void ThreePointTutor::Congratulate() {
  DisableControls();
  forms::MsgBox("You have successfully completed \rthis Certification Session.",
                forms::vbInformation, "Congratulations");
  EnableControls();
}

// The code is shown first and registered after it. Both calls use the student record read at
// start-up.
void ThreePointTutor::IssueCertificationCode() {
  DisableControls();
  ledger_->ShowCertCode(student, kProductCode, kModuleCode, 1);
  ledger_->RegisterCertCode(student, kProductCode, kModuleCode);
  EnableControls();
}
// Only sets the flag; the menu item itself changes at the next EnableControls, which ReturnToIdle
// runs.
void ThreePointTutor::EnablePrintCertificate() { printEnabled_ = true; }
// Any later EnableControls overrides this unless certificateRegistered is set, which NextQuestion
// does before returning to idle.
void ThreePointTutor::DisableCertificationSeries() { main_->cert.Enabled(false); }

// Either window may already be closed, so each is checked before it is unloaded.
void ThreePointTutor::CloseQuestionWindows() {
  if (problemWindow_->IsLoaded()) problemWindow_->Unload();
  if (work_->IsLoaded()) work_->Unload();
}

void ThreePointTutor::ReturnToIdle() {
  // Must come before EnableControls, which unlocks the session menus only in mode None.
  session.mode = SessionMode::None;
  main_->mOptions.Enabled(true);
  main_->Caption(kProgramTitle);
  shell::TrimSystemMenu(*main_);
  main_->StepPrompt(false);
  EnableControls();
  main_->ProfPic.Visible(true);
}

// ---------------------------------------------------------------- options

void ThreePointTutor::Calculator(bool fromMenu) {
  // Only the menu route is held back during a drag.
  if (fromMenu && session.dragInProgress) return;
  if (!shell::calculator().ShowCalculator())
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, kProgramTitle);
}

void ThreePointTutor::ZTable() {
  const shell::ShellState& s = shell::state();
  DisableControls();
  ZTableWindow& t = *table_;
  // Loaded before ShowTable, which fills the form's controls.
  t.Load();
  zTable.Fill();
  t.ShowTable(zTable);
  if (s.FactorSnapped == -1) t.Top(main_->Top() + 350 * s.YFactor);
  t.Show(forms::vbModal, main_.get());
  EnableControls();
}

void ThreePointTutor::PrintCertificate() {
  if (session.dragInProgress) return;
  DisableControls();
  ledger_->PrintCertFromModule(student, kProductCode, kModuleCode);
  EnableControls();
}

void ThreePointTutor::CertificationSeries() {
  DisableControls();
  const std::int32_t series = ledger_->CertificationSeries();
  // A result of -1 keeps the series the student already has.
  if (series != -1) student.series = series;
  EnableControls();
}

void ThreePointTutor::About() {
  if (session.dragInProgress) return;
  DisableControls();
  if (main_->ProfPic.Visible()) main_->ProfPic.Visible(false);
  shell::pnl_about_module().Show(forms::vbModal, main_.get());
  AboutClosed();
}

// Also puts the main window back in front and enabled, which a modal window may have left
// otherwise.
void ThreePointTutor::AboutClosed() {
  main_->Enabled(true);
  EnableControls();
  if (session.mode == SessionMode::None) main_->ProfPic.Visible(true);
  main_->ZOrder(0);
}

// Returns whether the program may close. Once agreed, ending_ makes a second call return true
// without asking, and the main window's unload then ends the program.
bool ThreePointTutor::ConfirmQuit() {
  if (ending_) return true;
  // Remembered so that a cancelled quit brings the backdrop back only if it was showing.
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
  EnableControls();
  ending_ = true;
  // The child windows are unloaded here, ahead of the main window, whose unload follows when this
  // returns true.
  for (forms::Form* f : std::initializer_list<forms::Form*>{input_.get(), work_.get(), table_.get(),
                                                            problemWindow_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
  if (shell::state().FactorSnapped == -1) shell::frmblack().Unload();
  shell::calculator().HideCalculator();
  return true;
}

}  // namespace threepoint::ui
