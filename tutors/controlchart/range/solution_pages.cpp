// The worked solutions of the R-chart's five steps, printed beside the chart
// the tutor window drew with every answer up to the step.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

// Prints the worked solution of one step as text, formulas and tables around the chart.
// DrawStepSolution resets font and position and hands over to the printer of the step, while
// SolutionAxesFor gives the chart's place for the same step; the positions used in the printers
// must agree with those axes. The average range is worked out from the range texts in the
// problem's grid, which RangeText fetches by 1-based sample number, so the figures add up as the
// student sees them. The limits are taken from the problem as they stand.
std::string RangeText(const Problem& p, int sample) {
  const auto& rows = p.grid.rows;
  if (sample < 1 || sample > static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(sample - 1)].back();
}

// The right end of the chart of steps 1 to 3 (its axes at 335 design
// pixels) with its last period number.
double ChartRight(const PageSurface& page) { return 335 * page.XF() + page.CharWidth(); }

// The table of sample ranges with its total, in small type at the right of
// the chart (moved right where the type is too wide for its columns to
// clear the chart, left where it would not fit the window); returns the sum
// of the ranges as shown.
Single RangeTable(PageSurface& page, const Problem& p, int headingColumn, int rangeColumn) {
  // The small type must be set before the character width is read, as all column arithmetic below
  // is in widths of that type.
  page.SmallFont(true);
  const double cw = page.CharWidth();
  // Columns the table must move right to start past the chart. If the chart ends at 400 and a
  // character is 5 wide, the first clear column is 81 + 1 = 82, so a heading at 70 needs 12; a
  // heading at 90 gives -8, which counts as no move.
  const int clear = static_cast<int>(std::ceil((ChartRight(page) + cw) / cw)) + 1 - headingColumn;
  // The fit is tested at the position already moved right, then that move is taken off again. With
  // 12 columns to clear and no correction to the left, the shift is -12, and subtracting it turns
  // 70 into 82. Both columns shift alike, so their distance stays.
  const int shift =
      ColumnsToFit(page, rangeColumn + std::max(clear, 0), "  0.000") - std::max(clear, 0);
  headingColumn -= shift;
  rangeColumn -= shift;
  page.Y(page.Y() + 200 * page.YF() / 15);
  PrintAt(page, headingColumn, "Sample Number");
  LineAt(page, rangeColumn, "Range x");
  double right = 0;
  Single sum = 0;
  for (int i = 1; i <= p.sampleCount; ++i) {
    // One column less from 10 on keeps the last digits in line.
    PrintAt(page, headingColumn + (i < 10 ? 4 : 3), " " + std::to_string(i));
    const std::string range = RangeText(p, i);
    PrintAt(page, rangeColumn + 2, range);
    // Remembers the furthest right edge of the printed ranges; the rule and the total are aligned
    // to it.
    right = std::max(right, page.X());
    page.EndLine();
    // Adds the printed text, not the stored statistic, so the total is exactly what adding up the
    // column gives.
    sum += static_cast<Single>(Val(range));
  }
  const double ruleLeft = right - page.TW("0.00#");
  page.Line(ruleLeft, page.Y(), right, page.Y());
  PrintAt(page, headingColumn + 3, "Total");
  const std::string total = Format(sum, "0.00");
  // Set back by its own width, so the total ends flush with the ranges however many digits it has.
  page.X(right - page.TW(total));
  PrintMagentaOnForm(page, total, true);
  // Callers go on in the body font, so the small type must not outlast the table.
  page.BodyFont();
  return sum;
}

void CenterLineSolution(PageSurface& page, const Problem& p) {
  BlankLines(page, 1);
  PrintAt(page, 6, "To find the ");
  PrintBlueOnForm(page, "Center Line");
  PrintRaisedComma(page);
  page.PrintLine(" calculate the average of the " + std::to_string(p.sampleCount) +
                 " sample ranges.");
  // Chooses the starting columns only; RangeTable still moves them when they would touch the chart
  // or leave the window.
  const bool wide = page.At(1.0f) || page.At(1.28f) || page.At(1.6f);
  // The table is printed first because its sum is needed in the formula, and it leaves the
  // position at the right of the page, which the next move resets.
  const Single sum = RangeTable(page, p, wide ? 70 : 60, wide ? 90 : 80);
  // The formula starts below the chart's axis.
  page.MoveTo(0, 230 * page.YF());
  BlankLines(page, 2);
  page.Tab(10);
  PrintRBarFormula(page, true);
  BlankLines(page, 1);
  page.Tab(10);
  // Leaves the width of the left side blank so that the equals sign stands under the one in the
  // formula above.
  page.X(page.X() + page.TW("Center Line "));
  page.Print("=  ");
  PrintInColor(page, pagecolor::magenta, Format(sum, "##0.00#"));
  page.PrintLine(" / " + std::to_string(p.sampleCount));
  BlankLines(page, 1);
  page.Tab(10);
  page.X(page.X() + page.TW("Center Line "));
  page.Print("=  ");
  // Rounded to three places, with the third shown only when it is not zero: 0.46 / 10 prints as
  // 0.046, but 0.50 / 10 as 0.05.
  PrintRedOnForm(
      page, Format(RoundToPlaces(sum / static_cast<Single>(p.sampleCount), 3, 6), "0.00#"), true);
}

// Serves steps 2 and 3. The flag selects factor, colour, name and limit together, so the two
// solutions differ in these and not in their course.
void LimitSolution(PageSurface& page, const Problem& p, bool upper) {
  const RangeStatistics& r = Ranges(p);
  const int d = upper ? 4 : 3;
  const QColor colour = FactorColour(d);
  const char* name = upper ? "Upper Control Limit" : "Lower Control Limit";
  const char* t = upper ? "UCL" : "LCL";
  if (!page.At(1.05f)) BlankLines(page, 1);
  PrintAt(page, 6, "The ");
  PrintBlueOnForm(page, name);
  page.Print(" = ");
  PrintDFactor(page, d, colour);
  PrintRBar(page, pagecolor::magenta);
  page.Print(" where ");
  PrintRBar(page, pagecolor::magenta);
  page.PrintLine(" is the average of the sample");
  PrintAt(page, 6, "ranges and ");
  PrintDFactor(page, d, colour);
  page.PrintLine(std::string(" is the factor for the ") + t + " from the table on the toolbar.");
  BlankLines(page, 1);
  const Single sum = RangeTable(page, p, page.At(1.25f) || page.At(1.05f) ? 60 : 70,
                                page.At(1.25f) || page.At(1.05f) ? 80 : 90);
  // 3600 / 15 is 240 design units, just under the chart's axis at 230, with half a line more as a
  // gap.
  page.MoveTo(0, 3600 * page.YF() / 15 + page.TH() / 2);
  PrintAt(page, 6, "The size of the sample at each time period");
  PrintRaisedComma(page);
  page.EndLine();
  PrintAt(page, 6, "subgroup size");
  PrintRaisedComma(page);
  page.Print(" is " + std::to_string(p.sampleSize) + ".  Thus");
  PrintRaisedComma(page);
  page.Print(" ");
  PrintDFactor(page, d, colour);
  page.Print("  = ");
  PrintInColor(page, colour, Format(upper ? r.factorD4 : r.factorD3, "0.0###"), true);
  BlankLines(page, 1);
  page.Tab(18);
  PrintRBar(page, pagecolor::magenta);
  // From here on the equals signs share column 21 and the right-hand sides begin at column 24 or
  // 25, so the derivation reads as one aligned block.
  page.Tab(21);
  page.Print("=");
  page.Tab(25);
  page.PrintLine(Format(sum, "0.00") + " / " + std::to_string(p.sampleCount));
  BlankLines(page, 1);
  page.Tab(21);
  page.Print("=");
  page.Tab(24);
  // The quotient passes through its text form of at most five decimals before it is rounded to
  // three, and this rounded average is the one printed in the product below.
  const Single rBar =
      RoundToPlaces(Val(Format(sum / static_cast<Single>(p.sampleCount), "#0.0000#")), 3, 6);
  PrintInColor(page, pagecolor::magenta, Format(rBar, "#0.00#"), true);
  page.Tab(2);
  PrintBlueOnForm(page, name);
  page.Tab(21);
  page.Print("=");
  page.Tab(24);
  PrintControlLimitFormula(page, t, false);
  page.EndLine();
  page.Tab(21);
  page.Print("=");
  page.Tab(24);
  PrintInColor(page, colour, Format(upper ? r.factorD4 : r.factorD3, "0.000"));
  page.Print(" \xD7 ");
  PrintInColor(page, pagecolor::magenta, Format(rBar, "0.00#"), true);
  page.Tab(21);
  page.Print("=");
  page.Tab(24);
  // Prints the limit stored in the problem instead of multiplying the two figures above.
  // AcceptAnswer can replace the upper limit by a student's accepted value, and the solution then
  // shows that value.
  PrintRedOnForm(page, Format(upper ? p.limits.upper : p.limits.lower, "0.000"), true);
}

// Works on the target as well as the page, since this step adds points and lines to the chart. The
// rule is stated above the chart, the sample and its verdict below it, and both parts choose their
// wording by the same comparisons.
void ProcessStateSolution(tutorwin::TutorPageTarget& target, const ChartSession& engine) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  const int k = p.sampleCount;
  // Joins the k known periods with k - 1 black lines. Periods count from 1, the statistics from 0.
  for (int i = 1; i < k; ++i)
    target.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                            p.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  const Single r = extra.statistics[static_cast<std::size_t>(extra.index)];
  // Range and limits are all cut to the three decimals shown and read back, which makes the ==
  // tests below meaningful. A range of 0.0921 against a limit of 0.092 counts as equal, just as it
  // looks on the page.
  const double rv = Val(Format(r, "0.00#"));
  const double up = Val(Format(p.limits.upper, "0.00#"));
  const double low = Val(Format(p.limits.lower, "0.00#"));
  page.MoveTo(0, 0);
  // Both comparisons are strict: a range equal to a limit is out of control, so a range of 0 with
  // a lower limit of 0 fails.
  if (rv < up && rv > low) {
    LineAt(page, 4,
           "If the sample range falls below the Upper Control Limit and above the Lower Control");
    PrintAt(page, 4, "Limit (i.e., falls within the control limits)");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be \"in control\".");
  } else if (rv == up || rv == low) {
    PrintAt(page, 4,
            rv == up ? "If the sample range is equal to the Upper Control Limit"
                     : "If the sample range is equal to the Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is ");
    LineAt(page, 4, "deemed to be \"out of control\".");
  } else {
    LineAt(page, 4, "If the sample range falls above the Upper Control Limit or below");
    PrintAt(page, 4, "the Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be \"out of control\".");
  }
  target.MoveBelowChart(4100 * page.YF() / 15);
  const std::vector<Single>& obs = extra.observations[static_cast<std::size_t>(extra.index)];
  // Integer division puts half the sample plus one on the first line: 6 observations split into 4
  // and 2, 5 into 3 and 2.
  const std::size_t firstLine = static_cast<std::size_t>(p.sampleSize / 2 + 1);
  auto list = [&](std::size_t from, std::size_t to) {
    std::string text;
    // The bound on obs.size() makes the list empty, not out of range, when nothing is left for the
    // second line.
    for (std::size_t i = from; i < to && i < obs.size(); ++i)
      text += (i > from ? ", " : "") + std::string(" ") + Format(obs[i], "##0.00");
    return text;
  };
  const std::string number = " " + std::to_string(extra.index) + ":  ";
  PrintAt(page, 8, "Sample #" + number + list(0, firstLine));
  PrintAt(page, 60, " Sample ");
  page.EndLine();
  page.Tab(8);
  // Indents by the width of the label so that the second line starts under the first observation.
  page.X(page.X() + page.TW("Sample #" + number));
  page.Print(list(firstLine, obs.size()));
  PrintAt(page, 60, " Range: " + Format(r, "#0.00#"));
  page.EndLine();
  page.Y(page.Y() + page.TH() / 2);
  const std::string shownR = Format(r, "#0.00#");
  if (rv < up && rv > low) {
    PrintAt(page, 8, "As ");
    PrintRedOnForm(page, shownR);
    page.Print(" is less than " + Format(p.limits.upper, "0.000"));
    PrintRaisedComma(page);
    page.Print(" the Upper Control Limit and is greater than " + Format(p.limits.lower, "0.000"));
    PrintRaisedComma(page);
    page.EndLine();
    PrintAt(page, 8, "the Lower Control Limit");
    PrintRaisedComma(page);
    page.Print(" the process is deemed to be ");
    PrintRedOnForm(page, "In Control");
    page.PrintLine(".");
  } else {
    // In this branch the range is at or beyond one limit, so when it is not at or above the upper
    // one it must be at or below the lower one.
    const bool above = rv >= up;
    PrintAt(page, 8, "As ");
    PrintRedOnForm(page, shownR);
    page.Print((rv == up || rv == low) ? " is equal to "
               : above                 ? " is greater than "
                                       : " is less than ");
    page.Print(Format(above ? p.limits.upper : p.limits.lower, "0.000"));
    PrintRaisedComma(page);
    page.Print(above ? " the Upper Control Limit" : " the Lower Control Limit");
    PrintRaisedComma(page);
    page.EndLine();
    page.Y(page.Y() + 60 * page.YF() / 15);
    PrintAt(page, 8, "the process is deemed to be ");
    PrintRedOnForm(page, "Out of Control");
    page.PrintLine(".");
  }
  BlankLines(page, 1);
  PrintAt(page, 4, "For an R-Chart");
  PrintRaisedComma(page);
  page.PrintLine(" a sample range that falls below the lower control limit implies");
  LineAt(page, 4, "that the process is behaving in an unusually \"good\" manner.");
  // Plots the extra samples up to the one in question, after period k. Slot 0 of the extra
  // statistics is used as the value at period k, so the first red line starts at the last black
  // point: with k = 10 and i = 1 it runs from period 10 to 11.
  for (int i = 1; i <= extra.index; ++i) {
    const auto at = static_cast<std::size_t>(i);
    target.PlotChartPoint(k + i, extra.statistics[at], i == extra.index, pagecolor::red);
    target.DrawChartSegment(k + i - 1, extra.statistics[at - 1], k + i, extra.statistics[at],
                            pagecolor::red);
  }
}

// Needs no problem data: three-sigma limits leave about 0.3% of a normal curve outside, whatever
// the sample.
void TypeOneErrorSolution(PageSurface& page) {
  BlankLines(page, 1);
  PrintAt(page, 6, "When the range is used in estimating the variability of the process");
  PrintRaisedComma(page);
  page.PrintLine(" the ");
  PrintAt(page, 6, "Factor Table provides the factors ");
  PrintDFactor(page, 4, pagecolor::green);
  page.Print(" and ");
  PrintDFactor(page, 3, pagecolor::teal);
  page.PrintLine(" for three-sigma control limits.  Thus ");
  PrintAt(page, 6, "the probability of making a Type I error");
  PrintRaisedComma(page);
  page.PrintLine(" concluding the process is \"out of control\" ");
  PrintAt(page, 6, "when the process is actually \"in control\"");
  PrintRaisedComma(page);
  page.PrintLine(" is 0.3%.");
  // The curve on its side with its notes, and the answer under it.
  SidewaysCurveLabels labels;
  labels.annotated = true;
  // The foot of the drawing is kept because its height varies with the scale, and the answer is
  // placed by it.
  const double curveFoot =
      DrawSidewaysNormalRozur(page, static_cast<int>(250 * page.XF()),
                              static_cast<int>((page.At(1.05f) ? 140 : 120) * page.YF()), labels)
          .foot;
  BlankLines(page, page.At(1.6f) ? 5 : 3);
  // The answer stands under the curve and its notes.
  page.Y(std::max(page.Y(), curveFoot + page.LineHeight() / 2));
  PrintAt(page, 35, "Answer: ");
  PrintRedOnForm(page, "0.003", true);
}

}  // namespace

// Returns false and leaves axes untouched for a step without a chart, such as step 5. The values
// 230 and 335 for steps 1 to 3 are repeated in CenterLineSolution and ChartRight and must change
// together with them.
bool RChartTutorPages::SolutionAxesFor(int step, float, SolutionAxes& axes) const {
  if (step >= 1 && step <= 3) {
    axes = {40, 65, 230, 335};
    return true;
  }
  if (step == 4) {
    axes = {155, 85, 250, 450};
    return true;
  }
  return false;
}

// A step outside 1 to 5 prints nothing, though font and position are still reset.
void RChartTutorPages::DrawStepSolution(tutorwin::TutorPageTarget& target,
                                        const ChartSession& engine, int step) const {
  PageSurface& page = target.Page();
  page.BodyFont();
  const Problem& p = engine.CurrentProblem();
  page.MoveTo(0, 0);
  switch (step) {
    case 1:
      CenterLineSolution(page, p);
      break;
    case 2:
    case 3:
      LimitSolution(page, p, step == 2);
      break;
    case 4:
      ProcessStateSolution(target, engine);
      break;
    case 5:
      TypeOneErrorSolution(page);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::rchart
