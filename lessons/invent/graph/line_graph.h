#pragma once
// The line-graph window class LnGrph: one horizontal and one vertical axis,
// points (with bars and optional joining per series), straight marker lines
// and curves given by a function, optional horizontal scrolling and tick
// labels. The host drives it by the messages below; the window fetches every
// item it is told to add from the host's provider by set number and index.
#include <cstdint>

#include "lessons/invent/engine/graph_axis.h"
#include "lessons/invent/engine/ledger_math.h"
#include "platform/win/win32.h"

namespace inventory {

inline constexpr win32::UINT LGM_SETGRAPH = win32::WM_USER + 0;
inline constexpr win32::UINT LGM_ADDPOINTS = win32::WM_USER + 1;
inline constexpr win32::UINT LGM_CLEAR = win32::WM_USER + 2;
inline constexpr win32::UINT LGM_COLOURPOINTS = win32::WM_USER + 3;
inline constexpr win32::UINT LGM_ADDLINES = win32::WM_USER + 10;
inline constexpr win32::UINT LGM_ADDCURVES = win32::WM_USER + 11;
inline constexpr win32::UINT LGM_RESAMPLECURVES = win32::WM_USER + 12;
inline constexpr win32::UINT LGM_MOVELINE = win32::WM_USER + 13;
inline constexpr win32::UINT LGM_DELETELINE = win32::WM_USER + 14;
inline constexpr win32::UINT LGM_RESET = win32::WM_USER + 15;
inline constexpr int kClearAll = 32767;

// What the provider fills for one item. Point: x, y, series, colour. Line:
// position (a Y value for a horizontal line, an X value for a vertical one),
// orientation (0 horizontal, 1 vertical), colour. Curve: orientation
// (0 y = f(x), 1 x = f(y)), the two ends on the free axis, sample step in
// pixels, colour, pen width, and the function.
struct GraphItem {
  double value[10] = {};
  RozurFunction function = nullptr;
};

using GraphItemProvider = int (*)(GraphItem* item, int set, int index);

// The setup block of LGM_SETGRAPH, fields in this order.
struct GraphSetup {
  double xMin, xMax, yMin, yMax;
  double barBelow, barAbove;  // extent of every point's bar, in Y units
  std::int32_t xTickStep;     // scrolling mode: X value between ticks
  std::int32_t pointSet, lineSet, rozurSet;
  std::int32_t pointCount;
  std::uint16_t lineCount, rozurCount;
  std::int32_t scrolling;
  std::int32_t join;
};
static_assert(sizeof(GraphSetup) == 80, "the setup block keeps its byte layout");

struct GraphRange {
  std::int32_t set, first, last;
};
struct GraphLineRange {
  std::uint32_t set;
  std::uint16_t first, last;
};
struct GraphColourRange {
  std::int32_t colour, first, last;
};

// The host's provider and the number services the window formats with;
// set before the first window is created.
void SetGraphItemProvider(GraphItemProvider provider);
void SetGraphLedger(const LedgerMath& m);

// 1 when LnGrph is registered, 0 otherwise.
int RegisterGraphClass(win32::HINSTANCE instance);
win32::LRESULT GraphWndProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam);

// Sender functions: each allocates its parameter block, sends the message,
// frees the block and returns the message's result (0 without sending when
// the block cannot be had).
int SetGraph(win32::HWND hwnd, double xMin, double xMax, double yMin, double yMax, int pointSet,
             int pointCount, int lineSet, std::uint16_t lineCount, int rozurSet,
             std::uint16_t rozurCount, int scrolling, int join, double barBelow, double barAbove,
             int xTickStep);
int AddGraphPoints(win32::HWND hwnd, int set, int first, int last);
int ColourGraphPoints(win32::HWND hwnd, int colour, int first, int last);
int ClearGraph(win32::HWND hwnd, std::uint16_t what);
int AddGraphLines(win32::HWND hwnd, int set, std::uint16_t first, std::uint16_t last);
int AddGraphCurves(win32::HWND hwnd, int set, int first, int last);
int ResampleGraphCurves(win32::HWND hwnd, std::uint16_t index);
int MoveGraphLine(win32::HWND hwnd, std::uint16_t index, double value);
int SetGraphFont(win32::HWND hwnd, win32::HFONT font);
int DeleteGraphLine(win32::HWND hwnd, std::uint16_t index);
int ResetGraph(win32::HWND hwnd);

// What a test reads of a window's stores.
struct GraphSnapshot {
  bool defined = false;
  int pointCount = 0, lineCount = 0, rozurCount = 0;
  GraphAxis xAxis, yAxis;
  int scrollPos = 0, scrollMax = 0, scrollOffset = 0;
  int charWidth = 0, lineHeight = 0;
};
GraphSnapshot InspectGraph(win32::HWND hwnd);
// Stored point i in storage order (x, y, series, colour), and the i-th in x order.
bool GraphPointAt(win32::HWND hwnd, int i, int* x, int* y, int* series, int* colour);
int GraphPointOrder(win32::HWND hwnd, int rank);
// Stored line i (position, orientation).
bool GraphLineAt(win32::HWND hwnd, int i, int* position, int* orientation);

}  // namespace inventory
