// The shared settings and the members that change them.

#include <gtest/gtest.h>

#include <cmath>

#include "exprview/tests/test_support.h"

namespace exprview::testing {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }
  ExprView view;
};

TEST_F(SettingsTest, StartsAsALoadedLibrary) {
  const Settings& s = settings();
  EXPECT_EQ(s.openParen, kNoColour);
  EXPECT_EQ(s.fractionBar, kNoColour);
  EXPECT_EQ(s.baseSpecial[9], kNoColour);
  EXPECT_TRUE(s.charColours.empty());
  EXPECT_EQ(s.palette[4], 0);
  EXPECT_EQ(s.resolutionFactor, 0.0f);
  EXPECT_EQ(s.strikeColour, 0);
}

TEST_F(SettingsTest, AddColorChangesOnlyIndexesZeroToNine) {
  EXPECT_EQ(view.AddColor(rgb(1, 2, 3), 3), 0);
  EXPECT_EQ(settings().palette[3], rgb(1, 2, 3));
  const auto before = settings().palette;
  for (double index : {10.0, -1.0, 1e12, std::nan("")}) {
    EXPECT_EQ(view.AddColor(rgb(9, 9, 9), index), 0);
    EXPECT_EQ(settings().palette, before) << index;
  }
  // ^C3 now selects the new colour.
  RecordingDevice dc;
  display(dc, {"^[x^C3y^]"});
  ASSERT_EQ(dc.calls.size(), 2u);
  EXPECT_NE(dc.calls[1].find("'y' #010203"), std::string::npos) << dc.calls[1];
}

TEST_F(SettingsTest, PaletteEntriesHoldingBlackGetTheirDefaults) {
  view.AddColor(0, 4);
  RecordingDevice dc;
  display(dc, {"^[a^C4b^]"});
  EXPECT_EQ(settings().palette[4], rgb(255, 0, 0));
  EXPECT_EQ(settings().palette[0], 0);
}

TEST_F(SettingsTest, AddSpeclCharRefusesIndexesOutsideTheMarkup) {
  EXPECT_TRUE(view.AddSpeclChar("Symbol", "\xa3", 9));
  EXPECT_EQ(settings().specialChars[9].charCode, "\xa3");
  EXPECT_FALSE(view.AddSpeclChar("Symbol", "x", 10));
  EXPECT_FALSE(view.AddSpeclChar("Symbol", "x", -1));
}

TEST_F(SettingsTest, CharColourTableRefusesOverlapsOfAnotherColour) {
  EXPECT_EQ(view.SetCharColorPalette("ab", rgb(255, 0, 0), 0), std::optional<bool>(true));
  // Same flag, other colour, a character already there: refused, nothing added.
  EXPECT_EQ(view.SetCharColorPalette("bc", rgb(0, 255, 0), 0), std::nullopt);
  EXPECT_EQ(settings().charColours.size(), 1u);
  // Same colour: accepted; other flag: accepted.
  EXPECT_EQ(view.SetCharColorPalette("bc", rgb(255, 0, 0), 0), std::optional<bool>(true));
  EXPECT_EQ(view.SetCharColorPalette("bc", rgb(0, 255, 0), 1), std::optional<bool>(true));
  EXPECT_EQ(settings().charColours.size(), 3u);
  // An empty text once the table holds entries is refused.
  EXPECT_EQ(view.SetCharColorPalette("", rgb(0, 0, 1), 2), std::nullopt);
}

TEST_F(SettingsTest, CharColourTextSetsTheSlotsItNames) {
  EXPECT_TRUE(view.SetCharColorPalette("()[]/^E^S^N^L^3", rgb(7, 7, 7), 0).value_or(false));
  const Settings& s = settings();
  for (Colour slot : {s.openParen, s.closeParen, s.openBracket, s.closeBracket, s.fractionBar,
                      s.exponent, s.squareRootSign, s.nthRootSign, s.overline})
    EXPECT_EQ(slot, rgb(7, 7, 7));
  EXPECT_EQ(s.rootIndex, kNoColour);
  // The first entry always sets the base special colour; later ones the
  // base colour for flag 1 and the exponent colour otherwise.
  EXPECT_EQ(s.baseSpecial[3], rgb(7, 7, 7));
  EXPECT_TRUE(view.SetCharColorPalette("^4", rgb(8, 8, 8), 2).value_or(false));
  EXPECT_EQ(s.exponentSpecial[4], rgb(8, 8, 8));
  EXPECT_TRUE(view.SetCharColorPalette("^5", rgb(8, 8, 8), 1).value_or(false));
  EXPECT_EQ(s.baseSpecial[5], rgb(8, 8, 8));
}

TEST_F(SettingsTest, CharColourTextWithABadCodeChangesNothing) {
  EXPECT_EQ(view.SetCharColorPalette("(^Q", rgb(1, 1, 1), 0), std::nullopt);
  EXPECT_TRUE(settings().charColours.empty());
  EXPECT_EQ(settings().openParen, kNoColour);
  // A "^" at the very end names nothing and is accepted.
  EXPECT_EQ(view.SetCharColorPalette("a^", rgb(1, 1, 1), 0), std::optional<bool>(true));
}

TEST_F(SettingsTest, FreeColorPaletteResetsSlotsAndSaysWhetherTheTableHeldEntries) {
  view.SetExpoColorPalette(rgb(1, 0, 0));
  view.SetNthRootIndexColorPalette(rgb(2, 0, 0));
  view.AddColor(rgb(3, 0, 0), 2);
  view.SetStrikeColor(rgb(4, 0, 0));
  EXPECT_FALSE(view.FreeColorPalette());
  EXPECT_EQ(settings().exponent, kNoColour);
  EXPECT_EQ(settings().rootIndex, kNoColour);
  view.SetCharColorPalette("^1(", rgb(5, 0, 0), 2);
  EXPECT_TRUE(view.FreeColorPalette());
  EXPECT_TRUE(settings().charColours.empty());
  EXPECT_EQ(settings().openParen, kNoColour);
  EXPECT_EQ(settings().baseSpecial[1], kNoColour);
  // The palette and the strike colour stay.
  EXPECT_EQ(settings().palette[2], rgb(3, 0, 0));
  EXPECT_EQ(settings().strikeColour, rgb(4, 0, 0));
}

}  // namespace
}  // namespace exprview::testing
