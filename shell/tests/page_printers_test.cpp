// The column text printer of tutor pages: the heading rule, the built-up
// fraction, button captions and arrow heads, where they leave the print
// position and what they put back.
#include "shell/pages/page_printers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/fonts.h"
#include "platform/gui/screen.h"
#include "shell/pages/check_mark.h"
#include "shell/pages/page_surface.h"

namespace {

namespace gui = platform::gui;
using shell::PageFactors;
using shell::PageSurface;

bool Ink(const gui::Canvas& c, int x, int y) {
  return (c.image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Ink anywhere in the square of half-side r around (x, y).
bool InkNear(const gui::Canvas& c, int x, int y, int r = 1) {
  for (int dx = -r; dx <= r; ++dx)
    for (int dy = -r; dy <= r; ++dy)
      if (Ink(c, x + dx, y + dy)) return true;
  return false;
}

TEST(TutorHeading, SizeByFontFactorAndTheBodyComesBack) {
  struct Case {
    float fontFactor;
    double size;
    double points;
  };
  const Case cases[] = {{1.0f, 12, 12},  {1.6f, 12, 24}, {1.28f, 12, 18},
                        {1.25f, 12, 15}, {1.6f, 10, 16}, {1.05f, 10, 10.5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(shell::HeadingPoints(c.size, c.fontFactor), c.points, 1e-4)
        << c.fontFactor << " " << c.size;
    gui::Canvas canvas(600, 200);
    PageSurface page(canvas, PageFactors::ForFontFactor(c.fontFactor));
    page.Font("MS Sans Serif", 9.75, false);
    page.Color(shell::pagecolor::green);
    page.MoveTo(0, 10);
    shell::PrintTutorHeading(page, "Critical Path", c.size, 9, true);
    ASSERT_EQ(page.TextExtents().size(), 1u);
    // At column 4 of the heading's own font, on the line where it was asked for.
    EXPECT_NEAR(page.TextExtents()[0].rect.top(), 10, 0.01);
    EXPECT_DOUBLE_EQ(page.CurrentFont().size, 9.75);
    EXPECT_FALSE(page.CurrentFont().bold);
    EXPECT_FALSE(page.CurrentFont().underline);
    EXPECT_EQ(page.Color(), shell::pagecolor::green);
    // Two lines down (the heading and the empty line after it), at the left edge.
    EXPECT_EQ(page.X(), 0);
    EXPECT_GT(page.Y(), 10 + 2 * page.LineHeight());
  }
}

TEST(TutorHeading, FixedSizeRuleKeepsTheSizeAndRoundsTheBody) {
  gui::Canvas canvas(600, 200);
  PageSurface page(canvas, PageFactors::ForFontFactor(1.6f));
  page.Font("MS Sans Serif", 9.75, true);
  shell::PrintTutorHeading(page, "Lecture", 12, 9, false, shell::kFixedSizeHeading);
  EXPECT_DOUBLE_EQ(page.CurrentFont().size, 10);
  EXPECT_FALSE(page.CurrentFont().bold);
  // Without the blank line the next line follows the heading at once.
  gui::Canvas other(600, 200);
  PageSurface probe(other, PageFactors());
  probe.Font("MS Sans Serif", 12, true, false, true);
  EXPECT_NEAR(page.Y(), probe.LineHeight(), 0.01);
}

TEST(Fraction, CentresTheNarrowerTextAndEndsRightOfTheWider) {
  struct Case {
    const char* numerator;
    const char* denominator;
  };
  for (const Case& c : {Case{"(a + 4m + b)", "6"}, Case{"1", "(b - a)  x  36"}}) {
    gui::Canvas canvas(400, 120);
    PageSurface page(canvas, PageFactors());
    page.Font("Courier New", 9.75, true);
    page.MoveTo(30, 60);
    const double wn = page.TW(c.numerator), wd = page.TW(c.denominator);
    const double w = std::max(wn, wd);
    shell::PrintFraction(page, c.numerator, c.denominator, 9);
    ASSERT_EQ(page.TextExtents().size(), 2u);
    const QRectF top = page.TextExtents()[0].rect, bottom = page.TextExtents()[1].rect;
    EXPECT_NEAR(top.left(), 30 + (w - wn) / 2, 0.5) << c.numerator;
    EXPECT_NEAR(bottom.left(), 30 + (w - wd) / 2, 0.5) << c.numerator;
    EXPECT_LT(top.top(), 60);  // raised above the line it began on
    EXPECT_GT(bottom.top(), top.top());
    EXPECT_NEAR(page.X(), 30 + w, 0.5);
    EXPECT_NEAR(page.Y(), 60, 0.01);
    EXPECT_EQ(page.CurrentFont().name, "Ms Sans serif");
    EXPECT_DOUBLE_EQ(page.CurrentFont().size, 9.75);
    EXPECT_EQ(page.Color(), shell::pagecolor::black);
    // The bar: as wide as the wider text, under the numerator.
    const int barY = static_cast<int>(std::lround(bottom.top()));
    EXPECT_TRUE(Ink(canvas, static_cast<int>(30 + w / 2), barY));
  }
}

TEST(CaptionPrinters, AccessKeyUnderlinedAloneAndColourBackToBlack) {
  gui::Canvas canvas(400, 60);
  PageSurface page(canvas, PageFactors());
  page.Font("MS Sans Serif", 8.25, true);
  shell::PrintCaptionText(page, "Try ", shell::pagecolor::navy);
  const double afterText = page.X();
  shell::PrintCaptionAccessKey(page, "Again", shell::pagecolor::navy);
  ASSERT_EQ(page.TextExtents().size(), 3u);
  EXPECT_EQ(page.TextExtents()[1].text, "A");
  EXPECT_EQ(page.TextExtents()[2].text, "gain");
  EXPECT_NEAR(page.TextExtents()[1].rect.left(), afterText, 0.01);
  EXPECT_FALSE(page.CurrentFont().underline);
  EXPECT_EQ(page.Color(), shell::pagecolor::black);
  EXPECT_EQ(page.Y(), 0);  // the line stays open
}

TEST(ArrowHead, SlantedTipStopsShortOfTheNodeWhenAsked) {
  // A line right and down at 45 degrees: the tip at (x2 - 7, y2 - 7), the
  // strokes running back from it.
  for (auto tip : {shell::ArrowTip::AtEnd, shell::ArrowTip::ShortOfNode}) {
    gui::Canvas canvas(120, 120);
    PageSurface page(canvas, PageFactors());
    shell::DrawArrowHead(page, 20, 20, 80, 80, 0, tip);
    const bool shortened = tip == shell::ArrowTip::ShortOfNode;
    EXPECT_EQ(InkNear(canvas, 79, 79), !shortened);
    EXPECT_EQ(InkNear(canvas, 72, 72), shortened);
    EXPECT_EQ(page.X(), 80);
    EXPECT_EQ(page.Y(), 80);
  }
  // Vertical and horizontal lines keep the 9-pixel tip either way.
  gui::Canvas canvas(120, 120);
  PageSurface page(canvas, PageFactors());
  shell::DrawArrowHead(page, 60, 100, 60, 20, 12, shell::ArrowTip::ShortOfNode);
  EXPECT_TRUE(InkNear(canvas, 60, 30));
  EXPECT_TRUE(InkNear(canvas, 58, 37));
  EXPECT_FALSE(InkNear(canvas, 60, 22));
}

TEST(CheckMarkFace, Byte252IsACheckMarkAndLettersStayLetters) {
  shell::RegisterCheckMarkFace();
  shell::RegisterCheckMarkFace();
  ASSERT_TRUE(gui::faceHasGlyphTable("Wingdings"));
  EXPECT_EQ(gui::decodeForFace("Wingdings", "\xfc"), QString(QChar(0x2714)));
  EXPECT_EQ(gui::decodeForFace("Wingdings", "Ab 1"), QStringLiteral("Ab 1"));
}

}  // namespace
