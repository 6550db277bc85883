#pragma once
// The per-window record of a line-graph window and what its message and
// paint handlers share.
#include <cstdint>
#include <vector>

#include "lessons/invent/graph/line_graph.h"

namespace inventory::graph_detail {

struct GraphPoint {
  std::int32_t x = 0;  // unscrolled pixel
  std::int32_t y = 0;
  std::int32_t series = 0;
  win32::COLORREF colour = 0;
};

struct GraphLine {
  std::int32_t position = 0;  // row of a horizontal line, unscrolled column of a vertical one
  std::int32_t orientation = 0;
  win32::HPEN pen = nullptr;
};

struct GraphCurve {
  GraphRozur rozur;
  win32::HPEN pen = nullptr;
};

struct GraphState {
  int charWidth = 0;
  int lineHeight = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  int scrollPos = 0;
  int scrollMax = 0;
  int scrollStep = 0;
  win32::RECT scrollRect{};
  int scrollOffset = 0;
  win32::HFONT font = nullptr;
  GraphAxis xAxis, yAxis;
  bool defined = false;
  bool scrolling = false;
  bool join = false;
  std::vector<GraphPoint> points;
  std::vector<int> order;  // indices into points by ascending x
  std::vector<GraphLine> lines;
  std::vector<GraphCurve> curves;
  int barBelowPx = 0;
  int barAbovePx = 0;
};

GraphState* FindState(win32::HWND hwnd);
const LedgerMath& Ledger();

void PaintGraph(win32::HWND hwnd, GraphState& s);
void ScrollGraph(win32::HWND hwnd, GraphState& s, int code, int position);

// Pixel distance of v along an axis, 0 when it lies outside.
int Pixel(const GraphAxis& axis, double v);

}  // namespace inventory::graph_detail
