/*
 * Turns clicks and button presses into changes of the shared ProductTree and tracks what is
 * selected and what can be undone. NewProblem resets the tree and places the root; AddBranches
 * then creates unnamed children, PickCell names them and Select moves the selection. The Undo
 * flags tell Undo which kind of action to reverse. BeginLevelCoding starts step 2, where MoveUp
 * and MoveDown change only heights and Clear returns to the saved starting tree.
 */
#include "tutors/bomplanner/core/tree_editor.h"

#include <cmath>

namespace bomplanner {
namespace {

// The index is not checked, so -1 for no selection has to be ruled out before the call.
TreeNode& node(ProductTree& t, int i) { return t.WorkTree[static_cast<std::size_t>(i)]; }

}  // namespace

void TreeEditor::NewProblem(int pictureWidth) {
  tree_.ResetAll();
  tree_.CountComponents(problem_);
  StartPictureWidth = pictureWidth;
  // A width of 1965 gives 582.5, which rounds to the even 582.
  tree_.PlaceRoot(problem_, static_cast<int>(std::nearbyint((pictureWidth - 800) / 2.0)));
  SelectedNode = PriorNode = UndoNode = Step2PriorNode = 0;
  UndoBranches = UndoNaming = UndoSelection = false;
  UndoMoveUp = UndoMoveDown = UndoStep2Selection = false;
  NamingContinues = false;
  TreeEditing = true;
  controls = {};
  controls.branches = true;
  controls.productCellUsed = true;
}

// Clearing NamingContinues keeps PickCell from stepping on to the next index after this selection.
void TreeEditor::selectForBranching(int n) {
  if (n == 0) return;
  UndoNode = SelectedNode;
  SelectedNode = n;
  NamingContinues = false;
}

EditReply TreeEditor::PickCell(int col, int row) {
  TreeEditing = true;
  if (tree_.LastNode == 0 && SelectedNode == 0) {
    if (col == 1 && row == 2) {
      controls.clear = true;
      controls.productCellUsed = true;
      tree_.PlaceRoot(problem_, 400);
      tree_.WorkTree[0].parent = -1;
      controls.branches = true;
      return {"", false, true};
    }
    return {};
  }
  if (SelectedNode > 0) {
    if (col <= 3) return {};
    controls.undo = true;
    if (tree_.cells.used(col, row))
      return {
          "This component has already been selected.\nYou can select only those components "
          "that are in blue.",
          false, false};
    if (problem_.GridCell(col, row).empty())
      return {"Please select a component.\nClick on a blue component to select it.", false, false};
    const int named = SelectedNode;
    tree_.NameNode(named, problem_, col, row);
    NamingContinues = true;
    const int parent = node(tree_, named).parent;
    if (parent >= 0) {
      // Once all siblings have names, the first of them is selected for branching. With children 1
      // to 3, naming 1 selects 2, naming 2 selects 3 and naming 3 selects 1.
      bool allNamed = true;
      const TreeNode& p = node(tree_, parent);
      for (int c = p.firstChild; c <= p.lastChild && c != 0; ++c)
        if (node(tree_, c).name.empty()) allNamed = false;
      if (allNamed) selectForBranching(p.firstChild);
    }
    if (NamingContinues && named + 1 <= tree_.LastNode) {
      UndoNaming = true;
      UndoBranches = UndoSelection = false;
      // Undo clears the name of this node and selects it again.
      UndoNode = named;
      SelectedNode = named + 1;
    }
    return {"", false, true};
  }
  return {"Please select a component and then click to name it.", true, false};
}

EditReply TreeEditor::AddBranches(int count) {
  const EditReply noSelection{"Please select a component and then click to draw its branches.",
                              true, false};
  if (SelectedNode == -1) return noSelection;
  UndoBranches = true;
  UndoNaming = UndoSelection = false;
  const TreeNode& selected = node(tree_, SelectedNode);
  if (SelectedNode == 0 && selected.hasChildren()) return noSelection;
  if (selected.hasChildren()) {
    SelectedNode = PriorNode;
    return {"This component already has a branch and cannot have further branches.", false, true};
  }
  if (!TreeEditing) return {};
  // Every component needs a name before the tree grows below any of them. The root is exempt, as
  // it has no children at this point.
  if (SelectedNode != 0)
    for (int i = 1; i <= tree_.LastNode; ++i)
      if (node(tree_, i).name.empty())
        return {
            "Please click on the Components list to name a component before drawing its "
            "branches.",
            false, false};
  const int parent = SelectedNode;
  // The copy must be taken before the nodes are added; Undo compares its node count with the
  // current one.
  tree_.SaveUndoTree(0);
  if (!tree_.AddBranches(parent, count))
    return {"The product tree has no room for more components.", true, false};
  controls.undo = controls.deleteButton = controls.clear = true;
  UndoNode = parent;
  SelectedNode = node(tree_, parent).firstChild;
  return {"", false, true};
}

EditReply TreeEditor::Select(int step, int x, int y) {
  if (step == 1) {
    PriorNode = SelectedNode;
    const int hit = tree_.HitNode(x, y);
    if (hit < 0) return {};
    UndoSelection = true;
    UndoNaming = UndoBranches = false;
    UndoNode = SelectedNode;
    SelectedNode = hit;
    if (tree_.LastNode > 0) controls.undo = true;
    if (TreeEditing) {
      const bool children = node(tree_, hit).hasChildren();
      if (hit != 0 || children) controls.branches = !children;
    }
    return {"", false, true};
  }
  // A selection of 0 is not recorded, so picking the same node again after deselecting it keeps a
  // pending move undoable.
  if (SelectedNode != 0) PriorNode = Step2PriorNode = SelectedNode;
  for (int i = 0; i <= tree_.LastNode; ++i) {
    const TreeNode& n = node(tree_, i);
    const bool inX = x >= n.x && x <= n.x + kNodeWidth;
    if (inX && y >= n.y && y <= n.y + kNodeHeight) {
      SelectedNode = i;
      if (i != Step2PriorNode) {
        UndoStep2Selection = true;
        UndoMoveUp = UndoMoveDown = false;
      }
      break;
    }
    // A point in a node's column but above or below its box deselects, though a later node may
    // still be hit. A point outside all columns leaves the selection as it was.
    if (inX) SelectedNode = 0;
  }
  if (SelectedNode != 0) controls.undo = true;
  return {"", false, true};
}

EditReply TreeEditor::Delete() {
  const TreeNode& root = node(tree_, 0);
  // Deleting the root's only child leaves the root alone, so branches are offered again and
  // nothing deletable remains.
  if (SelectedNode == 1 && root.firstChild == 1 && root.lastChild == 1) {
    controls.branches = true;
    controls.deleteButton = false;
  }
  controls.undo = true;
  // Shares this flag with AddBranches, since both are undone by restoring the whole saved tree.
  UndoBranches = true;
  tree_.SaveUndoTree(0);
  if (SelectedNode == -1 || SelectedNode == 0) {
    controls.undo = false;
    if (SelectedNode == -1)
      return {
          "You did not select any component to delete.  Please select a component and then "
          "delete.",
          false, false};
    return {"You cannot delete the final product.", true, false};
  }
  tree_.DeleteSubtree(SelectedNode);
  // The remaining nodes have been renumbered, so earlier indexes may now mean other nodes.
  SelectedNode = -1;
  PriorNode = 0;
  return {"", false, true};
}

EditReply TreeEditor::Undo(int step) {
  controls.undo = false;
  if (step == 1) {
    if (UndoBranches) {
      UndoBranches = false;
      // Fewer nodes in the copy means an addition is being undone. The selection goes to the
      // parent, which must be read before RestoreUndo empties the new nodes.
      if (tree_.UndoLastNode < tree_.LastNode && SelectedNode > 0)
        SelectedNode = node(tree_, SelectedNode).parent;
      controls.deleteButton = true;
      tree_.RestoreUndo();
      if (SelectedNode > tree_.LastNode) SelectedNode = -1;
    } else if (UndoNaming) {
      UndoNaming = false;
      TreeNode& n = node(tree_, UndoNode);
      // The cell has to be freed while the node still holds its column and row.
      if (n.gridCol != 0) tree_.cells.setUsed(n.gridCol, n.gridRow, false);
      n.name.clear();
      n.gridCol = n.gridRow = 0;
      SelectedNode = UndoNode;
    } else if (UndoSelection) {
      UndoSelection = false;
      SelectedNode = UndoNode;
      if (SelectedNode >= 0) controls.branches = !node(tree_, SelectedNode).hasChildren();
    }
    return {"", false, true};
  }
  if (step == 2 && SelectedNode != 0) {
    // The opposite move is applied to the selected node. That is the node moved, because Select
    // drops both move flags when another one is picked.
    if (UndoMoveUp) {
      UndoMoveUp = UndoMoveDown = false;
      ProductTree::MoveSubtreeDown(tree_.WorkTree, SelectedNode);
    } else if (UndoMoveDown) {
      UndoMoveUp = UndoMoveDown = false;
      ProductTree::MoveSubtreeUp(tree_.WorkTree, SelectedNode);
    } else if (UndoStep2Selection) {
      UndoStep2Selection = false;
      SelectedNode = Step2PriorNode;
    }
  }
  return {"", false, true};
}

// Step 1 keeps ComponentCount, because the problem is the same and CheckTree still compares
// against it.
EditReply TreeEditor::Clear(int step) {
  if (step == 1) {
    controls.undo = controls.deleteButton = false;
    tree_.WorkTree = tree_.UndoTree = tree_.Step2StartTree = TreeTable{};
    tree_.PlaceRoot(problem_, static_cast<int>(std::nearbyint((StartPictureWidth - 650) / 2.0)));
    controls.branches = true;
    SelectedNode = UndoNode = PriorNode = 0;
    tree_.LastNode = tree_.CorrectLastNode = 0;
    TreeEditing = true;
    controls.productCellUsed = true;
    tree_.cells.clear();
    return {"", false, true};
  }
  if (step == 2) {
    for (int i = 0; i <= tree_.CorrectLastNode; ++i)
      tree_.WorkTree[static_cast<std::size_t>(i)] =
          tree_.Step2StartTree[static_cast<std::size_t>(i)];
    SelectedNode = Step2PriorNode = 0;
    return {"", false, true};
  }
  return {};
}

EditReply TreeEditor::MoveUp() {
  if (SelectedNode == 0)
    return {
        "No component is selected.\nPlease select a component and then\nclick on up arrow to "
        "move it up.",
        true, false};
  const TreeNode& n = node(tree_, SelectedNode);
  // The node must stay at least one level below its parent. With the parent at 800, a node at 2000
  // may move to 1400, but there the test 800 < 800 fails.
  if (n.parent >= 0 && node(tree_, n.parent).y < n.y - kLevelStep) {
    UndoMoveUp = true;
    UndoMoveDown = false;
    controls.undo = controls.clear = true;
    ProductTree::MoveSubtreeUp(tree_.WorkTree, SelectedNode);
    return {"", false, true};
  }
  UndoMoveUp = UndoMoveDown = false;
  return {"Cannot be moved to a higher level.", true, false};
}

// Moves first and tests afterwards, because a descendant can pass the limit before the selected
// node does. With lowestY 2600, a node at 2000 pushes its child from 2600 to 3200, so the whole
// subtree goes back up.
EditReply TreeEditor::MoveDown(int lowestY) {
  if (SelectedNode == 0)
    return {
        "No component is selected.\nPlease select a component and then\nclick on down arrow "
        "to move it down.",
        true, false};
  ProductTree::MoveSubtreeDown(tree_.WorkTree, SelectedNode);
  for (int i = 1; i <= tree_.LastNode; ++i)
    if (node(tree_, i).y > lowestY) {
      UndoMoveUp = UndoMoveDown = false;
      ProductTree::MoveSubtreeUp(tree_.WorkTree, SelectedNode);
      return {"Cannot be level coded further.", true, false};
    }
  UndoMoveDown = true;
  UndoMoveUp = false;
  controls.undo = controls.clear = true;
  return {"", false, true};
}

// LastNode is settled first because the coding covers nodes 1 to LastNode. Only ReferenceTree is
// coded; WorkTree keeps its heights and is saved as the state to which Clear returns.
void TreeEditor::BeginLevelCoding() {
  if (tree_.CorrectTreeBuilt && tree_.CorrectLastNode > 0) tree_.LastNode = tree_.CorrectLastNode;
  tree_.SaveReferenceTree();
  tree_.ApplyLowLevelCoding(problem_.ProductName);
  if (tree_.LastNode < tree_.CorrectLastNode)
    tree_.LastNode = tree_.CorrectLastNode;
  else
    tree_.CorrectLastNode = tree_.ComponentCount;
  for (int i = 0; i <= tree_.CorrectLastNode; ++i)
    tree_.Step2StartTree[static_cast<std::size_t>(i)] = tree_.WorkTree[static_cast<std::size_t>(i)];
  for (int row = 2; row <= 11; ++row)
    for (int col = 4; col <= 7; ++col)
      if (!problem_.GridCell(col, row).empty()) tree_.cells.setUsed(col, row, true);
  SelectedNode = 0;
  Step2PriorNode = 0;
  UndoMoveUp = UndoMoveDown = UndoStep2Selection = false;
  controls.branches = false;
  controls.undo = controls.clear = false;
}

void TreeEditor::ShowCorrectTree() {
  if (!tree_.CorrectTreeBuilt) tree_.BuildCorrect(problem_);
  // BuildCorrect sets CorrectLastNode but not LastNode, so LastNode has to follow here.
  tree_.LastNode = tree_.CorrectLastNode;
}

}  // namespace bomplanner
