#include "lessons/decisiontree/lib/panel_place.h"

#include <algorithm>

namespace decisiontree {

namespace {

// Rounds a pixel position down to a multiple of 8.
int Grid8(int x) { return x >= 0 ? x / 8 * 8 : -((-x + 7) / 8 * 8); }

}  // namespace

PanelSpot PlaceBuildPanel(TreeView& view, BuildPanel panel, const DecisionNode& node, bool root,
                          int panelWidth, int panelHeight, int screenWidth) {
  // The panel's size in logical units: its width over the screen's, its
  // height over the client area's.
  const int PW = screenWidth > 0 ? panelWidth * kViewExtent / screenWidth : 0;
  const int PH = view.clientHeight > 0 ? panelHeight * kViewExtent / view.clientHeight : 0;
  if (node.x >= view.ViewX - PW + kViewExtent || node.x <= view.ViewX + 50)
    view.ViewX = std::max(0, node.x - 625);
  const bool kind = panel == BuildPanel::kKind;
  if (kind ? (node.y >= view.ViewY - PH + 1100 || node.y <= view.ViewY + 250)
           : (node.y >= view.ViewY - PH + 1200 || node.y <= view.ViewY))
    view.ViewY = node.y - 416;
  PanelSpot at;
  at.y = (node.y - view.ViewY - (kind ? 75 : 50)) * view.clientHeight / kViewExtent;
  switch (panel) {
    case BuildPanel::kKind:
    case BuildPanel::kNumber:
      at.x = Grid8((node.x - view.ViewX) * view.clientWidth / kViewExtent + (root ? 78 : 0));
      break;
    case BuildPanel::kNaming:
      at.x = Grid8(panelWidth + screenWidth * 50 / kViewExtent - 78);
      break;
    case BuildPanel::kProbability:
      at.x = Grid8(screenWidth - panelWidth - 118);
      break;
  }
  // A node just under the top edge would lift the panel off the screen.
  at.y = std::max(0, at.y);
  return at;
}

namespace {

// Room for what is written right of the end points' column (a letter, or a
// value of twelve places, from 25 units on) and left of a node (its value,
// from about 400 units before it); and the reach of a node's branches.
constexpr int kColumnText = 245;
constexpr int kValueBefore = 400;
constexpr int kBranchReach = 350;

}  // namespace

int OpenWidth(const TreeView& view, int panelWidth) {
  const int left = Grid8(view.clientWidth - panelWidth - 10) - 10;
  return view.clientWidth > 0 ? std::max(0, left) * kViewExtent / view.clientWidth : kViewExtent;
}

void ViewEndPoint(TreeView& view, const DecisionNode& node, int column, int open) {
  if (column < view.ViewX || column + kColumnText > view.ViewX + open)
    view.ViewX = std::max(0, column + kColumnText - open);
  if (node.y < view.ViewY || node.y > view.ViewY + kViewExtent) view.ViewY = node.y - 312;
}

void ViewInnerNode(TreeView& view, const DecisionNode& node, int open) {
  if (node.x - kValueBefore < view.ViewX || node.x + kBranchReach > view.ViewX + open)
    view.ViewX = node.x - kValueBefore;
  if (node.y >= view.ViewY + 1000 || node.y <= view.ViewY + 400 || node.y < 563)
    view.ViewY = node.y - 416;
}

PanelSpot PlaceSolvePanel(const TreeView& view, const DecisionNode& node, int panelWidth,
                          int panelHeight) {
  PanelSpot at;
  at.x = Grid8(view.clientWidth - panelWidth - 10);
  at.y = std::clamp(view.DeviceY(node.y) - panelHeight / 2, 0,
                    std::max(0, view.clientHeight - panelHeight));
  return at;
}

}  // namespace decisiontree
