#pragma once
// Where the nodes of a tree stand and how the window shows them: node
// positions in logical units, the view that maps 1250 by 1250 logical units
// onto the client area, the scroll ranges and scroll actions, and the click
// rectangles of the nodes in device pixels.

#include <algorithm>
#include <array>
#include <cstdint>

#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

inline constexpr int kRootX = 150;
inline constexpr int kRootY = 5000;
inline constexpr int kViewExtent = 1250;
inline constexpr int kNewProblemViewY = 4512;
inline constexpr int kClickableNodes = 64;

// Places the root at (150, 5000), every other node by its parent's span and
// its elder siblings' spans, and every end of path in one column at the right.
void LayOut(Tree& tree);

struct PixelRect {
  int left = -50;
  int top = -50;
  int right = -50;
  int bottom = -50;
  bool Holds(int x, int y, int widen) const {
    return x >= left - widen && x < right + widen && y >= top - widen && y < bottom + widen;
  }
};

struct ScrollRange {
  int low = 0;
  int high = 0;
};

// Scroll actions of both bars; the same come from the Ctrl keys.
enum class ScrollAction { kLineBack, kLineForward, kPageBack, kPageForward, kThumb, kTop, kBottom };

struct TreeView {
  int ViewX = 0;
  int ViewY = kNewProblemViewY;
  int clientWidth = 640;
  int clientHeight = 480;
  int pageStep = 250;  // 250 when building, 1250 when solving

  // Logical point to device pixel (truncating toward zero).
  int DeviceX(int x) const;
  int DeviceY(int y) const;
  // Device pixel to logical point.
  int LogicalX(int px) const;
  int LogicalY(int py) const;
  // Logical length along an axis in pixels.
  int DeviceWidth(int units) const;
  int DeviceHeight(int units) const;

  static ScrollRange HorizontalRange(const Tree& tree);
  static ScrollRange VerticalRange(const Tree& tree);

  // Applies a scroll action; returns true when the window must be repainted.
  bool ScrollHorizontal(const Tree& tree, ScrollAction action, int thumb = 0);
  bool ScrollVertical(const Tree& tree, ScrollAction action, int thumb = 0);
};

// Click rectangles of nodes 0 to 63, -50 where a node is not drawn.
using NodeRectTable = std::array<PixelRect, kClickableNodes>;

// Where the name of the branch into a node is written as the tree is drawn
// now: its lowest line, in device pixels (height 0 while it is not drawn).
struct NameSpot {
  int left = 0;
  int top = 0;
  int height = 0;
};
using NameSpotTable = std::array<NameSpot, kClickableNodes>;
void ResetNodeRects(NodeRectTable& rects);

// The click rectangle of a drawn node in pixels: shapes of decision and
// chance nodes, the letter of an undetermined node (`size` is the node size,
// 15 when building and 25 when solving).
PixelRect NodeClickRect(const TreeView& view, const DecisionNode& node, int size, bool solving);

// Whether a node lies in the part of the tree that is drawn.
bool NodeInView(const TreeView& view, const DecisionNode& node);

// The click rectangles of nodes 0 to 63 as the tree is drawn now: a node in
// view gets its own (an end of path the rectangle of the letter it had, at
// its place in the end column, so that the marks of its check stand by it);
// a node out of view and an unused slot get none, so that no rectangle of an
// earlier drawing is left over a node drawn there now.
void RefreshNodeRects(const Tree& tree, const TreeView& view, int size, bool solving,
                      NodeRectTable& rects);

// The first node, from index `first` on, whose rectangle, widened by 10
// pixels on every side, holds the point and that `wanted` accepts; -1 when
// there is none. Rectangles of other nodes lying over it do not hide it.
template <class Wanted>
int NodeAtPoint(const NodeRectTable& rects, const Tree& tree, int x, int y, int first,
                Wanted wanted) {
  const int used = std::min(tree.UsedCount(), kClickableNodes);
  for (int i = std::max(first, 0); i < used; ++i)
    if (rects[At(i)].Holds(x, y, 10) && wanted(i)) return i;
  return -1;
}

}  // namespace decisiontree
