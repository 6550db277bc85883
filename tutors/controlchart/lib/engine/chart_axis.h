#pragma once
// Placing periods and values on a control chart: the pure mapping the chart
// surfaces (answer window, data window, tutor pages) share.

#include <optional>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {

// The value axis of a chart, set by the tutor's profile: from `bottom` to
// `bottom + steps * step`, a tick every step, a label every `labelEvery`
// ticks (not at the bottom) in `labelFormat`.
struct ValueAxis {
  Single bottom = 0;
  Single step = 0.01f;
  int steps = 18;
  int labelEvery = 2;
  std::string labelFormat = "##0.00";
  // The bottom used to place limit lines, which the mean chart takes from the
  // target rounded to two decimals while points use the full target.
  Single lineBottom = 0;
  // The pattern the limit line's offset in steps is written with before it is
  // placed (the p-chart writes a hundred times the value with two decimals).
  std::string lineStepPattern = "##.000";
  // Whether a typed 0 places the trial line (a chart whose lower limit may
  // be 0); otherwise 0 stands for no answer yet.
  bool zeroPlaced = false;
  // Whether the lower limit's label stands above its line, as the other
  // labels do (a chart whose lower limit may lie on the axis), not below.
  bool lowerLabelAbove = false;
};

// An axis from 0 that does not depend on the problem: `steps` steps of
// `step`, every `labelEvery`-th labelled in `labelFormat`.
ValueAxis FixedAxis(Single step, int steps, int labelEvery, std::string labelFormat);

// x of period p (0 .. k + 4) between the horizontal axis ends x1 and x2.
double PeriodX(double x1, double x2, int sampleCount, double period);
// y of value v on the vertical axis from top y1 to bottom y2.
double ValueY(double y1, double y2, const ValueAxis& axis, double value);
// y of a limit line at value v (placed from the axis's lineBottom, its offset
// in steps written with three decimals).
double LimitLineY(double y1, double y2, const ValueAxis& axis, double value);

// Height, in axis steps, of the answer window's trial line for a typed value
// at step 1, 2 or 3; nothing when the value is 0 or falls outside the axis.
std::optional<double> TrialLineSteps(int step, Single answer, Single targetValue,
                                     const ValueAxis& axis);

}  // namespace controlchart
