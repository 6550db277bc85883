#pragma once
// The c-chart's nineteen lecture pages and the drawings of their worked
// example (Brackwater Motors: 16 cars, 192 defects, c-bar 12, 90 % limits
// 17.698 and 6.302, next samples 14, 5 and 13 defects), and the example
// grid's check. Each page draws on the cleared tutor window.

#include <string>

#include "tutors/controlchart/lib/pages/page_content.h"

namespace forms {
struct GridData;
}

namespace controlchart::cchart {

// The lecture (attach it with ChartProfile::SetPages).
const PageContent& LecturePages();

// Why the example grid cannot serve the lecture, "" when it can: column 2 of
// rows 1 to 16 must hold whole counts from 0 to 20 that add up to 192, the
// 16th being 13.
std::string CheckExampleGrid(const forms::GridData& grid);

// The example's firm.
inline constexpr const char* kExampleFirm = "Brackwater Motors";

// Page drawings.
void DrawDefinitionPage(LecturePageContext& c);
void DrawTypesPage1(LecturePageContext& c);
void DrawTypesPage2(LecturePageContext& c);
void DrawConstructionPage(LecturePageContext& c);
void DrawExamplePage(LecturePageContext& c);
void DrawCenterLineDefinitionPage(LecturePageContext& c);
void DrawCenterLineExamplePage(LecturePageContext& c);
void DrawLimitsDefinitionPage(LecturePageContext& c);
void DrawLimitsGraphicalPage(LecturePageContext& c);
void DrawLimitsFormulasPage(LecturePageContext& c);
void DrawZDefinitionPage(LecturePageContext& c);
void DrawZExamplePage(LecturePageContext& c);
void DrawLimitsExamplePage(LecturePageContext& c);
void DrawLimitsPlottingPage(LecturePageContext& c);
void DrawLimitsUsagePage(LecturePageContext& c);
void DrawExaminingSamplesPage(LecturePageContext& c);
void DrawTypeOneDefinitionPage(LecturePageContext& c);
void DrawTypeOneExamplePage(LecturePageContext& c);
void DrawDecisionMakingPage(LecturePageContext& c);

// The example's c-chart at (x, y) (x in XPixelFactor pixels, y in YFactor
// pixels): 20 samples across, 0 to 20 defects up, the 16 counts as magenta
// dots; mode 7 or 8 adds the next samples 14, 5 and 13 in blue and the lines
// joining the samples; `ring` rings sample 18 in red (with the label "Out of
// Control" when `label`). Returns the chart's box: left, top, width, height.
struct ExampleChart {
  double left = 0, top = 0, width = 0, height = 0;
  double Y(double count) const { return top + height * (20 - count) / 20; }
};
ExampleChart DrawExampleChart(PageSurface& page, const forms::GridData& example, int x, int y,
                              int mode, bool ring = false, bool label = false);
// The example's limits 17.7 and 6.3 as red dashed lines across the chart.
void DrawExampleLimitLines(PageSurface& page, const ExampleChart& chart);

}  // namespace controlchart::cchart
