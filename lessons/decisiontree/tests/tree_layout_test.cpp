/*
 * Checks where nodes are placed, how far the view may scroll and how logical units become pixels.
 * The first two tests grow a small tree from a reset root and compare exact coordinates, so they
 * depend on the spacing of 350 across and 200 down. The last one needs no tree, just a view with a
 * known client area.
 */
#include "lessons/decisiontree/tree_layout.h"

#include <gtest/gtest.h>

namespace decisiontree {
namespace {

TEST(LayoutTest, LeavesStandBySpanAndEndsInOneColumn) {
  StudentBuild b;
  b.ResetStudentTree();
  b.AddBranches(0, 3);
  const DecisionNode& root = b.tree[0];
  EXPECT_EQ(root.x, 150);
  EXPECT_EQ(root.y, 5000);
  // Leaves stand 200 apart and centred on the root's height: 5000 - 200, 5000 and 5000 + 200.
  const int ys[] = {4800, 5000, 5200};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.tree[root.children[static_cast<std::size_t>(i)]].x, 500);
    EXPECT_EQ(b.tree[root.children[static_cast<std::size_t>(i)]].y, ys[i]);
  }
  // The middle leaf grows two branches; the first leaf ends its path.
  const int first = root.children[0];
  const int middle = root.children[1];
  b.tree[middle].kind = kChanceNode;
  b.AddBranches(middle, 2);
  b.tree[first].kind = kEndOfPath;
  // The kind of the first leaf was changed by hand, so the layout is run again. Four leaves now
  // share the height, at 4700, 4900, 5100 and 5300, and the ended path moves out to the deepest
  // column, 850.
  LayOut(b.tree);
  EXPECT_EQ(b.tree[b.tree[middle].children[0]].x, 850);
  EXPECT_EQ(b.tree[first].x, 850);
  EXPECT_EQ(b.tree[b.tree[middle].children[0]].y, 4900);
  EXPECT_EQ(b.tree[b.tree[middle].children[1]].y, 5100);
  EXPECT_EQ(b.tree[first].y, 4700);
}

TEST(LayoutTest, ScrollRangesAndClamping) {
  StudentBuild b;
  b.ResetStudentTree();
  b.AddBranches(0, 2);
  // Set by hand without a new layout; the range must reach 1000 beyond it, to 2550.
  b.tree[1].x = 1550;  // as the rightmost node would stand
  const ScrollRange h = TreeView::HorizontalRange(b.tree);
  EXPECT_EQ(h.low, -1000);
  EXPECT_EQ(h.high, 2550);
  const ScrollRange v = TreeView::VerticalRange(b.tree);
  EXPECT_EQ(v.low, 4900 - 1000);
  EXPECT_EQ(v.high, 5100 + 1000);

  struct Case {
    bool vertical;
    ScrollAction action;
    int start;
    int expect;
    bool repaint;
    int thumb = 0;
  };
  // Line and page actions both move by 250, and the result is then clamped: 100 - 250 = -150
  // becomes 3900. Repaint is expected only when the position changes.
  const Case cases[] = {
      {true, ScrollAction::kLineBack, 100, 3900, true},  // clamped up to the range
      {true, ScrollAction::kLineForward, 4512, 4762, true},
      {true, ScrollAction::kBottom, 4512, 6100, true},
      {true, ScrollAction::kLineForward, 6100, 6100, false},
      {false, ScrollAction::kLineBack, 0, -250, true},
      {false, ScrollAction::kLineBack, -1000, -1000, false},
      {false, ScrollAction::kPageForward, 0, 250, true},
      {false, ScrollAction::kBottom, 0, 2550, true},
      {true, ScrollAction::kPageBack, 4512, 4262, true},
      {true, ScrollAction::kTop, 4512, 3900, true},  // the top is below the range's low end
      {true, ScrollAction::kThumb, 4512, 5000, true, 5000},
      {false, ScrollAction::kThumb, 0, 1200, true, 1200},
      {false, ScrollAction::kThumb, 0, 2550, true, 9999},
  };
  for (const Case& c : cases) {
    TreeView view;
    if (c.vertical) {
      view.ViewY = c.start;
      EXPECT_EQ(view.ScrollVertical(b.tree, c.action, c.thumb), c.repaint);
      EXPECT_EQ(view.ViewY, c.expect);
    } else {
      view.ViewX = c.start;
      EXPECT_EQ(view.ScrollHorizontal(b.tree, c.action, c.thumb), c.repaint);
      EXPECT_EQ(view.ViewX, c.expect);
    }
  }
  // Horizontal top also brings the root's height into view and always repaints.
  TreeView view;
  view.ViewX = 0;
  view.ViewY = 100;
  EXPECT_TRUE(view.ScrollHorizontal(b.tree, ScrollAction::kTop));
  EXPECT_EQ(view.ViewY, 5000 - 625);
}

TEST(LayoutTest, ViewMapsTwelveFiftyUnitsOntoTheClientArea) {
  TreeView view;
  view.ViewX = 0;
  view.ViewY = 4512;
  view.clientWidth = 1000;
  view.clientHeight = 500;
  EXPECT_EQ(view.DeviceX(625), 500);
  // The top edge of the window shows ViewY - 50, here 4462.
  EXPECT_EQ(view.DeviceY(4512 - 50), 0);
  EXPECT_EQ(view.DeviceY(4462 + 1250), 500);
  EXPECT_EQ(view.LogicalX(500), 625);
  DecisionNode n;
  n.kind = kDecisionNode;
  n.x = 150;
  n.y = 5000;
  const PixelRect r = NodeClickRect(view, n, 15, false);
  // With size 15 the rectangle reaches 20 units left of the node and 35 below it.
  EXPECT_EQ(r.left, view.DeviceX(130));
  EXPECT_EQ(r.bottom, view.DeviceY(5035));
}

}  // namespace
}  // namespace decisiontree
