/*
 * Judges a student's network against the generated problem, from coarse to fine: number of nodes,
 * number of activities, then the activities that follow each named one. The first stage that fails
 * sets the code and ends the check. Node numbers are not compared, so a network numbered
 * differently can still be correct.
 */
#include "tutors/threepoint/engine/drawing_check.h"

#include "tutors/network/precedence.h"
#include "tutors/threepoint/engine/problem_tables.h"

namespace threepoint {

DrawingVerdict CheckDrawing(const network::Network& drawing, const GeneratedProblem& problem) {
  DrawingVerdict v;
  const auto& net = problem.network();
  if (drawing.nodeCount != net.nodeCount) {
    v.code = 11;
    v.count = drawing.nodeCount;
    v.detail = std::to_string(net.nodeCount);
    return v;
  }
  if (drawing.activityCount != net.activityCount) {
    v.code = 12;
    v.count = drawing.activityCount;
    v.detail = std::to_string(net.activityCount);
    return v;
  }
  const network::StudentPrecedence table = network::BuildStudentPrecedence(drawing);
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    // Dummies have no successors of their own to check; they count only in the totals above.
    if (network::IsDummyName(a.name)) continue;
    std::string expected = network::ToUpper(PrecedesText(problem, i));
    std::erase(expected, ' ');
    const std::string given = network::ToUpper(network::StudentSuccessors(table, a.name));
    // The sets are compared without regard to case: the problem writes its
    // letters in lower case, the drawing in upper case.
    if (expected != given && network::SameActivitySet(expected, given, true) != 1) {
      // Collects every wrong activity: if a and c fail, detail is "AC" and count is 2.
      v.detail += network::ToUpper(a.name);
      ++v.count;
    }
  }
  if (v.count > 0) {
    v.code = 13;
    return v;
  }
  v.correct = true;
  return v;
}

std::string DrawingListing(const network::Network& drawing) {
  std::string out;
  for (int i = 0; i < drawing.activityCount; ++i) {
    const auto& a = drawing.activities[static_cast<std::size_t>(i)];
    if (!out.empty()) out += '\n';
    // An activity A from node 1 to node 2 is listed as "a 1-2".
    out += (network::IsDummyName(a.name) ? std::string("dummy") : network::ToLower(a.name)) + " " +
           std::to_string(a.from) + "-" + std::to_string(a.to);
  }
  return out;
}

}  // namespace threepoint
