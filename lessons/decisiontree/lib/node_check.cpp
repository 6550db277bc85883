/*
 * Checks one node of the student's tree against the model node it stands for, and prepares what
 * the student sees and does next. CompareNode condenses the two nodes into a NodeComparison, which
 * the marking, explaining and filling functions then take instead of matching everything again. It
 * holds counts and flags by branch position, so it fits only while the student's node keeps the
 * branches it had when compared. Hence the explanation has to be composed before FillSolution
 * replaces them. Model node links written to the branches here are what a later comparison of
 * those branches starts from.
 */
#include "lessons/decisiontree/lib/node_check.h"

#include <algorithm>
#include <cmath>

namespace decisiontree {
namespace {

// Both ends count as close, apart from floating-point rounding: against a model value of 0.333,
// 0.3335 passes and 0.33 fails.
bool ProbabilityClose(double student, double model) {
  return student <= model + kProbabilityTolerance && student >= model - kProbabilityTolerance;
}

// The position of a model child among its parent's branches, or -1.
int BranchPosition(const Tree& tree, int parent, int child) {
  for (int i = 0; i < kMaxChildren; ++i)
    if (tree[parent].children[At(i)] == child) return i;
  return -1;
}

// The first model branch (position) carrying a label, or -1.
int FirstWithLabel(const Tree& model, int m, int label, int limit) {
  // Child slots are filled from the front, so the first negative one ends the search. Of equal
  // labels the lowest position wins.
  for (int j = 0; j < limit && j < kMaxChildren; ++j) {
    const int c = model[m].children[At(j)];
    if (c < 0) break;
    if (model[c].label == label) return j;
  }
  return -1;
}

std::string Probability(LedgerServices& ledger, double p) {
  std::string t;
  ledger.CatDbl(t, p, 2, 1);
  return t;
}

}  // namespace

const char* KindWord(int kind) {
  if (kind == kDecisionNode) return "decision";
  if (kind == kChanceNode) return "state of nature";
  return "end of path";
}

// Pairs each student branch with the first unused model branch of the same label, so order does
// not matter but repeats do: A, A against A, B matches the first A and leaves the second
// unmatched. The student's node must already hold a valid model node, as it is used as an index at
// once.
NodeComparison CompareNode(const Tree& student, int s, const Tree& model) {
  NodeComparison c;
  c.student = s;
  c.model = student[s].modelNode;
  const DecisionNode& sn = student[s];
  const DecisionNode& mn = model[c.model];
  c.kindRight = sn.kind == mn.kind;
  c.nS = sn.ChildCount();
  c.nM = mn.ChildCount();
  bool allMatched = true;
  bool allProbs = true;
  for (int i = 0; i < c.nS; ++i) {
    const int label = student[sn.children[At(i)]].label;
    for (int j = 0; j < c.nM; ++j) {
      if (c.used[At(j)] || model[mn.children[At(j)]].label != label) continue;
      c.nameMatched[At(i)] = true;
      c.used[At(j)] = true;
      // Probabilities mean something only when both nodes are chance nodes; otherwise the flag
      // stays false, and the verdict below ignores it unless the student's node is a chance node.
      if (sn.kind == kChanceNode && c.kindRight)
        c.probRight[At(i)] = ProbabilityClose(sn.branchProb[At(i)], mn.branchProb[At(j)]);
      break;
    }
    allMatched = allMatched && c.nameMatched[At(i)];
    allProbs = allProbs && c.probRight[At(i)];
  }
  // The count test is needed besides the names: two correct branches out of three would all match.
  // Two end-of-path nodes without branches pass, since both running flags start true.
  c.right = c.kindRight && c.nS == c.nM && allMatched && (sn.kind != kChanceNode || allProbs);
  return c;
}

void AssignModelNodes(Tree& student, const NodeComparison& c, const Tree& model) {
  const DecisionNode& mn = model[c.model];
  for (int i = 0; i < c.nS; ++i) {
    DecisionNode& branch = student[student[c.student].children[At(i)]];
    // The limit is the student's own branch count. With two branches drawn and a model of A, B, C,
    // a branch named C gets -1.
    const int j = FirstWithLabel(model, c.model, branch.label, c.nS);
    branch.modelNode = j >= 0 ? mn.children[At(j)] : -1;
  }
}

NodeMarks MarkNode(const Tree& student, const NodeComparison& c, const Tree& model,
                   const NodeRectTable& rects) {
  NodeMarks out;
  const DecisionNode& sn = student[c.student];
  const DecisionNode& mn = model[c.model];
  auto rectOf = [&](int node) -> const PixelRect* {
    // Only nodes numbered below kClickableNodes have a rectangle; a null result makes the caller
    // skip the node.
    return node >= 0 && node < kClickableNodes ? &rects[At(node)] : nullptr;
  };
  if (rectOf(c.student) != nullptr) {
    out.marks.push_back({c.kindRight, c.student, MarkSpot::kNode});
    // An end of path has no branches to count, so a mix-up with one gets the cross on the node but
    // no callout.
    if (sn.kind != kEndOfPath && mn.kind != kEndOfPath && c.nS != c.nM) {
      out.callout.shown = true;
      out.callout.text = c.nS < c.nM ? "Not enough branches" : "Too many branches";
      out.callout.node = c.student;
      out.callout.odd = c.nS % 2 == 1;
    }
  }
  std::vector<int> marked;  // the first three different names marked here
  for (int i = 0; i < c.nS; ++i) {
    const int child = sn.children[At(i)];
    if (rectOf(child) == nullptr) continue;
    const int label = student[child].label;
    const int j = FirstWithLabel(model, c.model, label, kMaxChildren);
    if (j < 0) {
      out.marks.push_back({false, child, MarkSpot::kName});
      continue;
    }
    bool repeat = false;
    for (int seen : marked) repeat = repeat || seen == label;
    // A name that is in the model still gets a cross when it repeats one already marked: A, A
    // gives a check, then a cross.
    out.marks.push_back({!repeat, child, MarkSpot::kName});
    if (!repeat && marked.size() < 3) marked.push_back(label);
    if (sn.kind == kChanceNode && mn.kind == kChanceNode)
      out.marks.push_back({ProbabilityClose(sn.branchProb[At(i)], mn.branchProb[At(j)]), child,
                           MarkSpot::kProbability});
  }
  // No name spots are passed here, so name marks first stand by the rectangles until PlaceMarks
  // runs again with the spots.
  PlaceMarks(out, rects);
  return out;
}

// Works out positions from the tables alone and changes nothing else in a mark, so it can be
// repeated after every scroll.
void PlaceMarks(NodeMarks& marks, const NodeRectTable& rects, const NameSpotTable* names) {
  for (Mark& m : marks.marks) {
    if (m.node < 0 || m.node >= kClickableNodes) continue;
    const PixelRect& r = rects[At(m.node)];
    switch (m.spot) {
      case MarkSpot::kNode:
        m.x = r.left - 5;
        m.y = r.top + 2;
        break;
      case MarkSpot::kProbability:
        m.x = r.left - 55;
        m.y = r.top + 2;
        break;
      case MarkSpot::kName:
        if (const NameSpot* n = names != nullptr ? &(*names)[At(m.node)] : nullptr;
            n != nullptr && n->height > 0) {
          // A check reaches 5 pixels left of its point and 8 right, 10 up;
          // a cross 5 every way: either ends 2 pixels before the name.
          m.x = n->left - (m.check ? 10 : 7);
          // For a name 16 pixels high, the check's point lies 11 below the top and the cross's
          // centre 8 below it.
          m.y = m.check ? n->top + std::min(n->height, 12) - 1 : n->top + n->height / 2;
        } else {
          m.x = r.left - 105;
          m.y = r.top - (m.check ? 11 : 15);
        }
        break;
    }
  }
  if (marks.callout.shown && marks.callout.node >= 0 && marks.callout.node < kClickableNodes)
    marks.callout.anchor = rects[At(marks.callout.node)];
}

std::string ComposeNodeExplanation(Tree& student, const NodeComparison& c, const Tree& model,
                                   const BranchNameTable& names, LedgerServices& ledger) {
  const char br = kLineBreak;
  std::string t = "Solution:";
  t += br;
  t += ' ';
  t += br;
  const DecisionNode& sn = student[c.student];
  const DecisionNode& mn = model[c.model];

  int wrong = -1;
  int wrongCount = 0;
  // Branches can be blamed singly only if kind and count agree; otherwise the count of wrong ones
  // stays 0 and the long explanation follows.
  if (c.kindRight && c.nS == c.nM) {
    for (int i = 0; i < c.nS; ++i) {
      const bool ok = c.nameMatched[At(i)] && (sn.kind != kChanceNode || c.probRight[At(i)]);
      if (!ok) {
        ++wrongCount;
        wrong = i;
      }
    }
  }
  if (wrongCount == 1) {
    DecisionNode& branch = student[sn.children[At(wrong)]];
    if (!c.nameMatched[At(wrong)]) {
      for (int j = 0; j < c.nM; ++j)
        if (!c.used[At(j)]) {
          // With equal counts and a single unmatched name, exactly one model branch is unused, and
          // that is the one meant. The link stays in the student's tree after the text is made.
          branch.modelNode = mn.children[At(j)];
          break;
        }
    }
    t += "You only made one mistake in your formulation. ";
    t += br;
    t += std::string("Your ") + KindWord(mn.kind) + " selection was: ";
    t += br;
    t += std::string(10, ' ') + NameOf(names, branch.label);
    if (sn.kind == kChanceNode)
      t += " with a probability of " + Probability(ledger, sn.branchProb[At(wrong)]);
    t += ' ';
    t += br;
    t += ' ';
    t += br;
    t += std::string("You should have chosen the ") + KindWord(mn.kind) + ": ";
    t += br;
    const int mm = branch.modelNode;
    t += std::string(10, ' ') + (mm >= 0 ? NameOf(names, model[mm].label) : std::string());
    if (mn.kind == kChanceNode && mm >= 0) {
      // A probability is stored with the parent by branch position, not with the child, so the
      // position has to be looked up.
      const int pos = BranchPosition(model, c.model, mm);
      if (pos >= 0) t += " with a probability of " + Probability(ledger, mn.branchProb[At(pos)]);
    }
    return t;
  }

  const bool root = c.student == 0;
  if (root) {
    t += "At the first node, ";
  } else {
    const int parentModel = model[c.model].parent;
    const char* parentWord = KindWord(parentModel >= 0 ? model[parentModel].kind : kDecisionNode);
    const std::string name = NameOf(names, sn.label);
    t += "Your choice of a";
    t += sn.kind == kEndOfPath ? "n " : " ";
    t += KindWord(sn.kind);
    if (!c.kindRight) t += std::string(" after the ") + parentWord + " \"" + name + "\"";
    t += " is ";
    t += c.kindRight ? "correct.  However, after the " : "incorrect.  After the ";
    t += std::string(parentWord) + " \"" + name + "\", ";
  }
  // The root is worded as a decision whatever kind the model gives it.
  const int kind = root ? kDecisionNode : mn.kind;
  if (kind == kEndOfPath) {
    t += "you have reached the end of this path.";
    return t;
  }
  if (kind == kChanceNode) {
    t += ledger.GetRandInt(2, 1) == 1 ? "let nature take its course"
                                      : "a consequence that you cannot control will occur";
  } else {
    static const char* const kDecide[] = {"make a decision", "a decision must be made",
                                          "choose a route or decision"};
    const int k = ledger.GetRandInt(3, 1);
    // GetRandInt takes the high bound first. Draws 1 to 3 pick the phrases in order, and anything
    // else falls back to the first.
    t += kDecide[k >= 1 && k <= 3 ? k - 1 : 0];
  }
  t += " from ";
  // Three branches drawn where the model has two gives "from only these".
  if (c.nM < c.nS) t += "only";
  t += " these";
  if (kind == kChanceNode) {
    t += " states of nature:";
  } else {
    t += ledger.GetRandInt(2, 1) == 1 ? " alternatives:" : " choices:";
  }
  t += br;
  for (int j = 0; j < c.nM; ++j) {
    t += br;
    t += std::string(5, ' ') + NameOf(names, model[mn.children[At(j)]].label);
    if (kind == kChanceNode)
      t += " ---- with the probability:   " + Probability(ledger, mn.branchProb[At(j)]);
  }
  return t;
}

void FillSolution(StudentBuild& build, const NodeComparison& c, const Tree& model) {
  const int s = c.student;
  const DecisionNode& mn = model[c.model];
  // Old branches go first, so that the new ones line up with the model's positions in the loop
  // below.
  if (build.tree[s].ChildCount() > 0) build.RemoveBranches(s);
  build.tree[s].kind = mn.kind;
  if (c.nM > 0 && build.AddBranches(s, c.nM)) {
    for (int i = 0; i < c.nM; ++i) {
      DecisionNode& branch = build.tree[build.tree[s].children[At(i)]];
      const int mc = mn.children[At(i)];
      branch.label = model[mc].label;
      branch.modelNode = mc;
      build.tree[s].branchProb[At(i)] = mn.branchProb[At(i)];
    }
  }
  // Positions are computed anew because the node's branches may have changed.
  LayOut(build.tree);
}

bool IsOpenLeaf(const Tree& tree, int node) {
  if (node < 0 || node >= tree.UsedCount()) return false;
  const DecisionNode& n = tree[node];
  // Node 0 is accepted without a parent; any other node lacking one is not attached to the tree
  // and does not count.
  return (node == 0 || n.parent >= 0) && n.ChildCount() == 0 && n.kind != kEndOfPath;
}

int QueueBranchesAndTakeNext(StudentBuild& build, int node) {
  const DecisionNode& n = build.tree[node];
  // Branches are queued whatever their kind; ends of path are dropped when popped.
  for (int i = 0; i < n.ChildCount(); ++i) build.queue.Push(n.children[At(i)]);
  // The student may have answered another leaf than the one suggested: queued
  // nodes that are no longer open are passed over, and an open leaf that left
  // the queue unanswered is still found.
  for (int next = build.queue.Pop(); next != WorkQueue::kEmpty; next = build.queue.Pop())
    if (IsOpenLeaf(build.tree, next)) return next;
  const int used = build.tree.UsedCount();
  for (int i = 0; i < used; ++i)
    if (IsOpenLeaf(build.tree, i)) return i;
  return WorkQueue::kEmpty;
}

}  // namespace decisiontree
