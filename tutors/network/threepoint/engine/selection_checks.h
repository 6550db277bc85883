#pragma once
// The checks of the two selection steps: a path picked by clicking its nodes
// (the paths one by one) and the critical path. Each gives right, or the
// explanation code with its details, from the problem's network with the
// student's node selection and the selection's used-activity bookkeeping.

#include <array>
#include <string>
#include <vector>

#include "tutors/network/lib/model.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint {

inline constexpr int kEnteredPathSlots = 10;
using EnteredPaths = std::array<std::string, kEnteredPathSlots>;

struct SelectionVerdict {
  bool right = false;
  int code = 0;             // the Explain Error code of a wrong selection
  int count = 0;            // code 22: the selection's length
  std::string detail;       // code 23: the letters off the critical path
  std::string selected;     // the selection text ("z" for the dummy)
  std::string matchedPath;  // step 3: the path the selection matched
  std::string explained;    // step 5: the selection when as long as the critical path, else it
};

// The selection's facts both checks use.
struct SelectionFacts {
  std::vector<std::string> completePaths;  // every whole path selected ("z" for the dummy)
  bool singlePathNotCritical = false;      // exactly one, and not the critical path
};
SelectionFacts CountSelectedPaths(const network::Network& net, const network::Selection& sel,
                                  const GeneratedProblem& problem);
// More than one whole path selected and the selection holds more than them
// (more letters, or a selected node with no selected activity at it).
bool SelectionBeyondPaths(const network::Network& net, const network::Selection& sel,
                          const GeneratedProblem& problem, const std::string& letters);
int SelectedNodeCount(const network::Network& net);
// A selected node that no selected activity starts or ends at.
bool HasStrayNode(const network::Network& net, const network::Selection& sel);

SelectionVerdict CheckPathSelection(const network::Network& net, const network::Selection& sel,
                                    const GeneratedProblem& problem, const EnteredPaths& entered);
SelectionVerdict CheckCriticalPath(const network::Network& net, const network::Selection& sel,
                                   const GeneratedProblem& problem);

}  // namespace threepoint
