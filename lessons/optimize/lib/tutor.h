#pragma once
// The formulation tutor of the two linear-programming lessons on the lesson
// shell: the objective-sense and variable dialogs, the problem window with
// its typed entries, checks, explanations and hints, and the formulation
// lists. A lesson derives from it and gives its problem bank, its hint
// writer and its texts.

#include <array>
#include <string>
#include <vector>

#include "lessons/lib/lesson_program.h"
#include "lessons/optimize/lib/answer_parser.h"
#include "lessons/optimize/lib/entry_check.h"
#include "lessons/optimize/lib/lp_problem.h"
#include "platform/base/transcript_verdict.h"

namespace formulation {

// Commands of the tutor's dialogs and the main window.
inline constexpr int kSenseAnswered = 2200;
inline constexpr int kVariablesDone = 2670;
inline constexpr int kEntryDone = 2680;
inline constexpr int kHintCommand = 1420;
inline constexpr int kExplainCommand = 1425;
inline constexpr int kFinishedCommand = 1660;
inline constexpr int kConstraintsCommand = 1620;
inline constexpr int kVariablesCommand = 1630;
inline constexpr int kChooseConstraint = 2230;

class FormulationTutor : public lessons::LessonProgram {
 public:
  FormulationTutor();

  LpProblem problem;
  FormulationState entry;
  ParsedAnswer parsed;
  TutorRules rules;
  std::string answerText;
  int noChoiceDialog = 0;
  std::array<int, 16> openEntries{};
  int lastMatched = -1;
  int senseChoice = kMinimize;
  std::array<int, 20> choiceMark{};
  int choiceCount = 0;
  int choicesDone = 0;
  int noVarsShown = 0;

  // --- what a lesson gives ---
  // The number of the current problem (the bank's numbering).
  virtual int CurrentProblemNumber() const = 0;
  // Builds the current problem into `problem`; false for an unknown number.
  virtual bool BuildProblem() = 0;
  // The hint or solution text of a row (-1 the objective) at a level.
  virtual std::string ExplainRow(int row, int level) const = 0;
  // Why the problem is minimized or maximized.
  virtual std::string SenseExplanation() const = 0;
  // The student left the problem in the middle (a dialog's Cancel with Yes,
  // or Quit Problem); the end of the problem has been posted.
  virtual void OnQuitProblem() {}

  // --- the shell's hooks ---
  void AddResources(win32::HINSTANCE instance) override;
  void CreateLessonWindows() override;
  void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument) override;
  void ComposeProblem() override;
  void BeginProblem() override;
  void OnSessionStart() override;
  void OnProblemEnd(bool completed) override;
  void AddScriptVerbs(platform::gui::Script& script) override;

  // --- pieces the dialogs share ---
  void ShowDialog(win32::HWND dialog, double x, double y);
  void HideCurrent(win32::HWND dialog);
  bool AskExit();  // the exit question of the mode; true for Yes
  void CorrectBox(const std::string& caption);
  void SetLessonFont(win32::HWND dialog, int item);
  void ShowLines(const std::string& what, const std::vector<std::string>& lines, int step);
  std::vector<std::string> ListLines(win32::HWND list) const;
  int ListOpenEntries(win32::HWND dialog, int item);
  int ListFormulation(win32::HWND dialog, int flag, int objectiveToo);
  int FillVariableChoices(win32::HWND dialog, int item);
  std::string EntryQuestion() const;
};

FormulationTutor& tutor();

}  // namespace formulation
