#pragma once
// The student's drawing of a level-C system in the work area: components and
// backups (at most eight objects) in boxes of 400 x 400 units, switches and
// lines between them (each stored at both of its ends), the geometry of the
// links as they are drawn, the edits the tools make, and the check of a
// drawing against the system asked for. Units are the work area's 4220 x
// 2675.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tutors/reliable/engine/system.h"

namespace reliable {

inline constexpr int kMaxObjects = 8;
inline constexpr int kSlots = 8;
inline constexpr double kAreaWidth = 4220, kAreaHeight = 2675;

struct DrawnObject {
  int Id = 0;  // equals its index + 1
  bool IsComponent = true;
  Single Reliability = 0;
  int X = 0, Y = 0;                    // centre of its box
  std::array<int, kSlots> SwitchTo{};  // Ids, packed from slot 0; 0 free
  std::array<Single, kSlots> SwitchReliability{};
  std::array<int, kSlots> LineTo{};
};

using Drawing = std::vector<DrawnObject>;

struct Point {
  double x = 0, y = 0;
};

// The objects whose centre lies within 200 units of (x, y) both ways, lowest Id first.
std::vector<int> FindObjectsAt(const Drawing& d, double x, double y);
// Whether another object's centre lies within `distance` of (x, y) both ways.
bool AnyObjectNear(const Drawing& d, double x, double y, double distance, int exceptId = 0);
// A point kept inside the area: x 200 .. 4220 - 350, y 200 .. 2675 - 350.
Point ClampPlace(double x, double y);
// Round to a whole unit, halves to even.
int RoundEven(double v);

bool HasSwitch(const Drawing& d, int a, int b);
bool HasLine(const Drawing& d, int a, int b);
// Places an object (the next Id); false when eight are drawn.
bool AddObject(Drawing& d, bool component, Single reliability, double x, double y);
// Writes a switch or a line at both ends (a full list of slots takes nothing more).
void AddSwitch(Drawing& d, int a, int b, Single reliability);
void AddLine(Drawing& d, int a, int b);
// A switch's reliability, written at both ends.
void SetSwitchReliability(Drawing& d, int a, int b, Single reliability);

int ComponentCount(const Drawing& d);
int LineCount(const Drawing& d);
int SwitchCount(const Drawing& d);

// The drawn segments of a link from a to b: P to Q, through the knee K for a bent switch.
struct LinkGeometry {
  Point P, Q, K;
  bool bent = false;
};
LinkGeometry ComputeLinkGeometry(const DrawnObject& a, const DrawnObject& b, bool straight);
bool SegmentCrossesRectangle(double xmin, double ymin, double xmax, double ymax, Point p1,
                             Point p2);

// A link of the drawing, by its two ends (a < b).
struct Link {
  int a = 0, b = 0;
  bool isSwitch = false;
};
// What the Erase tool's rectangle selects: the objects whose box overlaps it
// and the links whose segments meet it.
struct EraseSelection {
  std::vector<int> objects;
  std::vector<Link> links;
  bool empty() const { return objects.empty() && links.empty(); }
};
EraseSelection SelectInRectangle(const Drawing& d, Point corner1, Point corner2);
// Removes the selection with every link of its objects, and numbers the rest again.
void EraseSelected(Drawing& d, const EraseSelection& selection);

// The switch under (x, y) for the Edit tool: on its segments (within 40 units),
// else on its label (within a text width and height of its centre, as measured
// by `labelSize`). The object holding it and its slot (0-based), or Id 0.
struct SwitchHit {
  int id = 0;
  int slot = -1;
};
SwitchHit FindSwitchAt(const Drawing& d, double x, double y,
                       const std::function<double(const std::string&)>& textWidth,
                       double textHeight);

// The two numbers of "3, 4" (either may be missing: 0); false for a wrong format.
bool ParseIds(const std::string& text, int& first, int& second);

// The check of a drawing: 0 when right, else the code of its first fault.
int CheckDrawnSystem(const Drawing& d, const ReliabilitySystem& system);

// The drawing as plain text for the transcript: one object a line
// ("1 C .85", "2 B .9"), then "switch 1-2 .9" and "line 1-3".
std::string DrawingListing(const Drawing& d);

}  // namespace reliable
