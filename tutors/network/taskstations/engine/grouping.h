#pragma once
// The tutor's own grouping of the tasks into stations: shown as the step-4
// solution and after a displayed step-4 answer, when it replaces the
// student's stations for steps 5 to 7. A line with a single arrow out of A
// is packed in letter order; a line that branches at A is grouped greedily,
// each station starting at the first task not yet placed and taking that
// task's successors while they fit the cycle time, then put in precedence
// order, the station of the last task moved to the end and neighbours that
// fit together merged. Pure logic on the problem's expected arrows.

#include <string>
#include <utility>
#include <vector>

#include "tutors/network/taskstations/engine/diagram.h"
#include "tutors/network/taskstations/engine/problem.h"

namespace taskstations {

// A task and its time, as the successor list holds them.
struct TaskTime {
  char name = 0;
  int time = 0;

  bool operator==(const TaskTime&) const = default;
};

// The tasks that arrows from `letter` lead to, in arrow order, each with its
// time; then one pass over neighbouring pairs from the front exchanges a pair
// whose first time is the smaller (so the list is only roughly ordered by
// decreasing time).
std::vector<TaskTime> ListSuccessors(const std::vector<std::pair<char, char>>& links,
                                     const BalancingProblem& problem, char letter);

// The tasks packed in letter order, each station up to the cycle time.
std::vector<StationRect> GroupTasksInOrder(const BalancingProblem& problem, double cycleTime);

// The reference grouping of the problem at the cycle time (only the tasks and
// times of the stations are set).
std::vector<StationRect> ReferenceGrouping(const BalancingProblem& problem, double cycleTime);

}  // namespace taskstations
