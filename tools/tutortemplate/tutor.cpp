/*
 * Joins the tutor's windows to the session engine, which holds the mode, the step and the strikes,
 * and to the session driver, which moves a set along. Button handlers read the windows and pass
 * what they find to the driver; the view overrides draw the next step, the answer or the
 * wrong-answer box. Practice and certification start through the shell's commands, while the
 * demonstration is started and ended here without the driver. The engine has to be idle before a
 * demonstration starts or the main window closes.
 */
#include "tools/tutortemplate/tutor.h"

#include <iterator>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/win/qt_bridge.h"
#include "shell/pages/demo_frame.h"
#include "shell/forms/copyright.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/session/session_boxes.h"
#include "shell/session/session_skeleton.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tools/tutortemplate/demo.h"
#include "tools/tutortemplate/page.h"

namespace tutortemplate {

namespace {

shell::DemoFrameSettings demoSettings() {
  shell::DemoFrameSettings s;
  // Pages count from 0, so a last page of 3 makes four: the problem and its three steps.
  s.lastPage = kDemoLastPage;
  s.left = 0;
  s.top = 300;
  return s;
}

}  // namespace

// The handlers set here capture this, so the tutor must stay at one address; random is held by
// reference and must outlive it.
TemplateTutor::TemplateTutor(forms::RandomSource& random)
    : random_(random), ledger_(shell::state().variant.enrolmentLibrary) {
  main_ = std::make_unique<MainWindow>();
  work_ = std::make_unique<WorkWindow>();
  MainWindow& m = *main_;
  m.mnudemo.onClick = [this] { StartDemonstration(); };
  m.mnupractice.onClick = [this] { commands_.StartPractice(); };
  m.mnucertify.onClick = [this] { commands_.StartCertification(); };
  m.mnuquit.onClick = [this] { main_->Unload(); };
  // Quit, or the main window's close button while no set runs, ends the
  // program: the other windows go first.
  m.onQueryUnload = [this](int& cancel, int) {
    // A non-zero cancel keeps the window open, so Quit or the close button does nothing during a
    // set or demonstration, and ending_ stays false.
    if (!session_.idle()) {
      cancel = 1;
      return;
    }
    ending_ = true;
    shell::UnloadTutorWindows(*main_);
  };
  shell::EndProgramOnUnload(m, ending_);
  WorkWindow& w = *work_;
  w.submit.onClick = [this] { Submit(); };
  w.hint.onClick = [this] { Hint(); };
  w.endSet.onClick = [this] { EndSet(); };
  shell::wrongbox().scriptAnswerable(true);
  shell::wrongbox().MDIChild(true);
}

TemplateTutor::~TemplateTutor() = default;

// ---------------------------------------------------------------- start and end

void TemplateTutor::Start(std::string_view commandLine) {
  // The sign-in's result is kept because the certificate calls pass student_ to the ledger much
  // later.
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  MainWindow& m = *main_;
  if (!m.IsLoaded()) m.Load();
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  m.Show();
  ledger_.SetMainWindow(win32::WindowFromWidget(m.window()));
  // The suite's splash, which the student dismisses.
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  // The modal Show returns only when the splash has gone; the idle state is set after that.
  splash.Show(forms::vbModal);
  BackToIdle();
}

// The set's windows go; the driver ends the engine after them.
void TemplateTutor::CloseSet() {
  // Unlocking has to come before the unload: LockWork ignores an unloaded window, so locked_ would
  // stay true and the next set's first lock would be taken for a repeat and skipped.
  LockWork(false);
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  if (work_->IsLoaded()) work_->Unload();
  // Unloaded but not reset: this also runs from inside demo_'s own onEnd handler, which would be
  // destroyed while still running. StartDemonstration uses the same object again.
  if (demo_ && demo_->IsLoaded()) demo_->Unload();
}

// The demonstration's end does both halves itself, in the driver's order: windows first, then the
// engine.
void TemplateTutor::endSession() {
  CloseSet();
  session_.End();
}

void TemplateTutor::BackToIdle() {
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuquit})
    menu->Enabled(true);
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  m.Enabled(true);
}

// ---------------------------------------------------------------- the set's hooks

void TemplateTutor::ShowModeCaption(const std::string& caption) {
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

void TemplateTutor::DisableModeMenus() {
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuquit})
    menu->Enabled(false);
}

void TemplateTutor::LayOutSet(shell::SessionMode mode) {
  WorkWindow& w = *work_;
  w.Load();
  w.endSet.Caption(mode == shell::SessionMode::Certification ? "&End Certification"
                                                             : "&End Practice");
  // Hiding is not the only bar in certification: NextStep disables the button there and Hint()
  // tests the mode again.
  w.hint.Visible(mode == shell::SessionMode::Practice);
  w.Show();
}

void TemplateTutor::ShowSubmitCaption(const std::string& caption) {
  if (work_->IsLoaded()) work_->submit.Caption(caption);
}

void TemplateTutor::FirstProblem(shell::SessionMode /*mode*/) {
  driver_.Follow(session_.NextQuestion());
}

// ---------------------------------------------------------------- questions and steps

shell::ShownPiece TemplateTutor::NextProblem() {
  // NextStep leaves question_ alone, so all three steps ask about the rectangle drawn here.
  question_ = MakeQuestion(random_);
  return NextStep();
}

shell::ShownPiece TemplateTutor::NextStep() {
  WorkWindow& w = *work_;
  w.problem.Caption(ProblemText(question_));
  w.prompt.Caption(StepPrompt(session_.step()));
  showStatus();
  // Clears what the last step left behind: the answer shown, the hint page and the typed text.
  // ShowAnswer turned the box and the hint button off, so they are set again here.
  w.shownLabel.Visible(false);
  w.shownAnswer.Visible(false);
  w.page.Cls();
  w.page.Visible(false);
  w.answerbox.Text("");
  w.answerbox.Enabled(true);
  w.hint.Enabled(session_.practice());
  if (w.answerbox.Visible()) w.answerbox.SetFocus();
  // The problem comes with its step's prompt: the record names the step.
  return {w.problem.Caption() + "\n" + w.prompt.Caption(), {}, true, session_.step()};
}

shell::ShownPiece TemplateTutor::ShowAnswer() {
  WorkWindow& w = *work_;
  if (!w.IsLoaded()) return {{}, {}, false};
  w.shownAnswer.Caption(AnswerText(question_, session_.step()));
  w.shownLabel.Visible(true);
  w.shownAnswer.Visible(true);
  // An answered step takes no more typing or hints until NextStep; the submit button stays live
  // because it also moves the set on.
  w.answerbox.Enabled(false);
  w.hint.Enabled(false);
  if (w.submit.Visible() && w.submit.Enabled()) w.submit.SetFocus();
  return {w.shownLabel.Caption() + " " + w.shownAnswer.Caption()};
}

// ---------------------------------------------------------------- answers

void TemplateTutor::Submit() {
  if (!work_->IsLoaded()) return;
  WorkWindow& w = *work_;
  const std::string typed = forms::Trim(w.answerbox.Text());
  // One button both submits and moves on, so its caption goes along to tell the driver which was
  // meant. The check captures typed by reference and must be called before Submit returns.
  driver_.Submit(w.submit.Caption(), typed, [this, &typed] {
    // Empty is told apart here, since CheckAnswer would call an empty string ImproperFormat.
    return typed.empty() ? Check::Empty : CheckAnswer(question_, session_.step(), typed);
  });
}

// The box beside the work window; the driver has locked the work.
void TemplateTutor::ShowWrongBox() {
  const bool certification = session_.certification();
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [certification](shell::WrongBox& b) {
    // Beside the work window, over none of its texts.
    b.Move(4950, 300, 4575, 1965);
    b.tryagain.Caption(certification ? " Display &Answer" : "Try &Again");
    b.Command2.Caption("Display &Hint");
    b.Command2.Enabled(!certification);
  };
  // The first button reads Try Again in practice and Display Answer in certification, yet leaves
  // by the same exit, so its caption is passed on.
  setup.tryAgain = [this](const std::string& caption) {
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain, caption);
  };
  setup.explain = [this](const std::string& caption) {
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

// The tests in Hint() apply here too. LockWork disables the hint button, so the work must be
// unlocked before this call or no hint appears.
void TemplateTutor::Explain(const std::string& /*caption*/) { Hint(); }

void TemplateTutor::Hint() {
  WorkWindow& w = *work_;
  if (!session_.practice() || !w.IsLoaded() || !w.hint.Enabled()) return;
  const shell::TextRuns runs = HintPage(question_, session_.step());
  w.page.Visible(true);
  // Cleared before printing, so asking twice redraws the hint instead of adding a second copy.
  w.page.Cls();
  shell::PrintRuns(w.page, runs);
  // A hint viewed counts the step's wrong tries afresh.
  session_.CountTriesAfresh();
  driver_.WriteShown(shell::RunsText(runs), session_.step());
}

// ---------------------------------------------------------------- moving on

void TemplateTutor::EndSet() {
  if (!session_.running() || !work_->IsLoaded() || driver_.locked()) return;
  if (session_.certification()) {
    if (!ask("Are you sure you want to exit\rCertification Mode?", "End Certification")) return;
    // With a pass pending, a confirmed exit leaves by HandOver and never reaches EndSet; a refused
    // one has already returned above.
    if (session_.passPending()) {
      driver_.HandOver();
      return;
    }
  }
  driver_.EndSet();
}

// ---------------------------------------------------------------- the demonstration

void TemplateTutor::StartDemonstration() {
  if (!session_.idle()) return;
  session_.StartDemonstration();
  DisableModeMenus();
  ShowModeCaption(shell::ModeCaption(kTitle, shell::SessionMode::Demonstration));
  // Built once and kept, so the handlers are attached a single time and later demonstrations just
  // load and show it again.
  if (!demo_) {
    demo_ = std::make_unique<shell::DemoFrame>(demoSettings());
    demo_->onLoad = [this] { shell::ScaleForm(*demo_); };
    demo_->onShowPage = [this](int page) {
      demo_->ClearPage();
      // The narration keeps left of the buttons.
      shell::RunWriting how;
      how.wrap = shell::RunWrap::AtLastBlank;
      // The button's position is converted to pixels before the gap is taken off: a button at
      // pixel 400 gives a right limit of 392.
      how.right = demo_->toPixelsW(demo_->cmddemo[shell::DemoFrame::kNext].Left()) - 8;
      shell::PrintRuns(demo_->Narration(), DemoPage(page), how);
    };
    demo_->onEnd = [this] {
      endSession();
      BackToIdle();
    };
  }
  // Loading scales the form through onLoad, so it comes before the first page, whose wrap limit
  // depends on where the Next button stands.
  demo_->Load();
  demo_->Show(forms::vbModeless);
  demo_->StartAtFirstPage();
  if (demo_->Enabled() && demo_->Visible()) demo_->SetFocus();
}

// ---------------------------------------------------------------- helpers

// The place in the set, and in certification the strikes.
void TemplateTutor::showStatus() {
  // In certification this reads, for example, "Question 2 of 3    Step 1 of 3    Strikes 1 of 2".
  std::string status = "Question " + std::to_string(session_.question()) + " of " +
                       std::to_string(session_.questionsInSet()) + "    Step " +
                       std::to_string(session_.step()) + " of " + std::to_string(kSteps);
  if (session_.certification())
    status += "    Strikes " + std::to_string(session_.strikes()) + " of " +
              std::to_string(session_.settings().strikesAllowed);
  work_->status.Caption(status);
}

void TemplateTutor::ShowStatus() { showStatus(); }

// While a box is up the work window's controls are grayed and take
// nothing; they come back as they were.
void TemplateTutor::LockWork(bool locked) {
  WorkWindow& w = *work_;
  // A repeated lock must be ignored: it would save the grayed states over the real ones, and
  // unlocking would then leave all four controls disabled.
  if (!w.IsLoaded() || locked == locked_) return;
  locked_ = locked;
  // unlockedStates_ has four entries in this order, so another control here needs another entry
  // there.
  forms::Control* controls[] = {&w.answerbox, &w.submit, &w.hint, &w.endSet};
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    if (locked) unlockedStates_[i] = controls[i]->Enabled();
    controls[i]->Enabled(locked ? false : unlockedStates_[i]);
  }
}

std::string TemplateTutor::QuestionShown() { return work_->prompt.Caption(); }

bool TemplateTutor::Message(const shell::SessionMessage& message) {
  return shell::ShowSessionMessage(message, kTitle);
}

// A question of the tutor's own, with the work locked as under the cycle's boxes.
bool TemplateTutor::ask(const std::string& text, const std::string& title) {
  shell::SessionMessage m;
  m.text = text;
  m.title = title;
  m.question = true;
  return driver_.Show(m);
}

shell::CertificateCalls TemplateTutor::Certificate() {
  // Nothing is sent here: the two calls read student_ when they are made, so they need a finished
  // sign-in and a living tutor.
  return {[this](int firstTime) {
            ledger_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
          },
          [this] { ledger_.RegisterCertCode(student_, kProductCode, kModuleCode); }};
}

}  // namespace tutortemplate
