/*
 * Prints the coloured texts, barred and Greek letters and stacked fractions of the lecture pages
 * at the surface's current pen position. Symbols are sized in proportion to the type in force when
 * they are called, so the same call fits body text and smaller labels. Each leaves the pen where
 * the text after it continues. The measuring functions run the real symbol printing on a scratch
 * canvas, so their results follow any change made to it.
 */
#include "tutors/controlchart/lib/pages/page_printers.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/palette.h"
#include "platform/gui/screen.h"

namespace controlchart {

namespace gui = platform::gui;

// bodyPoints is the size wanted beside 9.75-point type, and FF() cancels out. With type of size
// 19.5 in force, a 12 becomes 12 * 19.5 / 9.75 = 24.
double SymbolSize(const PageSurface& page, const gui::FontSpec& inForce, double bodyPoints) {
  return bodyPoints * page.FF() * inForce.size / (9.75 * page.FF());
}

void ChartLabelFont(PageSurface& page) { page.Font("Small Fonts", kChartLabelPoints * page.FF()); }

// Keeps the ratio of 7 to 9.75, so 19.5 points give 14, but small type stops at the readable
// minimum.
double SubscriptPoints(double points) {
  return std::max(points * 7.0 / 9.75, kLeastReadablePoints);
}

void PrintOnGrid(PageSurface& page, std::string_view text, double groundLeft) {
  const double margin = page.CharWidth(), rise = page.TH(text) / 4;
  // A label that would bring its ground over the axis moves right of it.
  const double x = std::max(page.X(), groundLeft + margin), y = page.Y();
  // The ground must be painted before the text, which it would otherwise cover. Its left edge is x
  // - margin, so the limit on x keeps it from passing groundLeft.
  page.FilledBox(x - margin, y - rise, x + page.TW(text) + margin, y + page.TH(text) + rise,
                 pagecolor::white);
  page.MoveTo(x, y);
  page.Print(text);
}

namespace {

// Pixels of one millimetre on this screen.
double pixelsPerMillimetre() { return gui::screenMetrics().dpiY() / 25.4; }

void SymbolLetter(PageSurface& page, char letter) {
  const FontKeeper keep(page);
  page.FontName("Symbol");
  page.Italic(false);
  // At factor 1.05 the letter keeps the size and height of the type in force; otherwise it is
  // resized and lifted in proportion to that type.
  if (!page.At(1.05f)) {
    page.FontSize(SymbolSize(page, keep.font(), 12));
    page.Y(page.Y() - 2 * page.YF() * keep.font().size / (9.75 * page.FF()));
  }
  page.Print(std::string(1, letter));
}

// Prints an italic letter with a bar over it (x-bar, s-bar, R-bar; two bars
// for x double bar), the bars just above the letter's top.
void BarredLetter(PageSurface& page, std::string_view letter, double bodyPoints, double raise,
                  int bars) {
  const FontKeeper keep(page);
  page.FontName("Times New Roman");
  page.Italic(true);
  page.FontSize(SymbolSize(page, keep.font(), bodyPoints));
  const double top = keep.startY() - raise;
  const double x0 = page.X();
  page.Y(top);
  page.Print(letter);
  const double x1 = page.X();
  // Measured after the font change, so that the bars follow this letter's own height: capital
  // height for R, x-height for the small letters.
  const double letterTop =
      top + page.Ascent() - (letter == "R" ? page.CapHeight() : page.XHeight());
  const double w = x1 - x0;
  const QColor color = page.Color();
  for (int i = 0; i < bars; ++i) {
    // Whole pixel rows, 2 apart: a letterTop of 20.3 puts the bars at 18 and 16.
    const double y = std::round(letterTop - 2 - 2 * i);
    // The bar is shifted right over the slanted letter and overhangs it by a tenth of its width.
    // For a letter 20 wide it ends at x1 + 2 and the next text starts at x1 + 4; the 0.15 share
    // takes over above a width of 40.
    page.Line(x0 + 0.25 * w, y, x1 + 0.1 * w, y, color);
  }
  // What follows starts clear of the bars' right end.
  page.MoveTo(std::max(x1 + 0.15 * w, x1 + 0.1 * w + 2), keep.startY());
}

}  // namespace

void PrintRedOnForm(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::red, text, endLine);
}
void PrintRedOnPicture(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::red, text, endLine);
}
void PrintGreenOnForm(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::printGreen, text, endLine);
}
void PrintBlueOnForm(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::blue, text, endLine);
}
void PrintBlueOnPicture(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::blue, text, endLine);
}
void PrintMagentaOnForm(PageSurface& page, std::string_view text, bool endLine) {
  PrintInColor(page, pagecolor::magenta, text, endLine);
}

void CenterTextOnForm(PageSurface& page, std::string_view text) { shell::CenterText(page, text); }
void CenterTextOnPicture(PageSurface& page, std::string_view text) { CenterTextOnForm(page, text); }

void PrintXBarSymbol(PageSurface& page) { BarredLetter(page, "x", 12, 2, 1); }

void PrintXDoubleBarSymbol(PageSurface& page) { BarredLetter(page, "x", 12, 2 * page.YF(), 2); }

// Keys not matched below are printed as they stand in the current font.
void PrintMathSymbol(PageSurface& page, std::string_view key) {
  const gui::FontSpec inForce = page.CurrentFont();
  const double scale = inForce.size / (9.75 * page.FF());
  if (key == "s" || key == "R") {
    BarredLetter(page, key, 11, 0, 1);
  } else if (key == "z" || key == "n") {
    const FontKeeper keep(page);
    page.FontName("Times New Roman");
    page.Italic(true);
    page.FontSize(SymbolSize(page, inForce, 13));
    // TH is read after the font change, so the lift of z is a share of its own text height, while
    // that of n follows the type in force.
    const double raise = key == "n" ? 2 * page.YF() * scale
                                    : (page.At(1.28f) || page.At(1.6f) ? 0.18 : 0.1) * page.TH("X");
    page.Y(keep.startY() - raise);
    page.Print(key);
  } else if (key == "a" || key == "b") {
    // The Symbol face draws these two as alpha and beta.
    SymbolLetter(page, key[0]);
  } else if (key == "=") {
    // The at-sign of the Symbol face draws the approximately-equal sign.
    SymbolLetter(page, '@');
  } else {
    page.Print(key);
  }
}

// The pen's y on entry lies midway between the numerator's top and the rule. The narrower text is
// centred: widths 30 and 10 start the second one 10 further right.
double PrintStackedFraction(PageSurface& page, std::string_view numerator,
                            std::string_view denominator) {
  const double mm = pixelsPerMillimetre();
  const double w = std::max(page.TW(numerator), page.TW(denominator));
  const double x0 = page.X();
  const double y0 = page.Y();
  page.MoveTo(x0 + (w - page.TW(numerator)) / 2, y0 - 2 * page.YF() * mm);
  page.Print(numerator);
  const double ruleY = y0 + 2 * page.YF() * mm;
  page.Line(x0, ruleY, x0 + w, ruleY, page.Color());
  page.MoveTo(x0 + (w - page.TW(denominator)) / 2, ruleY);
  page.Print(denominator);
  const double bottom = ruleY + page.LineHeight();
  // The pen ends beside the fraction, slightly above its starting y, so a caller needs the
  // returned bottom to go on below it.
  page.MoveTo(x0 + w, ruleY - 3 * page.YF() * mm);
  return bottom;
}

SymbolBox MeasureSymbol(PageSurface& page, std::string_view key) {
  // One pixel is enough, because only the pen's position and the font's measures are read.
  gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  PrintMathSymbol(probe, key);
  SymbolBox box;
  box.width = probe.X();
  // The height comes from this face for every key, so boxes measured under the same type are
  // equally high.
  probe.FontName("Times New Roman");
  probe.FontSize(SymbolSize(page, page.CurrentFont(), 13));
  box.height = probe.LineHeight();
  return box;
}

double SymbolRise(PageSurface& page, std::string_view key) {
  gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  PrintMathSymbol(probe, key);
  // Starting from 0 makes the result zero when nothing rises above the starting y; a top of -3
  // gives 3.
  double top = 0;
  for (const TextExtent& e : probe.TextExtents()) top = std::min(top, e.rect.top());
  return -top;
}

}  // namespace controlchart
