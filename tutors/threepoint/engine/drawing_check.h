#pragma once
// The check of a drawn network (the first step): the drawing counts as right
// when it has the problem's numbers of nodes and activities (dummies
// included) and every lettered activity is followed by the same set of
// activities as in the problem's table.

#include <string>

#include "tutors/network/model.h"
#include "tutors/threepoint/engine/problem_generator.h"

namespace threepoint {

struct DrawingVerdict {
  bool correct = false;
  int code = 0;        // 11 node count, 12 activity count, 13 wrong successors
  int count = 0;       // nodes drawn, activities drawn, or how many letters are wrong
  std::string detail;  // the problem's count as text, or the wrong letters
};

DrawingVerdict CheckDrawing(const network::Network& drawing, const GeneratedProblem& problem);

// The drawing as the transcript lists it: one "name from-to" a line, the
// dummy as "dummy".
std::string DrawingListing(const network::Network& drawing);

}  // namespace threepoint
