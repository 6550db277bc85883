/*
 * Keeps track of which activities a student has picked by clicking nodes. The state is split: the
 * selected flags live in the network's nodes, the used names and triangles in the Selection, so
 * the calls after Begin need that same network. Without triangles a click only changes flags, and
 * an activity counts once both its ends are flagged. With triangles a click also updates the used
 * names, which then decide between activities whose ends are all flagged.
 */
#include "tutors/network/lib/selection.h"

#include <algorithm>

namespace network {

namespace {

const NetActivity& At(const Network& network, int i) {
  return network.activities[static_cast<std::size_t>(i)];
}

bool NodeSelected(const Network& network, int number) {
  const int index = network.findNodeIndex(number);
  return index >= 0 && network.nodes[static_cast<std::size_t>(index)].selected == 1;
}

void SetSelected(Network& network, int number) {
  const int index = network.findNodeIndex(number);
  if (index >= 0) network.nodes[static_cast<std::size_t>(index)].selected = 1;
}

}  // namespace

std::vector<int> Triangle::activitiesAt(const Network& network, int number) const {
  std::vector<int> out;
  for (int i : {first, second, connector}) {
    if (i < 0 || i >= network.activityCount) continue;
    if (At(network, i).from == number || At(network, i).to == number) out.push_back(i);
  }
  return out;
}

std::vector<Triangle> FindTriangles(const Network& network) {
  std::vector<Triangle> found;
  for (int n = 0; n < network.nodeCount && static_cast<int>(found.size()) < kTriangleLimit; ++n) {
    const int join = network.nodes[static_cast<std::size_t>(n)].number;
    std::vector<int> into;
    // Two are enough, so the scan stops there; a third activity into the node plays no part in the
    // triangle.
    for (int i = 0; i < network.activityCount && into.size() < 2; ++i)
      if (At(network, i).to == join) into.push_back(i);
    if (into.size() < 2) continue;
    Triangle t;
    t.first = into[0];
    t.second = into[1];
    t.origin1 = At(network, t.first).from;
    t.origin2 = At(network, t.second).from;
    t.join = join;
    // With activities 1->2, 1->3 and 2->3 at indexes 0 to 2, node 3 gets first 1, second 2,
    // origins 1 and 2, and this scan finds connector 0.
    for (int i = 0; i < network.activityCount && t.connector < 0; ++i) {
      const auto& a = At(network, i);
      if ((a.from == t.origin1 && a.to == t.origin2) || (a.from == t.origin2 && a.to == t.origin1))
        t.connector = i;
    }
    if (t.connector >= 0) found.push_back(t);
  }
  return found;
}

void SelectPathNode(Network& network, int number) {
  // A click that deselects ends here, so the successors keep their flags.
  if (network.toggleNodeSelection(number) != 1) return;
  int current = number;
  // The bound ends a ring of single successors, which would otherwise be followed for ever; a
  // chain without a ring needs fewer steps.
  for (int steps = 0; steps < network.nodeCount; ++steps) {
    int next = -1, outgoing = 0;
    for (int i = 0; i < network.activityCount; ++i)
      if (At(network, i).from == current) {
        if (outgoing == 0) next = At(network, i).to;
        ++outgoing;
      }
    // Stops at an end node (no activity out) and at a branch (two or more), where the next node
    // would be ambiguous.
    if (outgoing != 1) return;
    // Set, not toggled, so a successor selected earlier stays selected.
    SetSelected(network, next);
    current = next;
  }
}

void Selection::Begin(Network& network, bool withTriangles) {
  for (int n = 0; n < network.nodeCount; ++n)
    network.nodes[static_cast<std::size_t>(n)].selected = 0;
  used_.clear();
  // The triangles hold indexes into the activity table, so a changed table needs a new Begin.
  triangles_ = withTriangles ? FindTriangles(network) : std::vector<Triangle>{};
}

// Brings the used names in line with a node just toggled: deselecting drops the activities at the
// node, selecting adds those whose other end is selected too. Activities in `skip` were settled by
// the chooser and must not be added back here.
void Selection::touchActivities(const Network& network, int number, bool selected,
                                const std::vector<int>& skip) {
  // The start node has only outgoing activities, the end node only incoming
  // ones; the others both, outgoing first.
  for (bool outgoing : {true, false}) {
    for (int i = 0; i < network.activityCount; ++i) {
      const auto& a = At(network, i);
      if ((outgoing ? a.from : a.to) != number) continue;
      if (std::find(skip.begin(), skip.end(), i) != skip.end()) continue;
      if (!selected)
        RemoveUsedActivity(used_, a.name);
      else if (NodeSelected(network, a.from) && NodeSelected(network, a.to))
        AddUsedActivity(used_, a.name);
    }
  }
}

bool Selection::Click(Network& network, int number, const ActivityChooser& choose) {
  if (network.findNodeIndex(number) < 0) return true;
  if (!triangleMode()) {
    SelectPathNode(network, number);
    return true;
  }
  const bool selected = network.toggleNodeSelection(number) == 1;
  std::vector<int> decided;
  bool chosen = true;
  if (selected) {
    for (const Triangle& t : triangles_) {
      if (number != t.origin1 && number != t.origin2 && number != t.join) continue;
      // The question comes up only once the third corner is selected; until then the flags alone
      // tell the activities apart.
      if (!NodeSelected(network, t.origin1) || !NodeSelected(network, t.origin2) ||
          !NodeSelected(network, t.join))
        continue;
      const std::vector<int> candidates = t.activitiesAt(network, number);
      if (candidates.empty()) continue;
      const std::optional<int> pick = choose ? choose(candidates) : std::nullopt;
      // Recorded before the pick is checked, so touchActivities leaves these alone even when no
      // valid pick was made.
      decided.insert(decided.end(), candidates.begin(), candidates.end());
      if (!pick || std::find(candidates.begin(), candidates.end(), *pick) == candidates.end()) {
        chosen = false;
        continue;
      }
      // Both candidates go first, as an earlier click may have added the one now rejected.
      for (int c : candidates) RemoveUsedActivity(used_, At(network, c).name);
      AddUsedActivity(used_, At(network, *pick).name);
    }
  }
  touchActivities(network, number, selected, decided);
  return chosen;
}

bool Selection::IsActivitySelected(const Network& network, int i) const {
  if (i < 0 || i >= network.activityCount) return false;
  const auto& a = At(network, i);
  if (!NodeSelected(network, a.from) || !NodeSelected(network, a.to)) return false;
  // Without triangles nothing is written to the used names, so the two flags settle it.
  if (!triangleMode() && used_.empty()) return true;
  return ToLower(used_).find(PathLetterOf(a.name)) != std::string::npos;
}

std::string Selection::SelectedLetters(const Network& network) const {
  std::string letters;
  for (int i = 0; i < network.activityCount; ++i)
    if (IsActivitySelected(network, i)) letters += PathLetterOf(At(network, i).name);
  return letters;
}

}  // namespace network
