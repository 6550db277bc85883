/*
 * Keeps a tree as a flat array of nodes linked by index, without gaps while branches are added and
 * taken back. A node joins or leaves the used part through its parent link alone. Growing and
 * undoing branches bring links and spans up to date before LayOut, which reads both. For solving,
 * payoffs are first summed into the ends of path, and the value of any other node is then worked
 * out from its children's values, so children come before parents.
 */
#include "lessons/decisiontree/lib/tree_model.h"

#include <algorithm>
#include <functional>

#include "lessons/decisiontree/lib/tree_layout.h"

namespace decisiontree {

// The constructor relies on this, as children and branchProb have no initialisers of their own.
void DecisionNode::Clear() {
  parent = -1;
  children.fill(-1);
  branchProb.fill(-1.0);
  value = -1.0;
  kind = kUndetermined;
  label = -1;
  letter = kNoLetter;
  x = y = 0;
  modelNode = -1;
  span = 0;
  payoff = -1.0;
  pruned = 0;
}

int DecisionNode::ChildCount() const {
  int n = 0;
  while (n < kMaxChildren && children[static_cast<std::size_t>(n)] >= 0) ++n;
  return n;
}

Tree::Tree(int capacity) : nodes_(static_cast<std::size_t>(capacity)) {}

int Tree::UsedCount() const {
  int n = 1;
  while (n < Capacity() && nodes_[static_cast<std::size_t>(n)].parent >= 0) ++n;
  return n;
}

void Tree::ClearAll() {
  for (DecisionNode& node : nodes_) node.Clear();
}

void Tree::Scrub() {
  for (DecisionNode& node : nodes_) {
    node.Clear();
    node.kind = -1;
    node.x = node.y = -1;
    node.span = -1;
    node.pruned = 0;
  }
}

std::int32_t Tree::Extreme(char axis, bool largest) const {
  const int used = UsedCount();
  // Starting from the root gives a tree of one node a valid answer; an axis other than 'x' means
  // y.
  std::int32_t best = axis == 'x' ? nodes_[0].x : nodes_[0].y;
  for (int i = 1; i < used; ++i) {
    const DecisionNode& n = nodes_[static_cast<std::size_t>(i)];
    const std::int32_t v = axis == 'x' ? n.x : n.y;
    best = largest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

void WorkQueue::Push(int index) {
  // Both positions only move forward until ClearQueue, so the limit counts pushes since then, not
  // nodes waiting. A push beyond it is dropped without notice.
  if (write_ >= kCapacity) return;
  entries_[static_cast<std::size_t>(write_++)] = index;
}

int WorkQueue::Pop() {
  if (read_ >= write_) return kEmpty;
  return entries_[static_cast<std::size_t>(read_++)];
}

void StudentBuild::ResetStudentTree() {
  tree.ClearAll();
  nextIndex = 1;
  nextLetter = 'A';
  queue.ClearQueue();
  DecisionNode& root = tree[0];
  root.kind = kDecisionNode;
  root.span = kLeafSpan;
  root.letter = kNoLetter;
  root.label = -1;
  root.modelNode = 0;
  SelectedNode = 0;
  LayOut(tree);
}

bool StudentBuild::AddBranches(int node, int n) {
  n = std::clamp(n, 1, kMaxChildren);
  DecisionNode& parent = tree[node];
  int needed = 0;
  // Only empty slots need a new node, and room is checked before anything is written. With
  // nextIndex 68 and three empty slots, 71 exceeds the capacity of 70 and the call returns false.
  for (int i = 0; i < n; ++i) needed += parent.children[static_cast<std::size_t>(i)] == -1;
  if (nextIndex + needed > tree.Capacity()) return false;
  for (int i = 0; i < n; ++i) {
    std::int32_t& slot = tree[node].children[static_cast<std::size_t>(i)];
    if (slot != -1) continue;
    slot = nextIndex++;
    DecisionNode& child = tree[slot];
    child.Clear();
    child.parent = node;
    child.span = kLeafSpan;
    child.kind = kUndetermined;
    child.letter = nextLetter;
    nextLetter = nextLetter >= 'Z' ? 'A' : static_cast<std::uint8_t>(nextLetter + 1);
  }
  DecisionNode& p = tree[node];
  p.branchProb.fill(-1.0);
  p.value = -1.0;
  p.payoff = -1.0;
  for (int i = n; i < kMaxChildren; ++i) p.children[static_cast<std::size_t>(i)] = -1;
  // A leaf's span of 200 becomes n times 200, and every ancestor grows by the same amount: three
  // branches add 400. LayOut must come after this.
  ChangeSpan(node, (n - 1) * kLeafSpan);
  LayOut(tree);
  return true;
}

void StudentBuild::ReleaseNames(int n) {
  // Lowering the counter frees the highest indices, so the released nodes must be the last ones
  // created. Letters wrap the other way: from 'B', giving back three yields 63, plus 26 is 'Y',
  // the first of Y, Z, A.
  nextIndex -= n;
  int letter = nextLetter - n;
  while (letter < 'A') letter += 26;
  nextLetter = static_cast<std::uint8_t>(letter);
}

void StudentBuild::RemoveBranches(int node) {
  DecisionNode& p = tree[node];
  int n = 0;
  for (int i = 0; i < kMaxChildren; ++i) {
    const int c = p.children[static_cast<std::size_t>(i)];
    if (c < 0) break;
    // This takes the child out of UsedCount; its other fields stay until AddBranches clears the
    // slot for a new node.
    tree[c].parent = -1;
    ++n;
  }
  ReleaseNames(n);
  p.kind = node == 0 ? kDecisionNode : kUndetermined;
  // Brings the node back to a leaf's 200 and takes the same off its ancestors: a span of 600 gives
  // a delta of -400.
  ChangeSpan(node, kLeafSpan - p.span);
  p.children.fill(-1);
  LayOut(tree);
}

void StudentBuild::ChangeSpan(int node, int delta) {
  // A walk of at most the tree's size, so a damaged parent chain cannot loop.
  for (int steps = 0; node >= 0 && steps < tree.Capacity(); ++steps) {
    tree[node].span += delta;
    node = tree[node].parent;
  }
}

std::string LetterText(std::uint8_t letter) {
  if (letter == kNoLetter || letter == 0) return {};
  if (letter > 'Z') {
    // The character after 'Z' less 26 is 'A', giving "AA". The 50th letter of PlanSolveOrder, 'A'
    // + 49, becomes "XX".
    const char c = static_cast<char>(letter - 26);
    return std::string(2, c);
  }
  return std::string(1, static_cast<char>(letter));
}

void ComputeCumulativePayoffs(Tree& tree) {
  const int used = tree.UsedCount();
  for (int i = 1; i < used; ++i) {
    if (tree[i].kind != kEndOfPath) continue;
    double v = tree[i].payoff;
    int p = tree[i].parent;
    // The step limit ends the climb even if parent links form a loop. An end paying 500 under a
    // node of -100 and a root of 0 gets 400.
    for (int steps = 0; p >= 0 && steps < used; ++steps) {
      v += tree[p].payoff;
      p = tree[p].parent;
    }
    tree[i].value = v;
  }
}

double ExpectedValue(const Tree& tree, int node) {
  double sum = 0.0;
  const DecisionNode& n = tree[node];
  for (int i = 0; i < kMaxChildren && n.children[static_cast<std::size_t>(i)] >= 0; ++i)
    sum += n.branchProb[static_cast<std::size_t>(i)] *
           tree[n.children[static_cast<std::size_t>(i)]].value;
  return sum;
}

double BestChildValue(Tree& tree, int node, int* bestChild) {
  double best = -5e99;
  int bestIndex = -1;
  const DecisionNode& n = tree[node];
  const int count = n.ChildCount();
  for (int i = 0; i < count; ++i) {
    const int c = n.children[static_cast<std::size_t>(i)];
    // Strictly greater keeps the first of equals. For 120, 300, 300 the second child is reported
    // and the first pruned; the third is not, as the pass below compares values, not indices.
    if (tree[c].value > best) {
      best = tree[c].value;
      bestIndex = c;
    }
  }
  for (int i = 0; i < count; ++i) {
    const int c = tree[node].children[static_cast<std::size_t>(i)];
    tree[c].pruned = tree[c].value < best ? 1 : 0;
  }
  if (bestChild) *bestChild = bestIndex;
  return best;
}

void PlanSolveOrder(Tree& tree, int phase, SolveOrderList& order) {
  order.fill(-1);
  int count = 0;
  auto take = [&](int index) {
    // The list is one entry longer than this limit, so a -1 always closes it.
    if (count >= kSolveOrderSize) return;
    order[static_cast<std::size_t>(count)] = index;
    tree[index].letter = static_cast<std::uint8_t>('A' + count);
    ++count;
  };
  const int used = tree.UsedCount();
  if (phase == 1) {
    for (int i = 1; i < used; ++i)
      if (tree[i].kind == kEndOfPath) take(i);
    return;
  }
  // Post-order without recursion depth beyond the tree's own depth.
  std::function<void(int, int)> visit = [&](int index, int depth) {
    // Take a root 0 with children 1 (chance) and 2 (end), and ends 3 and 4 under node 1. Phase 1
    // gives 2, 3, 4 as A, B, C; this walk gives 1, 0 as A, B. The depth test stops a cycle.
    if (depth > used) return;
    const DecisionNode& n = tree[index];
    for (int i = 0; i < kMaxChildren; ++i) {
      const int c = n.children[static_cast<std::size_t>(i)];
      if (c <= 0 || c >= used) break;
      visit(c, depth + 1);
    }
    if (tree[index].kind != kEndOfPath) take(index);
  };
  visit(0, 0);
}

void CopyModelToStudent(const Tree& model, Tree& student) {
  const int cap = std::min(model.Capacity(), student.Capacity());
  for (int i = 0; i < cap; ++i) student[i] = model[i];
  student[0].value = -1.0;
  // Counted after the copy, because the copied parent links decide how many nodes are used.
  const int used = student.UsedCount();
  for (int i = 1; i < used; ++i) {
    student[i].modelNode = i;
    student[i].value = -1.0;
    student[i].letter = kNoLetter;
  }
}

}  // namespace decisiontree

namespace decisiontree {

int ListedNames(const BranchNameTable& names) {
  int n = 0;
  while (n < kBranchNames && !names[static_cast<std::size_t>(n)].empty()) ++n;
  return n;
}

std::string NameOf(const BranchNameTable& names, int label) {
  // Covers the label -1 of an unnamed node, which would otherwise index outside the table.
  if (label < 0 || label >= kBranchNames) return {};
  return names[static_cast<std::size_t>(label)];
}

}  // namespace decisiontree
