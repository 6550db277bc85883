#pragma once
// The precedence table of a question as the problem window shows it: a
// heading row "Activity", "Precedes" (and "O-M-P" after the drawing step),
// then one row a lettered activity (and, after the drawing step, the dummy's
// row too): its lower-case name, the activities that immediately follow it
// (", " between them, "End" into the end node) and its three estimates.

#include <string>
#include <vector>

#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint {

using TableRows = std::vector<std::vector<std::string>>;

// The "Precedes" text of a problem activity: "End" into the end node; else
// the activities leaving its head, looking through the dummy to every
// activity that leaves the dummy's head; for the dummy itself the
// activities leaving its head.
std::string PrecedesText(const GeneratedProblem& problem, int activity);
// "O-M-P" of a problem activity.
std::string OmpText(const GeneratedProblem& problem, int activity);

// The table at a step: up to the drawing step (0 and 1) without the dummy
// and, with `withEstimates` false, without the "O-M-P" column; after it with
// every activity in table order.
TableRows ProblemTable(const GeneratedProblem& problem, int currentStep, bool withEstimates);

// The arcs of the problem's network: "Activity", "From", "To", then one row
// an activity in table order (lower-case name, node numbers).
TableRows ArcsTable(const GeneratedProblem& problem);

}  // namespace threepoint
