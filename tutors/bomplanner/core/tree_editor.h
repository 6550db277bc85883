#pragma once
// The student's editing of the product tree in the work area, without the
// windows: naming nodes from the problem grid, the branch buttons, selection
// by mouse, Delete, Undo, Clear or Reset, and the level moves of the second
// step. Each action returns the message the work area shows ("" for none)
// and leaves the states of the controls it decides in `controls`.

#include <string>

#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/tree.h"

namespace bomplanner {

struct EditorControls {
  bool branches = true;  // the four branch buttons and their label
  bool undo = false;
  bool deleteButton = false;
  bool clear = false;
  bool productCellUsed = false;  // the product's cell of the problem grid shown black
};

struct EditReply {
  std::string message;
  bool information = false;  // the information icon
  bool redraw = false;       // the tree changed or the selection moved
};

class TreeEditor {
 public:
  TreeEditor(ProductTree& tree, const PlanningProblem& problem) : tree_(tree), problem_(problem) {}

  int SelectedNode = 0;  // -1 none, 0 the root (none in step 2)
  int PriorNode = 0;
  int UndoNode = 0;
  int Step2PriorNode = 0;
  bool TreeEditing = false;
  bool UndoBranches = false, UndoNaming = false, UndoSelection = false;
  bool UndoMoveUp = false, UndoMoveDown = false, UndoStep2Selection = false;
  bool NamingContinues = false;
  int StartPictureWidth = 1965;
  EditorControls controls;

  // A new problem: the root alone, selected, in a picture of this width.
  void NewProblem(int pictureWidth);
  // A click on a cell of the problem grid in tree construction.
  EditReply PickCell(int col, int row);
  // Branch button k (1 to 4).
  EditReply AddBranches(int count);
  // A mouse press and click at a point of the tree picture (twips).
  EditReply Select(int step, int x, int y);
  EditReply Delete();
  EditReply Undo(int step);
  // Clear (step 1) or Reset (step 2).
  EditReply Clear(int step);
  // The level moves; a node may not go below `lowestY`.
  EditReply MoveUp();
  EditReply MoveDown(int lowestY);
  // Step 2 begins on the tree as it stands (the student's or the correct one).
  void BeginLevelCoding();
  // Replaces the student's tree by the correct one.
  void ShowCorrectTree();

 private:
  void selectForBranching(int node);
  ProductTree& tree_;
  const PlanningProblem& problem_;
};

}  // namespace bomplanner
