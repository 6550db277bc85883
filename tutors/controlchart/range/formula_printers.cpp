/*
 * Draws the symbols and formulas of the R-chart piece by piece on a page, changing font, colour
 * and height between the pieces. The limit formula is composed from the factor and mean-range
 * printers, which both leave the page colour black, so a caller using another colour must set it
 * again.
 */
#include "tutors/controlchart/range/formula_printers.h"

#include <algorithm>
#include <string>

#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::rchart {

QColor FactorColour(int subscript) { return subscript == 4 ? pagecolor::green : pagecolor::teal; }

void PrintDFactor(PageSurface& page, int subscript, const QColor& colour) {
  {
    FontKeeper keep(page);
    // Read before the font changes, so that letter and subscript both derive from the surrounding
    // text: at 9.75 points the D becomes 11.
    const double points = page.CurrentFont().size;
    page.Color(colour);
    page.Font("Times New Roman", points * 11.0 / 9.75, false, true);
    page.Print("D");
    page.Y(page.Y() + 8 * page.YF());
    page.Font("MS Serif", SubscriptPoints(points), false, false);
    page.Print(std::to_string(subscript));
  }
  page.Color(pagecolor::black);
}

void PrintRBar(PageSurface& page, const QColor& colour) {
  page.Color(colour);
  PrintMathSymbol(page, "R");
  page.Color(pagecolor::black);
}

void PrintControlLimitFormula(PageSurface& page, std::string_view limitName, bool withName) {
  FontKeeper keep(page);
  const bool upper = limitName == "UCL";
  const bool lower = limitName == "LCL";
  if (withName) {
    page.Print(limitName);
    const double points = page.CurrentFont().size;
    {
      FontKeeper sub(page);
      page.X(page.X() - 2 * page.XF());
      page.Y(page.Y() + 8 * page.YF());
      page.Font("Small Fonts", SubscriptPoints(points), false, true);
      page.Print("R");
    }
    page.Print(" = ");
  }
  // A name other than UCL or LCL gets no factor, which leaves the mean range alone.
  if (upper || lower) PrintDFactor(page, upper ? 4 : 3, FactorColour(upper ? 4 : 3));
  PrintRBar(page, pagecolor::magenta);
}

void PrintRBarFormula(PageSurface& page, bool withPrefix) {
  if (withPrefix) {
    PrintBlueOnForm(page, "Center Line");
    page.Print(" =  ");
  }
  PrintRBar(page, pagecolor::magenta);
  // The fraction is built around lineY: with lineY 200 and a text height of 20, the numerator is
  // at 188, the bar at 209 and the denominator at 210. The bar reaches to the wider of the two
  // parts.
  page.Print(" =     ");
  // The sum sign and "Range x" over the fraction bar, "# of Samples" under it.
  const double lineY = page.Y();
  const double left = page.X();
  const double th = page.TH();
  {
    FontKeeper keep(page);
    page.Y(lineY - 0.6 * th);
    page.FontName("Symbol");
    page.Print("\xE5");  // the summation sign of the Symbol font
  }
  {
    FontKeeper keep(page);
    page.Y(lineY - 0.6 * th);
    page.Print("  Range x");
  }
  const double right = std::max(page.X(), left + page.TW("# of Samples"));
  page.Line(left, lineY + 0.45 * th, right, lineY + 0.45 * th);
  page.MoveTo(left, lineY + 0.5 * th);
  page.Print("# of Samples");
  page.EndLine();
}

}  // namespace controlchart::rchart
