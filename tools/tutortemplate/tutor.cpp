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
#include "shell/session/session_skeleton.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tools/tutortemplate/demo.h"
#include "tools/tutortemplate/page.h"

namespace tutortemplate {

namespace {

using platform::transcript::Verdict;

constexpr const char* kWrongText = "Your answer is incorrect.";
constexpr const char* kImproperTitle = "Improper Format";
constexpr const char* kImproperText =
    "The answer you have submitted is not in the proper format.  Please correct your answer and "
    "submit it again.";
constexpr const char* kImproperStrikeText =
    "The answer you have submitted is not in the proper format.  Click on 'OK' to have the answer "
    "displayed.";
constexpr const char* kImproperOfferText =
    "You have entered this answer in the improper format several times.  Do you wish to have the "
    "answer displayed?";
constexpr const char* kWrongOfferText =
    "You have answered this step incorrectly several times.  Do you wish to have the answer "
    "displayed?";
constexpr const char* kEmptyText = "Please type your answer in the box labeled \"Answer\".";

shell::DemoFrameSettings demoSettings() {
  shell::DemoFrameSettings s;
  s.lastPage = kDemoLastPage;
  s.left = 0;
  s.top = 300;
  return s;
}

}  // namespace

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
  splash.Show(forms::vbModal);
  backToIdle();
}

void TemplateTutor::endSession() {
  lockWork(false);
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  if (work_->IsLoaded()) work_->Unload();
  if (demo_ && demo_->IsLoaded()) demo_->Unload();
  session_.End();
}

void TemplateTutor::backToIdle() {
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
  w.hint.Visible(mode == shell::SessionMode::Practice);
  w.Show();
}

void TemplateTutor::ShowSubmitCaption(const std::string& caption) {
  work_->submit.Caption(caption);
}

void TemplateTutor::FirstProblem(shell::SessionMode /*mode*/) {
  session_.NextQuestion();
  newQuestion();
}

// ---------------------------------------------------------------- questions and steps

void TemplateTutor::newQuestion() {
  question_ = MakeQuestion(random_);
  showStep();
}

void TemplateTutor::showStep() {
  WorkWindow& w = *work_;
  const int step = session_.step();
  w.problem.Caption(ProblemText(question_));
  w.prompt.Caption(StepPrompt(step));
  showStatus();
  w.shownLabel.Visible(false);
  w.shownAnswer.Visible(false);
  w.page.Cls();
  w.page.Visible(false);
  w.answerbox.Text("");
  w.answerbox.Enabled(true);
  w.hint.Enabled(session_.practice());
  w.submit.Caption(shell::kSubmitAnswerCaption);
  if (w.answerbox.Visible()) w.answerbox.SetFocus();
  platform::transcript::write(
      session_.Shown(w.problem.Caption() + "\n" + w.prompt.Caption(), step));
}

void TemplateTutor::showAnswer() {
  WorkWindow& w = *work_;
  if (!w.IsLoaded()) return;
  w.shownAnswer.Caption(AnswerText(question_, session_.step()));
  w.shownLabel.Visible(true);
  w.shownAnswer.Visible(true);
  w.answerbox.Enabled(false);
  w.hint.Enabled(false);
  w.submit.Caption(session_.AnswerShown());
  if (w.submit.Visible() && w.submit.Enabled()) w.submit.SetFocus();
  platform::transcript::write(
      session_.Shown(w.shownLabel.Caption() + " " + w.shownAnswer.Caption(), session_.step()));
}

// ---------------------------------------------------------------- answers

void TemplateTutor::Submit() {
  if (!session_.running() || !work_->IsLoaded() || locked_) return;
  WorkWindow& w = *work_;
  const std::string caption = w.submit.Caption();
  if (caption != shell::kSubmitAnswerCaption) {
    moveOn(session_.MoveOn(caption));
    return;
  }
  const std::string typed = forms::Trim(w.answerbox.Text());
  if (typed.empty()) {
    judged(typed, Verdict::Refused, kEmptyText);
    message(kEmptyText, forms::vbExclamation);
    return;
  }
  switch (CheckAnswer(question_, session_.step(), typed)) {
    case Check::Right:
      rightAnswer(typed);
      break;
    case Check::Wrong:
      wrongAnswer(typed);
      break;
    case Check::ImproperFormat:
      improperFormat(typed);
      break;
  }
}

void TemplateTutor::rightAnswer(const std::string& typed) {
  session_.Right();
  judged(typed, Verdict::Correct, shell::kCorrectAnswerText);
  message(shell::kCorrectAnswerText, forms::vbExclamation);
  if (session_.EarlyPassDue()) {
    offerEarlyPass();
    if (!session_.running()) return;
  }
  showAnswer();
}

void TemplateTutor::wrongAnswer(const std::string& typed) {
  switch (session_.Wrong()) {
    case shell::Response::WrongBox:
      judged(typed, Verdict::Wrong, kWrongText);
      showStatus();
      openWrongBox();
      return;
    case shell::Response::OfferAnswer:
      judged(typed, Verdict::Wrong, kWrongOfferText);
      if (message(kWrongOfferText, forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
        showAnswer();
      else
        session_.CountTriesAfresh();
      return;
    default:  // StruckOut
      judged(typed, Verdict::Wrong, session_.settings().tooManyErrorsText);
      tooManyErrors();
      return;
  }
}

void TemplateTutor::improperFormat(const std::string& typed) {
  const shell::Response response = session_.ImproperFormat();
  switch (response) {
    case shell::Response::FormatBack:
      judged(typed, Verdict::IllFormed, kImproperText);
      message(kImproperText, forms::vbExclamation, kImproperTitle);
      return;
    case shell::Response::FormatOffer:
      judged(typed, Verdict::IllFormed, kImproperOfferText);
      if (message(kImproperOfferText, forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
        showAnswer();
      return;
    case shell::Response::FormatShowAnswer:
    case shell::Response::FormatStruckOut:
      judged(typed, Verdict::IllFormed, kImproperStrikeText);
      showStatus();
      message(kImproperStrikeText, forms::vbExclamation, kImproperTitle);
      if (response == shell::Response::FormatStruckOut)
        tooManyErrors();
      else
        showAnswer();
      return;
    default:  // StruckOut
      judged(typed, Verdict::IllFormed, session_.settings().tooManyErrorsText);
      tooManyErrors();
      return;
  }
}

void TemplateTutor::openWrongBox() {
  const bool certification = session_.certification();
  lockWork(true);
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [certification](shell::WrongBox& b) {
    // Beside the work window, over none of its texts.
    b.Move(4950, 300, 4575, 1965);
    b.tryagain.Caption(certification ? " Display &Answer" : "Try &Again");
    b.Command2.Caption("Display &Hint");
    b.Command2.Enabled(!certification);
  };
  setup.tryAgain = [this, certification](const std::string&) {
    lockWork(false);
    if (!session_.running()) return;
    if (certification)
      showAnswer();
    else
      session_.TriedAgain();
  };
  setup.explain = [this](const std::string&) {
    lockWork(false);
    if (session_.running()) Hint();
  };
  shell::ShowWrongBox(setup);
}

void TemplateTutor::Hint() {
  WorkWindow& w = *work_;
  if (!session_.practice() || !w.IsLoaded() || !w.hint.Enabled()) return;
  const shell::TextRuns runs = HintPage(question_, session_.step());
  w.page.Visible(true);
  w.page.Cls();
  shell::PrintRuns(w.page, runs);
  // A hint viewed counts the step's wrong tries afresh.
  session_.CountTriesAfresh();
  platform::transcript::write(session_.Shown(shell::RunsText(runs), session_.step()));
}

// ---------------------------------------------------------------- moving on

void TemplateTutor::moveOn(shell::Advance advance) {
  switch (advance) {
    case shell::Advance::NextStep:
      showStep();
      return;
    case shell::Advance::NextQuestion:
      newQuestion();
      return;
    case shell::Advance::AskToContinue:
      if (message(session_.settings().continuePracticingText, forms::vbYesNo | forms::vbQuestion,
                  "Next Session") == forms::vbYes) {
        session_.ContinuePracticing();
        newQuestion();
      } else {
        endSession();
        backToIdle();
      }
      return;
    case shell::Advance::Failed:
      tooManyErrors();
      return;
    case shell::Advance::HandOverPass:
      handOver();
      return;
    case shell::Advance::Completed:
      message(session_.settings().setCompletedText, forms::vbOKOnly, "Congratulations");
      endSession();
      backToIdle();
      return;
  }
}

void TemplateTutor::offerEarlyPass() {
  const int answer = message(session_.settings().earlyPassText, forms::vbYesNo | forms::vbQuestion,
                             "Congratulations");
  if (session_.EarlyPassAnswered(answer == forms::vbYes)) handOver();
}

void TemplateTutor::tooManyErrors() {
  message(session_.settings().tooManyErrorsText, forms::vbOKOnly);
  endSession();
  backToIdle();
}

void TemplateTutor::handOver() {
  endSession();
  session_.HandOver(certificateCalls());
  backToIdle();
}

void TemplateTutor::EndSet() {
  if (!session_.running() || !work_->IsLoaded() || locked_) return;
  if (session_.certification()) {
    if (message("Are you sure you want to exit\rCertification Mode?",
                forms::vbYesNo | forms::vbQuestion, "End Certification") != forms::vbYes)
      return;
    if (session_.passPending()) {
      handOver();
      return;
    }
  }
  endSession();
  backToIdle();
}

// ---------------------------------------------------------------- the demonstration

void TemplateTutor::StartDemonstration() {
  if (!session_.idle()) return;
  session_.StartDemonstration();
  DisableModeMenus();
  ShowModeCaption(shell::ModeCaption(kTitle, shell::SessionMode::Demonstration));
  if (!demo_) {
    demo_ = std::make_unique<shell::DemoFrame>(demoSettings());
    demo_->onLoad = [this] { shell::ScaleForm(*demo_); };
    demo_->onShowPage = [this](int page) {
      demo_->ClearPage();
      // The narration keeps left of the buttons.
      shell::RunWriting how;
      how.wrap = shell::RunWrap::AtLastBlank;
      how.right = demo_->toPixelsW(demo_->cmddemo[shell::DemoFrame::kNext].Left()) - 8;
      shell::PrintRuns(demo_->Narration(), DemoPage(page), how);
    };
    demo_->onEnd = [this] {
      endSession();
      backToIdle();
    };
  }
  demo_->Load();
  demo_->Show(forms::vbModeless);
  demo_->StartAtFirstPage();
  if (demo_->Enabled() && demo_->Visible()) demo_->SetFocus();
}

// ---------------------------------------------------------------- helpers

// The place in the set, and in certification the strikes.
void TemplateTutor::showStatus() {
  std::string status = "Question " + std::to_string(session_.question()) + " of " +
                       std::to_string(session_.questionsInSet()) + "    Step " +
                       std::to_string(session_.step()) + " of " + std::to_string(kSteps);
  if (session_.certification())
    status += "    Strikes " + std::to_string(session_.strikes()) + " of " +
              std::to_string(session_.settings().strikesAllowed);
  work_->status.Caption(status);
}

// While a box is up the work window's controls are grayed and take
// nothing; they come back as they were.
void TemplateTutor::lockWork(bool locked) {
  WorkWindow& w = *work_;
  if (!w.IsLoaded() || locked == locked_) return;
  locked_ = locked;
  forms::Control* controls[] = {&w.answerbox, &w.submit, &w.hint, &w.endSet};
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    if (locked) unlockedStates_[i] = controls[i]->Enabled();
    controls[i]->Enabled(locked ? false : unlockedStates_[i]);
  }
}

void TemplateTutor::judged(const std::string& typed, Verdict verdict, const std::string& text) {
  platform::transcript::write(session_.Judged(work_->prompt.Caption(), typed, verdict, text));
}

int TemplateTutor::message(const std::string& text, int flags, const std::string& title) {
  lockWork(true);
  const int answer = forms::MsgBox(text, flags, title);
  lockWork(false);
  return answer;
}

shell::CertificateCalls TemplateTutor::certificateCalls() {
  return {[this](int firstTime) {
            ledger_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
          },
          [this] { ledger_.RegisterCertCode(student_, kProductCode, kModuleCode); }};
}

}  // namespace tutortemplate
