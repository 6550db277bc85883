#pragma once
// The frame of the tree-solving lesson: its sessions (one problem each), the
// payoff, expected-value and decision panels and the checks of their answers.

#include <string>

#include "lessons/decisiontree/lib/frame/tree_frame.h"
#include "lessons/decisiontree/lib/solve_bank.h"
#include "lessons/decisiontree/lib/solve_check.h"

namespace decisiontree {

class SolveLesson : public TreeFrame {
 public:
  SolveLesson();

  SolveState solve;
  SolveBank bank{ledgerServices};
  std::string ProblemText;
  int ProblemsSolved = 0;
  bool AnswerGiven = false;
  double TypedAnswer = 0;
  std::string typedText;
  int chosenIndex = 0;
  win32::HWND payoffPanel = nullptr;
  win32::HWND expectedPanel = nullptr;
  win32::HWND decisionPanel = nullptr;

  const Tree& ShownTree() const override { return solve.student; }
  const BranchNameTable& ShownNames() const override { return solve.names; }
  int ShownSelection() const override { return solve.SelectedNode; }

  void AddResources(win32::HINSTANCE instance) override;
  void CreateLessonWindows() override;
  void InitLessonState() override;
  void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument) override;
  void ShowProblemStatus() override;
  void DestroyLessonWindows() override;
  win32::LRESULT WindowProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam) override;
  void AddScriptVerbs(platform::gui::Script& script) override;

  void StartSolveSession(int command);
  void NewProblem();
  // Places and shows the panel of the node being answered.
  void PresentNode();
  void CheckAnswer(int command);
  void NextNode();
  void Evaluate();
  void CloseSession();
  // The question of the current panel as displayed.
  std::string Question() const;
  // The right answer of the current node (for the test script).
  std::string ModelAnswer();
};

}  // namespace decisiontree
