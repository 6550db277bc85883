/*
 * Draws a control chart on a form by scaling periods and values between the ends of two axis
 * lines. The grid, points and segments are painted straight onto the form, while the centre and
 * limit lines are controls that DesignChartLines makes hidden and PlaceLimitLine later moves and
 * shows, so the design has to run first. ShowLimitAnswer goes from a step's number to its value
 * and then through PlaceLimitLine. Points and segments take their fill and line colour from the
 * form's current state, so what was set on the form beforehand decides how they look.
 */
#include "tutors/controlchart/lib/ui/chart_surface.h"

#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::ui {

namespace {

// The ring round the point a question asks about (twips of the chart).
constexpr double kRingRadius = 100;

}  // namespace

// Periods past the samples are valid here: the grid and the limit lines ask for up to sampleCount
// + 4.
double ChartSurface::xOf(double period) const {
  return PeriodX(axisH.X1(), axisH.X2(), problem.sampleCount, period);
}

double ChartSurface::yOf(double value) const { return ValueY(axisV.Y1(), axisV.Y2(), axis, value); }

void DesignChartLines(forms::ControlArray<forms::Line>& lines,
                      forms::ControlArray<forms::Label>& labels) {
  // The order is fixed by the steps: step or line n uses index n - 1 in both control arrays.
  const char* names[3] = {"Center Line", "U C L", "L C L"};
  for (int i = 0; i < 3; ++i) {
    forms::Line& l = lines.add(i);
    l.Visible(false);
    l.BorderColor(kHiddenLineColour);
    l.BorderStyle(i == 0 ? 1 : 2);
    forms::Label& label = labels.add(i);
    label.Caption(names[i]);
    label.Visible(false);
    label.BackStyle(0);
    // With AutoSize the label's height follows its type, and PlaceLineLabel reads that height to
    // see whether the label fits under its line.
    label.AutoSize(true);
    label.font(forms::Font{"MS Sans Serif", 8.25, false});
    label.Move(575, 300, 900, 200);
  }
}

void DrawChartGrid(ChartSurface& chart) {
  forms::Form& f = chart.form;
  const float fontFactor = shell::state().FontFactor;
  const double left = chart.axisV.X1(), top = chart.axisV.Y1();
  const double right = chart.axisH.X2(), bottom = chart.axisH.Y2();
  f.FillStyle(0);
  f.FillColor(forms::vbWhite);
  // The white fill covers an earlier drawing inside the frame, so this has to come before the grid
  // and the points.
  f.Line(left, top, right, bottom, forms::QBColor(8), forms::LineShape::Box);
  f.FillColor(kAnsweredColour);
  // Font and drawing colour are kept here and put back at the end. The fill is not: the form is
  // left with a solid QBColor(9) fill, which later points take unless it is changed.
  const std::string fontName = f.FontName();
  const float fontSize = f.FontSize();
  const bool bold = f.FontBold();
  // The axes' small type, scaled with the screen as the chart is.
  f.FontName("Small Fonts");
  f.FontSize(static_cast<float>(kChartLabelPoints * fontFactor));
  f.FontBold(false);
  const forms::Color fore = f.ForeColor();
  f.ForeColor(forms::vbBlack);

  const int k = chart.problem.sampleCount;
  // The period numbers stand below the ring of a point on the axis.
  const double numbersTop = bottom + kRingRadius;
  // The grid runs four periods past the samples. With 20 samples it has lines for 0 to 24 and
  // numbers under the even ones.
  for (int p = 0; p <= k + 4; ++p) {
    const double x = chart.xOf(p);
    f.Line(x, bottom, x, top, kGridColour);
    f.Circle(x, bottom, 22, kAnsweredColour);
    if (p % 2 == 0) {
      f.CurrentX(x - 75);
      f.CurrentY(numbersTop);
      f.PrintPart(" " + std::to_string(p));
    }
  }
  const ValueAxis& axis = chart.axis;
  for (int i = 0; i <= axis.steps; ++i) {
    // Computed afresh from the bottom, so rounding errors do not add up: bottom 10 and step 0.5
    // give 11.5 at i = 3.
    const double value = axis.bottom + i * axis.step;
    const double y = chart.yOf(value);
    f.Line(left - 10, y, right, y, kGridColour);
    f.Circle(left - 16, y, 20, kAnsweredColour);
    if (i != 0 && axis.labelEvery > 0 && i % axis.labelEvery == 0) {
      const std::string text = Format(value, axis.labelFormat);
      const double width = f.TextWidth(" " + text) + (fontFactor == 1.05f ? 50 : 0);
      f.CurrentX(left - width - 20);
      f.CurrentY(y - 75);
      f.PrintPart(text);
    }
  }
  // The frame again over the grid lines, not filled this time.
  f.FillStyle(1);
  // A filled box would paint over the grid lines just drawn.
  f.Line(left, top, right, bottom, forms::QBColor(8), forms::LineShape::Box);
  f.FillStyle(0);
  f.FillColor(forms::QBColor(9));
  // Bounded by the vector as well as by k, so a shorter list of statistics is not read past its
  // end. Index 0 is period 1.
  for (int j = 0; j < k && j < static_cast<int>(chart.problem.statistics.size()); ++j)
    PlotChartPoint(chart, j + 1, chart.problem.statistics[static_cast<std::size_t>(j)], false);
  f.FontName(fontName);
  f.FontSize(fontSize);
  f.FontBold(bold);
  f.ForeColor(fore);
}

void PlotChartPoint(ChartSurface& chart, double period, double value, bool last) {
  forms::Form& f = chart.form;
  const double x = chart.xOf(period), y = chart.yOf(value);
  f.FillStyle(0);
  f.Circle(x, y, 30, forms::vbBlack);
  if (last) {
    // The ring is hollow so that it does not cover the point inside it; the solid fill is set
    // again afterwards for the next point.
    f.FillStyle(1);
    f.Circle(x, y, kRingRadius, forms::vbBlack);
    f.FillStyle(0);
  }
}

void DrawChartSegment(ChartSurface& chart, double period1, double value1, double period2,
                      double value2) {
  chart.form.Line(chart.xOf(period1), chart.yOf(value1), chart.xOf(period2), chart.yOf(value2));
}

void JoinSamplePoints(ChartSurface& chart) {
  const std::vector<Single>& s = chart.problem.statistics;
  // Starting at 1 keeps s[i - 1] valid, and fewer than two statistics draw nothing. At i = 1 the
  // segment runs from period 1 to period 2.
  for (std::size_t i = 1; i < s.size(); ++i)
    DrawChartSegment(chart, static_cast<double>(i), s[i - 1], static_cast<double>(i + 1), s[i]);
}

void PlaceLimitLine(ChartSurface& chart, double value, int line) {
  if (line < 1 || line > 3) return;
  forms::Line& l = chart.lines[line - 1];
  forms::Label& label = chart.labels[line - 1];
  const double y = LimitLineY(chart.axisV.Y1(), chart.axisV.Y2(), chart.axis, value);
  const double x1 = chart.xOf(0), x2 = chart.xOf(chart.problem.sampleCount + 4);
  l.X1(x1);
  l.X2(x2);
  l.Y1(y);
  l.Y2(y);
  l.Visible(true);
  PlaceLineLabel(chart, line, x1, y);
  // The centre line's label stays as it was, because ShowLimitAnswer decides on it by
  // centreLineLabelled.
  if (line != 1) label.Visible(true);
}

// Expects a line from 1 to 3. For the lower limit at y 3000, a label 200 high and the axis at
// 3300, 3230 is still above the axis and the label goes to 3030; at y 3100 it would reach 3330, so
// it goes above the line.
void PlaceLineLabel(ChartSurface& chart, int line, double x1, double y) {
  const float fontFactor = shell::state().FontFactor;
  forms::Label& label = chart.labels[line - 1];
  label.Left(x1 + 50);
  // The lower limit's label stands under its line, unless it would reach the
  // horizontal axis and the period numbers under it there.
  if (line == 3 && !chart.axis.lowerLabelAbove && y + 30 + label.Height() < chart.axisV.Y2()) {
    label.Top(y + 30);
    return;
  }
  // Clear of the line in the label's type, larger on the larger screens.
  double above = 200;
  // These are exact float comparisons; a factor that equals none of them keeps the 200.
  if (fontFactor == 1.05f) above = 225;
  if (fontFactor == 1.25f) above = 250;
  if (fontFactor == 1.28f) above = 275;
  if (fontFactor == 1.6f) above = 350;
  label.Top(y - above);
}

void ShowLimitAnswer(ChartSurface& chart, int step) {
  const Problem& p = chart.problem;
  double value = 0;
  switch (step) {
    case 1:
      value = p.centerLine;
      break;
    case 2:
      // Limits are placed at their value rounded to three decimals, 12.34567 at 12.346, while the
      // centre line is used unrounded.
      value = Val(Format(p.limits.upper, "##.000"));
      break;
    case 3:
      value = Val(Format(p.limits.lower, "0.000"));
      break;
    default:
      // Leaving here for other steps also keeps step - 1 within the arrays below.
      return;
  }
  PlaceLimitLine(chart, value, step);
  chart.lines[step - 1].BorderColor(kAnsweredColour);
  chart.labels[step - 1].ForeColor(kAnsweredColour);
  if (step == 1 && chart.centreLineLabelled) chart.labels[0].Visible(true);
}

}  // namespace controlchart::ui
