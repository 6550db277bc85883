// Where the Tutor window's pages put the parts of a stacked fraction and
// the cell of a table excerpt, as geometry.
#include <gtest/gtest.h>

#include "tutors/failuretime/gausslife/page_curves.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace page_layout_test {

TEST(StackedFraction, TheNumeratorIsRaisedAndTheDenominatorCentredUnderIt) {
  // A line at y 1000 with text 200 high: "T - mu" 600 wide over "sigma" 100 wide.
  const failuretime::FractionLayout f = failuretime::LayOutFraction(500, 1000, 200, 600, 100);
  EXPECT_DOUBLE_EQ(f.numeratorX, 500);
  EXPECT_DOUBLE_EQ(f.numeratorY, 900);
  EXPECT_DOUBLE_EQ(f.ruleY, 1100);
  EXPECT_DOUBLE_EQ(f.ruleEnd, 1100);
  EXPECT_DOUBLE_EQ(f.denominatorX, 750);
  EXPECT_DOUBLE_EQ(f.denominatorY, 1100);
  EXPECT_DOUBLE_EQ(f.endX, 1100);
  // A denominator wider than the numerator: the rule stays the numerator's
  // width, what follows goes on after the denominator.
  const failuretime::FractionLayout wide = failuretime::LayOutFraction(0, 0, 200, 100, 300);
  EXPECT_DOUBLE_EQ(wide.ruleEnd, 100);
  EXPECT_DOUBLE_EQ(wide.denominatorX, -100);
  EXPECT_DOUBLE_EQ(wide.endX, 300);
}

TEST(TableExcerpt, PicksOutTheColumnOfTheHundredthsAndTheRowOfZ) {
  // Column 0.08 is the ninth; row 1.2 stands 0.4 of the way down the body,
  // less one text height.
  const gausslife::ExcerptCell c = gausslife::LayOutExcerpt(100, 1000, 0.08f, 1.2f, 90);
  EXPECT_DOUBLE_EQ(c.left, 100 + 300 + 8 * 400);
  EXPECT_NEAR(c.top, 1000 + 200 + (2000 - 90) * 0.4, 1e-3);
  // The negative rows of Table 2 run from -3.0 at the top to 0.0 at the foot.
  const struct {
    float row;
    double share;
  } kRows[] = {{0.6f, 0.2}, {3.0f, 1.0}, {-3.0f, 0.0}, {-1.2f, 0.6}};
  for (const auto& r : kRows)
    EXPECT_NEAR(gausslife::LayOutExcerpt(0, 0, 0.0f, r.row, 0).top, 200 + 2000 * r.share, 1e-3)
        << r.row;
}

TEST(TableExcerpt, TheColumnWidensAboutItsMiddleForAWideValueWithinTheBody) {
  struct Case {
    float column;
    double valueWidth, left, width;
  };
  // A value narrower than the column keeps it; a wider one (with a blank of
  // 20 on each side) widens it about its middle, but never out of the body
  // (300 to 4300).
  const Case cases[] = {
      {0.08f, 300, 3500, 400}, {0.08f, 460, 3450, 500}, {0.04f, 560, 1800, 600},
      {0.00f, 560, 300, 600},  {0.09f, 560, 3700, 600},
  };
  for (const Case& c : cases) {
    const gausslife::ExcerptCell cell =
        gausslife::LayOutExcerpt(0, 0, c.column, 1.2f, 90, c.valueWidth, 20);
    EXPECT_DOUBLE_EQ(cell.left, c.left) << c.column << " " << c.valueWidth;
    EXPECT_DOUBLE_EQ(cell.width, c.width) << c.column << " " << c.valueWidth;
  }
}

}  // namespace page_layout_test
