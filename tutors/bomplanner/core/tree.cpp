/*
 * Keeps a product tree as a flat table in which a parent refers to its children by an index range,
 * and builds, edits, lays out and checks such trees. BuildCorrect fills WorkTree from the problem
 * grid; PlaceRoot, AddBranches, NameNode and DeleteSubtree change it step by step. Both ways rely
 * on siblings being contiguous and lying after their parent. The flags in cells have to follow the
 * node names, so naming, deletion and undo update both. Low-level coding works on ReferenceTree,
 * which must share the numbering of WorkTree for CheckLevelCoding to compare them.
 */
#include "tutors/bomplanner/core/tree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/forms/language/format.h"

namespace bomplanner {
namespace {

// The flags ignore cells outside this range, which covers gridCol 0 of an unnamed node and the
// root's cell (2, 3).
bool validCell(int col, int row) { return col >= 4 && col <= 7 && row >= 2 && row <= 11; }

// Adds dy to the node and its descendants. Following only children with a larger index guarantees
// that the recursion ends.
void forSubtree(TreeTable& table, int node, int dy) {
  table[static_cast<std::size_t>(node)].y += dy;
  const TreeNode& n = table[static_cast<std::size_t>(node)];
  if (!n.hasChildren()) return;
  for (int c = n.firstChild; c <= n.lastChild && c < kTreeNodes; ++c)
    if (c > node) forSubtree(table, c, dy);
}

}  // namespace

bool ComponentCells::used(int col, int row) const {
  return validCell(col, row) && used_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void ComponentCells::setUsed(int col, int row, bool used) {
  if (validCell(col, row))
    used_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = used;
}

void ComponentCells::clear() { used_ = {}; }

void ProductTree::ResetAll() {
  WorkTree = UndoTree = Step2StartTree = ReferenceTree = TreeTable{};
  LastNode = CorrectLastNode = ComponentCount = UndoLastNode = UndoPictureWidth = 0;
  CorrectTreeBuilt = false;
  cells.clear();
  moves.clear();
}

void ProductTree::ClearTree(int last) {
  for (int i = 0; i <= std::min(last, kTreeNodes - 1); ++i)
    WorkTree[static_cast<std::size_t>(i)] = {};
}

void ProductTree::CountComponents(const PlanningProblem& p) {
  ComponentCount = 0;
  for (int row = 2; row <= 11; ++row)
    for (int col = 4; col <= 7; ++col)
      if (!p.GridCell(col, row).empty()) ++ComponentCount;
}

// CorrectLastNode being 0 marks the first call, which sets up the root and matches the full
// product name. Deeper calls match the first letter, so B(2) looks for the row whose column 1
// holds B.
void ProductTree::buildFrom(const PlanningProblem& p, std::string name, int parent) {
  CorrectTreeBuilt = true;
  int current = 0;
  if (CorrectLastNode != 0) {
    name = name.substr(0, 1);
    current = parent;
  } else {
    TreeNode& root = WorkTree[0];
    root.name = p.ProductName;
    root.y = kRootY;
    root.parent = parent;
    root.x = static_cast<int>(std::nearbyint((5340 - kNodeWidth) / 2.0));
  }
  for (int row = 2; row <= 11; ++row) {
    if (forms::Trim(p.GridCell(1, row)) != forms::Trim(name)) continue;
    // Column 4 decides whether the item has components. It is filled beyond this point, so the
    // first child added sets firstChild.
    if (p.GridCell(4, row).empty()) return;
    std::vector<int> added;
    // The bound keeps indexes at 30 or below and also ends the recursion for a grid in which an
    // item contains itself.
    for (int col = 4; col <= 7 && CorrectLastNode < kTreeNodes - 1; ++col) {
      const std::string cell = p.GridCell(col, row);
      if (cell.empty()) continue;
      const int n = ++CorrectLastNode;
      TreeNode& node = WorkTree[static_cast<std::size_t>(n)];
      node = {};
      node.parent = current;
      node.name = cell.substr(0, 4);
      node.gridCol = col;
      node.gridRow = row;
      node.mark = n;
      node.y = WorkTree[static_cast<std::size_t>(current)].y + kLevelStep;
      if (col == 4) WorkTree[static_cast<std::size_t>(current)].firstChild = n;
      WorkTree[static_cast<std::size_t>(current)].lastChild = n;
      added.push_back(n);
    }
    // The whole row is numbered before a child is expanded, which keeps siblings contiguous: a
    // root with three components gets 1 to 3, and the components of node 1 start at 4.
    for (int n : added) buildFrom(p, WorkTree[static_cast<std::size_t>(n)].name, n);
    return;
  }
}

void ProductTree::BuildCorrect(const PlanningProblem& p) {
  ClearTree(kTreeNodes - 1);
  CorrectLastNode = 0;
  WorkTree[0].name = p.ProductName;
  buildFrom(p, p.ProductName, -1);
  WorkTree[0].name = p.ProductName;
  int x = kLayoutStart;
  LayoutSubtree(0, x);
  ArrangeTree(CorrectLastNode);
  for (int row = 2; row <= 11; ++row)
    for (int col = 4; col <= 7; ++col) cells.setUsed(col, row, !p.GridCell(col, row).empty());
  SaveReferenceTree();
}

// x is the next free leaf position, shared through the recursion; only a leaf advances it. With A
// over C and D, and B beside A, starting at 400: A and C get 400, D 1200 and B 2000. CentreParents
// corrects A afterwards.
void ProductTree::LayoutSubtree(int node, int& x) {
  TreeNode& n = WorkTree[static_cast<std::size_t>(node)];
  if (n.hasChildren())
    for (int c = n.firstChild; c <= n.lastChild && c < kTreeNodes; ++c) {
      if (c <= node) continue;  // children always lie after their parent
      TreeNode& child = WorkTree[static_cast<std::size_t>(c)];
      child.y = n.y + kLevelStep;
      child.x = x;
      LayoutSubtree(c, x);
    }
  if (!n.hasChildren() && n.x >= x) x = n.x + kLeafSpacing;
}

// Runs from the highest index down so that children are centred before their parent reads them.
// Children at 400 and 1200 put A at 800; with its sibling B at 2000 the root lands on 1400.
void ProductTree::CentreParents(int last) {
  for (int i = std::min(last, kTreeNodes - 1); i >= 0; --i) {
    TreeNode& n = WorkTree[static_cast<std::size_t>(i)];
    if (!n.hasChildren()) continue;
    const double mid = WorkTree[static_cast<std::size_t>(n.firstChild)].x / 2.0 +
                       WorkTree[static_cast<std::size_t>(n.lastChild)].x / 2.0;
    n.x = static_cast<int>(std::nearbyint(mid));  // halves to the even neighbour
  }
}

// Groups nodes by level, y 800 being level 1 and 5600 level 9, then shifts the right one of two
// nodes with consecutive indexes if they are less than 800 apart. Centring comes first because the
// gaps are measured on centred positions.
void ProductTree::ArrangeTree(int last) {
  last = std::min(last, kTreeNodes - 1);
  CentreParents(last);
  std::vector<int> levels[10];
  for (int i = 1; i <= last; ++i) {
    const int y = WorkTree[static_cast<std::size_t>(i)].y;
    if (y < 800 || y > 5600 || (y - kRootY) % kLevelStep != 0) continue;
    levels[(y - kRootY) / kLevelStep].push_back(i);
  }
  for (int level = 1; level <= 9; ++level) {
    const std::vector<int>& row = levels[level];
    for (std::size_t k = 0; k < 9; ++k) {
      if (k >= row.size()) break;
      if (k + 1 >= row.size()) break;
      const int a = row[k], b = row[k + 1];
      if (b == a + 1 && WorkTree[static_cast<std::size_t>(b)].x <
                            WorkTree[static_cast<std::size_t>(a)].x + kLeafSpacing)
        ShiftRight(b);
    }
  }
}

// Moves the node right by one leaf width, its children by the same rule, and goes on through later
// siblings until it has moved a leaf.
void ProductTree::ShiftRight(int node) {
  const int parent = WorkTree[static_cast<std::size_t>(node)].parent;
  if (parent < 0 || parent >= node) return;
  const int last = WorkTree[static_cast<std::size_t>(parent)].lastChild;
  for (int i = node; i <= last && i < kTreeNodes; ++i) {
    TreeNode& n = WorkTree[static_cast<std::size_t>(i)];
    n.x += kLeafSpacing;
    if (!n.hasChildren()) break;
    if (n.firstChild > i) ShiftRight(n.firstChild);
  }
}

void ProductTree::SaveUndoTree(int pictureWidth) {
  UndoTree = WorkTree;
  UndoLastNode = LastNode;
  UndoPictureWidth = pictureWidth;
}

// The checks come before the first write, so a refusal leaves the tree as it was. New nodes go at
// the end: with LastNode 3 and count 2 the children are 4 and 5. With LastNode 28 two branches
// still fit, three do not.
bool ProductTree::AddBranches(int node, int count) {
  if (node < 0 || node > LastNode || count < 1 || count > 4) return false;
  if (LastNode + count > kTreeNodes - 1) return false;
  TreeNode& parent = WorkTree[static_cast<std::size_t>(node)];
  if (parent.hasChildren()) return false;
  parent.firstChild = LastNode + 1;
  parent.lastChild = LastNode + count;
  for (int k = 0; k < count; ++k) {
    const int n = ++LastNode;
    TreeNode& child = WorkTree[static_cast<std::size_t>(n)];
    child = {};
    child.mark = n;
    child.parent = node;
    child.y = parent.y + kLevelStep;
  }
  int x = kLayoutStart;
  LayoutSubtree(0, x);
  CentreParents(LastNode);
  return true;
}

// The mark of 1000 stands clear of live marks, which are node indexes of at most 30. The cells of
// the deleted nodes become free again.
void ProductTree::markDeleted(int node) {
  TreeNode& n = WorkTree[static_cast<std::size_t>(node)];
  n.mark = 1000;
  if (n.gridCol != 0) cells.setUsed(n.gridCol, n.gridRow, false);
  if (!n.hasChildren()) return;
  for (int c = n.firstChild; c <= n.lastChild && c < kTreeNodes; ++c)
    if (c > node) markDeleted(c);
}

// Lists the live children of a node together before going deeper, so siblings stay contiguous when
// list positions become the new indexes. Descending into a deleted child adds nothing, because its
// descendants are marked too.
void ProductTree::listSurvivors(int node, std::vector<int>& survivors) const {
  const TreeNode& n = WorkTree[static_cast<std::size_t>(node)];
  if (!n.hasChildren()) return;
  for (int c = n.firstChild; c <= n.lastChild && c < kTreeNodes; ++c)
    if (c > node && WorkTree[static_cast<std::size_t>(c)].mark < 100) survivors.push_back(c);
  for (int c = n.firstChild; c <= n.lastChild && c < kTreeNodes; ++c)
    if (c > node && WorkTree[static_cast<std::size_t>(c)].hasChildren())
      listSurvivors(c, survivors);
}

// If the root has children 1 to 3, node 2 has 4 and 5, and node 3 has 6, deleting 2 leaves the
// list 0, 1, 3, 6: old 3 becomes 2 and old 6 becomes 3.
void ProductTree::DeleteSubtree(int node) {
  if (node <= 0 || node > LastNode) return;
  markDeleted(node);
  std::vector<int> survivors{0};
  listSurvivors(0, survivors);
  auto newIndex = [&](int old) {
    const auto it = std::find(survivors.begin(), survivors.end(), old);
    return it == survivors.end() ? 0 : static_cast<int>(it - survivors.begin());
  };
  TreeTable scratch{};
  scratch[0].name = WorkTree[0].name;
  scratch[0].gridCol = WorkTree[0].gridCol;
  scratch[0].gridRow = WorkTree[0].gridRow;
  for (std::size_t k = 1; k < survivors.size(); ++k) {
    // Positions are not copied, as the layout at the end assigns them again.
    const TreeNode& old = WorkTree[static_cast<std::size_t>(survivors[k])];
    TreeNode& n = scratch[k];
    n.mark = static_cast<int>(k);
    n.parent = newIndex(old.parent);
    n.name = old.name;
    n.gridCol = old.gridCol;
    n.gridRow = old.gridRow;
    TreeNode& parent = scratch[static_cast<std::size_t>(n.parent)];
    // Child ranges are derived afresh from the parent links; a parent that lost all its children
    // keeps firstChild 0 and becomes a leaf.
    if (parent.firstChild == 0) parent.firstChild = static_cast<int>(k);
    parent.lastChild = static_cast<int>(k);
  }
  const int compactLast = static_cast<int>(survivors.size()) - 1;
  ClearTree(LastNode);
  for (int k = 0; k <= compactLast; ++k)
    WorkTree[static_cast<std::size_t>(k)] = scratch[static_cast<std::size_t>(k)];
  // This x lasts only if the root is left alone; otherwise ArrangeTree centres it over its
  // children.
  WorkTree[0].x = kLayoutStart;
  WorkTree[0].y = kRootY;
  LastNode = compactLast;
  int x = kLayoutStart;
  LayoutSubtree(0, x);
  ArrangeTree(compactLast);
}

// Freeing in a separate pass matters for a cell held in both trees, possibly by different nodes:
// it must end up used.
void ProductTree::RestoreUndo() {
  // Cells follow the restored tree: free everything the tree holds now, then
  // take what the copy holds.
  for (int i = 0; i <= LastNode; ++i) {
    const TreeNode& n = WorkTree[static_cast<std::size_t>(i)];
    if (n.gridCol != 0 && i != 0) cells.setUsed(n.gridCol, n.gridRow, false);
  }
  for (int i = UndoLastNode + 1; i <= LastNode; ++i) WorkTree[static_cast<std::size_t>(i)] = {};
  for (int i = 0; i <= UndoLastNode; ++i) {
    WorkTree[static_cast<std::size_t>(i)] = UndoTree[static_cast<std::size_t>(i)];
    const TreeNode& n = WorkTree[static_cast<std::size_t>(i)];
    if (i != 0 && n.gridCol != 0 && !n.name.empty()) cells.setUsed(n.gridCol, n.gridRow, true);
  }
  LastNode = UndoLastNode;
}

void ProductTree::MoveSubtreeDown(TreeTable& table, int node) {
  forSubtree(table, node, kLevelStep);
}
void ProductTree::MoveSubtreeUp(TreeTable& table, int node) {
  forSubtree(table, node, -kLevelStep);
}

// The old cell is freed before the new one is taken, so naming a node again from the same cell
// leaves that cell used.
void ProductTree::NameNode(int node, const PlanningProblem& p, int col, int row) {
  TreeNode& n = WorkTree[static_cast<std::size_t>(node)];
  if (n.gridCol != 0) cells.setUsed(n.gridCol, n.gridRow, false);
  n.name = p.GridCell(col, row).substr(0, 4);
  n.gridCol = col;
  n.gridRow = row;
  cells.setUsed(col, row, true);
}

// Resets the root's child range too, but leaves the other slots and LastNode alone.
void ProductTree::PlaceRoot(const PlanningProblem& p, int x) {
  TreeNode& root = WorkTree[0];
  root = {};
  root.x = x;
  root.y = kRootY;
  root.name = p.ProductName;
  root.parent = -1;
  root.gridCol = 2;
  root.gridRow = 3;
}

// Compares nodes pairwise by first letter, so quantities do not matter, and moves the higher one
// down with its subtree by the levels between them. For A(1) at y 800 and A(2) at y 2000, A(1)
// takes two steps and one LevelMove records fromLevel 1.
bool ProductTree::ApplyLowLevelCoding(const std::string& productName) {
  TreeTable& t = ReferenceTree;
  t[0].name = productName;
  std::vector<LevelMove> recorded;
  const int n = std::min(LastNode, kTreeNodes - 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const TreeNode& a = t[static_cast<std::size_t>(i)];
      const TreeNode& b = t[static_cast<std::size_t>(j)];
      if (a.name.empty() || b.name.empty() || a.name[0] != b.name[0] || a.y == b.y) continue;
      int u = a.y < b.y ? i : j;
      LevelMove move;
      // Rounding removes the root offset of 200: 800 / 600 is 1.33 and gives level 1.
      move.fromLevel = static_cast<int>(std::nearbyint(t[static_cast<std::size_t>(u)].y / 600.0));
      const int d = static_cast<int>(std::nearbyint(std::abs(a.y - b.y) / 600.0));
      for (int k = 0; k < d; ++k) {
        u = t[static_cast<std::size_t>(i)].y < t[static_cast<std::size_t>(j)].y ? i : j;
        MoveSubtreeDown(t, u);
        move.node = u;
      }
      recorded.push_back(move);
    }
  // When nothing moved, moves keeps its earlier content, so coding a tree that is already level
  // does not wipe the list.
  if (recorded.empty()) return false;
  moves = recorded;
  return true;
}

// The margins leave room for the node box: a lone root at y 200 ends at 500, inside the height of
// 520.
std::pair<int, int> ProductTree::PictureSize(int last) const {
  int width = 0, height = 0;
  for (int i = 0; i <= std::min(last, kTreeNodes - 1); ++i) {
    width = std::max(width, WorkTree[static_cast<std::size_t>(i)].x);
    if (i >= 1) height = std::max(height, WorkTree[static_cast<std::size_t>(i)].y);
  }
  return {width + 700, height + 520};
}

int ProductTree::HitNode(int x, int y) const {
  for (int i = 0; i <= LastNode; ++i) {
    const TreeNode& n = WorkTree[static_cast<std::size_t>(i)];
    if (x >= n.x && x <= n.x + kNodeWidth && y >= n.y && y <= n.y + kNodeHeight) return i;
  }
  return -1;
}

// Passes only if the node count equals the number of filled grid cells, each of those is used, and
// each node agrees with its grid row. Children may be in any order but must match with their
// quantity; a leaf's row must list no components.
bool CheckTree(const ProductTree& tree, const PlanningProblem& p) {
  if (tree.LastNode == 0 || tree.LastNode != tree.ComponentCount) return false;
  for (int row = 2; row <= 11; ++row)
    for (int col = 4; col <= 7; ++col)
      if (!p.GridCell(col, row).empty() && !tree.cells.used(col, row)) return false;
  for (int i = 0; i <= tree.LastNode; ++i) {
    const TreeNode& n = tree.WorkTree[static_cast<std::size_t>(i)];
    const std::string key = i == 0 ? forms::Trim(n.name) : n.name.substr(0, 1);
    int itemRow = 0;
    for (int row = 2; row <= 11 && itemRow == 0; ++row)
      if (forms::Trim(p.GridCell(1, row)) == key) itemRow = row;
    // Leaves need a row as well, so an item missing from column 1 fails the check.
    if (itemRow == 0) return false;
    if (n.hasChildren()) {
      for (int c = n.firstChild; c <= n.lastChild; ++c) {
        const std::string child = forms::Trim(tree.WorkTree[static_cast<std::size_t>(c)].name);
        bool found = false;
        for (int col = 4; col <= 7 && !found; ++col)
          found = !child.empty() && forms::Trim(p.GridCell(col, itemRow).substr(0, 4)) == child;
        if (!found) return false;
      }
    } else {
      for (int col = 4; col <= 7; ++col)
        if (!p.GridCell(col, itemRow).empty()) return false;
    }
  }
  return true;
}

// Compares heights index by index, so ReferenceTree must have been copied from the same numbering,
// as BeginLevelCoding does.
bool CheckLevelCoding(ProductTree& tree, const std::string& productName) {
  tree.ApplyLowLevelCoding(productName);
  for (int i = 1; i <= tree.LastNode; ++i)
    if (tree.WorkTree[static_cast<std::size_t>(i)].y !=
        tree.ReferenceTree[static_cast<std::size_t>(i)].y)
      return false;
  return true;
}

std::string TreeListing(const TreeTable& table, int last) {
  std::string out;
  for (int i = 1; i <= std::min(last, kTreeNodes - 1); ++i) {
    const TreeNode& n = table[static_cast<std::size_t>(i)];
    const int parent = std::max(0, n.parent);
    if (!out.empty()) out += "\n";
    out += table[static_cast<std::size_t>(parent)].name + " - " + (n.name.empty() ? "?" : n.name);
  }
  return out;
}

// Starts at index 0, unlike TreeListing, so the root has a line of its own.
std::string LevelListing(const TreeTable& table, int last) {
  std::string out;
  for (int i = 0; i <= std::min(last, kTreeNodes - 1); ++i) {
    const TreeNode& n = table[static_cast<std::size_t>(i)];
    if (!out.empty()) out += "\n";
    out += (n.name.empty() ? "?" : n.name) + " " + std::to_string(n.level());
  }
  return out;
}

}  // namespace bomplanner
