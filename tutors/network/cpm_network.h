#pragma once
// An activity-on-arc network with whole-unit durations, as the critical-path
// tutors keep it: fixed node and activity tables (31 entries each), the list
// of paths from the start node (number 1) to the end node (the highest
// number), and the schedule of every activity (ES, EF, LS, LF).
//
// The activity table is in topological order: every activity that ends where
// an activity starts stands at a lower index. At most one activity is the
// dummy, named "dummy" (any letter case); in path texts it is written "z".

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace network {

inline constexpr int kTableSize = 31;
inline constexpr int kPathSlots = 10;  // paths listed from node 1
inline constexpr int kDummyPathSlots = 6;

struct CpmNode {
  std::int16_t number = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t selected = 0;
};

struct CpmActivity {
  std::string name;  // one upper-case letter, or "dummy"
  std::int16_t duration = 0;
  std::int16_t from = 0;  // node numbers
  std::int16_t to = 0;
  std::int16_t ES = 0;
  std::int16_t EF = 0;
  std::int16_t LS = 0;
  std::int16_t LF = 0;
};

// Letters are compared without regard to case everywhere.
char lowerLetter(char c);
std::string lowerText(std::string text);
bool sameLetters(std::string_view a, std::string_view b);
bool holdsLetter(std::string_view text, char letter);

// Whether a name is the dummy ("dummy" in any letter case, or "z" in path texts).
bool isDummyName(std::string_view name);
// The letter a path text uses for an activity: lower case, "z" for the dummy.
char pathLetter(const CpmActivity& activity);

struct CpmNetwork {
  std::array<CpmNode, kTableSize> nodes{};
  int nodeCount = 0;
  std::array<CpmActivity, kTableSize> activities{};
  int activityCount = 0;

  // Filled by MeasurePaths.
  std::array<std::string, kPathSlots> pathList{};   // letters without the dummy
  std::array<std::string, kPathSlots> pathCodes{};  // "z" where a path passes the dummy
  std::array<int, kPathSlots> pathLengths{};
  int pathCount = 0;
  std::array<int, kDummyPathSlots> dummyPathIndexes{-1, -1, -1, -1, -1, -1};
  int dummyPathCount = 0;
  bool criticalThroughDummy = false;
  // Lower-case letters of the critical path in path order after MeasurePaths;
  // upper-case letters in table order after ComputeSchedule.
  std::string criticalActivities;
  int projectLength = 0;

  bool hasDummy() const;
  int endNode() const { return nodeCount > 0 ? nodes[nodeCount - 1].number : 0; }
  // Index of the first activity whose name equals `name` without regard to
  // case ("z" finds the dummy), else -1.
  int activityIndex(std::string_view name) const;
  int nodeIndex(int number) const;
  // Duration of the first activity with that letter (case-blind); 0 when none.
  int durationOfLetter(char letter) const;
  int pathLength(std::string_view letters) const;

  // Appends; false (nothing appended) when the table is full.
  bool addNode(const CpmNode& node);
  bool addActivity(const CpmActivity& activity);
  void clear();
};

// Lists every path from node 1 to the end node, depth first, taking each
// node's outgoing activities in table order; at most kPathSlots are kept
// (a network with more is cut there, nothing is written past the tables).
void EnumeratePaths(CpmNetwork& net);

// The paths, their lengths and the critical path. When several paths share
// the greatest length, the first two are compared letter by letter and the
// first tied path's activity at the first difference is lengthened by one;
// then every path is measured again, until exactly one path is longest.
// A pair that never differs (one path inside the other is impossible in a
// network of distinct letters) lengthens the first path's last activity.
void MeasurePaths(CpmNetwork& net);

// Indexes of the paths whose length equals the greatest, in index order.
std::vector<int> LongestPaths(const CpmNetwork& net);

// Forward and backward pass over the table (topological order): ES, EF, LS,
// LF of every activity (the dummy's duration made 0 first), the critical
// activities (zero slack, not the dummy, upper case in table order) and the
// project length (LF of the last activity).
void ComputeSchedule(CpmNetwork& net);

// Slack of an activity: LS - ES.
inline int slackOf(const CpmActivity& a) { return a.LS - a.ES; }

// The numbers of the nodes at either end of a critical activity.
std::set<int> CriticalNodeNumbers(const CpmNetwork& net);

// The "Precedes" text of an activity in a precedence table: "End" when it
// ends at the end node, else the lower-case letters of the activities that
// start where it ends, in table order, joined by ","; where such an activity
// is the dummy, every activity leaving the dummy's head is listed in its place
// (so the table agrees with the drawing).
std::string precedesText(const CpmNetwork& net, int activity);

}  // namespace network
