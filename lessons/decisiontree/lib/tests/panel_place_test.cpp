// Where the answer panels stand: the view moved onto the node and the
// panel's position, on a 640 by 480 screen whose client area is 640 by 400.
#include "lessons/decisiontree/lib/panel_place.h"

#include <gtest/gtest.h>

namespace decisiontree {
namespace {

TreeView View(int viewX, int viewY) {
  TreeView v;
  v.ViewX = viewX;
  v.ViewY = viewY;
  v.clientWidth = 640;
  v.clientHeight = 400;
  return v;
}

DecisionNode At(int x, int y) {
  DecisionNode n;
  n.x = x;
  n.y = y;
  return n;
}

TEST(PanelPlace, BuildingPanelsStandBesideTheirNode) {
  struct Case {
    const char* what;
    BuildPanel panel;
    int x, y;
    bool root;
    int viewX, viewY;  // after the panel's re-centring
    PanelSpot spot;
  };
  // A panel of 230 by 156 pixels: 449 by 487 logical units.
  const Case cases[] = {
      {"the root's kind", BuildPanel::kKind, 150, 5000, true, 0, 4512, {152, 132}},
      {"a kind near the bottom", BuildPanel::kKind, 500, 5200, false, 0, 4784, {256, 109}},
      {"a number", BuildPanel::kNumber, 500, 4800, false, 0, 4512, {256, 76}},
      {"a kind right of the view", BuildPanel::kKind, 900, 5000, false, 275, 4512, {320, 132}},
      {"a number at the top edge", BuildPanel::kNumber, 500, 4530, false, 0, 4512, {256, 0}},
      {"a name", BuildPanel::kNaming, 500, 4800, false, 0, 4512, {176, 76}},
      {"a probability", BuildPanel::kProbability, 500, 4800, false, 0, 4512, {288, 76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TreeView v = View(0, 4512);
    const PanelSpot spot = PlaceBuildPanel(v, c.panel, At(c.x, c.y), c.root, 230, 156, 640);
    EXPECT_EQ(v.ViewX, c.viewX);
    EXPECT_EQ(v.ViewY, c.viewY);
    EXPECT_EQ(spot.x, c.spot.x);
    EXPECT_EQ(spot.y, c.spot.y);
  }
}

TEST(PanelPlace, SolvingPanelsStandAtTheRightEdgeLevelWithTheNode) {
  TreeView v = View(0, 4512);
  const PanelSpot spot = PlaceSolvePanel(v, At(800, 5000), 200, 100);
  EXPECT_EQ(spot.x, 424);
  EXPECT_EQ(spot.y, 122);
  // What a question asks about comes into the part of the view the panel
  // leaves open, never under the panel: an end point's column with the
  // letters and values right of it, a node with its value left of it and its
  // branches right of it.
  const int open = OpenWidth(v, 200);
  EXPECT_EQ(open, (424 - 10) * 1250 / v.clientWidth);
  ViewEndPoint(v, At(1900, 6000), 1900, open);
  EXPECT_EQ(v.ViewY, 5688);
  EXPECT_LE(v.DeviceX(1900 + 245), 424 - 10);
  EXPECT_GE(v.DeviceX(1900), 0);
  TreeView w = View(0, 4512);
  ViewInnerNode(w, At(1200, 5000), open);
  EXPECT_EQ(w.ViewY, 4512);
  EXPECT_GE(w.DeviceX(1200 - 400), 0);
  EXPECT_LE(w.DeviceX(1200 + 350), 424 - 10);
  // Already in the open part: the view stays.
  const int x = w.ViewX;
  ViewInnerNode(w, At(1250, 5000), open);
  EXPECT_EQ(w.ViewX, x);
}

}  // namespace
}  // namespace decisiontree
