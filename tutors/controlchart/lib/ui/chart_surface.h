#pragma once
// The control chart the student builds step by step, drawn the same way on
// every window that shows it (the answer window, the data window, the tutor
// window's pages): the frame and grid with the axis values, the sample
// points and the segments between them, and the centre and limit lines with
// their labels. Positions are in twips of the window.

#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "tutors/controlchart/lib/engine/chart_axis.h"
#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart::ui {

// Fill and line colours of the chart.
inline constexpr forms::Color kHiddenLineColour = forms::RGB(0, 0, 255);
inline constexpr forms::Color kAnsweredColour = forms::RGB(255, 0, 0);
inline constexpr forms::Color kGridColour = forms::RGB(192, 192, 192);

// The controls of a window that make it a chart surface.
struct ChartSurface {
  forms::Form& form;
  forms::Line& axisV;                         // Line1: X1 the left edge, Y1 the top, Y2 the bottom
  forms::Line& axisH;                         // Line2: X1 to X2 at the bottom
  forms::ControlArray<forms::Line>& lines;    // line8 (0..2): centre, upper and lower limit
  forms::ControlArray<forms::Label>& labels;  // CenterLine (0..2): "Center Line", "U C L", "L C L"
  const Problem& problem;
  ValueAxis axis;
  // Whether the centre line's label shows with its answer.
  bool centreLineLabelled = true;

  double xOf(double period) const;
  double yOf(double value) const;
};

// Design of a chart window's centre and limit lines (hidden, blue; the limits
// dashed) and their labels "Center Line", "U C L", "L C L".
void DesignChartLines(forms::ControlArray<forms::Line>& lines,
                      forms::ControlArray<forms::Label>& labels);

// Frame, grid, axis values and the k sample statistics (light blue, no ring).
void DrawChartGrid(ChartSurface& chart);
// A point of radius 30 in the window's fill colour; `last` adds a ring.
void PlotChartPoint(ChartSurface& chart, double period, double value, bool last);
// A straight line between two points in the window's drawing colour.
void DrawChartSegment(ChartSurface& chart, double period1, double value1, double period2,
                      double value2);
// Places line 1 (centre), 2 (upper) or 3 (lower) and its label at a value.
void PlaceLimitLine(ChartSurface& chart, double value, int line);
// Places the label of line 1..3 whose left end is at (x1, y): above the
// line, clear of it in the label's type (the lower limit's below it unless
// the axis puts it above).
void PlaceLineLabel(ChartSurface& chart, int line, double x1, double y);
// The part of a step's answer every surface shows: for steps 1 to 3 the line
// placed at the answer and turned red with its label.
void ShowLimitAnswer(ChartSurface& chart, int step);
// Joins the sample statistics of periods 1..k.
void JoinSamplePoints(ChartSurface& chart);

}  // namespace controlchart::ui
