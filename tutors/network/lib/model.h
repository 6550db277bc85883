#pragma once
// The network tutors' model of one activity-on-arc network: fixed tables of
// nodes and activities (31 slots, filled from slot 0 without gaps, scanned in
// table order so that the first match wins), the lookups and copies the
// tutors make on them, and the text of the activities a student has picked.
// The same records serve the problem a generator builds and the drawing a
// student makes; what differs between the tutors is in their policies
// (policy.h), never in these records.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace network {

// Slots of every node and activity table; one more than the tutors use.
inline constexpr int kTableSlots = 31;
// Nodes and activities a drawing may hold.
inline constexpr int kTableLimit = 30;

struct NetNode {
  std::int16_t number = 0;  // shown in the circle; 1 is the start node of a problem
  std::int16_t x = 0;       // centre, pixels of the drawing surface
  std::int16_t y = 0;
  std::int16_t selected = 0;  // 1 while the student has the node selected
};

struct NetActivity {
  std::string name;         // upper-case letter, or the dummy's name; "" when cleared
  std::int16_t status = 0;  // 1 drawn, -1 cleared; never tested
  float time = 0;           // expected time or whole duration
  std::int16_t optimistic = 0;
  std::int16_t mostLikely = 0;
  std::int16_t pessimistic = 0;
  std::int16_t from = 0;  // node numbers, not indexes
  std::int16_t to = 0;
  std::int16_t earliestStart = 0;
  std::int16_t earliestFinish = 0;
  std::int16_t latestStart = 0;
  std::int16_t latestFinish = 0;
};

// The dummy's name in the activity tables and its letter in path and
// selection texts.
inline constexpr std::string_view kDummyName = "dummy";
inline constexpr char kDummyLetter = 'z';

// A name counts as the dummy when it has five characters or equals "dummy"
// in any letter case (every other name is one letter).
bool IsDummyName(std::string_view name);
// Case-blind equality of two names.
bool SameName(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The letter a name has in path and selection texts: "z" for the dummy,
// else the name in lower case.
std::string PathLetterOf(std::string_view name);

struct Network {
  std::array<NetNode, kTableSlots> nodes{};
  int nodeCount = 0;
  std::array<NetActivity, kTableSlots> activities{};
  int activityCount = 0;

  // Appends a node or an activity; false (nothing written) when the table's
  // slots are all used.
  bool appendNode(const NetNode& node);
  bool appendActivity(const NetActivity& activity);
  // Removes the activity at `index`, later entries moving up one slot.
  void removeActivity(int index);

  // Index of the first node with that number, else -1.
  int findNodeIndex(int number) const;
  // Flips the selected flag of the first node with that number: 1 when it is
  // now selected, -1 when it no longer is, 0 when no node has the number.
  int toggleNodeSelection(int number);
  // Index of the first activity whose name equals `name` case-blind; "z" (any
  // case) asks for the first dummy. -1 when there is none.
  int activityIndex(std::string_view name) const;
  // The same without the "z" rule.
  int activityIndexExact(std::string_view name) const;
  // Time of the first activity of that name (case-blind), else -1.
  float activityTime(std::string_view name) const;
  // The number of the node at the end of the node table (the end node of a
  // problem), 0 when there are no nodes.
  int lastNodeNumber() const;
  // Lettered activities (every one but dummies).
  int letteredCount() const;
};

// Empties the live entries: nodes get four zeros, activities an empty name,
// status -1 and zeros; both counts 0.
void ClearNetwork(Network& network);
// Writes the cleared values into the first `nodeCount` / `activityCount`
// entries of `network` without touching its counts.
void ClearEntries(Network& network, int nodeCount, int activityCount);
// Copies the shape of `source` into `target`: number, x and y of its first
// `nodeCount` nodes, and name, from-node, to-node and time of its first
// `activityCount` activities, into the same slots; selected flags, status
// and estimates of the target stay. With `setCounts` the target's counts
// become the two counts.
void CopyShape(const Network& source, Network& target, int nodeCount, int activityCount,
               bool setCounts);
// CopyShape of the whole source, counts set: the problem's network loaded
// over a drawing.
void LoadNetwork(const Network& source, Network& target);
// The node places for a transcript table: a heading row ("Node", "X", "Y")
// and one row a node, its number and its place in pixels of the drawing.
std::vector<std::vector<std::string>> NodePlaceRows(const Network& network);

// The text of the activities a student has picked: lower-case letters, each
// at most once, the dummy as "z".
void AddUsedActivity(std::string& used, std::string_view name);
void RemoveUsedActivity(std::string& used, std::string_view name);

}  // namespace network
