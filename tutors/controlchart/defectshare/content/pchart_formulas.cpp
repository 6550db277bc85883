/*
 * Draws the symbols, fractions and roots of the control-limit formulas from text runs and line
 * strokes, so that they can stand in the middle of a sentence. The symbol and formula printers
 * start at the surface's print position and leave it behind what they drew, on the same line,
 * which lets calls be chained from left to right. Larger pieces are built from smaller ones: the
 * limit formula in letters and the one in numbers share a single radical template and pass it
 * callables for numerator and denominator. The legend and the tail-area sketch instead leave the
 * position on a lower line, ready for further text.
 */
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::pchart {

namespace c = pagecolor;

namespace {

// An italic p in the symbol type with a mark over it: a bar, or a hat.
void MarkedP(PageSurface& page, const QColor& color, bool hat) {
  // Made before the face, style and size change, because SymbolSize() and the final MoveTo() need
  // the font and the y from the start.
  const FontKeeper keep(page);
  page.FontName("Times New Roman");
  page.Italic(true);
  page.Bold(false);
  page.FontSize(SymbolSize(page, keep.font(), 12));
  const double top = keep.startY() - 0.1 * page.TH("X");
  const double x0 = page.X();
  page.Y(top);
  page.Color(color);
  page.Print("p");
  const double x1 = page.X();
  // The baseline is top + Ascent(); going up by XHeight() reaches the top of the small letter, and
  // 2 pixels more clear it. With an ascent of 15 and an x-height of 7 the mark lies at top + 6.
  const double markY = top + page.Ascent() - page.XHeight() - 2;
  const double w = x1 - x0;
  // What follows starts clear of the mark: the bar reaches past the italic
  // letter's advance, as its slanted top does, and a parenthesis after it
  // rises to the bar's height.
  double next = x1 + 0.1 * w;
  if (hat) {
    const double mid = x0 + 0.55 * w;
    page.Line(x0 + 0.15 * w, markY, mid, markY - 3, color);
    page.Line(mid, markY - 3, x0 + 0.95 * w, markY, color);
  } else {
    const double barEnd = x1 + 0.05 * w;
    page.Line(x0 + 0.2 * w, markY, barEnd, markY, color);
    // For a letter 10 wide that starts at 100, the bar ends at 110.5 and the next text starts at
    // 113.5 instead of 111.
    next = std::max(next, barEnd + 3);
  }
  // The colour goes back to black, not to the one in force on entry, so a caller printing in
  // another colour has to set it again.
  page.Color(c::black);
  page.MoveTo(next, keep.startY());
}

// The key is a code for PrintMathSymbol() and not always the text that appears: "a" prints alpha
// and "=" the approximately-equal sign.
void InColor(PageSurface& page, const QColor& color, std::string_view key) {
  page.Color(color);
  PrintMathSymbol(page, key);
  page.Color(c::black);
}

}  // namespace

void PrintPBar(PageSurface& page, const QColor& color) { MarkedP(page, color, false); }
void PrintPHat(PageSurface& page, const QColor& color) { MarkedP(page, color, true); }
void PrintZ(PageSurface& page, const QColor& color) { InColor(page, color, "z"); }
void PrintN(PageSurface& page, const QColor& color) { InColor(page, color, "n"); }
void PrintAlpha(PageSurface& page, const QColor& color) { InColor(page, color, "a"); }
void PrintBeta(PageSurface& page, const QColor& color) { InColor(page, color, "b"); }
void PrintApprox(PageSurface& page, const QColor& color) { InColor(page, color, "="); }

void PrintFraction(PageSurface& page, std::string_view numerator, std::string_view denominator) {
  const double y = page.Y();
  const double h = page.TH("X");
  // The rule is one space wider than the longer text and both texts are centred on it: widths of
  // 60 and 40 with a space of 4 give a rule of 64, the numerator 2 in and the denominator 12 in.
  const double w = std::max(page.TW(numerator), page.TW(denominator)) + page.TW(" ");
  const double x0 = page.X();
  const double ruleY = y + 0.55 * h;
  page.MoveTo(x0 + (w - page.TW(numerator)) / 2, ruleY - h - 1);
  page.Print(numerator);
  page.Line(x0, ruleY, x0 + w, ruleY, page.Color());
  page.MoveTo(x0 + (w - page.TW(denominator)) / 2, ruleY + 1);
  page.Print(denominator);
  page.MoveTo(x0 + w, y);
}

void PrintPBarDefinition(PageSurface& page) {
  PrintPBar(page);
  page.Print(" = ");
  PrintFraction(page, "Total no. of defective units in all of the samples",
                "Total number of units sampled");
}

namespace {

// The radical over a fraction: the numerator printed raised, a rule under
// it, the denominator centred under the rule, and the root sign's three
// strokes in front with its bar over the numerator. Returns the x behind it.
template <class Numerator, class Denominator>
double Radical(PageSurface& page, Numerator&& numerator, Denominator&& denominator,
               double denominatorWidth) {
  const double y = page.Y();
  const double h = page.TH("X");
  const double x0 = page.X() + page.TW(" ");
  const double start = x0 + 0.8 * page.TW("X");
  const double ruleY = y + 0.55 * h;
  page.MoveTo(start + 2, ruleY - h - 1);
  numerator();
  // The numerator's width is known only once it has been printed, so the rule, the centring of the
  // denominator and the bar over the root all wait for this x. The denominator must be placed
  // before it is printed, which is why its width is a parameter.
  const double end = page.X() + 2;
  page.Line(start + 2, ruleY, end, ruleY, c::black);
  page.MoveTo(start + 2 + (end - start - 2 - denominatorWidth) / 2, ruleY + 1);
  denominator();
  const double top = ruleY - h - 3;
  const double bottom = ruleY + h + 2;
  // The strokes fill the space between x0 and start: with 20 pixels there, the corners lie at 0,
  // 5, 12 and 20.
  page.Line(x0, ruleY + 0.2 * h, x0 + 0.25 * (start - x0), ruleY, c::black);
  page.Line(x0 + 0.25 * (start - x0), ruleY, x0 + 0.6 * (start - x0), bottom, c::black);
  page.Line(x0 + 0.6 * (start - x0), bottom, start, top, c::black);
  page.Line(start, top, end, top, c::black);
  page.MoveTo(end + 2, y);
  return end + 2;
}

}  // namespace

double DrawLimitFormula(PageSurface& page, std::string_view which, bool withLabel) {
  // Any text other than "UCL" gets the minus sign, while the label is printed just as it was
  // passed.
  const bool upper = which == "UCL";
  if (withLabel) {
    page.Print(which);
    page.Print(" = ");
  }
  PrintPBar(page);
  page.Print(upper ? " + " : " - ");
  PrintZ(page);
  return Radical(
      page,
      [&] {
        PrintPBar(page);
        page.Print("(1-");
        PrintPBar(page);
        page.Print(")");
      },
      [&] { PrintN(page); }, page.TW("n"));
}

double PrintLimitSubstitution(PageSurface& page, std::string_view which, Single pBar, Single z,
                              int n) {
  // One to three decimals: 0.1 stays "0.1" and 0.0384 becomes "0.038".
  const std::string p = Format(pBar, "0.0##");
  PrintInColor(page, PBarColor(), p);
  page.Print(which == "UCL" ? " + " : " - ");
  PrintInColor(page, ZColor(), Format(z, "0.0##"));
  const std::string size = std::to_string(n);
  return Radical(
      page,
      [&] {
        PrintInColor(page, PBarColor(), p);
        page.Print("(1-");
        PrintInColor(page, PBarColor(), p);
        page.Print(")");
      },
      [&] { PrintInColor(page, NColor(), size); }, page.TW(size));
}

void PrintFormulaLegend(PageSurface& page, double x, const LegendSettings& legend) {
  const double h = page.TH("X");
  page.X(x);
  page.Y(page.Y() + 0.5 * h);
  PrintPBarDefinition(page);
  page.EndLine();
  page.Y(page.Y() + 0.8 * h);
  // This text alone decides whether the line appears, so all three texts of the problem's fraction
  // have to be filled together.
  if (!legend.totalDefectives.empty()) {
    page.X(x + page.TW("p "));
    page.Print("= ");
    PrintFraction(page, legend.totalDefectives, legend.unitsSampled);
    page.Print(" = ");
    PrintInColor(page, PBarColor(), legend.pBarValue);
    page.EndLine();
    page.Y(page.Y() + 0.8 * h);
  }
  page.X(x);
  PrintZ(page);
  if (legend.zFromTable) {
    page.Print(" = Value from the ");
    PrintZ(page);
    page.PrintLine(" -table.");
  } else {
    page.PrintLine(" = Value given in the problem. ");
  }
  page.Y(page.Y() + 0.3 * h);
  page.X(x);
  PrintN(page);
  page.Print(" = ");
  page.PrintLine("Size of the sample taken at each time period.");
}

void DrawTailAreaSketch(PageSurface& page, double x, double y, double points, Single centralPercent,
                        Single z) {
  const std::string zText = Format(z, "0.0###");
  TailCurveSpec spec;
  spec.zLeft = "-" + zText;
  spec.zRight = zText;
  spec.zColor = ZColor();
  // The mean halves the central area, hence 200: 95.44 percent gives 0.4772 on each side of it,
  // and each tail gets (100 - 95.44) / 200 = 0.0228.
  spec.centralArea = Format(centralPercent / 200.0, "0.0###");
  const std::string tail = Format((100.0 - centralPercent) / 200.0, "0.0###");
  spec.tailTextLeft = tail;
  spec.tailTextRight = tail;
  spec.labelPoints = points / page.FF();
  const double base = y + 50;
  DrawTailAreaCurve(page, spec, x, base);
  page.MoveTo(0, base + 2 + page.LineHeight());
}

// Narrowing to Single drops digits that exist only in double precision, so 0.1 + 0.2 reads "0.3".
std::string Shortest(double value) { return ShortestText(static_cast<Single>(value)); }

}  // namespace controlchart::pchart
