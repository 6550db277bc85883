#pragma once
// The nineteen page procedures of the p-chart tutor's lecture, the example
// chart they share and the small layout helpers of their text.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_content.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace forms {
struct GridData;
}

namespace controlchart::pchart {

using PageProc = void (*)(LecturePageContext&);

void DrawDefinitionPage(LecturePageContext& c);            // 1
void DrawTypesOfChartsPage1(LecturePageContext& c);        // 2
void DrawTypesOfChartsPage2(LecturePageContext& c);        // 3
void DrawConstructionPage(LecturePageContext& c);          // 4
void DrawProblemDescriptionPage(LecturePageContext& c);    // 5
void DrawCenterLineDefinitionPage(LecturePageContext& c);  // 6
void DrawCenterLineExamplePage(LecturePageContext& c);     // 7
void DrawLimitsDefinitionPage(LecturePageContext& c);      // 8
void DrawLimitsGraphicalPage(LecturePageContext& c);       // 9
void DrawLimitsFormulasPage(LecturePageContext& c);        // 10
void DrawZValueDefinitionPage(LecturePageContext& c);      // 11
void DrawZValueExamplePage(LecturePageContext& c);         // 12
void DrawLimitsExamplePage(LecturePageContext& c);         // 13
void DrawLimitsPlottingPage(LecturePageContext& c);        // 14
void DrawLimitsUsagePage(LecturePageContext& c);           // 15
void DrawExaminingSamplesPage(LecturePageContext& c);      // 16
void DrawTypeOneDefinitionPage(LecturePageContext& c);     // 17
void DrawTypeOneExamplePage(LecturePageContext& c);        // 18
void DrawDecisionMakingPage(LecturePageContext& c);        // 19

// The example's numbers that the pages print as fixed texts.
namespace example {
inline constexpr int kSampleSize = 100;
inline constexpr int kSamples = 16;
inline constexpr int kTotalDefective = 192;
inline constexpr double kCenterLine = 0.12;
inline constexpr double kUpperLimit = 0.185;
inline constexpr double kLowerLimit = 0.055;
// The proportions of samples 17, 18 and 19 on the later charts.
inline constexpr double kLaterSamples[3] = {0.10, 0.05, 0.14};
}  // namespace example

// The counts of defectives of the example grid (column 2, rows 1..16) as texts.
std::string ExampleCount(const forms::GridData& example, int sample);

// The example chart's box (pixels).
struct PChartBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double ValueY(double proportion) const {
    return top + (0.20 - proportion) / 0.20 * (bottom - top);
  }
  double SampleX(int sample) const { return left + sample / 20.0 * (right - left); }
};
// Mode 2 the sixteen samples of the grid; mode 7 adds samples 17 to 19 and the
// lines joining them (on lecture page 15 sample 18 ringed and labelled "Out of
// Control", on page 16 ringed). left in units of XPixelFactor, top of YFactor.
PChartBox DrawCircuitsChart(PageSurface& page, const forms::GridData& example, double left,
                            double top, int mode, int lecturePage);
// Dashed red lines at the UCL and LCL with blue labels at the chart's left.
void DrawExampleLimits(PageSurface& page, const PChartBox& chart);

namespace layout {

// The divider of a two-column page, drawn once the left column is printed:
// at 305 x XPixelFactor (further right at FontFactor 1.05) or just right of
// the widest text of the left column. Returns the x where the right column
// starts.
inline double DivideColumns(PageSurface& p) {
  double right = 305 * p.P() + (p.At(1.05f) ? 50 : 0);
  for (const TextExtent& e : p.TextExtents()) right = std::max(right, e.rect.right() + 4);
  p.Divider(right, right);
  return right + 10 * p.P();
}

inline void Comma(PageSurface& p) { PrintRaisedComma(p); }
// Moves the print position down by a fraction of the text height.
inline void Gap(PageSurface& p, double fraction) { p.Y(p.Y() + fraction * p.TH("A")); }
inline void TabLines(PageSurface& p, int tab, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    p.Tab(tab);
    p.PrintLine(line);
  }
}
inline void XLines(PageSurface& p, double x, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    p.X(x);
    p.PrintLine(line);
  }
}
// Text between double quotes, the text in a colour.
inline void Quoted(PageSurface& p, const QColor& color, std::string_view text) {
  p.Print("\"");
  PrintInColor(p, color, text);
  p.Print("\"");
}
// A heading at a tab, underlined by a drawn line under its width.
inline void DrawnHeading(PageSurface& p, int tab, std::string_view text) {
  p.Tab(tab);
  PrintUnderlinedQuestion(p, text);
}
// The red "Note" and ":  " at a tab; returns the x where the note's text
// continues on later lines.
inline double NoteLead(PageSurface& p, int tab) {
  p.Tab(tab);
  const double x = p.X();
  PrintRedOnForm(p, "Note");
  p.Print(":  ");
  return x + p.TW("Note:  ");
}
inline double R(double v) {
  return static_cast<double>(static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5));
}

}  // namespace layout

}  // namespace controlchart::pchart
