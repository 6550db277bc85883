#pragma once
// The p-chart's formulas and symbols on a tutor page, built on the
// template's printers: p-bar and p-hat, the definition of p-bar as a
// fraction, the control-limit formulas with their radical, the legend of
// their symbols and the small normal curve with both tails shaded. Each
// prints at the surface's print position and moves it as printing does.

#include <QColor>
#include <string>
#include <string_view>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::pchart {

// The colours of the formula letters: p-bar magenta, z green, n navy.
inline const QColor& PBarColor() { return pagecolor::magenta; }
inline const QColor& ZColor() { return pagecolor::green; }
inline const QColor& NColor() { return pagecolor::navy; }

// An italic p with a bar over it (p-bar) or a hat over it (p-hat), in a colour.
void PrintPBar(PageSurface& page, const QColor& color = PBarColor());
void PrintPHat(PageSurface& page, const QColor& color = pagecolor::black);
// The italic z (green unless told) and the italic n (navy unless told).
void PrintZ(PageSurface& page, const QColor& color = ZColor());
void PrintN(PageSurface& page, const QColor& color = NColor());
// The Greek alpha, beta and the approximately-equal sign, in a colour.
void PrintAlpha(PageSurface& page, const QColor& color = pagecolor::black);
void PrintBeta(PageSurface& page, const QColor& color = pagecolor::black);
void PrintApprox(PageSurface& page, const QColor& color = pagecolor::black);

// A numerator over a rule over a denominator, the rule at the print position's
// line; the position ends behind the rule on the same line.
void PrintFraction(PageSurface& page, std::string_view numerator, std::string_view denominator);

// p-bar " = " over a rule "Total no. of defective units in all of the
// samples" and "Total number of units sampled".
void PrintPBarDefinition(PageSurface& page);

// The limit formula: with a label, "UCL = " or "LCL = " first; then p-bar,
// " + " (UCL) or " - " (LCL), z and the square root of p-bar(1-p-bar) over n.
// Returns the x where the formula ends.
double DrawLimitFormula(PageSurface& page, std::string_view which, bool withLabel);
// The limit formula with a problem's numbers: p-bar and z in "0.0##", the
// root of p-bar(1-p-bar) over n. Returns the x where it ends.
double PrintLimitSubstitution(PageSurface& page, std::string_view which, Single pBar, Single z,
                              int n);

// The legend of the limit formula at x: the p-bar definition, the z line
// (given in the problem, or from the z-table), the n line.
struct LegendSettings {
  bool zFromTable = true;
  // The line after the definition with the problem's own fraction ("" none).
  std::string totalDefectives, unitsSampled, pBarValue;
};
void PrintFormulaLegend(PageSurface& page, double x, const LegendSettings& legend);

// The small normal curve of 480 steps at (x, y) pixels with both tails
// beyond -z and z shaded green, the tail areas (1 - central / 100) / 2, the
// central half area and the z values labelled in `points`-point type.
void DrawTailAreaSketch(PageSurface& page, double x, double y, double points, Single centralPercent,
                        Single z);

// The shortest form of a number ("95.44", "5", "0.05").
std::string Shortest(double value);

}  // namespace controlchart::pchart
