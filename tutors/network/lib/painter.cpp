/*
 * Draws networks of numbered nodes joined by activities, and shifts activity labels to places
 * where they touch nothing listed as an obstacle. DrawNetwork first gathers node boxes and
 * activity lines in one LabelObstacles, then draws the activities and last the nodes; DrawActivity
 * draws a single activity starting from an empty list. Both go through drawActivity, which gives
 * the label code a ClearOfLines wrapper instead of the real surface. The wrapper adds the box of
 * each text it places to the shared list, so drawing order decides which labels give way.
 * PathColouring builds the colour functions that DrawNetwork accepts.
 */
#include "tutors/network/lib/painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace network {

namespace {

Segment between(const NetNode& from, const NetNode& to) {
  return {static_cast<double>(from.x), static_cast<double>(from.y), static_cast<double>(to.x),
          static_cast<double>(to.y)};
}

// A style set in the policy is used as it stands, without scaling; only the fallback multiplies
// its size by xFactor. Measuring in nodeRadius and printing in DrawNode both take the style from
// here, so the circle fits the number actually drawn.
TextStyle numberStyleOf(const PainterPolicy& policy) {
  return policy.numberStyle.value_or(
      TextStyle{policy.numberFontSize * policy.xFactor, false, kColourWhite});
}

// A node's circle: the policy's radius, or more where the number's box
// would run out of it.
double nodeRadius(NetSurface& surface, const NetNode& node, const PainterPolicy& policy) {
  const TextStyle style = numberStyleOf(policy);
  const std::string number = std::to_string(node.number);
  // Half the diagonal of the number's box is the smallest radius that holds its corners: a 24 x 10
  // box needs hypot(12, 5) = 13, so a policy radius of 10 grows to 13, while a 16 x 12 box needs
  // exactly 10 and changes nothing.
  return std::max(
      policy.nodeRadius * policy.xFactor,
      std::hypot(surface.textWidth(number, style) / 2, surface.textHeight(number, style) / 2));
}

// The surface a tutor's label drawing writes on: each text goes to its
// ClearLabelPlace beside the activity's line, and the labels after it keep
// clear of it.
class ClearOfLines final : public NetSurface {
 public:
  // Keeps references to the surface and the obstacle list, so both must outlive this object;
  // drawActivity makes one per activity.
  ClearOfLines(NetSurface& inner, const Segment& own, LabelObstacles& around)
      : inner_(inner), own_(own), around_(around) {}
  void clear() override { inner_.clear(); }
  void line(double x1, double y1, double x2, double y2, int colour, bool dotted) override {
    inner_.line(x1, y1, x2, y2, colour, dotted);
  }
  void circle(double cx, double cy, double radius, int fill, int outline) override {
    inner_.circle(cx, cy, radius, fill, outline);
  }
  double textWidth(std::string_view text, const TextStyle& style) override {
    return inner_.textWidth(text, style);
  }
  double textHeight(std::string_view text, const TextStyle& style) override {
    return inner_.textHeight(text, style);
  }
  void text(double x, double y, std::string_view text, const TextStyle& style) override {
    const double w = inner_.textWidth(text, style), h = inner_.textHeight(text, style);
    // The tutor's position is overwritten before the box is recorded, so the list holds where the
    // text really stands.
    std::tie(x, y) = ClearLabelPlace(own_, x, y, w, h, around_);
    // A later label keeps a few pixels from this one, so that each reads as its line's.
    around_.boxes.push_back({x - 3, y - 3, x + w + 3, y + h + 3});
    inner_.text(x, y, text, style);
  }

 private:
  NetSurface& inner_;
  Segment own_;
  LabelObstacles& around_;
};

void drawActivity(NetSurface& surface, const Network& network, int fromNumber, int toNumber,
                  std::string_view name, int colour, const PainterPolicy& policy, HeadAt head,
                  LabelObstacles& around) {
  const int a = network.findNodeIndex(fromNumber);
  const int b = network.findNodeIndex(toNumber);
  if (a < 0 || b < 0) return;
  const auto& from = network.nodes[static_cast<std::size_t>(a)];
  const auto& to = network.nodes[static_cast<std::size_t>(b)];
  // A name of exactly five characters marks a dummy, whatever its letters: its line is dotted and
  // it gets no label.
  const bool dummy = name.size() == 5;
  // The line runs from circle edge to circle edge, so that no piece of it
  // lies under a node's number; the head keeps its place at the edge of a
  // circle grown for its number.
  const double base = policy.nodeRadius * policy.xFactor;
  const double rFrom = nodeRadius(surface, from, policy), rTo = nodeRadius(surface, to, policy);
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  // Two nodes at the same point give a zero direction instead of a division by zero.
  const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
  // Circles that touch or overlap leave no room for a line, and only the head is drawn. Otherwise,
  // with centres at x = 0 and x = 100 and radii 13 and 10, the line runs from 13 to 90.
  if (length > rFrom + rTo)
    surface.line(from.x + ux * rFrom, from.y + uy * rFrom, to.x - ux * rTo, to.y - uy * rTo, colour,
                 dummy);
  // Only the growth beyond the policy's radius is taken off the end given to ArrowHeadSegments: a
  // circle grown from 10 to 13 moves it by 3, an ungrown one by 0.
  const double growFrom = rFrom - base, growTo = rTo - base;
  const auto strokes =
      head == HeadAt::ToNode
          ? ArrowHeadSegments(from.x, from.y, to.x - ux * growTo, to.y - uy * growTo, policy.arrow)
          : ArrowHeadSegments(to.x, to.y, from.x + ux * growFrom, from.y + uy * growFrom,
                              policy.arrow);
  // The policy's default holds a colour, so a highlighted line keeps a head in kColourActivity
  // unless the tutor empties headColour.
  const int headColour = policy.headColour.value_or(colour);
  for (const auto& s : strokes) surface.line(s.x1, s.y1, s.x2, s.y2, headColour, false);
  if (dummy) return;
  const Segment own = between(from, to);
  // DrawActivity starts with an empty list, so the line must be added here for its own label to
  // avoid it. Under DrawNetwork it is already listed, and a second entry doesn't change what meets
  // answers.
  around.lines.push_back(own);
  around.lines.insert(around.lines.end(), strokes.begin(), strokes.end());
  const double r = policy.nodeRadius * policy.xFactor;
  for (const NetNode& node : {from, to})
    around.boxes.push_back({node.x - r, node.y - r, node.x + r, node.y + r});
  ClearOfLines labels(surface, own, around);
  // The tutor's function also receives the wrapper, so its texts are moved clear just as the
  // default label is.
  if (policy.activityLabel)
    policy.activityLabel(labels, name, from.x, from.y, to.x, to.y);
  else
    DrawActivityLabel(labels, name, from.x, from.y, to.x, to.y, policy);
}

}  // namespace

bool LabelObstacles::meets(double x, double y, double w, double h) const {
  for (const Segment& s : lines)
    if (SegmentMeetsBox(s, x, y, w, h)) return true;
  // The comparisons are strict, so boxes that merely share an edge don't meet: a label starting at
  // x = 20 is clear of a box ending at 20.
  for (const Segment& b : boxes)
    if (x < b.x2 && b.x1 < x + w && y < b.y2 && b.y1 < y + h) return true;
  return false;
}

std::pair<double, double> NearestClearPlace(double x, double y, double w, double h,
                                            const LabelObstacles& around, double nx, double ny) {
  if (!around.meets(x, y, w, h)) return {x, y};
  // Far enough for a label as wide as its box to pass a line beside it.
  const int reach = std::max(24, static_cast<int>(std::ceil(std::max(w, h))) + 2);
  // A negative best means that no clear place has been found yet; bx and by start at the given
  // place, which is the answer if none turns up.
  double best = -1, bx = x, by = y;
  for (int k = -reach; k <= reach; ++k)
    for (int j = -24; j <= 24; ++j) {
      // Against the preferred side costs more than towards it.
      const double cost = k * k * (k < 0 ? 4.0 : 1.0) + j * j;
      // Cost is a squared distance, with the side against the normal weighted by four: 5 pixels
      // against it cost 100, as much as 10 towards it. Testing the cost first spares the obstacle
      // search for places that can't win.
      if (best >= 0 && cost >= best) continue;
      // k moves along the normal and j square to it. With the normal (0, 1), k = 5 and j = 3 move
      // the box 5 down and 3 right.
      const double px = x + std::round(nx * k + ny * j), py = y + std::round(ny * k - nx * j);
      if (around.meets(px, py, w, h)) continue;
      best = cost, bx = px, by = py;
    }
  return {bx, by};
}

std::pair<double, double> ClearLabelPlace(const Segment& own, double x, double y, double w,
                                          double h, const LabelObstacles& around) {
  const double dx = own.x2 - own.x1, dy = own.y2 - own.y1;
  const double length = std::hypot(dx, dy);
  // A line without length has no normal, so the label stays where it is, even on an obstacle.
  if (length == 0) return {x, y};
  // The normal that points down (right for a vertical line), turned to the
  // label's side of the line.
  double nx = -dy / length, ny = dx / length;
  if (ny < 0 || (ny == 0 && nx < 0)) nx = -nx, ny = -ny;
  // The sign of this product tells which side of the line the label's centre is on. For a level
  // line the normal starts as (0, 1); a label above gives a negative product and turns it to (0,
  // -1). A centre exactly on the line keeps the first normal.
  if ((x + w / 2 - own.x1) * nx + (y + h / 2 - own.y1) * ny < 0) nx = -nx, ny = -ny;
  // Half a pixel of room around the box, for letters whose ink reaches its edge.
  const auto [px, py] = NearestClearPlace(x - 0.5, y - 0.5, w + 1, h + 1, around, nx, ny);
  // Takes the half pixel of padding off again, so a label that needn't move gets back its own x
  // and y.
  return {px + 0.5, py + 0.5};
}

void DrawNodeLabel(NetSurface& surface, int number, double x, double y,
                   const PainterPolicy& policy) {
  DrawCentredNumber(surface, number, x, y,
                    TextStyle{policy.numberFontSize * policy.xFactor, false, kColourWhite});
}

void DrawCentredNumber(NetSurface& surface, int number, double x, double y,
                       const TextStyle& style) {
  const std::string text = std::to_string(number);
  surface.text(x - surface.textWidth(text, style) / 2, y - surface.textHeight(text, style) / 2,
               text, style);
}

void DrawNode(NetSurface& surface, const Network& network, int index, int colour,
              const PainterPolicy& policy) {
  if (index < 0 || index >= network.nodeCount) return;
  const auto& node = network.nodes[static_cast<std::size_t>(index)];
  // The circle is filled, so it has to come before the number.
  surface.circle(node.x, node.y, nodeRadius(surface, node, policy), colour, kColourBlack);
  DrawCentredNumber(surface, node.number, node.x, node.y, numberStyleOf(policy));
}

void DrawActivityLabel(NetSurface& surface, std::string_view name, double x1, double y1, double x2,
                       double y2, const PainterPolicy& policy) {
  if (name.empty()) return;
  // Flooring half the difference gives whole-number ends the same middle in either direction: 10
  // to 15 and 15 to 10 both give 13.
  const double mx = x1 - std::floor((x1 - x2) / 2);
  const double my = y1 - std::floor((y1 - y2) / 2);
  const double y = RoundHalfEven(my - policy.labelOffsetY * policy.yFactor);
  const double offset = policy.labelOffsetX * policy.xFactor;
  // A line going down or level has its label left of the middle, a rising one right of it. With
  // the default policy, (10, 0) to (110, 100) has its middle at (60, 50) and its label at (54,
  // 36).
  const double x = RoundHalfEven(y2 >= y1 ? mx - offset : mx + offset);
  surface.text(x, y, ToLower(name),
               TextStyle{policy.labelFontSize * policy.fontFactor, true, kColourBlack});
}

void DrawActivity(NetSurface& surface, const Network& network, int fromNumber, int toNumber,
                  std::string_view name, int colour, const PainterPolicy& policy, HeadAt head) {
  LabelObstacles around;
  drawActivity(surface, network, fromNumber, toNumber, name, colour, policy, head, around);
}

void DrawNetwork(NetSurface& surface, const Network& network, int nodeColour,
                 const PainterPolicy& policy, const Colouring& colouring, HeadAt head) {
  surface.clear();
  // Every line and node of the drawing, which each activity's labels keep clear of.
  LabelObstacles around;
  const double r = policy.nodeRadius * policy.xFactor;
  for (int i = 0; i < network.nodeCount; ++i) {
    const auto& node = network.nodes[static_cast<std::size_t>(i)];
    around.boxes.push_back({node.x - r, node.y - r, node.x + r, node.y + r});
  }
  for (int i = 0; i < network.activityCount; ++i) {
    const auto& activity = network.activities[static_cast<std::size_t>(i)];
    const int a = network.findNodeIndex(activity.from), b = network.findNodeIndex(activity.to);
    if (a < 0 || b < 0) continue;
    // All lines are listed before the first label is placed, so a label also avoids activities
    // drawn after its own.
    around.lines.push_back(between(network.nodes[static_cast<std::size_t>(a)],
                                   network.nodes[static_cast<std::size_t>(b)]));
  }
  for (int i = 0; i < network.activityCount; ++i) {
    const auto& activity = network.activities[static_cast<std::size_t>(i)];
    const int colour = colouring.activity ? colouring.activity(i) : kColourActivity;
    drawActivity(surface, network, activity.from, activity.to, activity.name, colour, policy, head,
                 around);
  }
  for (int i = 0; i < network.nodeCount; ++i)
    DrawNode(surface, network, i, colouring.node ? colouring.node(i) : nodeColour, policy);
}

Colouring PathColouring(const Network& network, std::string_view pathLetters) {
  std::vector<bool> onPath(static_cast<std::size_t>(network.activityCount), false);
  std::vector<int> nodes;
  const std::string letters = ToLower(pathLetters);
  for (int i = 0; i < network.activityCount; ++i) {
    const auto& activity = network.activities[static_cast<std::size_t>(i)];
    const std::string letter = PathLetterOf(activity.name);
    // An empty letter must be skipped, because find reports an empty string as present in any text
    // and the activity would be highlighted.
    if (letter.empty() || letters.find(letter) == std::string::npos) continue;
    onPath[static_cast<std::size_t>(i)] = true;
    nodes.push_back(activity.from);
    nodes.push_back(activity.to);
  }
  Colouring colouring;
  // The colour functions hold copies of their tables, so they stay valid after this call and don't
  // refer to the network. An index outside the table gets the ordinary colour.
  colouring.activity = [onPath](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < onPath.size() &&
                   onPath[static_cast<std::size_t>(i)]
               ? kColourHighlight
               : kColourActivity;
  };
  std::vector<int> nodeColours(static_cast<std::size_t>(network.nodeCount), kColourNode);
  // The collected ends are node numbers, not table indices, so they are matched by number; a node
  // shared by two path activities is listed twice without effect.
  for (int i = 0; i < network.nodeCount; ++i)
    for (int n : nodes)
      if (n == network.nodes[static_cast<std::size_t>(i)].number)
        nodeColours[static_cast<std::size_t>(i)] = kColourHighlight;
  colouring.node = [nodeColours](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < nodeColours.size()
               ? nodeColours[static_cast<std::size_t>(i)]
               : kColourNode;
  };
  return colouring;
}

}  // namespace network
