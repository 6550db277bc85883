// The hint pages of the p-chart's five steps: the Center Line with the
// problem's table and chart, the control-limit formula with its legend and
// how z follows from the problem, the in-control rule with the next sample's
// proportion, and the Type I error.
#include <algorithm>
#include <string>

#include "tutors/controlchart/defectshare/content/explain_diagnosis.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"
#include "tutors/controlchart/defectshare/content/tutor_pages.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::pchart {

namespace c = pagecolor;
using tutorwin::TutorPageTarget;

// A count of zero or less prints nothing. The Explain Error pages use this helper too.
void BlankLines(PageSurface& page, int count) {
  for (int i = 0; i < count; ++i) page.EndLine();
}

// Leaves the line open, so the caller can go on printing behind the text.
void PrintAt(PageSurface& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
}

// The digit carries a leading blank for use inside a sentence. The comparison is exact, so the
// percentage must be the same single-precision 95.44; any other value counts as 3-sigma.
const char* SigmaDigit(Single confidencePercent) {
  return confidencePercent == 95.44f ? " 2" : " 3";
}

// Prints one row per sample and a total row, and returns the total it has added up. Tab is used at
// first only to measure column positions in the current font, so the font must be set before the
// call.
int PrintSampleTable(PageSurface& page, const Problem& p, const SampleTableColumns& columns) {
  // The whole table moves right of a formula beside it, and left where the
  // type is too wide for the window.
  page.Tab(columns.head);
  double headX = page.X();
  page.Tab(columns.count);
  double countRight = page.X();
  const double right = std::max(0.0, columns.clearOf - headX);
  // A positive shift moves left, a negative one right. With clearOf 300, headX 250, countRight
  // 380, a blank of 5 and a width of 400, right is 50, the overflow is 35 and the shift is -15:
  // the head lands at 265 and the counts end at 395. The window edge thus wins over the clearance.
  const double shift = std::max(0.0, countRight + right + page.TW(" ") - page.Width()) - right;
  headX -= shift;
  countRight -= shift;
  page.Tab(columns.number);
  const double numberRight = page.X() - shift;
  page.MoveTo(headX, columns.top);
  page.Print("Sample");
  // Right-aligned by stepping back the text's own width from the column's right edge; the numbers
  // and the total below are placed the same way.
  page.X(countRight - page.TW(" # Defective"));
  page.PrintLine(" # Defective");
  page.Y(page.Y() + columns.rowsGap);
  int total = 0;
  for (int s = 0; s < p.sampleCount; ++s) {
    // Each of the first sampleCount samples must hold a count, because its first element is read
    // directly.
    const int count = static_cast<int>(p.observations[static_cast<std::size_t>(s)].front());
    total += count;
    const std::string n = std::to_string(s + 1), cnt = std::to_string(count);
    page.X(numberRight - page.TW(n));
    page.Print(n);
    page.X(countRight - page.TW(cnt));
    page.PrintLine(cnt);
  }
  page.Y(page.Y() + columns.totalGap);
  // The rule above the total is six digits wide and ends at the right edge of the counts.
  page.Line(countRight - page.TW("000000"), page.Y(), countRight, page.Y(), c::black);
  page.Y(page.Y() + 2);
  page.X(headX);
  page.Print("Total");
  const std::string t = Format(total, "##0");
  page.X(countRight - page.TW(t));
  page.PrintLine(t);
  return total;
}

int PrintSampleTable(PageSurface& page, const Problem& p, double clearOf) {
  // At these two scales all three columns start 10 further right. Inside this function c is that
  // offset and hides the namespace alias for the page colours.
  const int c = page.At(1.6f) || page.At(1.05f) ? 10 : 0;
  const int total = PrintSampleTable(
      page, p, {c + 50, c + 54, c + 69, 40 * page.YF(), 5 * page.YF(), 0, clearOf});
  // Leaves a gap of 0.4 of a line under the table, so the caller's next output does not touch it.
  page.Y(page.Y() + 0.4 * page.TH("X"));
  return total;
}

namespace {

// The chart of the sample proportions on the hint pages, with the steps
// answered before `step`.
void HintChart(TutorPageTarget& target, PageSurface& page, int step) {
  // Both vertical positions move by the same 50, from 200 and 365 to 250 and 415, so the chart
  // sits lower but keeps its span of 165.
  const bool low = page.At(1.05f) || page.At(1.28f);
  target.ShowAxes(40 * page.XF(), (low ? 250 : 200) * page.YF(), (low ? 415 : 365) * page.YF(),
                  335 * page.XF());
  target.DrawChartGrid();
  // Stops before the current step, so the hint does not give away its answer: step 1 shows none,
  // and step 3 shows the answers of steps 1 and 2.
  for (int s = 1; s < step; ++s) target.ShowStepAnswer(s);
}

// Page 1 gives the definition alone across the full width. Any other page number gives it in short
// lines at the left, because the sample table stands at the right, and adds the chart below.
void CenterLineHint(TutorPageTarget& target, const Problem& p, int hintPage) {
  PageSurface& page = target.Page();
  if (hintPage == 1) {
    BlankLines(page, 4);
    page.Tab(6);
    page.Print("The ");
    PrintBlueOnForm(page, "Center Line");
    page.Print(" for a p-chart");
    PrintRaisedComma(page);
    page.Print(" denoted by ");
    PrintPBar(page);
    PrintRaisedComma(page);
    page.PrintLine(" is a measure of the proportion of ");
    page.Tab(6);
    page.PrintLine("units which contain defects. ");
    BlankLines(page, 4);
    page.Tab(20);
    PrintPBarDefinition(page);
    page.EndLine();
    return;
  }
  BlankLines(page, 4);
  page.Tab(5);
  page.Print("The ");
  PrintBlueOnForm(page, "Center Line");
  page.Print(" for a p-chart");
  PrintRaisedComma(page);
  page.EndLine();
  page.Tab(5);
  page.Print("denoted by ");
  PrintPBar(page);
  PrintRaisedComma(page);
  page.PrintLine(" is a measure of");
  page.Tab(5);
  page.PrintLine("the proportion of units which");
  page.Tab(5);
  page.PrintLine("contain defects. ");
  BlankLines(page, 2);
  page.Tab(5);
  // The small font covers both the formula and the table, whose columns are measured in the font
  // in force. The body font is set again before the chart is drawn.
  page.SmallFont();
  PrintPBarDefinition(page);
  PrintSampleTable(page, p);
  page.BodyFont();
  HintChart(target, page, 1);
}

// LIMIT TAG FORMULA of the control-limit hints; returns the formula's end.
double LimitLine(PageSurface& page, int step, bool pageThree) {
  const bool upper = step == 2;
  PrintBlueOnForm(page, upper ? (pageThree ? "Upper Control limit" : "Upper Control Limit")
                              : (pageThree ? "Lower Control limit" : "Lower Control Limit"));
  page.Print(upper ? " (UCL)  =  " : " (LCL)  =  ");
  // The x position where the formula ends is handed back, so that page 2 can place the table to
  // the right of it.
  const double end = DrawLimitFormula(page, upper ? "UCL" : "LCL", false);
  page.EndLine();
  return end;
}

// Page 1 shows the formula and its legend, page 2 adds the problem's numbers, the table and the
// chart, and any other page explains where z comes from. The same code serves step 2 for the upper
// and step 3 for the lower limit.
void ControlLimitHint(TutorPageTarget& target, const ChartSession& engine, int step, int hintPage) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  // With sigma limits z is simply the number of sigmas; the other two kinds need a lookup in the
  // normal table, and both the legend and page 3 depend on this.
  const bool fromTable = p.limitKind != LimitKind::Sigma;
  LegendSettings legend;
  legend.zFromTable = fromTable;
  if (hintPage == 1) {
    BlankLines(page, 2);
    page.Tab(15);
    // Measured at column 15 before the formula is started at column 10, so the legend lines up
    // with the word "where" and not with the formula.
    const double x0 = page.X();
    BlankLines(page, 2);
    page.Tab(10);
    LimitLine(page, step, false);
    page.EndLine();
    page.Tab(15);
    page.PrintLine("where");
    page.EndLine();
    PrintFormulaLegend(page, x0, legend);
    return;
  }
  if (hintPage == 2) {
    // The formula first, and the table beside it clear of its end.
    page.MoveTo(0, 0);
    BlankLines(page, 2);
    page.Tab(5);
    const double x0 = page.X();
    const double formulaEnd = LimitLine(page, step, false);
    page.EndLine();
    // Printing the table moves the position far down the page. The height under the formula is
    // kept here, so the legend can start there, beside the table.
    const double below = page.Y();
    page.SmallFont();
    PrintSampleTable(page, p, formulaEnd + page.TW("  "));
    page.BodyFont();
    page.MoveTo(0, below);
    legend.totalDefectives = std::to_string(TotalDefectives(p));
    legend.unitsSampled = std::to_string(p.sampleSize) + " x " + std::to_string(p.sampleCount);
    // The cast to double keeps the division from being done in integers. For example, 192
    // defectives in 100 x 16 units give 192 / 1600, printed as 0.12.
    legend.pBarValue = Format(static_cast<double>(TotalDefectives(p)) /
                                  (static_cast<double>(p.sampleSize) * p.sampleCount),
                              "0.0##");
    page.SmallFont();
    PrintFormulaLegend(page, x0, legend);
    page.BodyFont();
    HintChart(target, page, step);
    return;
  }
  // Page 3: how z follows from the problem.
  BlankLines(page, 2);
  page.Tab(fromTable ? 2 : 16);
  const double x0 = page.X();
  LimitLine(page, step, true);
  page.EndLine();
  // Only the table-based kinds switch to the small font, since they share the page with a second
  // column. The sigma branch returns below without having changed the font.
  if (fromTable) page.SmallFont();
  PrintFormulaLegend(page, x0, legend);
  page.EndLine();
  page.X(x0);
  page.PrintLine("The " + p.inspectorTitle + " samples " + std::to_string(p.sampleSize) + " ");
  page.X(x0);
  page.Print("units at each time period.  Thus");
  PrintRaisedComma(page);
  page.Print(" ");
  PrintN(page);
  page.Print(" = ");
  PrintInColor(page, NColor(), std::to_string(p.sampleSize));
  page.PrintLine(".");
  // No lookup is needed here: the sigma number is z itself, so the page ends after stating it and
  // has no right-hand column.
  if (!fromTable) {
    page.EndLine();
    page.X(x0);
    page.PrintLine("Management would like to construct a p-chart ");
    page.X(x0);
    page.PrintLine(std::string("with ") + (p.confidencePercent == 95.44f ? "2" : "3") +
                   "-sigma control limits.  ");
    page.EndLine();
    page.X(x0);
    page.Print("Thus");
    PrintRaisedComma(page);
    page.EndLine();
    page.Tab(30);
    PrintZ(page);
    page.Print(" = ");
    PrintInColor(page, ZColor(), p.confidencePercent == 95.44f ? "2" : "3", true);
    return;
  }
  page.BodyFont();
  // Two columns: the separator, the z-table button and the reading of z.
  int g = 32;
  double f = 450;
  if (page.At(1.28f)) f = 525;
  if (page.At(1.05f)) g = 35;
  // The separator's position is counted in widths of "X", so the body font has to be set again
  // before this is measured.
  const double sx = g * page.TW("X");
  page.Line(sx, 0, sx, f * page.YF(), c::black);
  const double x1 = sx + page.TW("X");
  double bl = 0, bt = 0, bw = 0, bh = 0;
  // The call reports where the button was put. Its words are placed beside it from these values,
  // and the sketch at the end uses its top edge as a lower bound.
  target.ShowZTableButton(bl, bt, bw, bh);
  page.SmallFont();
  page.MoveTo(bl + bw + page.TW("X"), bt);
  page.PrintLine("Click here to see the ");
  page.X(bl + bw + page.TW("X"));
  page.PrintLine("standard normal table.");
  page.BodyFont();
  // Goes back to the top of the page: the right-hand column is printed after the left one and
  // beside it, with every line starting at x1.
  page.MoveTo(x1, 0);
  page.EndLine();
  const Single cp = p.confidencePercent;
  const bool alpha = p.limitKind == LimitKind::AlphaRisk;
  // The patterns differ only in the last digit: for 90 percent, alpha risk shows 0.45 and
  // percentage limits show 0.450. For 95 percent both show 0.475.
  const std::string halfPattern = alpha ? "0.00#" : "0.000";
  auto line = [&](std::string_view text) {
    page.X(x1);
    page.PrintLine(text);
  };
  if (alpha) {
    line("Management would like to construct a ");
    page.X(x1);
    page.Print("p-chart with an ");
    PrintAlpha(page);
    page.Print("-risk of ");
    PrintInColor(page, ZColor(), Shortest(100.0 - cp));
    page.PrintLine("%.  The ");
    page.X(x1);
    page.Print("value of ");
    PrintZ(page);
    page.PrintLine(" can be obtained from the  ");
    line("standard normal table as follows:");
  } else {
    line("Management would like to construct a ");
    line("p-chart that will include " + Shortest(cp) + "% of the ");
    line("sample proportions if the process is in ");
    page.X(x1);
    page.Print("control.  This implies that the ");
    PrintAlpha(page);
    page.PrintLine("-risk is ");
    page.X(x1);
    page.Print("1 - " + Format(cp / 100.0, "0.00") + " = ");
    PrintInColor(page, ZColor(), Format(1 - cp / 100.0, "0.00"));
    page.Print(" and the ");
    PrintZ(page);
    page.PrintLine("-value can be ");
    line("obtained from the standard normal table  ");
    line("as follows:");
  }
  page.EndLine();
  page.Y(page.Y() + 0.5 * page.TH("X"));
  line("1.  Find the area under the normal curve ");
  page.X(x1 + page.TW("1.  "));
  page.Print("between ");
  PrintInColor(page, ZColor(), "0 ");
  page.Print("and ");
  PrintZ(page);
  page.PrintLine(alpha ? " :" : ":");
  page.Y(page.Y() + 0.5 * page.TH("X"));
  page.X(x1 + 8 * page.TW("X"));
  // Half the confidence lies on each side of the centre, so cp / 200 is the area from 0 to z and
  // the rest of 0.5 is one tail. For 95 percent the line reads 0.5 - 0.025 = 0.475.
  page.PrintLine("0.5 - " + Format(0.5 - cp / 200.0, halfPattern) + " = " +
                 Format(cp / 200.0, halfPattern));
  page.EndLine();
  page.X(x1);
  page.Print("2.  Look ");
  page.Underline(true);
  page.Print("inside");
  page.Underline(false);
  page.PrintLine(" the standard normal table ");
  page.X(x1 + page.TW("2.  "));
  page.PrintLine("for the probability closest to " + Format(cp / 200.0, "0.00#") + ".");
  page.Y(page.Y() + 0.5 * page.TH("X"));
  page.X(x1);
  page.Print("3.  Find the value of ");
  PrintZ(page, c::black);
  page.PrintLine(" associated with that   ");
  page.X(x1 + page.TW("3.  "));
  page.PrintLine(alpha ? "probability.  " : "probability.");
  page.X(x1 + page.TW("3.  "));
  page.PrintLine("(Look to the left and then up.)");
  struct Place {
    float ff;
    int t1, o1, t2, o2;
  };
  // Each row belongs to one display scale: first the row and column of the sketch for alpha risk,
  // then the pair for percentage limits. A scale that matches no row keeps the defaults set below.
  const Place places[] = {{1.0f, 20, 4, 20, 6},
                          {1.05f, 20, 10, 20, 6},
                          {1.25f, 16, 4, 16, 6},
                          {1.28f, 16, 4, 15, 6},
                          {1.6f, 14, 8, 12, 5}};
  int t = alpha ? 16 : 20, o = alpha ? 4 : 6;
  for (const Place& pl : places)
    if (page.At(pl.ff)) {
      t = alpha ? pl.t1 : pl.t2;
      o = alpha ? pl.o1 : pl.o2;
    }
  // Above the z-table button and its words.
  const double sketchY = std::min(t * page.TH("X") * page.YF(), bt - 50 - 2.5 * page.LineHeight());
  DrawTailAreaSketch(page, o * page.TW("X") * page.XF(), sketchY, 8.25 * page.FF(), cp, p.zValue);
}

// Page 1 states only the half of the rule that applies to this sample, chosen by the correct
// option, where 1 means out of control. Any other page shows how the proportion is computed,
// without naming the state.
void ProcessStateHint(TutorPageTarget& target, const ChartSession& engine, int hintPage) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  BlankLines(page, 2);
  if (hintPage == 1) {
    if (extra.correctOption == 1) {
      page.Tab(8);
      page.PrintLine(
          "If the sample proportion falls on or above the Upper Control Limit or on or ");
      page.Tab(8);
      page.Print("below the Lower Control Limit");
      PrintRaisedComma(page);
      page.PrintLine(" the process is deemed to be \"out of control\".");
    } else {
      page.Tab(8);
      page.PrintLine("If the sample proportion falls below the Upper Control Limit and above ");
      page.Tab(8);
      page.Print("the Lower Control Limit (i.e.");
      PrintRaisedComma(page);
      page.PrintLine(" within the Control Limits) the process is ");
      page.Tab(8);
      page.PrintLine("deemed to be \"in control\".");
    }
    return;
  }
  // A negative index is raised to 0 before the conversion, which would otherwise turn it into a
  // huge unsigned number.
  const auto index = static_cast<std::size_t>(std::max(extra.index, 0));
  const int count =
      extra.observations[index].empty() ? 0 : static_cast<int>(extra.observations[index].front());
  page.Tab(8);
  page.PrintLine("The proportion of defective " + p.itemsSampled + " in the sample is");
  page.EndLine();
  page.Tab(20);
  PrintPHat(page);
  page.Print("= ");
  PrintFraction(page, std::to_string(count), std::to_string(p.sampleSize));
  page.Print(" = ");
  // The divisor is at least 1, so a sample size of zero cannot cause a division by zero. With 5
  // defectives in 100 units this prints 0.050.
  page.Print(Format(static_cast<double>(count) / std::max(p.sampleSize, 1), "0.000"));
  page.PrintLine(" (rounded to 3 decimal places).");
}

// Every page opens with the definition of the error, and page 1 ends there. Later pages add how
// the limits were set, which is what fixes the probability, but leave the result to the student.
void TypeOneErrorHint(TutorPageTarget& target, const Problem& p, int hintPage) {
  PageSurface& page = target.Page();
  BlankLines(page, 2);
  page.Tab(4);
  page.Print("A ");
  PrintBlueOnForm(page, "Type I error ");
  page.PrintLine("is the error of concluding that the process is \"out of control\" when the ");
  page.Tab(4);
  page.PrintLine("process is actually \"in control\".");
  page.EndLine();
  if (hintPage == 1) return;
  page.EndLine();
  // Sets the column once for all three kinds, so the first Print of each case starts there without
  // a Tab of its own.
  page.Tab(4);
  switch (p.limitKind) {
    case LimitKind::Sigma:
      page.Print("The control limits have been set at");
      PrintInColor(page, c::green, p.confidencePercent == 95.44f ? " 2 " : " 3 ");
      page.PrintLine("standard deviations above and below the ");
      page.Tab(4);
      page.Print("center line (i.e.");
      PrintRaisedComma(page);
      page.Print(" ");
      PrintInColor(page, c::green, SigmaDigit(p.confidencePercent));
      page.PrintLine("-sigma control limits).  ");
      break;
    case LimitKind::AlphaRisk:
      page.Print("The control limits were established with an ");
      PrintAlpha(page, c::green);
      page.Print("-risk of ");
      PrintInColor(page, c::green, Shortest(100.0 - p.confidencePercent));
      page.PrintLine("%.  ");
      break;
    case LimitKind::Percentage:
      page.Print("The control limits have been set such that ");
      PrintInColor(page, c::green, Shortest(p.confidencePercent));
      page.Print("% ");
      page.PrintLine("of the sample proportions will fall within ");
      page.Tab(4);
      page.PrintLine("the control limits if the process is \"in control\".  ");
      break;
  }
}

}  // namespace

// Neither clears the page nor sets the font, unlike DrawExplanation. Steps 2 and 3 share one
// function and pass the step on, since it selects the limit and how many answers the chart shows.
// A step outside 1 to 5 draws nothing.
void PChartTutorPages::DrawHintPage(TutorPageTarget& target, const ChartSession& engine, int step,
                                    int hintPage) const {
  switch (step) {
    case 1:
      CenterLineHint(target, engine.CurrentProblem(), hintPage);
      break;
    case 2:
    case 3:
      ControlLimitHint(target, engine, step, hintPage);
      break;
    case 4:
      ProcessStateHint(target, engine, hintPage);
      break;
    case 5:
      TypeOneErrorHint(target, engine.CurrentProblem(), hintPage);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::pchart
