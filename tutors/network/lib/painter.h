#pragma once
// Drawing a network on a surface: nodes (a circle with its number), activities
// (a line, dotted for a dummy, with its arrow head and its lower-case label),
// the whole network, and a network with some activities and nodes
// highlighted. Sizes come from the tutor's painter policy.

#include <functional>
#include <optional>
#include <string_view>

#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/surface.h"

namespace network {

// Palette colours of the network drawings.
inline constexpr int kColourBlack = 0;
inline constexpr int kColourActivity = 9;
inline constexpr int kColourHighlight = 12;
inline constexpr int kColourNode = 13;
inline constexpr int kColourWhite = 15;

struct PainterPolicy {
  double xFactor = 1;
  double yFactor = 1;
  double fontFactor = 1;
  double nodeRadius = 10;        // times XFactor
  double numberFontSize = 8.25;  // times XFactor
  double labelFontSize = 10;     // times FontFactor
  double labelOffsetX = 6;       // the label's left from the arrow's middle, times XFactor
  double labelOffsetY = 14;      // the label's top above the arrow's middle, times YFactor
  ArrowStyle arrow;
  // The arrow head's colour; none: the line's colour.
  std::optional<int> headColour = kColourActivity;
  // A tutor's own label of a lettered activity (its letter and what it prints
  // beside it) between the two node centres, drawn in place of
  // DrawActivityLabel when set.
  std::function<void(NetSurface&, std::string_view name, double x1, double y1, double x2,
                     double y2)>
      activityLabel;
  // A tutor's own node number at the node's centre, drawn in place of
  // DrawNodeLabel when set.
  std::function<void(NetSurface&, int number, double x, double y)> nodeLabel;
};

// Which direction an activity's arrow points.
enum class HeadAt { ToNode, FromNode };

void DrawNodeLabel(NetSurface& surface, int number, double x, double y,
                   const PainterPolicy& policy);
void DrawNode(NetSurface& surface, const Network& network, int index, int colour,
              const PainterPolicy& policy);
void DrawActivityLabel(NetSurface& surface, std::string_view name, double x1, double y1, double x2,
                       double y2, const PainterPolicy& policy);
// Draws the activity between the nodes of those numbers (nothing when either
// is missing).
void DrawActivity(NetSurface& surface, const Network& network, int fromNumber, int toNumber,
                  std::string_view name, int colour, const PainterPolicy& policy,
                  HeadAt head = HeadAt::ToNode);

// Colours of a whole drawing, by table index.
struct Colouring {
  std::function<int(int activity)> activity;  // none: kColourActivity
  std::function<int(int node)> node;          // none: the node colour given
};
// Clears the surface, draws every activity in table order, then every node
// over their ends.
void DrawNetwork(NetSurface& surface, const Network& network, int nodeColour,
                 const PainterPolicy& policy, const Colouring& colouring = {},
                 HeadAt head = HeadAt::ToNode);
// The highlighting of one path: its activities (letters as in a path text,
// "z" for the dummy) and the nodes at their ends in kColourHighlight.
Colouring PathColouring(const Network& network, std::string_view pathLetters);

}  // namespace network
