/*
 * Prints the R-chart's formulas piece by piece at the current print position, with factors,
 * subscripts and the R-bar symbol in their own fonts and colours. The limit formula is put
 * together from the factor and R-bar printers, and the centre line formula adds a fraction drawn
 * by hand. Font changes sit inside FontKeeper scopes, and the colour goes back to black after each
 * coloured symbol, so the text that follows is plain.
 */
#include "tutors/controlchart/rchart/formula_printers.h"

#include <string>

#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/pages/page_surface.h"

namespace controlchart::rchart {

QColor FactorColour(int subscript) { return subscript == 4 ? pagecolor::green : pagecolor::teal; }

void PrintDFactor(PageSurface& page, int subscript, const QColor& colour) {
  {
    FontKeeper keep(page);
    // Read before the font changes, so both sizes scale from the caller's: at 9.75 points the D is
    // 11 and the subscript 7.
    const double points = page.CurrentFont().size;
    page.Color(colour);
    page.Font("Times New Roman", points * 11.0 / 9.75, false, true);
    page.Print("D");
    page.Y(page.Y() + 8 * page.YF());
    page.Font("MS Serif", points * 7.0 / 9.75, false, false);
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
      // Moves back a little and down, so that the R tucks in under the end of the limit's name.
      page.X(page.X() - 2 * page.XF());
      page.Y(page.Y() + 8 * page.YF());
      page.Font("Small Fonts", points * 7.0 / 9.75, false, true);
      page.Print("R");
    }
    page.Print(" = ");
  }
  // A name other than UCL or LCL gets no factor, and R-bar is printed alone.
  if (upper || lower) PrintDFactor(page, upper ? 4 : 3, FactorColour(upper ? 4 : 3));
  PrintRBar(page, pagecolor::magenta);
}

void PrintRBarFormula(PageSurface& page, bool withPrefix) {
  if (withPrefix) {
    PrintBlueOnForm(page, "Center Line");
    page.Print(" =  ");
  }
  PrintRBar(page, pagecolor::magenta);
  page.Print(" =     ");
  // The start of the fraction is kept, since the bar and the denominator are both placed from it
  // after the numerator is printed.
  const double lineY = page.Y();
  const double left = page.X();
  {
    FontKeeper keep(page);
    page.Y(lineY - page.TH() / 2);
    page.FontName("Symbol");
    page.Print("\xE5");  // the summation sign of the Symbol font
  }
  page.Print("  Range x");
  const double right = page.X();
  // With a text height of 200 the bar lies 110 below the starting line and the denominator starts
  // at 130.
  page.Line(left, lineY + page.TH() * 0.55, right, lineY + page.TH() * 0.55);
  page.MoveTo(left, lineY + page.TH() * 0.65);
  page.Print("# of Samples");
  page.EndLine();
}

}  // namespace controlchart::rchart
