/*
 * Prints coloured words, statistical symbols and whole formulas at a surface's print position, and
 * draws the strokes that type alone cannot give: bars, fraction rules, root signs and arrow heads.
 * The formula printers are built from the symbol printers, which set their own font, advance x and
 * put the font and y back through FontKeeper. Colour is not part of that: the callers set it
 * before a symbol and return it to black themselves. Positions are worked out from the type in
 * force and the surface's scale factors, so the font has to be set before a printer is called.
 */
#include "tutors/controlchart/pages/page_printers.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/palette.h"
#include "platform/gui/screen.h"

namespace controlchart {

namespace gui = platform::gui;

namespace {

// Keeps the font and the print position's y of a printer and puts them back.
class FontKeeper {
 public:
  // With keepY false just the font comes back, for a printer that ends on another line than it
  // began. The x is not kept in either case, since printing is meant to advance it.
  explicit FontKeeper(PageSurface& page, bool keepY = true)
      : page_(page), font_(page.CurrentFont()), y_(page.Y()), keepY_(keepY) {}
  ~FontKeeper() {
    // Runs on leaving the scope, so the printers need no restoring code of their own. The page is
    // held by reference and must outlive the keeper.
    page_.canvas().setFont(font_);
    if (keepY_) page_.Y(y_);
  }
  FontKeeper(const FontKeeper&) = delete;
  FontKeeper& operator=(const FontKeeper&) = delete;
  double startY() const { return y_; }
  const gui::FontSpec& font() const { return font_; }

 private:
  PageSurface& page_;
  gui::FontSpec font_;
  double y_;
  bool keepY_;
};

// Pixels of one millimetre on this screen.
double pixelsPerMillimetre() { return gui::screenMetrics().dpiY() / 25.4; }

// The type of a symbol: its size in body type, scaled with the type in force
// (so that symbols inside small text stay in proportion).
double SymbolSize(const PageSurface& page, const gui::FontSpec& inForce, double bodyPoints) {
  // In body type of 9.75 * FF the result is bodyPoints * FF. In a note of 8.25 * FF, a 12 point
  // symbol shrinks to 12 * 8.25 / 9.75, about 10.15, times FF.
  return bodyPoints * page.FF() * inForce.size / (9.75 * page.FF());
}

void SymbolLetter(PageSurface& page, char letter) {
  const FontKeeper keep(page);
  page.FontName("Symbol");
  page.Italic(false);
  // At the 1.05 scale the letter keeps the size and height of the text around it. At the others it
  // is enlarged and lifted by an amount that shrinks with small type; the keeper undoes the lift
  // afterwards.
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
  // Worked out from the saved y, so the raise moves the letter and its bars together and leaves
  // the line's own position alone.
  const double top = keep.startY() - raise;
  const double x0 = page.X();
  page.Y(top);
  page.Print(letter);
  const double x1 = page.X();
  // The ascent leads from the top of the type to the baseline; going back up by the letter's
  // height gives its visible top. R is a capital and needs the cap height, while x and s need the
  // x-height.
  const double letterTop =
      top + page.Ascent() - (letter == "R" ? page.CapHeight() : page.XHeight());
  const double w = x1 - x0;
  const QColor color = page.Color();
  for (int i = 0; i < bars; ++i) {
    // The first bar lies 2 pixels above the letter and the second 4, rounded to whole pixels. A
    // letter top at 40.3 puts them at 38 and 36.
    const double y = std::round(letterTop - 2 - 2 * i);
    // The bar is shifted right against the letter's box because the italic leans that way.
    page.Line(x0 + 0.25 * w, y, x1 + 0.1 * w, y, color);
  }
  // Ends a little beyond the bar's right end, so that the next text does not touch it, and back on
  // the line's own y.
  page.MoveTo(x1 + 0.15 * w, keep.startY());
}

}  // namespace

// Leaves black behind and not the colour that was set before, so a caller printing in another
// colour must set it again.
void PrintInColor(PageSurface& page, const QColor& color, std::string_view text, bool endLine) {
  page.Color(color);
  page.Print(text);
  page.Color(pagecolor::black);
  if (endLine) page.EndLine();
}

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

void CenterTextOnForm(PageSurface& page, std::string_view text) {
  // Half the surface less half the text: 600 wide with text of 200 starts at 200. Text wider than
  // the surface gets a negative x and runs over both edges equally.
  page.X(page.Width() / 2.0 - page.TW(text) / 2.0);
}
void CenterTextOnPicture(PageSurface& page, std::string_view text) { CenterTextOnForm(page, text); }

void PrintRaisedComma(PageSurface& page) {
  // The comma of a larger type, raised so that it sits on the line's baseline;
  // the type in force before comes back (small and body text alike).
  const double size = page.CurrentFont().size;
  // Body type of 9.75 gives a comma of 13.5 points; type of 8.25 gives about 11.4.
  page.FontSize(size * 13.5 / 9.75);
  page.Y(page.Y() - 5);
  page.Print(",");
  page.Y(page.Y() + 5);
  page.FontSize(size);
}

void PrintXBarSymbol(PageSurface& page) { BarredLetter(page, "x", 12, 2, 1); }

void PrintXDoubleBarSymbol(PageSurface& page) { BarredLetter(page, "x", 12, 2 * page.YF(), 2); }

void PrintMathSymbol(PageSurface& page, std::string_view key) {
  const gui::FontSpec inForce = page.CurrentFont();
  // This is 1 in body type and smaller in small type, so the lift of n shrinks together with the
  // letter.
  const double scale = inForce.size / (9.75 * page.FF());
  if (key == "s" || key == "R") {
    BarredLetter(page, key, 11, 0, 1);
  } else if (key == "z" || key == "n") {
    const FontKeeper keep(page);
    page.FontName("Times New Roman");
    page.Italic(true);
    page.FontSize(SymbolSize(page, inForce, 13));
    // The z is lifted by a share of the line height, measured after the symbol's size is set, and
    // by a larger share at the 1.28 and 1.6 scales. The n is lifted by a scaled pixel amount
    // instead.
    const double raise = key == "n" ? 2 * page.YF() * scale
                                    : (page.At(1.28f) || page.At(1.6f) ? 0.18 : 0.1) * page.TH("X");
    page.Y(keep.startY() - raise);
    page.Print(key);
  } else if (key == "a" || key == "b") {
    SymbolLetter(page, key[0]);
  } else if (key == "=") {
    // The at-sign of the Symbol face draws the approximately-equal sign.
    SymbolLetter(page, '@');
  } else {
    // Any other key is printed as it stands in the current font.
    page.Print(key);
  }
}

void PrintStackedFraction(PageSurface& page, std::string_view numerator,
                          std::string_view denominator) {
  const double mm = pixelsPerMillimetre();
  // The wider of the two parts sets the rule's length and the other is centred on it: with widths
  // 40 and 10, the narrow one starts 15 to the right.
  const double w = std::max(page.TW(numerator), page.TW(denominator));
  const double x0 = page.X();
  const double y0 = page.Y();
  // The offsets are millimetres turned into pixels, about 3.8 each at 96 dpi, times YF. The
  // numerator starts 2 above the line's y, and the rule lies 2 below it with the denominator
  // directly under.
  page.MoveTo(x0 + (w - page.TW(numerator)) / 2, y0 - 2 * page.YF() * mm);
  page.Print(numerator);
  const double ruleY = y0 + 2 * page.YF() * mm;
  page.Line(x0, ruleY, x0 + w, ruleY, page.Color());
  page.MoveTo(x0 + (w - page.TW(denominator)) / 2, ruleY);
  page.Print(denominator);
  // Leaves the position 3 mm above the rule, near the height at which the fraction began, so that
  // following text runs on beside it.
  page.MoveTo(x0 + w, ruleY - 3 * page.YF() * mm);
}

// Prints the double-barred x, an equals sign and a fraction drawn by hand, with the words "Center
// Line" in front if prefix is set.
void PrintCenterLineFormula(PageSurface& page, bool prefix) {
  // The font comes back but y does not, since this printer ends on the denominator's line.
  const FontKeeper keep(page, false);
  const double y0 = keep.startY() + 5 * page.YF();
  page.Y(y0);
  if (prefix) {
    PrintInColor(page, gui::qbColor(9), "Center Line");
    page.Print(" =  ");
  }
  page.Color(gui::qbColor(3));
  PrintXDoubleBarSymbol(page);
  page.Color(pagecolor::black);
  page.Print(" =    ");
  const double numeratorY = y0 - 13 * page.YF() + 5 * page.YF();
  page.Y(numeratorY);
  const double sumX = page.X();
  page.FontName("Symbol");
  page.Print("\xE5");
  page.FontName("MS Sans Serif");
  page.Print("  mean x");
  const double ruleY = numeratorY + page.YP() * (page.At(1.05f) ? 20 : 15);
  // The rule starts at the sum or 7 widths before the numerator's end, whichever is further left,
  // and is at least 8 widths long. With a width of 10, a sum at 100 and an end at 160, it runs
  // from 90 to 170.
  const double ruleStart = std::min(sumX, page.X() - 7 * page.TW("X"));
  const double ruleEnd = std::max(ruleStart + 8 * page.TW("X"), page.X());
  page.Line(ruleStart, ruleY, ruleEnd, ruleY, pagecolor::black);
  page.MoveTo(ruleStart, ruleY + 3 * page.YP());
  page.FontName("Arial");
  page.Print("#");
  page.FontName("MS Sans Serif");
  page.Print(" of Samples");
  // The position stays on the denominator's line, behind the rule.
  page.X(ruleEnd);
}

// Unlike the center line formula, this one returns to the y it started from, through its keeper.
// The x ends behind the numerator.
void PrintSBarFormula(PageSurface& page, int column, bool align) {
  const FontKeeper keep(page);
  const double extra = page.At(1.05f) ? 12 : 0;
  double y0 = keep.startY() + 5 * page.YF();
  if (page.At(1.6f)) y0 -= 2 * page.YF();
  page.Y(y0);
  page.Color(gui::qbColor(13));
  // Starts the symbol to the left of the column by the width of "s ", so that the equals sign can
  // stand at the column itself.
  if (align) page.X(column * page.TW("X") - page.TW("s ") + extra);
  PrintMathSymbol(page, "s");
  page.Color(pagecolor::black);
  // Puts the equals sign at the column, or behind the symbol where the symbol already reaches past
  // it, so the two cannot overlap.
  page.X(std::max(page.X(), column * page.TW("X") + extra));
  page.Print(" =  ");
  const double numeratorY = y0 - 13 * page.YF() + 5 * page.YF();
  page.Y(numeratorY);
  const double sumX = page.X();
  page.FontName("Symbol");
  page.Print("\xE5");
  page.FontName(keep.font().name);
  page.Print(" standard deviations");
  const double end = page.X();
  const double ruleY = numeratorY + page.YP() * (page.At(1.05f) ? 20 : 15);
  // The rule covers the printed numerator, and is at least as long as the measured sample text if
  // the numerator comes out shorter.
  const double ruleLength = std::max(page.TW("SSstandard deviations"), end - sumX);
  page.Line(sumX, ruleY, sumX + ruleLength, ruleY, pagecolor::black);
  page.MoveTo(sumX + 30 * page.P(), ruleY + 3 * page.YP());
  page.FontName("Arial");
  page.Print("#");
  page.FontName(keep.font().name);
  page.Print(" of Samples");
  page.X(end);
}

namespace {

// Width and line height of a symbol as PrintMathSymbol prints it.
struct SymbolBox {
  double width = 0, height = 0;
};
// Prints the symbol on a scratch canvas and takes the x it ends at as its width, so the result
// follows whatever PrintMathSymbol does and the real page is untouched.
SymbolBox MeasureSymbol(PageSurface& page, std::string_view key) {
  gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  PrintMathSymbol(probe, key);
  SymbolBox box;
  box.width = probe.X();
  probe.FontName("Times New Roman");
  // The height is that of 13 point type for each key, even for the barred s, which is printed at
  // 11.
  probe.FontSize(SymbolSize(page, page.CurrentFont(), 13));
  box.height = probe.LineHeight();
  return box;
}

}  // namespace

// Prints the double-barred x, a sign, z and the fraction in turn. Any value of which other than
// "LCL" gets the plus sign.
void PrintControlLimitFormula(PageSurface& page, std::string_view which) {
  const FontKeeper keep(page);
  const double y0 = keep.startY();
  const double h = page.TH("X");
  page.Color(gui::qbColor(3));
  PrintXDoubleBarSymbol(page);
  page.Color(pagecolor::black);
  page.Print(which == "LCL" ? " - " : " + ");
  page.Color(gui::qbColor(2));
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);

  // s-bar over the square root of n, the fraction's rule at the line's middle.
  const SymbolBox s = MeasureSymbol(page, "s");
  const SymbolBox n = MeasureSymbol(page, "n");
  const double rootWidth = 9 * page.XF();
  const double fx = page.X() + 0.15 * page.CharWidth();
  // With s-bar 10 wide, the root sign 9 and n 8, the lower part is wider: 9 + 8 + 2 gives a rule
  // of 19.
  const double fw = std::max(s.width, rootWidth + n.width) + 2;
  const double barY = std::round(y0 + 0.55 * h);
  page.MoveTo(fx + (fw - s.width) / 2, barY - s.height + 0.15 * h);
  page.Color(gui::qbColor(13));
  PrintMathSymbol(page, "s");
  page.Line(fx, barY, fx + fw, barY, pagecolor::black);
  // Centres the root sign and n together, then steps over the sign to where n begins. In the same
  // example, (19 - 9 - 8) / 2 + 9 puts n 10 to the right of the rule's start.
  const double nx = fx + (fw - rootWidth - n.width) / 2 + rootWidth;
  const double ny = barY + 2;
  page.MoveTo(nx, ny);
  page.Color(gui::qbColor(1));
  PrintMathSymbol(page, "n");
  page.Color(pagecolor::black);
  const double rootTop = barY + 3;
  const double rootFoot = ny + 0.8 * n.height;
  const double rootX = nx - rootWidth;
  // Draws the short down stroke of the root. The two LineTo calls carry on from its foot, up to
  // the top and then across n, so nothing may move the position between them.
  page.Line(rootX, rootFoot - 4 * page.YF(), rootX + 3 * page.XF(), rootFoot, pagecolor::black);
  page.LineTo(nx - 1, rootTop, pagecolor::black);
  page.LineTo(nx + n.width + 1, rootTop, pagecolor::black);
  // Goes back to the formula's own line, one narrow letter to the right of the fraction.
  page.MoveTo(fx + fw + page.TW("i"), y0);
}

// Prints the limit's formula and then a legend line for each symbol, in the colour that it has in
// the formula. Step 2 gives the upper limit and any other step the lower. Hint page 1 gets a wider
// spacing and starts the heading further left.
void PrintControlLimitLegend(PageSurface& page, int column, const LegendContext& context) {
  page.EndLine();
  page.FontSize(9.75 * page.FF());
  page.Tab(context.hintPage == 1 ? column - 5 : column - 2);
  if (context.step == 2) {
    PrintBlueOnForm(page, "Upper Control limit");
    page.Print(" (UCL) = ");
    PrintControlLimitFormula(page, "UCL");
  } else {
    PrintBlueOnForm(page, "Lower Control limit");
    page.Print(" (LCL) = ");
    PrintControlLimitFormula(page, "LCL");
  }
  page.EndLine();
  if (context.hintPage == 1) page.EndLine();
  page.EndLine();
  page.Tab(column);
  page.PrintLine("where");
  if (context.hintPage == 1) page.EndLine();
  page.Y(page.Y() + 3 * page.YF());
  // The "=" of the four legend lines line up under the first one.
  page.Tab(column);
  page.Color(gui::qbColor(3));
  PrintXDoubleBarSymbol(page);
  page.Color(pagecolor::black);
  // Taken once, behind the double-barred x, and used for the later symbols too. Their widths
  // differ, so printing straight on would leave the equals signs ragged.
  const double equalsX = page.X() + page.TW("s ");
  page.X(equalsX);
  page.Print(" = ");
  PrintBlueOnForm(page, "Center Line");
  page.Print(" = Mean of the sample means.");
  page.EndLine();
  page.Y(page.Y() + page.LineHeight() / 2);
  page.Tab(column);
  page.Color(gui::qbColor(13));
  PrintMathSymbol(page, "s");
  page.Color(pagecolor::black);
  page.X(equalsX);
  page.PrintLine(" = Average of the sample standard deviations.");
  page.Tab(column);
  page.Color(gui::qbColor(2));
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
  page.X(equalsX);
  if (context.zFromTable) {
    page.Print(" = Value from the ");
    PrintMathSymbol(page, "z");
    page.PrintLine("-table (standard normal table).");
  } else {
    page.PrintLine(" = Value from the given problem ");
  }
  page.Tab(column);
  page.Color(gui::qbColor(1));
  PrintMathSymbol(page, "n");
  page.Color(pagecolor::black);
  page.X(equalsX);
  page.PrintLine(" = Size of the sample taken at each time period.");
  page.EndLine();
}

// Ends the line first, because the rule is drawn at the top of the next one. The position is left
// there at x 0, ready for more text.
void UnderlineFrom(PageSurface& page, double x1, double x2) {
  page.EndLine();
  const double y = page.Y();
  page.Line(x1, y, x2, y, pagecolor::black);
  page.MoveTo(0, y);
}

void PrintUnderlinedQuestion(PageSurface& page, std::string_view text) {
  // The start has to be noted before printing, which moves x to the end of the text.
  const double x1 = page.X();
  page.Print(text);
  UnderlineFrom(page, x1, page.X());
}

void DrawArrowHead(PageSurface& page, double x1, double y1, double x2, double y2, int colour) {
  // A number outside the palette falls back to black.
  const QColor c = gui::qbColor(colour).isValid() ? gui::qbColor(colour) : pagecolor::black;
  const double halfAngle = 0.2619047619047619;  // pi / 12 with pi taken as 22 / 7
  // Upright lines are handled first, since the slope below would divide by zero. The head sits 9
  // short of the end: a line from y 0 to 100 gets its tip at 91 and strokes back to 81. If both
  // points are the same, this branch runs with dir -1.
  if (x1 == x2) {
    const double dir = y2 > y1 ? 1 : -1;
    const double tip = y2 - 9 * dir;
    page.Line(x2, tip, x2 - 3, tip - 10 * dir, c);
    page.Line(x2, tip, x2 + 3, tip - 10 * dir, c);
  } else if (y1 == y2) {
    const double dir = x2 > x1 ? 1 : -1;
    const double tip = x2 - 9 * dir;
    page.Line(tip, y2, tip - 10 * dir, y2 - 3, c);
    page.Line(tip, y2, tip - 10 * dir, y2 + 3, c);
  } else {
    // The arctangent gives the slope but not which way the line runs, so sign turns the strokes
    // back towards the start.
    const double theta = std::atan((y2 - y1) / (x2 - x1));
    // Dividing by the cosine makes each stroke reach back 10 along the line, at about 10.35 long.
    // On a 45 degree line the ends, once rounded, lie 5 and 9 away from the tip.
    const double length = 10 / std::cos(halfAngle);
    const double d1x = std::round(length * std::cos(theta + halfAngle));
    const double d1y = std::round(length * std::sin(theta + halfAngle));
    const double d2x = std::round(length * std::cos(theta - halfAngle));
    const double d2y = std::round(length * std::sin(theta - halfAngle));
    const double sign = x2 > x1 ? -1 : 1;
    page.Line(x2, y2, x2 + sign * d1x, y2 + sign * d1y, c);
    page.Line(x2, y2, x2 + sign * d2x, y2 + sign * d2y, c);
  }
  // Ends at the line's end point in each case, even where the tip was drawn short of it.
  page.MoveTo(x2, y2);
}

}  // namespace controlchart
