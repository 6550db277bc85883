/*
 * Draws the formulas from runs of text, symbols and ruled lines, placing each fraction by
 * measuring the type in force. The Center Line and s-bar formulas print their numerator above the
 * line and leave the rule and denominator to one shared helper. The control limit formula builds
 * its own fraction and root sign, and the legend prints that formula before explaining its
 * symbols. FontKeeper supplies the starting row, from which the vertical offsets are counted.
 * Calls follow the print position, so their order is part of the layout.
 */
#include "tutors/controlchart/sigmachart/formula_printers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/palette.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::sigma {

namespace gui = platform::gui;

namespace {

// The rule of a sum over the number of samples, drawn just under a numerator
// printed at numeratorY, and "# of Samples" centred just under it: measured
// in the type in force, so that the fraction keeps its shape at every font
// factor (pixel steps would grow faster than the type).
// Returns the rule's right end (the rule is at least as long as the denominator).
double SamplesDenominator(PageSurface& page, double numeratorY, double ruleStart, double ruleEnd,
                          const std::string& face) {
  const double ruleY = numeratorY + page.TH("X") + page.YP();
  // The "#" is set in Arial and the rest in the caller's face. The width has to be measured with
  // the same switches as the printing below, or the denominator would sit off centre.
  page.FontName("Arial");
  const double hash = page.TW("#");
  page.FontName(face);
  const double width = hash + page.TW(" of Samples");
  ruleEnd = std::max(ruleEnd, ruleStart + width);
  page.Line(ruleStart, ruleY, ruleEnd, ruleY, pagecolor::black);
  // With the rule from 100 to 180 and a denominator 60 wide, the text starts at 100 + (80 - 60) /
  // 2 = 110. The lower bound of 0 keeps a rounding error from pushing it left of the rule.
  page.MoveTo(ruleStart + std::max(0.0, (ruleEnd - ruleStart - width) / 2), ruleY + page.YP());
  page.FontName("Arial");
  page.Print("#");
  page.FontName(face);
  page.Print(" of Samples");
  return ruleEnd;
}

}  // namespace

void PrintCenterLineFormula(PageSurface& page, bool prefix) {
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
  // Eight YF above the formula's line, so three above the starting row: from a start of 100 with
  // YF at 1, the line is at 105 and the numerator at 97.
  const double numeratorY = y0 - 13 * page.YF() + 5 * page.YF();
  page.Y(numeratorY);
  const double sumX = page.X();
  page.FontName("Symbol");
  page.Print("\xE5");
  page.FontName("MS Sans Serif");
  page.Print("  mean x");
  // The rule starts at the sum sign, or further left when the numerator is narrower than seven
  // "X". With "X" 10 wide, a sum sign at 50 and an end at 110, it starts at 40 and runs to 120.
  const double ruleStart = std::min(sumX, page.X() - 7 * page.TW("X"));
  const double ruleEnd = std::max(ruleStart + 8 * page.TW("X"), page.X());
  // The position stays on the denominator's line, behind the rule.
  page.X(SamplesDenominator(page, numeratorY, ruleStart, ruleEnd, "MS Sans Serif"));
}

void PrintSBarFormula(PageSurface& page, int column, bool align) {
  const FontKeeper keep(page);
  const double extra = page.At(1.05f) ? 12 : 0;
  double y0 = keep.startY() + 5 * page.YF();
  if (page.At(1.6f)) y0 -= 2 * page.YF();
  page.Y(y0);
  page.Color(gui::qbColor(13));
  if (align) page.X(column * page.TW("X") - page.TW("s ") + extra);
  PrintMathSymbol(page, "s");
  page.Color(pagecolor::black);
  // Holds with and without align: the equals sign never stands left of the column, and moves right
  // when the symbol already reaches past it.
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
  const double ruleLength = std::max(page.TW("SSstandard deviations"), end - sumX);
  SamplesDenominator(page, numeratorY, sumX, sumX + ruleLength, keep.font().name);
  // X goes back to the numerator's end while Y stays on the denominator's line, so callers adjust
  // Y before they print on.
  page.X(end);
}

double PrintControlLimitFormula(PageSurface& page, std::string_view which) {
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
  // The fraction is as wide as its wider half plus 2. With both symbols 8 wide and 9 for the root
  // sign, that is 17 + 2 = 19: s-bar starts 5.5 in and n 10 in.
  const double fw = std::max(s.width, rootWidth + n.width) + 2;
  const double barY = std::round(y0 + 0.55 * h);
  page.MoveTo(fx + (fw - s.width) / 2, barY - s.height + 0.15 * h);
  page.Color(gui::qbColor(13));
  PrintMathSymbol(page, "s");
  page.Line(fx, barY, fx + fw, barY, pagecolor::black);
  const double nx = fx + (fw - rootWidth - n.width) / 2 + rootWidth;
  const double ny = barY + 2;
  page.MoveTo(nx, ny);
  page.Color(gui::qbColor(1));
  PrintMathSymbol(page, "n");
  page.Color(pagecolor::black);
  const double rootTop = barY + 3;
  const double rootFoot = ny + 0.8 * n.height;
  const double rootX = nx - rootWidth;
  // The root sign is one continuous stroke: a short fall to its foot, a rise to the top, then a
  // bar over n. Each LineTo goes on from the last end point, so the three calls must keep their
  // order.
  page.Line(rootX, rootFoot - 4 * page.YF(), rootX + 3 * page.XF(), rootFoot, pagecolor::black);
  page.LineTo(nx - 1, rootTop, pagecolor::black);
  page.LineTo(nx + n.width + 1, rootTop, pagecolor::black);
  page.MoveTo(fx + fw + page.TW("i"), y0);
  return rootFoot;
}

void PrintControlLimitLegend(PageSurface& page, int column, const LegendContext& context) {
  page.EndLine();
  page.FontSize(9.75 * page.FF());
  // Hint page 1 indents less: column 15 puts the formula at 10, while column 5 on another page
  // puts it at 3.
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
  // The fraction hangs below its line, so at least two line ends are needed before "where" to
  // clear it.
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
  // Taken once behind x double bar plus a small gap; the rows below jump to this X instead of
  // following the width of their own symbol.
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

}  // namespace controlchart::sigma
