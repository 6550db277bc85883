#pragma once
// Checking a node that the building student has confirmed against the model
// node it stands for: the comparison (kind, branch count, names in any order,
// probabilities within 0.001), the checks and crosses marked on the tree, the
// callout about a wrong branch count, the explanation of a wrong node and the
// correct node filled in so that the student can go on.

#include <array>
#include <string>
#include <vector>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_layout.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

inline constexpr double kProbabilityTolerance = 0.001;

struct NodeComparison {
  int student = 0;
  int model = 0;
  bool kindRight = false;
  int nS = 0;
  int nM = 0;
  std::array<bool, kMaxChildren> nameMatched{};
  std::array<bool, kMaxChildren> probRight{};
  std::array<bool, kMaxChildren> used{};  // of the model's branches
  bool right = false;
};

// Compares student node s with its model node.
NodeComparison CompareNode(const Tree& student, int s, const Tree& model);

// Each student branch gets as model node the first of the model's first nS
// branches with its name (right or wrong alike).
void AssignModelNodes(Tree& student, const NodeComparison& c, const Tree& model);

// Where a mark stands by its node: by the node itself, by the name of the
// branch into it, or by that branch's probability.
enum class MarkSpot { kNode, kName, kProbability };

struct Mark {
  bool check = true;  // a blue check, else a red cross
  int node = 0;
  MarkSpot spot = MarkSpot::kNode;
  int x = 0;  // in pixels, as placed for the tree drawn now (PlaceMarks)
  int y = 0;
};

struct Callout {
  bool shown = false;
  std::string text;
  int node = 0;
  PixelRect anchor;  // the node's click rectangle, as placed
  bool odd = false;  // an odd number of branches: the leader hangs below
};

struct NodeMarks {
  std::vector<Mark> marks;
  Callout callout;
};

// The marks of a comparison, placed by the click rectangles of the node and
// its branches (nodes without a rectangle get no marks).
NodeMarks MarkNode(const Tree& student, const NodeComparison& c, const Tree& model,
                   const NodeRectTable& rects);

// Places the marks and the callout by their nodes as the tree is drawn now,
// so that they go along when the tree scrolls: a node's mark left of it and
// a probability's on the branch, both relative to the node's click
// rectangle; a name's just left of the name's lowest line, where the name is
// known to be written (else above the branch, left of the node's rectangle).
void PlaceMarks(NodeMarks& marks, const NodeRectTable& rects, const NameSpotTable* names = nullptr);

// "Solution:" and what the student should have drawn, with 0xE5 as line
// break. May set the model node of the one wrong branch first.
std::string ComposeNodeExplanation(Tree& student, const NodeComparison& c, const Tree& model,
                                   const BranchNameTable& names, LedgerServices& ledger);

// The model's node put in place of the student's: its kind, its branches with
// their names, model nodes and probabilities.
void FillSolution(StudentBuild& build, const NodeComparison& c, const Tree& model);

// A node the student can still answer: no branches and not an end of path.
bool IsOpenLeaf(const Tree& tree, int node);

// After an accepted or solved node: its branches go onto the work queue and
// the next open leaf is taken from it, or, when the queue holds none, the
// first open leaf of the tree (WorkQueue::kEmpty when the tree is complete).
int QueueBranchesAndTakeNext(StudentBuild& build, int node);

// The word for a node kind in explanations.
const char* KindWord(int kind);

}  // namespace decisiontree
