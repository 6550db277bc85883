#pragma once
// Where the answer panels of the two decision-tree lessons stand: the view
// moved so that the node a panel asks about is in sight, and the panel's
// position beside it.

#include "lessons/decisiontree/lib/tree_layout.h"

namespace decisiontree {

// The panels of building a node: the kind, the number of branches, the name
// of a branch and its probability (the last two are placed for the branch's
// child).
enum class BuildPanel { kKind, kNumber, kNaming, kProbability };

struct PanelSpot {
  int x = 0;
  int y = 0;
};

// Moves the view onto `node` as the panel needs it and returns the panel's
// screen position (the panels are pop-up windows over the main window).
// Widths and heights are pixels; `root` adds the root's 78 pixels.
PanelSpot PlaceBuildPanel(TreeView& view, BuildPanel panel, const DecisionNode& node, bool root,
                          int panelWidth, int panelHeight, int screenWidth);

// Solving: the view moved before the payoff panel of an end point (`column`
// the x of the end points' column), and before the expected-value or
// decision panel of a node. `open` is the width of the view, in logical
// units, that the panel at the right edge leaves open: what the question is
// about is brought into it, never under the panel (the end points' column
// with the letters and values written right of it; the node with the value
// written left of it and its branches to the right).
void ViewEndPoint(TreeView& view, const DecisionNode& node, int column, int open);
void ViewInnerNode(TreeView& view, const DecisionNode& node, int open);
// The logical width that a panel `panelWidth` pixels wide at the right edge
// of the client area leaves open.
int OpenWidth(const TreeView& view, int panelWidth);
// An answer panel of solving at the right edge of the client area, level
// with the node, in client coordinates.
PanelSpot PlaceSolvePanel(const TreeView& view, const DecisionNode& node, int panelWidth,
                          int panelHeight);

}  // namespace decisiontree
