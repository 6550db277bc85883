#pragma once
// The hints and solutions of every step, built from the current problem: its
// paths and their lengths, the asked activity, its predecessors (activities
// ending where it starts) or successors (starting where it ends, the
// predecessors of the backwards graph) with their times.

#include <string>
#include <vector>

#include "tutors/network/pathanalysis/content/page_lines.h"
#include "tutors/network/pathanalysis/engine/session.h"

namespace pathanalysis::content {

// An activity's neighbours in table order: name (trimmed, lower case),
// duration and times. At most ten are taken.
struct Neighbour {
  std::string name;
  int duration = 0, es = 0, ef = 0, ls = 0, lf = 0;
};
std::vector<Neighbour> Predecessors(const network::Network& net, int activity);
std::vector<Neighbour> Successors(const network::Network& net, int activity);
// The rule that computes ES (or LF in the backwards graph) for k neighbours: 3, 4 or 5.
int RuleFor(std::size_t neighbours);

// Hint n (1 or 2) of the step on show; the single hint of step 2 and of the
// slack part (n 0). Hint 2 of step 2 prints nothing.
Page StepHint(const PathState& s, int n);
// The solution of the step on show.
Page StepSolution(const PathState& s);

// The parts, for the tests.
Page CriticalPathHint(const PathState& s, int n);
Page LengthHint();
Page EarliestTimesHint(const PathState& s, int n);
Page LatestTimesHint(const PathState& s, int n);
Page SlackHint();
Page CriticalPathSolution(const PathState& s);
Page LengthSolution(const PathState& s);
Page TimesSolution(const PathState& s);
// The rule summaries (kind 1 ES, kind 2 LS).
std::vector<Line> RuleSummary(int kind);

}  // namespace pathanalysis::content
