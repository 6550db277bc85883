// The example chart of the lecture: the sixteen sample proportions of the
// circuits example and, on the later pages, samples 17 to 19.
#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {

namespace c = pagecolor;

// Returns the box in pixels so that the caller can place the limits and later text on the same
// scale. The caller's font is put back at the end, because the labels change it.
PChartBox DrawCircuitsChart(PageSurface& p, const forms::GridData& example, double left, double top,
                            int mode, int lecturePage) {
  const platform::gui::FontSpec font = p.CurrentFont();
  PChartBox box;
  // Edges are rounded to whole pixels. Proportions run linearly from 0.20 at the top to 0 at the
  // bottom, so 0.12 lies (0.20 - 0.12) / 0.20 = 0.4 of the height down.
  box.left = layout::R(left * p.P());
  box.top = layout::R(top * p.YF());
  box.right = box.left + layout::R(269 * p.P());
  box.bottom = box.top + layout::R(170 * p.YF());
  p.NoFill();
  p.Box(box.left, box.top, box.right, box.bottom, c::black);

  // Grid: samples 0..20 across, proportions 0.01..0.20 down.
  ChartLabelFont(p);
  for (int i = 0; i <= 20; ++i) {
    const double x = box.SampleX(i);
    // Samples 0 and 20 fall on the box's own edges and get no grid line.
    if (i > 0 && i < 20) p.Line(x, box.top + 1, x, box.bottom, c::silver);
    if (i % 2 == 0) {
      const std::string n = std::to_string(i);
      p.MoveTo(x - p.TW(n) / 2, box.bottom + 3);
      p.Print(n);
    }
  }
  for (int j = 1; j <= 20; ++j) {
    const double value = j / 100.0;
    const double y = box.ValueY(value);
    // The red line at j = 12 is the Center Line, 0.12.
    if (j < 20) p.Line(box.left + 1, y, box.right, y, j == 12 ? c::red : c::silver);
    if (j % 2 == 0) {
      const std::string label = Format(value, "0.00");
      p.MoveTo(box.left - p.TW(label) - 3, y - p.TH(label) / 2);
      p.Print(label);
    }
  }
  p.DrawWidth(2);
  p.Line(box.left, box.top, box.left, box.bottom, c::black);
  p.Line(box.left, box.bottom, box.right, box.bottom, c::black);
  p.DrawWidth(1);

  // The samples of the grid, then (mode 7) the three later ones joined.
  auto proportion = [&](int sample) -> double {
    // Sample 17 reads entry 17 - 16 - 1 = 0. These samples have no row in the grid, so they must
    // not reach ExampleCount.
    if (sample > example::kSamples) return example::kLaterSamples[sample - example::kSamples - 1];
    return Val(ExampleCount(example, sample)) / example::kSampleSize;
  };
  const int last = mode == 7 ? example::kSamples + 3 : example::kSamples;
  // The lines are drawn before the dots, which then cover their ends. With last = 19 the final
  // pass is s = 18, joining samples 18 and 19.
  if (mode == 7)
    for (int s = 1; s < last; ++s)
      p.Line(box.SampleX(s), box.ValueY(proportion(s)), box.SampleX(s + 1),
             box.ValueY(proportion(s + 1)), c::black);
  for (int s = 1; s <= last; ++s) {
    const QColor color = s > example::kSamples ? c::blue : c::magenta;
    p.SolidFill(color);
    p.Circle(box.SampleX(s), box.ValueY(proportion(s)), 2, color);
  }
  p.NoFill();
  if (mode == 7 && (lecturePage == 15 || lecturePage == 16)) {
    // Sample 18 is 0.05, just under the lower limit of 0.055, hence the ring.
    const double x = box.SampleX(18), y = box.ValueY(proportion(18));
    p.Circle(x, y, 6, c::red);
    if (lecturePage == 15) {
      // On the grid's ground, clear of the axis below it, its leader drawn
      // over the ground from the ring to the label's end.
      p.Font("MS Sans Serif", 8.25 * p.FF());
      const double ly = box.bottom - 4 - 1.25 * p.TH("O");
      p.Color(c::red);
      p.MoveTo(x - 12 - p.TW("Out of Control"), ly);
      PrintOnGrid(p, "Out of Control");
      p.Color(c::black);
      p.Line(x - 4, y + 4, x - 12, ly, c::red);
    }
  }
  p.canvas().setFont(font);
  return box;
}

// The UCL label stands above its line and the LCL label below, which leaves the band between the
// limits free for the samples.
void DrawExampleLimits(PageSurface& p, const PChartBox& chart) {
  const platform::gui::FontSpec font = p.CurrentFont();
  ChartLabelFont(p);
  p.Color(c::blue);
  p.MoveTo(chart.left + 3, chart.ValueY(example::kUpperLimit) - p.TH("U") - 1);
  PrintOnGrid(p, "UCL", chart.left + 2);
  p.MoveTo(chart.left + 3, chart.ValueY(example::kLowerLimit) + 1);
  PrintOnGrid(p, "LCL", chart.left + 2);
  p.Color(c::black);
  p.canvas().setFont(font);
  // The limits over the labels' ground.
  p.DrawStyle(platform::gui::DrawStyle::Dash);
  for (double v : {example::kUpperLimit, example::kLowerLimit})
    p.Line(chart.left + 1, chart.ValueY(v), chart.right, chart.ValueY(v), c::red);
  // The style stays set on the surface, so without this the lines drawn next would be dashed too.
  p.DrawStyle(platform::gui::DrawStyle::Solid);
}

}  // namespace controlchart::pchart
