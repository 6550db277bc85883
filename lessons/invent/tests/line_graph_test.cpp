// The line-graph window: what its messages store and repaint, and that it
// paints its axes, curves, points and lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "lessons/invent/graph/line_graph.h"
#include "lessons/invent/tests/ledger_fixture.h"
#include "platform/gui/layout_check.h"
#include "platform/win/win32.h"

namespace line_graph_test {
using namespace inventory;
using namespace win32;

QApplication& App() {
  static int argc = 1;
  static char name[] = "invent_graph_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Set 1: points; set 2: lines; set 3: curves.
struct Fixture {
  static inline double points[8][4] = {};
  static inline double lines[4][3] = {};
};

double Parabola(double x) { return x * x / 100.0; }

int Provider(GraphItem* item, int set, int index) {
  if (set == 1) {
    for (int k = 0; k < 4; ++k) item->value[k] = Fixture::points[index][k];
  } else if (set == 2) {
    for (int k = 0; k < 3; ++k) item->value[k] = Fixture::lines[index][k];
  } else if (set == 4) {
    // A scrolling series: the point of rank k at x = k.
    item->value[0] = index;
    item->value[1] = 50 + 40 * std::sin(index / 5.0);
    item->value[2] = index % 3 == 0 ? 1 : 0;
    item->value[3] = index % 2 == 0 ? RGB(0, 0, 255) : RGB(0, 160, 0);
  } else if (set == 3) {
    item->value[0] = 0;
    item->value[1] = 10;
    item->value[2] = 90;
    item->value[3] = 1;
    item->value[4] = RGB(255, 0, 0);
    item->value[5] = 2;
    item->function = &Parabola;
  }
  return 1;
}

class InventoryLineGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    SetGraphLedger(inventory_test::TestLedger());
    SetGraphItemProvider(&Provider);
    static bool registered = RegisterGraphClass(nullptr) == 1;
    ASSERT_TRUE(registered);
    hwnd_ = CreateWindow("LnGrph", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                         nullptr, nullptr);
    ASSERT_NE(hwnd_, nullptr);
    RECT r;
    GetClientRect(hwnd_, &r);
    SendMessage(hwnd_, WM_SIZE, 0, MAKELPARAM(r.right, r.bottom));
    const double pts[8][4] = {{50, 20, 0, RGB(255, 255, 0)}, {10, 40, 0, RGB(255, 255, 0)},
                              {50, 60, 1, RGB(0, 0, 255)},   {80, 80, 1, RGB(0, 0, 255)},
                              {30, 10, 0, 0},                {150, 50, 0, 0},
                              {0, 0, 0, 0},                  {0, 0, 0, 0}};
    std::copy(&pts[0][0], &pts[0][0] + 32, &Fixture::points[0][0]);
    const double lns[4][3] = {
        {50, 0, RGB(255, 0, 0)}, {40, 1, RGB(0, 127, 0)}, {70, 1, RGB(0, 0, 255)}, {500, 0, 0}};
    std::copy(&lns[0][0], &lns[0][0] + 12, &Fixture::lines[0][0]);
  }
  void TearDown() override { DestroyWindow(hwnd_); }
  HWND hwnd_ = nullptr;
};

TEST_F(InventoryLineGraph, SetupFetchesItemsAndPaintsThem) {
  ASSERT_EQ(SetGraph(hwnd_, 0, 100, 0, 100, 1, 4, 2, 3, 3, 1, 0, 0, 0, 0, 0), 1);
  const GraphSnapshot g = InspectGraph(hwnd_);
  EXPECT_TRUE(g.defined);
  EXPECT_EQ(g.pointCount, 4);
  EXPECT_EQ(g.lineCount, 3);
  EXPECT_EQ(g.rozurCount, 1);
  EXPECT_EQ(g.yAxis.ticksOn, 1);
  EXPECT_GT(g.xAxis.pixelStart, g.charWidth);  // room for the Y labels
  // x order: 10, 50, 50 (the second after the first found), 80.
  EXPECT_EQ(GraphPointOrder(hwnd_, 0), 1);
  EXPECT_EQ(GraphPointOrder(hwnd_, 1), 0);
  EXPECT_EQ(GraphPointOrder(hwnd_, 2), 2);
  EXPECT_EQ(GraphPointOrder(hwnd_, 3), 3);
  UpdateWindow(hwnd_);
  const QImage* image = WindowClientImage(hwnd_);
  ASSERT_NE(image, nullptr);
  int red = 0, dark = 0;
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      const QColor c = image->pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
    }
  }
  EXPECT_GT(red, 50);   // the curve and the red line
  EXPECT_GT(dark, 100);  // axes, ticks and labels
}

// The X axis ends two characters short of the window's edge; a last tick
// label wider than four characters (a cost chart's "4288.5") stays whole.
TEST_F(InventoryLineGraph, TheLastXLabelIsNotCutByTheWindowsEdge) {
  platform::gui::setLayoutRecording(true);
  HWND chart = CreateWindow("LnGrph", "Chart", WS_POPUP | WS_VISIBLE, 0, 0, 542, 422, nullptr,
                            nullptr, nullptr, nullptr);
  ASSERT_NE(chart, nullptr);
  RECT r;
  GetClientRect(chart, &r);
  SendMessage(chart, WM_SIZE, 0, MAKELPARAM(r.right, r.bottom));
  for (const double xMax : {100.0, 4288.5, 99999.5}) {
    SCOPED_TRACE(xMax);
    ASSERT_EQ(SetGraph(chart, 0, xMax, 0, 100, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0), 1);
    InvalidateRect(chart, nullptr, TRUE);
    UpdateWindow(chart);
    const platform::gui::LayoutReport report = platform::gui::checkLayout();
    EXPECT_GT(report.windows, 0);
    for (const platform::gui::LayoutFinding& f : report.findings)
      EXPECT_NE(f.kind, "cut") << f.window << ": " << f.what;
  }
  DestroyWindow(chart);
  platform::gui::setLayoutRecording(false);
}

TEST_F(InventoryLineGraph, EqualYBoundsGiveAnAxisWithoutTicks) {
  ASSERT_EQ(SetGraph(hwnd_, 0, 100, 5, 5, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0), 1);
  const GraphSnapshot g = InspectGraph(hwnd_);
  EXPECT_EQ(g.yAxis.ticksOn, 0);
  EXPECT_DOUBLE_EQ(g.yAxis.min, 0);
  EXPECT_DOUBLE_EQ(g.yAxis.max, 1);
  EXPECT_EQ(g.xAxis.pixelStart, g.charWidth);
}

TEST_F(InventoryLineGraph, PointsBeyondTheAxisAndRecolouring) {
  ASSERT_EQ(SetGraph(hwnd_, 0, 100, 0, 100, 1, 2, 2, 0, 3, 0, 0, 0, 0, 0, 0), 1);
  const double tick = InspectGraph(hwnd_).xAxis.tickStep;
  // Point 5 has x 150: the axis grows to a whole number of ticks.
  ASSERT_EQ(AddGraphPoints(hwnd_, 1, 5, 5), 1);
  GraphSnapshot g = InspectGraph(hwnd_);
  EXPECT_EQ(g.pointCount, 3);
  EXPECT_GE(g.xAxis.max, 150);
  EXPECT_DOUBLE_EQ(std::fmod(g.xAxis.max, tick), 0);
  // A last index equal to the count is refused and changes nothing.
  EXPECT_EQ(ColourGraphPoints(hwnd_, RGB(1, 2, 3), 0, 3), 0);
  int x, y, series, colour;
  ASSERT_TRUE(GraphPointAt(hwnd_, 0, &x, &y, &series, &colour));
  EXPECT_EQ(colour, static_cast<int>(RGB(255, 255, 0)));
  EXPECT_EQ(ColourGraphPoints(hwnd_, RGB(1, 2, 3), 0, 2), 1);
  ASSERT_TRUE(GraphPointAt(hwnd_, 2, &x, &y, &series, &colour));
  EXPECT_EQ(colour, static_cast<int>(RGB(1, 2, 3)));
  // An empty range adds nothing.
  EXPECT_EQ(AddGraphPoints(hwnd_, 1, 3, 2), 1);
  EXPECT_EQ(InspectGraph(hwnd_).pointCount, 3);
}

TEST_F(InventoryLineGraph, LinesMoveAndGo) {
  ASSERT_EQ(SetGraph(hwnd_, 0, 100, 0, 100, 1, 0, 2, 3, 3, 0, 0, 0, 0, 0, 0), 1);
  int pos = 0, orientation = 0;
  ASSERT_TRUE(GraphLineAt(hwnd_, 1, &pos, &orientation));
  EXPECT_EQ(orientation, 1);
  const int before = pos;
  // A value off the axis leaves the line; one inside moves it.
  EXPECT_EQ(MoveGraphLine(hwnd_, 1, 250), 1);
  ASSERT_TRUE(GraphLineAt(hwnd_, 1, &pos, &orientation));
  EXPECT_EQ(pos, before);
  EXPECT_EQ(MoveGraphLine(hwnd_, 1, 60), 1);
  ASSERT_TRUE(GraphLineAt(hwnd_, 1, &pos, &orientation));
  EXPECT_GT(pos, before);
  const int third = [&] {
    int p, o;
    GraphLineAt(hwnd_, 2, &p, &o);
    return p;
  }();
  EXPECT_EQ(DeleteGraphLine(hwnd_, 0), 1);
  EXPECT_EQ(InspectGraph(hwnd_).lineCount, 2);
  ASSERT_TRUE(GraphLineAt(hwnd_, 0, &pos, &orientation));
  EXPECT_EQ(orientation, 1);
  ASSERT_TRUE(GraphLineAt(hwnd_, 1, &pos, &orientation));
  EXPECT_EQ(pos, third);
  // Clearing the points keeps lines; clearing all empties every store.
  EXPECT_EQ(ClearGraph(hwnd_, 0), 1);
  EXPECT_EQ(InspectGraph(hwnd_).lineCount, 2);
  EXPECT_EQ(ClearGraph(hwnd_, 3), 1);
  EXPECT_EQ(InspectGraph(hwnd_).lineCount, 2);
  EXPECT_EQ(ClearGraph(hwnd_, kClearAll), 1);
  EXPECT_EQ(InspectGraph(hwnd_).lineCount, 0);
}

TEST_F(InventoryLineGraph, FontIsTakenOnlyBeforeSetupAndResetStartsAgain) {
  HFONT big = CreateFont(30, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Tms Rmn");
  const int systemHeight = InspectGraph(hwnd_).lineHeight;
  SetGraphFont(hwnd_, big);
  const int bigHeight = InspectGraph(hwnd_).lineHeight;
  EXPECT_GT(bigHeight, systemHeight);
  ASSERT_EQ(SetGraph(hwnd_, 0, 100, 0, 100, 1, 0, 2, 0, 3, 1, 0, 0, 0, 0, 0), 1);
  SetGraphFont(hwnd_, nullptr);
  EXPECT_EQ(InspectGraph(hwnd_).lineHeight, bigHeight);
  ResetGraph(hwnd_);
  GraphSnapshot g = InspectGraph(hwnd_);
  EXPECT_FALSE(g.defined);
  EXPECT_EQ(g.rozurCount, 0);
  EXPECT_EQ(g.lineHeight, bigHeight);  // kept until the next font
  SetGraphFont(hwnd_, nullptr);
  EXPECT_LT(InspectGraph(hwnd_).lineHeight, bigHeight);
  DeleteObject(big);
}

TEST_F(InventoryLineGraph, ScrollingStopsAtItsEnds) {
  // Scrolling mode: ten-unit ticks over 0 to 400 do not fit in 400 pixels.
  ASSERT_EQ(SetGraph(hwnd_, 0, 400, 0, 100, 1, 0, 2, 0, 3, 0, 1, 0, 0, 0, 10), 1);
  GraphSnapshot g = InspectGraph(hwnd_);
  ASSERT_GT(g.scrollMax, 0);
  SendMessage(hwnd_, WM_HSCROLL, SB_PAGELEFT, 0);
  EXPECT_EQ(InspectGraph(hwnd_).scrollPos, 0);
  SendMessage(hwnd_, WM_HSCROLL, SB_RIGHT, 0);
  g = InspectGraph(hwnd_);
  EXPECT_EQ(g.scrollPos, g.scrollMax);
  const int offset = g.scrollOffset;
  SendMessage(hwnd_, WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_EQ(InspectGraph(hwnd_).scrollOffset, offset);
  SendMessage(hwnd_, WM_HSCROLL, SB_LINELEFT, 0);
  EXPECT_EQ(InspectGraph(hwnd_).scrollPos, g.scrollMax - 1);
  UpdateWindow(hwnd_);
}

// Scrolling moves what is painted and repaints only the uncovered band; the
// picture must be the one a full repaint at the new position gives, but for
// the dash phase of a horizontal marker line (its dashes move with the
// picture) and a few pixels where joining segments meet at the band's edge
// or at the Y axis.
TEST_F(InventoryLineGraph, ScrolledPictureMatchesAFullRepaint) {
  ASSERT_EQ(SetGraph(hwnd_, 0, 400, 0, 100, 4, 120, 2, 3, 3, 1, 1, 1, 0, 0, 10), 1);
  ASSERT_GT(InspectGraph(hwnd_).scrollMax, 2);
  int dashedRow = 0, orientation = 0;
  ASSERT_TRUE(GraphLineAt(hwnd_, 0, &dashedRow, &orientation));
  ASSERT_EQ(orientation, 0);
  UpdateWindow(hwnd_);
  struct Step {
    int code;
    const char* name;
  };
  const Step steps[] = {{SB_LINERIGHT, "line right"}, {SB_PAGERIGHT, "page right"},
                        {SB_LINERIGHT, "line right"}, {SB_LINELEFT, "line left"},
                        {SB_PAGELEFT, "page left"},   {SB_RIGHT, "right end"},
                        {SB_LINELEFT, "line left"},   {SB_LEFT, "left end"}};
  int lastPos = 0;
  for (const Step& step : steps) {
    SendMessage(hwnd_, WM_HSCROLL, static_cast<WPARAM>(step.code), 0);
    const int pos = InspectGraph(hwnd_).scrollPos;
    EXPECT_NE(pos, lastPos) << step.name;
    lastPos = pos;
    UpdateWindow(hwnd_);
    const QImage* shown = WindowClientImage(hwnd_);
    ASSERT_NE(shown, nullptr);
    const QImage scrolled = shown->copy();
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
    const QImage repainted = WindowClientImage(hwnd_)->copy();
    int differ = 0;
    for (int y = 0; y < scrolled.height(); ++y) {
      if (y == dashedRow) continue;
      for (int x = 0; x < scrolled.width(); ++x)
        if (scrolled.pixel(x, y) != repainted.pixel(x, y)) ++differ;
    }
    EXPECT_LE(differ, 30) << step.name << " to position " << pos;
  }
}

}  // namespace line_graph_test
