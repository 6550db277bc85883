#pragma once
// The precedence problems of netdiagram: an activity-on-arc network built
// layer by layer from a pattern of layer widths ("1231": the start node, a
// layer of two, one of three, the end node), sometimes with one dummy, given
// durations of 2 to 16, and solved: its paths, the longest path made unique,
// the critical activities and the project length. The student sees only the
// precedence table derived from it; the network is the model answer.

#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"

namespace netdiagram {

using Rows = std::vector<std::vector<std::string>>;

struct PrecedenceProblem {
  network::Network net;  // nodes 1 .. end in creation order; activities A, B, ... and the dummy
  int realActivityCount = 0;  // lettered activities: the rows of the precedence table
  bool hasDummy = false;
  int dummyIndex = -1;  // index of the dummy in the activity table, -1 without one
  std::string layerPattern;
  network::PathSet paths;          // every path from node 1 to the end node
  std::vector<int> longestPaths;   // the paths that were longest before the tie-break
  std::string criticalActivities;  // lower-case letters in path order
  int criticalPath = -1;           // its index among the paths
  int projectLength = 0;
  bool criticalThroughDummy = false;
  int story = 0;  // which ending of the problem's story

  int problemDummyCount() const { return hasDummy ? 1 : 0; }
};

// What lives from one problem to the next for the program's whole run.
struct GeneratorMemory {
  std::string patternHistory;  // the Level 1 patterns given so far, joined
  int dummyQuestion = 0;       // the question whose problem received a dummy last
  bool skipDummyPair = false;  // the pair being connected may not receive the dummy
};

struct ProblemRequest {
  int level = 0;  // 0 Level 1, 1 Level 2
  int question = 1;
  bool certification = false;
  bool shortMode = false;
  float xFactor = 1, yFactor = 1;
};

// The layer pattern of the next problem (a Level 1 pattern is kept in the history).
std::string ChooseLayerPattern(GeneratorMemory& memory, const ProblemRequest& request,
                               forms::RandomSource& random);

// A whole problem: pattern, layers, the dummy's chance, layout, durations,
// the solution and the story. In the short test mode the problem always has
// a dummy (a bounded number of tries).
PrecedenceProblem GenerateProblem(GeneratorMemory& memory, const ProblemRequest& request,
                                  forms::RandomSource& random);

// Paths, lengths, the tie-break that leaves exactly one longest path (it
// lengthens activities of the network), the critical activities and the
// project length of a built network.
void SolveProblem(PrecedenceProblem& problem);

// The demonstration's fixed problem (a 6, b 12, c 11, d 8, e 7, f 6), solved.
PrecedenceProblem DemoProblem(float xFactor = 1, float yFactor = 1);

// The precedence table as the problem window shows it: the heading row
// "Activity", "Precedes", "Exp. Time", then one row a lettered activity: its
// lower-case letter, the letters of the activities that immediately follow
// it joined by "," (looking through the dummy) or "End", and its duration.
Rows PrecedenceRows(const PrecedenceProblem& problem);
// The "Precedes" text of row r (1-based), "" outside the table.
std::string ProblemPrecedes(const PrecedenceProblem& problem, int row);
// The duration the table shows for an activity letter (any case), -1 when
// the problem has no such lettered activity.
int ProblemDuration(const PrecedenceProblem& problem, std::string_view name);

}  // namespace netdiagram
