#pragma once
// The formulas of the mean chart using s, printed on a tutor page with the
// template's symbols: the Center Line, s-bar, the control limits and their
// legend. Each prints at the surface's print position and moves it as
// printing does.

#include <string_view>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::sigma {

// Center Line = x double bar = (sum of mean x) / (# of Samples); with prefix,
// the blue "Center Line" label first.
void PrintCenterLineFormula(PageSurface& page, bool prefix);

// s-bar = (sum of standard deviations) / (# of Samples). With align, the
// " =  " starts at column x the width of "X" (the s-bar just before it).
void PrintSBarFormula(PageSurface& page, int column, bool align = false);

// x double bar +/- z s-bar over the square root of n: "UCL" gives plus, "LCL" minus.
// Returns the foot of the root under the fraction, the lowest the formula reaches.
double PrintControlLimitFormula(PageSurface& page, std::string_view which);

// The definition of the current limit and the legend of its symbols.
struct LegendContext {
  int step = 2;            // 2 upper limit, 3 lower limit
  int hintPage = 0;        // HintPage
  bool zFromTable = true;  // LimitKind is not 0: z from the z table
};
void PrintControlLimitLegend(PageSurface& page, int column, const LegendContext& context);

}  // namespace controlchart::sigma
