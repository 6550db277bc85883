// Measuring and placement: parenthesis insets, root and exponent heights,
// fractions, the alignment codes and the scale modes.

#include <gtest/gtest.h>

#include "exprview/reading.h"
#include "exprview/tests/test_support.h"

namespace exprview::testing {
namespace {

// The exponent-size test changes the shared resolution factor, which would alter the sizes other
// tests expect if it were not reset.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }
};

// Tokens count from 1, so 0 can mean "not found". Passing the last hit plus one as from finds the
// next token of that kind.
int find(const Layout& layout, Kind kind, int from = 1) {
  for (int i = from; i <= layout.count(); ++i)
    if (layout.token(i).kind == kind) return i;
  return 0;
}

TEST_F(LayoutTest, ParenInsetIsTheDepthOfTheArc) {
  // The inset does not simply grow with the height: 2 gives 2 but 3 gives 1, and 16 and 20 share
  // 3. Heights of 1 and less give 0.
  const std::vector<std::pair<Px, Px>> cases = {{-5, 0}, {0, 0},  {1, 0},  {2, 2},
                                                {3, 1},  {16, 3}, {20, 3}, {32, 5}};
  for (const auto& [height, inset] : cases) EXPECT_EQ(parenInset(height), inset) << height;
}

TEST_F(LayoutTest, ParenthesesTakeTheirInsetAndPadding) {
  RecordingDevice dc;
  // A token's index is the 1-based position of its byte in the markup: in "^[(a)^]" the caret is
  // 1, "[" is 2, "(" is 3 and ")" is 5. The indexes in the other tests are counted the same way.
  const auto layout = layoutOf(dc, "^[(a)^]");
  EXPECT_EQ(layout->token(3).width, 4);  // ParenInset(16) + 1
  EXPECT_EQ(layout->token(5).width, 5);  // ParenInset(16) + 2
  // An empty "()" has a height of 0 and no inset.
  RecordingDevice empty;
  EXPECT_EQ(layoutOf(empty, "^[()^]")->token(3).width, 1);
}

// A root over plain text is as tall as its content. Only one that holds another root grows, here
// from 16 to 22, by a gap of 3 counted twice.
TEST_F(LayoutTest, ARootHoldingARootIsTallerByTwoRootGaps) {
  RecordingDevice plain, nested;
  const auto one = layoutOf(plain, "^[^Sa^Q^]");
  const auto two = layoutOf(nested, "^[^S^Sa^Q^Q^]");
  EXPECT_EQ(one->token(4).height, 16);
  EXPECT_EQ(two->token(6).height, 16);      // the inner root: as tall as "a"
  EXPECT_EQ(two->token(4).height, 16 + 6);  // RootGap = Nearest(16 / 5)
}

TEST_F(LayoutTest, DenominatorCharactersAreTallerAndSlashInExponentIsPlain) {
  RecordingDevice dc;
  const auto fraction = layoutOf(dc, "^[^[a/b^]^]");
  EXPECT_EQ(fraction->token(5).height, 16);
  // With an exponent size of 11, 11 / 4 = 2.75 rounds to 3, so the denominator is 19 tall.
  EXPECT_EQ(fraction->token(7).height, 16 + 3);  // + Nearest(ExponentSize / 4)
  RecordingDevice exp;
  const auto slash = layoutOf(exp, "^[x^Ea/b^X^]");
  // Byte 7 is the slash. Inside an exponent it stays a plain character, 11 / 2 = 5 pixels wide in
  // integer division, and mainBar() is -1 as there is no fraction bar.
  const int bar = 7;
  EXPECT_EQ(slash->token(bar).kind, Kind::Plain);
  EXPECT_EQ(slash->token(bar).width, 5);  // the exponent font's average width
  EXPECT_EQ(slash->mainBar(), -1);
}

TEST_F(LayoutTest, ExponentSizeFollowsTheRequestTheFontAndTheFactor) {
  struct Case {
    std::int16_t requested;
    float factor;
    int expected;
  };
  // With factor 0, requests of 16 and 30 both end at 14. The factor is no plain multiplier: for a
  // request of 11, 1.05 gives 16 but 1.25 gives 15, and with factor 1.0 the request of 12 stays
  // while 11 becomes 14. Hence a table and not a formula.
  for (const Case c : {Case{11, 0.0f, 11}, Case{16, 0.0f, 14}, Case{30, 0.0f, 14},
                       Case{11, 1.0f, 14}, Case{11, 1.25f, 15}, Case{11, 1.05f, 16},
                       Case{11, 1.6f, 19}, Case{11, 1.28f, 19}, Case{12, 1.0f, 12}}) {
    resetSettings();
    ExprView().SetResolutionFactor(c.factor);
    RecordingDevice dc;
    Call call{"^[x^E2^X^]"};
    call.exponentSize = c.requested;
    ASSERT_TRUE(display(dc, call).result);
    ASSERT_EQ(dc.calls.size(), 2u);
    // The space in front makes the whole height match; without it, an expected 4 would also be
    // found in "14/".
    EXPECT_NE(dc.calls[1].find(" " + std::to_string(c.expected) + "/MS Sans Serif"),
              std::string::npos)
        << c.requested << " " << c.factor << ": " << dc.calls[1];
  }
}

TEST_F(LayoutTest, ExponentIsRaisedByAFifthAndWhatFollowsIsCentredOnIt) {
  RecordingDevice dc;
  const auto layout = layoutOf(dc, "^[x^E2^X+^]", 0, 10, 50);
  const Token& x = layout->token(3);
  const Token& two = layout->token(6);
  const Token& plus = layout->token(9);
  EXPECT_EQ(two.left, x.left + x.width);
  // The raise is 11 / 5 = 2.2 pixels and is rounded only after the subtraction: a top of 50 would
  // give 47.8, so 48.
  EXPECT_EQ(two.top, nearest(double(x.top) - 11.0 / 5));
  EXPECT_EQ(plus.left, two.left + two.width);
  // The plus does not go back to the line of x; half the difference in height puts its middle on
  // the middle of the exponent.
  EXPECT_EQ(plus.top, two.top - nearest(double(plus.height - two.height) / 2));
}

// Without brackets only the character next to the slash is the numerator, so the "a" of "ab/c"
// adds nothing to the bar.
TEST_F(LayoutTest, FractionBarTakesThePaddedLongerPart) {
  RecordingDevice dc;
  const auto layout = layoutOf(dc, "^[^[ab/c^]^]");
  const int bar = find(*layout, Kind::Slash);
  // Has to stop the test, since a bar of 0 would make the lookups of bar - 1 below use index -1.
  ASSERT_GT(bar, 0);
  EXPECT_EQ(layout->mainBar(), bar);
  // BarPad (3 x Nearest(16 / 12)) + the longer of "b" and "c".
  EXPECT_EQ(layout->token(bar).extent, 3 + 8);
  // Numerator above the bar, denominator below it.
  EXPECT_LT(layout->token(bar - 1).top + layout->token(bar - 1).height, layout->token(bar).top + 1);
  EXPECT_GT(layout->token(bar + 1).top, layout->token(bar).top);
}

TEST_F(LayoutTest, MainBarIsTheTallerNumeratorTheFirstOnATie) {
  RecordingDevice tie;
  const auto even = layoutOf(tie, "^[^[a/b^]^[c/d^]^]");
  EXPECT_EQ(even->mainBar(), find(*even, Kind::Slash));
  RecordingDevice taller;
  // The brackets around c make the second numerator taller, so the main bar moves from the first
  // slash to the second.
  const auto second = layoutOf(taller, "^[^[a/b^]^[[c]/d^]^]");
  const int first = find(*second, Kind::Slash);
  EXPECT_EQ(second->mainBar(), find(*second, Kind::Slash, first + 1));
}

TEST_F(LayoutTest, AlignmentCodesPlaceTheOuterGroup) {
  // "^[x^E2^X^]": 8 + 5 pixels wide, 19 tall (16 + Nearest(11 / 4)).
  struct Case {
    int align;
    Px left, top;
  };
  // With width 13 and height 19 at (100, 50), codes 0, 4, 8 and 16 start at the reference. Adding
  // 1 centres (100 - 6.5 = 93.5, rounded to 94) and adding 2 ends there (100 - 13 = 87). Code 3
  // places as 4 does. Codes 8 to 10 put the bottom on the reference: 50 - 19 = 31.
  const std::vector<Case> cases = {{0, 100, 50}, {1, 94, 50},  {2, 87, 50},   {3, 100, 47},
                                   {4, 100, 47}, {5, 94, 47},  {6, 87, 47},   {8, 100, 31},
                                   {9, 94, 31},  {10, 87, 31}, {16, 100, 48}, {17, 94, 48},
                                   {18, 87, 48}};
  for (const Case& c : cases) {
    RecordingDevice dc;
    const auto layout = layoutOf(dc, "^[x^E2^X^]", c.align, 100, 50);
    EXPECT_EQ(layout->token(2).left, c.left) << c.align;
    EXPECT_EQ(layout->token(2).top, c.top) << c.align;
  }
}

TEST_F(LayoutTest, NegativePositionsClampUnlessTheReferenceIsZero) {
  RecordingDevice dc;
  // Code 10 would give 4 - 13 = -9 and 5 - 19 = -14, and both clamp to 0. With a reference y of
  // exactly 0 the top keeps its -19.
  const auto left = layoutOf(dc, "^[x^E2^X^]", 10, 4, 5);
  EXPECT_EQ(left->token(2).left, 0);
  EXPECT_EQ(left->token(2).top, 0);
  RecordingDevice atZero;
  EXPECT_EQ(layoutOf(atZero, "^[x^E2^X^]", 10, 4, 0)->token(2).top, -19);
}

TEST_F(LayoutTest, ScaleModesConvertTheReferencePosition) {
  struct Case {
    int mode;
    float x, y;
  };
  // Every case is 96 pixels from the left at 96 pixels per inch, 48 down.
  const std::vector<Case> cases = {{1, 1440, 720}, {2, 72, 36},       {3, 96, 48},      {4, 12, 3},
                                   {5, 1, 0.5f},   {6, 25.4f, 12.7f}, {7, 2.54f, 1.27f}};
  for (const Case& c : cases) {
    RecordingDevice dc;
    const auto layout = layoutOf(dc, "^[a^]", 0, c.x, c.y, 11, c.mode);
    EXPECT_EQ(layout->token(2).left, 96) << c.mode;
    EXPECT_EQ(layout->token(2).top, 48) << c.mode;
  }
  // Results come back in the same units.
  RecordingDevice dc;
  Call call{"^[ab^]"};
  call.mapMode = 1;
  const Outcome out = display(dc, call);
  ASSERT_TRUE(out.result);
  // Two characters of 8 pixels make 16, and a pixel is 1440 / 96 = 15 units in mode 1, so 240.
  EXPECT_FLOAT_EQ(out.width, 16 * 15.0f);
  EXPECT_FLOAT_EQ(out.height, 16 * 15.0f);
}

TEST_F(LayoutTest, TrailingSemicolonIsLeftOut) {
  RecordingDevice with, without;
  const Outcome a = display(with, {"^[a+b^];"});
  const Outcome b = display(without, {"^[a+b^]"});
  // A recorded text line holds position, colour and font, so equal lists mean the same drawing and
  // not just the same characters.
  EXPECT_EQ(with.calls, without.calls);
  EXPECT_EQ(a.width, b.width);
}

TEST_F(LayoutTest, MeasuringOnlyFillsTheResultsAndDrawsNothing) {
  RecordingDevice measured, drawn;
  Call call{"^[^SVariance^Q^]"};
  call.options.avoidPrint = true;
  const Outcome a = display(measured, call);
  call.options.avoidPrint = false;
  const Outcome b = display(drawn, call);
  EXPECT_TRUE(measured.calls.empty());
  // Measuring invalidates the window once, just as a successful drawing does.
  EXPECT_EQ(measured.invalidations, 1);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.top, b.top);
}

// Reading takes only the markup, with no device and no fixture. Group markers and colour codes
// leave no trace in the text, and exponents and subscripts are put in parentheses even when they
// hold one character.
TEST(Reading, AFormulaReadsAsOneLineWithItsRootsAndExponents) {
  const struct {
    const char* markup;
    const char* reading;
  } cases[] = {
      {"^[^[^SVariance^Q^]^]", "\u221A(Variance)"},
      {"^[^[^S2.25^Q^]^]", "\u221A(2.25)"},
      {"x^E2^X + ^C4y^P1^p", "x^(2) + y_(1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Reading(c.markup), c.reading) << c.markup;
}

}  // namespace
}  // namespace exprview::testing
