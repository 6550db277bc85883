#pragma once
// The program pathanalysis on its windows: the start-up from the index
// program, the main window's menus and options, the session windows laid out
// by mode, the Work Area following the session's state, the wrong-answer box
// and the SELECT question, and the enrolment library's certificate calls.

#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/language/random.h"
#include "platform/forms/textbox.h"
#include "shell/frame/startup.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/program_host.h"
#include "tutors/network/pathanalysis/engine/session.h"

namespace pathanalysis::ui {

class WorkArea;
class ProblemWindow;
class StatusWindow;
class AnswerWindow;
class PreviousAnswersWindow;
class SelectWindow;
class DemoWindow;
}  // namespace pathanalysis::ui
namespace pathanalysis::content {
class TutorWindow;
class DemoProblemWindow;
}  // namespace pathanalysis::content
namespace pathanalysis::ui {

class PathTutor final : public network::ProgramHost<SessionHost> {
 public:
  explicit PathTutor(forms::RandomSource& random);
  ~PathTutor() override;

  // Main: the launch gate, the instance check, the main window, the version
  // texts, the splash, then the menus. Ends the program on a refused start.
  void Start(std::string_view commandLine);

  PathSession& Session() { return *session_; }
  network::MainWindow& frmMDI() { return *main_; }
  WorkArea& frmWork() { return *work_; }
  ProblemWindow& frmProblem() { return *problem_; }
  SelectWindow& frmsel() { return *select_; }
  PreviousAnswersWindow& prevans() { return *previous_; }
  content::TutorWindow& hint() { return *tutor_; }
  StatusWindow& status() { return *status_; }
  AnswerWindow& frmAns() { return *answer_; }
  // The demonstration's window (made afresh for each demonstration, as its
  // sizes follow the screen class) and its Problem Description.
  DemoWindow& frmDemo();
  content::DemoProblemWindow& frmprob1();
  // Whether the About box was opened in this run (the demonstration stops
  // recording the focused button then).
  bool AboutOpened() const { return aboutOpened_; }

  // Menus and buttons.
  void StartDemonstration() override;
  shell::SessionCommands& SetCommands() override { return session_->Commands(); }
  void PreviousSteps();
  void OwnOption() override { PreviousSteps(); }
  // Ctrl+R (Previous Steps, while the step engine allows it) and Ctrl+H
  // (Calculator Help): the keys of the two hidden Options items.
  void HiddenItemKey(char key);
  void PrintCertificate() override;
  void ChooseSeries() override;
  void About() override;
  bool ConfirmQuit() override;
  void Submit();
  void End();
  void OpenTutor();
  void ClickDrawing(double x, double y);
  void FlashTick();
  int TimesPhase() const;
  forms::TextBox* FocusedBox();

  // A pick for the next SELECT question (the script's "choose").
  std::string pendingChoice;

  // SessionHost.
  void Refresh() override;
  void OpenWrongBox() override;
  void CloseSessionWindows() override;
  std::string ChooseActivity(const std::string& first, const std::string& second) override;

 private:
  void layoutWindows();
  void refreshWorkArea();
  void refreshMenus();
  void drawNetwork();
  void showStepOneAnswer();
  void tutorClosed(bool showAnswer);
  // Around a modal window of the main window during a demonstration.
  void demoDisable();
  void demoEnable();

  forms::RandomSource& random_;
  std::unique_ptr<PathSession> session_;
  std::unique_ptr<network::MainWindow> main_;
  std::unique_ptr<WorkArea> work_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<StatusWindow> status_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<PreviousAnswersWindow> previous_;
  std::unique_ptr<SelectWindow> select_;
  std::unique_ptr<content::TutorWindow> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<content::DemoProblemWindow> demoProblem_;
  bool aboutOpened_ = false;
  // What the Work Area showed last, so that a new question empties the boxes.
  std::string shownQuestion_;
  Mode laidOut_ = Mode::Idle;
};

}  // namespace pathanalysis::ui
