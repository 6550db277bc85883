/*
 * Keeps a drawing of components and backups joined by lines and switches, and judges whether it
 * shows a given system. An object's id is its place in the list counted from 1, and a link is
 * written into a slot at both of its ends, 0 being an empty slot; adding and erasing keep these
 * rules and the other functions lean on them. ComputeLinkGeometry() settles where a link runs for
 * both the erasing rectangle and the switch hit test, so the two agree. CheckDrawnSystem() looks
 * at links, kinds and reliabilities, not at positions.
 */
#include "tutors/reliable/engine/drawing.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace reliable {

namespace {

// Finds by position, which works only while the ids run from 1 without a gap. An empty slot's 0
// gives null. The pointer leads into the list, so it must not be kept while objects are added.
DrawnObject* Find(Drawing& d, int id) {
  return id >= 1 && id <= static_cast<int>(d.size()) ? &d[static_cast<std::size_t>(id - 1)]
                                                     : nullptr;
}
const DrawnObject* Find(const Drawing& d, int id) {
  return id >= 1 && id <= static_cast<int>(d.size()) ? &d[static_cast<std::size_t>(id - 1)]
                                                     : nullptr;
}

// Taking the lowest empty slot keeps the used ones packed at the front, and the loops that stop at
// the first 0 depend on that. -1 means all slots are taken.
int FreeSlot(const std::array<int, kSlots>& ids) {
  for (int i = 0; i < kSlots; ++i)
    if (ids[static_cast<std::size_t>(i)] == 0) return i;
  return -1;
}

int Used(const std::array<int, kSlots>& ids) {
  int n = 0;
  for (int v : ids) n += v != 0;
  return n;
}

// Where the lines through p (slope mp) and q (slope mq) meet.
Point Intersection(Point p, double mp, Point q, double mq) {
  // Setting p.y + mp * (x - p.x) equal to q.y + mq * (x - q.x) and solving for x gives the
  // quotient below. For parallel lines the tiny divisor yields a very distant point instead of a
  // division by zero.
  double den = mp - mq;
  if (std::fabs(den) < 1e-9) den = 1e-9;
  const double x = (q.y - p.y + mp * p.x - mq * q.x) / den;
  return {x, p.y + mp * (x - p.x)};
}

double Slope(Point p, Point q) {
  const double dx = q.x - p.x;
  return (q.y - p.y) / (std::fabs(dx) < 1e-9 ? 1e-9 : dx);
}

double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = dx * dx + dy * dy;
  // t is the place of the nearest point along the segment, 0 at a and 1 at b. Clamping it makes a
  // point beyond an end measure to that end: from (150, 0) to the segment (0, 0)-(100, 0), t falls
  // from 1.5 to 1 and the distance is 50. A segment without length counts as the point a.
  double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Reliabilities are compared as text of two decimals, so tiny differences between floating-point
// values do not matter.
std::string TwoDecimals(Single v) { return forms::Format(v, "#.##"); }

bool SegmentsOfLinkMeet(const LinkGeometry& g, double xmin, double ymin, double xmax, double ymax) {
  if (!g.bent) return SegmentCrossesRectangle(xmin, ymin, xmax, ymax, g.P, g.Q);
  return SegmentCrossesRectangle(xmin, ymin, xmax, ymax, g.P, g.K) ||
         SegmentCrossesRectangle(xmin, ymin, xmax, ymax, g.Q, g.K);
}

}  // namespace

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

std::vector<int> FindObjectsAt(const Drawing& d, double x, double y) {
  std::vector<int> ids;
  // An object counts as a square reaching 200 from its centre, edges included. Where objects
  // overlap, the ids of all that are hit come back in ascending order.
  for (const DrawnObject& o : d)
    if (std::fabs(o.X - x) <= 200 && std::fabs(o.Y - y) <= 200) ids.push_back(o.Id);
  return ids;
}

bool AnyObjectNear(const Drawing& d, double x, double y, double distance, int exceptId) {
  // An object is near only if it is closer than `distance` on both axes; exactly that far on one
  // axis is enough room. An exceptId of 0 excludes nothing, since ids start at 1.
  for (const DrawnObject& o : d)
    if (o.Id != exceptId && std::fabs(o.X - x) < distance && std::fabs(o.Y - y) < distance)
      return true;
  return false;
}

Point ClampPlace(double x, double y) {
  return {std::clamp(x, 200.0, kAreaWidth - 350), std::clamp(y, 200.0, kAreaHeight - 350)};
}

bool HasSwitch(const Drawing& d, int a, int b) {
  const DrawnObject* o = Find(d, a);
  const DrawnObject* p = Find(d, b);
  if (o == nullptr || p == nullptr) return false;
  return std::count(o->SwitchTo.begin(), o->SwitchTo.end(), b) > 0 ||
         std::count(p->SwitchTo.begin(), p->SwitchTo.end(), a) > 0;
}

bool HasLine(const Drawing& d, int a, int b) {
  const DrawnObject* o = Find(d, a);
  // Reading one end is enough, because AddLine() writes the line at both.
  return o != nullptr && std::count(o->LineTo.begin(), o->LineTo.end(), b) > 0;
}

bool AddObject(Drawing& d, bool component, Single reliability, double x, double y) {
  if (static_cast<int>(d.size()) >= kMaxObjects) return false;
  DrawnObject o;
  o.Id = static_cast<int>(d.size()) + 1;
  o.IsComponent = component;
  o.Reliability = reliability;
  o.X = RoundEven(x);
  o.Y = RoundEven(y);
  d.push_back(o);
  return true;
}

void AddSwitch(Drawing& d, int a, int b, Single reliability) {
  DrawnObject* o = Find(d, a);
  DrawnObject* p = Find(d, b);
  if (o == nullptr || p == nullptr) return;
  const int i = FreeSlot(o->SwitchTo), j = FreeSlot(p->SwitchTo);
  // Both ends must have a free slot before either is written, so a switch is never stored at one
  // end only. When there is no room the call changes nothing. Repeated switches are not looked for
  // here; HasSwitch() answers that.
  if (i < 0 || j < 0) return;
  o->SwitchTo[static_cast<std::size_t>(i)] = b;
  o->SwitchReliability[static_cast<std::size_t>(i)] = reliability;
  p->SwitchTo[static_cast<std::size_t>(j)] = a;
  p->SwitchReliability[static_cast<std::size_t>(j)] = reliability;
}

void AddLine(Drawing& d, int a, int b) {
  DrawnObject* o = Find(d, a);
  DrawnObject* p = Find(d, b);
  if (o == nullptr || p == nullptr) return;
  const int i = FreeSlot(o->LineTo), j = FreeSlot(p->LineTo);
  if (i < 0 || j < 0) return;
  o->LineTo[static_cast<std::size_t>(i)] = b;
  p->LineTo[static_cast<std::size_t>(j)] = a;
}

void SetSwitchReliability(Drawing& d, int a, int b, Single reliability) {
  // The reliability is stored at both ends, so both copies have to change together.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    DrawnObject* o = Find(d, from);
    if (o == nullptr) continue;
    for (int k = 0; k < kSlots; ++k)
      if (o->SwitchTo[static_cast<std::size_t>(k)] == to)
        o->SwitchReliability[static_cast<std::size_t>(k)] = reliability;
  }
}

int ComponentCount(const Drawing& d) {
  return static_cast<int>(std::count_if(d.begin(), d.end(), [](auto& o) { return o.IsComponent; }));
}

int LineCount(const Drawing& d) {
  int n = 0;
  for (const DrawnObject& o : d) n += Used(o.LineTo);
  // Each line has been counted once at either end.
  return n / 2;
}

int SwitchCount(const Drawing& d) {
  int n = 0;
  for (const DrawnObject& o : d) n += Used(o.SwitchTo);
  return n / 2;
}

LinkGeometry ComputeLinkGeometry(const DrawnObject& a, const DrawnObject& b, bool straight) {
  // From here on A is the left object, so the order of the arguments does not affect the route.
  const DrawnObject& A = b.X < a.X ? b : a;
  const DrawnObject& B = b.X < a.X ? a : b;
  const double xa = A.X, ya = A.Y, xb = B.X, yb = B.Y;
  LinkGeometry g;
  g.bent = !straight;
  if (xa == xb) {
    if (yb > ya) {
      g.P = {xa, ya + 200};
      g.Q = {xa, yb - 200};
    } else {
      g.P = {xa, yb + 200};
      g.Q = {xa, ya - 200};
    }
    // The bend lies 0.58 of half the link's length to the side of its middle. For centres at y
    // 1000 and 3000, P and Q are at 1200 and 2800, h is 800, and K is 464 to the right at y 2000.
    const double h = (g.Q.y - g.P.y) / 2;
    g.K = {xa + 0.58 * h, (g.P.y + g.Q.y) / 2};
    return g;
  }
  if (ya == yb) {
    g.P = {xa + 200, ya};
    g.Q = {xb - 200, ya};
    const double h = (g.Q.x - g.P.x) / 2;
    g.K = {(g.P.x + g.Q.x) / 2, ya + 0.58 * h};
    return g;
  }
  double s = (yb - ya) / (xb - xa);
  if (std::fabs(0.58 * s) == 1) s += 0.01;
  // The slope decides which sides the link joins: bottom to top when it is steep towards larger y,
  // right to left when it is flat, top to bottom otherwise. A straight link ends where the line
  // between the centres meets those sides, a bent one at their middles. For (1000, 1000) and
  // (3000, 2000) the slope is 0.5, so a straight link runs from (1200, 1100) to (2800, 1900).
  if (s >= 1) {
    g.P = straight ? Point{xa + 200 / s, ya + 200} : Point{xa, ya + 200};
    g.Q = straight ? Point{xb - 200 / s, yb - 200} : Point{xb, yb - 200};
  } else if (s >= -1) {
    g.P = straight ? Point{xa + 200, ya + 200 * s} : Point{xa + 200, ya};
    g.Q = straight ? Point{xb - 200, yb - 200 * s} : Point{xb - 200, yb};
  } else {
    g.P = straight ? Point{xa - 200 / s, ya - 200} : Point{xa, ya - 200};
    g.Q = straight ? Point{xb + 200 / s, yb + 200} : Point{xb, yb + 200};
  }
  // u is the tangent of the angle between each leg and the line P-Q, about 30 degrees. m1 and m2
  // are the slope t turned by that angle one way and the other, by the tangent formulas for a
  // difference and a sum. A divisor near zero means an upright leg, and the tiny substitute gives
  // it a very steep slope.
  const double t = Slope(g.P, g.Q), u = 0.58;
  double d1 = 1 + u * t, d2 = 1 - u * t;
  if (std::fabs(d1) < 1e-9) d1 = 1e-9;
  if (std::fabs(d2) < 1e-9) d2 = 1e-9;
  const double m1 = (t - u) / d1, m2 = (t + u) / d2;
  g.K = s > 0 ? Intersection(g.P, m1, g.Q, m2) : Intersection(g.P, m2, g.Q, m1);
  return g;
}

bool SegmentCrossesRectangle(double xmin, double ymin, double xmax, double ymax, Point p1,
                             Point p2) {
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  const double hw = (xmax - xmin) / 2, hh = (ymax - ymin) / 2;
  // Upright and level segments are handled apart, by comparing the distance between centres with
  // the sum of half lengths. This also keeps the slope r below from being infinite or zero, as it
  // is both multiplied by and divided by.
  if (p1.x == p2.x) {
    return std::fabs((p1.y + p2.y) / 2 - cy) <= std::fabs(p2.y - p1.y) / 2 + hh &&
           std::fabs(p1.x - cx) <= hw;
  }
  if (p1.y == p2.y) {
    return std::fabs((p1.x + p2.x) / 2 - cx) <= std::fabs(p2.x - p1.x) / 2 + hw &&
           std::fabs(p1.y - cy) <= hh;
  }
  const double r = (p2.y - p1.y) / (p2.x - p1.x);
  const double loX = std::min(p1.x, p2.x), hiX = std::max(p1.x, p2.x);
  const double loY = std::min(p1.y, p2.y), hiY = std::max(p1.y, p2.y);
  // A slanting segment is tested against each edge: the crossing point must lie within the edge
  // and within the segment's own extent.
  for (double x : {xmin, xmax}) {
    const double y = p1.y + r * (x - p1.x);
    if (y >= ymin && y <= ymax && y >= loY && y <= hiY) return true;
  }
  for (double y : {ymin, ymax}) {
    const double x = p1.x + (y - p1.y) / r;
    if (x >= xmin && x <= xmax && x >= loX && x <= hiX) return true;
  }
  return false;
}

EraseSelection SelectInRectangle(const Drawing& d, Point c1, Point c2) {
  // The corners may come in any order, as a rectangle can be dragged in any direction.
  const double xmin = std::min(c1.x, c2.x), xmax = std::max(c1.x, c2.x);
  const double ymin = std::min(c1.y, c2.y), ymax = std::max(c1.y, c2.y);
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  EraseSelection sel;
  for (const DrawnObject& o : d)
    if (std::fabs(cx - o.X) <= (xmax - xmin) / 2 + 200 &&
        std::fabs(cy - o.Y) <= (ymax - ymin) / 2 + 200)
      sel.objects.push_back(o.Id);
  for (const DrawnObject& o : d) {
    for (int k = 0; k < kSlots; ++k) {
      const int other = o.SwitchTo[static_cast<std::size_t>(k)];
      if (other == 0) break;
      // A link stands at both ends, so it is taken only from the end with the lower id and is
      // reported once.
      if (other < o.Id) continue;
      // A switch with a reliability of exactly 1 is drawn straight, any other bent. The same test
      // is used in FindSwitchAt().
      const bool straight = o.SwitchReliability[static_cast<std::size_t>(k)] == 1.0f;
      if (SegmentsOfLinkMeet(
              ComputeLinkGeometry(o, d[static_cast<std::size_t>(other - 1)], straight), xmin, ymin,
              xmax, ymax))
        sel.links.push_back({o.Id, other, true});
    }
    for (int k = 0; k < kSlots; ++k) {
      const int other = o.LineTo[static_cast<std::size_t>(k)];
      if (other == 0) break;
      if (other < o.Id) continue;
      if (SegmentsOfLinkMeet(ComputeLinkGeometry(o, d[static_cast<std::size_t>(other - 1)], true),
                             xmin, ymin, xmax, ymax))
        sel.links.push_back({o.Id, other, false});
    }
  }
  return sel;
}

void EraseSelected(Drawing& d, const EraseSelection& selection) {
  const std::set<int> gone(selection.objects.begin(), selection.objects.end());
  auto linkGone = [&](int a, int b, bool isSwitch) {
    // An erased object takes its links with it, even those the rectangle did not touch.
    if (gone.count(a) || gone.count(b)) return true;
    for (const Link& l : selection.links)
      if (l.isSwitch == isSwitch && ((l.a == a && l.b == b) || (l.a == b && l.b == a))) return true;
    return false;
  };
  // Ids close up over the erased ones: with 2 and 4 gone, 1, 3 and 5 become 1, 2 and 3. The ids in
  // the selection must come from this same drawing, or the count would be wrong.
  auto renumber = [&](int id) {
    int smaller = 0;
    for (int g : gone) smaller += g < id;
    return id - smaller;
  };
  Drawing kept;
  for (const DrawnObject& o : d) {
    if (gone.count(o.Id)) continue;
    DrawnObject n = o;
    n.SwitchTo.fill(0);
    n.SwitchReliability.fill(0);
    n.LineTo.fill(0);
    // s and l count the links kept so far, so the survivors are packed to the front again. The
    // tests use the old ids, and only what is stored is renumbered.
    std::size_t s = 0, l = 0;
    for (int k = 0; k < kSlots; ++k) {
      const int other = o.SwitchTo[static_cast<std::size_t>(k)];
      if (other != 0 && !linkGone(o.Id, other, true)) {
        n.SwitchTo[s] = renumber(other);
        n.SwitchReliability[s++] = o.SwitchReliability[static_cast<std::size_t>(k)];
      }
      const int line = o.LineTo[static_cast<std::size_t>(k)];
      if (line != 0 && !linkGone(o.Id, line, false)) n.LineTo[l++] = renumber(line);
    }
    n.Id = renumber(o.Id);
    kept.push_back(n);
  }
  d = kept;
}

SwitchHit FindSwitchAt(const Drawing& d, double x, double y,
                       const std::function<double(const std::string&)>& textWidth,
                       double textHeight) {
  const Point p{x, y};
  // The strokes of all switches are tried before any label, so a click within 40 of a stroke wins
  // over a label lying there. The result names the end at which the switch was found first and its
  // slot there.
  for (const DrawnObject& o : d)
    for (int k = 0; k < kSlots && o.SwitchTo[static_cast<std::size_t>(k)] != 0; ++k) {
      const DrawnObject* other = Find(d, o.SwitchTo[static_cast<std::size_t>(k)]);
      if (other == nullptr) continue;
      const bool straight = o.SwitchReliability[static_cast<std::size_t>(k)] == 1.0f;
      const LinkGeometry g = ComputeLinkGeometry(o, *other, straight);
      const double dist =
          g.bent ? std::min(DistanceToSegment(p, g.P, g.K), DistanceToSegment(p, g.Q, g.K))
                 : DistanceToSegment(p, g.P, g.Q);
      if (dist <= 40) return {o.Id, k};
    }
  for (const DrawnObject& o : d)
    for (int k = 0; k < kSlots && o.SwitchTo[static_cast<std::size_t>(k)] != 0; ++k) {
      const DrawnObject* other = Find(d, o.SwitchTo[static_cast<std::size_t>(k)]);
      if (other == nullptr) continue;
      const Single r = o.SwitchReliability[static_cast<std::size_t>(k)];
      const bool straight = r == 1.0f;
      const LinkGeometry g = ComputeLinkGeometry(o, *other, straight);
      const std::string text = straight ? "1.0" : forms::ShortestText(r);
      const Point corner = straight ? Point{(g.P.x + g.Q.x) / 2, (g.P.y + g.Q.y) / 2} : g.K;
      const double w = textWidth(text);
      // The label's top left corner is at `corner`, and the zone around its centre is twice the
      // text's width and height. A text 200 wide at x 1000 is hit from 900 to 1300.
      if (std::fabs(x - (corner.x + w / 2)) <= w &&
          std::fabs(y - (corner.y + textHeight / 2)) <= textHeight)
        return {o.Id, k};
    }
  return {};
}

bool ParseIds(const std::string& text, int& first, int& second) {
  std::vector<int> numbers;
  bool inNumber = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (!inNumber) {
        if (numbers.size() == 2) return false;  // a third number
        numbers.push_back(0);
        inNumber = true;
      }
      // The cap stops a long run of digits from overflowing.
      numbers.back() = std::min(numbers.back() * 10 + (c - '0'), 1000);
    } else if (c == ' ' || c == ',') {
      inNumber = false;
    } else {
      return false;
    }
  }
  // Numbers that are not given leave their arguments as they were, so the caller must set them
  // beforehand. An empty text therefore succeeds and changes nothing.
  if (!numbers.empty()) first = numbers[0];
  if (numbers.size() > 1) second = numbers[1];
  return true;
}

// Returns 0 for a match, otherwise the code of the first check that fails. The order matters:
// counts come first, then the kinds at the ends of links, then the links per object, and the
// reliabilities last, each step relying on those before.
int CheckDrawnSystem(const Drawing& d, const ReliabilitySystem& system) {
  const int n = static_cast<int>(d.size());
  const int c = ComponentCount(d);
  const int N = system.SubsystemCount;
  int B = 0;
  for (int k = 1; k <= N; ++k) B += system.Subsystems[static_cast<std::size_t>(k)].HasBackup();
  if (!(c == N && n == N + B)) return c == N ? 2 : 1;
  // N subsystems in series need N - 1 lines, and each backup needs one switch. Three subsystems
  // with one backup make 4 objects, 2 lines and 1 switch.
  const int L = LineCount(d), S = SwitchCount(d);
  if (!(L == N - 1 && S == B)) return L == N - 1 ? 4 : 3;
  auto isComponent = [&](int id) {
    const DrawnObject* o = Find(d, id);
    return o != nullptr && o->IsComponent;
  };
  for (const DrawnObject& o : d) {
    for (int k = 0; k < kSlots; ++k) {
      const int line = o.LineTo[static_cast<std::size_t>(k)];
      const int sw = o.SwitchTo[static_cast<std::size_t>(k)];
      if (!o.IsComponent) {
        if (line != 0) return isComponent(line) ? 5 : 7;
        if (sw != 0 && !isComponent(sw)) return 8;
      } else {
        if (line != 0 && !isComponent(line)) return 5;
        if (sw != 0 && isComponent(sw)) return 6;
      }
    }
  }
  for (const DrawnObject& o : d) {
    // A later test overrides an earlier one, so a component with two switches reports 10 even when
    // it also has a third line or none.
    int code = 0;
    if (o.IsComponent) {
      if (o.LineTo[2] != 0) code = 9;
      if (o.LineTo[0] == 0) code = 20;
      if (o.SwitchTo[0] != 0 && o.SwitchTo[1] != 0) code = 10;
    } else if (o.SwitchTo[1] != 0) {
      code = 11;
    }
    if (code != 0) return code;
  }
  // Each drawn component may stand for one subsystem only, so two equal subsystems need two drawn
  // ones. Candidates that pass have the same compared figures, so taking the first cannot spoil a
  // later match. The order along the chain is not compared.
  std::set<int> matched;
  for (int k = 1; k <= N; ++k) {
    const ReliabilitySubsystem& sub = system.Subsystems[static_cast<std::size_t>(k)];
    bool found = false;
    for (const DrawnObject& o : d) {
      if (!o.IsComponent || matched.count(o.Id)) continue;
      if (TwoDecimals(o.Reliability) != TwoDecimals(sub.ComponentReliability)) continue;
      if (!sub.HasBackup()) {
        if (o.SwitchTo[0] != 0) continue;
      } else {
        // The first switch slot is enough, since the checks above allow a component one switch at
        // most and only to a backup.
        const DrawnObject* backup = Find(d, o.SwitchTo[0]);
        if (backup == nullptr) continue;
        if (TwoDecimals(backup->Reliability) != TwoDecimals(sub.BackupReliability)) continue;
        if (TwoDecimals(o.SwitchReliability[0]) != TwoDecimals(sub.SwitchReliability)) continue;
      }
      matched.insert(o.Id);
      found = true;
      break;
    }
    if (!found) return 19;
  }
  return 0;
}

std::string DrawingListing(const Drawing& d) {
  std::string out;
  for (const DrawnObject& o : d)
    out += std::to_string(o.Id) + (o.IsComponent ? " C " : " B ") +
           forms::ShortestText(o.Reliability) + "\n";
  for (const DrawnObject& o : d)
    for (int k = 0; k < kSlots; ++k) {
      const int sw = o.SwitchTo[static_cast<std::size_t>(k)];
      // A link is listed from its lower id only, and an empty slot's 0 is never greater than an
      // id.
      if (sw > o.Id)
        out += "switch " + std::to_string(o.Id) + "-" + std::to_string(sw) + " " +
               forms::ShortestText(o.SwitchReliability[static_cast<std::size_t>(k)]) + "\n";
      const int line = o.LineTo[static_cast<std::size_t>(k)];
      if (line > o.Id) out += "line " + std::to_string(o.Id) + "-" + std::to_string(line) + "\n";
    }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace reliable
