// The page printers: where they leave the print position and what they keep.
#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/pages/page_surface.h"

namespace controlchart::testing {
namespace {

namespace gui = platform::gui;

// A pixel counts as ink when its colour, with the alpha byte masked off, is not pure white, so the
// tests that use this rely on a canvas that starts out white. Both corners belong to the area
// searched.
bool HasInk(const gui::Canvas& c, int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y)
      if ((c.image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

// The font is recorded after BodyFont and MoveTo, so a symbol printer that switches type has to
// put it back before it returns. Only X may change, and it must grow.
TEST(PagePrinters, SymbolsKeepTheFontAndTheLineAndMoveRight) {
  for (const char* key : {"s", "R", "z", "n", "a", "b", "="}) {
    gui::Canvas canvas(300, 100);
    PageSurface page(canvas, PageFactors::ForFontFactor(1.28f));
    page.BodyFont();
    page.MoveTo(20, 40);
    const gui::FontSpec before = page.CurrentFont();
    PrintMathSymbol(page, key);
    EXPECT_EQ(page.CurrentFont(), before) << key;
    EXPECT_EQ(page.Y(), 40) << key;
    EXPECT_GT(page.X(), 20) << key;
  }
}

TEST(PagePrinters, RaisedCommaKeepsTheTypeInForce) {
  gui::Canvas canvas(200, 60);
  PageSurface page(canvas, PageFactors());
  page.SmallFont();
  page.MoveTo(10, 20);
  PrintRaisedComma(page);
  EXPECT_DOUBLE_EQ(page.CurrentFont().size, 8.25);
  EXPECT_EQ(page.Y(), 20);
}

// The numerator is the wider text, so its width alone decides where X ends: 20 plus that width,
// within half a unit. The extents come in print order, numerator first, and may overlap by less
// than one unit.
TEST(PagePrinters, StackedFractionEndsAtItsRule) {
  gui::Canvas canvas(300, 100);
  PageSurface page(canvas, PageFactors());
  page.BodyFont();
  page.MoveTo(20, 40);
  PrintStackedFraction(page, "224.9360", "15");
  EXPECT_NEAR(page.X(), 20 + page.TW("224.9360"), 0.5);
  ASSERT_EQ(page.TextExtents().size(), 2u);
  EXPECT_LT(page.TextExtents()[0].rect.bottom(), page.TextExtents()[1].rect.top() + 1);
}

// The first line ends at x 40, so ink must lie from 41 on and none at 38 or below.
TEST(PagePrinters, ArrowHeadOfALineGoingLeftLiesRightOfItsTip) {
  gui::Canvas canvas(100, 100);
  PageSurface page(canvas, PageFactors());
  DrawArrowHead(page, 80, 60, 40, 50, 0);
  EXPECT_TRUE(HasInk(canvas, 41, 40, 55, 62));
  EXPECT_FALSE(HasInk(canvas, 20, 30, 38, 70));
  gui::Canvas vertical(100, 100);
  PageSurface down(vertical, PageFactors());
  DrawArrowHead(down, 50, 10, 50, 60, 0);  // tip 9 above the end, strokes 10 further back
  EXPECT_TRUE(HasInk(vertical, 46, 40, 54, 51));
  EXPECT_FALSE(HasInk(vertical, 40, 53, 60, 70));
}

// The second text starts at 180 on a surface 200 wide and runs over the right edge, so it alone is
// reported.
TEST(PagePrinters, TextOutsideTheSurfaceIsFound) {
  gui::Canvas canvas(200, 50);
  PageSurface page(canvas, PageFactors());
  page.BodyFont();
  page.MoveTo(5, 5);
  page.Print("inside");
  page.MoveTo(180, 5);
  page.Print("cut off at the edge");
  ASSERT_EQ(page.TextOutside().size(), 1u);
  EXPECT_EQ(page.TextOutside()[0].text, "cut off at the edge");
}

}  // namespace
}  // namespace controlchart::testing
