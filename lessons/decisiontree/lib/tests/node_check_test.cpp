/*
 * Checks how a student's node is judged against the model, marked, explained and corrected, using
 * one small tree. Answered builds a student tree whose root is already right and puts the answer
 * under test on node 1. The result of CompareNode then feeds MarkNode, ComposeNodeExplanation and
 * FillSolution, so each test compares first. The last test covers which node comes next once an
 * answer is accepted.
 */
#include "lessons/decisiontree/lib/node_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/decisiontree/lib/tests/test_ledger.h"

namespace decisiontree {
namespace {

// Labels of the model below.
enum { kColor = 0, kBlackWhite = 1, kMany = 2, kSome = 3, kFew = 4, kAdvertise = 5 };

// The position in the table is the label that tree nodes carry, so the entries must follow the
// enum above.
BranchNameTable Names() {
  BranchNameTable n;
  n[kColor] = "Use Color";
  n[kBlackWhite] = "Use Black and White";
  n[kMany] = "Many leads";
  n[kSome] = "Some leads";
  n[kFew] = "Few leads";
  n[kAdvertise] = "Advertise";
  return n;
}

// Root decision: Use Color -> chance (Many .6, Some .3, Few 1 - .9),
// Use Black and White -> end of path.
Tree Model() {
  Tree m(kBuildTreeNodes);
  m.Scrub();
  auto node = [&](int i, int parent, int kind, int label) {
    m[i].parent = parent;
    m[i].kind = kind;
    m[i].label = label;
    if (parent >= 0) {
      // A node takes its parent's first free slot, so the order of the calls below fixes the order
      // of the branches.
      const int slot = m[parent].ChildCount();
      m[parent].children[static_cast<std::size_t>(slot)] = i;
    }
  };
  node(0, -1, kDecisionNode, -1);
  node(1, 0, kChanceNode, kColor);
  node(2, 0, kEndOfPath, kBlackWhite);
  node(3, 1, kEndOfPath, kMany);
  node(4, 1, kEndOfPath, kSome);
  node(5, 1, kEndOfPath, kFew);
  // Probabilities belong to slots of the parent: 0, 1 and 2 are nodes 3, 4 and 5.
  m[1].branchProb[0] = 0.6;
  m[1].branchProb[1] = 0.3;
  // The subtraction leaves a tiny rounding error, so a typed 0.1 matches only with some tolerance,
  // and the explanations must still print it as .1.
  m[1].branchProb[2] = 1 - 0.6 - 0.3;
  return m;
}

// A student who has answered the root rightly and now answers "Use Color":
// kind, labels and probabilities of its branches.
struct Answer {
  int kind;
  std::vector<int> labels;
  // May be shorter than the labels; branches without an entry keep the probability that
  // AddBranches gave them.
  std::vector<double> probs;
};

struct Built {
  StudentBuild b;
  int node = 0;
};

// Carries out the student's steps in the order the lesson needs. The root gets its two branches
// and is matched to the model first, which tells node 1 its counterpart there; then the answer is
// put on node 1. An answer with no labels adds no branches.
Built Answered(const Tree& model, const Answer& a) {
  Built out;
  StudentBuild& b = out.b;
  b.ResetStudentTree();
  b.AddBranches(0, 2);
  b.tree[1].label = kColor;
  b.tree[2].label = kBlackWhite;
  AssignModelNodes(b.tree, CompareNode(b.tree, 0, model), model);
  out.node = 1;
  b.tree[1].kind = a.kind;
  if (!a.labels.empty()) {
    b.AddBranches(1, static_cast<int>(a.labels.size()));
    for (std::size_t i = 0; i < a.labels.size(); ++i) {
      // The new nodes are reached through the child slots, so the helper does not depend on the
      // numbers they receive.
      b.tree[b.tree[1].children[i]].label = a.labels[i];
      if (i < a.probs.size()) b.tree[1].branchProb[i] = a.probs[i];
    }
  }
  return out;
}

TEST(NodeCheckTest, ComparisonByTable) {
  const Tree model = Model();
  struct Case {
    const char* what;
    Answer answer;
    bool right;
    bool kindRight;
  };
  // Branch order does not matter, but kind, number, names and probabilities all do. A 0.6005 for
  // 0.6 is off by 0.0005 and passes, while 0.59 is off by 0.01 and fails. The kind is judged by
  // itself and stays right when only names, number or probabilities are wrong.
  const Case cases[] = {
      {"model order", {kChanceNode, {kMany, kSome, kFew}, {0.6, 0.3, 0.1}}, true, true},
      {"other order", {kChanceNode, {kFew, kMany, kSome}, {0.1, 0.6, 0.3}}, true, true},
      {"noise within 0.001",
       {kChanceNode, {kMany, kSome, kFew}, {0.6005, 0.3, 0.0995}},
       true,
       true},
      {"probability off", {kChanceNode, {kMany, kSome, kFew}, {0.59, 0.31, 0.1}}, false, true},
      {"wrong kind", {kDecisionNode, {kMany, kSome, kFew}, {}}, false, false},
      {"too few", {kChanceNode, {kMany, kSome}, {0.6, 0.4}}, false, true},
      {"name twice", {kChanceNode, {kMany, kMany, kFew}, {0.6, 0.3, 0.1}}, false, true},
      {"end of path", {kEndOfPath, {}, {}}, false, false},
  };
  for (const Case& c : cases) {
    Built built = Answered(model, c.answer);
    const NodeComparison cmp = CompareNode(built.b.tree, built.node, model);
    EXPECT_EQ(cmp.right, c.right) << c.what;
    EXPECT_EQ(cmp.kindRight, c.kindRight) << c.what;
  }
  // An end of path against an end of path is right; the root with the wrong
  // count is not.
  Built end = Answered(model, {kChanceNode, {}, {}});
  // Node 2 already has its model counterpart from Answered, so setting the kind is enough to make
  // it right.
  end.b.tree[2].kind = kEndOfPath;
  EXPECT_TRUE(CompareNode(end.b.tree, 2, model).right);
}

struct QRectLike {
  int left, top, right, bottom;
};

int Count(const NodeMarks& m, bool check) {
  return static_cast<int>(std::count_if(m.marks.begin(), m.marks.end(),
                                        [&](const Mark& k) { return k.check == check; }));
}

TEST(NodeCheckTest, MarksAndCallouts) {
  const Tree model = Model();
  struct Case {
    const char* what;
    Answer answer;
    int checks, crosses;
    const char* callout;
    bool odd;
  };
  // A right answer earns 1 + 3 + 3 = 7 checks. With "too few", the node, both names and the 0.6
  // are right and the 0.4 is crossed: 4 and 1. "Too many" has nine places, one node, four names
  // and four probabilities, but eight marks, so one place stays unmarked. A wrong kind gets a
  // single cross and nothing on branches.
  const Case cases[] = {
      // node, three names and three probabilities
      {"right", {kChanceNode, {kMany, kSome, kFew}, {0.6, 0.3, 0.1}}, 7, 0, "", false},
      {"probability off", {kChanceNode, {kMany, kSome, kFew}, {0.6, 0.31, 0.1}}, 6, 1, "", false},
      {"too few", {kChanceNode, {kMany, kSome}, {0.6, 0.4}}, 4, 1, "Not enough branches", false},
      {"too many",
       {kChanceNode, {kMany, kSome, kFew, kAdvertise}, {0.6, 0.3, 0.05, 0.05}},
       6,
       2,
       "Too many branches",
       false},
      {"name twice", {kChanceNode, {kMany, kMany, kFew}, {0.6, 0.3, 0.1}}, 5, 2, "", false},
      {"end of path", {kEndOfPath, {}, {}}, 0, 1, "", false},
  };
  for (const Case& c : cases) {
    Built built = Answered(model, c.answer);
    StudentBuild& b = built.b;
    TreeView view;
    NodeRectTable rects;
    ResetNodeRects(rects);
    for (int i = 0; i < b.tree.UsedCount(); ++i)
      rects[static_cast<std::size_t>(i)] = NodeClickRect(view, b.tree[i], 15, false);
    const NodeComparison cmp = CompareNode(b.tree, built.node, model);
    const NodeMarks marks = MarkNode(b.tree, cmp, model, rects);
    EXPECT_EQ(Count(marks, true), c.checks) << c.what;
    EXPECT_EQ(Count(marks, false), c.crosses) << c.what;
    EXPECT_EQ(marks.callout.text, c.callout) << c.what;
    ASSERT_FALSE(marks.marks.empty());
    // The first mark is the node's own, 5 pixels left of its click rectangle.
    EXPECT_EQ(marks.marks[0].x, rects[1].left - 5) << c.what;
  }
  // Three branches where the model has two: the callout hangs below (odd).
  Tree two = Model();
  // Cutting both links, the parent's slot and the child's parent, takes "Few leads" out of the
  // model. Node 5 is the last one, so no gap is left.
  two[1].children[2] = -1;
  two[5].parent = -1;
  Built built = Answered(two, {kChanceNode, {kMany, kSome, kFew}, {0.6, 0.3, 0.1}});
  NodeRectTable rects;
  ResetNodeRects(rects);
  const NodeComparison cmp = CompareNode(built.b.tree, 1, two);
  const NodeMarks marks = MarkNode(built.b.tree, cmp, two, rects);
  // The node's own mark judges its kind, which is right even though the number of branches is not.
  EXPECT_TRUE(marks.marks[0].check);
  EXPECT_EQ(marks.callout.text, "Too many branches");
  EXPECT_TRUE(marks.callout.odd);
}

// The marks go along with their nodes when the view scrolls (the
// explanation box scrolls it), and a name's mark stands just left of the
// name, not over its letters.
TEST(NodeCheckTest, MarksStandByTheirNodesAndNamesAsTheTreeIsDrawnNow) {
  const Tree model = Model();
  // A repeated name and an extra one, so that there are wrong names to mark and a callout to
  // follow.
  Built built = Answered(model, {kChanceNode, {kMany, kMany, kFew, kAdvertise}, {0.6, 0.3, 0.05, 0.05}});
  StudentBuild& b = built.b;
  TreeView view;
  // Refills both tables from the view as it stands. It has to run again after each scroll, because
  // PlaceMarks is given the tables and not the view.
  auto drawn = [&](NodeRectTable& rects, NameSpotTable& names) {
    ResetNodeRects(rects);
    names.fill(NameSpot{});
    for (int i = 0; i < b.tree.UsedCount(); ++i) {
      rects[static_cast<std::size_t>(i)] = NodeClickRect(view, b.tree[i], 15, false);
      // The root has no branch name, so its spot stays blank.
      if (i > 0) {
        const DecisionNode& parent = b.tree[b.tree[i].parent];
        names[static_cast<std::size_t>(i)] = {view.DeviceX(parent.x + 50),
                                              view.DeviceY(b.tree[i].y - 60), 13};
      }
    }
  };
  NodeRectTable rects;
  NameSpotTable names;
  drawn(rects, names);
  const NodeComparison cmp = CompareNode(b.tree, built.node, model);
  NodeMarks marks = MarkNode(b.tree, cmp, model, rects);
  ASSERT_TRUE(marks.callout.shown);
  PlaceMarks(marks, rects, &names);
  int nameMarks = 0;
  for (const Mark& m : marks.marks) {
    if (m.spot != MarkSpot::kName) continue;
    ++nameMarks;
    const NameSpot& n = names[static_cast<std::size_t>(m.node)];
    // The two marks hang on their point differently: a check lies above y and reaches 8 to the
    // right, while a cross is centred and reaches 5 each way.
    const QRectLike box = m.check ? QRectLike{m.x - 5, m.y - 10, m.x + 8, m.y}
                                  : QRectLike{m.x - 5, m.y - 5, m.x + 5, m.y + 5};
    EXPECT_LT(box.right, n.left) << "node " << m.node;
    EXPECT_GE(box.top, n.top) << "node " << m.node;
    EXPECT_LE(box.bottom, n.top + n.height) << "node " << m.node;
  }
  // Makes sure the loop really measured a mark for each of the four names; without any it would
  // pass unnoticed.
  EXPECT_EQ(nameMarks, 4);
  // Copied, since the second PlaceMarks changes the marks in place.
  const std::vector<Mark> before = marks.marks;
  const PixelRect anchorBefore = marks.callout.anchor;
  view.ViewY += 250;
  drawn(rects, names);
  PlaceMarks(marks, rects, &names);
  // 250 units up: about a fifth of the window (each place truncated on its own).
  const int shift = rects[static_cast<std::size_t>(built.node)].top - anchorBefore.top;
  EXPECT_LT(shift, -50);
  EXPECT_EQ(marks.callout.anchor.top, anchorBefore.top + shift);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The scroll is vertical, so no mark may move sideways.
    EXPECT_EQ(marks.marks[i].x, before[i].x);
    EXPECT_NEAR(marks.marks[i].y, before[i].y + shift, 1) << i;
  }
}

TEST(NodeCheckTest, ExplanationsAndSolution) {
  const Tree model = Model();
  const BranchNameTable names = Names();
  const char br = kLineBreak;
  const std::string head = std::string("Solution:") + br + " " + br;
  struct Case {
    const char* what;
    Answer answer;
    // Scripted draws settle which wording is used, so that the whole text can be compared.
    std::deque<std::int32_t> draws;
    std::string text;
  };
  // An answer with a single wrong name or probability gets the short text that sets it beside the
  // right branch. The others get the full list of the model's branches, opened according to
  // whether the kind was right. Probabilities appear without a leading zero.
  const Case cases[] = {
      {"one probability wrong",
       {kChanceNode, {kMany, kSome, kFew}, {0.6, 0.2, 0.1}},
       {},
       head + "You only made one mistake in your formulation. " + br +
           "Your state of nature selection was: " + br + "          Some leads" +
           " with a probability of .2 " + br + " " + br +
           "You should have chosen the state of nature: " + br +
           "          Some leads with a probability of .3"},
      {"one name wrong",
       {kChanceNode, {kMany, kAdvertise, kFew}, {0.6, 0.3, 0.1}},
       {},
       head + "You only made one mistake in your formulation. " + br +
           "Your state of nature selection was: " + br + "          Advertise" +
           " with a probability of .3 " + br + " " + br +
           "You should have chosen the state of nature: " + br +
           "          Some leads with a probability of .3"},
      {"kind wrong",
       {kEndOfPath, {}, {}},
       {2},
       head + "Your choice of an end of path after the decision \"Use Color\" is " +
           "incorrect.  After the decision \"Use Color\", a consequence that you cannot " +
           "control will occur from  these states of nature:" + br + br +
           "     Many leads ---- with the probability:   .6" + br +
           "     Some leads ---- with the probability:   .3" + br +
           "     Few leads ---- with the probability:   .1"},
      {"too many, kind right",
       {kChanceNode, {kMany, kSome, kFew, kAdvertise}, {0.6, 0.3, 0.05, 0.05}},
       {1},
       head + "Your choice of a state of nature is correct.  However, after the decision " +
           "\"Use Color\", let nature take its course from only these states of nature:" + br + br +
           "     Many leads ---- with the probability:   .6" + br +
           "     Some leads ---- with the probability:   .3" + br +
           "     Few leads ---- with the probability:   .1"},
  };
  for (const Case& c : cases) {
    Built built = Answered(model, c.answer);
    TestLedger ledger;
    ASSERT_TRUE(ledger.Bound());
    ledger.script = c.draws;
    const NodeComparison cmp = CompareNode(built.b.tree, built.node, model);
    // Takes the comparison made just before, and is done ahead of the explanation and the
    // solution.
    AssignModelNodes(built.b.tree, cmp, model);
    EXPECT_EQ(ComposeNodeExplanation(built.b.tree, cmp, model, names, ledger), c.text) << c.what;
    // Puts the model's branches in place of the answer, whether the student had none, three or
    // four.
    FillSolution(built.b, cmp, model);
    const DecisionNode& n = built.b.tree[built.node];
    EXPECT_EQ(n.kind, kChanceNode) << c.what;
    ASSERT_EQ(n.ChildCount(), 3) << c.what;
    EXPECT_EQ(built.b.tree[n.children[1]].label, kSome) << c.what;
    // "Some leads" is node 4 in the model, so the filled-in branch must point there for its own
    // later comparison.
    EXPECT_EQ(built.b.tree[n.children[1]].modelNode, 4) << c.what;
    EXPECT_DOUBLE_EQ(n.branchProb[0], 0.6) << c.what;
    // Comparing once more shows that the solution passes the same test as a student's answer.
    EXPECT_TRUE(CompareNode(built.b.tree, built.node, model).right) << c.what;
  }
  // The root explained: a decision from the model's alternatives.
  StudentBuild b;
  b.ResetStudentTree();
  // One branch where the model has two, which makes the root wrong; the explanation must list both
  // alternatives.
  b.AddBranches(0, 1);
  b.tree[1].label = kColor;
  TestLedger ledger;
  ledger.script = {3, 2};
  const NodeComparison cmp = CompareNode(b.tree, 0, model);
  EXPECT_EQ(ComposeNodeExplanation(b.tree, cmp, model, names, ledger),
            head + "At the first node, choose a route or decision from  these choices:" + br + br +
                "     Use Color" + br + "     Use Black and White");
}

TEST(NodeCheckTest, AcceptedBranchesQueueInOrder) {
  StudentBuild b;
  b.ResetStudentTree();
  b.AddBranches(0, 2);
  // Both branches are queued and the first is taken at once, which leaves 2 for the Pop below.
  EXPECT_EQ(QueueBranchesAndTakeNext(b, 0), 1);
  EXPECT_EQ(b.queue.Pop(), 2);
  EXPECT_EQ(b.queue.Pop(), WorkQueue::kEmpty);
  // The queue is empty, but leaf 2 is still open.
  b.tree[1].kind = kEndOfPath;
  // The Pops above emptied the queue, so 2 can only be found by looking for open leaves in the
  // tree.
  EXPECT_EQ(QueueBranchesAndTakeNext(b, 1), 2);

  // The suggestion was B but the student answered C first: B is still to do,
  // and the tree is complete only when no open leaf is left.
  StudentBuild c;
  c.ResetStudentTree();
  c.AddBranches(0, 2);
  EXPECT_EQ(QueueBranchesAndTakeNext(c, 0), 1);
  c.tree[2].kind = kEndOfPath;
  // Node 2 was still queued from the first call but is now an end of path, so it is passed over in
  // favour of the open node 1.
  EXPECT_EQ(QueueBranchesAndTakeNext(c, 2), 1);
  c.tree[1].kind = kEndOfPath;
  // Both leaves are ends of path now, and kEmpty is the sign that the tree is complete.
  EXPECT_EQ(QueueBranchesAndTakeNext(c, 1), WorkQueue::kEmpty);
}

}  // namespace
}  // namespace decisiontree
