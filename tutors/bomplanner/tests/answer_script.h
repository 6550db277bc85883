#pragma once
// Window-script steps (MARLOWICK_SCRIPT) that answer each step of a
// requirements problem right, worked out from the same generator and
// computations the tutor uses. Shared by the whole-program tests.

#include <functional>
#include <string>
#include <vector>

#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/requirements.h"
#include "tutors/bomplanner/core/tree.h"

namespace bomplanner::scripted {

// The correct tree, numbered as the student's tree is when built branch by branch.
inline ProductTree correctTree(const PlanningProblem& p) {
  ProductTree correct;
  correct.ResetAll();
  correct.CountComponents(p);
  correct.BuildCorrect(p);
  correct.LastNode = correct.CorrectLastNode;
  return correct;
}

// Step 1: the branches in the order the correct tree numbers its nodes, each named.
inline std::string treeSteps(const PlanningProblem& p) {
  std::string script;
  const ProductTree correct = correctTree(p);
  const TreeTable& t = correct.WorkTree;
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
  return script + "submit; wait 200; ";
}

// Step 2: each node down to its coded level, parents first.
inline std::string levelSteps(const PlanningProblem& p) {
  std::string script;
  ProductTree correct = correctTree(p);
  correct.SaveReferenceTree();
  correct.ApplyLowLevelCoding(p.ProductName);
  TreeTable now = correct.WorkTree;
  for (int i = 1; i <= correct.LastNode; ++i) {
    int levels = (correct.ReferenceTree[static_cast<std::size_t>(i)].y -
                  now[static_cast<std::size_t>(i)].y) /
                 600;
    if (levels > 0) script += "node " + std::to_string(i) + "; ";
    for (; levels > 0; --levels) {
      script += "down; ";
      ProductTree::MoveSubtreeDown(now, i);
    }
  }
  return script + "submit; wait 200; ";
}

// Step 3: the bill, row by row.
inline std::string bomSteps(const PlanningProblem& p) {
  std::string script;
  const std::vector<BomRow> bom = ComputeBom(p);
  for (std::size_t r = 0; r < bom.size(); ++r) {
    const std::string row = std::to_string(r + 1);
    script += "cell 1 " + row + " " + bom[r].Item + "; cell 2 " + row + " " +
              std::to_string(bom[r].Quantity) + "; cell 3 " + row + " " +
              std::to_string(bom[r].TotalQuantity) + "; ";
  }
  return script + "submit; wait 200; ";
}

// Step 3 typed as the keyboard does it: the first cell clicked, then each
// entry after Enter, which moves on to the next column and row.
inline std::string bomKeySteps(const PlanningProblem& p) {
  std::string script;
  const std::vector<BomRow> bom = ComputeBom(p);
  for (std::size_t r = 0; r < bom.size(); ++r) {
    script +=
        r == 0 ? "cell 1 1 " + bom[r].Item + "; " : "gridkey 13; typecell " + bom[r].Item + "; ";
    script += "gridkey 13; typecell " + std::to_string(bom[r].Quantity) +
              "; gridkey 13; typecell " + std::to_string(bom[r].TotalQuantity) + "; ";
  }
  return script + "submit; wait 200; ";
}

// Step 4: every number of the key and the records' items.
inline std::string planSteps(const PlanningProblem& p) {
  std::string script;
  const RequirementsPlan plan = ComputeRequirementsPlan(p);
  for (const auto& [cell, text] : plan.cells)
    if (cell.first >= 5 || cell.second > 4)
      script += "cell " + std::to_string(cell.first) + " " + std::to_string(cell.second) + " " +
                text + "; ";
  return script + "submit; wait 300; ";
}

inline std::string rightAnswers(const PlanningProblem& p) {
  return treeSteps(p) + levelSteps(p) + bomSteps(p) + planSteps(p);
}

}  // namespace bomplanner::scripted
