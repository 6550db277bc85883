/*
 * Checks the areas under the normal curve and the labels drawn from them. NormalAreaToZ gives the
 * area from the centre to z, NormalAreaBetween combines two such areas under a rounding rule, and
 * PrepareRozur turns bounds into positions and label texts. The remaining tests cover the placing
 * of labels so that they do not collide.
 */
#include "shell/stats/normal_area.h"

#include <gtest/gtest.h>

#include "shell/frame/language.h"

namespace shell {
namespace {

TEST(NormalAreaToZ, SimpsonWithTenIntervals) {
  EXPECT_EQ(Format(NormalAreaToZ(1.0f), "0.0000"), "0.3413");
  EXPECT_EQ(Format(NormalAreaToZ(1.96f), "0.0000"), "0.4750");
  EXPECT_EQ(Format(NormalAreaToZ(3.0f), "0.0000"), "0.4986");
  EXPECT_EQ(NormalAreaToZ(0.0f), 0.0f);
}

TEST(NormalAreaBetween, TableOfCases) {
  struct Case {
    float z1, z2, expected;
  };
  // A bound of -4 or 4 counts as the end of the curve and gives exactly 0.5, where the true area
  // is about 0.49997. For 1 to 1.96 the result is 0.4750 - 0.3413 = 0.1337.
  const Case cases[] = {
      {0, 1.96f, 0.4750f},
      {-1.96f, 1.96f, 0.9500f},
      {-1.645f, 1.645f, 0.9000f},
      {0, 2.0f, 0.4772f},
      {0, 1.0f, 0.3413f},
      {-4, 0, 0.5f},
      {0, 4, 0.5f},
      {0, 0, 0.0f},
      {-4, 4, 1.0f},
      {1.0f, 1.96f, 0.1337f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(NormalAreaBetween(c.z1, c.z2), c.expected, 1e-6) << c.z1 << " " << c.z2;
}

TEST(NormalAreaBetween, ChartRuleOfThirtyIntervals) {
  // The c-chart's rule: 30 intervals, the bounds' areas rounded to 3 and 4
  // places with RoundToPlaces.
  AreaRule rule{30, 3, 4, true, 13};
  // The lower bound's area is rounded to 3 places and the upper one's to 4: 0.4750 - 0.341 =
  // 0.134, not 0.1337.
  EXPECT_NEAR(NormalAreaBetween(1.0f, 1.96f, rule), 0.134f, 1e-6);
  EXPECT_NEAR(NormalAreaBetween(0, 1.96f, rule), 0.475f, 1e-6);
  EXPECT_EQ(NormalAreaBetween(-4, 4, rule), 1.0f);
}

// The first four numbers are two occupied spans, 10 to 20 and 40 to 50; the last two are the new
// label's start and width. Only its two ends are tested, so 5 to 35 passes although it covers the
// first span.
TEST(LabelSpanIsFree, StrictStartInclusiveEnd) {
  EXPECT_TRUE(LabelSpanIsFree(10, 20, 40, 50, 0, 5));
  EXPECT_FALSE(LabelSpanIsFree(10, 20, 40, 50, 15, 2));   // starts inside
  EXPECT_TRUE(LabelSpanIsFree(10, 20, 40, 50, 20, 5));    // starts at the end: free
  EXPECT_FALSE(LabelSpanIsFree(10, 20, 40, 50, 5, 5));    // ends at the start
  EXPECT_FALSE(LabelSpanIsFree(10, 20, 40, 50, 30, 10));  // ends on the second
  EXPECT_TRUE(LabelSpanIsFree(10, 20, 40, 50, 5, 30));    // encloses a label
}

TEST(PrepareRozur, PositionsAndAreaLabels) {
  RozurArguments r = PrepareRozur(0, 4, 0, 0, "0", "1", "0");
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.leftPosition, 500);
  EXPECT_EQ(r.rightPosition, 500);
  EXPECT_EQ(r.middleLabel, ".0");
  EXPECT_EQ(r.leftLabel, "0");
  r = PrepareRozur(0, 4, 0, 1.96f, "0", "1", "0");
  EXPECT_EQ(r.middleLabel, ".475");
  // Positions run from 0 to 1000 with the centre at 500, so 1.96 on a half-axis of 4 lands at 500
  // + 1.96 / 4 * 500 = 745.
  EXPECT_EQ(r.rightPosition, 745);
  r = PrepareRozur(0, 1000, -1.96f, 1.96f, "1", "0", "1");
  EXPECT_TRUE(r.infinityEnds);
  // The left tail is what remains of its half: 0.5 - 0.475 = 0.025.
  EXPECT_EQ(r.leftLabel, ".025");
  // Bounds are refused when one lies beyond the axis, here 4.5 past 4, or when they are in reverse
  // order, as below.
  EXPECT_FALSE(PrepareRozur(0, 4, 3.5f, 4.5f, "0", "1", "0").valid);
  EXPECT_FALSE(PrepareRozur(0, 4, 1, 0, "0", "1", "0").valid);
}

TEST(RozurBoundText, PlainOrThreeDecimals) {
  EXPECT_EQ(RozurBoundText(0), " 0");
  EXPECT_EQ(RozurBoundText(-2), "-2");
  EXPECT_EQ(RozurBoundText(1.96f), "1.96");
  EXPECT_EQ(RozurBoundText(-1.6449f), "-1.645");
}

TEST(PrepareRozur, AreaLabelsInAProgramsFormat) {
  const RozurArguments r = PrepareRozur(0, 4, -4, 0, "0", "1", "0", AreaRule{}, "0.0000");
  EXPECT_EQ(r.middleLabel, "0.5000");
}

// The labels of a curve labelled at its bounds alone (axis -4..4 on a base
// line of 200 pixels from x 100, every character 6 pixels wide).
TEST(PlanBoundLabels, EndsUnlabelledCentreBlackOthersRedAndTouchingLabelsStacked) {
  const auto width = [](const std::string& t) { return 6.0 * static_cast<double>(t.size()); };
  using Colour = BoundLabel::Colour;
  auto plan = [&](float z1, float z2) {
    return PlanBoundLabels(z1, z2, 0, 4, 100, 50, 200, width, 6, 10);
  };
  std::vector<BoundLabel> l = plan(0, 0);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].text, "0");
  EXPECT_EQ(l[0].colour, Colour::Current);
  // Zero falls in the middle of the base line, at x 200, and the 6-pixel text is centred on it.
  EXPECT_DOUBLE_EQ(l[0].left, 200 - 3);
  EXPECT_DOUBLE_EQ(l[0].top, 55);

  l = plan(-4, 1.67f);
  ASSERT_EQ(l.size(), 1u) << "no label at the left end";
  EXPECT_EQ(l[0].text, "1.67");
  EXPECT_EQ(l[0].colour, Colour::Red);

  l = plan(-4, 4);
  EXPECT_TRUE(l.empty());

  // These bounds lie only 0.1 / 8 * 200 = 2.5 pixels apart, less than the width of a label, so the
  // second moves down.
  l = plan(0.5f, 0.6f);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].colour, Colour::Red);
  EXPECT_DOUBLE_EQ(l[0].top, 55);
  EXPECT_DOUBLE_EQ(l[1].top, 55 + 7.5) << "the second would touch the first";

  l = plan(-2, 2);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].text, "-2");
  EXPECT_EQ(l[1].text, "2");
  EXPECT_DOUBLE_EQ(l[1].top, 55);
  l = plan(-1, 0);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].colour, Colour::Black);
}

}  // namespace
}  // namespace shell
