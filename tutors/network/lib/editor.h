#pragma once
// The network editor of the drawing tutors: adding a node or an activity with
// the refusals in their order, erasing what a rectangle encloses or crosses,
// moving a node, clearing, and one level of undo of each kind of action.
// Pure logic on a drawing's tables; the work area shows the messages it
// returns and asks for names through the callback it passes. Limits, bounds,
// pull-in rules and message texts come from the tutor's policy.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/model.h"

namespace network {

struct EditorTexts {
  std::string nodeLimit = "You have reached the limit for maximum number of nodes.";
  std::string nodeOverNode = "You cannot draw one node over another node.";
  std::string outsideArea = "You cannot place a node outside the Work Area.";
  std::string activityLimit = "You have reached the limit for maximum number of activities.";
  std::string lineNeedsNodes = "The line tool is used to connect two nodes.";
  std::string notCloseEnough =
      "The line you have drawn is not close enough to any node.  Please draw it again.";
  std::string samePair = "You cannot draw two activities between the same pair of nodes.";
  std::string selfLoop = "The line tool should be used to connect two different nodes.";
  std::string invalidName = "Invalid activity name!";
  std::string duplicateName = "Activity you have entered already exists!";
  std::string moveTooClose = "You are trying to move a node too close to another node.";
};

// A rectangle of the drawing surface, pixels.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// Which activities the dotted lines come from while a node is dragged with
// the Move tool: those that enter it (from their tails) or every one that
// touches it (from its other end).
enum class MoveLines { Entering, Touching };

struct EditorPolicy {
  int nodeLimit = kTableLimit;
  int activityLimit = kTableLimit;
  PickRule pick;          // the ends of a line, the node a move takes
  float keepApart = 25;   // pixels (the tutor multiplies by XFactor)
  char lastLetter = 'Z';  // names A .. lastLetter are accepted
  // Where a new node may be placed, and where a moved node may be dropped.
  Area nodeArea;
  Area moveArea;
  // Pull-in margins of a moved node: a drop within these of the move area's
  // edges is pulled to the given distance inside (pixels).
  double pullLeftWithin = 0, pullLeftTo = 8;
  double pullRightWithin = 25, pullRightTo = 20;
  double pullTopWithin = 2, pullTopTo = 8;
  double pullBottomWithin = 20, pullBottomTo = 20;
  // Pull-in of a node placed with the Circle tool (off: the node stays where
  // it was placed): beyond `placeRightWithin` of the right edge (strictly)
  // it goes to `placeRightTo` inside, within `placeLeftWithin` of the left
  // edge (edge included) to `placeLeftTo` inside; top and bottom alike.
  bool pullPlacedNodes = false;
  double placeLeftWithin = 15, placeLeftTo = 20;
  double placeRightWithin = 20, placeRightTo = 20;
  double placeTopWithin = 15, placeTopTo = 20;
  double placeBottomWithin = 20, placeBottomTo = 20;
  EditorTexts texts;
  // The dragged node's dotted lines, and the half side of the dotted square
  // around the pointer (pixels).
  MoveLines moveLines = MoveLines::Entering;
  double moveSquareHalfX = 12, moveSquareHalfY = 12;
};

// The centres the dotted lines of a dragged node start at, by the rule, in
// activity table order.
std::vector<std::pair<double, double>> MoveLineAnchors(const Network& drawing, int node,
                                                       MoveLines rule);

// The activity-name dialog's answer: a name (at most one character) and the
// "Dummy" check box; nullopt when cancelled.
struct NameAnswer {
  std::string name;
  bool dummy = false;
};
using NameAsker = std::function<std::optional<NameAnswer>()>;

enum class UndoKind {
  None = 0,
  Move = 1,
  AddNode = 2,
  AddActivity = 3,
  Erase = 5,
  Disabled = 6,
  Clear = 7
};

struct EditResult {
  bool changed = false;
  std::string message;  // the refusal to show, empty when none
  bool redraw = true;   // the drawing must be drawn again
};

class NetworkEditor {
 public:
  NetworkEditor(Network& drawing, EditorPolicy policy)
      : net_(drawing), policy_(std::move(policy)) {}

  const EditorPolicy& policy() const { return policy_; }
  void setPolicy(EditorPolicy policy) { policy_ = std::move(policy); }

  // The circle tool released at (x, y): the area check, then AddNode.
  EditResult PlaceNode(double x, double y);
  // A node at (x, y) rounded to whole pixels (halves to even).
  EditResult AddNode(double x, double y);
  // The line tool released: the checks in order, the name asked (a name of
  // neither one character nor "dummy" asks again; a bounded number of tries
  // cancels), the name's checks, then the activity appended upper-cased.
  EditResult AddActivity(double x1, double y1, double x2, double y2, const NameAsker& askName);
  // Erases every node inside the rectangle (corners in any order, clamped to
  // `bounds`) with the activities touching it, and every activity crossing it.
  EditResult EraseRect(double x1, double y1, double x2, double y2, const Area& bounds);
  // The move tool pressed at (px, py) and released at (x, y).
  EditResult MoveNode(double px, double py, double x, double y);
  // Empties the drawing (one undo level of its own).
  EditResult Clear();
  // Restores the tables as they were before the last action; then undo is
  // off until the next action.
  EditResult Undo();
  bool canUndo() const { return undoKind_ != UndoKind::None && undoKind_ != UndoKind::Disabled; }
  UndoKind undoKind() const { return undoKind_; }
  // Records the state before an action of that kind (Disabled only turns undo off).
  void SaveUndoSnapshot(UndoKind kind);

 private:
  Network& net_;
  EditorPolicy policy_;
  UndoKind undoKind_ = UndoKind::None;
  Network undo_;
};

}  // namespace network
