#pragma once
// The c-chart's tutor-window pages: the hint pages of each step, the worked
// solution of each step, the Explain Error pages and the six information
// pages on z, drawn on the problem's own numbers.

#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart {
struct Problem;
struct ZInformationTexts;
}  // namespace controlchart

namespace controlchart::cchart {

class CChartProfile;

class CChartTutorPages final : public tutorwin::TutorPages {
 public:
  explicit CChartTutorPages(const CChartProfile& profile) : profile_(profile) {}

  void DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine, int step,
                    int page) const override;
  void DrawStepSolution(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                        int step) const override;
  bool SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const override;
  void DrawExplanation(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                       int step) const override;
  void DrawInformationPage(PageSurface& page, int selector) const override;

 private:
  const CChartProfile& profile_;
};

// The problem's samples and their counts under the titles "Sample" and
// " # Defects", each number right-aligned to its column's edge (text
// columns of the current type), then a rule and the total. The table
// begins as much further right as it takes to begin past `clearOf` (the
// right edge of a chart beside it, which the type of some screens sets the
// columns inside).
struct SampleTableColumns {
  int sampleTitle, countTitle, sampleEdge, countEdge;
  const char* totalFormat;
};
void PrintSampleTable(PageSurface& page, const Problem& problem, const SampleTableColumns& at,
                      double clearOf = 0);
// How z follows from the problem's limits (the third hint page of steps 2
// and 3 and the solutions of steps 2, 3 and 5).
void PrintHowZFollows(PageSurface& page, const Problem& problem);
// The words of the information pages.
const ZInformationTexts& CChartInformationTexts();
// The step-5 answer of a problem as the solution page ends it.
void PrintTypeOneErrorAnswer(PageSurface& page, const Problem& problem);

}  // namespace controlchart::cchart
