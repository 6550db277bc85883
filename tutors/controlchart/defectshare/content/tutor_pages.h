#pragma once
// The tutor-window pages of the p-chart tutor: the hint pages of each step,
// the worked solution of each step, the Explain Error pages and the six
// information pages on z, drawn with the template's page surface and
// printers on the problem's own numbers.

#include <string_view>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/z_info_pages.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart::pchart {

class PChartTutorPages final : public tutorwin::TutorPages {
 public:
  // cutoff: the area at which the z lookups of the explanations stop.
  explicit PChartTutorPages(Single zCutoff = 0.498602f) : zCutoff_(zCutoff) {}

  void DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine, int step,
                    int page) const override;
  void DrawStepSolution(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                        int step) const override;
  bool SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const override;
  void DrawExplanation(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                       int step) const override;
  void DrawInformationPage(PageSurface& page, int selector) const override;

 private:
  Single zCutoff_;
};

// The words of the p-chart's information pages.
const ZInformationTexts& PChartInformationTexts();

// ---- drawing pieces the pages share

void BlankLines(PageSurface& page, int count);
void PrintAt(PageSurface& page, int column, std::string_view text);
// " 2" or " 3" for sigma limits (95.44 or 99.74 per cent within them).
const char* SigmaDigit(Single confidencePercent);
// The problem's data table at the window's right: "Sample" and " # Defective"
// at 40 x YFactor from the top, one row a sample, the total under a rule.
// Returns the total of the counts. `clearOf` as in the columns below.
int PrintSampleTable(PageSurface& page, const Problem& problem, double clearOf = 0);
// The same table at other columns: "Sample" at tab `head`, the sample
// numbers right-aligned at tab `number`, the counts at tab `count`; the
// heading at `top` pixels, the rows `rowsGap` lower, the rule `totalGap`
// under the last row; the whole table no further left than `clearOf` (the
// end of a formula printed beside it), unless that takes it past the page.
struct SampleTableColumns {
  int head, number, count;
  double top, rowsGap, totalGap;
  double clearOf = 0;
};
int PrintSampleTable(PageSurface& page, const Problem& problem, const SampleTableColumns& columns);

}  // namespace controlchart::pchart
