#pragma once
// The program learnrate on its windows: the start-up from the index program,
// the main window's menus and tool bar, the LcTable window, practice sets and
// certification sessions of ten questions (the question counter or the score
// board, the data and answer forms, the answer box's filter, the wrong-answer
// box, strikes) and the enrolment library's certificate calls.

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/transcript.h"
#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "shell/frame/startup.h"
#include "tutors/learnrate/engine/questions.h"
#include "tutors/learnrate/engine/session.h"
#include "tutors/learnrate/ui/demo_window.h"
#include "tutors/learnrate/ui/table_help.h"
#include "tutors/learnrate/ui/tutor_window.h"
#include "tutors/learnrate/ui/windows.h"

namespace learnrate::ui {

inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 113;

// The program's globals, one copy. The mode, the question, the strikes,
// the tries of a question and the pass (of the set and of the run) are the
// session engine's.
struct LearnrateState {
  bool WrongBoxOpen = false;
  bool HintShown1 = false, HintShown2 = false, HintShown3 = false;
  int SolutionShown = 0;
  int CurrentQuestionType = 0;
  // The Tutor window.
  int LecturePage = 0;
  bool HintMode = false;
  int HintsShown = 0;
  int CurrentHint = 0;
  bool TutorTableOpen = false;
  // The demonstration: the step on show (1..6) and the answer-form button
  // lit in step 4 when a box suspended it (1 Submit, 2 Tutor, 3 End).
  int DemoStep = 0;
  int DemoCycleButton = 0;
  LearningQuestion question;
  QuestionHistory history;
};

class LearnrateTutor : private shell::SetHooks, private shell::SessionView {
 public:
  explicit LearnrateTutor(forms::RandomSource& random);
  ~LearnrateTutor() override;
  LearnrateTutor(const LearnrateTutor&) = delete;
  LearnrateTutor& operator=(const LearnrateTutor&) = delete;

  // Main: the launch gate, the student, the main window, the splash, the menus.
  void Start(std::string_view commandLine);

  MainWindow& frmparent() { return *main_; }
  AnswerForm& ansfrm() { return *answer_; }
  DataForm& probfrm() { return *data_; }
  TableForm& tablefrm() { return *table_; }
  TableForm& tablefrm2() { return *table2_; }
  TableHelp& tablehelp() { return *help_; }
  TutorWindow& tutorfrm() { return *tutor_; }

  // The Tutor window: the answer form's Tutor button, the wrong-answer box's
  // Display Hint, the Hints menu's level k, Next Hint, Lc&Table and Close.
  void OpenTutorButton();
  void DisplayHintFromWrongBox();
  void ShowHintLevel(int k);
  // The Lecture menu's item of page 1..12, and the Next and Prev buttons
  // (Next steps through the hints while they show).
  void LectureMenu(int page);
  void NextPageButton();
  void PrevPageButton();
  void SolutionMenu();
  void DisplaySolutionFromWrongBox();
  void TutorLcTable();
  void CloseTutor();
  const LearnrateState& State() const { return s_; }
  const shell::SessionEngine& Session() const { return session_; }

  // The demonstration: the Demonstration menu, and End Demo.
  void StartDemonstration();
  void EndDemo();
  DemoWindow* demo() { return demo_.get(); }

  // Menus and tool bar.
  // The Practice and Certification menus: the shell's commands.
  shell::SessionCommands& Commands() { return commands_; }
  void ToggleLcTable();
  void CloseLcTable();
  // The table help (modal), its Show Table (the second LcTable window, modal
  // over the help) and that window's Close.
  void OpenTableHelp();
  void ShowSecondTable();
  void CloseSecondTable();
  void ToggleToolbar();
  void Calculator();
  void PrintCertificate();
  void CertificationSeries();
  void About();
  bool ConfirmQuit();

  // The answer form.
  void Submit();
  void EndPracticeClick();
  // Types one key into the answer box through its filter (the script's typing).
  void TypeKey(int keyAscii);

  void DisableControls();
  void EnableControls();

 private:
  void ResetTutorPage();
  void showDemoStep();
  void demoTick(int timer);
  void demoRecord(platform::transcript::Shown& shown);
  void demoDisable();
  void demoEnable();
  void demoTableOff();
  void demoEndStep();
  void ShowLecturePage();
  void stepPage(int delta);
  void printLecturePage();
  void placeTutor();
  void printHints(int level, bool fromMenu = true);
  void printSolution();
  // shell::SetHooks: the backdrop and the table's place, the caption and
  // menus, the counter or score board with the data and answer windows, the
  // Submit caption and the first question.
  void PrepareSet(shell::SessionMode mode, int level) override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void ShowSubmitCaption(const std::string& caption) override;
  void FirstProblem(shell::SessionMode mode) override;
  // shell::SessionView: the answer form's question, the boxes, the lock of
  // the work, the score board, the wrong-answer box, the answer shown, a new
  // question, the hint or solution from the box, the end of a set.
  std::string QuestionShown() override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override { return NextProblem(); }
  shell::ShownPiece NextProblem() override;
  shell::ShownPiece ContinuePracticing() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;
  void EndSession();
  shell::ShownPiece PickLearningQuestion();
  void ResetScoreBoard();
  void backToIdle();
  void setCaption();
  void placeTable();
  void scrollTableHome();
  void focusAnswer();
  void focusDemo();
  void printDataForm();
  void answerKeyPress(int& keyAscii);
  void answerKeyDown(int& keyCode, int shift);
  int message(const std::string& text, int flags, const std::string& title);
  const char* modeName() const;
  // The mode as the windows number it: 0 idle, 1 demonstration, 2 practice, 3 certification.
  int modeNumber() const;

  forms::RandomSource& random_;
  LearnrateState s_;
  shell::SessionEngine session_{SessionRules()};
  shell::SessionCommands commands_{session_, *this, kTitle};
  // A right answer moves on at once; a hint or solution from the wrong-answer
  // box keeps the work locked until the Tutor window is closed.
  shell::SessionDriver driver_{session_, *this, {true, true}};
  bool firstProblem_ = false;  // the set's first question is being put up
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<AnswerForm> answer_;
  std::unique_ptr<DataForm> data_;
  std::unique_ptr<QuestionCounter> counter_;
  std::unique_ptr<TableForm> table_;
  std::unique_ptr<TableForm> table2_;
  std::unique_ptr<TableHelp> help_;
  std::unique_ptr<TutorWindow> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::string demoText_;  // the step's narration as printed
  std::string demoData_;  // the example as the Data window shows it
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
};

}  // namespace learnrate::ui
