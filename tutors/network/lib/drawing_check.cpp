/*
 * Checks a drawing against its problem in stages: node count, activity count, then the successors
 * of each lettered activity. A wrong count returns at once with the drawn number in `count` and
 * the needed one in `detail`, since comparing successors makes sense only once both agree.
 */
#include "tutors/network/lib/drawing_check.h"

#include "tutors/network/lib/precedence.h"

namespace network {

DrawingVerdict CheckDrawing(const Network& drawing, const Network& problem) {
  DrawingVerdict v;
  if (drawing.nodeCount != problem.nodeCount) {
    v.code = kNodeCountWrong;
    v.count = drawing.nodeCount;
    v.detail = std::to_string(problem.nodeCount);
    return v;
  }
  if (drawing.activityCount != problem.activityCount) {
    v.code = kActivityCountWrong;
    v.count = drawing.activityCount;
    v.detail = std::to_string(problem.activityCount);
    return v;
  }
  const StudentPrecedence table = BuildStudentPrecedence(drawing);
  for (int i = 0; i < problem.activityCount; ++i) {
    const auto& a = problem.activities[static_cast<std::size_t>(i)];
    if (IsDummyName(a.name)) continue;
    const std::string expected = ToUpper(ProblemPrecedesText(problem, i));
    const std::string given = ToUpper(StudentSuccessors(table, a.name));
    // The problem writes its letters in lower case and the drawing in upper
    // case; the two are compared as sets of letters.
    if (expected != given && SameActivitySet(expected, given, true) != 1) {
      // Every wrong activity is gathered before returning: if b and d fail, `detail` is "BD" and
      // `count` 2.
      v.detail += ToUpper(a.name);
      ++v.count;
    }
  }
  if (v.count > 0) {
    v.code = kSuccessorsWrong;
    return v;
  }
  v.correct = true;
  return v;
}

std::string DrawingListing(const Network& drawing) {
  std::string out;
  for (int i = 0; i < drawing.activityCount; ++i) {
    const auto& a = drawing.activities[static_cast<std::size_t>(i)];
    if (!out.empty()) out += '\n';
    // Gives one line for each activity, such as "b 2-4".
    out += (IsDummyName(a.name) ? std::string(kDummyName) : ToLower(a.name)) + " " +
           std::to_string(a.from) + "-" + std::to_string(a.to);
  }
  return out;
}

}  // namespace network
