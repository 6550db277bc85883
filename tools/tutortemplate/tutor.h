#pragma once
// The template tutor on its windows: the start from the index program, the
// Practice and Certification commands (the shell's), the question's three
// steps judged through the session engine, the wrong-answer box, the hint
// page, the answer shown, the early pass, the certificate calls and the
// demonstration screen.

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_engine.h"
#include "shell/frame/startup.h"
#include "tools/tutortemplate/question.h"
#include "tools/tutortemplate/session.h"
#include "tools/tutortemplate/windows.h"

namespace shell {
class DemoFrame;
}

namespace tutortemplate {

inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 200;

class TemplateTutor : private shell::SetHooks {
 public:
  explicit TemplateTutor(forms::RandomSource& random);
  ~TemplateTutor() override;
  TemplateTutor(const TemplateTutor&) = delete;
  TemplateTutor& operator=(const TemplateTutor&) = delete;

  // The launch gate and sign-in (the shell's), then the idle main window.
  void Start(std::string_view commandLine);

  MainWindow& Main() { return *main_; }
  WorkWindow& Work() { return *work_; }
  shell::SessionCommands& Commands() { return commands_; }
  // The demonstration screen while it is up, else nullptr.
  shell::DemoFrame* Demo() { return demo_.get(); }

  void Submit();
  void Hint();
  void EndSet();
  void StartDemonstration();

 private:
  // shell::SetHooks
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void ShowSubmitCaption(const std::string& caption) override;
  void FirstProblem(shell::SessionMode mode) override;

  void newQuestion();
  void showStep();
  void showStatus();
  void showAnswer();
  void rightAnswer(const std::string& typed);
  void wrongAnswer(const std::string& typed);
  void improperFormat(const std::string& typed);
  void openWrongBox();
  void moveOn(shell::Advance advance);
  void offerEarlyPass();
  void tooManyErrors();
  void handOver();
  void endSession();
  void backToIdle();
  void lockWork(bool locked);
  void judged(const std::string& typed, platform::transcript::Verdict verdict,
              const std::string& message);
  int message(const std::string& text, int flags, const std::string& title = kTitle);
  shell::CertificateCalls certificateCalls();

  forms::RandomSource& random_;
  shell::SessionEngine session_{SessionRules()};
  shell::SessionCommands commands_{session_, *this, kTitle};
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<WorkWindow> work_;
  std::unique_ptr<shell::DemoFrame> demo_;
  Question question_;
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
  bool locked_ = false;          // a box is up over the work window
  bool unlockedStates_[4] = {};  // its controls' states before the box
  bool ending_ = false;          // Quit was chosen: the main window's unload ends the program
};

}  // namespace tutortemplate
