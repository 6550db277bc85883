#pragma once
// How the c-chart's drawn pages write their text: one line of marked-up text
// at a text column, its coloured words, symbols and raised commas written in
// the line itself, and the c-chart's formula pieces (c-bar, the limit
// formula c-bar +/- z root c-bar, the c-bar definition).
//
// Marks: {b} blue, {g} green, {r} red, {m} magenta, {p} purple, {k} black
// again, {u} underline on, {U} off; symbols {c} c-bar, {z} z, {a} alpha,
// {B} beta, {x} x-bar, {R} R-bar, {=} approximately equal; {,} the raised
// comma. A colour lasts until {k} or the end of the line.

#include <string>
#include <string_view>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::cchart {

// Prints the marked-up text at the print position; the line goes on.
void RichPart(PageSurface& page, std::string_view markup);
// Tab(column) (none for column 0), the text, then the line ends.
void Rich(PageSurface& page, int column, std::string_view markup);
// Several lines at one column ("/" of the page layouts).
void RichLines(PageSurface& page, int column, std::initializer_list<std::string_view> lines);
// n line ends.
void Blank(PageSurface& page, int lines = 1);

// c-bar in a colour (magenta on the formulas, black in sentences).
void PrintCBar(PageSurface& page, const QColor& color);
// "UCL =  " (with the name) and c-bar + z root c-bar, or the minus for "LCL".
void DrawLimitFormula(PageSurface& page, std::string_view name, bool showName);
// c-bar = "Total no. of defects for all of the units sampled" over "Total
// number of units sampled", the fraction in `points` x FontFactor type; the
// line then ends below the fraction's denominator.
void PrintCBarDefinition(PageSurface& page, double points);
// The legend under a limit formula, each line from x: the c-bar definition;
// with `values`, c-bar = total / samples = c-bar's value; then what z is
// (given in the problem for sigma limits, else from the z table). Each line
// stands below the fraction of the one before; the line ends after z's.
struct LegendValues {
  std::string total, samples, centre;
};
void PrintFormulaLegend(PageSurface& page, double x, double points, const LegendValues* values,
                        bool zGiven);
// centre + z root centre ("+" for sign 2, "-" for 3) with the numbers coloured.
void PrintLimitSubstitution(PageSurface& page, int sign, double z, std::string_view centre);
// A normal curve with both tails beyond -z and z shaded, the tail areas, the
// half central area and z labelled; (x, y) is the left end of its base in pixels.
void DrawTailAreaSketch(PageSurface& page, double x, double y, double centralPercent, double z);

}  // namespace controlchart::cchart
