#pragma once
// Window-script steps (MARLOWICK_SCRIPT) that answer each step of a
// requirements problem right, worked out from the same generator and
// computations the tutor uses. Shared by the whole-program tests.

#include <string>
#include <vector>

#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/right_answers.h"

namespace bomplanner::scripted {

// Each step answered right and submitted.
inline std::string treeSteps(const PlanningProblem& p) {
  return RightAnswerSteps(p, 1) + "submit; wait 200; ";
}
inline std::string levelSteps(const PlanningProblem& p) {
  return RightAnswerSteps(p, 2) + "submit; wait 200; ";
}
inline std::string bomSteps(const PlanningProblem& p) {
  return RightAnswerSteps(p, 3) + "submit; wait 200; ";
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

inline std::string planSteps(const PlanningProblem& p) {
  return RightAnswerSteps(p, 4) + "submit; wait 300; ";
}

inline std::string rightAnswers(const PlanningProblem& p) {
  return treeSteps(p) + levelSteps(p) + bomSteps(p) + planSteps(p);
}

}  // namespace bomplanner::scripted
