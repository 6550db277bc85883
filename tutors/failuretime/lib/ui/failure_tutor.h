#pragma once
// A failure-time tutor program: its one state object (the session, the
// signed-in student), its windows, the start-up procedure, the switching of
// the controls around modal steps and sessions, and the commands of the
// main window's menus and tool bar. The session rules are the engine's
// (tutors/failuretime/lib/engine/session.h); this is their host.

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "tutors/failuretime/lib/engine/session.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace shell {
class ScoreBoard;
}

namespace failuretime::ui {

class MainWindow;
class DataWindow;
class AnswerWindow;
class QuestionWindow;
class HelpWindow;
class TutorWindow;
class DemoWindow;

class FailureTutor final : public SessionHost, public TableHost {
 public:
  FailureTutor(TutorDefinition& definition, forms::RandomSource& random);
  ~FailureTutor() override;
  FailureTutor(const FailureTutor&) = delete;
  FailureTutor& operator=(const FailureTutor&) = delete;

  // Main: the launch gate, the instance check, the version texts, the main
  // window, the splash and the background picture.
  void Start(std::string_view commandLine);

  MainWindow& mainWindow() { return *main_; }
  DataWindow& frmProblem() { return *data_; }
  AnswerWindow& frmAnswer() { return *answer_; }
  QuestionWindow& frmQuestion() { return *question_; }
  Session& session() { return *session_; }
  const TutorSettings& settings() const { return settings_; }

  // The signed-in student, passed unchanged to every certificate call.
  shell::StudentDetails student;
  int FontFactorIndex = 1;
  // Set while the About box is open or a certificate is printed: the
  // demonstration's buttons then keep which of them had the focus.
  bool ModalBoxOpen = false;

  // ---- commands ----
  void MainLoaded();
  void StartDemonstration();
  bool HasDemo() const { return definition_.Demo() != nullptr; }
  DemoWindow* demoWindow() { return demo_.get(); }
  // frmstrike with the tutor's layout, loaded for `sessionMode`.
  shell::ScoreBoard& LoadBoard(int sessionMode);
  void Submit(const std::string& entry);
  void EndButton();
  void OpenAnswerHelp();
  // The Answer window's Tutor button (practice).
  void OpenTutorWindow();
  TutorWindow* tutorWindow() { return tutor_.get(); }
  // The open Help window's Close menu and table button (the window script).
  void CloseAnswerHelp();
  void AnswerHelpTable(int which = 1);
  void Calculator();
  void ToolbarFocus(bool always);
  void PrintCertificate();
  void ChangeSeries();  // Options, Certification Series
  void About();
  bool ConfirmQuit();
  // A message of the answer box (no icon or the given one, the program's
  // title unless another is named), framed by Disable/EnableControls.
  void Tell(const std::string& text, int icon, const std::string& title);

  void DisableControls() override;
  void EnableControls() override;
  void LayoutModeWindows();
  // The tutor's table `which`, from the menu, the tool bar, the Help window.
  void OpenTable(int which, bool fromToolbar);
  // The tables, their windows made at their first opening.
  TableSet* OpenedTables();
  bool HasTables() { return definition_.Tables() != nullptr; }
  TableSet* Tables() { return definition_.Tables(); }

  // ---- TableHost ----
  forms::Form& Owner() override;
  int ChildWindowOpen() const override { return childWindowOpen_; }
  void RestoreTutorMenus() override;
  void WriteShown(const shell::ShownPiece& piece) override;
  // "practice", "certification", "demonstration" or "" (no session), and the
  // current problem and part, for the window script's records.
  std::string ModeName() const;
  int ProblemNumber() const;
  int PartNumber() const;

  // ---- SessionHost ----
  int Box(const std::string& text, int flags, const std::string& title) override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void OpenSessionWindows() override;
  void CloseSessionWindows() override;
  void ShowProblem() override;
  void ShowPart() override;
  void Refresh() override;
  void OpenWrongBox() override;
  bool OpenTutor() override;
  void ShowCertCode(int firstTime) override;
  bool RegisterCertCode() override;
  void PrintCertFromModule() override;
  int CertificationSeries() override;
  bool AllHintsSeen() const override;

 private:
  void showPartInWindows();
  bool inSession() const;
  shell::ScoreBoard* board();

  TutorDefinition& definition_;
  TutorSettings settings_;
  forms::RandomSource& random_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<DataWindow> data_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<QuestionWindow> question_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<TutorWindow> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<shell::LedgerCalls> ledger_;
  bool ending_ = false;
  int childWindowOpen_ = 0;
  bool tutorModal_ = false;
  bool tablesLoaded_ = false;
};

// The window script of whole-program tests (MARLOWICK_SCRIPT).
void StartScript(FailureTutor& app);

}  // namespace failuretime::ui
