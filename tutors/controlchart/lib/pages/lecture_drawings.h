#pragma once
// Drawings that several lecture pages share: the example control chart of the
// worked example, the normal curve lying on its side beside a chart, and the
// bell curve with its two tails shaded and its z values, areas and alpha.

#include <QColor>
#include <QRectF>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace forms {
struct GridData;
}

namespace controlchart {

// The example chart's box and divisions (pixels).
struct ExampleChartBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double w = 0, h = 0;  // one of the 18 divisions across and down
  // The y of a value on the chart's scale (15.10 at the top, 14.92 at the bottom).
  double ValueY(double value) const { return top + (15.1 - value) * 100.0 * h; }
  // The x of sample i.
  double SampleX(int i) const { return left + i * w; }
};

// The example chart: mode 2 the 15 initial sample means (column 7 of the
// example grid, rows 3 to 17) as blue dots and the red Center Line; mode 7
// adds the three follow-up samples in red, rings and joining lines (on
// lecture page 15 also the "Out of Control" labels). left is in units of
// XPixelFactor pixels, top in units of YFactor pixels.
ExampleChartBox DrawExampleChart(PageSurface& page, const forms::GridData& example, int left,
                                 int top, int mode, int lecturePage);

// Dashed red lines across an example chart at the example's UCL (8.3 of the
// 18 divisions below the top) and LCL (12.6 divisions), from x1 to x2.
void DrawExampleLimitLines(PageSurface& page, const ExampleChartBox& chart, double x1, double x2);

// The texts of the normal curve on its side: the centre line's label (one
// line a text, ending left of the axis) and the note beside the tails.
struct SidewaysCurveLabels {
  std::vector<std::string> centre{"Process Mean"};
  std::vector<std::string> note{"Together these two areas ", "form the probability of a ",
                                "Type I error, which in this ", "case equals 0.003."};
  // The notes of the tails more than three sigma from the mean and of the
  // typical 99.7 % between the limits.
  bool annotated = false;
  // Where the page draws beside the curve's left (its own boxes and arrows):
  // a centre line's text reaching further left is broken at its words.
  double centreLeft = 0;
};

// Where the curve on its side put what a page may set beside it.
struct SidewaysCurvePlaces {
  double foot = 0;  // the lowest y the drawing and its notes reach
  QRectF ucl, lcl;  // the limits' labels (their line boxes)
};
// The normal curve on its side, axis vertical at x0 from y0 down, with the
// control limits (the upper at the top), the process mean and the two tails
// marked.
SidewaysCurvePlaces DrawSidewaysNormalRozur(PageSurface& page, int x0, int y0,
                                            const SidewaysCurveLabels& labels = {});

// One tail-area bell curve.
struct TailCurveSpec {
  int leftMark = 60;          // steps below it are shaded
  int rightMark = 420;        // steps above it are shaded
  std::string zLeft, zRight;  // z labels under the marks
  QColor zColor = pagecolor::red;
  std::string centralArea;                  // at the leaders of steps 180 and 300
  std::string alpha;                        // over "2" in the tails ("" for a one-line text)
  std::string halfAlpha;                    // " = .025" beside the "2"
  std::string tailTextLeft, tailTextRight;  // one-line tail texts instead of the fraction
  std::string endZ;                         // z " = " endZ at the curve's end ("" for none)
  std::string alphaAtStart;                 // alpha " = " value above the first step ("" for none)
  double labelPoints = 0;                   // type of the labels in points (0: the current type)
};
// Draws a curve from x0 (pixels) over an axis at base + 2. Returns the curve's last x.
double DrawTailAreaCurve(PageSurface& page, const TailCurveSpec& spec, double x0, double base);
// How far above its base the curve's labels reach (pixels), so that a page
// can set the curve far enough under its text.
double TailCurveHeadroom(PageSurface& page, const TailCurveSpec& spec);

}  // namespace controlchart
