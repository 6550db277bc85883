#pragma once
// The R-chart's formula symbols in running text: the factors D3 and D4 with
// their subscripts, R-bar, the Center Line formula (R-bar = the sum of the
// ranges over the number of samples) and the control limits (UCL = D4 R-bar,
// LCL = D3 R-bar). Each prints at the page's print position, puts back the
// font it changed and does not end the line.

#include <QColor>
#include <string_view>

#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace controlchart {}

namespace controlchart::rchart {

// Italic D with the subscript digit, in the colour; black afterwards.
void PrintDFactor(PageSurface& page, int subscript, const QColor& colour);
// Italic R with a bar, in the colour; black afterwards.
void PrintRBar(PageSurface& page, const QColor& colour);
// [UCL or LCL with the subscript R, " = "] D4 or D3 (green, teal) and R-bar
// (magenta); a name other than "UCL" or "LCL" prints no factor.
void PrintControlLimitFormula(PageSurface& page, std::string_view limitName, bool withName);
// ["Center Line" in blue, " =  "] R-bar = the sum of "Range x" over "# of
// Samples"; ends the line after the denominator.
void PrintRBarFormula(PageSurface& page, bool withPrefix);
// The green of D4 and the teal of D3.
QColor FactorColour(int subscript);

}  // namespace controlchart::rchart
