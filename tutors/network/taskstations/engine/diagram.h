#pragma once
// The student's drawing in the line-balancing Work Area: one circle per task
// (placed by the program, moved by the student), the precedence arrows the
// student draws between them, and in step 4 the station rectangles drawn
// around groups of circles. Pure logic: the Work Area shows the messages the
// operations return and draws the diagram again afterwards. Every edit can be
// taken back by one level of undo.
//
// Unlike the activity-on-arc drawings of the network tutors, a task here is a
// circle and an arrow carries no name, so the drawing has its own records;
// the geometry (erase crossing, arrow heads) is the network library's.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tutors/network/taskstations/engine/problem.h"

namespace taskstations {

struct DiagramNode {
  char name = 'A';
  double x = 0, y = 0;  // centre, pixels of the drawing area
  int time = 0;
  bool inStation = false;  // only chooses the fill colour
};

struct DiagramLink {
  char from = 0, to = 0;  // tail and head task letters
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct StationRect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // press corner, release corner
  std::string tasks;                      // letters in circle order
  int time = 0;
};

inline constexpr int kMaxLinks = 20;
inline constexpr int kMaxNodes = 11;
// A press picks a circle within 30 pixels of its centre.
inline constexpr double kHitRadius = 30;

// Where a new problem's circles start, in pixels of the drawing area: the
// first centre, the step between neighbours along the top row, and how far
// the ninth stands under the eighth.
struct TaskSlots {
  double left = 0, top = 0, step = 0, drop = 0;
};
// The slots on a screen with the shell's factors `xFactor` and `yFactor`
// whose drawing area has `pixelFactor` times the pixels it has at 640 x 480
// and 96 dpi. The row and its steps grow with the drawing area, so the
// circles keep their places relative to each other and to the area at every
// screen; the row stands low enough that a station drawn around its circles
// has room above it for its label, and its circles far enough apart that the
// labels of one-task stations stand side by side.
TaskSlots AutomaticSlots(double xFactor, double yFactor, double pixelFactor);

// The outcome of an edit: whether the drawing changed, and the refusal to
// show (with its icon, a MsgBox flag) when there is one.
struct DiagramEdit {
  bool changed = false;
  std::string message;
  int icon = 0;
};

// Asks for the two letters of a line that was not drawn from circle to
// circle ("A,B"); nullopt or "" gives up.
using LetterAsker = std::function<std::optional<std::string>()>;

class TaskDiagram {
 public:
  std::vector<DiagramNode> nodes;
  std::vector<DiagramLink> links;
  std::vector<StationRect> stations;

  // Empties the drawing (a new problem); nothing to undo.
  void Reset();
  // Places the circle of a task at the next automatic slot: eight along the
  // top, the ninth under the eighth. Not undoable.
  void PlaceTask(char name, int time, const TaskSlots& row);
  // The first circle within the hit radius, else -1.
  int NodeAt(double x, double y) const;
  // The first circle within `radius` of the point (rounded distance below it), else -1.
  int NodeWithin(double x, double y, double radius) const;
  int NodeIndex(char name) const;

  // The line tool from p1 to p2: its ends snap to circles within `snap`,
  // otherwise the letters are asked (three characters with a comma in the
  // middle; a bounded number of wrong answers gives up).
  DiagramEdit DrawLine(double x1, double y1, double x2, double y2, double snap,
                       const LetterAsker& ask);
  // Removes the arrows of circles inside the area and the arrows crossing it.
  DiagramEdit EraseArea(double x1, double y1, double x2, double y2);
  // Moves the circle `node` to (x, y) with the arrow ends on its centre; refused
  // onto another circle, and no move for a drop within the hit radius.
  DiagramEdit MoveNode(int node, double x, double y);
  // Clear: every arrow goes (step 1) or every station (grouping).
  DiagramEdit Clear(bool grouping);

  // Step 4: a station from a dragged rectangle, refused around a task already
  // in a station or around no task.
  DiagramEdit AddStation(double x1, double y1, double x2, double y2);
  // Removes every station with a corner of the erase rectangle inside it.
  DiagramEdit EraseStations(double x1, double y1, double x2, double y2);
  // Whether the circle lies inside a station (it may not be moved then), and
  // whether a point lies inside one.
  bool NodeInStation(int node) const;
  bool PointInStation(double x, double y) const;
  // The station times in station order.
  std::vector<int> StationTimes() const;

  bool CanUndo() const { return undo_.has_value(); }
  void Undo();
  void DropUndo() { undo_.reset(); }

 private:
  struct Snapshot {
    std::vector<DiagramNode> nodes;
    std::vector<DiagramLink> links;
    std::vector<StationRect> stations;
  };
  void save();
  void markStations();
  std::optional<Snapshot> undo_;
  int slot_ = 0;
};

// Whether the point lies strictly inside the rectangle of the two corners.
bool StrictlyInside(double x, double y, double x1, double y1, double x2, double y2);

// The step-1 check of the drawn diagram against the problem.
struct DiagramCheck {
  bool correct = false;
  int code = 0;
  std::vector<std::string> wrongLinks;     // "tail head" letters, at most 10
  std::vector<std::string> reversedLinks;  // arrows from a later to an earlier letter
};
DiagramCheck CheckPrecedenceDiagram(const TaskDiagram& drawing, const BalancingProblem& problem);

// The step-4 check of the stations.
struct GroupingCheck {
  bool correct = false;
  int code = 0;
  std::string unassigned;       // letters outside every station
  std::vector<int> overloaded;  // 0-based station indexes
  int orderViolation = -1;      // 0-based station index
};
GroupingCheck CheckStationGrouping(const TaskDiagram& drawing, const BalancingProblem& problem,
                                   double cycleTime, int minStations);

// The chains of tasks from A through the expected arrows, as the order check
// walks them.
std::vector<std::string> TaskChains(const BalancingProblem& problem);
// The first station (0-based) that holds two tasks of a chain while a task
// between them lies elsewhere, else -1.
int StationOrderViolation(const std::vector<StationRect>& stations,
                          const std::vector<std::string>& chains);

// The keyboard's cursor on the drawing area (the Axes): a key moves it by
// 3 pixels times the screen factor (12 while a task picked by key is moved);
// a cursor that would leave the board is pulled back to the board's edge
// (less 10 x xf at the right, 12 x yf at the bottom) with a beep.
struct CursorStep {
  double x = 0, y = 0;
  bool moved = false;  // the key is one of the eight moving keys
  bool beep = false;
};
inline constexpr int kKeyEnd = 35, kKeyHome = 36, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39,
                     kKeyDown = 40, kKeyPageUp = 33, kKeyPageDown = 34;
CursorStep MoveCursor(int key, double x, double y, double width, double height, double xf,
                      double yf, bool movingTask);

}  // namespace taskstations
