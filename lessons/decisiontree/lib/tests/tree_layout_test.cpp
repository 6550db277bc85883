#include "lessons/decisiontree/lib/tree_layout.h"

#include <gtest/gtest.h>

#include "lessons/decisiontree/lib/node_check.h"

namespace decisiontree {
namespace {

TEST(LayoutTest, LeavesStandBySpanAndEndsInOneColumn) {
  StudentBuild b;
  b.ResetStudentTree();
  b.AddBranches(0, 3);
  const DecisionNode& root = b.tree[0];
  EXPECT_EQ(root.x, 150);
  EXPECT_EQ(root.y, 5000);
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
  EXPECT_EQ(view.DeviceY(4512 - 50), 0);
  EXPECT_EQ(view.DeviceY(4462 + 1250), 500);
  EXPECT_EQ(view.LogicalX(500), 625);
  DecisionNode n;
  n.kind = kDecisionNode;
  n.x = 150;
  n.y = 5000;
  const PixelRect r = NodeClickRect(view, n, 15, false);
  EXPECT_EQ(r.left, view.DeviceX(130));
  EXPECT_EQ(r.bottom, view.DeviceY(5035));
}

// A tree as a student leaves it halfway: the root's branches A and B, A a
// chance node with the branches C and D, B an end of path; C and D are open.
StudentBuild HalfBuilt() {
  StudentBuild b;
  b.ResetStudentTree();
  b.AddBranches(0, 2);
  b.tree[1].kind = kChanceNode;
  b.AddBranches(1, 2);
  b.tree[2].kind = kEndOfPath;
  LayOut(b.tree);
  return b;
}

PixelRect Centre(const PixelRect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, 0};
}

// A click takes the first node whose widened rectangle holds the point and
// that the action can work on: a rectangle of an end of path or of a node
// with branches lying over an open leaf does not hide the leaf.
TEST(LayoutTest, AClickFindsTheNodeItCanWorkOnUnderOtherRectangles) {
  StudentBuild b = HalfBuilt();
  TreeView view;
  NodeRectTable rects;
  RefreshNodeRects(b.tree, view, 15, false, rects);
  const auto open = [&](int i) { return IsOpenLeaf(b.tree, i); };
  const auto branched = [&](int i) {
    return b.tree[i].ChildCount() > 0 && b.tree[i].kind != kEndOfPath;
  };
  // Every open leaf can be clicked at its centre and at the rim of its
  // rectangle widened by 10 pixels, but not beyond it.
  for (int leaf : {3, 4}) {
    const PixelRect r = rects[At(leaf)];
    const PixelRect c = Centre(r);
    EXPECT_EQ(NodeAtPoint(rects, b.tree, c.left, c.top, 0, open), leaf);
    EXPECT_EQ(NodeAtPoint(rects, b.tree, r.left - 10, r.top - 10, 0, open), leaf);
    EXPECT_EQ(NodeAtPoint(rects, b.tree, r.left - 11, c.top, 0, open), -1);
  }
  // The end of path B and the chance node A with rectangles over D.
  const PixelRect d = Centre(rects[4]);
  rects[2] = rects[4];
  rects[1] = rects[4];
  struct Case {
    const char* what;
    int first;
    bool wantOpen;
    int found;
  };
  const Case cases[] = {
      {"left click", 0, true, 4},
      {"right click (the root left out)", 1, true, 4},
      {"copy source", 0, false, 1},
  };
  for (const Case& c : cases) {
    const int found = c.wantOpen ? NodeAtPoint(rects, b.tree, d.left, d.top, c.first, open)
                                 : NodeAtPoint(rects, b.tree, d.left, d.top, c.first, branched);
    EXPECT_EQ(found, c.found) << c.what;
  }
  // The root's rectangle is passed over from index 1 on.
  const PixelRect root = Centre(rects[0]);
  StudentBuild fresh;
  fresh.ResetStudentTree();
  NodeRectTable one;
  RefreshNodeRects(fresh.tree, view, 15, false, one);
  EXPECT_EQ(NodeAtPoint(one, fresh.tree, root.left, root.top, 0,
                        [&](int i) { return IsOpenLeaf(fresh.tree, i); }),
            0);
  EXPECT_EQ(NodeAtPoint(one, fresh.tree, root.left, root.top, 1,
                        [&](int i) { return IsOpenLeaf(fresh.tree, i); }),
            -1);
}

// Each drawing leaves the rectangles of that drawing only: a node in view
// has its rectangle where it stands now (an end of path too, for the marks
// of its check), a node out of view and a released slot have none.
TEST(LayoutTest, RefreshedRectanglesBelongToTheDrawingOnly) {
  StudentBuild b = HalfBuilt();
  TreeView view;
  NodeRectTable rects;
  // Rectangles of an earlier drawing everywhere, as the leaves stood before.
  rects.fill(NodeClickRect(view, b.tree[3], 15, false));
  RefreshNodeRects(b.tree, view, 15, false, rects);
  for (int i = 0; i < b.tree.UsedCount(); ++i) {
    ASSERT_TRUE(NodeInView(view, b.tree[i])) << i;
    const PixelRect want = NodeClickRect(view, b.tree[i], 15, false);
    EXPECT_EQ(rects[At(i)].left, want.left) << i;
    EXPECT_EQ(rects[At(i)].top, want.top) << i;
  }
  EXPECT_EQ(b.tree[2].x, b.tree[3].x);  // B stands in the end column beside C and D
  for (int i = b.tree.UsedCount(); i < kClickableNodes; ++i)
    EXPECT_EQ(rects[At(i)].left, PixelRect{}.left) << i;

  // Scrolled to the right: the root and A leave the view, B, C and D stay.
  TreeView scrolled = view;
  scrolled.ViewX = 600;
  RefreshNodeRects(b.tree, scrolled, 15, false, rects);
  for (int i = 0; i < b.tree.UsedCount(); ++i) {
    const bool inView = i >= 2;
    ASSERT_EQ(NodeInView(scrolled, b.tree[i]), inView) << i;
    EXPECT_EQ(rects[At(i)].left == PixelRect{}.left, !inView) << i;
    if (inView) {
      EXPECT_EQ(rects[At(i)].left, NodeClickRect(scrolled, b.tree[i], 15, false).left);
    }
  }

  // A's branches taken back: their slots keep no rectangle.
  RefreshNodeRects(b.tree, view, 15, false, rects);
  b.RemoveBranches(1);
  RefreshNodeRects(b.tree, view, 15, false, rects);
  EXPECT_EQ(b.tree.UsedCount(), 3);
  EXPECT_EQ(rects[3].left, PixelRect{}.left);
  EXPECT_EQ(rects[4].left, PixelRect{}.left);
}

}  // namespace
}  // namespace decisiontree
