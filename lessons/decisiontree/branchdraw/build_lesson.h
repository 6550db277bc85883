#pragma once
// The frame of the tree-building lesson: its sessions (two problems in
// practice, accepted nodes counted in certification), the panels that answer
// a node (kind, number of branches, names, probabilities, confirmation), the
// mouse actions on the tree and the check of every confirmed node.

#include <string>

#include "lessons/decisiontree/lib/build_bank.h"
#include "lessons/decisiontree/lib/frame/tree_frame.h"
#include "lessons/decisiontree/lib/node_check.h"

namespace decisiontree {

inline constexpr int kIdleMode = 172;

class BuildLesson : public TreeFrame {
 public:
  BuildLesson();

  StudentBuild build;
  Tree model{kBuildTreeNodes};
  BranchNameTable names;
  BuildBank bank{ledgerServices};
  std::string ProblemText;

  int CurrentBranch = 0;
  int BranchCount = 0;
  int answering = 0;  // the node whose branches are being answered
  bool Dragging = false;
  int copySource = -1;
  bool copyProbabilities = false;  // a copy whose probabilities are asked again
  bool ClicksBlocked = false;
  bool FirstNodeHint = false;
  bool firstProblem = false;
  bool TryAgainOffered = false;
  int NodesDone = 0;
  int PracticeProblemsDone = 0;
  bool marksShown = false;
  NodeMarks marks;
  win32::HACCEL mainAccelerators = nullptr;
  win32::HACCEL arrowAccelerators = nullptr;

  win32::HWND kindPanel = nullptr;
  win32::HWND numberPanel = nullptr;
  win32::HWND namingPanel = nullptr;
  win32::HWND probPanel = nullptr;

  const Tree& ShownTree() const override { return build.tree; }
  const BranchNameTable& ShownNames() const override { return names; }
  int ShownSelection() const override { return build.SelectedNode; }

  void AddResources(win32::HINSTANCE instance) override;
  bool RegisterLessonClasses(win32::HINSTANCE instance) override;
  void CreateLessonWindows() override;
  void InitLessonState() override;
  void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument) override;
  void ShowProblemStatus() override;
  void DestroyLessonWindows() override;
  void PaintLesson(win32::HDC dc) override;
  win32::LRESULT WindowProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam) override;
  void AddScriptVerbs(platform::gui::Script& script) override;

  void StartBuildSession(int command);
  void NextProblem();
  void ProblemFinished();
  void Evaluate();
  void CloseSession();
  void CheckNode();
  void GoOn();  // after an accepted or solved node
  void ShowPanel(win32::HWND panel, int node, int which);
  void NameBranch();
  void CancelBranches();
  void LeftDown(int x, int y, bool control);
  void LeftUp(int x, int y);
  void RightDown(int x, int y);
  // The first open leaf, from node `first` on, whose widened click
  // rectangle holds the point; -1 when none.
  int OpenLeafAt(int x, int y, int first) const;
  // The right answer of an open leaf (or with `wrong` a wrong one), given
  // through the panels' commands.
  void AnswerAsModel(bool wrong);
};

}  // namespace decisiontree
