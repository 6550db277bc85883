#pragma once
// The twenty page procedures of the mean-chart tutor's lecture and the small
// layout helpers they share.

#include <initializer_list>
#include <string_view>

#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_content.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::sigma {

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
void DrawUsageDefinitionPage(LecturePageContext& c);       // 15
void DrawUsageExamplePage(LecturePageContext& c);          // 16
void DrawTypeOneDefinitionPage(LecturePageContext& c);     // 17
void DrawTypeOneExamplePage(LecturePageContext& c);        // 18
void DrawDecisionMakingPage(LecturePageContext& c);        // 19
void DrawApplicationPage(LecturePageContext& c);           // 20

namespace layout {

// The raised comma.
inline void Comma(PageSurface& p) { PrintRaisedComma(p); }
// Moves the print position down by a fraction of the height of "A".
inline void Gap(PageSurface& p, double fraction) { p.Y(p.Y() + fraction * p.TH("A")); }
// Prints at x (the position's y unchanged).
inline void At(PageSurface& p, double x, std::string_view text) {
  p.X(x);
  p.Print(text);
}
// Prints whole lines, each at a tab column.
inline void TabLines(PageSurface& p, int tab, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    p.Tab(tab);
    p.PrintLine(line);
  }
}
// Prints whole lines, each starting at x.
inline void XLines(PageSurface& p, double x, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    p.X(x);
    p.PrintLine(line);
  }
}
// Prints text in the font's underline at a tab and ends the line.
inline void UnderlinedAtTab(PageSurface& p, int tab, std::string_view text) {
  p.Tab(tab);
  p.Underline(true);
  p.PrintLine(text);
  p.Underline(false);
}
// Text in double quotation marks, in a colour, the marks black.
inline void Quoted(PageSurface& p, const QColor& color, std::string_view text) {
  p.Print("\"");
  PrintInColor(p, color, text);
  p.Print("\"");
}
// A case of the z and Type I error pages: green "Case ..." at Tab 4, then its
// statement (the caller ends the line).
inline void CaseHeading(PageSurface& p, std::string_view name) {
  p.Tab(4);
  PrintInColor(p, pagecolor::green, name);
}
// Blue "Example" and ":  " at Tab 10; returns the x where the example's text
// starts (its continuation lines hang there).
inline double ExampleLead(PageSurface& p) {
  p.Tab(10);
  PrintBlueOnForm(p, "Example");
  p.Print(":  ");
  return p.X();
}
// Nearest whole pixel.
inline double R(double v) {
  return static_cast<double>(static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5));
}

}  // namespace layout

}  // namespace controlchart::sigma
