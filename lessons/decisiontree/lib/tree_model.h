#pragma once
// The decision tree that both decision-tree lessons work on: the node record,
// the model tree (the problem's correct tree) and the student tree, the
// naming of new nodes, the growth and undoing of branches, the queue of nodes
// still to be answered, and the roll-back arithmetic of the solving lesson.
//
// Used nodes occupy indices 0 to n-1 without gaps: nodes are created with the
// next free index and released last-created-first, and every walk over the
// nodes runs from index 1 upward and stops at the first slot without a parent.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace decisiontree {

inline constexpr int kMaxChildren = 10;

// An index into the fixed arrays of a node.
inline std::size_t At(int i) { return static_cast<std::size_t>(i); }
inline constexpr int kBuildTreeNodes = 70;
inline constexpr int kSolveTreeNodes = 100;
inline constexpr int kLeafSpan = 200;
inline constexpr std::uint8_t kNoLetter = 0xFF;

enum NodeKind : std::int32_t {
  kDecisionNode = 0,
  kChanceNode = 1,
  kEndOfPath = 2,
  kUndetermined = 3,
};

struct DecisionNode {
  std::int32_t parent = -1;
  std::array<std::int32_t, kMaxChildren> children;
  std::array<double, kMaxChildren> branchProb;
  double value = -1.0;
  std::int32_t kind = kUndetermined;
  std::int32_t label = -1;
  std::uint8_t letter = kNoLetter;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t modelNode = -1;
  std::int32_t span = 0;
  double payoff = -1.0;
  std::int32_t pruned = 0;

  DecisionNode() { Clear(); }
  // A free slot: no parent, no children, no label, no letter.
  void Clear();
  // Children up to the first -1 (at most 10).
  int ChildCount() const;
};

class Tree {
 public:
  explicit Tree(int capacity);

  int Capacity() const { return static_cast<int>(nodes_.size()); }
  DecisionNode& operator[](int index) { return nodes_.at(static_cast<std::size_t>(index)); }
  const DecisionNode& operator[](int index) const {
    return nodes_.at(static_cast<std::size_t>(index));
  }
  // The root and every node from index 1 up to the first slot without a parent.
  int UsedCount() const;
  // Clears every slot.
  void ClearAll();
  // Every index field -1 and every real -1.0, as a problem bank starts a model.
  void Scrub();
  // The largest or smallest x (axis 'x') or y over the used nodes.
  std::int32_t Extreme(char axis, bool largest) const;

 private:
  std::vector<DecisionNode> nodes_;
};

// The queue of nodes still to be worked on, first in first out, at most 100.
class WorkQueue {
 public:
  static constexpr int kCapacity = 100;
  static constexpr int kEmpty = -10;
  void ClearQueue() { read_ = write_ = 0; }
  void Push(int index);
  int Pop();

 private:
  std::array<int, kCapacity> entries_{};
  int read_ = 0;
  int write_ = 0;
};

// The student tree of the building lesson with its naming counters, queue and
// selection. SelectedNode holds -c while the branch into child c is answered.
struct StudentBuild {
  Tree tree{kBuildTreeNodes};
  int nextIndex = 1;
  std::uint8_t nextLetter = 'A';
  WorkQueue queue;
  int SelectedNode = 0;

  void ResetStudentTree();
  // Gives the node n children (1 to 10) and lays the tree out again. False
  // when the tree has no room left for them (nothing changes then).
  bool AddBranches(int node, int n);
  void ReleaseNames(int n);
  // Undoes AddBranches of a node whose children are leaves.
  void RemoveBranches(int node);
  void ChangeSpan(int node, int delta);
};

// The shown name of a node letter: letters past 'Z' are written as the letter
// 26 codes lower, twice ("AA" for the 27th node); no letter gives "".
std::string LetterText(std::uint8_t letter);

// Roll-back arithmetic of the solving lesson.
// Every end of path gets its own payoff plus every ancestor's, root included.
void ComputeCumulativePayoffs(Tree& tree);
// Sum over the branches of a chance node of probability times child value.
double ExpectedValue(const Tree& tree, int node);
// The largest child value of a decision node (the first of equal values);
// marks every child below it pruned and the others not. `bestChild` gets the
// index of the best child (-1 for a node without children).
double BestChildValue(Tree& tree, int node, int* bestChild = nullptr);

// The order in which the solving student answers the nodes: phase 1 the ends
// of path in index order, phase 2 the other nodes in post-order (the root
// last); each phase letters its nodes 'A', 'B', ... At most 50 entries, -1
// after the last.
inline constexpr int kSolveOrderSize = 50;
using SolveOrderList = std::array<int, kSolveOrderSize + 1>;
void PlanSolveOrder(Tree& tree, int phase, SolveOrderList& order);

// A new solving problem: the model copied into the student tree, the root's
// value and every other node's value unknown, each node standing for itself.
void CopyModelToStudent(const Tree& model, Tree& student);

}  // namespace decisiontree

namespace decisiontree {

// The problem's branch names (20 of at most 49 characters; the first empty
// entry ends the list) and, in the solving lesson, the words that describe
// each branch's payoff (13 of at most 59 characters).
inline constexpr int kBranchNames = 20;
inline constexpr int kBranchNameLength = 49;
inline constexpr int kPayoffNotes = 13;
inline constexpr int kPayoffNoteLength = 59;
using BranchNameTable = std::array<std::string, kBranchNames>;
using PayoffNoteTable = std::array<std::string, kPayoffNotes>;

// The entries up to the first empty one.
int ListedNames(const BranchNameTable& names);
// The name a label stands for, empty for none.
std::string NameOf(const BranchNameTable& names, int label);

// The forced line break of the lessons' texts.
inline constexpr char kLineBreak = '\xE5';

}  // namespace decisiontree
