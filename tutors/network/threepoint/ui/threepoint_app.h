#pragma once
// The three-estimate tutor program: its one state object (session, problem,
// drawing, student), its windows, the start-up procedure and the commands of
// the main window's menus and tool bar.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "shell/session/session_commands.h"
#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/lib/policy.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/engine/problem_generator.h"
#include "tutors/network/threepoint/engine/question_flow.h"
#include "tutors/network/threepoint/engine/session_state.h"

namespace threepoint::demo {
class DemoSession;
}

namespace threepoint::ui {

// The title of the main window and of every message box of the program.
inline constexpr const char* kProgramTitle = "THREEPOINT";

class MainWindow;
class ProblemWindow;
class ZTableWindow;
class WorkWindow;
class InputDialog;
class ActivityDialog;
class AnswerWindow;
class ToolHelp;
class StudentTable;
class FlowWindows;
class TutorLink;

class ThreePointTutor final : private shell::SetHooks {
 public:
  explicit ThreePointTutor(forms::RandomSource& random);
  ~ThreePointTutor() override;
  ThreePointTutor(const ThreePointTutor&) = delete;
  ThreePointTutor& operator=(const ThreePointTutor&) = delete;

  // Main: the launch gate, the short mode, the instance check, the version
  // texts, the main window, the splash and the background picture.
  void Start(std::string_view commandLine);
  // The same from the main window on, for a student already read (tests).
  void StartWithStudent(const shell::StudentDetails& student, std::string_view commandLine,
                        bool splash);

  MainWindow& frmMDI() { return *main_; }
  ProblemWindow& frmProblem() { return *problemWindow_; }
  ZTableWindow& frmTable() { return *table_; }
  WorkWindow& frmWork() { return *work_; }
  InputDialog& frmInpt() { return *input_; }
  // The demonstration (tutors/network/threepoint/demo): frmDemo and frmProbDemo.
  demo::DemoSession& demo() { return *demo_; }
  ActivityDialog& frmact() { return *activity_; }
  AnswerWindow& frmAns() { return *answer_; }
  ToolHelp& frmHelp() { return *help_; }
  StudentTable& frmSpt() { return *studentTable_; }

  // The question's step state and what the checks leave for Explain Error
  // (flow().State(), flow().Explanation(), flow().View()).
  QuestionFlow& flow() { return *flow_; }

  // The Tutor window "hint" and its link to the program.
  TutorLink& tutor() { return *tutor_; }
  // The Tutor window closed: the work area and the menus come back and, when
  // the step is settled, its answer is displayed.
  void TutorClosed();

  // ---- program state ----
  SessionState session;
  shell::SessionCommands commands_{session.cycle, *this, "THREEPOINT"};
  GeneratorState generator;
  GeneratedProblem problem;
  std::string problemText;
  CumulativeTable zTable;
  network::Network drawing;  // the network the student draws, then the problem's
  network::StudentPrecedence studentPrecedence;
  network::Selection selection;
  // The signed-in student in the enrolment library's full field sizes,
  // passed unchanged to every certificate call.
  shell::StudentDetails student;
  int layoutClass() const { return layoutClass_; }
  void SetLayoutClass(float fontFactor);
  const network::NetworkPolicy& Policy() const { return policy_; }

  // ---- commands ----
  // Practice and Certification: the shell's commands.
  shell::SessionCommands& Commands() { return commands_; }
  void StartDemonstration();
  void Calculator(bool fromMenu);
  void ZTable();
  void PrintCertificate();
  void CertificationSeries();
  void About();
  void AboutClosed();
  void OpenProblem();
  void OpenProblemModal();

  // ---- the work area ----
  network::NetworkEditor& editor() { return *editor_; }
  // The editor's limits and bounds for a drawing area of that many pixels.
  void ConfigureEditor(double width, double height);
  std::optional<network::NameAnswer> AskActivityName();
  // Answers the script verb `right` gives before a dialog asks: the next
  // activity name, and the next "Select the Activity" pick (a name).
  std::optional<network::NameAnswer> pendingName;
  std::string pendingChoice;
  void RebuildStudentPrecedence();
  // A message of the work area (information icon, the program's title).
  void Tell(const std::string& text);
  // A refusal of the answer box, with the other windows locked around it.
  void Refuse(const std::string& text, const std::string& title, int icon = 64);
  // The work area's "&Tutor" and "&Help".
  void OpenTutor();
  void OpenToolHelp();
  // "Submit Answer" of the work area.
  void Submit();
  // "End Practice" / "End Certification".
  void EndSession();
  // The select tool pressed at a point of the drawing area.
  void SelectNodeAt(double x, double y);
  // The colours of the drawing by the selection (none outside the selection steps).
  network::Colouring SelectionColouring() const;
  // The main window's resize: a displayed step-1 answer hides while a
  // session runs in a main window that is not maximised, else shows.
  void MainResized();
  // The quit confirmation; true when the program may close.
  bool ConfirmQuit();
  // The menus and tool buttons around a modal box.
  void DisableControls();
  void EnableControls();
  // The work area locked behind the boxes that must not let the student
  // reach the drawing, and given back after them.
  void DisableChildForms();
  void EnableChildForms();

  // ---- the question flow's windows ----
  // The enrolment library's two certificate calls: the code shown (first
  // time or again), the pass registered.
  void ShowCertCode(int firstTime);
  bool RegisterCertCode();
  // Unloads the work, problem and answer windows and the wrong-answer box.
  void CloseQuestionWindows();
  // The main window between sessions.
  void ReturnToIdle();
  // Draws a problem and puts it before the student for step 1; the problem
  // as its window shows it.
  shell::ShownPiece StartQuestion();

 private:
  // shell::SetHooks: no set while a drag runs or in the demonstration (the
  // cycle does not run it); the session's own state, the caption and menus,
  // the work area, the first question.
  bool SetMayStart(shell::SessionMode mode) const override;
  void PrepareSet(shell::SessionMode mode, int level) override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  // The problem as the student reads it: at step 0 the problem window's
  // table, from step 2 on the problem's own network with its estimates and
  // the time asked about.
  shell::ShownPiece problemShown(int step);
  void recordShownNetwork();
  void lockWrongBox(bool locked);
  friend class FlowWindows;
  int shownNetworkQuestion_ = -1;
  forms::RandomSource& random_;
  network::NetworkPolicy policy_;
  int layoutClass_ = 0;
  bool ending_ = false;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<ProblemWindow> problemWindow_;
  std::unique_ptr<ZTableWindow> table_;
  std::unique_ptr<WorkWindow> work_;
  std::unique_ptr<InputDialog> input_;
  std::unique_ptr<demo::DemoSession> demo_;
  std::unique_ptr<ActivityDialog> activity_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<ToolHelp> help_;
  std::unique_ptr<StudentTable> studentTable_;
  std::unique_ptr<FlowWindows> flowHost_;
  std::unique_ptr<TutorLink> tutor_;
  std::unique_ptr<QuestionFlow> flow_;
  std::unique_ptr<network::NetworkEditor> editor_;
  std::unique_ptr<shell::LedgerCalls> ledger_;
};

}  // namespace threepoint::ui
