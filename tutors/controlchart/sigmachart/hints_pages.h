#pragma once
// The tutor-window pages of the mean chart using s: the hint pages of each
// step, the worked solution of each step, the Explain Error pages and the
// five z information pages, drawn with the template's page surface and
// printers on the problem's own numbers.

#include <QColor>
#include <string>
#include <string_view>
#include <vector>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart::sigma {

class SigmaProfile;

class SigmaTutorPages final : public tutorwin::TutorPages {
 public:
  explicit SigmaTutorPages(const SigmaProfile& profile) : profile_(profile) {}

  void DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine, int step,
                    int page) const override;
  void DrawStepSolution(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                        int step) const override;
  void DrawExplanation(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                       int step) const override;
  void DrawInformationPage(PageSurface& page, int selector) const override;

  const SigmaProfile& Profile() const { return profile_; }

 private:
  const SigmaProfile& profile_;
};

// ---- drawing pieces the pages share

// n empty lines.
void BlankLines(PageSurface& page, int count);
// Text at a text column.
void PrintAt(PageSurface& page, int column, std::string_view text);
// The x of text column `column`, moved left where needed so that `width`
// pixels still fit on the surface.
double ColumnX(const PageSurface& page, int column, double width);
// A schematic normal curve with both tails shaded: 480 steps from (x, y) in
// pixels, the z marks at steps 60 and 420 labelled -z and z in `zColour`,
// the tail labels (1 - confidence) over 2 in `tailColour`.
// The tail labels stay between the surface's left edge and `maxRight`
// pixels (the surface's width when 0).
void DrawTwoTailRozur(PageSurface& page, double x, double y, const QColor& tailColour,
                      const QColor& zColour, Single z, Single confidencePercent,
                      double maxRight = 0);
// A bracket three lines tall ("(" or ")"); anything else prints nothing.
void PrintTallParenthesis(PageSurface& page, std::string_view bracket);
// A numbered column of values with its total: the row numbers right-aligned
// at numberRight, each value centred on valueMiddle, a row a line from top;
// a rule under the column reaching ruleBefore left of and ruleAfter right of
// the last value; "Total" at totalX and the sum ("0.0000") right-aligned
// under the values, totalLift pixels nearer the rule than a whole line.
// Returns the total; the print position ends on the line after it.
struct ValueColumn {
  double numberRight = 0, valueMiddle = 0, top = 0;
  double ruleBefore = 0, ruleAfter = 0;
  double totalX = 0, totalLift = 0;
};
Single PrintValueColumn(PageSurface& page, const std::vector<std::string>& values,
                        const ValueColumn& column);
// The texts of the grid's mean (n + 1) or standard-deviation (n + 2) column.
std::vector<std::string> MeanTexts(const Problem& problem);
std::vector<std::string> StdDevTexts(const Problem& problem);

// The sample means as the Problem Description grid shows them.
std::string MeanText(const Problem& problem, int sample);
std::string StdDevText(const Problem& problem, int sample);

}  // namespace controlchart::sigma
