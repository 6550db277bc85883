// The c-chart's Solution pages: the worked answer of each step under the
// chart that the tutor window drew with the answers so far.

#include <string>

#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

constexpr double kRight = 330;  // the text column beside the chart, in pixels

// The column is set again for each line, so every line starts beside the chart wherever the one
// before it ended. RichPart leaves the line open, which is why EndLine follows.
void Beside(PageSurface& s, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    s.X(kRight * s.XF());
    RichPart(s, line);
    s.EndLine();
  }
}

// The step-1 chart's axes (pixels before the factors): x 30 to 300, y 80 to 250.
constexpr double kCentreChartLeft = 30, kCentreChartBottom = 250;

// Three blocks make up this page: the sentence at the top, the data beside the chart, and the
// definition with the sum below it. Each begins with its own MoveTo, so a longer table does not
// push the others down.
void CenterLineSolution(PageSurface& s, const Problem& p) {
  s.MoveTo(0, s.LineHeight() / 2);
  Rich(s, 6,
       "The {b}Center Line{k} for a c-chart{,} denoted by {c}{,} is a measure of the average ");
  Rich(s, 6, "number of defects per unit produced by the process.");
  // The problem's data beside the chart, in the small type.
  s.MoveTo(0, 5 * s.LineHeight());
  {
    // The keeper lives only in this block, so the small type stays with the table and the TW and
    // LineHeight measurements below are taken after its scope has ended.
    const FontKeeper keep(s);
    s.FontSize(8.25 * s.FF());
    PrintSampleTable(s, p, {66, 81, 70, 88, "#00"}, kRight * s.XF());
  }
  // The definition and the sum below the chart.
  const double left = kCentreChartLeft * s.XF() + s.TW("X");
  s.MoveTo(left, kCentreChartBottom * s.YF() + 3 * s.LineHeight());
  PrintCBarDefinition(s, 8.25);
  Blank(s, 2);
  s.Tab(12);
  RichPart(s, "{b}Center Line{k} = {c} = ");
  // The position is taken before the fraction is printed. Going back by the width of "= " gives
  // the x of the equals sign, so the result's own "= " lines up under it. With 192 defects in 16
  // samples the page shows 192 over 16, then 12.000.
  const double equals = s.X() - s.TW("= ");
  PrintStackedFraction(s, std::to_string(Counts(p).total), std::to_string(p.sampleCount));
  Blank(s, 2);
  s.X(equals);
  s.Print("= ");
  PrintRedOnForm(s, Format(p.centerLine, "0.000"), true);
}

// Serves both limits: step 2 gives the upper one and any other step the lower. The order is
// formula, meaning of the symbols, numbers put in, result, and last how z was found.
void LimitSolution(PageSurface& s, const Problem& p, int step) {
  const bool upper = step == 2;
  s.MoveTo(kRight * s.XF(), 100 * s.YF());
  RichPart(s, upper ? "{b}UCL{k} = " : "{b}LCL{k} = ");
  DrawLimitFormula(s, upper ? "UCL" : "LCL", false);
  Blank(s, 2);
  Beside(s, {"where {m}{c}{k} = the Center Line = {m}" + Format(p.centerLine, "0.000"),
             "and {g}{z}{k} = {g}" + Format(p.zValue, "0.0##")});
  Blank(s);
  s.X(kRight * s.XF());
  RichPart(s, upper ? "{b}UCL{k} = " : "{b}LCL{k} = ");
  // The signs 2 and 3 are PrintLimitSubstitution's codes for plus and minus. For a centre of 12
  // and z = 1.645 the page shows 12.0 + 1.645 root 12, and the next line gives 17.698; with the
  // minus it gives 6.302.
  PrintLimitSubstitution(s, upper ? 2 : 3, p.zValue, Format(p.centerLine, "0.0##"));
  Blank(s, 2);
  s.X(kRight * s.XF());
  RichPart(s, "= {r}" + Format(upper ? p.limits.upper : p.limits.lower, "0.000") +
                  "{k} (rounded to 3 decimals)");
  s.EndLine();
  // 290 lies below the chart, whose base SolutionAxesFor puts at 270 for steps 2 and 3.
  // PrintHowZFollows sets no height itself, so it needs this move first.
  s.MoveTo(0, 290 * s.YF());
  PrintHowZFollows(s, p);
}

// Takes the whole target and not just the page, because it also adds points and segments to the
// chart already drawn.
void ProcessStateSolution(tutorwin::TutorPageTarget& t, const ChartSession& e) {
  PageSurface& s = t.Page();
  const Problem& p = e.CurrentProblem();
  const ExtraSamples& x = e.Extra();
  // Samples are numbered from 1 on the chart but from 0 in statistics, so segment i joins entries
  // i - 1 and i. For n samples this draws n - 1 segments.
  for (int i = 1; i < p.sampleCount; ++i)
    t.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                       p.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  s.MoveTo(0, 0);
  Blank(s);
  RichLines(s, 5,
            {"If the number of defects per unit falls above the Upper Control Limit or if the ",
             "number of defects per unit falls below the Lower Control Limit{,} the process is ",
             "deemed to be \"Out of Control\"."});
  const int count = static_cast<int>(x.statistics[static_cast<std::size_t>(x.index)]);
  t.MoveBelowChart(270 * s.YF());
  Rich(s, 5,
       "At the next time period{,} " + std::to_string(count) +
           (count > 1 ? " defects were" : " defect was") + " detected on the randomly");
  Rich(s, 5, "selected " + p.itemsSampled + ".");
  Blank(s);
  std::string verdict;
  // A count equal to a limit is treated as outside it. With limits 6.302 and 17.698, counts 7 to
  // 17 are in control, 18 is above and 6 is below.
  if (count >= p.limits.upper)
    verdict = " falls above the Upper Control Limit the Process is {r}\"Out of Control\"{k}.";
  else if (count <= p.limits.lower)
    verdict = " falls below the Lower Control Limit the Process is {r}\"Out of Control\"{k}.";
  else
    verdict = " falls within the Control Limits the Process is {r}\"In Control\"{k}.";
  Rich(s, 5, "Since {r}" + std::to_string(count) + "{k}" + verdict);
  // Plots the extra samples drawn so far, continuing the numbering: after 16 samples the first
  // stands at 17. The first segment starts from entry 0 of the extra statistics at position
  // sampleCount, so that entry must hold the last regular sample's count for the line to join up.
  for (int i = 1; i <= x.index; ++i) {
    const double at = p.sampleCount + i;
    t.PlotChartPoint(at, x.statistics[static_cast<std::size_t>(i)], i == x.index, pagecolor::red);
    t.DrawChartSegment(at - 1, x.statistics[static_cast<std::size_t>(i - 1)], at,
                       x.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  }
}

void TypeOneErrorSolution(PageSurface& s, const Problem& p) {
  s.MoveTo(0, 0);
  Blank(s);
  RichLines(s, 4,
            {"A {b}Type I error {k}is the error of concluding that the process is \"out of "
             "control\" when the ",
             "process is actually \"in control\"."});
  Blank(s);
  PrintTypeOneErrorAnswer(s, p);
}

}  // namespace

void PrintHowZFollows(PageSurface& s, const Problem& p) {
  switch (p.limitKind) {
    case LimitKind::Sigma:
      RichLines(s, 4,
                {"The problem uses " + Format(p.zValue, "0") +
                     "-sigma control limits:  the "
                     "limits lie " +
                     Format(p.zValue, "0") + " standard deviations",
                 "above and below the Center Line{,} so {g}{z}{k} = {g}" + Format(p.zValue, "0") +
                     "{k}."});
      break;
    case LimitKind::AlphaRisk:
    case LimitKind::Percentage: {
      // For 90 % confidence alpha is 0.1, each tail holds 0.05 and the area from 0 to z is 90 /
      // 200 = 0.45, which leads to z = 1.645. Dividing by 200 turns the percentage into a
      // proportion and halves it in one step.
      const double alpha = (100 - p.confidencePercent) / 100;
      const double half = p.confidencePercent / 200;
      RichLines(s, 4,
                {"1.  The probability outside the limits is {g}{a}{k} = " + Format(alpha, "0.0#") +
                     "{,} " + Format(alpha / 2, "0.0##") + " in each tail.",
                 "2.  The area between 0 and {z} is therefore 0.5 - " + Format(alpha / 2, "0.0##") +
                     " = " + Format(half, "0.0###") + ".",
                 "3.  Find " + Format(half, "0.0###") +
                     " in the body of the standard normal table and read {z} from",
                 "     its row and column:  {g}{z}{k} = {g}" + Format(p.zValue, "0.0##") + "{k}."});
      break;
    }
  }
}

// The switch explains the probability in the terms the problem used for its limits; the closing
// line with the value is common to all kinds.
void PrintTypeOneErrorAnswer(PageSurface& s, const Problem& p) {
  switch (p.limitKind) {
    case LimitKind::AlphaRisk:
      Rich(s, 4,
           "The control limits were established with an {g}{a}{k}-risk of {g}" +
               Format(100 - p.confidencePercent, "0") + "%{k}:  by definition this is the ");
      Rich(s, 4, "probability of a Type I error.");
      break;
    case LimitKind::Percentage:
      Rich(s, 4,
           "The control limits hold " + Format(p.confidencePercent, "0") +
               "% of the counts when the process is in control{,} so " +
               Format(100 - p.confidencePercent, "0") + "% fall outside.");
      break;
    case LimitKind::Sigma: {
      // The comparison is exact, so the f suffix matters: 95.44 has no exact binary form, and the
      // double literal would not equal the stored Single. Any other sigma problem is explained as
      // 3-sigma.
      const bool two = p.confidencePercent == 95.44f;
      Rich(s, 4,
           std::string("With") + (two ? " 2" : " 3") +
               "-sigma limits the standard normal table gives the area between 0 and " +
               (two ? "2" : "3") + " as " + (two ? "0.4772" : "0.4987") + ";");
      Rich(s, 4,
           std::string("each tail holds 0.5 - ") + (two ? "0.4772 = 0.0228" : "0.4987 = 0.0013") +
               "{,} and both tails " + (two ? "2 x 0.0228 = 0.0456" : "2 x 0.0013 = 0.0026") + ".");
      break;
    }
  }
  Blank(s);
  Rich(s, 4,
       "The probability of a Type I error is {r}" + Format(p.typeOneErrorProbability, "0.0##") +
           "{k}.");
}

// Returns false, leaving axes untouched, for a step without a chart, such as step 5. The four
// numbers are left, top, bottom and right in pixels before scaling.
bool CChartTutorPages::SolutionAxesFor(int step, float fontFactor, SolutionAxes& axes) const {
  switch (step) {
    case 1:
      // The 30 and 250 are repeated in kCentreChartLeft and kCentreChartBottom, which place the
      // definition under this chart; change them together.
      axes = {30, 80, 250, 300};
      return true;
    case 2:
    case 3:
      axes = {30, 100, 270, 300};
      return true;
    case 4:
      // At font factor 1.05 the chart moves down by 20 pixels and keeps its height of 165.
      axes =
          fontFactor == 1.05f ? SolutionAxes{150, 105, 270, 450} : SolutionAxes{150, 85, 250, 450};
      return true;
    default:
      return false;
  }
}

void CChartTutorPages::DrawStepSolution(tutorwin::TutorPageTarget& target,
                                        const ChartSession& engine, int step) const {
  PageSurface& s = target.Page();
  const Problem& p = engine.CurrentProblem();
  switch (step) {
    case 1:
      CenterLineSolution(s, p);
      break;
    case 2:
    case 3:
      LimitSolution(s, p, step);
      break;
    case 4:
      ProcessStateSolution(target, engine);
      break;
    case 5:
      TypeOneErrorSolution(s, p);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::cchart
