/*
 * Maps periods and values to chart coordinates by linear interpolation between the axis ends.
 * Heights are first worked out in axis steps above the bottom, then scaled to the drawing; y grows
 * downwards, so they are subtracted from y2.
 */
#include "tutors/controlchart/lib/engine/chart_axis.h"

#include <utility>

namespace controlchart {

double PeriodX(double x1, double x2, int sampleCount, double period) {
  // With 20 samples the axis has 24 equal gaps: on a width of 240, period 3 lies 30 from x1.
  return x1 + period * (x2 - x1) / (sampleCount + 4);
}

double ValueY(double y1, double y2, const ValueAxis& axis, double value) {
  double stepsUp = (value - axis.bottom) / axis.step;
  return y2 - (y2 - y1) * stepsUp / axis.steps;
}

double LimitLineY(double y1, double y2, const ValueAxis& axis, double value) {
  double stepsUp = Val(Format((value - axis.lineBottom) / axis.step, axis.lineStepPattern));
  return y2 - (y2 - y1) * stepsUp / axis.steps;
}

std::optional<double> TrialLineSteps(int step, Single answer, Single targetValue,
                                     const ValueAxis& axis) {
  if ((answer == 0 && !axis.zeroPlaced) || step < 1 || step > 3) return std::nullopt;
  double typed = Val(Format(answer, step == 1 ? "##.00##" : "##.00#"));
  double target = Val(Format(targetValue, "#0.0##"));
  // The axis bottom's distance below the target (0.08 on the mean chart),
  // taken from the target as the answer window writes it.
  double below = Val(Format(static_cast<double>(targetValue) - axis.bottom, "0.0###"));
  // For target 12.346, bottom 12.266 and step 0.01, a typed 12.35 gives (12.35 - 12.266) / 0.01 =
  // 8.4 steps. Rounding comes before the range test, so noise just outside either end does not
  // lose the line.
  double h = Val(Format((typed - (target - below)) / axis.step, "0.000"));
  if (h < 0 || h > axis.steps) return std::nullopt;
  return h;
}

ValueAxis FixedAxis(Single step, int steps, int labelEvery, std::string labelFormat) {
  ValueAxis axis;
  axis.bottom = 0;
  axis.step = step;
  axis.steps = steps;
  axis.labelEvery = labelEvery;
  axis.labelFormat = std::move(labelFormat);
  axis.lineBottom = 0;
  return axis;
}

}  // namespace controlchart
