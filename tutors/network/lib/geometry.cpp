/*
 * Answers the geometric questions of drawing and editing a network from the node table and plain
 * coordinates, keeping no state between calls. Node searches walk the table in order, so the first
 * match wins when several nodes qualify, and distances are rounded to whole numbers before they
 * meet a bound. IsStrictlyBetween, PointInRect and SegmentCrossesRect answer 1 or -1, both of
 * which count as true in C++, so callers must compare with 1. The remaining functions compute
 * strokes, border lines and vertical shifts for others to draw.
 */
#include "tutors/network/lib/geometry.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

double Distance(const NetNode& node, double x, double y) {
  const double dx = node.x - x;
  const double dy = node.y - y;
  return std::sqrt(dx * dx + dy * dy);
}

const NetNode& NodeAt(const Network& network, int i) {
  return network.nodes[static_cast<std::size_t>(i)];
}

}  // namespace

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// With a distance of 25, a node 24.4 away rounds to 24 and matches, while one 24.6 away rounds to
// 25 and does not.
int NodeAtPoint(const Network& network, double x, double y, float distance) {
  for (int i = 0; i < network.nodeCount; ++i)
    if (distance > RoundHalfEven(Distance(NodeAt(network, i), x, y))) return i;
  return -1;
}

int OtherNodeAtPoint(const Network& network, double x, double y, int number, float distance) {
  for (int i = 0; i < network.nodeCount; ++i) {
    const auto& node = NodeAt(network, i);
    if (node.number != number && distance >= RoundHalfEven(Distance(node, x, y))) return i;
  }
  return -1;
}

int NodeNear(const Network& network, double x, double y, const PickRule& rule) {
  for (int i = 0; i < network.nodeCount; ++i) {
    const auto& node = NodeAt(network, i);
    const double dx = node.x - x;
    double dy2 = (node.y - y) * (node.y - y);
    // This can tip a borderline pick: with radius 15, dx 0 and dy 14.505, the square 210.395
    // becomes 210, whose root rounds to 14 and is picked; unrounded, the root rounds to 15 and is
    // missed.
    if (rule.roundDySquared) dy2 = RoundHalfEven(dy2);
    if (RoundHalfEven(std::sqrt(dx * dx + dy2)) < rule.radius) return node.number;
  }
  return -1;
}

// Equal bounds enclose nothing and give -1. With `absolute`, bounds -3 and 4 become 3 and 4, so 0
// no longer lies between them.
int IsStrictlyBetween(double v, double a, double b, bool absolute) {
  if (absolute) {
    v = std::fabs(v);
    a = std::fabs(a);
    b = std::fabs(b);
  }
  return ((a < v && v < b) || (b < v && v < a)) ? 1 : -1;
}

int PointInRect(double px, double py, double x1, double y1, double x2, double y2) {
  const bool inX = std::min(x1, x2) <= px && px <= std::max(x1, x2);
  const bool inY = std::min(y1, y2) <= py && py <= std::max(y1, y2);
  return inX && inY ? 1 : -1;
}

int SegmentCrossesRect(double ax, double ay, double bx, double by, double x1, double y1, double x2,
                       double y2, bool absolute) {
  auto between = [absolute](double v, double a, double b) {
    return IsStrictlyBetween(v, a, b, absolute) == 1;
  };
  if (bx - ax != 0) {
    // The slope is single precision but the intercept is double, so changing either type can shift
    // results for lines that pass close to a corner.
    const float m = static_cast<float>((by - ay) / (bx - ax));
    const double c = ay - m * ax;
    // From (0,0) to (10,10) against x 4..6 and y 2..8, m is 1 and c is 0; the edge x = 4 is met at
    // y = 4, which gives 1. A slanted segment wholly inside the rectangle reaches no edge and
    // gives -1.
    for (double edge : {x1, x2})
      if (between(edge, ax, bx) && between(c + m * edge, y1, y2)) return 1;
    if (m != 0) {
      for (double edge : {y1, y2})
        if (between(edge, ay, by) && between((edge - c) / m, x1, x2)) return 1;
    }
    return -1;
  }
  // Only overlap is asked of a vertical segment, so one wholly inside the rectangle gives 1,
  // unlike a slanted one.
  if (!between(ax, x1, x2)) return -1;
  const double low = std::min(ay, by), high = std::max(ay, by);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  return (low <= bottom && high >= top) ? 1 : -1;
}

std::array<Segment, 2> ArrowHeadSegments(double x1, double y1, double x2, double y2,
                                         const ArrowStyle& style) {
  const bool scaled =
      style.scaling == ArrowScaling::ByFactors || style.scaling == ArrowScaling::ByFactorsOnForm;
  const double xf = scaled ? style.xFactor : 1;
  const double yf = scaled ? style.yFactor : 1;
  // ByLength rounds to a whole length: an xFactor of 1.25 makes 12.5, hence 12.
  const double back =
      style.scaling == ArrowScaling::ByLength ? RoundHalfEven(10 * style.xFactor) : 10;
  auto r = [](double v) { return static_cast<double>(RoundHalfEven(v)); };

  // Vertical lines must be handled before the slope divides by x2 - x1. Coinciding end points also
  // land here, with `down` -1. Unscaled, a line from (50,0) to (50,100) gets its tip at y 91 and
  // barbs ending at (47,81) and (53,81).
  if (x1 == x2) {
    const double tipOffset = style.scaling == ArrowScaling::ByFactors ? 9 * yf : 9;
    const double down = y2 > y1 ? 1 : -1;
    const double tipY = y2 - down * tipOffset;
    const double side = 3 * xf, length = back * yf;
    return {Segment{x2, tipY, x2 - side, tipY - down * length},
            Segment{x2, tipY, x2 + side, tipY - down * length}};
  }
  if (y1 == y2) {
    const double right = x2 > x1 ? 1 : -1;
    const double tipX = x2 - right * 9 * xf;
    const double side = 3 * yf, length = back * xf;
    return {Segment{tipX, y2, tipX - right * length, y2 - side},
            Segment{tipX, y2, tipX - right * length, y2 + side}};
  }
  const double theta = std::atan((y2 - y1) / (x2 - x1));
  const double k = 11.0 / 42.0;
  // Dividing by the cosine makes each barb reach `back` when measured along the line: 10 becomes
  // about 10.35.
  const double length = back / std::cos(k);
  const double ca = r(length * std::cos(theta + k)) * xf;
  const double sa = r(length * std::sin(theta + k)) * yf;
  const double cb = r(length * std::cos(theta - k)) * xf;
  const double sb = r(r(length * std::sin(theta - k)) * yf);
  // The arctangent cannot tell a line from its reverse, so the sign turns the offsets for lines
  // running left.
  const double sign = x2 > x1 ? 1 : -1;
  const double tipX = x2 - sign * r(back * std::cos(theta)) * xf;
  const double tipY = y2 - sign * r(back * std::sin(theta)) * yf;
  return {Segment{tipX, tipY, tipX - sign * ca, tipY - sign * sa},
          Segment{tipX, tipY, tipX - sign * cb, tipY - sign * sb}};
}

std::array<BorderLine, 4> BorderLines(int left, int top, int width, double height, bool sunken) {
  constexpr unsigned kGrey = 0x808080, kWhite = 0xFFFFFF;
  const double l = left - 2, t = top - 2, rgt = left + width + 2;
  // Only the height can be fractional: top 20 and height 30.5 give 50.5, rounded to 50, plus 2.
  const double b = RoundHalfEven(top + height) + 2;
  const unsigned first = sunken ? kGrey : kWhite;
  const unsigned second = sunken ? kWhite : kGrey;
  return {BorderLine{{l, t, rgt, t}, first}, BorderLine{{l, t, l, b}, first},
          BorderLine{{l, b, rgt, b}, second}, BorderLine{{rgt, t, rgt, b}, second}};
}

double NetworkFoot(const Network& network, double radius, double gap) {
  double lowest = 0;
  for (int i = 0; i < network.nodeCount; ++i)
    lowest = std::max(lowest, network.nodes[static_cast<std::size_t>(i)].y + radius + gap);
  return lowest;
}

double RiseClearOfFoot(const Network& network, double radius, double gap, double areaHeight,
                       double blockHeight) {
  if (network.nodeCount <= 0) return 0;
  double highest = areaHeight;
  for (int i = 0; i < network.nodeCount; ++i)
    highest = std::min(highest, network.nodes[static_cast<std::size_t>(i)].y - radius - gap);
  // With area 300, block 60, radius 15, gap 10 and the lowest node at y 240, the foot is 265 and
  // the need 265 - 240 = 25. A highest node at y 40 leaves only 15, so the rise is 15.
  const double needed = NetworkFoot(network, radius, gap) - (areaHeight - blockHeight);
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires.
  return std::clamp(needed, 0.0, std::max(0.0, highest));
}

bool SegmentMeetsBox(const Segment& s, double left, double top, double width, double height) {
  // The part of the segment's parameter range inside each pair of edges.
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  // Liang-Barsky clipping: each edge demands p x t <= q for t from 0 to 1. From (0,0) to (10,0)
  // against a box at left 4, top -1, 2 by 2, t0 becomes 0.4 and t1 0.6, so they meet.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - left, left + width - s.x1, s.y1 - top, top + height - s.y1};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge pair cannot be divided by p; it fails only when outside, and
    // q of 0 means it lies on the edge.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    // Equality passes, so touching at a single point counts.
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace network
