#pragma once
// The product tree: node tables of up to 31 nodes (index 0 the root), the
// correct tree built from the problem grid, layout, adding branches,
// deleting a subtree with renumbering, one level of undo, level moves, the
// low-level coding of a tree and the checks of the first two steps. All
// positions are twips of the tree picture; level = (y - 200) / 600.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tutors/bomplanner/core/problem.h"

namespace bomplanner {

struct TreeNode {
  int x = 0;
  int y = 0;
  std::string name;  // the product, or the component cell's first four characters: "B(2)"
  int gridCol = 0;   // problem-grid cell that named the node (0 while unnamed)
  int gridRow = 0;
  int firstChild = 0;  // 0: no children; the children are firstChild .. lastChild
  int lastChild = 0;
  int mark = 0;    // below 100 live; 1000 while being deleted
  int parent = 0;  // -1 for the root (0 once a delete compacted the tree)

  bool hasChildren() const { return firstChild != 0; }
  int level() const { return (y - 200) / 600; }
};

inline constexpr int kTreeNodes = 31;
using TreeTable = std::array<TreeNode, kTreeNodes>;

inline constexpr int kNodeWidth = 500;
inline constexpr int kNodeHeight = 300;
inline constexpr int kRootY = 200;
inline constexpr int kLevelStep = 600;
inline constexpr int kLayoutStart = 400;
inline constexpr int kLeafSpacing = 800;

// The problem grid's component cells (columns 4 to 7, rows 2 to 11): whether
// each is used by a node of the work tree (drawn black) or free (blue).
class ComponentCells {
 public:
  bool used(int col, int row) const;
  void setUsed(int col, int row, bool used);
  void clear();

 private:
  std::array<std::array<bool, 8>, 12> used_{};
};

// One recorded move of the low-level coding.
struct LevelMove {
  int node = 0;       // ReferenceTree index of the node moved
  int fromLevel = 0;  // its level before the move
};

class ProductTree {
 public:
  TreeTable WorkTree{}, UndoTree{}, Step2StartTree{}, ReferenceTree{};
  int LastNode = 0;
  int CorrectLastNode = 0;
  int ComponentCount = 0;
  bool CorrectTreeBuilt = false;
  int UndoLastNode = 0;
  int UndoPictureWidth = 0;
  ComponentCells cells;
  // The moves of the last low-level coding that moved anything (at most 10).
  std::vector<LevelMove> moves;

  // Every table and count back to nothing.
  void ResetAll();
  void ClearTree(int last);
  // Nodes of the problem grid's component cells.
  void CountComponents(const PlanningProblem& p);
  // The correct tree into WorkTree and ReferenceTree, laid out.
  void BuildCorrect(const PlanningProblem& p);
  // Places the descendants of a node; leaves from `x` in steps of 800.
  void LayoutSubtree(int node, int& x);
  void CentreParents(int last);
  void ArrangeTree(int last);
  void ShiftRight(int node);
  void SaveReferenceTree() { ReferenceTree = WorkTree; }
  void SaveUndoTree(int pictureWidth);
  // False (nothing changed) when the node has children or the table is full.
  bool AddBranches(int node, int count);
  // Deletes a node and its subtree and renumbers the rest (not the root).
  void DeleteSubtree(int node);
  // The undo copy back.
  void RestoreUndo();
  static void MoveSubtreeDown(TreeTable& table, int node);
  static void MoveSubtreeUp(TreeTable& table, int node);
  // Names a node from a problem-grid cell (the first four characters).
  void NameNode(int node, const PlanningProblem& p, int col, int row);
  // The root alone, at x, selected nothing.
  void PlaceRoot(const PlanningProblem& p, int x);

  // Low-level codes ReferenceTree nodes 1..LastNode in place; true when it moved anything.
  bool ApplyLowLevelCoding(const std::string& productName);

  // Picture size that holds nodes 0..last (width, height).
  std::pair<int, int> PictureSize(int last) const;
  // The first node whose box holds the point (the root within NodeWidth too); -1 none.
  int HitNode(int x, int y) const;

 private:
  void buildFrom(const PlanningProblem& p, std::string name, int parent);
  void listSurvivors(int node, std::vector<int>& survivors) const;
  void markDeleted(int node);
};

// Step 1: the student's tree against the problem grid.
bool CheckTree(const ProductTree& tree, const PlanningProblem& p);
// Step 2: codes the reference tree (again) and compares the levels.
bool CheckLevelCoding(ProductTree& tree, const std::string& productName);

// The tree as parent-child-quantity lines ("Chair - A(2)"), one a child, in index order.
std::string TreeListing(const TreeTable& table, int last);
// The levels: "A(2) 1" lines, one a node.
std::string LevelListing(const TreeTable& table, int last);

}  // namespace bomplanner
