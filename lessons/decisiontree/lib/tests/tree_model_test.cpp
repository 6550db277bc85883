/*
 * Checks the tree that a student builds and the arithmetic that solves a finished one. The first
 * tests grow and cut branches through StudentBuild, which keeps spans, node slots and letters in
 * step. The later ones write a model with Build(), then roll it back: payoffs are summed from the
 * root down to the ends, after which expected and best values are taken from the children's
 * values. PlanSolveOrder() lists the nodes to ask about in each of the two phases.
 */
#include "lessons/decisiontree/lib/tree_model.h"

#include <gtest/gtest.h>

namespace decisiontree {
namespace {

// A student tree: root with three leaves, the middle leaf with `grand` leaves.
StudentBuild ThreeLeaves() {
  StudentBuild b;
  b.ResetStudentTree();
  EXPECT_TRUE(b.AddBranches(0, 3));
  return b;
}

TEST(StudentTreeTest, BranchesGrowAndGiveBackTheirRoom) {
  StudentBuild b = ThreeLeaves();
  EXPECT_EQ(b.tree[0].span, 600);
  const int middle = b.tree[0].children[1];
  b.tree[middle].kind = kChanceNode;
  ASSERT_TRUE(b.AddBranches(middle, 3));
  EXPECT_EQ(b.tree[middle].span, 600);
  // A leaf spans 200 and a parent the sum of its children, so the middle node's growth reaches the
  // root: 200 + 600 + 200 = 1000.
  EXPECT_EQ(b.tree[0].span, 1000);
  EXPECT_EQ(b.tree.UsedCount(), 7);
  b.RemoveBranches(middle);
  EXPECT_EQ(b.tree[middle].span, 200);
  EXPECT_EQ(b.tree[0].span, 600);
  EXPECT_EQ(b.tree[middle].kind, kUndetermined);
  EXPECT_EQ(b.tree.UsedCount(), 4);
  // The freed slots are the next to be handed out, so a later branch starts at index 4 again.
  EXPECT_EQ(b.nextIndex, 4);
  // The root becomes a decision again when its branches go.
  b.RemoveBranches(0);
  EXPECT_EQ(b.tree[0].kind, kDecisionNode);
  EXPECT_EQ(b.tree[0].span, 200);
  EXPECT_EQ(b.tree.UsedCount(), 1);
}

TEST(StudentTreeTest, LettersRunToZThenStartAgainAndAreGivenBack) {
  StudentBuild b;
  b.ResetStudentTree();
  // The root takes no letter, so 9 + 9 + 8 branches use up exactly the 26 from A to Z.
  b.AddBranches(0, 9);
  int parent = b.tree[0].children[8];
  b.AddBranches(parent, 9);
  parent = b.tree[parent].children[8];
  b.AddBranches(parent, 8);
  // 26 nodes named A..Z; the next is A again.
  EXPECT_EQ(b.tree[b.tree[parent].children[7]].letter, 'Z');
  EXPECT_EQ(b.nextLetter, 'A');
  // Giving back letters also wraps: two steps back from A pass Z and reach Y.
  b.ReleaseNames(2);
  EXPECT_EQ(b.nextLetter, 'Y');
  // Cancelling a four-branch node hands back its letters for the next branches.
  StudentBuild c = ThreeLeaves();
  const int leaf = c.tree[0].children[2];
  // The three leaves hold A to C, so these four get D to G, and after the removal the next branch
  // is D again.
  c.AddBranches(leaf, 4);
  const std::uint8_t first = c.tree[c.tree[leaf].children[0]].letter;
  c.RemoveBranches(leaf);
  c.AddBranches(leaf, 2);
  EXPECT_EQ(c.tree[c.tree[leaf].children[0]].letter, first);
}

TEST(StudentTreeTest, NoBranchesBeyondTheTreesRoom) {
  StudentBuild b;
  b.ResetStudentTree();
  int node = 0;
  int made = 1;
  // Each round hangs nine more nodes on the last child until the tree refuses. A refused call must
  // add nothing, or UsedCount() would differ from the nodes counted here.
  while (b.AddBranches(node, 9)) {
    made += 9;
    node = b.tree[node].children[8];
  }
  EXPECT_LE(made, kBuildTreeNodes);
  EXPECT_EQ(b.tree.UsedCount(), made);
}

TEST(StudentTreeTest, EmptyQueueAndFullQueue) {
  WorkQueue q;
  EXPECT_EQ(q.Pop(), WorkQueue::kEmpty);
  // The queue holds 100 entries; the last 20 pushes are dropped without overwriting the older
  // ones, which still come out in order.
  for (int i = 0; i < 120; ++i) q.Push(i);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(q.Pop(), i);
  EXPECT_EQ(q.Pop(), WorkQueue::kEmpty);
}

TEST(LetterTextTest, LettersPastZAreDoubled) {
  EXPECT_EQ(LetterText('A'), "A");
  EXPECT_EQ(LetterText('Z'), "Z");
  // Codes past Z count from A again: Z + 3 is the third, hence CC.
  EXPECT_EQ(LetterText('Z' + 1), "AA");
  EXPECT_EQ(LetterText('Z' + 3), "CC");
  EXPECT_EQ(LetterText(kNoLetter), "");
}

// A model tree written node by node: parent, kind, probability, payoff.
struct Row {
  int parent;
  int kind;
  double prob;
  double payoff;
};

Tree Build(std::initializer_list<Row> rows) {
  Tree t(kSolveTreeNodes);
  t.Scrub();
  int i = 0;
  for (const Row& r : rows) {
    DecisionNode& n = t[i];
    n.parent = r.parent;
    n.kind = r.kind;
    n.payoff = r.payoff;
    n.span = 200;
    if (r.parent >= 0) {
      DecisionNode& p = t[r.parent];
      // A row's position is its node index, and children take their parent's slots in row order.
      // The root's -1 skips this step, so its probability is not used.
      const int slot = p.ChildCount();
      p.children[static_cast<std::size_t>(slot)] = i;
      p.branchProb[static_cast<std::size_t>(slot)] = r.prob;
    }
    ++i;
  }
  return t;
}

TEST(RollBackTest, CumulativeExpectedAndBest) {
  // 0 decision (-1000) -> 1 chance (0) -> 2 decision (2500) -> 3 end (400);
  // 1 -> 4 end (100); 0 -> 5 end (0).
  Tree t = Build({{-1, kDecisionNode, 0, -1000},
                  {0, kChanceNode, 0, 0},
                  {1, kDecisionNode, 0.3, 2500},
                  {2, kEndOfPath, 0, 400},
                  {1, kEndOfPath, 0.7, 100},
                  {0, kEndOfPath, 0, 0}});
  // Each node adds its own payoff to its parent's sum, whatever the probabilities: node 3 gets
  // -1000 + 0 + 2500 + 400 = 1900.
  ComputeCumulativePayoffs(t);
  EXPECT_DOUBLE_EQ(t[3].value, 1900);
  EXPECT_DOUBLE_EQ(t[4].value, -900);
  EXPECT_DOUBLE_EQ(t[5].value, -1000);

  struct Case {
    double a, b, c;
    double best;
    int bestAt;
    int prunedA, prunedB, prunedC;
  };
  // On a tie the first child is reported but none of the equals is pruned. There is no tolerance
  // here: 100 is pruned beside 102. The row of -5 shows that a best value below zero is found too.
  const Case cases[] = {
      {10, 25, 25, 25, 1, 1, 0, 0},
      {100, 102, 60, 102, 1, 1, 0, 1},
      {-5, -5, -5, -5, 0, 0, 0, 0},
      {7, 3, 1, 7, 0, 0, 1, 1},
  };
  for (const Case& k : cases) {
    Tree d = Build({{-1, kDecisionNode, 0, 0},
                    {0, kEndOfPath, 0, 0},
                    {0, kEndOfPath, 0, 0},
                    {0, kEndOfPath, 0, 0}});
    d[1].value = k.a;
    d[2].value = k.b;
    d[3].value = k.c;
    int best = -1;
    EXPECT_DOUBLE_EQ(BestChildValue(d, 0, &best), k.best);
    EXPECT_EQ(best, k.bestAt + 1);
    EXPECT_EQ(d[1].pruned, k.prunedA);
    EXPECT_EQ(d[2].pruned, k.prunedB);
    EXPECT_EQ(d[3].pruned, k.prunedC);
  }

  Tree c = Build({{-1, kChanceNode, 0, 0}, {0, kEndOfPath, 0.3, 0}, {0, kEndOfPath, 0.7, 0}});
  c[1].value = 100;
  c[2].value = -50;
  // 0.3 * 100 + 0.7 * -50 = -5, compared loosely because 0.3 and 0.7 have no exact binary form.
  EXPECT_NEAR(ExpectedValue(c, 0), -5.0, 1e-9);
}

TEST(RollBackTest, SolveOrderListsEndsThenPostOrder) {
  // 0 -> {1 chance -> {3 end, 4 end}, 2 decision -> {5 chance -> {6 end}, 7 end}}
  Tree t = Build({{-1, kDecisionNode, 0, 0},
                  {0, kChanceNode, 0, 0},
                  {0, kDecisionNode, 0, 0},
                  {1, kEndOfPath, .5, 0},
                  {1, kEndOfPath, .5, 0},
                  {2, kChanceNode, 0, 0},
                  {5, kEndOfPath, 1, 0},
                  {2, kEndOfPath, 0, 0}});
  SolveOrderList order;
  PlanSolveOrder(t, 1, order);
  EXPECT_EQ(order[0], 3);
  EXPECT_EQ(order[1], 4);
  EXPECT_EQ(order[2], 6);
  EXPECT_EQ(order[3], 7);
  EXPECT_EQ(order[4], -1);
  // Letters follow the place in the order, not the node index: node 7 is asked fourth.
  EXPECT_EQ(t[7].letter, 'D');
  PlanSolveOrder(t, 2, order);
  // A node comes after its children, whose values it needs, and the lettering restarts at A for
  // this phase.
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 5);
  EXPECT_EQ(order[2], 2);
  EXPECT_EQ(order[3], 0);
  EXPECT_EQ(order[4], -1);
  EXPECT_EQ(t[0].letter, 'D');
  EXPECT_EQ(t[5].letter, 'B');

  Tree student(kSolveTreeNodes);
  ComputeCumulativePayoffs(t);
  CopyModelToStudent(t, student);
  EXPECT_EQ(student.UsedCount(), 8);
  EXPECT_EQ(student[6].modelNode, 6);
  // All payoffs are 0 here, so the -1 is not the model's value but marks a node without an answer.
  EXPECT_EQ(student[6].value, -1.0);
  EXPECT_EQ(student[6].letter, kNoLetter);
  EXPECT_EQ(student[0].value, -1.0);
}

}  // namespace
}  // namespace decisiontree
