#pragma once
// The R-chart's eighteen lecture pages in the tutor window, the drawings
// several of them share (the lecture example's R-chart, the sideways normal
// curve) and the lecture example: a soft-drink firm samples five cans at 15
// time periods; its ranges come from "Tutor3.SS".

#include <string>
#include <string_view>

#include "tutors/controlchart/lib/pages/page_content.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace forms {
struct GridData;
}

namespace controlchart {}

namespace controlchart::rchart {

// The lecture's page table, menu and pages.
const PageContent& LecturePages();

// The example firm's name.
inline constexpr const char* kExampleFirm = "Fizzwell Beverages";

// The example's range of sample i (1..15): column 7 of row i + 2; a cell
// that holds no number counts 0.
double ExampleRange(const forms::GridData& example, int sample);
// Checks the example grid: 15 samples of five observations in rows 3 to 17
// whose ranges are those in column 7. Returns why it cannot serve, or "".
std::string CheckExampleGrid(const forms::GridData& grid);

// The lecture example's R-chart: kind 2 the 15 initial ranges, kind 7 also
// the next three samples and the joining lines (sample 17 ringed on page 13).
// left is in units of the horizontal pixel factor, top of YFactor.
struct RangeChartBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double cw = 0, rh = 0;
  double ValueY(double v) const { return top + (0.18 - v) * 100.0 * rh; }
};
RangeChartBox DrawRangeChart(PageSurface& page, const forms::GridData& example, double left,
                             double top, int kind, int lecturePage);
// Red limit lines across the chart at 0.129 and 0 to x2, dashed or dotted.
void DrawExampleLimits(PageSurface& page, const RangeChartBox& chart, double x2, bool dotted);

// Lecture pages 1..7 and 8..18.
void DrawIntroPage(LecturePageContext& c, int page);
void DrawLimitsPage(LecturePageContext& c, int page);

}  // namespace controlchart::rchart
