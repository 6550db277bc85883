/*
 * Changes a drawing's node and activity tables in answer to the tools, and reports each outcome as
 * an EditResult. An edit first runs its refusals, then saves an undo snapshot, then touches the
 * tables, so a refused edit leaves both the drawing and the earlier undo state alone. Activities
 * refer to nodes by number, not by table index, which is why indexes are looked up where
 * coordinates are needed. The network is held by reference, so edits show at once in the caller's
 * drawing.
 */
#include "tutors/network/lib/editor.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace network {

namespace {

// Bounds the asking in AddActivity, so a callback that keeps returning unusable names cannot hold
// the loop forever.
constexpr int kNameTries = 20;

bool JoinsPair(const NetActivity& a, int from, int to) {
  return (a.from == from && a.to == to) || (a.from == to && a.to == from);
}

}  // namespace

// The whole network is copied, so one snapshot serves every kind of edit and replaces the one
// before it. Disabled leaves the old copy in place, but canUndo() then refuses it.
void NetworkEditor::SaveUndoSnapshot(UndoKind kind) {
  undoKind_ = kind;
  if (kind == UndoKind::Disabled) return;
  undo_ = net_;
}

EditResult NetworkEditor::PlaceNode(double x, double y) {
  if (!policy_.nodeArea.contains(x, y)) return {false, policy_.texts.outsideArea, true};
  if (policy_.pullPlacedNodes) {
    const Area& a = policy_.nodeArea;
    // With the default margins, x = right - 5 becomes right - 20, x = left + 15 becomes left + 20,
    // and x = left + 16 stays. Left and top are tested last, so they win in an area too small for
    // both margins.
    if (x > a.right - policy_.placeRightWithin) x = a.right - policy_.placeRightTo;
    if (y > a.bottom - policy_.placeBottomWithin) y = a.bottom - policy_.placeBottomTo;
    if (x <= a.left + policy_.placeLeftWithin) x = a.left + policy_.placeLeftTo;
    if (y <= a.top + policy_.placeTopWithin) y = a.top + policy_.placeTopTo;
  }
  return AddNode(x, y);
}

EditResult NetworkEditor::AddNode(double x, double y) {
  if (net_.nodeCount >= policy_.nodeLimit || net_.nodeCount >= kTableSlots)
    return {false, policy_.texts.nodeLimit, false};
  if (NodeAtPoint(net_, x, y, policy_.keepApart) >= 0)
    return {false, policy_.texts.nodeOverNode, false};
  SaveUndoSnapshot(UndoKind::AddNode);
  NetNode node;
  // Counting on from the last number, not from nodeCount, keeps numbers distinct after an erase:
  // with nodes 1 and 3 left the next is 4, where the count would give 3 again.
  node.number = static_cast<std::int16_t>(net_.nodeCount == 0 ? 1 : net_.lastNodeNumber() + 1);
  node.x = static_cast<std::int16_t>(RoundHalfEven(x));
  node.y = static_cast<std::int16_t>(RoundHalfEven(y));
  net_.appendNode(node);
  return {true, {}, true};
}

EditResult NetworkEditor::AddActivity(double x1, double y1, double x2, double y2,
                                      const NameAsker& askName) {
  const EditorTexts& t = policy_.texts;
  if (net_.activityCount >= policy_.activityLimit || net_.activityCount >= kTableSlots)
    return {false, t.activityLimit, false};
  if (net_.nodeCount == 0) return {false, t.lineNeedsNodes, true};
  const int from = NodeNear(net_, x1, y1, policy_.pick);
  const int to = NodeNear(net_, x2, y2, policy_.pick);
  if (from < 0 || to < 0) return {false, t.notCloseEnough, true};
  // Direction does not matter here: an activity 2-3 also blocks 3-2. When both ends are the same
  // node, only an existing loop on it could match, so the self-loop message below is normally the
  // one shown.
  for (int i = 0; i < net_.activityCount; ++i)
    if (JoinsPair(net_.activities[static_cast<std::size_t>(i)], from, to))
      return {false, t.samePair, true};
  if (from == to) return {false, t.selfLoop, true};

  std::string name;
  // The name is asked only once the line itself is accepted. "ab" asks again, "b" or a ticked
  // dummy ends the loop, and an empty answer without the tick counts as a cancel.
  for (int tries = 0;; ++tries) {
    if (tries >= kNameTries || !askName) return {false, {}, true};
    const std::optional<NameAnswer> answer = askName();
    if (!answer || (answer->name.empty() && !answer->dummy)) return {false, {}, true};
    name = answer->dummy ? std::string(kDummyName) : answer->name;
    if (name.size() == 1 || SameName(name, kDummyName)) break;
  }
  const bool dummy = SameName(name, kDummyName);
  if (!dummy) {
    // The cast matters because toupper is undefined for negative char values. With lastLetter 'K',
    // "c" passes and "m" is refused; dummies skip both checks, so a drawing may hold several.
    const int code = std::toupper(static_cast<unsigned char>(name[0]));
    if (code < 'A' || code > std::toupper(static_cast<unsigned char>(policy_.lastLetter)))
      return {false, t.invalidName, true};
    if (net_.activityIndexExact(name) >= 0) return {false, t.duplicateName, true};
  }
  SaveUndoSnapshot(UndoKind::AddActivity);
  NetActivity activity;
  activity.name = ToUpper(name);
  activity.status = 1;
  activity.from = static_cast<std::int16_t>(from);
  activity.to = static_cast<std::int16_t>(to);
  net_.appendActivity(activity);
  return {true, {}, true};
}

EditResult NetworkEditor::EraseRect(double x1, double y1, double x2, double y2,
                                    const Area& bounds) {
  // std::clamp needs its lower limit not above the upper one; the max ensures that even for bounds
  // whose right lies left of their left.
  auto clampX = [&](double x) {
    return std::clamp(x, bounds.left, std::max(bounds.left, bounds.right));
  };
  auto clampY = [&](double y) {
    return std::clamp(y, bounds.top, std::max(bounds.top, bounds.bottom));
  };
  x1 = clampX(x1);
  x2 = clampX(x2);
  y1 = clampY(y1);
  y2 = clampY(y2);
  SaveUndoSnapshot(UndoKind::Erase);
  // Everything to be erased is marked first, by table index, and removed afterwards, so the
  // indexes stay valid while both tables are scanned.
  std::vector<bool> nodeGone(static_cast<std::size_t>(net_.nodeCount), false);
  std::vector<bool> activityGone(static_cast<std::size_t>(net_.activityCount), false);
  for (int n = 0; n < net_.nodeCount; ++n) {
    const auto& node = net_.nodes[static_cast<std::size_t>(n)];
    if (PointInRect(node.x, node.y, x1, y1, x2, y2) != 1) continue;
    nodeGone[static_cast<std::size_t>(n)] = true;
    for (int i = 0; i < net_.activityCount; ++i) {
      const auto& a = net_.activities[static_cast<std::size_t>(i)];
      if (a.from == node.number || a.to == node.number)
        activityGone[static_cast<std::size_t>(i)] = true;
    }
  }
  // This pass finds activities whose end nodes both survive but whose line runs through the
  // rectangle.
  for (int i = 0; i < net_.activityCount; ++i) {
    if (activityGone[static_cast<std::size_t>(i)]) continue;
    const auto& a = net_.activities[static_cast<std::size_t>(i)];
    const int f = net_.findNodeIndex(a.from), g = net_.findNodeIndex(a.to);
    if (f < 0 || g < 0) continue;
    const auto& p = net_.nodes[static_cast<std::size_t>(f)];
    const auto& q = net_.nodes[static_cast<std::size_t>(g)];
    if (SegmentCrossesRect(p.x, p.y, q.x, q.y, x1, y1, x2, y2) == 1)
      activityGone[static_cast<std::size_t>(i)] = true;
  }
  // Copying the survivors keeps their order and numbers. As entries can only drop out, comparing
  // the counts is enough to tell whether anything changed.
  Network kept;
  for (int n = 0; n < net_.nodeCount; ++n)
    if (!nodeGone[static_cast<std::size_t>(n)])
      kept.appendNode(net_.nodes[static_cast<std::size_t>(n)]);
  for (int i = 0; i < net_.activityCount; ++i)
    if (!activityGone[static_cast<std::size_t>(i)])
      kept.appendActivity(net_.activities[static_cast<std::size_t>(i)]);
  const bool changed = kept.nodeCount != net_.nodeCount || kept.activityCount != net_.activityCount;
  net_ = kept;
  return {changed, {}, true};
}

EditResult NetworkEditor::MoveNode(double px, double py, double x, double y) {
  const int pressed = NodeNear(net_, px, py, policy_.pick);
  if (pressed < 0) return {false, {}, true};
  const Area& area = policy_.moveArea;
  if (!area.contains(x, y)) return {false, policy_.texts.outsideArea, true};
  if (OtherNodeAtPoint(net_, x, y, pressed, policy_.keepApart) >= 0)
    return {false, policy_.texts.moveTooClose, true};
  // With the default margins a drop exactly on the left edge goes to left + 8 while left + 1
  // stays, and a drop at right - 5 goes to right - 20.
  if (x <= area.left + policy_.pullLeftWithin) x = area.left + policy_.pullLeftTo;
  if (x >= area.right - policy_.pullRightWithin) x = area.right - policy_.pullRightTo;
  if (y <= area.top + policy_.pullTopWithin) y = area.top + policy_.pullTopTo;
  if (y >= area.bottom - policy_.pullBottomWithin) y = area.bottom - policy_.pullBottomTo;
  SaveUndoSnapshot(UndoKind::Move);
  // `pressed` is a node number, so the entry is searched for. The activities need no change, since
  // they name their ends by that number.
  for (int n = 0; n < net_.nodeCount; ++n) {
    auto& node = net_.nodes[static_cast<std::size_t>(n)];
    if (node.number != pressed) continue;
    node.x = static_cast<std::int16_t>(RoundHalfEven(x));
    node.y = static_cast<std::int16_t>(RoundHalfEven(y));
  }
  return {true, {}, true};
}

EditResult NetworkEditor::Clear() {
  SaveUndoSnapshot(UndoKind::Clear);
  ClearNetwork(net_);
  return {true, {}, true};
}

// Restoring turns undo off, so a second call in a row changes nothing and there is no redo.
EditResult NetworkEditor::Undo() {
  if (!canUndo()) return {false, {}, false};
  net_ = undo_;
  undoKind_ = UndoKind::Disabled;
  return {true, {}, true};
}

// `node` is a number. For node 2 with activities 1-2 and 2-3, Entering gives the centre of node 1,
// and Touching gives those of nodes 1 and 3.
std::vector<std::pair<double, double>> MoveLineAnchors(const Network& drawing, int node,
                                                       MoveLines rule) {
  std::vector<std::pair<double, double>> anchors;
  for (int i = 0; i < drawing.activityCount; ++i) {
    const NetActivity& a = drawing.activities[static_cast<std::size_t>(i)];
    int other = -1;
    if (a.to == node)
      other = a.from;
    else if (rule == MoveLines::Touching && a.from == node)
      other = a.to;
    if (other < 0) continue;
    const int index = drawing.findNodeIndex(other);
    if (index < 0) continue;
    const NetNode& n = drawing.nodes[static_cast<std::size_t>(index)];
    anchors.emplace_back(n.x, n.y);
  }
  return anchors;
}

}  // namespace network
