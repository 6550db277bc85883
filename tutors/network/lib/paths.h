#pragma once
// The paths of a problem's network from the start node (number 1) to the end
// node (the last node of the table): a depth-first walk that takes each
// node's outgoing activities in table order, the path texts with and without
// the dummy, the paths' sums, the longest path under a tutor's tie rule, and
// the critical-path schedule (forward and backward pass).

#include <array>
#include <string>
#include <vector>

#include "tutors/network/lib/model.h"

namespace network {

struct PathSet {
  static constexpr int kSlots = 11;           // paths a problem may have
  static constexpr int kDummySlots = 6;       // paths through the dummy that are noted
  std::array<std::string, kSlots> letters;    // lower case, the dummy left out
  std::array<std::string, kSlots> withDummy;  // "z" where the path passes the dummy
  std::array<float, kSlots> times{};          // sums of the activities' times
  std::array<float, kSlots> variances{};      // sums of the activities' variances
  int count = 0;
  std::array<int, kDummySlots> dummyPaths{-1, -1, -1, -1, -1, -1};
  int dummyPathCount = 0;
  bool overflow = false;  // the walk found more paths than the slots hold

  bool passesDummy(int path) const;
};

// Lists every path of `problem` from node 1 to its end node into `paths`
// (emptied first). A path's working text gets each activity's lower-case
// letter, or one blank for the dummy; a finished text is trimmed, and when a
// blank remains, `letters` gets it without the first blank and `withDummy`
// with that blank written "z", and the path is noted among the dummy paths.
// Paths past the slots are not stored (`overflow` tells).
void EnumeratePaths(const Network& problem, PathSet& paths);

// Sums each listed path's times (a letter not in the table adds nothing) and,
// when `variances` is given (one value per activity index), its variance
// sum rounded to three decimals.
void MeasurePaths(const Network& problem, PathSet& paths,
                  const std::array<float, kTableSlots>* variances = nullptr);

// Removes every path whose letters equal an earlier path's; later paths move
// up one slot with their texts and sums.
void RemoveDuplicatePaths(PathSet& paths);

// The sum of the times of a text's letters (first activity of each name).
float PathTime(const Network& problem, std::string_view letters);

// How a tutor settles two paths that are both longest.
enum class TieRule {
  // A path within `tolerance` of the longest (compared in whole thousandths)
  // makes the problem unusable: it is rejected and drawn again.
  RejectNearTie,
  // The first two longest paths are compared letter by letter; the activity
  // of the first one's letter at the first difference is lengthened by one
  // time unit, and the first path's length is summed again.
  LengthenFirstDifference,
  // LengthenFirstDifference repeated, every path measured again after each
  // lengthening, until exactly one path is longest; the times of every path
  // then agree with the activities' times. Where the first two tied paths'
  // letter at the first difference lies on the second path too, a letter of
  // the first path that the second lacks is lengthened (the second path's
  // own when the first lies inside it), so that each round parts the two.
  LengthenUntilOne,
};

struct LongestPath {
  int index = -1;            // the critical path (the first of the longest)
  float length = 0;          // its time
  bool rejected = false;     // RejectNearTie found a near tie
  std::vector<int> longest;  // every path whose time equals the greatest (before the tie-break)
  int lengthened = -1;       // activity index lengthened by the tie-break, else -1
};

LongestPath ChooseLongestPath(PathSet& paths, Network& problem, TieRule rule,
                              float tolerance = 0.001f);

// The critical-path schedule of a problem whose table order is topological:
// the dummy's duration becomes 0; forward pass (ES, EF) in table order,
// backward pass (LF, LS) from the last entry; durations are the whole part
// of `time`.
struct Schedule {
  std::string criticalActivities;  // upper case, table order, dummies left out
  int projectLength = 0;           // LF of the last entry
  int projectEnd = 0;              // the greatest EF into the end node
};
Schedule ComputeSchedule(Network& problem);

}  // namespace network
