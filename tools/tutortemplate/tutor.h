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
#include "shell/session/session_driver.h"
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

class TemplateTutor : private shell::SetHooks, private shell::SessionView {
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

  // shell::SessionView
  std::string QuestionShown() override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;

  void showStatus();
  void endSession();
  bool ask(const std::string& text, const std::string& title);

  forms::RandomSource& random_;
  shell::SessionEngine session_{SessionRules()};
  shell::SessionCommands commands_{session_, *this, kTitle};
  shell::SessionDriver driver_{session_, *this};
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
