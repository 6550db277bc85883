#pragma once
// The window-script steps that answer a step of a requirements problem
// right, worked out from the same computations the tutor judges by: the
// `right` verb of the program's script and the whole-program tests take them.

#include <string>

#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/tree.h"

namespace bomplanner {

// The correct tree of a problem, numbered as the student's tree is when built
// branch by branch (its last node the correct tree's).
ProductTree CorrectProductTree(const PlanningProblem& p);

// The steps that answer step 1 to 4 on the step as it opens (without the
// Submit), separated by "; ": 1 the branches in the order the correct tree
// numbers its nodes, each named; 2 each node down to its coded level,
// parents first; 3 the bill, row by row; 4 every number of the key and the
// records' items. Empty for another step.
std::string RightAnswerSteps(const PlanningProblem& p, int step);

}  // namespace bomplanner
