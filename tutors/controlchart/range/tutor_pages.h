#pragma once
// The tutor-window pages of the R-chart: the hint pages of each step, the
// worked solution of each step and the Explain Error pages, drawn with the
// template's page surface and printers on the problem's own numbers.

#include <initializer_list>
#include <string_view>

#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart::rchart {

class RChartTutorPages final : public tutorwin::TutorPages {
 public:
  void DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine, int step,
                    int page) const override;
  void DrawStepSolution(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                        int step) const override;
  // The R-chart's solution charts stand higher than the mean chart's: their
  // worked limits print from 3600 twips down, below the chart.
  bool SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const override;
  void DrawExplanation(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                       int step) const override;
  // The R-chart has no information pages.
  void DrawInformationPage(PageSurface& page, int selector) const override;
};

// ---- pieces the pages share

// n empty lines.
void BlankLines(PageSurface& page, int count);
// Text at a text column, the line left open.
void PrintAt(PageSurface& page, int column, std::string_view text);
// Text at a text column, the line ended.
void LineAt(PageSurface& page, int column, std::string_view text);
// Lines at a text column, or at an x.
void Lines(PageSurface& page, int column, std::initializer_list<std::string_view> lines);
void XLines(PageSurface& page, double x, std::initializer_list<std::string_view> lines);
// How many text columns a table whose right-most column starts at `column`
// with `widest` as its widest text moves left so that it ends inside the
// page (this system's fonts run wider than the layout's); 0 when it fits.
int ColumnsToFit(const PageSurface& page, int column, std::string_view widest);
// The print position moved down by a number of text heights.
void Lower(PageSurface& page, double textHeights);

}  // namespace controlchart::rchart
