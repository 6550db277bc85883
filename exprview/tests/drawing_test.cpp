// The drawing pass: colour precedence, overlines, strike-outs and minus
// lines, and the draw calls of the square-root formulas the network tutor
// prints, on a recording device with fixed metrics.

#include <gtest/gtest.h>

#include "exprview/tests/test_support.h"

namespace exprview::testing {
namespace {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }
  ExprView view;
};

std::vector<std::string> drawn(const std::string& markup, Colour entryColour = 0, int height = 16) {
  RecordingDevice dc(height);
  dc.setTextColour(entryColour);
  const Outcome out = display(dc, {markup});
  EXPECT_TRUE(out.result) << markup;
  return dc.calls;
}

bool has(const std::vector<std::string>& calls, const std::string& part) {
  for (const std::string& call : calls)
    if (call.find(part) != std::string::npos) return true;
  return false;
}

// The square root of "Variance" at (10, 50), alignment 3, scale mode 3, on a
// 16-pixel font: RadicalWidth 8, RootTail 3, RadicalTick 1, RadicalDip 3.
const std::vector<std::string> kVariance = {
    "line 10,60-11,59 #000000",
    "line 11,59-14,64 #000000",
    "line 14,64-18,50 #000000",
    "line 18,50-83,50 #000000",
    "text 21,50 'V' #000000 16/MS Sans Serif/400",
    "text 31,50 'a' #000000 16/MS Sans Serif/400",
    "text 39,50 'r' #000000 16/MS Sans Serif/400",
    "text 47,50 'i' #000000 16/MS Sans Serif/400",
    "text 51,50 'a' #000000 16/MS Sans Serif/400",
    "text 59,50 'n' #000000 16/MS Sans Serif/400",
    "text 67,50 'c' #000000 16/MS Sans Serif/400",
    "text 75,50 'e' #000000 16/MS Sans Serif/400",
};

TEST_F(DrawingTest, SquareRootFormulasOfTheNetworkTutor) {
  EXPECT_EQ(drawn("^[^SVariance^Q^]"), kVariance);
  EXPECT_EQ(drawn("^[^[^SVariance^Q^]^]"), kVariance);
  const std::vector<std::string> number = {
      "line 10,60-11,59 #000000",
      "line 11,59-14,64 #000000",
      "line 14,64-18,50 #000000",
      "line 18,50-53,50 #000000",
      "text 21,50 '1' #000000 16/MS Sans Serif/400",
      "text 25,50 '.' #000000 16/MS Sans Serif/400",
      "text 29,50 '4' #000000 16/MS Sans Serif/400",
      "text 37,50 '4' #000000 16/MS Sans Serif/400",
      "text 45,50 '3' #000000 16/MS Sans Serif/400",
  };
  EXPECT_EQ(drawn("^[^[^S1.443^Q^]^]"), number);
}

TEST_F(DrawingTest, VarianceRootReportsItsSize) {
  RecordingDevice dc;
  Call call{"^[^SVariance^Q^]"};
  call.y = 50;
  float top = 50;
  Outcome out = display(dc, call);
  (void)top;
  ASSERT_TRUE(out.result);
  // The widths of "Variance" (62) + RadicalWidth + 2 x RootTail.
  EXPECT_FLOAT_EQ(out.width, 62 + 8 + 2 * 3);
  EXPECT_FLOAT_EQ(out.height, 16);
  EXPECT_EQ(dc.invalidations, 1);
}

TEST_F(DrawingTest, ColourOfTheDeviceOverridesTheSettingsOutsideExponents) {
  view.SetCharColorPalette("a", rgb(255, 0, 0), 0);
  view.SetCharColorPalette("^S", rgb(0, 255, 0), 0);
  const auto black = drawn("^[^Sa^Q^]");
  EXPECT_TRUE(has(black, "line 18,50-29,50 #00ff00"));
  EXPECT_TRUE(has(black, "'a' #ff0000"));
  const auto blue = drawn("^[^Sa^Q^]", rgb(0, 0, 255));
  EXPECT_TRUE(has(blue, "line 18,50-29,50 #0000ff"));
  EXPECT_TRUE(has(blue, "'a' #0000ff"));
}

TEST_F(DrawingTest, ExponentColoursApplyWhateverTheDeviceColour) {
  view.SetExpoColorPalette(rgb(0, 128, 0));
  const auto calls = drawn("^[x^E2^X^]", rgb(0, 0, 255));
  EXPECT_TRUE(has(calls, "'x' #0000ff"));
  EXPECT_TRUE(has(calls, "'2' #008000"));
  // A table entry for exponents wins over the exponent colour; the last one counts.
  view.SetCharColorPalette("2", rgb(1, 1, 1), 1);
  view.SetCharColorPalette("2", rgb(2, 2, 2), 2);
  EXPECT_TRUE(has(drawn("^[x^E2^X^]"), "'2' #020202"));
}

TEST_F(DrawingTest, ColourCodeChangesEveryLaterToken) {
  const auto calls = drawn("^[a^C4b+c^]");
  EXPECT_TRUE(has(calls, "'a' #000000"));
  EXPECT_TRUE(has(calls, "'b' #ff0000"));
  EXPECT_TRUE(has(calls, "'+' #ff0000"));
  EXPECT_TRUE(has(calls, "'c' #ff0000"));
}

TEST_F(DrawingTest, SpecialCharactersUseTheirFontAndColours) {
  view.AddSpeclChar("Symbol", "\xa5", 5);
  view.SetCharColorPalette("^5", rgb(9, 0, 0), 0);
  const auto calls = drawn("^[a^5^]");
  EXPECT_TRUE(has(calls, "'\xa5' #090000 16/Symbol"));
  // A special character whose code is "-" is a minus line.
  view.AddSpeclChar("Symbol", "-", 1);
  const auto minus = drawn("^[^1^]");
  ASSERT_EQ(minus.size(), 1u);
  EXPECT_EQ(minus[0].substr(0, 5), "line ");
}

TEST_F(DrawingTest, MinusIsALineOfItsFontsLength) {
  // 5 pixels below a 14-pixel font, 5 + (20 - 14) / 2 = 8 for a 20-pixel one,
  // a third of the ascent down from the top.
  const auto small = drawn("^[a-b^]", 0, 12);
  EXPECT_TRUE(has(small, "line 16,56-21,56"));
  const auto large = drawn("^[a-b^]", 0, 20);
  EXPECT_TRUE(has(large, "line 20,60-28,60"));
}

TEST_F(DrawingTest, OverlineCoversTheRecurringDigits) {
  const auto calls = drawn("^[0.^L13^]");
  // From the end of "." to the end of "3", OverlineGap (Nearest(16 / 7)) above.
  EXPECT_TRUE(has(calls, "line 22,48-30,48 #000000"));
  // A count past the end stops at the last token.
  EXPECT_TRUE(has(drawn("^[0.^L93^]"), "line 22,48-"));
}

TEST_F(DrawingTest, StrikeOutRunsFromTheTopRightOfTheLastToTheBottomLeftOfTheFirst) {
  view.SetStrikeColor(rgb(200, 0, 0));
  const auto calls = drawn("^[^Tab^t^]");
  // "a" at 10, "b" at 18 (8 wide), both at top 50 and 16 tall.
  EXPECT_TRUE(has(calls, "line 26,52-8,64 #c80000"));
  EXPECT_FALSE(has(drawn("^[^Tab^]"), "#c80000"));
}

TEST_F(DrawingTest, TallParenthesesAreArcsAndBracketsAreLines) {
  const auto calls = drawn("^[(^[a/b^])^]");
  EXPECT_TRUE(has(calls, "arc "));
  const auto brackets = drawn("^[[a]^]");
  int lines = 0;
  for (const auto& call : brackets) lines += call.rfind("line", 0) == 0;
  EXPECT_EQ(lines, 6);
  const auto low = drawn("^[(a)^]");
  EXPECT_TRUE(has(low, "'(' "));
  EXPECT_TRUE(has(low, "')' "));
}

TEST_F(DrawingTest, NthRootIndexIsDrawnInTheRootIndexColour) {
  view.SetNthRootIndexColorPalette(rgb(0, 0, 99));
  EXPECT_TRUE(has(drawn("^[^N3x^R^]"), "'3' #000063 11/"));
  EXPECT_TRUE(has(drawn("^[^N12^Ix^R^]"), "'12' #000063 11/MS Sans Serif/400 right"));
}

TEST_F(DrawingTest, FractionOfOneCharacterIsDrawnAtTheReferencePosition) {
  RecordingDevice dc;
  Call call{"^[a/b^]"};
  call.x = 100;
  ASSERT_TRUE(display(dc, call).result);
  // The bar starts at x and lies below the numerator, above the denominator.
  const std::vector<std::string> expected = {
      "text 102,38 'a' #000000 16/MS Sans Serif/400",
      "line 100,56-111,56 #000000",
      "text 102,58 'b' #000000 16/MS Sans Serif/400",
  };
  EXPECT_EQ(dc.calls, expected);
}

TEST_F(DrawingTest, SubscriptsAreSmallerAndLoweredByTheFactor) {
  // Without a resolution factor a subscript is not lowered.
  EXPECT_TRUE(has(drawn("^[a^Pb^p^]"), "text 18,50 'b' #000000 10/"));
  view.SetResolutionFactor(1.0f);
  // Lowered by BaseHeight / 4 + 2, in the subscript size (ExponentSize - 1).
  EXPECT_TRUE(has(drawn("^[a^Pb^p^]"), "text 18,56 'b' #000000 13/"));
}

TEST_F(DrawingTest, ItalicLettersAndBold) {
  view.SetItalicCharacters("x");
  const auto calls = drawn("^[x^Byx^D^]");
  EXPECT_TRUE(has(calls, "'x' #000000 16/MS Sans Serif/400/i"));
  EXPECT_TRUE(has(calls, "'y' #000000 16/MS Sans Serif/700"));
  RecordingDevice dc;
  Call call{"^[x^]"};
  call.options.isItalic = 1;
  display(dc, call);
  ASSERT_EQ(dc.calls.size(), 1u);
  EXPECT_EQ(dc.calls[0].find("/i"), std::string::npos);
}

}  // namespace
}  // namespace exprview::testing
