// The c-chart's hint pages: two for the Center Line, three for each control
// limit, two for each next sample and two for the Type I error.

#include <algorithm>
#include <string>

#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {

// Prints the samples and their counts as a right-aligned table with the total beneath. `clearOf`
// is the leftmost x the title column may take: the whole table moves right by the shortfall and
// never left. With the title column at x 260, a `clearOf` of 300 shifts every column by 40, while
// 250 shifts nothing. The print position ends on the line after the total.
void PrintSampleTable(PageSurface& page, const Problem& p, const SampleTableColumns& at,
                      double clearOf) {
  page.Tab(at.sampleTitle);
  const double shift = std::max(0.0, clearOf - page.X());
  // The print position at column `column`, shifted with the table.
  auto tab = [&](int column) {
    page.Tab(column);
    page.X(page.X() + shift);
  };
  tab(at.sampleTitle);
  page.Print("Sample");
  tab(at.countTitle);
  page.PrintLine(" # Defects");
  // From 16 samples on, the rows start a fifth of a line higher, which saves height for the longer
  // table; with 15 they start at the normal place.
  if (p.sampleCount >= 16) page.Y(page.Y() - 0.2 * page.LineHeight());
  for (int i = 0; i < p.sampleCount; ++i) {
    const auto& row = p.grid.rows[static_cast<std::size_t>(i)];
    tab(at.sampleEdge);
    // The edge columns are right edges: stepping back by the text's own width lines up "5" and
    // "14" on their last digit.
    page.X(page.X() - page.TW(row[0]));
    page.Print(row[0]);
    tab(at.countEdge);
    page.X(page.X() - page.TW(row[1]));
    page.PrintLine(row[1]);
  }
  // The total comes from Counts and not from the printed rows, so it follows the same figures the
  // limit hints use.
  const std::string total = Format(Counts(p).total, at.totalFormat);
  tab(at.countEdge);
  // The rule above the total is six digits wide and ends at the counts' right edge.
  page.Line(page.X() - page.TW("000000"), page.Y() + 2, page.X(), page.Y() + 2);
  page.Y(page.Y() + 0.4 * page.LineHeight());
  tab(at.sampleTitle);
  page.Print("Total");
  tab(at.countEdge);
  page.X(page.X() - page.TW(total));
  page.PrintLine(total);
}

namespace {

// The hints' table from column `at`.
SampleTableColumns HintTable(int at) { return {at, at + 12, at + 4, at + 18, "##0"}; }

// Page 1 holds the definition alone and returns early. The other page breaks the same sentence
// into shorter lines, so that the table fits to the right of column 50 and the chart below the
// text.
void CenterLineHint(tutorwin::TutorPageTarget& t, const Problem& p, int page) {
  PageSurface& s = t.Page();
  if (page == 1) {
    Blank(s, 4);
    Rich(s, 5,
         "The {b}Center Line{k} for a c-chart{,} denoted by {c}{,} is a measure of the average ");
    Rich(s, 5, "number of defects per unit produced by the process. ");
    Blank(s, 4);
    s.Tab(20);
    PrintCBarDefinition(s, s.At(1.05f) ? 8 : 9.75);
    return;
  }
  Blank(s, 4);
  RichLines(s, 5,
            {"The {b}Center Line{k} for a c-chart{,}", "denoted by {c}{,} is a measure of the ",
             "average number of defects per unit ", "produced by the process."});
  Blank(s, 2);
  s.Tab(5);
  PrintCBarDefinition(s, s.At(1.05f) ? 8 : 9.75);
  // The table goes beside the text already printed, so y returns to one text height below the top.
  s.MoveTo(0, s.TH());
  PrintSampleTable(s, p, HintTable(50));
  // Top and bottom move down together at these two scales, so the chart keeps its height of 165
  // units (200 to 365, or 250 to 415).
  const double lower = s.At(1.28f) || s.At(1.05f) ? 50 : 0;
  t.ShowAxes(40 * s.XF(), (200 + lower) * s.YF(), (365 + lower) * s.YF(), 335 * s.XF());
  t.DrawChartGrid();
}

// Serves both limits: step 2 is the upper one, and the dispatcher sends only step 3 otherwise.
// Each page repeats the formula and its legend; page 2 adds the table and the chart, page 3 the
// way to z.
void LimitHint(tutorwin::TutorPageTarget& t, const ChartSession& e, int step, int page) {
  PageSurface& s = t.Page();
  const Problem& p = e.CurrentProblem();
  const char* name = step == 2 ? "Upper Control Limit" : "Lower Control Limit";
  const char* abbreviation = step == 2 ? "UCL" : "LCL";
  t.SetCaption("Hint--" + std::to_string(page) + " of 3");
  Blank(s, 2);
  s.Tab(4);
  RichPart(s, std::string("{b}") + name + "{k} (" + abbreviation + ")  =  ");
  DrawLimitFormula(s, abbreviation, false);
  Blank(s, 2);
  Rich(s, 4, "where");
  s.Tab(10);
  // Pages 2 and 3 also work c-bar out from the problem's counts.
  const LegendValues values{Format(Counts(p).total, "##0"), std::to_string(p.sampleCount),
                            ShortestText(p.centerLine)};
  PrintFormulaLegend(s, s.X(), 8.25, page >= 2 ? &values : nullptr,
                     p.limitKind == LimitKind::Sigma);
  if (page == 2) {
    s.MoveTo(0, s.Y() + s.LineHeight());
    const double chartRight = 335 * s.XF();
    // Column 50 depends on the font and the chart's edge on the screen factor, so the table is
    // told to stay two spaces clear of the chart.
    PrintSampleTable(s, p, HintTable(50), chartRight + s.TW("  "));
    t.ShowAxes(40 * s.XF(), 210 * s.YF(), 370 * s.YF(), chartRight);
    t.DrawChartGrid();
    // Only the answers before this step are drawn: step 2 shows the center line, step 3 also the
    // upper limit. The limit being asked for stays hidden.
    for (int answered = 1; answered < step; ++answered) t.ShowStepAnswer(answered);
  } else if (page == 3) {
    Blank(s);
    PrintHowZFollows(s, p);
    double left = 0, top = 0, width = 0, height = 0;
    t.ShowZTableButton(left, top, width, height);
    // The sentence is placed from the rectangle the button call fills in, 8 to its right and
    // centred on its height, so the button has to be shown first.
    s.MoveTo(left + width + 8, top + height / 2 - s.TH() / 2);
    s.Print("Click here to see the standard normal table.");
    if (p.limitKind != LimitKind::Sigma)
      DrawTailAreaSketch(s, 380 * s.XF(), top - 40 * s.YF(), p.confidencePercent, p.zValue);
  }
}

// Page 1 states the rule that fits the current sample, page 2 draws the chart up to that sample.
// `x.index` counts the next samples from 1.
void ProcessStateHint(tutorwin::TutorPageTarget& t, const ChartSession& e, int page) {
  PageSurface& s = t.Page();
  const ExtraSamples& x = e.Extra();
  const Problem& p = e.CurrentProblem();
  Blank(s, 2);
  if (page == 1) {
    // Case 1 selects the "out of control" wording; any other value gets the "in control" one.
    if (x.cases[static_cast<std::size_t>(x.index)] == 1)
      RichLines(s, 8,
                {"If the number of defects per unit falls above the Upper Control Limit ",
                 "or below the Lower Control Limit{,} the process is deemed to ",
                 "be \"out of control\"."});
    else
      RichLines(s, 8,
                {"If the number of defects per unit falls below the Upper Control Limit and "
                 "above ",
                 "the Lower Control Limit (i.e.{,} within the Control Limits){,} the process is ",
                 "deemed to be \"in control\"."});
    return;
  }
  const int count = static_cast<int>(x.statistics[static_cast<std::size_t>(x.index)]);
  Rich(s, 8,
       "At the next time period " + std::to_string(count) +
           (count > 1 ? " defects were" : " defect was") + " detected on the selected unit.");
  // The bottom moves twice as far as the top, so the chart also grows at this scale, from 165 to
  // 190 units.
  const double shift = s.At(1.05f) ? 25 : 0;
  t.ShowAxes(140 * s.XF(), (100 + shift) * s.YF(), (265 + 2 * shift) * s.YF(), 440 * s.XF());
  t.DrawChartGrid();
  // Sample numbers start at 1 but the statistics at 0, so segment i joins entries i - 1 and i.
  // Sixteen samples give 15 segments.
  for (int i = 1; i < p.sampleCount; ++i)
    t.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                       p.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  for (int step = 1; step <= 3; ++step) t.ShowStepAnswer(step);
  // Next samples continue the numbering: with 16 samples and index 2 they stand at 17 and 18, and
  // later ones are not shown. The first segment starts at 16 with entry 0 of the extra statistics,
  // so that entry has to hold the last original sample's count for the line to join up.
  for (int j = 1; j <= x.index; ++j) {
    const double at = p.sampleCount + j;
    t.PlotChartPoint(at, x.statistics[static_cast<std::size_t>(j)], j == x.index, pagecolor::red);
    t.DrawChartSegment(at - 1, x.statistics[static_cast<std::size_t>(j - 1)], at,
                       x.statistics[static_cast<std::size_t>(j)], pagecolor::black);
  }
}

void TypeOneErrorHint(tutorwin::TutorPageTarget& t, const Problem& p, int page) {
  PageSurface& s = t.Page();
  Blank(s, 2);
  Rich(s, 4,
       "A {b}Type I error {k}is the error of concluding that the process is \"out of control\" "
       "when the ");
  Rich(s, 4, "process is actually \"in control\".");
  Blank(s);
  if (page == 1) return;
  Blank(s);
  switch (p.limitKind) {
    case LimitKind::Sigma: {
      // The comparison is exact: only a percentage equal to the float 95.44 reads as 2-sigma, and
      // every other value reads as 3-sigma.
      const bool two = p.confidencePercent == 95.44f;
      Rich(s, 4,
           std::string("The control limits have been set at") + (two ? " 2 " : " 3 ") +
               "standard deviations above and below the ");
      Rich(s, 4,
           std::string("center line (i.e.") + (two ? " 2" : " 3") + "-sigma control limits).  ");
      break;
    }
    // The risk is what the confidence leaves over, in whole percent: 95 gives 5%.
    case LimitKind::AlphaRisk:
      Rich(s, 4,
           "The control limits were established with an {g}{a}{k}-risk of {g}" +
               Format(100 - p.confidencePercent, "0") + "{k}%.  ");
      break;
    case LimitKind::Percentage:
      Rich(s, 4,
           "{g}The control limits were established such that " + Format(p.confidencePercent, "0") +
               "% of the sample observations (defect  ");
      Rich(s, 4,
           "{g}counts per unit) would fall within the control limits{,} assuming the process is "
           "\"in control\".  ");
      break;
  }
}

}  // namespace

void CChartTutorPages::DrawHintPage(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                                    int step, int page) const {
  const Problem& p = engine.CurrentProblem();
  // The limit steps have three pages and set their own caption in LimitHint; all others have two.
  if (step != 2 && step != 3) target.SetCaption("Hint--" + std::to_string(page) + " of 2");
  switch (step) {
    case 1:
      CenterLineHint(target, p, page);
      break;
    case 2:
    case 3:
      LimitHint(target, engine, step, page);
      break;
    case 4:
      ProcessStateHint(target, engine, page);
      break;
    case 5:
      TypeOneErrorHint(target, p, page);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::cchart
