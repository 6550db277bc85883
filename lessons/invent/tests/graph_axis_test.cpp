// The line-graph window's axis layout, tick labels and curve sampling.
#include <gtest/gtest.h>

#include "lessons/invent/engine/graph_axis.h"
#include "lessons/invent/tests/ledger_fixture.h"

namespace graph_axis_test {
using namespace inventory;
using inventory_test::TestLedger;

// Checks the axis code from the bottom up: the digit strings of numbers, then tick counts and
// label texts, then ScaleAxis, which combines a range and a pixel span into steps, and last the
// curve samples placed on finished axes. The expected values are worked out by hand, and the cases
// share no state. Label and scaling cases take their number services from TestLedger.
TEST(InventoryGraphAxis, FixedDigitsAsTheRunTimeGivesThem) {
  struct Case {
    double v;
    const char* digits;
    int point, negative;
  };
  // The digits run to eight decimals with leading zeros dropped, and point says where the decimal
  // point falls: 0.05 leaves 5000000 with point -1. Zero keeps all eight zeros.
  const Case cases[] = {{123.45, "12345000000", 3, 0},
                        {0.05, "5000000", -1, 0},
                        {0.25, "25000000", 0, 0},
                        {-7.5, "750000000", 1, 1},
                        {0, "00000000", 0, 0}};
  for (const Case& c : cases) {
    const FixedDigitsResult r = FixedDigits(c.v);
    EXPECT_EQ(r.digits, c.digits) << c.v;
    EXPECT_EQ(r.point, c.point) << c.v;
    EXPECT_EQ(r.negative, c.negative) << c.v;
  }
}

TEST(InventoryGraphAxis, TickCountsPreferShortStepsWithSmallLeadingDigits) {
  const LedgerMath m = TestLedger();
  struct Case {
    double range;
    int maxTicks, ticks;
  };
  // For 0.6 and at most five ticks, the steps 0.2, 0.15 and 0.12 lead with 20, 15 and 12, so five
  // ticks win. A single tick over the range 1 would lead with 10, yet four are expected.
  const Case cases[] = {{1000, 11, 10}, {90, 7, 6},   {1, 4, 4},    {123.4, 2, 2},
                        {77, 1, 1},     {1500, 8, 6}, {0.6, 5, 5}, {25000, 12, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(NiceTickCount(c.range, c.maxTicks, m), c.ticks) << c.range << " / " << c.maxTicks;
  }
  // Two leading digits are compared whatever the magnitude, so a step of 5 counts as 50 and loses
  // to 0.25.
  EXPECT_DOUBLE_EQ(TickMantissa(100), 10);
  EXPECT_DOUBLE_EQ(TickMantissa(0.25), 25);
  EXPECT_DOUBLE_EQ(TickMantissa(5), 50);
}

TEST(InventoryGraphAxis, LabelWidthsAndTexts) {
  const LedgerMath m = TestLedger();
  EXPECT_EQ(ValueDigits(0, 200), 3);
  EXPECT_EQ(ValueDigits(0, 2.05), 4);
  EXPECT_EQ(ValueDigits(-50, 50), 3);
  EXPECT_EQ(TickLabelChars(0, 1000, 10, m), 4);
  // Quarters: the count leaves the point out, and the label still gets its
  // two decimals from the place of the point (.25).
  EXPECT_EQ(TickLabelChars(0, 1, 4, m), 2);
  struct Case {
    double v;
    int chars;
    const char* text;
  };
  // The count limits significant digits, not the length of the text: 123456 at five becomes
  // 123460, six characters long.
  const Case cases[] = {{123456, 5, "123460"}, {12.5, 4, "12.5"}, {0.25, 3, ".25"},
                        {3, 3, "3"},           {0, 4, "0"},       {1000, 4, "1000"}};
  for (const Case& c : cases) EXPECT_EQ(FormatTickLabel(c.v, c.chars, m), c.text) << c.v;
}

TEST(InventoryGraphAxis, ScalingBothAxes) {
  const LedgerMath m = TestLedger();
  GraphAxis y;
  y.min = 0;
  y.max = 3000;
  y.pixelStart = 300;
  y.pixelEnd = 9;
  const int ticks = ScaleAxis(y, kVertical, 8, 16, m);
  // 291 / 17 allows 17 ticks; of the whole steps 200, 250, ... 1000 the one
  // with the smallest leading digits (10) wins.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(y.pixelEnd, 300 - (291 + 1));
  EXPECT_DOUBLE_EQ(y.tickStep, 1000);
  EXPECT_DOUBLE_EQ(y.tickSpacing, 97);
  EXPECT_EQ(y.stagger, 0);

  GraphAxis x;
  x.min = 0;
  x.max = 1000;
  x.pixelStart = 40;
  x.pixelEnd = 340;
  x.stagger = 1;
  const int xt = ScaleAxis(x, kHorizontal, 8, 16, m);
  // 300 pixels hold eight labels of five characters: of 125, 200, 250 and
  // 333.3 the step 200 is short and smallest.
  EXPECT_EQ(xt, 5);
  EXPECT_DOUBLE_EQ(x.tickStep, 200);
  EXPECT_EQ(x.labelChars, 4);
  EXPECT_EQ(x.stagger, 0);
  EXPECT_EQ(x.pixelEnd, 341);

  // Pixels and values.
  std::int32_t px = -1;
  // ValueToPixel counts from the axis start, so 1000 gives 300 and not 340, while PixelToValue
  // below takes a window pixel with the start included.
  EXPECT_TRUE(ValueToPixel(x, 1000, &px, m));
  EXPECT_EQ(px, 300);
  EXPECT_FALSE(ValueToPixel(x, 1000.000001, &px, m));
  EXPECT_FALSE(ValueToPixel(x, -0.5, &px, m));
  EXPECT_TRUE(ValueToPixel(x, 250, &px, m));
  EXPECT_EQ(px, 75);
  EXPECT_DOUBLE_EQ(PixelToValue(x, 40 + 150), 500);
  EXPECT_DOUBLE_EQ(PixelToValue(y, 300 - 97), 1000);
}

double Line(double x) { return x; }

TEST(InventoryGraphAxis, CurveSamplesAndGaps) {
  const LedgerMath m = TestLedger();
  // Ten units span 10 pixels on x but 20 on y, so Line at x lands on row 200 - 2x.
  GraphAxis x{0, 100, 0, 100, 10, 10, 3, 0, 1};
  GraphAxis y{0, 50, 200, 100, 10, 20, 2, 0, 1};
  GraphRozur curve;
  curve.function = &Line;
  curve.start = 0;
  curve.end = 60;
  curve.step = 1;
  ASSERT_TRUE(SampleRozur(curve, x, y, m));
  EXPECT_EQ(curve.sampleCount, 60);
  EXPECT_EQ(curve.samples[0], 200);
  EXPECT_EQ(curve.samples[25], 200 - 50);  // x = 25 is y = 25: 2.5 ticks of 20 pixels
  EXPECT_EQ(curve.samples[50], 100);
  EXPECT_EQ(curve.samples[51], -1);  // above the Y range: a gap
  curve.step = 7;
  ASSERT_TRUE(SampleRozur(curve, x, y, m));
  EXPECT_EQ(curve.sampleCount, 9);  // pixels 0, 7, ... 56
  EXPECT_EQ(curve.samples[8], -1);
  // The index is a sample number, not a pixel: sample 7 lies at pixel 49, hence row 200 - 98.
  EXPECT_EQ(curve.samples[7], RozurSampleAt(curve, 7, x, y, m));
  EXPECT_EQ(curve.samples[7], 200 - 98);
}

}  // namespace graph_axis_test
