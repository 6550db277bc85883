/*
 * Keeps the student's drawing as tasks, arrows and station rectangles, edits it, and judges it
 * against the problem. Edits test their refusals first and replace the single undo snapshot only
 * when something will change, so a refused or empty edit leaves the earlier undo usable. Arrows
 * hold copies of their tasks' coordinates and stations hold task letters with a time sum, so moves
 * and station edits must keep those copies and the inStation flags in step. The checks leave the
 * drawing unchanged and report one code plus the details behind it.
 */
#include "tutors/network/taskstations/engine/diagram.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tutors/network/lib/geometry.h"

namespace taskstations {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

int RoundedDistance(double x1, double y1, double x2, double y2) {
  return static_cast<int>(std::nearbyint(std::hypot(x1 - x2, y1 - y2)));
}

// An input box that keeps getting answers that are not "X,Y" gives up after
// this many, so no unattended run can hang on it.
constexpr int kLetterTries = 10;

constexpr int kInformation = 64;
constexpr int kWarning = 48;
constexpr int kError = 16;

}  // namespace

bool StrictlyInside(double x, double y, double x1, double y1, double x2, double y2) {
  return network::IsStrictlyBetween(x, x1, x2) == 1 && network::IsStrictlyBetween(y, y1, y2) == 1;
}

// Dropping the snapshot keeps Undo from bringing back the previous drawing, and slot_ at 0 makes
// the next PlaceTask start at the left again.
void TaskDiagram::Reset() {
  nodes.clear();
  links.clear();
  stations.clear();
  undo_.reset();
  slot_ = 0;
}

// With all three factors at 1 this gives left 21, top 46, step 36 and drop 40.
TaskSlots AutomaticSlots(double xFactor, double yFactor, double pixelFactor) {
  // The drawing area's own place inside the window, 90 twips from its corner,
  // is where the slots are counted from. At 640 x 480 the first circle stands
  // 15 pixels in and the row 40 down: 15 for the circle and 25 for a
  // station's label above it.
  const double p = pixelFactor;
  return {6 * xFactor + 15 * p, 6 * yFactor + 40 * p, 36 * p, 40 * p};
}

void TaskDiagram::PlaceTask(char name, int time, const TaskSlots& row) {
  if (static_cast<int>(nodes.size()) >= kMaxNodes) return;
  DiagramNode n;
  n.name = Upper(name);
  n.time = time;
  // The ninth task (slot 8) goes below the eighth instead of further right: with left 21, top 46,
  // step 36 and drop 40, both have x = 21 + 36 * 7 = 273, at y 46 and 86.
  const int k = slot_ == 8 ? 7 : slot_;
  n.x = row.left + row.step * k;
  n.y = row.top + (slot_ == 8 ? row.drop : 0);
  ++slot_;
  nodes.push_back(n);
}

// The first task in list order wins, and a rounded distance equal to the radius is a miss. Returns
// -1 when nothing is near.
int TaskDiagram::NodeWithin(double x, double y, double radius) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (RoundedDistance(x, y, nodes[i].x, nodes[i].y) < radius) return static_cast<int>(i);
  return -1;
}

int TaskDiagram::NodeAt(double x, double y) const { return NodeWithin(x, y, kHitRadius); }

// Only the argument is upper-cased here, because PlaceTask already stores upper-case names.
int TaskDiagram::NodeIndex(char name) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == Upper(name)) return static_cast<int>(i);
  return -1;
}

// Call before the change and after the last refusal: it overwrites the one snapshot there is.
void TaskDiagram::save() { undo_ = Snapshot{nodes, links, stations}; }

void TaskDiagram::Undo() {
  if (!undo_) return;
  nodes = undo_->nodes;
  links = undo_->links;
  stations = undo_->stations;
  // The snapshot is used up, so a second Undo in a row does nothing.
  undo_.reset();
  markStations();
}

// Both ends are snapped to tasks. If either one misses, the letters are asked for and replace both
// ends, even one that did hit: "a,b" draws from A to B. A cancelled or empty answer, or no asker,
// changes nothing.
DiagramEdit TaskDiagram::DrawLine(double x1, double y1, double x2, double y2, double snap,
                                  const LetterAsker& ask) {
  const int a = NodeWithin(x1, y1, snap), b = NodeWithin(x2, y2, snap);
  char tail = a >= 0 ? nodes[static_cast<std::size_t>(a)].name : 0;
  char head = b >= 0 ? nodes[static_cast<std::size_t>(b)].name : 0;
  if (a < 0 || b < 0) {
    std::string typed;
    for (int tries = 0;; ++tries) {
      if (tries >= kLetterTries || !ask) return {};
      const std::optional<std::string> answer = ask();
      if (!answer || answer->empty()) return {};
      if (answer->size() == 3 && (*answer)[1] == ',') {
        typed = *answer;
        break;
      }
    }
    tail = Upper(typed.front());
    head = Upper(typed.back());
  }
  const int from = NodeIndex(tail), to = NodeIndex(head);
  // The test for from >= 0 matters: two unknown letters both give -1 and would otherwise be
  // reported as the same task instead of as missing ones.
  if (from >= 0 && from == to)
    return {false, "The line tool should be used to connect two different tasks.", kInformation};
  if (from < 0 || to < 0) return {false, "Input TASK does not exist", kInformation};
  // Only an arrow in the same direction counts as a duplicate; B to A is accepted beside A to B.
  for (const DiagramLink& l : links)
    if (l.from == tail && l.to == head) return {false, "LINK already exists", kInformation};
  if (static_cast<int>(links.size()) >= kMaxLinks)
    return {false, "You cannot draw more than 20 links", kError};
  save();
  const DiagramNode& f = nodes[static_cast<std::size_t>(from)];
  const DiagramNode& t = nodes[static_cast<std::size_t>(to)];
  // The arrow takes the tasks' exact centres, not the points of the drag. MoveNode finds a task's
  // arrows by comparing these values.
  links.push_back({tail, head, f.x, f.y, t.x, t.y});
  return {true, {}, 0};
}

// Removes arrows only; tasks and stations stay. An arrow goes when a task at either end lies
// inside the rectangle or when its line crosses it.
DiagramEdit TaskDiagram::EraseArea(double x1, double y1, double x2, double y2) {
  const Snapshot before{nodes, links, stations};
  std::string inside;
  for (const DiagramNode& n : nodes)
    if (StrictlyInside(n.x, n.y, x1, y1, x2, y2)) inside.push_back(n.name);
  std::vector<DiagramLink> kept;
  for (const DiagramLink& l : links) {
    const bool touches =
        inside.find(l.from) != std::string::npos || inside.find(l.to) != std::string::npos;
    const bool crosses = network::SegmentCrossesRect(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y2) == 1;
    if (!touches && !crosses) kept.push_back(l);
  }
  // Equal sizes mean nothing was hit, so the older undo snapshot is kept.
  if (kept.size() == links.size()) return {};
  undo_ = before;
  links = std::move(kept);
  return {true, {}, 0};
}

DiagramEdit TaskDiagram::MoveNode(int node, double x, double y) {
  if (node < 0 || node >= static_cast<int>(nodes.size())) return {};
  const int there = NodeAt(x, y);
  // A drop within the hit radius of the task's own place counts as no move.
  if (there == node) return {};
  if (there >= 0) return {false, "You cannot place one task over another task.", kInformation};
  save();
  DiagramNode& n = nodes[static_cast<std::size_t>(node)];
  // Must run before n.x and n.y change, since an arrow end is recognised by being exactly equal to
  // the task's old centre.
  for (DiagramLink& l : links) {
    if (l.x1 == n.x && l.y1 == n.y) {
      l.x1 = x;
      l.y1 = y;
    } else if (l.x2 == n.x && l.y2 == n.y) {
      l.x2 = x;
      l.y2 = y;
    }
  }
  n.x = x;
  n.y = y;
  return {true, {}, 0};
}

DiagramEdit TaskDiagram::Clear(bool grouping) {
  // Clearing an empty list returns early, so it does not use up the undo snapshot.
  if (grouping ? stations.empty() : links.empty()) return {};
  save();
  if (grouping)
    stations.clear();
  else
    links.clear();
  markStations();
  return {true, {}, 0};
}

// Builds the station in a local first, so a refusal halfway leaves the drawing as it was. Letters
// are collected in the order of nodes, which StationOrderViolation later reads as the station's
// sequence; times add up, so tasks of 4 and 6 give 10.
DiagramEdit TaskDiagram::AddStation(double x1, double y1, double x2, double y2) {
  StationRect s{x1, y1, x2, y2, {}, 0};
  for (const DiagramNode& n : nodes) {
    if (!StrictlyInside(n.x, std::nearbyint(n.y), x1, y1, x2, y2)) continue;
    for (const StationRect& other : stations)
      if (other.tasks.find(n.name) != std::string::npos)
        return {false, std::string("Invalid Station: Task ") + n.name + " already assigned.", 0};
    s.tasks.push_back(n.name);
    s.time += n.time;
  }
  if (s.tasks.empty()) return {false, "Invalid station : No tasks inside", kWarning};
  save();
  stations.push_back(s);
  markStations();
  return {true, {}, 0};
}

// A station goes when at least one of the four corners of the dragged rectangle lies inside it.
DiagramEdit TaskDiagram::EraseStations(double x1, double y1, double x2, double y2) {
  const Snapshot before{nodes, links, stations};
  std::vector<StationRect> kept;
  for (const StationRect& s : stations) {
    bool hit = false;
    for (const auto& [cx, cy] : {std::pair{x1, y1}, {x2, y2}, {x1, y2}, {x2, y1}})
      hit = hit || StrictlyInside(cx, cy, s.x1, s.y1, s.x2, s.y2);
    if (!hit) kept.push_back(s);
  }
  if (kept.size() == stations.size()) return {};
  undo_ = before;
  stations = std::move(kept);
  markStations();
  return {true, {}, 0};
}

// Goes by the letters stored in the stations, whereas PointInStation goes by the rectangles. An
// index out of range, such as the -1 of NodeAt, gives false.
bool TaskDiagram::NodeInStation(int node) const {
  if (node < 0 || node >= static_cast<int>(nodes.size())) return false;
  const char name = nodes[static_cast<std::size_t>(node)].name;
  for (const StationRect& s : stations)
    if (s.tasks.find(name) != std::string::npos) return true;
  return false;
}

bool TaskDiagram::PointInStation(double x, double y) const {
  for (const StationRect& s : stations)
    if (StrictlyInside(x, y, s.x1, s.y1, s.x2, s.y2)) return true;
  return false;
}

std::vector<int> TaskDiagram::StationTimes() const {
  std::vector<int> times;
  for (const StationRect& s : stations) times.push_back(s.time);
  return times;
}

// Rebuilds each flag from the station list, so it has to follow every change to stations.
void TaskDiagram::markStations() {
  for (DiagramNode& n : nodes) {
    n.inStation = false;
    for (const StationRect& s : stations)
      if (s.tasks.find(n.name) != std::string::npos) n.inStation = true;
  }
}

// Later findings overwrite earlier codes: 14 beats 11, which beats 12 and 13, which beat 10. A
// reversed arrow that is also unexpected therefore ends as 14 but is still listed in
// reversedLinks. Code 1 is left for a drawing with no finding.
DiagramCheck CheckPrecedenceDiagram(const TaskDiagram& drawing, const BalancingProblem& problem) {
  DiagramCheck c;
  const std::vector<std::pair<char, char>> expected = ExpectedLinks(problem);
  if (static_cast<int>(drawing.nodes.size()) != problem.taskCount()) c.code = 10;
  if (drawing.links.empty())
    c.code = 12;
  else if (drawing.links.size() != expected.size())
    c.code = 13;
  bool unmatched = false;
  for (const DiagramLink& l : drawing.links) {
    if (l.from > l.to) {
      c.reversedLinks.push_back(std::string{l.from, l.to});
      c.code = 11;
    }
    const bool match =
        std::find(expected.begin(), expected.end(), std::pair{l.from, l.to}) != expected.end();
    if (!match) {
      unmatched = true;
      // The list stops at ten arrows; the separate flag still records that there was a mismatch.
      if (c.wrongLinks.size() < 10) c.wrongLinks.push_back(std::string{l.from, l.to});
    }
  }
  if (unmatched) c.code = 14;
  if (c.code == 0) c.code = 1;
  // Every arrow must be one of the expected ones, and all of them must be
  // there: a diagram with arrows missing is not the problem's diagram.
  c.correct = !unmatched && !drawing.links.empty() && drawing.links.size() == expected.size() &&
              static_cast<int>(drawing.nodes.size()) == problem.taskCount();
  return c;
}

// Follows each arrow out of A in one forward pass, so the order of the pairs matters. From AB, AC,
// BD, CE the first chain grows from "AB" to "ABD" and the second from "AC" to "ACE".
std::vector<std::string> TaskChains(const BalancingProblem& problem) {
  const std::vector<std::pair<char, char>> pairs = ExpectedLinks(problem);
  std::vector<std::string> chains;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].first != 'A') continue;
    std::string chain{'A', pairs[i].second};
    for (std::size_t j = i + 1; j < pairs.size(); ++j)
      if (pairs[j].first == chain.back()) chain.push_back(pairs[j].second);
    chains.push_back(chain);
  }
  return chains;
}

// Looks at the station's tasks that lie on a chain; neighbours among them may be at most one place
// apart. On chain "ABD", station "AB" gives places 0 and 1 and passes, while "AD" gives 0 and 2
// and is reported. Returns the station's 0-based index, or -1 if none offends.
int StationOrderViolation(const std::vector<StationRect>& stations,
                          const std::vector<std::string>& chains) {
  for (std::size_t s = 0; s < stations.size(); ++s)
    for (const std::string& chain : chains) {
      std::vector<int> positions;
      for (char t : stations[s].tasks) {
        const std::size_t at = chain.find(t);
        if (at != std::string::npos) positions.push_back(static_cast<int>(at));
      }
      for (std::size_t i = 1; i < positions.size(); ++i)
        if (std::abs(positions[i] - positions[i - 1]) > 1) return static_cast<int>(s);
    }
  return -1;
}

// Findings are ranked: a task outside every station (42) comes before overload (41), then order
// (40), then too few stations (43). The overloaded list is filled even when 42 is returned.
GroupingCheck CheckStationGrouping(const TaskDiagram& drawing, const BalancingProblem& problem,
                                   double cycleTime, int minStations) {
  GroupingCheck c;
  for (std::size_t s = 0; s < drawing.stations.size(); ++s) {
    const StationRect& r = drawing.stations[s];
    int sum = 0;
    for (const DiagramNode& n : drawing.nodes)
      if (StrictlyInside(n.x, n.y, r.x1, r.y1, r.x2, r.y2)) sum += n.time;
    // A station exactly at the cycle time passes: with a cycle time of 10, a sum of 10 is accepted
    // and 11 is not.
    if (sum > cycleTime) {
      c.code = 41;
      c.overloaded.push_back(static_cast<int>(s));
    }
  }
  for (const DiagramNode& n : drawing.nodes) {
    bool in = false;
    for (const StationRect& r : drawing.stations)
      in = in || StrictlyInside(n.x, n.y, r.x1, r.y1, r.x2, r.y2);
    if (!in) c.unassigned.push_back(n.name);
  }
  if (!c.unassigned.empty()) {
    c.code = 42;
    return c;
  }
  if (!c.overloaded.empty()) {
    c.code = 41;
    return c;
  }
  c.orderViolation = StationOrderViolation(drawing.stations, TaskChains(problem));
  if (c.orderViolation >= 0) {
    c.code = 40;
    return c;
  }
  // Only too few stations is refused here; more than the minimum is accepted.
  if (static_cast<int>(drawing.stations.size()) < minStations) {
    c.code = 43;
    return c;
  }
  c.correct = true;
  return c;
}

// Moves 3 scaled units per key press, or 12 while a task is being moved; Page Up, Page Down, End
// and Home go diagonally. Another key returns the position unchanged with both flags false.
CursorStep MoveCursor(int key, double x, double y, double width, double height, double xf,
                      double yf, bool movingTask) {
  const double sx = (movingTask ? 12 : 3) * xf, sy = (movingTask ? 12 : 3) * yf;
  double dx = 0, dy = 0;
  switch (key) {
    case kKeyLeft:
      dx = -sx;
      break;
    case kKeyRight:
      dx = sx;
      break;
    case kKeyUp:
      dy = -sy;
      break;
    case kKeyDown:
      dy = sy;
      break;
    case kKeyPageUp:
      dx = sx;
      dy = -sy;
      break;
    case kKeyPageDown:
      dx = sx;
      dy = sy;
      break;
    case kKeyEnd:
      dx = -sx;
      dy = sy;
      break;
    case kKeyHome:
      dx = -sx;
      dy = -sy;
      break;
    default:
      return {x, y, false, false};
  }
  // Starts with the beep on and clears it only if the new place is within bounds. Crossing an edge
  // restores the other coordinate, so a diagonal does not slide along it. With width 300 and xf 1,
  // a step right from 299 reaches 302 and is set back to 290.
  CursorStep s{x + dx, y + dy, true, true};
  if (s.x < 0) {
    s.x = 0;
    s.y = y;
  } else if (s.x > width) {
    s.x = width - 10 * xf;
    s.y = y;
  } else if (s.y < 0) {
    s.x = x;
    s.y = 0;
  } else if (s.y > height) {
    s.x = x;
    s.y = height - 12 * yf;
  } else {
    s.beep = false;
  }
  return s;
}

}  // namespace taskstations
