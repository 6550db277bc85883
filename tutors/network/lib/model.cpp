/*
 * Keeps the node and activity tables of a network and the text of picked activities. Entries are
 * live from slot 0 up to the table's count: appending fills the next slot, removing closes the
 * gap, and the lookups scan just that range. The clearing and copying functions work slot by slot,
 * with clamped counts so that they stay inside the tables. Names are compared without regard to
 * case, and dummies share one letter in the picked text.
 */
#include "tutors/network/lib/model.h"

#include <algorithm>
#include <cctype>

namespace network {

namespace {

// std::toupper and std::tolower are undefined for negative values other than EOF, so a char that
// may be signed goes through unsigned char first.
char UpperChar(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A default NetActivity has status 0, so a cleared one needs its -1 set apart.
NetActivity ClearedActivity() {
  NetActivity cleared;
  cleared.status = -1;
  return cleared;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperChar);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerChar);
  return out;
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char l, char r) {
           return UpperChar(l) == UpperChar(r);
         });
}

bool IsDummyName(std::string_view name) { return name.size() == 5 || SameName(name, kDummyName); }

// "B" gives "b" and "Dummy" gives "z".
std::string PathLetterOf(std::string_view name) {
  return IsDummyName(name) ? std::string(1, kDummyLetter) : ToLower(name);
}

// With nodeCount 30 the node goes into slot 30 and the count becomes 31; the next call is refused.
bool Network::appendNode(const NetNode& node) {
  if (nodeCount < 0 || nodeCount >= kTableSlots) return false;
  nodes[static_cast<std::size_t>(nodeCount++)] = node;
  return true;
}

bool Network::appendActivity(const NetActivity& activity) {
  if (activityCount < 0 || activityCount >= kTableSlots) return false;
  activities[static_cast<std::size_t>(activityCount++)] = activity;
  return true;
}

// With four activities and index 1, slots 2 and 3 move to 1 and 2, slot 3 is cleared and the count
// becomes 3. Indexes above the removed one are therefore stale afterwards.
void Network::removeActivity(int index) {
  if (index < 0 || index >= activityCount) return;
  for (int i = index; i + 1 < activityCount; ++i)
    activities[static_cast<std::size_t>(i)] = activities[static_cast<std::size_t>(i + 1)];
  activities[static_cast<std::size_t>(--activityCount)] = ClearedActivity();
}

int Network::findNodeIndex(int number) const {
  for (int i = 0; i < nodeCount; ++i)
    if (nodes[static_cast<std::size_t>(i)].number == number) return i;
  return -1;
}

// The result is the change in the number of selected nodes, so a caller can add it to a running
// count.
int Network::toggleNodeSelection(int number) {
  const int index = findNodeIndex(number);
  if (index < 0) return 0;
  auto& node = nodes[static_cast<std::size_t>(index)];
  if (node.selected == 1) {
    node.selected = 0;
    return -1;
  }
  node.selected = 1;
  return 1;
}

int Network::activityIndexExact(std::string_view name) const {
  for (int i = 0; i < activityCount; ++i)
    if (SameName(activities[static_cast<std::size_t>(i)].name, name)) return i;
  return -1;
}

// Since "z" stands for the dummy, an activity actually named Z is found only through
// activityIndexExact.
int Network::activityIndex(std::string_view name) const {
  if (name.size() == 1 && LowerChar(name[0]) == kDummyLetter) {
    for (int i = 0; i < activityCount; ++i)
      if (IsDummyName(activities[static_cast<std::size_t>(i)].name)) return i;
    return -1;
  }
  return activityIndexExact(name);
}

// The lookup is exact, so a dummy's time is asked for by its stored name and not by "z".
float Network::activityTime(std::string_view name) const {
  const int index = activityIndexExact(name);
  return index < 0 ? -1.0f : activities[static_cast<std::size_t>(index)].time;
}

int Network::lastNodeNumber() const {
  return nodeCount > 0 ? nodes[static_cast<std::size_t>(nodeCount - 1)].number : 0;
}

int Network::letteredCount() const {
  int count = 0;
  for (int i = 0; i < activityCount; ++i)
    if (!IsDummyName(activities[static_cast<std::size_t>(i)].name)) ++count;
  return count;
}

void ClearEntries(Network& network, int nodeCount, int activityCount) {
  // A count of 40 becomes 31 and a count of -2 becomes 0.
  nodeCount = std::clamp(nodeCount, 0, kTableSlots);
  activityCount = std::clamp(activityCount, 0, kTableSlots);
  for (int i = 0; i < nodeCount; ++i) network.nodes[static_cast<std::size_t>(i)] = NetNode{};
  for (int i = 0; i < activityCount; ++i)
    network.activities[static_cast<std::size_t>(i)] = ClearedActivity();
}

void ClearNetwork(Network& network) {
  // The entries are cleared while the counts still tell how many are live; zeroing the counts
  // first would clear nothing.
  ClearEntries(network, network.nodeCount, network.activityCount);
  network.nodeCount = 0;
  network.activityCount = 0;
}

void CopyShape(const Network& source, Network& target, int nodeCount, int activityCount,
               bool setCounts) {
  nodeCount = std::clamp(nodeCount, 0, kTableSlots);
  activityCount = std::clamp(activityCount, 0, kTableSlots);
  for (int i = 0; i < nodeCount; ++i) {
    const auto& from = source.nodes[static_cast<std::size_t>(i)];
    auto& to = target.nodes[static_cast<std::size_t>(i)];
    to.number = from.number;
    to.x = from.x;
    to.y = from.y;
  }
  for (int i = 0; i < activityCount; ++i) {
    const auto& from = source.activities[static_cast<std::size_t>(i)];
    auto& to = target.activities[static_cast<std::size_t>(i)];
    to.name = from.name;
    to.from = from.from;
    to.to = from.to;
    to.time = from.time;
  }
  // The stored counts are the clamped ones. Slots past them keep their old contents, which the
  // lookups no longer reach.
  if (setCounts) {
    target.nodeCount = nodeCount;
    target.activityCount = activityCount;
  }
}

// Selected flags already in the target's slots survive the load and then belong to whichever nodes
// land there.
void LoadNetwork(const Network& source, Network& target) {
  CopyShape(source, target, source.nodeCount, source.activityCount, true);
}

std::vector<std::vector<std::string>> NodePlaceRows(const Network& network) {
  std::vector<std::vector<std::string>> rows{{"Node", "X", "Y"}};
  for (int i = 0; i < network.nodeCount; ++i) {
    const NetNode& n = network.nodes[static_cast<std::size_t>(i)];
    rows.push_back({std::to_string(n.number), std::to_string(n.x), std::to_string(n.y)});
  }
  return rows;
}

// With used "ac", adding "B" gives "acb". A first dummy then gives "acbz", and a second one
// changes nothing.
void AddUsedActivity(std::string& used, std::string_view name) {
  const std::string letter = IsDummyName(name) ? std::string(1, kDummyLetter) : ToLower(name);
  if (letter.empty() || ToLower(used).find(letter) != std::string::npos) return;
  used += letter;
}

void RemoveUsedActivity(std::string& used, std::string_view name) {
  const std::string letter = IsDummyName(name) ? std::string(1, kDummyLetter) : ToLower(name);
  if (letter.empty()) return;
  // Lower-casing keeps each character in its place, so the position found in the copy is also
  // right for used itself.
  const auto at = ToLower(used).find(letter);
  if (at != std::string::npos) used.erase(at, letter.size());
}

}  // namespace network
