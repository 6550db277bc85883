/*
 * Turns a problem into drawing strokes scaled to an area, and turns a path's letters into a series
 * of node clicks, each with the activity name to choose there. NetworkStrokes and ClickPath do not
 * depend on each other; both look nodes up by number and pass over a line or click whose node is
 * not found.
 */
#include "tutors/network/lib/right_answers.h"

#include <algorithm>

namespace network {

namespace {

// An empty letter is refused first, since a search for an empty string succeeds in every text.
bool OnPath(std::string_view letters, const NetActivity& activity) {
  const std::string letter = PathLetterOf(activity.name);
  return !letter.empty() && ToLower(letters).find(letter) != std::string::npos;
}

}  // namespace

std::vector<DrawingStroke> NetworkStrokes(const Network& problem, const Area& area) {
  std::vector<DrawingStroke> strokes;
  if (problem.nodeCount <= 0) return strokes;
  double minX = problem.nodes[0].x, maxX = minX, minY = problem.nodes[0].y, maxY = minY;
  for (int i = 0; i < problem.nodeCount; ++i) {
    const NetNode& n = problem.nodes[static_cast<std::size_t>(i)];
    minX = std::min<double>(minX, n.x), maxX = std::max<double>(maxX, n.x);
    minY = std::min<double>(minY, n.y), maxY = std::max<double>(maxY, n.y);
  }
  const double w = area.right - area.left, h = area.bottom - area.top;
  const double left = area.left + w / 10, top = area.top + h / 10;
  // Maps `lo` to `hi` onto `span` from `to`: 30 within 10 to 50 lands at 200 for a start of 40 and
  // a span of 320. When all nodes share a coordinate the middle is taken, which avoids dividing by
  // zero.
  auto scale = [](double v, double lo, double hi, double to, double span) {
    return hi > lo ? to + (v - lo) / (hi - lo) * span : to + span / 2;
  };
  auto place = [&](int number, double& x, double& y) {
    const int i = problem.findNodeIndex(number);
    if (i < 0) return false;
    const NetNode& n = problem.nodes[static_cast<std::size_t>(i)];
    x = scale(n.x, minX, maxX, left, w * 0.8);
    y = scale(n.y, minY, maxY, top, h * 0.8);
    return true;
  };
  // Nodes go first, as strokes whose two ends coincide.
  for (int i = 0; i < problem.nodeCount; ++i) {
    DrawingStroke node;
    place(problem.nodes[static_cast<std::size_t>(i)].number, node.x1, node.y1);
    node.x2 = node.x1, node.y2 = node.y1;
    strokes.push_back(node);
  }
  for (int k = 0; k < problem.activityCount; ++k) {
    const NetActivity& a = problem.activities[static_cast<std::size_t>(k)];
    DrawingStroke line;
    line.line = true;
    if (!place(a.from, line.x1, line.y1) || !place(a.to, line.x2, line.y2)) continue;
    line.name.dummy = IsDummyName(a.name);
    if (!line.name.dummy) line.name.name = a.name;
    strokes.push_back(line);
  }
  return strokes;
}

void ClickPath(const Network& drawing, std::string_view letters,
               const std::function<void(int node, const std::string& choice)>& click) {
  // The path's nodes in the order the path passes them, from each node no
  // path activity enters: a triangle's join is then clicked after both its
  // origins, where its question asks for the activity that enters it.
  std::vector<const NetActivity*> onPath;
  for (int k = 0; k < drawing.activityCount; ++k)
    if (OnPath(letters, drawing.activities[static_cast<std::size_t>(k)]))
      onPath.push_back(&drawing.activities[static_cast<std::size_t>(k)]);
  std::vector<int> order;
  // Returns false for a node already listed, which also ends the walk below on a cycle.
  auto visit = [&order](int number) {
    if (std::find(order.begin(), order.end(), number) != order.end()) return false;
    order.push_back(number);
    return true;
  };
  // With a from 1 to 2 and d from 4 to 5 on the path, nothing on it enters 1 or 4, so two chains
  // give the order 1, 2, 4, 5.
  for (const NetActivity* start : onPath) {
    if (std::any_of(onPath.begin(), onPath.end(),
                    [start](const NetActivity* a) { return a->to == start->from; }))
      continue;
    for (int node = start->from; visit(node);) {
      const auto next = std::find_if(onPath.begin(), onPath.end(),
                                     [node](const NetActivity* a) { return a->from == node; });
      if (next == onPath.end()) break;
      node = (*next)->to;
    }
  }
  // Adds nodes the chains missed, such as those on a second branch, or all of them when the path's
  // activities form a closed ring.
  for (const NetActivity* a : onPath) visit(a->from), visit(a->to);
  for (int number : order) {
    const int i = drawing.findNodeIndex(number);
    if (i < 0 || drawing.nodes[static_cast<std::size_t>(i)].selected) continue;
    std::string entering, leaving;
    for (const NetActivity* a : onPath) {
      if (a->to == number && entering.empty()) entering = a->name;
      if (a->from == number && leaving.empty()) leaving = a->name;
    }
    // The entering activity is preferred; a node where a chain starts has none and takes the one
    // leaving it.
    click(number, entering.empty() ? leaving : entering);
  }
}

}  // namespace network
