// The student's tree editing: naming from the problem grid, branches,
// selection, delete, the level moves, and undo of each kind of action.
#include "tutors/bomplanner/core/tree_editor.h"

#include <gtest/gtest.h>

namespace bomplanner {
namespace {

// The editor is built from the tree and the problem, so both must be declared before it. The
// problem is only filled in the constructor's body, which is why NewProblem has to follow the
// generation.
struct Fixture {
  PlanningProblem problem;
  ProductTree tree;
  TreeEditor editor{tree, problem};
  Fixture() {
    forms::TwisterRandom random(3);
    problem = GeneratePlanningProblem(random, 1);
    editor.NewProblem(1965);
  }
  // The centre of a node's box.
  EditReply click(int step, int i) {
    // The position is read at the time of the click, so the helper still hits a node after a level
    // move.
    const TreeNode& n = tree.WorkTree[static_cast<std::size_t>(i)];
    return editor.Select(step, n.x + kNodeWidth / 2, n.y + kNodeHeight / 2);
  }
};

TEST(TreeEditor, NamingWalksThroughASiblingGroup) {
  Fixture f;
  // The three new nodes get indices 1 to 3 under the product at 0, and the selection passes to the
  // first of them.
  EXPECT_EQ(f.editor.AddBranches(3).message, "");
  EXPECT_EQ(f.editor.SelectedNode, 1);
  f.editor.PickCell(4, 2);
  // Four characters keep the letter and its quantity and drop the comma that separates grid cells.
  EXPECT_EQ(f.tree.WorkTree[1].name, f.problem.GridCell(4, 2).substr(0, 4));
  EXPECT_EQ(f.editor.SelectedNode, 2) << "naming moves on to the next node";
  // A used cell is refused with its two-line message.
  EXPECT_EQ(f.editor.PickCell(4, 2).message,
            "This component has already been selected.\nYou can select only those components "
            "that are in blue.");
  EXPECT_EQ(f.editor.PickCell(7, 2).message,
            "Please select a component.\nClick on a blue component to select it.");
  // The two refused picks left the selection on node 2, so these picks name nodes 2 and 3 and
  // complete the group.
  f.editor.PickCell(5, 2);
  f.editor.PickCell(6, 2);
  EXPECT_EQ(f.editor.SelectedNode, 1) << "the group complete: back to its first node";
  // Renaming a node frees its old cell.
  f.editor.SelectedNode = 1;
  EXPECT_EQ(f.editor.PickCell(4, 3).message, "");
  EXPECT_FALSE(f.tree.cells.used(4, 2));
  EXPECT_TRUE(f.tree.cells.used(4, 3));
}

TEST(TreeEditor, BranchRefusals) {
  Fixture f;
  f.editor.SelectedNode = -1;
  EXPECT_EQ(f.editor.AddBranches(2).message,
            "Please select a component and then click to draw its branches.");
  f.editor.SelectedNode = 0;
  f.editor.AddBranches(2);
  // Adding branches moved the selection to a new node. It is put back on the product, which now
  // has branches and must refuse more.
  f.editor.SelectedNode = 0;
  // Cleared by hand so that the value checked below can only come from the refused call.
  f.editor.UndoBranches = false;
  EXPECT_EQ(f.editor.AddBranches(1).message,
            "Please select a component and then click to draw its branches.");
  EXPECT_TRUE(f.editor.UndoBranches) << "set all the same";
  f.editor.SelectedNode = 1;
  EXPECT_EQ(f.editor.AddBranches(1).message,
            "Please click on the Components list to name a component before drawing its "
            "branches.");
  f.editor.SelectedNode = 0;
  EXPECT_EQ(f.editor.Delete().message, "You cannot delete the final product.");
  EXPECT_FALSE(f.editor.controls.undo);
}

TEST(TreeEditor, UndoOfEachKindOfAction) {
  // Branches.
  {
    // Each block starts with a fresh fixture, so that its undo meets no action left over from
    // another kind. The argument of Undo is the step being worked on.
    Fixture f;
    f.editor.AddBranches(2);
    f.editor.Undo(1);
    EXPECT_EQ(f.tree.LastNode, 0);
    EXPECT_FALSE(f.tree.WorkTree[0].hasChildren());
    EXPECT_EQ(f.editor.SelectedNode, 0);
  }
  // A naming.
  {
    Fixture f;
    f.editor.AddBranches(2);
    f.editor.PickCell(4, 2);
    f.editor.Undo(1);
    EXPECT_EQ(f.tree.WorkTree[1].name, "");
    EXPECT_FALSE(f.tree.cells.used(4, 2));
    // Naming had moved the selection on to node 2, so undo must restore the selection as well as
    // the name and the cell.
    EXPECT_EQ(f.editor.SelectedNode, 1);
  }
  // A selection.
  {
    Fixture f;
    f.editor.AddBranches(2);
    f.click(1, 2);
    EXPECT_EQ(f.editor.SelectedNode, 2);
    f.editor.Undo(1);
    EXPECT_EQ(f.editor.SelectedNode, 1);
  }
  // A delete.
  {
    Fixture f;
    f.editor.AddBranches(2);
    f.editor.PickCell(4, 2);
    f.editor.PickCell(5, 2);
    f.click(1, 1);
    f.editor.Delete();
    // LastNode is the highest index in use, with the product at 0. Two branches make it 2, and
    // deleting one brings it to 1.
    EXPECT_EQ(f.tree.LastNode, 1);
    EXPECT_EQ(f.editor.SelectedNode, -1);
    f.editor.Undo(1);
    EXPECT_EQ(f.tree.LastNode, 2);
    // Undoing the delete must also mark the node's grid cell as used again, or the same component
    // could be picked twice.
    EXPECT_TRUE(f.tree.cells.used(4, 2));
  }
  // The level moves and a step-2 selection.
  {
    Fixture f;
    // Level coding needs a complete tree, so the correct one is put in place before step 2 begins.
    f.editor.ShowCorrectTree();
    f.editor.BeginLevelCoding();
    // The search starts after the product and stops at the first node without children, which a
    // finite tree is sure to have.
    int leaf = 1;
    while (f.tree.WorkTree[leaf].hasChildren()) ++leaf;
    const int y = f.tree.WorkTree[leaf].y;
    f.click(2, leaf);
    ASSERT_EQ(f.editor.SelectedNode, leaf);
    EXPECT_EQ(f.editor.MoveDown(3500).message, "");
    // One level is 600 units of y, and the argument of MoveDown is the lowest y a node may reach.
    EXPECT_EQ(f.tree.WorkTree[leaf].y, y + 600);
    f.editor.Undo(2);
    EXPECT_EQ(f.tree.WorkTree[leaf].y, y);
    // The undo has brought the leaf back to its starting level, and above that it may not rise.
    EXPECT_EQ(f.editor.MoveUp().message, "Cannot be moved to a higher level.");
    f.editor.MoveDown(3500);
    f.editor.MoveDown(3500);
    EXPECT_EQ(f.editor.MoveUp().message, "");
    f.editor.Undo(2);
    // Two moves down and one up leave the leaf at y + 600. Undo takes back only the move up, which
    // gives y + 1200.
    EXPECT_EQ(f.tree.WorkTree[leaf].y, y + 1200);
    f.click(2, 1);
    EXPECT_EQ(f.editor.SelectedNode, 1);
    f.editor.Undo(2);
    EXPECT_EQ(f.editor.SelectedNode, leaf);
    // Reset brings the tree back as step 2 began.
    f.editor.Clear(2);
    EXPECT_EQ(f.tree.WorkTree[leaf].y, y);
    // A level no lower than the limit allows.
    f.click(2, 1);
    // Ten moves would add 6000 without the limit. The bound is then checked on every node below
    // the product, not just on the one moved.
    for (int i = 0; i < 10; ++i) f.editor.MoveDown(3500);
    for (int i = 1; i <= f.tree.LastNode; ++i) EXPECT_LE(f.tree.WorkTree[i].y, 3500);
  }
}

TEST(TreeEditor, ClearStartsTheTreeAgain) {
  Fixture f;
  f.editor.AddBranches(3);
  f.editor.PickCell(4, 2);
  // Clearing in step 1 goes back to the bare product and frees the grid cells, whereas in step 2
  // it keeps the tree and restores its levels.
  f.editor.Clear(1);
  EXPECT_EQ(f.tree.LastNode, 0);
  EXPECT_EQ(f.tree.WorkTree[0].name, f.problem.ProductName);
  EXPECT_FALSE(f.tree.cells.used(4, 2));
  EXPECT_EQ(f.editor.SelectedNode, 0);
  EXPECT_TRUE(f.editor.controls.branches);
}

}  // namespace
}  // namespace bomplanner
