/*
 * Turns computed answers into the script text that enters them. Each helper works its answer out
 * afresh from the problem and writes the commands for one step; the two tree helpers both start
 * from CorrectProductTree, while the bill and the plan come from their own computations.
 */
#include "tutors/bomplanner/core/right_answers.h"

#include <functional>

#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/requirements.h"

namespace bomplanner {

ProductTree CorrectProductTree(const PlanningProblem& p) {
  ProductTree correct;
  correct.ResetAll();
  correct.CountComponents(p);
  correct.BuildCorrect(p);
  // levelSteps runs its loop up to LastNode, so this must hold the correct tree's last number.
  correct.LastNode = correct.CorrectLastNode;
  return correct;
}

namespace {

std::string treeSteps(const PlanningProblem& p) {
  std::string script;
  const ProductTree correct = CorrectProductTree(p);
  const TreeTable& t = correct.WorkTree;
  // All children of a node are picked before any of them is expanded. A root with children 1 to 3
  // gives "branches 3; " and three picks, and only then "node 1; " if node 1 has children of its
  // own.
  std::function<void(int)> expand = [&](int n) {
    const TreeNode& node = t[static_cast<std::size_t>(n)];
    if (!node.hasChildren()) return;
    if (n != 0) script += "node " + std::to_string(n) + "; ";
    script += "branches " + std::to_string(node.lastChild - node.firstChild + 1) + "; ";
    for (int c = node.firstChild; c <= node.lastChild; ++c) {
      const TreeNode& child = t[static_cast<std::size_t>(c)];
      script +=
          "pick " + std::to_string(child.gridCol) + " " + std::to_string(child.gridRow) + "; ";
    }
    for (int c = node.firstChild; c <= node.lastChild; ++c) expand(c);
  };
  expand(0);
  return script;
}

std::string levelSteps(const PlanningProblem& p) {
  std::string script;
  ProductTree correct = CorrectProductTree(p);
  correct.SaveReferenceTree();
  correct.ApplyLowLevelCoding(p.ProductName);
  TreeTable now = correct.WorkTree;
  for (int i = 1; i <= correct.LastNode; ++i) {
    // The distance is read from the copy, which is moved along with the script, so a later node is
    // measured from where the earlier steps left it. A gap of two level steps writes "down; "
    // twice.
    int levels = (correct.ReferenceTree[static_cast<std::size_t>(i)].y -
                  now[static_cast<std::size_t>(i)].y) /
                 kLevelStep;
    if (levels > 0) script += "node " + std::to_string(i) + "; ";
    for (; levels > 0; --levels) {
      script += "down; ";
      ProductTree::MoveSubtreeDown(now, i);
    }
  }
  return script;
}

std::string bomSteps(const PlanningProblem& p) {
  std::string script;
  const std::vector<BomRow> bom = ComputeBom(p);
  for (std::size_t r = 0; r < bom.size(); ++r) {
    const std::string row = std::to_string(r + 1);
    script += "cell 1 " + row + " " + bom[r].Item + "; cell 2 " + row + " " +
              std::to_string(bom[r].Quantity) + "; cell 3 " + row + " " +
              std::to_string(bom[r].TotalQuantity) + "; ";
  }
  return script;
}

std::string planSteps(const PlanningProblem& p) {
  std::string script;
  const RequirementsPlan plan = ComputeRequirementsPlan(p);
  // This leaves out the product's name in column 3, row 4, which the layout already writes, but
  // keeps the record names further down. The map's order puts those names first, then the numbers
  // column by column.
  for (const auto& [cell, text] : plan.cells)
    if (cell.first >= 5 || cell.second > 4)
      script += "cell " + std::to_string(cell.first) + " " + std::to_string(cell.second) + " " +
                text + "; ";
  return script;
}

}  // namespace

std::string RightAnswerSteps(const PlanningProblem& p, int step) {
  switch (step) {
    case 1:
      return treeSteps(p);
    case 2:
      return levelSteps(p);
    case 3:
      return bomSteps(p);
    case 4:
      return planSteps(p);
    default:
      return {};
  }
}

}  // namespace bomplanner
