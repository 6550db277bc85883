// The product tree: layout, the correct tree of every item table, adding
// branches, deleting with renumbering, undo, low-level coding and the checks
// of the first two steps.
#include "tutors/bomplanner/core/tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/right_answers.h"

namespace bomplanner {
namespace {

// The default seed is fixed, so a table number alone gives the same problem on each call and the
// tests can build it again at will.
PlanningProblem problemOn(int table, std::uint32_t seed = 5) {
  forms::TwisterRandom random(seed);
  return GeneratePlanningProblem(random, table);
}

// The student's tree built from nothing the way the work area builds it.
ProductTree rootOnly(const PlanningProblem& p) {
  // ResetAll and CountComponents come before the root is placed, the same order the correct-tree
  // test uses before BuildCorrect. The 1200 is the root's x, which the layout test expects to find
  // unchanged once three branches hang below it.
  ProductTree t;
  t.ResetAll();
  t.CountComponents(p);
  t.PlaceRoot(p, 1200);
  return t;
}

// Three leaves stand 800 apart at 400, 1200 and 2000, and the root sits midway between the outer
// two: (400 + 2000) / 2 = 1200.
TEST(TreeLayout, ThreeLeavesAndTheirCentredRoot) {
  const PlanningProblem p = problemOn(1);
  ProductTree t = rootOnly(p);
  ASSERT_TRUE(t.AddBranches(0, 3));
  EXPECT_EQ(t.LastNode, 3);
  EXPECT_EQ(t.WorkTree[1].x, 400);
  EXPECT_EQ(t.WorkTree[2].x, 1200);
  EXPECT_EQ(t.WorkTree[3].x, 2000);
  EXPECT_EQ(t.WorkTree[0].x, 1200);
  // Node 0 is the root, so the branches start at index 1, and here each one's mark equals its
  // index.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t.WorkTree[i].y, 800);
    EXPECT_EQ(t.WorkTree[i].parent, 0);
    EXPECT_EQ(t.WorkTree[i].mark, i);
  }
  EXPECT_FALSE(t.AddBranches(0, 2)) << "a node with branches takes no more";
  // A level-4 node makes the picture 2600 + 520 high.
  ASSERT_TRUE(t.AddBranches(1, 1));
  // A new node takes the number after LastNode. The refused call above added none, so the chain is
  // 4 below 1, 5 below 4 and 6 below 5. From y 800 to y 2600 is three levels of 600.
  ASSERT_TRUE(t.AddBranches(4, 1));
  ASSERT_TRUE(t.AddBranches(5, 1));
  EXPECT_EQ(t.WorkTree[6].y, 2600);
  EXPECT_EQ(t.PictureSize(t.LastNode).second, 3120);
}

TEST(TreeLayout, CorrectTreeOfEveryTableIsRightAndHasNoOverlaps) {
  for (int table = 1; table <= 4; ++table) {
    const PlanningProblem p = problemOn(table);
    ProductTree t;
    t.ResetAll();
    t.CountComponents(p);
    t.BuildCorrect(p);
    // BuildCorrect leaves its size in CorrectLastNode, while CheckTree and the loop below go by
    // LastNode, so the value is carried over first.
    t.LastNode = t.CorrectLastNode;
    // The root is node 0, so the last index is also the number of nodes below it: one node for
    // each counted component.
    EXPECT_EQ(t.CorrectLastNode, t.ComponentCount) << table;
    EXPECT_TRUE(CheckTree(t, p)) << table;
    std::map<int, std::vector<int>> byLevel;
    // Nodes with the same y share a row. Comparing each pair within a row, not just neighbours,
    // makes the check independent of the order in which nodes were numbered.
    for (int i = 0; i <= t.LastNode; ++i) byLevel[t.WorkTree[i].y].push_back(t.WorkTree[i].x);
    for (const auto& [y, xs] : byLevel)
      for (std::size_t a = 0; a < xs.size(); ++a)
        for (std::size_t b = a + 1; b < xs.size(); ++b)
          EXPECT_GE(std::abs(xs[a] - xs[b]), kNodeWidth) << "table " << table << " y " << y;
  }
}

// Root with children 1, 2, 3 named from the product row's cells.
ProductTree threeNamed(const PlanningProblem& p) {
  ProductTree t = rootOnly(p);
  t.AddBranches(0, 3);
  // Node i takes column 3 + i of row 2, so nodes 1, 2 and 3 use cells (4,2), (5,2) and (6,2). The
  // delete test looks these cells up again.
  for (int i = 1; i <= 3; ++i) t.NameNode(i, p, 3 + i, 2);
  return t;
}

TEST(TreeEditing, DeleteRenumbersAndUndoRestores) {
  const PlanningProblem p = problemOn(1);
  ProductTree t = threeNamed(p);
  ASSERT_TRUE(t.AddBranches(1, 2));  // nodes 4 and 5 below the first child
  // The names are copied before the deletion because renumbering puts the third child's record
  // into slot 2.
  const std::string first = t.WorkTree[1].name, third = t.WorkTree[3].name;

  // A middle child: its siblings keep their order, renumbered.
  t.SaveUndoTree(1965);
  // Removing node 2 closes the gap: old 3 becomes 2, old 4 and 5 become 3 and 4, and LastNode
  // drops from 5 to 4. Parent and child links have to follow, so node 1's first child is now 3.
  t.DeleteSubtree(2);
  EXPECT_EQ(t.LastNode, 4);
  EXPECT_EQ(t.WorkTree[0].firstChild, 1);
  EXPECT_EQ(t.WorkTree[0].lastChild, 2);
  EXPECT_EQ(t.WorkTree[1].name, first);
  EXPECT_EQ(t.WorkTree[2].name, third);
  EXPECT_EQ(t.WorkTree[3].parent, 1);
  EXPECT_EQ(t.WorkTree[4].parent, 1);
  EXPECT_EQ(t.WorkTree[1].firstChild, 3);
  EXPECT_FALSE(t.cells.used(5, 2)) << "the deleted node's cell is free again";
  t.RestoreUndo();
  EXPECT_EQ(t.LastNode, 5);
  EXPECT_TRUE(t.cells.used(5, 2));
  // A node's name is the first four characters of its grid cell. Undo has to bring back the name
  // and the used mark of the cell together.
  EXPECT_EQ(t.WorkTree[2].name, p.GridCell(5, 2).substr(0, 4));

  // A subtree: its descendants go with it.
  t.SaveUndoTree(1965);
  // The undo above brought back all five nodes. Deleting node 1 takes 4 and 5 with it, which
  // leaves two, both directly below the root.
  t.DeleteSubtree(1);
  EXPECT_EQ(t.LastNode, 2);
  EXPECT_FALSE(t.cells.used(4, 2));
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(t.WorkTree[i].parent, 0);

  // Undo of added branches takes them away again.
  ProductTree u = threeNamed(p);
  u.SaveUndoTree(1965);
  ASSERT_TRUE(u.AddBranches(3, 2));
  u.RestoreUndo();
  EXPECT_EQ(u.LastNode, 3);
  EXPECT_FALSE(u.WorkTree[3].hasChildren());
  // Slot 4 lies past LastNode after the undo, and its name must still read as empty.
  EXPECT_EQ(u.WorkTree[4].name, "");
}

TEST(TreeEditing, DeletingTheOnlyChildLeavesABareRoot) {
  const PlanningProblem p = problemOn(2);
  ProductTree t = rootOnly(p);
  t.AddBranches(0, 1);
  t.NameNode(1, p, 4, 2);
  t.DeleteSubtree(1);
  // A child index of 0 means no child. It cannot be mistaken for a real one, since node 0 is the
  // root and hangs below nothing.
  EXPECT_EQ(t.LastNode, 0);
  EXPECT_EQ(t.WorkTree[0].firstChild, 0);
  EXPECT_EQ(t.WorkTree[0].lastChild, 0);
  EXPECT_EQ(t.WorkTree[0].name, p.ProductName);
}

TEST(TreeEditing, FullTableTakesNoMoreBranches) {
  const PlanningProblem p = problemOn(1);
  ProductTree t = rootOnly(p);
  t.AddBranches(0, 4);
  // The loop always extends the newest node, which has no branches yet, so a refusal cannot come
  // from the rule that a node is branched only once.
  int node = 1;
  while (t.AddBranches(node, 4)) node = t.LastNode;
  EXPECT_LE(t.LastNode, kTreeNodes - 1);
  EXPECT_GT(t.LastNode, 26);
}

// The search skips the root and returns the first match. The result is used directly as an index,
// so callers ask for a letter the tree holds.
int findNamed(const ProductTree& t, char letter, bool withChildren) {
  for (int i = 1; i <= t.LastNode; ++i)
    if (t.WorkTree[i].name[0] == letter && t.WorkTree[i].hasChildren() == withChildren) return i;
  return -1;
}

TEST(TreeCheck, AcceptsTheRightTreeOnlyInEveryDetail) {
  const PlanningProblem p = problemOn(1);
  struct Case {
    const char* what;
    std::function<void(ProductTree&)> change;
  };
  const Case cases[] = {
      {"a component left unexpanded",
       [](ProductTree& t) {
         // K's child H hangs under a leaf H instead: same count, every cell used.
         const int k = findNamed(t, 'K', true);
         const int child = t.WorkTree[k].firstChild;
         const int leaf = findNamed(t, 'H', false);
         // Three links change together: the old parent lets go, the leaf takes the child, and the
         // child names its new parent. Node count and used cells stay as they were, so only a
         // check of the structure can notice.
         t.WorkTree[k].firstChild = t.WorkTree[k].lastChild = 0;
         t.WorkTree[leaf].firstChild = t.WorkTree[leaf].lastChild = child;
         t.WorkTree[child].parent = leaf;
       }},
      {"a wrong quantity",
       [](ProductTree& t) {
         // The third character of a name is its quantity. The swap always alters it: 1 becomes 2,
         // and anything else becomes 1.
         std::string& name = t.WorkTree[1].name;
         name[2] = name[2] == '1' ? '2' : '1';
       }},
      {"a component not used", [](ProductTree& t) { t.cells.setUsed(4, 2, false); }},
      {"a node too few", [](ProductTree& t) { t.LastNode -= 1; }},
  };
  // The untouched tree has to pass, or the failures below would prove nothing about the changes.
  EXPECT_TRUE(CheckTree(CorrectProductTree(p), p));
  for (const Case& c : cases) {
    // Each case spoils a fresh tree, so one change cannot hide behind another.
    ProductTree t = CorrectProductTree(p);
    c.change(t);
    EXPECT_FALSE(CheckTree(t, p)) << c.what;
  }
}

TEST(LowLevelCoding, MovesEveryComponentToItsLowestLevelOnce) {
  for (int table = 1; table <= 4; ++table) {
    const PlanningProblem p = problemOn(table);
    ProductTree t = CorrectProductTree(p);
    std::map<char, int> deepest;
    // The deepest level of each letter is taken before any move. A letter not met yet starts at 0
    // in the map, so the maximum needs no special first case.
    for (int i = 1; i <= t.LastNode; ++i)
      deepest[t.WorkTree[i].name[0]] =
          std::max(deepest[t.WorkTree[i].name[0]], t.WorkTree[i].level());
    // The coding is read back from ReferenceTree, so the correct tree is saved there before it is
    // applied.
    t.SaveReferenceTree();
    const bool moved = t.ApplyLowLevelCoding(p.ProductName);
    EXPECT_EQ(moved, !t.moves.empty());
    if (table == 2) {
      // E once from level 2, F three times from level 2.
      ASSERT_EQ(t.moves.size(), 4u);
      // F moves three times from the same level, which a plain set would fold into one entry. The
      // order of the moves is left open.
      std::multiset<std::pair<char, int>> seen;
      for (const LevelMove& m : t.moves)
        seen.insert({t.ReferenceTree[m.node].name[0], m.fromLevel});
      EXPECT_EQ(seen,
                (std::multiset<std::pair<char, int>>{{'E', 2}, {'F', 2}, {'F', 2}, {'F', 2}}));
    }
    std::map<char, std::set<int>> levels;
    for (int i = 1; i <= t.LastNode; ++i)
      levels[t.ReferenceTree[i].name[0]].insert(t.ReferenceTree[i].level());
    for (const auto& [letter, set] : levels) {
      EXPECT_EQ(set.size(), 1u) << "table " << table << " " << letter;
      // A component may end lower than its deepest place before the coding, but never higher.
      EXPECT_GE(*set.begin(), deepest[letter]) << "table " << table << " " << letter;
    }
    // Again: nothing more to move, and the recorded moves stay.
    const std::vector<LevelMove> before = t.moves;
    EXPECT_FALSE(t.ApplyLowLevelCoding(p.ProductName));
    EXPECT_EQ(t.moves.size(), before.size());
    // The student's tree moved the same way is right; the uncoded one is not.
    ProductTree student = t;
    student.WorkTree = t.ReferenceTree;
    EXPECT_EQ(CheckLevelCoding(student, p.ProductName), true);
    // The uncoded tree counts as right only for a table where nothing had to move, hence the
    // comparison with the negated result.
    student.WorkTree = CorrectProductTree(p).WorkTree;
    EXPECT_EQ(CheckLevelCoding(student, p.ProductName), !moved) << table;
  }
}

}  // namespace
}  // namespace bomplanner
