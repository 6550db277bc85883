#pragma once
// The program reliable on its windows: the start-up from the index program,
// the main window's menus and tool bar, the session windows laid out by mode,
// the drawings of the system, the answer box with its filters, the
// wrong-answer box, the locking of the controls around every box, and the
// enrolment library's certificate calls.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/language/random.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "tutors/reliable/engine/answer_entry.h"
#include "tutors/reliable/engine/drawing_editor.h"
#include "tutors/reliable/engine/session.h"

namespace forms {
class TextBox;
}

namespace reliable::ui {

class MainWindow;
class SystemsWindow;
class QuestionWindow;
class StepWindow;
class StatusWindow;
class ProblemWindow;
class AnswerBox;
class WorkArea;
class InputDialog;
class CorrectAnswerForm;
class TutorWindow;
class HelpWindow;
class DemoWindow;

class ReliableTutor final : public SessionHost, public EditorHost {
 public:
  explicit ReliableTutor(forms::RandomSource& random);
  ~ReliableTutor() override;

  // Main: the launch gate, the title, the instance check, the version texts,
  // the main window and the splash, then the menus.
  void Start(std::string_view commandLine);

  Session& session() { return *session_; }
  MainWindow& Form_StartUp() { return *main_; }
  AnswerBox& ReliabilityBox() { return *answer_; }
  SystemsWindow& Systems() { return *systems_; }
  WorkArea& frmAnswer() { return *work_; }
  TutorWindow& tutor() { return *tutor_; }
  HelpWindow& Help() { return *help_; }
  DemoWindow& demo() { return *demo_; }
  DrawingEditor& Editor() { return editor_; }
  // Answers the script gives before the input dialog asks, in order.
  std::deque<std::string> pendingInputs;

  // Menus and tool bar.
  void StartDemonstration();
  void EndDemonstration();
  void Calculator(bool fromButton);
  void CalculatorHelp(bool fromButton);
  void ToggleToolbar();
  void PrintCertificate();
  void ChooseSeries();
  void About();
  bool ConfirmQuit();

  // The answer box of levels A and B.
  void SubmitAnswerBox();
  void TutorAnswerBox();
  void EndAnswerBox();

  // The work area.
  void SubmitWorkArea();
  void EndWorkArea();
  void ChooseTool(int tool);
  void ToolMenu(int tool);
  void ToggleAxes();
  void ClearDrawing();
  // The work area's Help: the drawing-tool help, modal over the main window.
  void ToolHelp();
  void DrawingPress(int button, double x, double y);
  void DrawingMove(int button, double x, double y);
  void DrawingRelease(int button, double x, double y);
  void DrawingKey(int key);

  // EditorHost.
  std::string Input(const std::string& request) override;
  int Message(const std::string& text, int flags) override;
  void Beep() override;
  void Provisional(double x, double y, bool component) override;

  // SessionHost.
  int Ask(const std::string& text, int flags, const std::string& title) override;
  void Lock(bool locked) override;
  int WrongBox() override;
  int ExplainError() override;
  void ProblemMade() override;
  void StepAdvanced(int finishedStep) override;
  void CorrectAnswerShown() override;
  void StrikesChanged() override;
  void SessionEnded(bool keepMenus) override;
  void ShowCertCode(int firstShowing) override;
  bool RegisterCertCode() override;
  bool DrawingEmpty() override;
  bool DrawingCorrect() override;
  std::string DrawingListing() override;

 private:
  void showBackdrop(bool on);
  void demoStep(int step);
  void demoTick(int timer);
  void demoPracticeImitation();
  void disableDemoControls();
  void enableDemoControls();
  void disableControls();
  void enableControls();
  void layoutModeWindows();
  void focusModeWindow();
  void drawLevelA();
  void drawLevelB();
  void markLevelBStep(int finishedStep);
  void showLevelBAnswer();
  void resetAnswerBox();
  void recordShown(int step, const std::string& text);
  void prepareWorkArea();
  void showLevelCProblem();
  void advanceWorkAreaStep(int finished);
  void showLevelCAnswer();
  void refreshDrawing();
  void refreshTools();
  void updateCounters();
  bool pointerBusy() const { return pointerBusy_; }
  void openTutor();
  void bindAnswerFilters(forms::TextBox& box, const EntryTexts& texts, std::string& lastValid,
                         std::function<void()> submit);

  forms::RandomSource& random_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<SystemsWindow> systems_;
  std::unique_ptr<QuestionWindow> qnumber_;
  std::unique_ptr<StepWindow> level_;
  std::unique_ptr<StatusWindow> status_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<AnswerBox> answer_;
  std::unique_ptr<WorkArea> work_;
  std::unique_ptr<InputDialog> input_;
  std::unique_ptr<CorrectAnswerForm> correct_;
  std::unique_ptr<TutorWindow> tutor_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<DemoWindow> demo_;
  int demoWorkButton_ = 1;  // the work-area button lit by step 8 when the controls froze
  DrawingEditor editor_{*this};
  bool pointerBusy_ = false;
  bool settingTools_ = false;  // the buttons' own clicks while the program sets them
  int drawingError_ = 0;       // the code of the last submitted drawing's first fault
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
  int locks_ = 0;
  bool laidOut_ = false;
  bool ending_ = false;
  bool restoringText_ = false;
};

}  // namespace reliable::ui
