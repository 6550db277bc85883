/*
 * Implements a graph window class that draws points, straight lines and sampled curves over two
 * scaled axes. A window's record is made at WM_NCCREATE, found by handle for each later message
 * and dropped at WM_NCDESTROY. The functions near the end pack their arguments into a block and
 * send it; GraphWndProc passes it to a handler, which pulls the items from the provider callback,
 * turns values into pixels and invalidates what changed. The provider and the number services are
 * shared by the windows of the class and should be set before a graph is set up. Positions are
 * stored unscrolled, and scrollOffset is subtracted when an area is repainted.
 */
#include "lessons/invent/graph/line_graph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <new>

#include "lessons/invent/graph/line_graph_state.h"

namespace inventory {

using namespace win32;
using graph_detail::GraphCurve;
using graph_detail::GraphLine;
using graph_detail::GraphPoint;
using graph_detail::GraphState;
using graph_detail::Ledger;

namespace {

// One callback for the whole program, not one per window; the set number passed to it tells the
// data sets apart.
GraphItemProvider gProvider = nullptr;
LedgerMath gLedger;
// The records of the windows of this class, by window.
std::map<HWND, std::unique_ptr<GraphState>>& Records() {
  // Built at first use. Each state is held by pointer, so a GraphState address stays good until
  // its own window's record is erased.
  static std::map<HWND, std::unique_ptr<GraphState>> records;
  return records;
}

// The meaning of the values depends on the caller. A point has x, y, series and colour; a line has
// value, orientation and colour; a curve has orientation, two range ends, step, colour and pen
// width beside its function. Without a provider the default item comes back.
GraphItem Fetch(int set, int index) {
  GraphItem item;
  if (gProvider != nullptr) gProvider(&item, set, index);
  return item;
}

// order holds indices into points, so the two must be emptied together.
void ReleasePoints(GraphState& s) {
  s.points.clear();
  s.order.clear();
}

// The record owns the pens, and clearing the vector does not free them, so each is deleted first.
void ReleaseLines(GraphState& s) {
  for (GraphLine& line : s.lines) {
    if (line.pen != nullptr) DeleteObject(line.pen);
  }
  s.lines.clear();
}

void ReleaseCurves(GraphState& s) {
  for (GraphCurve& curve : s.curves) {
    if (curve.pen != nullptr) DeleteObject(curve.pen);
  }
  s.curves.clear();
}

void ReleaseAll(GraphState& s) {
  ReleasePoints(s);
  ReleaseLines(s);
  ReleaseCurves(s);
}

// Takes client coordinates, so callers have already subtracted the scroll offset from graph
// positions. The area is only marked here and is drawn at the next WM_PAINT.
void Repaint(HWND hwnd, int left, int top, int right, int bottom, bool erase) {
  RECT r{left, top, right, bottom};
  InvalidateRect(hwnd, &r, erase ? TRUE : FALSE);
}

// UpdateWindow makes the paint happen before this returns instead of waiting for the message loop.
void RepaintAll(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
}

// Client y grows downward, so the distance along the axis is subtracted from its start: with
// pixelStart 200 and a distance of 50 the result is 150.
int YPixel(const GraphState& s, double v) {
  // A value off the Y range is drawn at the axis end it passed.
  if (v < s.yAxis.min) return s.yAxis.pixelStart;
  if (v > s.yAxis.max) return s.yAxis.pixelEnd;
  return s.yAxis.pixelStart - graph_detail::Pixel(s.yAxis, v);
}

// Fetches a point; true when it extended the X axis.
bool FetchGraphPoint(GraphState& s, int set, int index, GraphPoint* out) {
  const GraphItem item = Fetch(set, index);
  bool extended = false;
  // The axis limit is raised before the conversion, because Pixel holds a value beyond the maximum
  // at the axis end and the point would otherwise land there.
  if (item.value[0] > s.xAxis.max) {
    s.xAxis.max = item.value[0];
    extended = true;
  }
  out->x = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, item.value[0]);
  if (extended) s.xAxis.pixelEnd = out->x;
  out->y = YPixel(s, item.value[1]);
  out->series = static_cast<std::int32_t>(item.value[2]);
  // The step through a 64-bit integer keeps a negative value defined, which a direct conversion
  // from double to an unsigned type would not.
  out->colour = static_cast<COLORREF>(static_cast<std::int64_t>(item.value[3]));
  return extended;
}

// Where the new point n goes in the x order of the points before it.
int FindPointSlot(const GraphState& s, int n) {
  // Binary search on pixel x through order, which must hold n sorted entries. The ends are settled
  // first, so points arriving left to right are appended without a search. With x at 10, 20, 30,
  // 40 and a new 25, k goes 1, 2, 1 and the slot is 2, between 20 and 30. Points of equal x end up
  // side by side, though not always in the order they came.
  if (n == 0) return 0;
  const int x = s.points[n].x;
  const int firstX = s.points[s.order[0]].x;
  const int lastX = s.points[s.order[n - 1]].x;
  if (x < firstX) return 0;
  if (x == firstX) return 1;
  if (x >= lastX) return n;
  int lo = 0, hi = n - 1, k = (n - 1) / 2;
  while (s.points[s.order[k]].x != x && hi - lo >= 2) {
    if (x <= s.points[s.order[k]].x) {
      hi = k;
    } else {
      lo = k;
    }
    k = (lo + hi) / 2;
  }
  return k + 1;
}

// Point n must already be in points. Only its index is placed by x; the points themselves keep
// their order of arrival, which colouring and repainting rely on.
void InsertPoint(GraphState& s, int n) {
  const int slot = FindPointSlot(s, n);
  s.order.insert(s.order.begin() + slot, n);
}

// Orientation 0 is a horizontal line placed on the Y axis, and any other value is a vertical one
// placed on the X axis. The returned line carries a pen that passes to the record once the line is
// stored there.
GraphLine MakeLine(const GraphState& s, int set, int index) {
  const GraphItem item = Fetch(set, index);
  GraphLine line;
  line.orientation = static_cast<std::int32_t>(item.value[1]);
  if (line.orientation == 0) {
    line.position = YPixel(s, item.value[0]);
  } else {
    line.position = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, item.value[0]);
  }
  // GDI draws a dotted pen only at a width of 1; a thicker one would come out solid.
  line.pen = CreatePen(PS_DOT, 1, static_cast<COLORREF>(static_cast<std::int64_t>(item.value[2])));
  return line;
}

// Fetches and samples a curve; false when its table cannot be had.
bool AddCurve(GraphState& s, int set, int index) {
  const GraphItem item = Fetch(set, index);
  GraphCurve curve;
  GraphRozur& r = curve.rozur;
  r.function = item.function;
  r.orientation = static_cast<std::int32_t>(item.value[0]);
  int a = 0, b = 0;
  // The range ends are put in the direction of their axis: left to right for orientation 0,
  // otherwise from the larger y to the smaller, because the Y axis runs upward on the screen.
  if (r.orientation == 0) {
    a = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, item.value[1]);
    b = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, item.value[2]);
    if (a > b) std::swap(a, b);
  } else {
    a = YPixel(s, item.value[1]);
    b = YPixel(s, item.value[2]);
    if (a < b) std::swap(a, b);
  }
  r.start = a;
  r.end = b;
  // A step below one pixel, such as 0.5, is cut to 0 by the cast and then raised to 1, so that
  // sampling always advances.
  r.step = std::max(static_cast<std::int32_t>(item.value[3]), 1);
  // Sampling comes before the pen is made, so a curve that fails here leaves no pen behind.
  if (r.function == nullptr || !SampleRozur(r, s.xAxis, s.yAxis, Ledger())) return false;
  curve.pen = CreatePen(PS_SOLID, static_cast<int>(item.value[5]),
                        static_cast<COLORREF>(static_cast<std::int64_t>(item.value[4])));
  s.curves.push_back(std::move(curve));
  return true;
}

void ResetScroll(HWND hwnd, GraphState& s) {
  s.scrollOffset = 0;
  s.scrollPos = 0;
  SetScrollPos(hwnd, SB_HORZ, 0, TRUE);
}

// Builds a whole graph from one setup block. The order matters: the Y axis is scaled first because
// its label width decides where the X axis starts, and items are fetched last because they are
// stored as pixels on the finished axes. A result of 0 means that some items could not be had; the
// graph is still marked defined and painted with what it got.
LRESULT SetUp(HWND hwnd, GraphState& s, const GraphSetup& b) {
  const LedgerMath& m = Ledger();
  bool failed = false;
  s.yAxis = GraphAxis{};
  s.xAxis = GraphAxis{};
  // Leaves one label row below the axis and a margin that is larger for a scrolling graph. With a
  // client height of 300 and a line height of 16 the axis starts at y 280, or at 260 when
  // scrolling.
  s.yAxis.pixelStart = s.clientHeight - s.lineHeight - (b.scrolling != 0 ? 24 : 4);
  s.yAxis.pixelEnd = s.lineHeight / 2 + 1;
  // Equal limits mean an axis without ticks. It gets the range 0 to 1, so that its length in
  // values is never zero.
  if (b.yMin == b.yMax) {
    s.yAxis.min = 0;
    s.yAxis.max = 1;
    s.yAxis.ticksOn = 0;
  } else {
    s.yAxis.min = b.yMin;
    s.yAxis.max = b.yMax;
    s.yAxis.ticksOn = 1;
  }
  ScaleAxis(s.yAxis, kVertical, s.charWidth, s.lineHeight, m);
  if (s.yAxis.ticksOn == 0) s.yAxis.labelChars = 0;
  // Room for the widest Y label and one character more: 5 characters of 8 pixels put the axis at x
  // 48.
  s.xAxis.pixelStart = (s.yAxis.labelChars + 1) * s.charWidth;
  s.scrolling = b.scrolling != 0;
  if (s.scrolling) {
    // A tick step of 0 becomes 1, since the step is a divisor below.
    const double step = b.xTickStep != 0 ? b.xTickStep : 1;
    s.xAxis.min = b.xMin;
    s.xAxis.tickStep = step;
    // The end is rounded up to a whole number of steps: from 0 to 23 in steps of 5 the axis runs
    // to 25.
    s.xAxis.max = b.xMin + std::ceil((b.xMax - b.xMin) / step) * step;
    int k = 0;
    while (std::pow(10.0, k) < b.xMax) ++k;
    // k is the smallest power of ten that reaches xMax, and labels get at least 5 characters. For
    // 5000000 k is 7 and the labels get 6.
    s.xAxis.labelChars = std::max(k - 1, 5);
    s.xAxis.tickSpacing = (s.xAxis.labelChars + 1) * s.charWidth;
    // The end follows from the fixed tick spacing and may lie beyond the client area; scrolling
    // reaches the rest. It is worked out after the limits and spacing, because Pixel reads them
    // from the axis.
    s.xAxis.pixelEnd = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, s.xAxis.max) + 1;
    s.xAxis.ticksOn = 1;
  } else {
    s.xAxis.pixelEnd = s.clientWidth - 2 * s.charWidth;
    if (b.xMin == b.xMax) {
      s.xAxis.min = 0;
      s.xAxis.max = 1;
      s.xAxis.ticksOn = 0;
    } else {
      s.xAxis.min = b.xMin;
      s.xAxis.max = b.xMax;
      s.xAxis.ticksOn = 1;
    }
    // Set before scaling and read again after it, when it tells whether the labels take two rows.
    s.xAxis.stagger = 1;
    ScaleAxis(s.xAxis, kHorizontal, s.charWidth, s.lineHeight, m);
    if (s.xAxis.ticksOn == 0) s.xAxis.labelChars = 0;
    if (s.xAxis.stagger == 1) {
      // Labels on two rows: the X axis moves up by a row.
      s.yAxis.pixelStart -= s.lineHeight + 1;
      s.yAxis.pixelEnd = s.lineHeight / 2 + 1;
      // The Y axis has become shorter, so its ticks and spacing must be worked out again.
      ScaleAxis(s.yAxis, kVertical, s.charWidth, s.lineHeight, m);
      if (s.yAxis.ticksOn == 0) s.yAxis.labelChars = 0;
    }
  }
  // The old items go before the new ones are fetched, so no item placed on the earlier axes
  // remains.
  ReleaseAll(s);
  try {
    for (int i = 0; i < b.pointCount; ++i) {
      GraphPoint p;
      // The point is stored before it is filled, because InsertPoint looks it up in points by its
      // index.
      s.points.push_back(p);
      FetchGraphPoint(s, b.pointSet, i, &s.points.back());
      InsertPoint(s, i);
    }
  } catch (const std::bad_alloc&) {
    // All points are dropped when memory runs out, which keeps points and order the same length.
    ReleasePoints(s);
    failed = true;
  }
  try {
    for (int i = 0; i < b.lineCount; ++i) s.lines.push_back(MakeLine(s, b.lineSet, i));
  } catch (const std::bad_alloc&) {
    ReleaseLines(s);
    failed = true;
  }
  for (int i = 0; i < b.rozurCount; ++i) {
    if (!AddCurve(s, b.rozurSet, i)) {
      failed = true;
      break;
    }
  }
  s.join = b.join != 0;
  // Pixels for one unit of Y, used to turn the bar lengths into pixels. With ticks 40 pixels and
  // 10 units apart it is 4, so a bar of 2.5 is 10 pixels long.
  const double perValue = s.yAxis.tickStep != 0 ? s.yAxis.tickSpacing / s.yAxis.tickStep : 0;
  s.barBelowPx = static_cast<int>(b.barBelow * perValue);
  s.barAbovePx = static_cast<int>(b.barAbove * perValue);
  s.scrollRect.left = s.xAxis.pixelStart + 1;
  if (s.scrolling && s.clientWidth < s.xAxis.pixelEnd && s.scrollStep > 0) {
    // Counts the scroll steps that bring the axis end and half a label into view. With an end at
    // 1000, a width of 600, labels of 5 characters of 8 pixels and a step of 75, that is 420 / 75,
    // rounded up to 6.
    s.scrollMax = static_cast<int>(std::ceil(
        static_cast<double>(s.xAxis.labelChars * s.charWidth / 2 + s.xAxis.pixelEnd -
                            s.clientWidth) /
        s.scrollStep));
    SetScrollRange(hwnd, SB_HORZ, 0, s.scrollMax, FALSE);
  }
  // From here on WM_SETFONT leaves the font alone, because the axes were laid out with the present
  // character sizes.
  s.defined = true;
  RepaintAll(hwnd);
  return failed ? 0 : 1;
}

// Appends the points first to last, both included, and repaints as little as it can. An empty
// range counts as success.
LRESULT AddPoints(HWND hwnd, GraphState& s, const GraphRange& r) {
  if (r.last < r.first) return 1;
  const int oldEnd = s.xAxis.pixelEnd;
  const int firstNew = static_cast<int>(s.points.size());
  bool extended = false;
  try {
    // Both vectors get their room up front, so running out of memory returns 0 before any point is
    // added and the two stay in step.
    s.points.reserve(s.points.size() + (r.last - r.first + 1));
    s.order.reserve(s.points.capacity());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (int k = r.first; k <= r.last; ++k) {
    s.points.push_back(GraphPoint{});
    if (FetchGraphPoint(s, r.set, k, &s.points.back())) extended = true;
    InsertPoint(s, static_cast<int>(s.points.size()) - 1);
  }
  // A new point has pushed the axis out, so its end is rounded up to a whole step again: a maximum
  // raised to 27 with steps of 5 from 0 becomes 30.
  if (extended && s.xAxis.tickStep != 0) {
    s.xAxis.max =
        s.xAxis.min + std::ceil((s.xAxis.max - s.xAxis.min) / s.xAxis.tickStep) * s.xAxis.tickStep;
    s.xAxis.pixelEnd = s.xAxis.pixelStart + graph_detail::Pixel(s.xAxis, s.xAxis.max) + 1;
    // The axis end is now out of reach of the scroll range. The range grows, with two steps to
    // spare, and the view goes to its right end, so the smaller repaints below are skipped.
    if (s.scrollStep > 0 && s.xAxis.pixelEnd > s.clientWidth + s.scrollMax * s.scrollStep) {
      s.scrollMax = static_cast<int>(std::ceil(
                        static_cast<double>(s.xAxis.labelChars * s.charWidth / 2 +
                                            s.xAxis.pixelEnd - s.clientWidth) /
                        s.scrollStep)) +
                    2;
      SetScrollRange(hwnd, SB_HORZ, 0, s.scrollMax, FALSE);
      graph_detail::ScrollGraph(hwnd, s, SB_RIGHT, 0);
      return 1;
    }
  }
  // The leftmost and rightmost of the new points.
  int left = firstNew, right = firstNew;
  for (int i = firstNew; i < static_cast<int>(s.points.size()); ++i) {
    if (s.points[i].x < s.points[left].x) left = i;
    if (s.points[i].x > s.points[right].x) right = i;
  }
  // The rightmost new point is outside the view, so the view follows it. For x 900, a width of 600
  // and a step of 75 the position is 4 + 2 = 6, held to scrollMax.
  if (s.points[right].x - s.scrollOffset > s.clientWidth && s.scrollStep > 0) {
    int pos = static_cast<int>(std::ceil(static_cast<double>(s.points[right].x - s.clientWidth) /
                                         s.scrollStep)) +
              2;
    if (pos >= s.scrollMax) pos = s.scrollMax;
    graph_detail::ScrollGraph(hwnd, s, SB_THUMBPOSITION, pos);
    return 1;
  }
  int leftEnd = left, rightEnd = right;
  // Joined points have line segments to their neighbours in the same series, so the area is
  // widened to the nearest such point on either side. Where there is none it runs to the first or
  // last point.
  if (s.join) {
    leftEnd = 0;
    for (int i = left - 1; i >= 0; --i) {
      if (s.points[i].series == s.points[left].series) {
        leftEnd = i;
        break;
      }
    }
    rightEnd = static_cast<int>(s.points.size()) - 1;
    for (int i = right + 1; i < static_cast<int>(s.points.size()); ++i) {
      if (s.points[i].series == s.points[right].series) {
        rightEnd = i;
        break;
      }
    }
  }
  const int from = std::min(leftEnd, rightEnd), to = std::max(leftEnd, rightEnd);
  int top = s.points[from].y, bottom = s.points[from].y;
  for (int i = from; i <= to; ++i) {
    top = std::min(top, s.points[i].y);
    bottom = std::max(bottom, s.points[i].y);
  }
  // With the axis unchanged, the box around the points and their bars is enough. Otherwise the
  // full height is redrawn from the old axis end, or further left, so that the new axis part and
  // its labels appear.
  if (!extended) {
    Repaint(hwnd, std::max(s.points[leftEnd].x - s.scrollOffset - 2, s.xAxis.pixelStart - 3),
            std::max(0, top - s.barAbovePx - 2),
            std::min(s.clientWidth, s.points[rightEnd].x - s.scrollOffset + 3),
            std::min(s.yAxis.pixelStart, bottom + s.barBelowPx) + 3, false);
  } else {
    Repaint(hwnd,
            std::max(s.xAxis.pixelStart, std::min(s.points[leftEnd].x, oldEnd) - s.scrollOffset) -
                3,
            0,
            std::min(s.clientWidth,
                     std::max(s.points[rightEnd].x + 3,
                              s.xAxis.pixelEnd + s.xAxis.labelChars * s.charWidth / 2) -
                         s.scrollOffset),
            s.clientHeight, false);
  }
  return 1;
}

// Recolours the points first to last, both included, counted in order of arrival. An index outside
// the stored points gives 0 and changes nothing. The pixel box of the recoloured points is
// collected on the way, so only that part is redrawn.
LRESULT ColourPoints(HWND hwnd, GraphState& s, const GraphColourRange& r) {
  const int count = static_cast<int>(s.points.size());
  if (r.first < 0 || r.first >= count || r.last >= count || r.last < 0) return 0;
  int minX = s.points[r.first].x, maxX = minX, minY = s.points[r.first].y, maxY = minY;
  for (int i = r.first; i <= r.last; ++i) {
    s.points[i].colour = static_cast<COLORREF>(r.colour);
    minX = std::min(minX, s.points[i].x);
    maxX = std::max(maxX, s.points[i].x);
    minY = std::min(minY, s.points[i].y);
    maxY = std::max(maxY, s.points[i].y);
  }
  Repaint(hwnd, std::max(minX - 2 - s.scrollOffset, s.xAxis.pixelStart),
          std::max(minY - s.barAbovePx - 2, 0),
          std::min(maxX + 2 - s.scrollOffset, s.clientWidth),
          std::min(maxY + s.barBelowPx + 2, s.yAxis.pixelStart), true);
  return 1;
}

// 0 clears the points, 1 the lines, 2 the curves and kClearAll the three together. The axes stay
// as they are and the view returns to the left end.
LRESULT Clear(HWND hwnd, GraphState& s, WPARAM what) {
  if (what == 0 || what == kClearAll) ReleasePoints(s);
  if (what == 1 || what == kClearAll) ReleaseLines(s);
  if (what == 2 || what == kClearAll) ReleaseCurves(s);
  ResetScroll(hwnd, s);
  RepaintAll(hwnd);
  return 1;
}

LRESULT AddLines(HWND hwnd, GraphState& s, const GraphLineRange& r) {
  if (r.last < r.first) return 1;
  // Starts as an empty box, top below bottom, which the first line replaces. A horizontal line
  // adds three rows around itself, a vertical one the height down to the X axis.
  int top = s.clientHeight, bottom = 0;
  bool any = false;
  try {
    for (int k = r.first; k <= r.last; ++k) {
      GraphLine line = MakeLine(s, static_cast<int>(r.set), k);
      if (line.orientation == 0) {
        top = std::min(top, line.position - 1);
        bottom = std::max(bottom, line.position + 1);
      } else {
        top = 0;
        bottom = std::max(bottom, s.yAxis.pixelStart + 1);
      }
      any = true;
      s.lines.push_back(line);
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (any) {
    Repaint(hwnd, s.xAxis.pixelStart + 1, std::max(top, 0), s.clientWidth,
            std::min(bottom + 1, s.clientHeight), false);
  }
  return 1;
}

LRESULT AddCurves(HWND hwnd, GraphState& s, const GraphRange& r) {
  if (r.last < r.first) return 1;
  LRESULT result = 1;
  for (int k = r.first; k <= r.last; ++k) {
    // The first curve that fails ends the loop with a result of 0; the curves added before it stay
    // and are painted.
    if (!AddCurve(s, r.set, k)) {
      result = 0;
      break;
    }
  }
  if (!s.curves.empty()) {
    Repaint(hwnd, s.xAxis.pixelStart - 1, 0, s.clientWidth, s.yAxis.pixelStart + 1, false);
  }
  return result;
}

// Curves are kept as sampled tables, so a change in what a curve's function returns shows only
// after sampling again. A negative index takes every curve, and one past the end does nothing.
LRESULT Resample(HWND hwnd, GraphState& s, WPARAM wParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  const int count = static_cast<int>(s.curves.size());
  if (count <= 0 || index >= count) return 1;
  for (int i = 0; i < count; ++i) {
    if (index < 0 || i == index) SampleRozur(s.curves[i].rozur, s.xAxis, s.yAxis, Ledger());
  }
  Repaint(hwnd, s.xAxis.pixelStart - 1, 0, s.clientWidth, s.yAxis.pixelStart + 1, true);
  return 1;
}

// A value that ValueToPixel cannot place leaves the line where it was, unlike MakeLine, which puts
// it at an axis end. The result is 1 in either case.
LRESULT MoveLine(HWND hwnd, GraphState& s, WPARAM index, const double* value) {
  if (value == nullptr || index >= s.lines.size()) return 1;
  GraphLine& line = s.lines[index];
  std::int32_t px = 0;
  if (line.orientation == 0) {
    if (!ValueToPixel(s.yAxis, *value, &px, Ledger())) return 1;
    const int old = line.position;
    line.position = s.yAxis.pixelStart - px;
    Repaint(hwnd, s.xAxis.pixelStart, std::min(old, line.position) - 1, s.clientWidth,
            std::max(old, line.position) + 2, true);
  } else {
    if (!ValueToPixel(s.xAxis, *value, &px, Ledger())) return 1;
    // A vertical line scrolls with the graph, so both positions are shifted into client
    // coordinates for the repaint while the stored one stays unscrolled.
    const int old = line.position - s.scrollOffset;
    line.position = s.xAxis.pixelStart + px;
    const int now = line.position - s.scrollOffset;
    Repaint(hwnd, std::max(std::min(old, now) - 1, s.xAxis.pixelStart), 0,
            std::max(old, now) + 2, s.yAxis.pixelStart, true);
  }
  return 1;
}

LRESULT DeleteLine(HWND hwnd, GraphState& s, WPARAM index) {
  if (index >= s.lines.size()) return 1;
  // Copied before the erase, because its pen and position are still needed afterwards. Lines
  // behind it move down by one index, so callers must adjust the numbers they hold.
  const GraphLine line = s.lines[index];
  s.lines.erase(s.lines.begin() + static_cast<std::ptrdiff_t>(index));
  if (line.pen != nullptr) DeleteObject(line.pen);
  if (line.orientation == 0) {
    Repaint(hwnd, s.xAxis.pixelStart, line.position - 1, s.clientWidth, line.position + 2, true);
  } else {
    const int c = line.position - s.scrollOffset;
    Repaint(hwnd, c - 1, 0, c + 2, s.yAxis.pixelStart, true);
  }
  return 1;
}

// Drops the items, the scroll range and the defined mark, so that a font can be set again before
// the next setup.
LRESULT Reset(HWND hwnd, GraphState& s) {
  ReleaseAll(s);
  s.defined = false;
  s.scrollOffset = 0;
  s.scrollPos = 0;
  s.scrollMax = 0;
  s.scrollStep = s.clientWidth / 8;
  s.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SetScrollRange(hwnd, SB_HORZ, 0, 0, FALSE);
  SetScrollPos(hwnd, SB_HORZ, 0, TRUE);
  RepaintAll(hwnd);
  return 1;
}

// Measures the character cell from which the axis layout is computed. Without a font the device
// context's own is measured. The earlier font is selected back before the context is released.
void TakeMetrics(HWND hwnd, GraphState& s, HFONT font, bool withLeading) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  s.charWidth = tm.tmAveCharWidth;
  s.lineHeight = tm.tmHeight + (withLeading ? tm.tmExternalLeading : 0);
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
}

// Nothing checks the type, so each message must be sent with the block its handler expects. The
// block belongs to the sender and may be gone once the message returns, so handlers must not keep
// the pointer.
template <class Block>
const Block* BlockOf(LPARAM lParam) {
  return reinterpret_cast<const Block*>(lParam);
}

}  // namespace

namespace graph_detail {

GraphState* FindState(HWND hwnd) {
  auto it = Records().find(hwnd);
  return it == Records().end() ? nullptr : it->second.get();
}

const LedgerMath& Ledger() { return gLedger; }

// Returns a distance from the axis start, not a position; callers add it to or subtract it from
// pixelStart.
int Pixel(const GraphAxis& axis, double v) {
  std::int32_t p = 0;
  if (!ValueToPixel(axis, v, &p, gLedger)) {
    // Off the axis: the nearer end.
    if (v > axis.max && ValueToPixel(axis, axis.max, &p, gLedger)) return p;
    return 0;
  }
  return p;
}

}  // namespace graph_detail

// Takes effect at the next fetch; items already stored keep their pixels and colours.
void SetGraphItemProvider(GraphItemProvider provider) { gProvider = provider; }
void SetGraphLedger(const LedgerMath& m) { gLedger = m; }

int RegisterGraphClass(HINSTANCE instance) {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  // A change in width or height repaints the whole client area, not just the uncovered strip.
  wc.lpfnWndProc = &GraphWndProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "LnGrph";
  return RegisterClass(&wc) != 0 ? 1 : 0;
}

LRESULT GraphWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // This message comes before WM_CREATE, so the record exists by the time the setup there needs
  // it.
  if (msg == WM_NCCREATE) {
    Records()[hwnd] = std::make_unique<GraphState>();
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  GraphState* s = graph_detail::FindState(hwnd);
  // Some messages arrive before WM_NCCREATE, when there is no record yet, and get the default
  // handling.
  if (s == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_CREATE: {
      TakeMetrics(hwnd, *s, nullptr, true);
      s->scrollMax = s->scrollPos = s->scrollOffset = 0;
      s->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
      GetClientRect(hwnd, &s->scrollRect);
      s->clientWidth = s->scrollRect.right;
      s->clientHeight = s->scrollRect.bottom;
      s->scrollStep = s->clientWidth / 8;
      SetScrollRange(hwnd, SB_HORZ, 0, 0, FALSE);
      SetScrollPos(hwnd, SB_HORZ, 0, TRUE);
      s->defined = false;
      return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    // Only the client size and scroll step are taken over; the axes and items keep the pixels they
    // had until a new setup.
    case WM_SIZE:
      s->clientWidth = LOWORD(lParam);
      s->clientHeight = HIWORD(lParam);
      s->scrollStep = s->clientWidth / 8;
      return 1;
    case WM_SETFONT:
      if (!s->defined) {
        s->font = wParam != 0 ? reinterpret_cast<HFONT>(wParam)
                              : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        TakeMetrics(hwnd, *s, s->font, false);
      }
      return 1;
    case LGM_SETGRAPH:
      return lParam != 0 ? SetUp(hwnd, *s, *BlockOf<GraphSetup>(lParam)) : 0;
    case LGM_ADDPOINTS:
      return lParam != 0 ? AddPoints(hwnd, *s, *BlockOf<GraphRange>(lParam)) : 0;
    case LGM_CLEAR:
      return Clear(hwnd, *s, wParam);
    case LGM_COLOURPOINTS:
      return lParam != 0 ? ColourPoints(hwnd, *s, *BlockOf<GraphColourRange>(lParam)) : 0;
    case LGM_ADDLINES:
      return lParam != 0 ? AddLines(hwnd, *s, *BlockOf<GraphLineRange>(lParam)) : 0;
    case LGM_ADDCURVES:
      return lParam != 0 ? AddCurves(hwnd, *s, *BlockOf<GraphRange>(lParam)) : 0;
    case LGM_RESAMPLECURVES:
      return Resample(hwnd, *s, wParam);
    case LGM_MOVELINE:
      return MoveLine(hwnd, *s, wParam, reinterpret_cast<const double*>(lParam));
    case LGM_DELETELINE:
      return DeleteLine(hwnd, *s, wParam);
    case LGM_RESET:
      return Reset(hwnd, *s);
    case WM_HSCROLL:
      // The thumb position is the high word read as a signed 16-bit number.
      graph_detail::ScrollGraph(hwnd, *s, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 1;
    case WM_PAINT:
      graph_detail::PaintGraph(hwnd, *s);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_DESTROY:
      // The pens are freed here, but the record must live on, since further messages come before
      // WM_NCDESTROY.
      ReleaseAll(*s);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
      // This destroys the state that s points to, so nothing after it may use s.
      Records().erase(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

namespace {

// Sends a message with its parameter block in movable memory that lives
// only for the call.
template <class Block>
int SendBlock(HWND hwnd, UINT msg, WPARAM wParam, const Block& block) {
  // A result of 0 can mean that memory ran out here or that the handler reported failure; the
  // caller cannot tell which.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(Block));
  if (memory == nullptr) return 0;
  auto* p = static_cast<Block*>(GlobalLock(memory));
  if (p == nullptr) {
    GlobalFree(memory);
    return 0;
  }
  *p = block;
  // SendMessage returns only when the handler is done, so the block can be freed right after it. A
  // posted message would find it gone.
  const LRESULT result = SendMessage(hwnd, msg, wParam, reinterpret_cast<LPARAM>(p));
  GlobalUnlock(memory);
  GlobalFree(memory);
  return static_cast<int>(result);
}

double gMovedLineValue = 0;

}  // namespace

int SetGraph(HWND hwnd, double xMin, double xMax, double yMin, double yMax, int pointSet,
             int pointCount, int lineSet, std::uint16_t lineCount, int rozurSet,
             std::uint16_t rozurCount, int scrolling, int join, double barBelow, double barAbove,
             int xTickStep) {
  // The values are listed in the field order of GraphSetup, which differs from the parameter
  // order: the bar lengths and tick step come before the sets and counts.
  GraphSetup b{xMin,     xMax,       yMin,      yMax,     barBelow,   barAbove,  xTickStep,
               pointSet, lineSet,    rozurSet,  pointCount, lineCount, rozurCount, scrolling,
               join};
  return SendBlock(hwnd, LGM_SETGRAPH, 0, b);
}

int AddGraphPoints(HWND hwnd, int set, int first, int last) {
  return SendBlock(hwnd, LGM_ADDPOINTS, 0, GraphRange{set, first, last});
}

int ColourGraphPoints(HWND hwnd, int colour, int first, int last) {
  return SendBlock(hwnd, LGM_COLOURPOINTS, 0, GraphColourRange{colour, first, last});
}

int ClearGraph(HWND hwnd, std::uint16_t what) {
  return static_cast<int>(SendMessage(hwnd, LGM_CLEAR, what, 0));
}

int AddGraphLines(HWND hwnd, int set, std::uint16_t first, std::uint16_t last) {
  return SendBlock(hwnd, LGM_ADDLINES, 0,
                   GraphLineRange{static_cast<std::uint32_t>(set), first, last});
}

int AddGraphCurves(HWND hwnd, int set, int first, int last) {
  return SendBlock(hwnd, LGM_ADDCURVES, 0, GraphRange{set, first, last});
}

int ResampleGraphCurves(HWND hwnd, std::uint16_t index) {
  return static_cast<int>(SendMessage(hwnd, LGM_RESAMPLECURVES, index, 0));
}

int MoveGraphLine(HWND hwnd, std::uint16_t index, double value) {
  // The message carries the address of this variable, and the handler reads it before SendMessage
  // returns.
  gMovedLineValue = value;
  return static_cast<int>(
      SendMessage(hwnd, LGM_MOVELINE, index, reinterpret_cast<LPARAM>(&gMovedLineValue)));
}

// Has an effect only before a graph is set up or after ResetGraph, yet the result is 1 either way.
int SetGraphFont(HWND hwnd, HFONT font) {
  return static_cast<int>(SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0));
}

int DeleteGraphLine(HWND hwnd, std::uint16_t index) {
  return static_cast<int>(SendMessage(hwnd, LGM_DELETELINE, index, 0));
}

int ResetGraph(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, LGM_RESET, 0, 0)); }

// Copies the figures out, so the snapshot does not follow later changes. A handle without a record
// gives the default snapshot.
GraphSnapshot InspectGraph(HWND hwnd) {
  GraphSnapshot snap;
  const GraphState* s = graph_detail::FindState(hwnd);
  if (s == nullptr) return snap;
  snap.defined = s->defined;
  snap.pointCount = static_cast<int>(s->points.size());
  snap.lineCount = static_cast<int>(s->lines.size());
  snap.rozurCount = static_cast<int>(s->curves.size());
  snap.xAxis = s->xAxis;
  snap.yAxis = s->yAxis;
  snap.scrollPos = s->scrollPos;
  snap.scrollMax = s->scrollMax;
  snap.scrollOffset = s->scrollOffset;
  snap.charWidth = s->charWidth;
  snap.lineHeight = s->lineHeight;
  return snap;
}

// On false the outputs are left untouched. The position is the stored one, before scrolling.
bool GraphPointAt(HWND hwnd, int i, int* x, int* y, int* series, int* colour) {
  const GraphState* s = graph_detail::FindState(hwnd);
  if (s == nullptr || i < 0 || i >= static_cast<int>(s->points.size())) return false;
  const GraphPoint& p = s->points[i];
  *x = p.x;
  *y = p.y;
  *series = p.series;
  *colour = static_cast<int>(p.colour);
  return true;
}

// Turns a rank from left to right into an index for GraphPointAt, or -1 when out of range. Points
// added at x 30, 10 and 20 have the order 1, 2, 0, so rank 0 gives 1.
int GraphPointOrder(HWND hwnd, int rank) {
  const GraphState* s = graph_detail::FindState(hwnd);
  if (s == nullptr || rank < 0 || rank >= static_cast<int>(s->order.size())) return -1;
  return s->order[rank];
}

// The position is a y for orientation 0 and an unscrolled x otherwise, so the two outputs must be
// read together.
bool GraphLineAt(HWND hwnd, int i, int* position, int* orientation) {
  const GraphState* s = graph_detail::FindState(hwnd);
  if (s == nullptr || i < 0 || i >= static_cast<int>(s->lines.size())) return false;
  *position = s->lines[i].position;
  *orientation = s->lines[i].orientation;
  return true;
}

}  // namespace inventory
