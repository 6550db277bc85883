// The page printer's places for the lines around a drawing: a line that
// would run into a drawing placed before it goes on below it, a drawing
// after a line that ends stands below that line, and a page too long for
// its surface closes up its empty lines.

#include "tutors/network/lib/page_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/canvas.h"

namespace network::pages {
namespace {

using shell::PageFactors;
using shell::PageSurface;

// Two drawings on the page and one in the drawing box.
constexpr PageDrawing kForward{1};
constexpr PageDrawing kBackward{2};
constexpr PageDrawing kInBox{3, true};

// The rectangles of the printed texts that hold `word`.
std::vector<QRectF> textsWith(const PageSurface& page, const std::string& word) {
  std::vector<QRectF> found;
  for (const shell::TextExtent& t : page.TextExtents())
    if (t.text.find(word) != std::string::npos) found.push_back(t.rect);
  return found;
}

TEST(PagePrinter, LinesKeepClearOfTheDrawingsBeforeThemAndABoxStandsBelowTheLineItFollows) {
  platform::gui::Canvas canvas(600, 400);
  PageSurface page(canvas, PageFactors::ForFontFactor(1));
  std::vector<QRectF> placedBoxes;
  PageDrawings drawings;
  drawings.boxSize = [](PageDrawing) { return std::pair{120.0, 80.0}; };
  drawings.drawBox = [&](PageDrawing, double left, double top) {
    placedBoxes.emplace_back(left, top, 120, 80);
    return placedBoxes.back();
  };
  // A page drawing at (300, 0) covering 200 x 100 pixels.
  drawings.drawOnPage = [](PageDrawing, double x, double y) { return QRectF(x, y, 200, 100); };
  Page p;
  p.lines.push_back(DrawingAt(kBackward, DrawPlace::Fixed, 300, 0, true));
  p.lines.push_back(Col(5, "short beside"));
  p.lines.push_back(Col(5, "a long line that runs on to the right of the page and its drawing"));
  Line sum = Col(5, "the line a box follows");
  sum.drawing = kInBox;
  sum.place = DrawPlace::FromColumn;
  sum.drawColumn = 4;
  sum.drawX = 100;
  sum.drawY = 2;
  p.lines.push_back(sum);
  PrintPage(page, p, drawings, 1);

  const QRectF drawing(300, 0, 200, 100);
  ASSERT_EQ(textsWith(page, "short").size(), 1u);
  EXPECT_LT(textsWith(page, "short")[0].top(), drawing.bottom());  // it stays beside
  ASSERT_EQ(textsWith(page, "long").size(), 1u);
  EXPECT_GE(textsWith(page, "long")[0].top(), drawing.bottom());
  ASSERT_EQ(textsWith(page, "follows").size(), 1u);
  ASSERT_EQ(placedBoxes.size(), 1u);
  EXPECT_GE(placedBoxes[0].top(), textsWith(page, "follows")[0].bottom());
}

TEST(PagePrinter, APageTooLongForItsSurfaceClosesUpItsEmptyLines) {
  Page p;
  for (int i = 0; i < 6; ++i) {
    p.lines.push_back(Col(5, "line " + std::to_string(i)));
    p.lines.push_back(Blank());
  }
  p.lines.push_back(Col(5, "the last line"));
  const auto lastFoot = [&](int height) {
    platform::gui::Canvas canvas(400, height);
    PageSurface page(canvas, PageFactors::ForFontFactor(1));
    const PrintedExtent extent = PrintPage(page, p, {}, 1);
    const std::vector<QRectF> last = textsWith(page, "last");
    EXPECT_EQ(last.size(), 1u) << height;
    EXPECT_EQ(textsWith(page, "line 0").size(), 1u) << "printed once, at " << height;
    return std::pair{last.empty() ? 0.0 : last[0].bottom(), extent.bottom};
  };
  const auto [tall, tallExtent] = lastFoot(400);
  ASSERT_GT(tall, 150);
  // A surface a little shorter than the page: the page fits once closed up.
  const int shorter = static_cast<int>(tall) - 20;
  const auto [closed, closedExtent] = lastFoot(shorter);
  EXPECT_LE(closed, shorter);
  EXPECT_LE(closedExtent, shorter);
  EXPECT_GT(closed, tall - 6 * 10);  // the lines keep their own height
}

// A drawing at a fixed left takes its top from the print position unless it
// is fixed to the page's top: the two graphs of a page each stand under
// their own line.
TEST(PagePrinter, AFixedDrawingFollowsThePrintPositionUnlessItsTopIsFixed) {
  platform::gui::Canvas canvas(600, 400);
  PageSurface page(canvas, PageFactors::ForFontFactor(1));
  std::vector<double> tops;
  PageDrawings drawings;
  drawings.drawOnPage = [&](PageDrawing, double x, double y) {
    tops.push_back(y);
    return QRectF(x, y, 10, 10);
  };
  Page p;
  p.lines.push_back(Col(5, "the first graph"));
  p.lines.push_back(DrawingAt(kForward, DrawPlace::Fixed, 100, 0, false));
  for (int i = 0; i < 3; ++i) p.lines.push_back(Blank());
  p.lines.push_back(Col(5, "the second graph"));
  p.lines.push_back(DrawingAt(kBackward, DrawPlace::Fixed, 100, 0, false));
  p.lines.push_back(DrawingAt(kBackward, DrawPlace::Fixed, 400, -30, true));
  PrintPage(page, p, drawings, 1);
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(tops[0], textsWith(page, "first")[0].top() + page.LineHeight());
  EXPECT_EQ(tops[1], textsWith(page, "second")[0].top() + page.LineHeight());
  EXPECT_EQ(tops[2], -30);
}

}  // namespace
}  // namespace network::pages
