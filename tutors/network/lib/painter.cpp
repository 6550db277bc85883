#include "tutors/network/lib/painter.h"

#include <cmath>
#include <string>
#include <vector>

namespace network {

void DrawNodeLabel(NetSurface& surface, int number, double x, double y,
                   const PainterPolicy& policy) {
  const TextStyle style{policy.numberFontSize * policy.xFactor, false, kColourWhite};
  const std::string text = std::to_string(number);
  surface.text(x - surface.textWidth(text, style) / 2, y - surface.textHeight(text, style) / 2,
               text, style);
}

void DrawNode(NetSurface& surface, const Network& network, int index, int colour,
              const PainterPolicy& policy) {
  if (index < 0 || index >= network.nodeCount) return;
  const auto& node = network.nodes[static_cast<std::size_t>(index)];
  surface.circle(node.x, node.y, policy.nodeRadius * policy.xFactor, colour, kColourBlack);
  if (policy.nodeLabel)
    policy.nodeLabel(surface, node.number, node.x, node.y);
  else
    DrawNodeLabel(surface, node.number, node.x, node.y, policy);
}

void DrawActivityLabel(NetSurface& surface, std::string_view name, double x1, double y1, double x2,
                       double y2, const PainterPolicy& policy) {
  if (name.empty()) return;
  const double mx = x1 - std::floor((x1 - x2) / 2);
  const double my = y1 - std::floor((y1 - y2) / 2);
  const double y = RoundHalfEven(my - policy.labelOffsetY * policy.yFactor);
  const double offset = policy.labelOffsetX * policy.xFactor;
  const double x = RoundHalfEven(y2 >= y1 ? mx - offset : mx + offset);
  surface.text(x, y, ToLower(name),
               TextStyle{policy.labelFontSize * policy.fontFactor, true, kColourBlack});
}

void DrawActivity(NetSurface& surface, const Network& network, int fromNumber, int toNumber,
                  std::string_view name, int colour, const PainterPolicy& policy, HeadAt head) {
  const int a = network.findNodeIndex(fromNumber);
  const int b = network.findNodeIndex(toNumber);
  if (a < 0 || b < 0) return;
  const auto& from = network.nodes[static_cast<std::size_t>(a)];
  const auto& to = network.nodes[static_cast<std::size_t>(b)];
  const bool dummy = name.size() == 5;
  surface.line(from.x, from.y, to.x, to.y, colour, dummy);
  const auto strokes = head == HeadAt::ToNode
                           ? ArrowHeadSegments(from.x, from.y, to.x, to.y, policy.arrow)
                           : ArrowHeadSegments(to.x, to.y, from.x, from.y, policy.arrow);
  const int headColour = policy.headColour.value_or(colour);
  for (const auto& s : strokes) surface.line(s.x1, s.y1, s.x2, s.y2, headColour, false);
  if (dummy) return;
  if (policy.activityLabel)
    policy.activityLabel(surface, name, from.x, from.y, to.x, to.y);
  else
    DrawActivityLabel(surface, name, from.x, from.y, to.x, to.y, policy);
}

void DrawNetwork(NetSurface& surface, const Network& network, int nodeColour,
                 const PainterPolicy& policy, const Colouring& colouring, HeadAt head) {
  surface.clear();
  for (int i = 0; i < network.activityCount; ++i) {
    const auto& activity = network.activities[static_cast<std::size_t>(i)];
    const int colour = colouring.activity ? colouring.activity(i) : kColourActivity;
    DrawActivity(surface, network, activity.from, activity.to, activity.name, colour, policy, head);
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
    if (letter.empty() || letters.find(letter) == std::string::npos) continue;
    onPath[static_cast<std::size_t>(i)] = true;
    nodes.push_back(activity.from);
    nodes.push_back(activity.to);
  }
  Colouring colouring;
  colouring.activity = [onPath](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < onPath.size() &&
                   onPath[static_cast<std::size_t>(i)]
               ? kColourHighlight
               : kColourActivity;
  };
  std::vector<int> nodeColours(static_cast<std::size_t>(network.nodeCount), kColourNode);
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
