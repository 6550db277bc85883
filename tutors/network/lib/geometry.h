#pragma once
// Pure geometry of the network drawings: finding a node near a point, the
// rectangle and segment tests of erasing, the two strokes of an arrow head
// and the four lines of a raised or sunken border. Nothing here draws; the
// painter and the editor draw what these return.

#include <array>

#include "tutors/network/lib/model.h"

namespace network {

// Whole number nearest to `value`, halves to the even neighbour.
int RoundHalfEven(double value);

// Index of the first node whose centre lies nearer than `distance` (rounded
// Euclidean distance compared strictly) to the point, else -1. The tutors
// keep new nodes 25 x XFactor away from every other one.
int NodeAtPoint(const Network& network, double x, double y, float distance);
// Index of the first node whose number is not `number` and whose centre lies
// at most `distance` from the point (the bound counts), else -1.
int OtherNodeAtPoint(const Network& network, double x, double y, int number, float distance);

// How a tutor picks a node with the mouse.
struct PickRule {
  double radius = 15;           // pixels; the rounded distance must be below it
  bool roundDySquared = false;  // the square of the y difference is rounded first
};
// Number (not index) of the first node picked at the point, else -1.
int NodeNear(const Network& network, double x, double y, const PickRule& rule = {});

// 1 when v lies strictly between a and b (either order), else -1. With
// `absolute` the magnitudes are compared.
int IsStrictlyBetween(double v, double a, double b, bool absolute = false);
// 1 when the point lies in the rectangle of the two corners (any order),
// edges included, else -1.
int PointInRect(double px, double py, double x1, double y1, double x2, double y2);
// 1 when the segment A-B crosses an edge of the rectangle (corners in any
// order), else -1. A slanted or level segment is tested against the left and
// right edges through its line and against the top and bottom edges through
// the line solved for x (a level line never crosses a top or bottom edge, and
// its slope is never divided by); a vertical segment crosses when its x lies
// strictly inside the rectangle and its y range meets the rectangle's. A
// segment along an edge or through a corner does not cross.
int SegmentCrossesRect(double ax, double ay, double bx, double by, double x1, double y1, double x2,
                       double y2, bool absolute = false);

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};

// True when the segment touches the box (left, top, width, height): passes
// through it, ends in it or runs along an edge.
bool SegmentMeetsBox(const Segment& s, double left, double top, double width, double height);

// How far down a drawing a network reaches: its lowest circle's foot
// (radius `radius`) and `gap` below it, where an activity label may sit; 0
// for a network without nodes.
double NetworkFoot(const Network& network, double radius, double gap);

// How far up a network is drawn so that a block of text `blockHeight` tall
// at the foot of a drawing `areaHeight` tall stands clear of its circles
// (radius `radius`, `gap` kept free below them, where the activity labels
// may sit): 0 where it already does, else as far as that needs, at most as
// far as leaves `gap` above the highest circle.
double RiseClearOfFoot(const Network& network, double radius, double gap, double areaHeight,
                       double blockHeight);

// How a tutor scales the arrow head at (x2, y2) of a line from (x1, y1).
enum class ArrowScaling {
  None,             // tip 9 back, barbs 3 aside and 10 back, nothing scaled
  ByFactors,        // offsets times XFactor across and YFactor down
  ByFactorsOnForm,  // as ByFactors, the tip of a vertical line not scaled
  ByLength,         // the back length becomes CInt(10 x XFactor), the rest unscaled
};
struct ArrowStyle {
  ArrowScaling scaling = ArrowScaling::None;
  double xFactor = 1;
  double yFactor = 1;
};
// The two strokes of the head, each from the tip outwards. The angle of a
// slanted line is the arctangent of its slope; the barbs stand 11/42 radian
// (15 degrees with pi as 22/7) to either side.
std::array<Segment, 2> ArrowHeadSegments(double x1, double y1, double x2, double y2,
                                         const ArrowStyle& style = {});

// The four lines around a control 2 pixels outside its rectangle: top and
// left first in `first` colour, bottom and right in `second`; a sunken
// border has grey (&H808080) first and white second, a raised one the
// reverse.
struct BorderLine {
  Segment segment;
  unsigned colour = 0;  // 0xRRGGBB
  bool operator==(const BorderLine&) const = default;
};
std::array<BorderLine, 4> BorderLines(int left, int top, int width, double height, bool sunken);

}  // namespace network
