// The hint pages of the R-chart's five steps, worked on the current problem:
// the Center Line's formula and the problem's ranges, the limit formulas with
// the chart and the factor for the subgroup size, the rule that decides the
// next sample being judged, and what a Type I error is.
#include <string>

#include "platform/forms/spread.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/factor_table.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

namespace c = pagecolor;

// Samples count from 1, the rows from 0, so sample 1 reads row 0 and its last cell. A sample with
// no row gives empty text, but a row that exists must hold at least one cell, since back() on an
// empty vector is undefined.
std::string RangeCell(const Problem& p, int sample) {
  const auto& rows = p.grid.rows;
  return sample >= 1 && sample <= static_cast<int>(rows.size())
             ? rows[static_cast<std::size_t>(sample - 1)].back()
             : std::string();
}

// The chart of the problem below the text (steps 1 to 3) with its axes.
void HintChart(tutorwin::TutorPageTarget& target, double x, double yTop, double yBottom,
               double xRight) {
  // The corners come in design units and are scaled here. ShowAxes goes first because
  // DrawChartGrid is given no coordinates of its own.
  PageSurface& page = target.Page();
  target.ShowAxes(x * page.XF(), yTop * page.YF(), yBottom * page.YF(), xRight * page.XF());
  target.DrawChartGrid();
}

// The problem's sample numbers and ranges with their total at the right.
void HintRangeTable(PageSurface& page, const Problem& p, int numberColumn, int rangeColumn) {
  // Both columns move left by the same shift, so their distance stays: columns 49 and 62 with a
  // shift of 3 become 46 and 59.
  const int shift = ColumnsToFit(page, rangeColumn, "Range x");
  numberColumn -= shift;
  rangeColumn -= shift;
  page.MoveTo(0, page.TH());
  PrintAt(page, numberColumn - 6, "Sample Number");
  LineAt(page, rangeColumn - 2, " Range x");
  page.Y(page.Y() + 5 * page.YF() / 15);
  double sum = 0;
  // Outlives the loop because the rule above the total is sized from the last range printed.
  std::string last;
  for (int i = 1; i <= p.sampleCount; ++i) {
    // Numbers from 10 up start one column further left, which puts their units digit under the
    // single digits.
    PrintAt(page, numberColumn - (i >= 10 ? 1 : 0), std::to_string(i));
    last = RangeCell(p, i);
    LineAt(page, rangeColumn, last);
    // The total adds the values of the printed texts, so it agrees with the column the student
    // sees.
    sum += Val(last);
  }
  page.Tab(rangeColumn - 2);
  page.Line(page.X(), page.Y(), page.X() + page.TW(last) + 25 * page.XF(), page.Y());
  page.Y(page.Y() - 10 * page.YF() / 15);
  PrintAt(page, rangeColumn - 9, "Total  =  ");
  LineAt(page, rangeColumn, Format(sum, "0.00"));
}

// Hint 1 prints the sentence and the formula alone; any other hint adds the range table and the
// chart. The sentence is printed in pieces because its comma comes from PrintRaisedComma, and the
// text after it therefore starts with a space.
void CenterLineHint(tutorwin::TutorPageTarget& target, const Problem& p, int hint) {
  PageSurface& page = target.Page();
  BlankLines(page, 4);
  PrintAt(page, 5, "To find the ");
  PrintBlueOnForm(page, "Center Line");
  PrintRaisedComma(page);
  const std::string k = std::to_string(p.sampleCount);
  if (hint == 1) {
    page.PrintLine(" calculate the average of the " + k + " sample ranges.");
    BlankLines(page, 4);
    page.Tab(23);
    PrintRBarFormula(page, true);
    return;
  }
  page.PrintLine(" calculate the ");
  LineAt(page, 5, "average of the " + k + " sample ranges.");
  BlankLines(page, 2);
  page.Tab(9);
  PrintRBarFormula(page, true);
  // The factor 1.6 is tested before 1.25, and any other screen gets 49 and 62. The two columns
  // stay 13 apart in each case. HintRangeTable moves to the top of the page itself, so the formula
  // printed before it doesn't set its height.
  const bool f125 = page.At(1.25f), f16 = page.At(1.6f);
  HintRangeTable(page, p, f16 ? 59 : f125 ? 54 : 49, f16 ? 72 : f125 ? 67 : 62);
  HintChart(target, 40, 200, 365, 335);
}

// Serves both limits: step 2 prints the upper limit with D4, any other step the lower limit with
// D3. Positions are relative to the column, so column 15 puts the equals sign at 39 and the
// factors at 42. Hint 1 also gets extra blank lines between the parts.
void LimitFormula(PageSurface& page, int step, int column, int hint) {
  const bool upper = step == 2;
  const int d = upper ? 4 : 3;
  page.Tab(column);
  PrintBlueOnForm(page, upper ? "Upper Control limit" : "Lower Control limit");
  page.Print(upper ? " (UCL)" : " (LCL)");
  page.Tab(column + 24);
  page.Print("=");
  page.Tab(column + 27);
  PrintDFactor(page, d, FactorColour(d));
  PrintRBar(page, c::magenta);
  page.EndLine();
  page.Y(page.Y() + 3 * page.YF());
  if (hint == 1) BlankLines(page, 2);
  LineAt(page, column, "where");
  if (hint == 1) BlankLines(page, 1);
  page.Y(page.Y() + 3 * page.YF());
  page.Tab(column);
  PrintRBar(page, c::magenta);
  page.PrintLine("  = Average sample ranges.");
  page.Y(page.Y() + 3 * page.YF());
  page.Tab(column);
  PrintDFactor(page, d, FactorColour(d));
  page.PrintLine(" = Value from the Factor Table.");
  page.Y(page.Y() + 13 * page.YF());
  if (hint == 1) BlankLines(page, 1);
  page.Tab(column + 10);
  PrintRBarFormula(page, false);
}

// Hint 1 shows the formula alone, hint 2 adds the ranges and the chart, and any other hint adds
// the factor table with the value read from it.
void ControlLimitHint(tutorwin::TutorPageTarget& target, const Problem& p, int step, int hint) {
  PageSurface& page = target.Page();
  // One flag for three screen factors; it moves the range table right, to columns 67 and 78
  // instead of 54 and 66.
  const bool f = page.At(1.6f) || page.At(1.05f) || page.At(1.25f);
  switch (hint) {
    case 1:
      BlankLines(page, 2);
      LimitFormula(page, step, 15, hint);
      break;
    case 2:
      BlankLines(page, 1);
      LimitFormula(page, step, 5, hint);
      HintRangeTable(page, p, f ? 67 : 54, f ? 78 : 66);
      HintChart(target, 40, 200, 365, 335);
      // Shows the answers of the earlier steps and stops short of the current one: step 2 shows
      // the answer of step 1, step 3 those of steps 1 and 2.
      for (int s = 1; s < step; ++s) target.ShowStepAnswer(s);
      break;
    default: {
      BlankLines(page, 1);
      // The page may have no grid. The table and its highlighted cell are then left out, while the
      // text still names the factor's value.
      forms::Spread* grid = target.PageGrid();
      if (grid != nullptr) ShowFactorTable(*grid);
      LimitFormula(page, step, 5, hint);
      page.EndLine();
      const int d = step == 2 ? 4 : 3;
      PrintAt(page, 5, "As the size of the subgroup is " + std::to_string(p.sampleSize));
      PrintRaisedComma(page);
      page.EndLine();
      PrintAt(page, 5, "the value of ");
      PrintDFactor(page, d, FactorColour(d));
      page.Print(" obtained from the table is:  ");
      const RangeStatistics& r = Ranges(p);
      PrintInColor(page, FactorColour(d), ShortestText(d == 4 ? r.factorD4 : r.factorD3), true);
      // The factor's cell of the table in the factor's colour.
      if (grid != nullptr) {
        // Within this block c is the factor's colour, not the pagecolor alias; its parts are
        // repacked because HighlightFactor takes a forms colour.
        const QColor c = FactorColour(d);
        HighlightFactor(*grid, d, p.sampleSize, forms::RGB(c.red(), c.green(), c.blue()));
      }
      HintRangeTable(page, p, f ? 67 : 54, f ? 78 : 66);
      break;
    }
  }
}

// The rule shown follows the right answer for the sample being judged: option 1 prints the
// out-of-control rule, any other option the in-control one. Hint 2 adds the chart with the samples
// up to that one.
void ProcessStateHint(tutorwin::TutorPageTarget& target, const ChartSession& engine, int hint) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  BlankLines(page, 2);
  if (extra.correctOption == 1) {
    LineAt(page, 8, "If the sample range falls above the Upper Control Limit or below");
    PrintAt(page, 8, "the Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be \"out of control\".");
  } else {
    LineAt(page, 8, "If the sample range falls below the Upper Control Limit and above  ");
    PrintAt(page, 8, "the Lower Control Limit (i.e.");
    PrintRaisedComma(page);
    page.Print(" within the Control Limits)");
    PrintRaisedComma(page);
    page.PrintLine(" the process ");
    LineAt(page, 8, "is deemed to be \"in control\".");
  }
  page.EndLine();
  PrintAt(page, 8, "For an R-Chart");
  PrintRaisedComma(page);
  page.PrintLine(" a sample range that falls below the lower control limit ");
  LineAt(page, 8, "implies that the process is behaving in an unusually \"good\" manner.");
  if (hint != 2) return;
  target.ShowAxes(155 * page.P(), 170 * page.YF(), 335 * page.YF(), 450 * page.P());
  target.DrawChartGrid();
  const int k = p.sampleCount;
  // Joins the initial samples. Sample i has its statistic at index i - 1, so k samples need k
  // entries and give k - 1 segments.
  for (int i = 1; i < k; ++i)
    target.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                            p.statistics[static_cast<std::size_t>(i)], c::black);
  for (int s = 1; s < 4; ++s) target.ShowStepAnswer(s);
  // Extra samples carry on the numbering after k and are drawn in red. The first segment starts at
  // sample k with the statistic at index 0, so that entry has to be the last initial sample's for
  // the lines to meet: with k = 15 and j = 1 it runs from 15 to 16. The flag passed to
  // PlotChartPoint is true for the sample now being judged.
  for (int j = 1; j <= extra.index; ++j) {
    const auto at = static_cast<std::size_t>(j);
    target.PlotChartPoint(k + j, extra.statistics[at], j == extra.index, c::red);
    target.DrawChartSegment(k + j - 1, extra.statistics[at - 1], k + j, extra.statistics[at],
                            c::red);
  }
}

void TypeOneErrorHint(PageSurface& page, int hint) {
  BlankLines(page, 2);
  // Adds half a text height after a line, which spaces the paragraph at one and a half lines.
  auto halfLower = [&] { page.Y(page.Y() + page.TH() / 2); };
  if (hint == 1) {
    PrintAt(page, 8, "A ");
    PrintBlueOnForm(page, "Type I error ");
    page.PrintLine("is the error of concluding that the process is \"out of control\" ");
    halfLower();
    LineAt(page, 8, "when the process is actually \"in control\".");
    return;
  }
  LineAt(page, 8, "The formulas which we are using to construct the control limits of the ");
  halfLower();
  LineAt(page, 8, "R-Chart create Upper and Lower Control Limits that are three standard ");
  halfLower();
  LineAt(page, 8, "deviations above and below the Center Line.");
}

}  // namespace

// The page total in the caption must match the branches of the hint functions: steps 2 and 3 have
// three pages, the others two, so page 2 of step 3 reads "Hint--2 of 3". The page number isn't
// checked; one beyond the total still draws the last form of its step.
void RChartTutorPages::DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                                    int step, int page) const {
  const Problem& p = engine.CurrentProblem();
  const int pages = step == 2 || step == 3 ? 3 : 2;
  target.SetCaption("Hint--" + std::to_string(page) + " of " + std::to_string(pages));
  switch (step) {
    case 1:
      CenterLineHint(target, p, page);
      break;
    case 2:
    case 3:
      ControlLimitHint(target, p, step, page);
      break;
    case 4:
      ProcessStateHint(target, engine, page);
      break;
    default:
      TypeOneErrorHint(target.Page(), page);
      break;
  }
}

}  // namespace controlchart::rchart
