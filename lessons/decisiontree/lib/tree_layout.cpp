/*
 * Turns a tree's links into logical coordinates, and those into pixels through a scrollable view.
 * LayOut has to run again after links, kinds or spans change, because drawing, scroll limits and
 * click rectangles all read the x and y it stores. Scrolling moves only the view's origin, so it
 * needs no new layout, but click rectangles are stale until RefreshNodeRects runs again.
 */
#include "lessons/decisiontree/lib/tree_layout.h"

#include <algorithm>
#include <vector>

namespace decisiontree {
namespace {

int ChildAt(const DecisionNode& n, int i) { return n.children[static_cast<std::size_t>(i)]; }

// Whether a decision child stands two columns to the right of its parent:
// when the parent's branches lead to different kinds (ends of path aside) and
// some branch of the parent already has a decided first branch of its own.
bool FarColumn(const Tree& tree, const DecisionNode& parent, const DecisionNode& node) {
  // What follows depends on the parent alone, so decision children of one parent share a column.
  // Beside a chance child whose first branch leads to a decision node, a decision child goes 700
  // units right and the chance child 350.
  if (node.kind != kDecisionNode) return false;
  int firstKind = -100;
  bool mixed = false;
  bool decidedGrandchild = false;
  for (int i = 0; i < kMaxChildren; ++i) {
    const int c = ChildAt(parent, i);
    if (c <= 0) break;
    const DecisionNode& child = tree[c];
    if (child.kind != kEndOfPath) {
      if (firstKind == -100)
        firstKind = child.kind;
      else if (child.kind != firstKind)
        mixed = true;
    }
    const int g = ChildAt(child, 0);
    if (g > 0 && tree[g].kind != kUndetermined) decidedGrandchild = true;
  }
  return mixed && decidedGrandchild;
}

}  // namespace

void LayOut(Tree& tree) {
  const int used = tree.UsedCount();
  tree[0].x = kRootX;
  tree[0].y = kRootY;
  std::vector<int> pending{0};
  // Breadth first, since a child's position builds on its parent's final one. The list grows while
  // it is walked, and the bound `used` ends the walk even if the links form a cycle.
  for (std::size_t at = 0; at < pending.size() && at < static_cast<std::size_t>(used); ++at) {
    const int p = pending[at];
    const DecisionNode& parent = tree[p];
    int before = 0;
    for (int i = 0; i < kMaxChildren; ++i) {
      const int c = ChildAt(parent, i);
      if (c <= 0 || c >= used) break;
      DecisionNode& node = tree[c];
      // The children's bands fill the parent's span from the top. A root at 5000 with span 600 and
      // three leaves of 200 puts the first at 5000 - 300 + 0 + 100 = 4800, then 5000 and 5200.
      node.y = parent.y - parent.span / 2 + before + node.span / 2;
      node.x = parent.x + (FarColumn(tree, parent, node) ? 700 : 350);
      before += node.span;
      pending.push_back(c);
    }
  }
  // The rightmost x is known only once every node is placed, so ends of path move in a second
  // pass.
  const int column = tree.Extreme('x', true);
  for (int i = 1; i < used; ++i)
    if (tree[i].kind == kEndOfPath) tree[i].x = column;
}

int TreeView::DeviceX(int x) const {
  // The 64-bit product keeps large offsets from overflowing. At ViewX 0 and width 640, x 150 gives
  // 96000 / 1250 = 76, and LogicalX(76) gives 148: a round trip can lose a few units.
  return static_cast<int>(static_cast<long long>(x - ViewX) * clientWidth / kViewExtent);
}
int TreeView::DeviceY(int y) const {
  return static_cast<int>(static_cast<long long>(y - (ViewY - 50)) * clientHeight / kViewExtent);
}
int TreeView::LogicalX(int px) const {
  return clientWidth > 0
             ? ViewX + static_cast<int>(static_cast<long long>(px) * kViewExtent / clientWidth)
             : ViewX;
}
int TreeView::LogicalY(int py) const {
  return clientHeight > 0
             ? ViewY - 50 +
                   static_cast<int>(static_cast<long long>(py) * kViewExtent / clientHeight)
             : ViewY;
}
int TreeView::DeviceWidth(int units) const {
  return static_cast<int>(static_cast<long long>(units) * clientWidth / kViewExtent);
}
int TreeView::DeviceHeight(int units) const {
  return static_cast<int>(static_cast<long long>(units) * clientHeight / kViewExtent);
}

ScrollRange TreeView::HorizontalRange(const Tree& tree) {
  return {-1000, tree.Extreme('x', true) + 1000};
}
ScrollRange TreeView::VerticalRange(const Tree& tree) {
  return {tree.Extreme('y', false) - 1000, tree.Extreme('y', true) + 1000};
}

namespace {

// The position a scroll action moves to before it is held to the range.
int SteppedPosition(int position, ScrollAction action, int thumb, int pageStep) {
  switch (action) {
    case ScrollAction::kLineBack:
      return position - 250;
    case ScrollAction::kLineForward:
      return position + 250;
    case ScrollAction::kPageBack:
      return position - pageStep;
    case ScrollAction::kPageForward:
      return position + pageStep;
    case ScrollAction::kThumb:
      return thumb;
    case ScrollAction::kTop:
      // This and 10000 are only requests: with a lone root at y 5000 the vertical range of 4000 to
      // 6000 turns them into its two ends.
      return 0;
    case ScrollAction::kBottom:
      return 10000;
  }
  return position;
}

}  // namespace

bool TreeView::ScrollHorizontal(const Tree& tree, ScrollAction action, int thumb) {
  int next = SteppedPosition(ViewX, action, thumb, pageStep);
  // Here kTop also brings the root back into view vertically. The value needs no clamp, as
  // VerticalRange reaches at least 1000 units beyond the root both ways.
  if (action == ScrollAction::kTop) ViewY = tree[0].y - 625;
  const ScrollRange r = HorizontalRange(tree);
  next = std::clamp(next, r.low, std::max(r.low, r.high));
  // ViewY may have moved although ViewX did not, so kTop always asks for a repaint.
  const bool changed = next != ViewX || action == ScrollAction::kTop;
  ViewX = next;
  return changed;
}

bool TreeView::ScrollVertical(const Tree& tree, ScrollAction action, int thumb) {
  int next = SteppedPosition(ViewY, action, thumb, pageStep);
  const ScrollRange r = VerticalRange(tree);
  next = std::clamp(next, r.low, std::max(r.low, r.high));
  const bool changed = next != ViewY;
  ViewY = next;
  return changed;
}

// The default rectangle is empty at -50, so even widened by 10 pixels it holds no point of the
// client area.
void ResetNodeRects(NodeRectTable& rects) { rects.fill(PixelRect{}); }

PixelRect NodeClickRect(const TreeView& view, const DecisionNode& node, int size, bool solving) {
  int l, t, r, b;
  if (node.kind == kDecisionNode || node.kind == kChanceNode) {
    l = node.x - size - 5;
    t = node.y - size - 5;
    r = node.x + size + 20;
    b = node.y + size + 20;
  } else {
    const int reach = solving ? 25 : 30;
    l = node.x - 10;
    t = node.y - 10;
    r = node.x + reach;
    b = node.y + reach;
  }
  return {view.DeviceX(l), view.DeviceY(t), view.DeviceX(r), view.DeviceY(b)};
}

void RefreshNodeRects(const Tree& tree, const TreeView& view, int size, bool solving,
                      NodeRectTable& rects) {
  const int used = tree.UsedCount();
  for (int i = 0; i < kClickableNodes; ++i) {
    PixelRect& r = rects[At(i)];
    r = PixelRect{};
    if (i >= used) continue;
    const DecisionNode& n = tree[i];
    if ((i == 0 || n.parent >= 0) && NodeInView(view, n)) r = NodeClickRect(view, n, size, solving);
  }
}

bool NodeInView(const TreeView& view, const DecisionNode& node) {
  // Logical units: the band is wider than the 1250 shown except at the left, where a node drops
  // out as soon as its centre passes ViewX.
  return node.x >= view.ViewX && node.x <= view.ViewX + 2225 && node.y >= view.ViewY - 400 &&
         node.y <= view.ViewY + 1650;
}

}  // namespace decisiontree
