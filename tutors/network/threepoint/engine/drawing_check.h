#pragma once
// The check of a drawn network (the first step), on the network library's
// check: the problem's numbers of nodes and activities, and the same set of
// successors for every lettered activity.

#include "tutors/network/lib/drawing_check.h"
#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint {

using network::DrawingListing;
using network::DrawingVerdict;

inline DrawingVerdict CheckDrawing(const network::Network& drawing,
                                   const GeneratedProblem& problem) {
  return network::CheckDrawing(drawing, problem.network());
}

}  // namespace threepoint
