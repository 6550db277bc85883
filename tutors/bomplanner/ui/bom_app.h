#pragma once
// The requirements tutor's program: its state (the session, the problem, the
// trees and the student record), its windows, and the flow of a session:
// start-up, the modes, the four steps of each problem with their checks, the
// view the shell's session driver shows its boxes and steps through, the
// enrolment library's certificate calls, and quitting.

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/transcript.h"
#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "tutors/bomplanner/content/page_writer.h"
#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/control_wrap.h"
#include "tutors/bomplanner/core/keyboard.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/requirements.h"
#include "tutors/bomplanner/core/session.h"
#include "tutors/bomplanner/core/tree.h"
#include "tutors/bomplanner/core/tree_editor.h"
#include "tutors/bomplanner/demo/demonstration.h"
#include "tutors/bomplanner/help/help_window.h"
#include "tutors/bomplanner/ui/tutor_window.h"
#include "tutors/bomplanner/ui/windows.h"

namespace bomplanner::ui {

inline constexpr const char* kProgramTitle = "Material Requirements Planning";

class BomTutor : private shell::SetHooks, private shell::SessionView {
 public:
  explicit BomTutor(forms::RandomSource& random);
  ~BomTutor() override;
  BomTutor(const BomTutor&) = delete;
  BomTutor& operator=(const BomTutor&) = delete;

  // The start-up: the launch gate, the student, the main window and the splash.
  void Start(std::string_view commandLine);

  MainWindow& formMDI() { return *main_; }
  TaskWindow& Task() { return *task_; }
  WorkArea& user() { return *user_; }
  SessionState& Session() { return s_; }
  const PlanningProblem& Problem() const { return problem_; }
  ProductTree& Tree() { return tree_; }
  TreeEditor& Editor() { return editor_; }

  // Menus: Practice and Certification are the shell's commands.
  shell::SessionCommands& Commands() { return commands_; }
  void PrintCertificate();
  void CertificationSeries();
  void About();
  void Calculator();
  bool ConfirmQuit();
  void ShowTreeAnswer();
  void ShowBillAnswer();
  void ShowPlanAnswer();
  void ResizeWorkArea();

  // Work area.
  void Submit();
  void End();
  void PickCell(int col, int row);
  void Branches(int count);
  void ClickTree(float x, float y);
  void ClickNode(int node);
  void Delete();
  void Undo();
  void ClearOrReset();
  void MoveUp();
  void MoveDown();
  void SetCell(int col, int row, const std::string& text);
  // A key in the tree picture (the cross; Enter clicks at it) and in the
  // answer grid (moves between cells at the caret's edges).
  void TreeKey(int key);
  void GridKey(int& key);

  // The Tutor window: opened by the Tutor button; its Solution and Close menus.
  void OpenTutor();
  void ShowSolution();
  void CloseTutor();
  TutorWindow& frmanswer() { return *tutor_; }
  // The plan's answer window (a key in its grid sets it back to its size).
  GridWindow& PlanAnswerWindow() { return *planans_; }
  // Its activation, the hint items and buttons, the lecture and example
  // pages with Prev Page and Next Page, and the right-click menus.
  void ActivateTutor();
  void ShowHintItem(int page);
  void StepHint(int delta);
  void ShowLecturePageItem(int page);
  void StepLecturePage(int delta);
  void TutorSolutionMenu();
  void TutorRightClick(int button);
  int HintPage() const { return hintPage_; }

  // The Demonstration menu's tour (End Demo leaves it) and the work area's
  // Help button, which shows the page of the step.
  void StartDemonstration();
  void OpenHelp();
  demo::Demonstration& Demonstration() { return *demo_; }
  help::HelpWindow& Help() { return *help_; }

  int CurrentStep() const;

  // The wrap around modal boxes and windows: the main menus, and the work
  // area's controls (saved states by slot; see control_wrap.h).
  void DisableControls();
  void EnableControls();
  void DisableSessionControls();
  void EnableSessionControls();
  ControlWrap& MenuStates() { return menus_; }
  ControlWrap& WorkStates() { return work_; }

 private:
  // shell::SetHooks: the set's own state, the mode caption and menus, the
  // windows of the set and its first problem.
  void PrepareSet(shell::SessionMode mode, int level) override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  // shell::SessionView: the question, the step's Submit caption, the texts
  // and boxes of the cycle, the lock of the work, the counters, the
  // wrong-answer box and the Tutor window it opens, the answer shown, the
  // next step and problem, the end of a set, and the library's calls of a
  // hand-over (a code registered turns Certification Series off).
  std::string QuestionShown() override;
  std::string SubmitCaption() override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  void ShowSubmitCaption(const std::string& caption) override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;
  static shell::DriverRules driverRules();
  // Session frame.
  void closeWindows();
  void restoreIdleMenus();
  void setCaption();
  void bindDemonstration();
  // The calculator buttons' focus step: the window of the running mode.
  void focusModeWindow();
  void endDemonstration();

  // Steps.
  void setUpTreeStep();
  void SetUpLevelCodingStep();
  void SetUpBomStep();
  void SetUpPlanStep();
  void showGridControls();
  // The requirements grid: the work area's answer grid (no plan), or a
  // solution (the Tutor window's) or the answer window's filled with the plan.
  enum class PlanView { Work, Solution, Answer };
  void layoutPlanGrid(forms::Spread& grid, const RequirementsPlan* filled, PlanView view);
  void resetGrid(forms::Spread& grid, int cols, int rows);
  // The bill of materials in six columns (the answers in 1, 3 and 5; the
  // check marks of the student's right entries in 2, 4 and 6 when
  // `checkColumns`), and the review windows' form of it.
  enum class BillReview { Step2Ans, Billans };
  void reviewBomGrid(forms::Spread& grid, BillReview window);
  shell::Check CheckAnswer(int step);
  void showCorrectBox();
  void displayAnswer(int step);
  // ---- the Tutor window's pages (bomc)
  void bindTutorWindow();
  bool drawHint(int step, int page);
  void showTreeHint(content::PageWriter& w, int page);
  void showLevelCodingHint(content::PageWriter& w, int page);
  void showBomHint(content::PageWriter& w, int page);
  void showPlanHint(content::PageWriter& w, int page);
  void drawLecturePage(int page);
  void showComputerExample();
  void drawExamplePage(content::PageWriter& w, int page);
  void showProblemTable();
  void updateHintButtons();
  void prepareTutorScale();
  // The page's `shown` record: its text, the grids it shows and `extra`
  // (what a solution draws as a picture).
  void recordTutorPage(const std::string& text,
                       std::vector<platform::transcript::Table> extra = {});
  // The low-level-coded tree with its move arrows in the Tutor window's tree
  // picture; with the level labels beside it.
  void drawCodedTree();
  void drawTutorTree(const TreeTable& table, int last);
  std::vector<platform::transcript::Table> solutionTrees(int step) const;
  void drawLowLevelTree(content::PageWriter& w);
  // The middle of the drawn tree's row of boxes of a level, in the Tutor
  // window's drawing units (the level labels are centred on it).
  double levelRowMiddle(int level) const;
  void fillBomSolution(forms::Spread& grid, bool checkColumns);
  void colorBomErrors();
  void colorPlanErrors();
  void applyWorkControls();
  void redrawTree();
  void showProblemGrid();
  void showCounters();
  void setQuestion(int step);
  std::vector<StudentBomRow> studentBill() const;
  GridCells studentPlan() const;
  std::string submitted(int step) const;
  int message(const std::string& text, int buttons, const std::string& title = kProgramTitle);
  void bindWraps();
  void placeOverMain(forms::Form& window, double left, double top);
  void showPlanWindow(GridWindow& window);
  void setMenu(MenuSlot slot, bool enabled);
  void updateScrollBars();
  void layoutWorkArea();
  double answerGridHeight() const;
  void scrollTree();
  void placeCursor();

  forms::RandomSource& random_;
  shell::StudentDetails student_;
  shell::LedgerCalls calls_;
  SessionState s_;
  shell::SessionCommands commands_{s_.cycle(), *this, kProgramTitle};
  shell::SessionDriver driver_{s_.cycle(), *this, driverRules()};
  PlanningProblem problem_;
  ProductTree tree_;
  TreeEditor editor_{tree_, problem_};
  std::vector<BomRow> bomKey_;
  RequirementsPlan planKey_;
  bool workAreaEnlarged_ = false;
  // The answer shown as the certification's wrong-answer box moves on, and
  // as the Tutor window's solution closes.
  bool boxMovesOn_ = false;
  bool answerAfterTutor_ = false;
  int repeatedRow_ = -1;      // the bill's repeated component, sent back
  bool stepSettled_ = false;  // Next Step / Next Problem / Certificate offered
  // The Tutor window's flags: a solution drawn; the work area locked after it.
  bool solutionShown_ = false;
  bool lockAfterSolution_ = false;
  int hintPage_ = 1;         // the hint page last drawn (1..3)
  int answerHelpShown_ = 0;  // -1 the Solution menu, 1 the wrong-answer box opened the window
  // The marks of the student's answers: the bill's confirmed cells, the
  // plan's wrong cells and record names (collected over a problem's checks).
  std::vector<std::array<bool, 3>> bomConfirmed_;
  std::set<std::pair<int, int>> planWrong_;
  std::set<int> planWrongNames_;
  ControlWrap menus_{kMenuSlots};
  ControlWrap work_{kWorkSlots};
  TreeCursor cursor_;
  int savedTreeScroll_ = 0;  // the tree's scroll position while the work area is enlarged

  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<TaskWindow> task_;
  std::unique_ptr<WorkArea> user_;
  std::unique_ptr<CorrectBox> correctbox_;
  std::unique_ptr<TreeWindow> solution_, treeans_;
  std::unique_ptr<GridWindow> step2ans_, billans_, planans_;
  std::unique_ptr<TutorWindow> tutor_;
  std::unique_ptr<demo::Demonstration> demo_;
  std::unique_ptr<help::HelpWindow> help_;
};

}  // namespace bomplanner::ui
