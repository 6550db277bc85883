#pragma once
// Drawing a network on a surface: nodes (a circle with its number), activities
// (a line, dotted for a dummy, with its arrow head and its lower-case label),
// the whole network, and a network with some activities and nodes
// highlighted. Sizes come from the tutor's painter policy.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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
  // A tutor's own type of the node numbers (centred on the node), in place
  // of DrawNodeLabel's when set.
  std::optional<TextStyle> numberStyle;
};

// What a label of a drawing keeps clear of: lines, and boxes (nodes, other
// labels) with x1,y1 their top left corner and x2,y2 their bottom right.
struct LabelObstacles {
  std::vector<Segment> lines;
  std::vector<Segment> boxes;
  // True when the box (left, top, width, height) touches one of them.
  bool meets(double x, double y, double w, double h) const;
};
// The top left corner of a box of w x h placed at (x, y): there when it
// touches nothing of `around`, else the nearest place where it touches
// nothing, moved along the unit direction (nx, ny) (at most 24 pixels or
// the box's size and 2 each way) or square to it (at most 24), against the
// direction only where nothing else is clear; where nothing is, (x, y).
std::pair<double, double> NearestClearPlace(double x, double y, double w, double h,
                                            const LabelObstacles& around, double nx, double ny);
// The top left corner of a label of w x h that its tutor places at (x, y)
// beside the line `own`: that place when the label's box (its line of type,
// with the room above and below its letters) touches nothing of `around`
// there (the caller lists `own` in it), else the nearest place where it
// touches nothing, square to the line and along it (NearestClearPlace), on
// the side of the line the tutor chose unless only the other is
// clear; where nothing is, the tutor's place.
std::pair<double, double> ClearLabelPlace(const Segment& own, double x, double y, double w,
                                          double h, const LabelObstacles& around);

// Which direction an activity's arrow points.
enum class HeadAt { ToNode, FromNode };

// A node's number centred on (x, y) in `style` (DrawNodeLabel's in the
// policy's number type).
void DrawCentredNumber(NetSurface& surface, int number, double x, double y, const TextStyle& style);
void DrawNodeLabel(NetSurface& surface, int number, double x, double y,
                   const PainterPolicy& policy);
// A node's circle and number; a circle too small for its number's box (a
// two-digit number in the type of a screen with more pixels to the inch)
// grows to hold it, so that the number never stands over the lines at it.
void DrawNode(NetSurface& surface, const Network& network, int index, int colour,
              const PainterPolicy& policy);
void DrawActivityLabel(NetSurface& surface, std::string_view name, double x1, double y1, double x2,
                       double y2, const PainterPolicy& policy);
// Draws the activity between the nodes of those numbers (nothing when either
// is missing), its line from circle edge to circle edge (a circle grown for
// its number included) and its head at the circle's edge. Its labels, the tutor's or
// DrawActivityLabel's, stand where the tutor places them unless a text would touch the line, the
// arrow head or an end node: then it moves square away from the line, to its own side, until it
// clears them.
void DrawActivity(NetSurface& surface, const Network& network, int fromNumber, int toNumber,
                  std::string_view name, int colour, const PainterPolicy& policy,
                  HeadAt head = HeadAt::ToNode);

// Colours of a whole drawing, by table index.
struct Colouring {
  std::function<int(int activity)> activity;  // none: kColourActivity
  std::function<int(int node)> node;          // none: the node colour given
};
// Clears the surface, draws every activity in table order, then every node
// over their ends; each activity's labels keep clear of every line and node.
void DrawNetwork(NetSurface& surface, const Network& network, int nodeColour,
                 const PainterPolicy& policy, const Colouring& colouring = {},
                 HeadAt head = HeadAt::ToNode);
// The highlighting of one path: its activities (letters as in a path text,
// "z" for the dummy) and the nodes at their ends in kColourHighlight.
Colouring PathColouring(const Network& network, std::string_view pathLetters);

}  // namespace network
