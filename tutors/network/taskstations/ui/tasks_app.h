#pragma once
// The program taskstations on its windows: start-up from the index program,
// the main window's menus and tool bar, practice and certification sessions
// from problem to problem with strikes, passing and the certificate calls,
// the seven steps of a problem with their checks, the wrong-answer box, and
// the Work Area's drawing of the precedence diagram and of the stations.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "tutors/network/taskstations/engine/diagram.h"
#include "tutors/network/taskstations/engine/problem.h"
#include "tutors/network/taskstations/engine/session.h"

namespace forms {
class Control;
class PictureBox;
}  // namespace forms

namespace shell {
class ScoreBoard;
}

namespace taskstations::content {
class TutorWindow;
struct TutorInputs;
}  // namespace taskstations::content

namespace taskstations::ui {

class MainWindow;
class ProblemWindow;
class StatusWindow;
class WorkArea;
class IdleTableWindow;
class StepDetailsWindow;
class AnswerWindow;
class DemoWindow;
class HelpWindow;

inline constexpr const char* kTitle = "Line Balancing";
inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 14;

enum class Tool { None = -1, Move = 0, Circle = 1, Line = 2, Rect = 3, Erase = 4 };

// The program-wide state of one run.
struct TsState {
  bool shortMode = false;
  bool certificationClosed = false;
  bool dragInProgress = false;
  bool stepDetailsOpen = false;
  int stepErrorCode = 0;
  bool answerDisplayed = false;  // the answer button reads Next Step / Next Problem
  // What the last judged answer was and what its check found, for the
  // explanation of a wrong answer.
  std::string lastTyped;
  std::vector<std::string> wrongLinks;
  std::string unassigned;
  std::vector<int> checkedStationTimes;
  int orderStation = -1;
  std::string orderStationTasks;
  std::vector<int> wrongIdleStations;
  int totalIdle = 0;
  int lastHintShown = 0;

  BalancingProblem problem;
  int gridRows = kLoadedGridRows;
  double cycleTime = 0;
  int minStations = 0;
  std::vector<int> stationIdle;
  double idlePercent = 0;
  TaskDiagram drawing;
  bool grouping = false;
  Tool tool = Tool::None;
};

class TsTutor : private shell::SetHooks, private shell::SessionView {
 public:
  explicit TsTutor(forms::RandomSource& random);
  ~TsTutor() override;

  void Start(std::string_view commandLine);

  TsState& State() { return s_; }
  const shell::SessionEngine& Session() const { return session_; }
  MainWindow& Main() { return *main_; }
  WorkArea& Work() { return *work_; }
  ProblemWindow& Problem() { return *problem_; }
  IdleTableWindow& IdleTable() { return *idle_; }
  StepDetailsWindow& StepDetails() { return *details_; }
  content::TutorWindow& Tutor() { return *tutor_; }
  // The Demo window (made by the first demonstration).
  DemoWindow* Demo() { return demo_.get(); }

  // Menus.
  void StartDemonstration();
  // Practice and Certification: the shell's commands.
  shell::SessionCommands& Commands() { return commands_; }
  void PrintCertificate();
  void ChooseSeries();
  void About();
  void Calculator();
  void HintButton();
  void ShowStepDetails();
  void ShowPrecedenceChart();
  bool ConfirmQuit();
  void ShowToolbarHint(int n);

  // The Work Area.
  void Submit();
  void EndButton();
  void AnswerKey(int& key);
  void SelectDrawTool(Tool tool);
  void Press(double x, double y);
  void Drag(double x, double y);
  // byKey: the release is the keyboard's second Enter, whose erase prompt
  // names the tasks too.
  void Release(double x, double y, bool byKey = false);
  void Undo();
  void Clear();
  // A key on the drawing area while the Axes are shown: the moving keys
  // move the cursor, Enter presses and then releases at it as the mouse
  // does, Esc drops a pending first Enter.
  void DrawingKey(int key);
  void ToggleAxes();
  void IdleTableEnter();
  // The Work Area's Help: the drawing tools' Help window (modal), its tool
  // buttons and its Close.
  void OpenHelp();
  void ShowHelpTool(int tool);
  void CloseHelp();
  HelpWindow& Help() { return *help_; }
  // The Work Area's Tutor button, and the wrong-answer box's Explain Error.
  void OpenTutor();
  void ExplainError();
  // Answers the script gives before the line tool's input box asks.
  std::optional<std::string> pendingLetters;

 private:
  // Session flow.
  // shell::SetHooks: the caption and menus, the windows of the set (the
  // tool bar's hint of practice), the first problem.
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  void ShowSubmitCaption(const std::string& caption) override;
  // shell::SessionView: the step's question, the boxes (the correct answer
  // written beside the answer where it shows there), the lock of the work,
  // the counters, the wrong-answer box, the step's answer displayed, the
  // next step and problem, Explain Error, the end of a set.
  std::string QuestionShown() override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override { showCounters(); }
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;
  // Leaves the step just finished: by its right answer or its answer displayed.
  void leaveStep(int step);
  // Submit Answer, Enter in the answer box and Enter in the idle table: the
  // step's answer judged through the driver.
  void submitStep(const std::string& typed, const std::function<shell::Check()>& check);
  shell::Check checkStep(std::string& typed);
  shell::Check checkIdleTimes(std::string& typed);
  // The score board loaded for a session mode (1 demonstration, 3 certification).
  shell::ScoreBoard& loadScoreBoard(int sessionMode);
  void resetWorkAreaForProblem();
  shell::ShownPiece newProblem();
  void closeSessionWindows();
  void restoreIdleMenus();
  void setCaption(const std::string& mode);

  // Steps.
  void showStepQuestion(int step);
  void beginStep(int step);
  // A number typed for steps 2, 3, 6 and 7 that the answer box's rules let
  // through to be judged (else its box has told the student).
  bool numberLetThrough(const std::string& typed);
  void submitNumber(const std::string& typed);
  void openIdleTable();
  std::vector<int> idleEntries() const;
  bool idleTableHasEntry() const;
  shell::ShownPiece shownProblem();
  void showCounters();
  void focusStepInput();

  // Drawing.
  void redraw();
  void drawDiagram(forms::PictureBox& box, const TaskDiagram& d, int fillColour, int linkColour,
                   bool stations);
  void refreshTools();
  void drawAxes(forms::PictureBox& box);
  void dropKeyAnchor();
  // A new drawing of the problem's circles at their automatic places.
  void placeTasks();
  TaskDiagram solutionDiagram() const;
  std::vector<StationRect> referenceGrouping() const;
  void setDataPicture(bool on);
  void drawStationChart(forms::PictureBox& box, const std::vector<StationRect>& stations);

  // The demonstration.
  void showDemoStep(int screen);
  void setUpDemoWorkArea(int screen);
  void endDemo();
  void demoTick();
  void showDemoDetails();
  void showDemoIdleTable();
  void fillProblemWindow();

  content::TutorInputs tutorInputs() const;
  void tutorClosed();
  int message(const std::string& text, int flags, const std::string& title = kTitle);
  // Menus, tool bar and the session's buttons rest while a box or a modal
  // window is up; restoreControls gives them back as they were.
  using SavedControls = std::vector<std::pair<forms::Control*, bool>>;
  SavedControls disableControls();
  static void restoreControls(const SavedControls& saved);
  SavedControls helpSaved_;

  forms::RandomSource& random_;
  TsState s_;
  // The teaching cycle: the mode, the problem and step, tries, strikes and the pass.
  shell::SessionEngine session_;
  shell::SessionCommands commands_{session_, *this, kTitle};
  // A right answer moves on to the next step at once.
  shell::SessionDriver driver_{session_, *this, {true, false}};
  SavedControls lockSaved_;  // the controls' states under a box of the cycle
  ProblemGenerator generator_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<StatusWindow> status_;
  std::unique_ptr<WorkArea> work_;
  std::unique_ptr<IdleTableWindow> idle_;
  std::unique_ptr<StepDetailsWindow> details_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<content::TutorWindow> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<HelpWindow> help_;
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
  bool ending_ = false;
  int pickedNode_ = -1;
  double pressX_ = 0, pressY_ = 0;
  // The keyboard's cursor (negative until first used) and a pending Enter.
  double axesX_ = -1, axesY_ = -1;
  bool keyAnchor_ = false;
};

}  // namespace taskstations::ui
