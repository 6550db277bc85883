// Painting and scrolling of the line-graph window: axes with ticks and
// labels, curves from their sample tables, points with markers, bars and
// joins, and the marker lines, limited to the update rectangle.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lessons/invent/graph/line_graph_state.h"

namespace inventory::graph_detail {

using namespace win32;

namespace {

// The width depends on the font selected into dc, so callers must select the window's font before
// measuring.
int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// LineTo leaves out its end pixel. A tick from x0 - 3 to x0 therefore covers x0 - 3 to x0 - 1, and
// column x0 is left to the axis itself.
void Segment(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// The vertical axis stays put while the plot scrolls, so no scroll offset enters here. Pixel gives
// a distance from the axis start, and rows grow downward, hence the subtraction from y0.
void DrawYAxis(HDC dc, const GraphState& s, const RECT& update) {
  const GraphAxis& ax = s.yAxis;
  const int x0 = s.xAxis.pixelStart, y0 = ax.pixelStart;
  if (update.left > x0) return;
  Segment(dc, x0, y0, x0, ax.pixelEnd);
  if (ax.ticksOn != 1 || ax.tickStep <= 0) return;
  // The half step of slack keeps the last tick when repeated addition drifts a little above max.
  // With min 0, max 11 and step 3 the loop also visits 12, which the next line pulls back to 11;
  // with max 10 it stops after 9.
  for (double v = ax.min; v <= ax.max + ax.tickStep / 2; v += ax.tickStep) {
    // Pixel returns 0 for a value outside the axis, so an unclamped last tick would land on the
    // axis start.
    const double value = v > ax.max ? ax.max : v;
    const int row = y0 - Pixel(ax, value);
    Segment(dc, x0 - 3, row, x0, row);
    if (update.left < x0 - 3) {
      const std::string label = FormatTickLabel(value, ax.labelChars, Ledger());
      TextOut(dc, x0 - 4 - TextWidth(dc, label), row - s.lineHeight / 2, label.c_str(),
              static_cast<int>(label.size()));
    }
  }
}

void DrawXAxis(HDC dc, const GraphState& s, const RECT& update) {
  const GraphAxis& ax = s.xAxis;
  const int x0 = ax.pixelStart, y0 = s.yAxis.pixelStart, offset = s.scrollOffset;
  if (update.bottom <= y0) return;
  Segment(dc, std::max<int>(update.left, x0), y0,
          std::min<int>(update.right, ax.pixelEnd - offset), y0);
  if (ax.ticksOn != 1 || ax.tickStep <= 0 || ax.tickSpacing <= 0) return;
  // Ticks are numbered from the axis minimum, and those left of the update rectangle are skipped.
  // With left 160, offset 40, x0 50 and 50 pixels between ticks, drawing starts at index 3. An
  // update that begins left of the axis gives a negative index, which is raised to 0.
  int index = static_cast<int>(std::ceil((update.left + offset - x0) / ax.tickSpacing));
  if (index < 0) index = 0;
  for (double v = ax.min + index * ax.tickStep; v <= ax.max + ax.tickStep / 2;
       v += ax.tickStep, ++index) {
    const double value = v > ax.max ? ax.max : v;
    const int c = x0 + Pixel(ax, value) - offset;
    // Columns grow with v, so the first tick beyond the right edge ends the loop. Ticks scrolled
    // to the left of the axis are skipped instead, since later ones may still be visible.
    if (c > update.right) break;
    if (c < x0) continue;
    // The parity comes from the index counted from the minimum, not from the update rectangle, so
    // a partial repaint puts a label in the same row as before.
    const bool lower = ax.stagger == 1 && index % 2 == 1;
    Segment(dc, c, y0, c, lower ? y0 + s.lineHeight + 3 : y0 + 3);
    if (update.bottom > y0 + 3) {
      const std::string label = FormatTickLabel(value, ax.labelChars, Ledger());
      const int w = TextWidth(dc, label);
      // With a line height of 16 the upper labels start at y0 + 7 and the lower ones at y0 + 23,
      // just under their longer ticks, which stop short of y0 + 19.
      const int y = lower ? y0 + static_cast<int>(s.lineHeight * 1.5) - 1
                          : y0 + s.lineHeight / 2 - 1;
      // Centred on its tick; the axis ends two characters short of the
      // window's edge, so a wide last label is pulled in to end at that edge
      // rather than be cut by it. A scrolling graph scrolls far enough to show it.
      int left = c - w / 2;
      if (!s.scrolling && s.clientWidth > 0) left = std::min(left, s.clientWidth - w);
      TextOut(dc, left, y, label.c_str(), static_cast<int>(label.size()));
    }
  }
}

// Reads the curve's table when it is filled and covers i, and otherwise computes the sample on the
// spot. Callers treat a negative result as a point that cannot be drawn.
int SampleOf(const GraphState& s, const GraphCurve& curve, int i) {
  const GraphRozur& r = curve.rozur;
  if (r.sampled && i >= 0 && i < static_cast<int>(r.samples.size())) return r.samples[i];
  return RozurSampleAt(r, i, s.xAxis, s.yAxis, Ledger());
}

void DrawGraphCurves(HDC dc, const GraphState& s, const RECT& update) {
  const int x0 = s.xAxis.pixelStart, offset = s.scrollOffset;
  for (const GraphCurve& curve : s.curves) {
    const GraphRozur& r = curve.rozur;
    // Both branches below divide by the step, so a curve without samples or with a zero step must
    // be left out here.
    if (r.sampleCount <= 0 || r.step <= 0) continue;
    HGDIOBJ old = SelectObject(dc, curve.pen);
    if (r.orientation == 0) {
      // Here a and b are client columns, while the curve's start and end are unscrolled. The extra
      // pixel on each side brings in segments that touch the edge of the update rectangle.
      const int a = std::max({r.start - offset, x0, static_cast<int>(update.left) - 1});
      const int b = std::min(std::min(s.xAxis.pixelEnd, r.end) - offset,
                             static_cast<int>(update.right) + 1);
      // Rounding down picks the sample at or before a. With start 50, step 4, no offset and a =
      // 99, 49 / 4 gives sample 12 at column 98.
      int first = static_cast<int>(std::floor(static_cast<double>(a + offset - r.start) / r.step));
      int last = static_cast<int>(std::ceil(static_cast<double>(b + offset - r.start) / r.step));
      first = std::max(first, 0);
      last = std::min(last, r.sampleCount);
      // The last sample sits on the end itself even when the step does not divide the range: start
      // 50, end 60 and step 4 give 50, 54, 58, 60.
      auto p = [&r](int i) { return std::min(r.start + i * r.step, r.end); };
      for (int i = first; i + 1 < last; ++i) {
        const int y1 = SampleOf(s, curve, i), y2 = SampleOf(s, curve, i + 1);
        // One negative sample drops both segments that meet there, which leaves a gap in the
        // curve. Only the columns are shifted by the scroll offset, as the samples are rows.
        if (y1 >= 0 && y2 >= 0) Segment(dc, p(i) - offset, y1, p(i + 1) - offset, y2);
      }
    } else {
      // For x = f(y) the samples run upward from the start row, so the bounds swap roles: a is the
      // lower edge with the larger row number and b the upper one.
      const int a = std::min({s.yAxis.pixelStart, r.start, static_cast<int>(update.bottom) + 1});
      const int b = std::max({r.end, s.yAxis.pixelEnd, static_cast<int>(update.top) - 1});
      int first = static_cast<int>(std::floor(static_cast<double>(r.start - a) / r.step));
      int last = static_cast<int>(std::ceil(static_cast<double>(r.start - b) / r.step));
      first = std::max(first, 0);
      last = std::min(last, r.sampleCount);
      auto q = [&r](int i) { return std::max(r.start - i * r.step, r.end); };
      for (int i = first; i + 1 < last; ++i) {
        const int x1 = SampleOf(s, curve, i), x2 = SampleOf(s, curve, i + 1);
        // The samples are columns in this orientation, so the offset is taken from them and not
        // from the rows.
        if (x1 >= 0 && x2 >= 0) Segment(dc, x1 - offset, q(i), x2 - offset, q(i + 1));
      }
    }
    SelectObject(dc, old);
  }
}

// The row where the line through two points crosses a column.
int CrossingRow(const GraphPoint& q, const GraphPoint& p, int column, int offset) {
  // Two points in one column have no slope; this return also prevents the division by zero below.
  if (p.x == q.x) return p.y;
  const double slope = static_cast<double>(p.y - q.y) / (p.x - q.x);
  // Points are stored unscrolled, so the offset is added to the client column first. For q (100,
  // 200), p (140, 180), column 70 and offset 50 the slope is -0.5 and the intercept 250, so the
  // row is 120 * -0.5 + 250 = 190.
  return static_cast<int>((column + offset) * slope + std::floor(p.y - p.x * slope + 0.5));
}

// Points are visited through s.order, by ascending x, which permits the early break when scrolling
// and makes the nearest neighbour of a series the first match in either direction. The order must
// hold a valid index for every stored point.
void DrawGraphPoints(HDC dc, const GraphState& s, const RECT& update) {
  const int count = static_cast<int>(s.points.size());
  if (count == 0) return;
  const int size = s.join ? 3 : 5;
  const int half = size / 2;
  const int x0 = s.xAxis.pixelStart, y0 = s.yAxis.pixelStart, offset = s.scrollOffset;
  int start = 0;
  if (s.scrolling) {
    // The X value at the left edge serves as a starting rank, so 37.6 starts at rank 37. This
    // relies on points lying about one to each X unit; the limit count - 1 keeps the rank valid.
    const double at = std::floor(PixelToValue(s.xAxis, update.left + offset));
    if (at >= 1) start = std::min(static_cast<int>(at), count - 1);
  }
  for (int w = start; w < count; ++w) {
    const GraphPoint& p = s.points[s.order[w]];
    const int px = p.x - offset;
    if (s.scrolling && px > update.right + 1) break;
    if (!(std::max<int>(x0, update.left - size) <= px && px <= update.right + size &&
          update.top - half <= p.y && p.y <= update.bottom + half)) {
      continue;
    }
    // The same pen draws the marker outline, the bar and the joins, so joined graphs use the
    // point's colour throughout and others get black outlines and bars.
    HPEN pen = CreatePen(PS_SOLID, 1, s.join ? p.colour : RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(p.colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const int mx = p.x - half - offset, my = p.y - half;
    if (s.barBelowPx >= 1 && s.barAbovePx >= 1) {
      const int top = std::max({my - s.barAbovePx, s.yAxis.pixelEnd, static_cast<int>(update.top)});
      const int bottom = std::min({my + s.barBelowPx, y0, static_cast<int>(update.bottom)});
      Segment(dc, mx + half, top, mx + half, bottom);
      // An end cap is drawn only where the bar's true end survived the limits above; a bar cut at
      // the axis or the update edge would otherwise show a false end.
      if (top == my - s.barAbovePx) Segment(dc, mx, top, mx + size, top);
      if (bottom == my + s.barBelowPx) Segment(dc, mx, bottom, mx + size, bottom);
    }
    Ellipse(dc, mx, my, mx + size, my + size);
    if (s.join) {
      if (w > 0 && px > x0) {
        // The nearest earlier point of the same series is the join's other end. If it has scrolled
        // behind the axis, the join is cut at x0 so that it does not run across the labels.
        for (int k = w - 1; k >= 0; --k) {
          const GraphPoint& q = s.points[s.order[k]];
          if (q.series != p.series) continue;
          if (q.x - offset < x0) {
            Segment(dc, x0, CrossingRow(q, p, x0, offset), px, p.y);
          } else {
            Segment(dc, q.x - offset, q.y, px, p.y);
          }
          break;
        }
      }
      if (w < count - 1) {
        // The join to the right is drawn from this point as well, so it appears even if only its
        // left end lies in the update rectangle.
        for (int k = w + 1; k < count; ++k) {
          const GraphPoint& q = s.points[s.order[k]];
          if (q.series != p.series) continue;
          if (q.x - offset > update.right) {
            Segment(dc, update.right, CrossingRow(q, p, update.right, offset), px, p.y);
          } else {
            Segment(dc, q.x - offset, q.y, px, p.y);
          }
          break;
        }
      }
    }
    // A GDI object must not be deleted while it is selected, so the old pen and brush go back
    // first. Both are created anew for each point drawn.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
  }
}

void DrawLines(HDC dc, const GraphState& s, const RECT& update) {
  const int x0 = s.xAxis.pixelStart, y0 = s.yAxis.pixelStart, offset = s.scrollOffset;
  for (const GraphLine& line : s.lines) {
    HGDIOBJ old = SelectObject(dc, line.pen);
    if (line.orientation == 0) {
      if (update.top <= line.position && line.position <= update.bottom) {
        Segment(dc, x0, line.position, std::min<int>(update.right, s.xAxis.pixelEnd - offset),
                line.position);
      }
    } else {
      const int c = line.position - offset;
      // A vertical line that has scrolled left of the axis is hidden rather than drawn through the
      // tick labels.
      if (update.left <= c && c <= update.right && c >= x0) {
        Segment(dc, c, y0, c, std::max<int>(s.yAxis.pixelEnd, update.top));
      }
    }
    SelectObject(dc, old);
  }
}

// Only ScrollGraph uses this, to estimate label widths; the labels on screen come from
// FormatTickLabel.
std::string WholeLabel(double v) {
  char text[64] = {};
  Ledger().catdbl(text, Ledger().round(v, 0), 6, 1);
  return text;
}

}  // namespace

// BeginPaint and EndPaint run even without a defined graph, because they validate the update
// region and Windows would otherwise keep sending paint messages. The font is selected before the
// axes measure their labels, and later layers cover earlier ones, with the marker lines on top.
void PaintGraph(HWND hwnd, GraphState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (s.defined) {
    const RECT& update = ps.rcPaint;
    HGDIOBJ oldFont = s.font != nullptr ? SelectObject(dc, s.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    DrawYAxis(dc, s, update);
    DrawXAxis(dc, s, update);
    if (update.top <= s.yAxis.pixelStart && update.right >= s.xAxis.pixelStart) {
      DrawGraphCurves(dc, s, update);
      DrawGraphPoints(dc, s, update);
      DrawLines(dc, s, update);
    }
    if (oldFont != nullptr) SelectObject(dc, oldFont);
  }
  EndPaint(hwnd, &ps);
}

// Turns a scroll request into a number of steps, shifts the pixels that can be kept and
// invalidates the strips that must be redrawn. The position and the pixel offset must change
// together, since painting uses only the offset.
void ScrollGraph(HWND hwnd, GraphState& s, int code, int position) {
  if (s.scrollStep <= 0) return;
  const int plotWidth = s.clientWidth - s.scrollRect.left;
  int delta = 0;
  switch (code) {
    case SB_LINELEFT:
      delta = -1;
      break;
    case SB_LINERIGHT:
      delta = 1;
      break;
    case SB_PAGELEFT:
      // A page is the number of whole steps that fit the plot width, cut to what is left: at
      // position 3 with a page of 10 the move is -3.
      delta = std::max(-s.scrollPos, -(plotWidth / s.scrollStep));
      break;
    case SB_PAGERIGHT:
      delta = std::min(plotWidth / s.scrollStep, s.scrollMax - s.scrollPos);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      delta = position - s.scrollPos;
      break;
    case SB_LEFT:
      delta = -s.scrollPos;
      break;
    case SB_RIGHT:
      delta = s.scrollMax - s.scrollPos;
      break;
    default:
      delta = 0;
  }
  if (delta == 0 || (delta > 0 && s.scrollPos >= s.scrollMax) || (delta < 0 && s.scrollPos <= 0)) {
    return;
  }
  // Scrolling right moves the picture left. Three steps of 8 pixels give a shift of -24 and raise
  // the offset by 24.
  const int shift = -delta * s.scrollStep;
  s.scrollOffset += delta * s.scrollStep;
  s.scrollPos += delta;
  const int x0 = s.xAxis.pixelStart, y0 = s.yAxis.pixelStart;
  const int m = s.join ? 1 : 2;
  RECT band{0, 0, s.clientWidth, s.clientHeight};
  RECT moved = s.scrollRect;
  moved.right = s.clientWidth;
  moved.bottom = s.clientHeight;
  if (shift <= 0) {
    // When the axis ends before the window's edge, the moved area is shortened by the empty part,
    // and the exposed band begins from that shorter edge.
    const int gap = s.clientWidth - (s.xAxis.pixelEnd - s.scrollOffset);
    if (gap > 0) moved.right -= gap;
    band.left = std::max(x0 - m, static_cast<int>(moved.right) - 1 + shift);
  } else {
    band.left = x0 - m;
    band.right = std::min(static_cast<int>(band.left) + shift +
                              (s.xAxis.labelChars / 2) * s.charWidth,
                          s.clientWidth);
  }
  // A shift as wide as the plot leaves no pixels worth keeping, so the window is not scrolled and
  // the band alone covers the redraw.
  if (std::abs(shift) < plotWidth) {
    ScrollWindow(hwnd, shift, 0, &moved, &moved);
    // A fresh device context has the default font, so the graph's font must be selected for the
    // widths to match the painted labels.
    HDC dc = GetDC(hwnd);
    HGDIOBJ oldFont = s.font != nullptr ? SelectObject(dc, s.font) : nullptr;
    const GraphAxis& ax = s.xAxis;
    if (ax.tickStep > 0) {
      if (shift < 0) {
        const double v = ax.min + std::floor(PixelToValue(ax, band.left + s.scrollOffset) /
                                             ax.tickStep) * ax.tickStep;
        const int w = TextWidth(dc, WholeLabel(v));
        const int t = x0 + Pixel(ax, v) - s.scrollOffset + w / 2;
        // The band's edge moves so that no label is redrawn only in part. With the edge at 575 and
        // a 40-pixel label centred on 560, t is 580 and the band widens to 540.
        band.left = band.left < t ? t - w : t;
      } else if (shift > 0) {
        const double v = ax.min + std::ceil(PixelToValue(ax, band.right + s.scrollOffset) /
                                            ax.tickStep) * ax.tickStep;
        const int w = TextWidth(dc, WholeLabel(v));
        const int t = x0 + Pixel(ax, v) - s.scrollOffset - w / 2;
        band.right = t < band.right ? t + w : t;
      }
    }
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
  }
  InvalidateRect(hwnd, &band, TRUE);
  SetScrollPos(hwnd, SB_HORZ, s.scrollPos, TRUE);
  // The axis stays in place while the pixels around it move, so a narrow column about x0 is
  // painted again after each scroll.
  RECT axisColumn{x0 - 2, 0, x0 + 2, s.clientHeight};
  InvalidateRect(hwnd, &axisColumn, TRUE);
  if (s.xAxis.tickStep > 0) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ oldFont = s.font != nullptr ? SelectObject(dc, s.font) : nullptr;
    // Finds the first tick at or right of the axis. The area below the axis, from the window's
    // left edge to that label's end, is then invalidated to clear labels that slid past the axis.
    const double v = s.xAxis.min + std::ceil(PixelToValue(s.xAxis, x0 + s.scrollOffset) /
                                             s.xAxis.tickStep) * s.xAxis.tickStep;
    const int right = x0 + Pixel(s.xAxis, v) - s.scrollOffset + TextWidth(dc, WholeLabel(v)) / 2;
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
    RECT labels{0, y0 + 4, right, s.clientHeight};
    InvalidateRect(hwnd, &labels, TRUE);
  }
}

}  // namespace inventory::graph_detail
