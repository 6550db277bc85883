#pragma once
// The program netdiagram on its windows: the start-up from the index
// program, the main window's menus and options, the session windows laid out
// by mode, the Work Area's drawing through the shared network editor, the
// student's precedence table following the drawing, the wrong-answer box,
// "Select the Activity", and the enrolment library's certificate calls.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/language/random.h"
#include "shell/frame/startup.h"
#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/policy.h"
#include "tutors/network/lib/program_host.h"
#include "tutors/network/netdiagram/content/tutor_host.h"
#include "tutors/network/netdiagram/engine/session.h"

namespace netdiagram::content {
class TutorWindow;
}

namespace netdiagram::ui {

class WorkArea;
class ProblemWindow;
class StatusWindow;
class AnswerWindow;
class StudentTableWindow;
class TableWindow;
class ToolHelpWindow;
class InputDialog;
class SelectActivityDialog;
class DemoWindow;

class NetdTutor final : public network::ProgramHost<SessionHost>, public content::TutorHost {
 public:
  explicit NetdTutor(forms::RandomSource& random);
  ~NetdTutor() override;

  // Main: the launch gate, the instance check, the main window, the version
  // texts, the splash, then the menus. Ends the program on a refused start.
  void Start(std::string_view commandLine);

  NetdSession& Session() { return *session_; }
  network::MainWindow& frmMDI() { return *main_; }
  WorkArea& frmWork() { return *work_; }
  StudentTableWindow& frmSpt() { return *spt_; }
  TableWindow& frmtable() { return *table_; }
  ToolHelpWindow& frmHelp() { return *help_; }
  content::TutorWindow& hint() { return *tutor_; }
  ProblemWindow& frmProblem() { return *problem_; }
  StatusWindow& frmStatus() { return *status_; }
  StudentTableWindow& frmSpt1() { return *spt1_; }
  DemoWindow& frmDemo() { return *demo_; }

  // The demonstration: the Demonstration menu lays out its windows with the
  // sample problem and network; End Demo gives the idle main window back.
  void StartDemonstration() override;
  void EndDemonstration();
  bool DemonstrationRunning() const;
  // The sample network on the Work Area, plain or with its critical path.
  void DrawDemoNetwork(bool criticalPath);
  // Whether Print Certificate was used in this run (the demonstration's
  // buttons then stop recording the focus).
  bool CertificatePrinted() const { return certificatePrinted_; }
  // The undo button enabled with the picture "undo.bmp", or disabled with
  // "undodb.bmp" (a missing picture file leaves the button's picture).
  void SetUndoTool(bool enabled);

  // Menus.
  void PracticeMenu() override;
  shell::SessionCommands& SetCommands() override { return session_->Commands(); }
  void ShowStudentTable();
  void CloseStudentTable();
  void OwnOption() override { ShowStudentTable(); }
  void Minimized() override { CloseStudentTable(); }
  void PrintCertificate() override;
  void ChooseSeries() override;
  void About() override;
  bool ConfirmQuit() override;

  // The Work Area.
  void WorkAreaLoaded(double width, double height);
  void Submit();
  void End();
  void Undo();
  void ClearDrawing();
  void ToolHelp();
  void OpenTutorButton();
  void DrawNode(double x, double y);
  void DrawLine(double x1, double y1, double x2, double y2);
  void EraseArea(double x1, double y1, double x2, double y2);
  void MoveNode(double x1, double y1, double x2, double y2);
  void SelectAt(double x, double y);
  // The number of the node a press at (x, y) takes, -1 none.
  int NodeAt(double x, double y) const;
  // The drawing's editor while the Work Area is loaded (else null).
  const network::NetworkEditor* Editor() const { return editor_.get(); }

  // Answers the script gives before the dialog asks: the next "Input "
  // answer, and the next "Select the Activity" pick (a letter or "dummy").
  std::optional<network::NameAnswer> pendingName;
  std::string pendingPick;

  // SessionHost.
  void Refresh() override;
  void OpenWrongBox() override;
  void OpenTutor(TutorPage page) override;
  void CloseSessionWindows() override;
  std::optional<int> ChooseActivity(const network::Network& drawing,
                                    const std::vector<int>& candidates) override;

  // content::TutorHost.
  int SessionMode() const override;
  content::PageInputs Inputs() const override;
  forms::Form* OwnerWindow() override;
  network::PainterPolicy BoxPainter() const override;
  void StepThreeHintSeen(bool seen) override;
  void SolutionShown() override;
  void RefillStudentTable() override;
  void MarkStudentRow(const std::string& letter) override;
  void ShowTableWindow() override;

 private:
  void layoutWindows();
  void refreshMenus();
  void refreshWorkArea();
  void redrawDrawing();
  void showAnswerWindow();
  void rebuildStudentTable();
  void afterEdit(const network::EditResult& result);
  void refreshTools();
  void focusWorkArea();
  void lockDemo(bool locked);
  std::optional<network::NameAnswer> askActivityName();
  network::NetworkPolicy policy() const;

  forms::RandomSource& random_;
  std::unique_ptr<NetdSession> session_;
  std::unique_ptr<network::MainWindow> main_;
  std::unique_ptr<WorkArea> work_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<StatusWindow> status_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<StudentTableWindow> spt_;
  std::unique_ptr<TableWindow> table_;
  std::unique_ptr<ToolHelpWindow> help_;
  std::unique_ptr<InputDialog> input_;
  std::unique_ptr<SelectActivityDialog> select_;
  std::unique_ptr<content::TutorWindow> tutor_;
  // The letters whose rows of the student's table Explain Error marked dark
  // red; they stay marked until the drawing or the step changes.
  std::string markedRows_;
  std::unique_ptr<StudentTableWindow> spt1_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<network::NetworkEditor> editor_;
  bool certificatePrinted_ = false;
  bool undoPictureOn_ = false;
  bool undoPictureSet_ = false;
  Mode laidOut_ = Mode::Idle;
  int shownQuestion_ = 0, shownStep_ = 0;
  double areaWidth_ = 0, areaHeight_ = 0;
};

}  // namespace netdiagram::ui
