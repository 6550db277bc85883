/*
 * Holds the colour and font helpers to fixed expected values. The colour tests go from palette
 * numbers and packed values to QColor and back. The font tests follow a face name to an installed
 * family, a pixel size and the characters its bytes stand for. Two tests also add faces through
 * setFaceFamily and registerPrivateFont; nothing here removes them again, so they use made-up
 * names that the other tests do not look up.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/gui/tests/gui_test_support.h"
#include "platform/gui/fonts.h"
#include "platform/gui/palette.h"

using namespace platform::gui;

namespace palette_fonts_test {

TEST(Palette, SixteenColours) {
  const struct {
    int n;
    int r, g, b;
  } cases[] = {
      {0, 0, 0, 0},       {1, 0, 0, 128},    {2, 0, 128, 0},    {3, 0, 128, 128},
      {4, 128, 0, 0},     {5, 128, 0, 128},  {6, 128, 128, 0},  {7, 192, 192, 192},
      {8, 128, 128, 128}, {9, 0, 0, 255},    {10, 0, 255, 0},   {11, 0, 255, 255},
      {12, 255, 0, 0},    {13, 255, 0, 255}, {14, 255, 255, 0}, {15, 255, 255, 255},
  };
  for (const auto& c : cases) EXPECT_EQ(qbColor(c.n), QColor(c.r, c.g, c.b)) << c.n;
  // Numbers just outside 0 to 15 give an invalid QColor, which a caller can tell apart from black.
  EXPECT_FALSE(qbColor(16).isValid());
  EXPECT_FALSE(qbColor(-1).isValid());
}

TEST(Palette, ColourValues) {
  // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order, so
  // pure red is 0x0000ff and 0xff0000 is blue.
  EXPECT_EQ(rgbValue(255, 0, 0), 0x0000ffu);
  EXPECT_EQ(colorFromValue(0xff0000u), QColor(0, 0, 255));
  EXPECT_EQ(valueFromColor(QColor(50, 175, 75)), rgbValue(50, 175, 75));
  EXPECT_EQ(colorFromValue(0x80000007u), QColor(0, 0, 0));        // menu text
  EXPECT_EQ(colorFromValue(0x80000005u), QColor(255, 255, 255));  // window background
  // A top byte of 0x80 makes the low part an index into the system colours. An index without an
  // entry, or another top byte such as 0x01, gives an invalid colour.
  EXPECT_FALSE(colorFromValue(0x80000099u).isValid());
  EXPECT_FALSE(colorFromValue(0x01000000u).isValid());
}

TEST(Fonts, FacesMapOntoInstalledFamilies) {
  EXPECT_EQ(installedFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(installedFamily("Ms sans Serif"), "Liberation Sans");
  EXPECT_EQ(installedFamily("Small fonts"), "Liberation Sans");
  EXPECT_EQ(installedFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(installedFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(installedFamily("Symbol"), "DejaVu Serif");
  // An unknown face falls back to the sans family, so the custom name below proves its mapping by
  // answering with a different one.
  EXPECT_EQ(installedFamily("No Such Face"), "Liberation Sans");
  setFaceFamily("Marlowick Custom", "DejaVu Sans");
  EXPECT_EQ(installedFamily("marlowick custom"), "DejaVu Sans");
  // The mapped family really is installed.
  EXPECT_EQ(QFontInfo(makeFont({"Times New Roman", 12}, 96)).family(), "Liberation Serif");
}

TEST(Fonts, SizesInPointsRoundToWholePixels) {
  // Pixels are points * dpi / 72: 8.25 * 96 / 72 is exactly 11, while 9.75 * 120 / 72 is 16.25 and
  // rounds to 16.
  EXPECT_EQ(makeFont({"MS Sans Serif", 8.25}, 96).pixelSize(), 11);
  EXPECT_EQ(makeFont({"MS Sans Serif", 9.75}, 96).pixelSize(), 13);
  EXPECT_EQ(makeFont({"MS Sans Serif", 9.75}, 120).pixelSize(), 16);
  EXPECT_EQ(makeFont({"Times New Roman", 12, true, true}, 96).pixelSize(), 16);
  EXPECT_TRUE(makeFont({"Arial", 10, true}, 96).bold());
}

TEST(Fonts, SymbolFaceDecodesGreekAndMathSigns) {
  EXPECT_EQ(decodeForFace("Symbol", "a"), QString(QChar(0x03B1)));
  EXPECT_EQ(decodeForFace("Symbol", "b"), QString(QChar(0x03B2)));
  EXPECT_EQ(decodeForFace("Symbol", "S"), QString(QChar(0x03A3)));
  EXPECT_EQ(decodeForFace("Symbol", "@"), QString(QChar(0x2245)));
  EXPECT_EQ(decodeForFace("symbol", "\xE5"), QString(QChar(0x2211)));  // summation
  EXPECT_EQ(decodeForFace("Symbol", "\xD6"), QString(QChar(0x221A)));  // radical
  EXPECT_EQ(decodeForFace("Symbol", "\xB1"), QString(QChar(0x00B1)));
  EXPECT_EQ(decodeForFace("Symbol", "1+2"), QStringLiteral("1+2"));
  EXPECT_EQ(decodeForFace("Symbol", "\xF0"), QString());  // draws nothing
}

TEST(Fonts, OrdinaryFacesAreWindows1252) {
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
  // two apart; 0xE9 is the same letter in both.
  EXPECT_EQ(decodeForFace("Arial", "\x80 \xE9"), QString::fromUtf8("\xE2\x82\xAC \xC3\xA9"));
  EXPECT_FALSE(faceHasGlyphTable("Arial"));
  EXPECT_TRUE(faceHasGlyphTable("Symbol"));
}

TEST(Fonts, PrivateFaceTable) {
  GlyphTable table{};
  table['A'] = 0x2605;  // a star
  registerPrivateFont("Marlowick Icons", table, "DejaVu Sans");
  EXPECT_TRUE(faceHasGlyphTable("marlowick icons"));
  // Only 'A' was given a character; the entry for 'B' is still zero and adds nothing, so two bytes
  // decode to one star.
  EXPECT_EQ(decodeForFace("Marlowick Icons", "AB"), QString(QChar(0x2605)));
  EXPECT_EQ(installedFamily("Marlowick Icons"), "DejaVu Sans");
}

}  // namespace palette_fonts_test
