// The page printers: where they leave the print position and what they keep.
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/gui/canvas.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::testing {
namespace {

namespace gui = platform::gui;

bool HasInk(const gui::Canvas& c, int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y)
      if ((c.image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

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

class PrintingForm : public forms::Form {
 public:
  PrintingForm() : Form("frmPrinting") {}

 protected:
  void design() override {
    Move(0, 0, 6000, 3000);
    BackColor(forms::vbWhite);
    AutoRedraw(true);
  }
};

// The column of the first inked pixel at or after x in the rows y1..y2, and its colour.
std::pair<int, QRgb> FirstInk(const gui::Canvas& c, int x, int y1, int y2) {
  for (; x < c.width(); ++x)
    for (int y = y1; y <= y2; ++y)
      if (const QRgb p = c.image().pixel(x, y) & 0xFFFFFF; p != 0xFFFFFF) return {x, p};
  return {-1, 0};
}

// A form keeps its own font and colour apart from its drawing surface: the
// printers change only the surface for what they print, and what the form
// prints afterwards is in the form's own font and in black again.
TEST(PagePrinters, OnAFormTheFormsOwnFontAndPrintPositionCarryOn) {
  PrintingForm form;
  form.Show();
  form.FontName("MS Sans Serif");
  form.FontSize(9.75f);
  form.ScaleMode(forms::vbPixels);
  form.CurrentX(10);
  form.CurrentY(10);
  {
    PageSurface page(form, PageFactors());
    PrintRedOnForm(page, "Note");
    PrintMathSymbol(page, "z");
    PrintRaisedComma(page);
    PrintStackedFraction(page, "0.05", "2");
  }
  EXPECT_EQ(form.FontName(), "MS Sans Serif");
  EXPECT_FLOAT_EQ(form.FontSize(), 9.75f);
  EXPECT_FALSE(form.FontItalic());
  ASSERT_NE(form.canvas(), nullptr);
  EXPECT_EQ(form.canvas()->font().name, "MS Sans Serif");
  EXPECT_DOUBLE_EQ(form.canvas()->font().size, 9.75);
  const double x = form.CurrentX();
  EXPECT_GT(x, 10 + form.TextWidth("Note"));
  // The first ink is the red note; the text the form prints after the
  // printers is black, behind everything they printed.
  const auto [noteX, noteColour] = FirstInk(*form.canvas(), 0, 10, 22);
  EXPECT_EQ(noteColour, 0xFF0000u);
  EXPECT_LE(noteX, 12);
  form.CurrentY(40);
  form.CurrentX(x);
  form.PrintPart("H");
  const auto [afterX, afterColour] = FirstInk(*form.canvas(), static_cast<int>(x), 40, 52);
  EXPECT_EQ(afterColour, 0x000000u);
  EXPECT_GE(afterX, static_cast<int>(x));
  form.Unload();
}

}  // namespace
}  // namespace controlchart::testing
