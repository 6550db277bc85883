/*
 * Turns short marked-up strings into coloured, underlined text with symbols, and draws the c-chart
 * formulas from the same pieces. RichPart splits a string at its one-letter marks and sends each
 * to underlining, to a symbol printer or to a colour; Rich and RichLines add the column and the
 * line end. The formula routines build on PrintCBar and draw their radicals by hand around printed
 * text. All of them work from the page's current position, font and colour, so the order of calls
 * decides where and how things appear.
 */
#include "tutors/controlchart/defectcount/page_text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

// {k} has no case of its own: black is the default. A mistyped mark therefore prints nothing and
// turns the text black.
QColor MarkColour(char mark) {
  switch (mark) {
    case 'b':
      return pagecolor::blue;
    case 'g':
      return pagecolor::green;
    case 'r':
      return pagecolor::red;
    case 'm':
      return pagecolor::magenta;
    case 'p':
      return pagecolor::purple;
    default:
      return pagecolor::black;
  }
}

// Prints one symbol mark; false for a mark that is no symbol.
bool PrintSymbolMark(PageSurface& page, char mark) {
  // Symbols are tried before colours, so a letter used here cannot also name a colour. That is why
  // the symbol "b" has the capital mark B: the small b is blue.
  switch (mark) {
    case 'c':
      // The current colour is passed on, so a colour mark before {c} colours the symbol too.
      PrintCBar(page, page.Color());
      return true;
    case 'z':
      PrintMathSymbol(page, "z");
      return true;
    case 'a':
      PrintMathSymbol(page, "a");
      return true;
    case 'B':
      PrintMathSymbol(page, "b");
      return true;
    case '=':
      PrintMathSymbol(page, "=");
      return true;
    case 'R':
      PrintMathSymbol(page, "R");
      return true;
    case 'x':
      PrintXBarSymbol(page);
      return true;
    case ',':
      PrintRaisedComma(page);
      return true;
    default:
      return false;
  }
}

}  // namespace

void RichPart(PageSurface& page, std::string_view markup) {
  std::size_t i = 0;
  while (i < markup.size()) {
    // A mark is exactly one character between braces. In "a{bc}d" the closing brace is too far
    // away, so "a{" is printed as it stands and the scan goes on at "bc}d". With no brace left,
    // the rest is printed and the loop ends.
    const std::size_t open = markup.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : markup.find('}', open);
    if (open == std::string_view::npos || close != open + 2) {
      page.Print(markup.substr(i, open == std::string_view::npos ? open : open + 1 - i));
      if (open == std::string_view::npos) break;
      i = open + 1;
      continue;
    }
    if (open > i) page.Print(markup.substr(i, open - i));
    const char mark = markup[open + 1];
    if (mark == 'u' || mark == 'U')
      page.Underline(mark == 'u');
    else if (!PrintSymbolMark(page, mark))
      page.Color(MarkColour(mark));
    i = close + 1;
  }
  // Colour and underlining never carry over to the next call. The page is left in black, whatever
  // colour it had before.
  page.Color(pagecolor::black);
  page.Underline(false);
}

void Rich(PageSurface& page, int column, std::string_view markup) {
  // A column of 0 keeps the present position, which callers use to continue a line or to keep an
  // indent.
  if (column > 0) page.Tab(column);
  RichPart(page, markup);
  page.EndLine();
}

void RichLines(PageSurface& page, int column, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) Rich(page, column, line);
}

void Blank(PageSurface& page, int lines) {
  for (int i = 0; i < lines; ++i) page.EndLine();
}

void PrintCBar(PageSurface& page, const QColor& color) {
  const FontKeeper keep(page);
  const QColor before = page.Color();
  page.Color(color);
  page.FontName("Times New Roman");
  page.Italic(true);
  page.FontSize(13 * page.FF());
  // The measures are taken after the font is set, as the bar and the gaps are sized from this
  // italic type and not from the caller's.
  const double a = page.TW("a");
  const double h = page.TH("a");
  page.Y(keep.startY() - 0.1 * h);
  const double x0 = page.X();
  page.Print("c");
  // The bar is measured from the raised position in which the letter was printed. It is as wide as
  // an "a" and shifted right by 0.15 of that width to suit the slant: for a width of 10 it runs
  // from 1.5 to 11.5.
  const double barY = page.Y() + 0.17 * h;
  page.Line(x0 + 0.15 * a, barY, x0 + 1.15 * a, barY, color);
  // The position returns to the original line, a little past the letter, so following text is not
  // raised with it.
  page.MoveTo(x0 + page.TW("c") + 3.0 / 7.0 * a, keep.startY());
  page.Color(before);
}

void DrawLimitFormula(PageSurface& page, std::string_view name, bool showName) {
  const FontKeeper keep(page);
  if (showName) page.Print(std::string(Trim(std::string(name))) + " =  ");
  PrintCBar(page, pagecolor::magenta);
  // Only the exact name "LCL" gives a minus; any other name gives a plus.
  page.Print(name == "LCL" ? " - " : " + ");
  page.Color(pagecolor::green);
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
  page.X(page.X() + 14 * page.XF());
  // The radical over the second c-bar.
  const double x = page.X();
  // The radical is a short rising tick, a stroke down to the bottom, a long stroke up to the top
  // and a bar over the symbol. Each LineTo starts where the last stroke ended, so their order
  // matters.
  const double top = keep.startY() + 1;
  const double bottom = keep.startY() + page.TH("X");
  page.Line(x, bottom - 0.35 * page.TH("X"), x + 2 * page.XF(), bottom - 0.45 * page.TH("X"));
  page.LineTo(x + 4 * page.XF(), bottom);
  page.LineTo(x + 8 * page.XF(), top);
  page.LineTo(x + 8 * page.XF() + page.TW("W") + 2, top);
  page.MoveTo(x + 9 * page.XF(), keep.startY());
  PrintCBar(page, pagecolor::magenta);
}

namespace {

// Prints a fraction at the print position and returns the bottom of its
// denominator.
double PrintFractionReachingDown(PageSurface& page, std::string_view numerator,
                                 std::string_view denominator) {
  PrintStackedFraction(page, numerator, denominator);
  // The denominator is the last text the fraction prints, so the last extent is its box. With no
  // extents recorded, one line height stands in.
  return page.TextExtents().empty() ? page.Y() + page.LineHeight()
                                    : page.TextExtents().back().rect.bottom();
}

// Ends the line, and below a fraction's denominator that reaches further.
void EndLineBelow(PageSurface& page, double bottom) {
  page.EndLine();
  // The larger value wins, so the position never moves back up: a line ending at 120 with a
  // denominator down to 128 gives 128, and with one down to 110 stays at 120.
  page.Y(std::max(page.Y(), bottom));
}

}  // namespace

void PrintCBarDefinition(PageSurface& page, double points) {
  double bottom = 0;
  {
    // The inner block ends the FontKeeper before the line is ended, so whatever it puts back
    // cannot disturb the new position.
    const FontKeeper keep(page);
    PrintCBar(page, pagecolor::magenta);
    page.Print(" = ");
    page.FontSize(points * page.FF());
    const std::string numerator = "Total no. of defects for all of the units sampled";
    // A numerator that would reach the page's right edge is moved left to end 4 short of it. With
    // a width of 600, a numerator of 280 and a start of 350, it starts at 316. The test needs the
    // font size set just before.
    if (page.Width() <= page.X() + page.TW(numerator))
      page.X(page.Width() - page.TW(numerator) - 4);
    bottom = PrintFractionReachingDown(page, numerator, "Total number of units sampled");
  }
  EndLineBelow(page, bottom);
}

void PrintFormulaLegend(PageSurface& page, double x, double points, const LegendValues* values,
                        bool zGiven) {
  const FontKeeper keep(page, false);
  page.FontSize(points * page.FF());
  // A fraction's numerator rises above its line: room for it, here and
  // before the next one.
  page.Y(page.Y() + 0.5 * page.TH("a"));
  page.X(x);
  // The points go on unscaled, because PrintCBarDefinition applies the font factor itself.
  PrintCBarDefinition(page, points);
  page.Y(page.Y() + 0.5 * page.TH("a"));
  // Without values the legend leaves out the line with the numbers and goes straight to z.
  if (values) {
    page.X(x);
    PrintCBar(page, pagecolor::magenta);
    page.Print(" = ");
    // The bottom is saved now, since the result printed after the fraction becomes the last
    // extent. The line is ended only when that result is in place.
    const double bottom = PrintFractionReachingDown(page, values->total, values->samples);
    page.Print(page.At(1.25f) ? "      = " : "    = ");
    PrintInColor(page, pagecolor::magenta, " " + values->centre);
    EndLineBelow(page, bottom);
    page.Y(page.Y() + 0.25 * page.TH("a"));
  }
  page.X(x);
  page.Color(pagecolor::green);
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
  // The text starts one space after the symbol or 10 units from x, whichever is further right.
  page.X(std::max(page.X() + page.TW(" "), x + 10 * page.XF()));
  if (zGiven) {
    page.Print("= Value is given in the problem. ");
  } else {
    page.Print("= Value from the ");
    PrintMathSymbol(page, "z");
    page.Print(" -table (standard normal table).");
  }
  page.EndLine();
}

void PrintLimitSubstitution(PageSurface& page, int sign, double z, std::string_view centre) {
  // The leading space is part of the value, so it is also counted in the width of the radical's
  // bar.
  const std::string value = " " + std::string(centre);
  PrintInColor(page, pagecolor::magenta, value);
  // Only sign 2 gives the upper limit's plus; every other value gives a minus.
  page.Print(sign == 2 ? " + " : " - ");
  PrintInColor(page, pagecolor::green, Format(z, "0.0##"));
  page.Print("   ");
  // The start of the second value is kept because the radical is drawn around it afterwards. The
  // three spaces before it leave room for the sign.
  const double x = page.X();
  const double y = page.Y();
  const double w = page.TW("x"), h = page.TH("x");
  PrintInColor(page, pagecolor::magenta, value);
  // The radical sign in front of the value and the line over it.
  const double rx = x - 0.3 * w;
  // With w = 10 and h = 20 the sign runs from (x - 8, y + 16.4) down to (x - 5, y + 24.4), then up
  // to (x - 3, y + 1), where the bar begins.
  const double ry = y + 0.62 * h + 0.3 * h;
  page.Line(rx - 0.5 * w, ry - 0.1 * h, rx - 0.2 * w, ry + 0.3 * h);
  page.LineTo(rx, y + 1);
  page.LineTo(x + page.TW(value) + page.TW("i"), y + 1);
  // The line stays open at the end of the bar, so the caller can go on printing the result.
  page.MoveTo(x + page.TW(value) + page.TW("i"), y);
}

void DrawTailAreaSketch(PageSurface& page, double x, double y, double centralPercent, double z) {
  // Half of what lies outside goes to each tail: 95 gives (100 - 95) / 200 = .025, and the half
  // area below is 95 / 200 = .475. Together they make .5, one side of the curve.
  const double tail = (100 - centralPercent) / 200;
  TailCurveSpec spec;
  // The minus sign is put in front as text, so z must be passed as a positive number.
  spec.zLeft = "-" + Format(z, "0.0###");
  spec.zRight = Format(z, "0.0###");
  spec.zColor = pagecolor::green;
  spec.centralArea = Format(centralPercent / 200, ".0###");
  spec.tailTextLeft = Format(tail, ".0###");
  spec.tailTextRight = spec.tailTextLeft;
  spec.labelPoints = 8.25;
  DrawTailAreaCurve(page, spec, x, y);
}

}  // namespace controlchart::cchart
