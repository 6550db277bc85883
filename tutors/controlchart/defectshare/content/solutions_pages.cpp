// The worked solution of each of the p-chart's five steps, under the chart
// that the tutor window has drawn with the answers so far.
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

// Gives the chart's place for a step in unscaled units; DrawStepSolution() applies XF() and YF().
// For steps without axes, step 5 among them, it returns false and leaves axes as the caller passed
// it. The unnamed float has no influence on the result.
bool PChartTutorPages::SolutionAxesFor(int step, float, SolutionAxes& axes) const {
  switch (step) {
    case 1:
      axes = {40, 100, 230, 310};
      return true;
    case 2:
    case 3:
      axes = {40, 180, 330, 310};
      return true;
    case 4:
      axes = {150, 65, 230, 450};
      return true;
    default:
      return false;
  }
}

namespace {

// The data table beside the step-1 chart, in the small type (bold at
// FontFactor 1.05).
void SolutionTable(PageSurface& page, const Problem& p) {
  // The font in force on entry is kept because the table sets a type of its own, and it is put
  // back after the table.
  const platform::gui::FontSpec font = page.CurrentFont();
  page.Font("MS Sans Serif", 8.25 * page.FF(), page.At(1.05f));
  PrintSampleTable(page, p, {66, 70, 88, 3 * page.TH("X"), 0, 0.5 * page.TH("X")});
  page.canvas().setFont(font);
}

// Works around the chart: the definition above it, the fraction and its value below it, then the
// table beside it and the note at the bottom. The chart's left and bottom arrive already scaled to
// pixels.
void CenterLineSolution(PageSurface& page, const Problem& p, double chartLeft, double chartBottom) {
  const int total = TotalDefectives(p);
  // Units over all periods, for example 100 x 20 = 2000. Both factors must be above zero, as the
  // product divides the total below.
  const int units = p.sampleSize * p.sampleCount;
  page.MoveTo(0, 0.5 * page.TH("X"));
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
  page.MoveTo(chartLeft, chartBottom + 2 * page.TH("X"));
  PrintPBarDefinition(page);
  page.EndLine();
  BlankLines(page, 2);
  page.Tab(12);
  PrintBlueOnForm(page, "Center Line");
  page.Print(" = ");
  PrintPBar(page);
  // Keeps the column of this equals sign, so that the one before the rounded value lines up under
  // it after the fraction.
  const double equalsX = page.X();
  page.Print(" = ");
  PrintFraction(page, std::to_string(total), std::to_string(units));
  page.EndLine();
  BlankLines(page, 2);
  page.X(equalsX);
  page.Print(" = ");
  PrintRedOnForm(page, Format(p.centerLine, "0.000"));
  const std::string three = Format(static_cast<double>(total) / units, "0.000");
  if (three.back() != '0') page.Print(" (rounded to 3 decimal places).");
  page.EndLine();
  // The note stands at its fixed line unless the worked lines above reach it:
  // then it follows them, so that it never comes between the fraction and its
  // value or runs into the value's line.
  const double workedBottom = page.Y();
  // Drawn only after workedBottom has been read, since printing the table moves the print
  // position.
  SolutionTable(page, p);
  // Set before the note is placed, so that the text and line heights below are those of the note's
  // own type.
  page.SmallFont();
  const double noteTop =
      std::max((page.At(1.6f) ? 25 : 28) * page.TH("X"), workedBottom + 0.5 * page.LineHeight());
  // With a text height of 13 and a line of 16, the fixed line is 28 x 13 = 364; worked lines
  // ending at 370 push the note to 378. The outer min() has the last word: it keeps room for the
  // note's two lines at the bottom of the window, even if that means moving up again.
  page.MoveTo(0, std::min(noteTop, page.Height() - 2.3 * page.LineHeight()));
  page.Tab(3);
  const double noteX = page.X();
  PrintRedOnForm(page, "Note");
  page.Print(":  ");
  page.PrintLine("Since the number of units sampled at each time period is " +
                 std::to_string(p.sampleSize) + ", the total number of units sampled ");
  // The second line hangs under the text that follows "Note:  ".
  page.X(noteX + page.TW("Note:  "));
  page.PrintLine("equals " + std::to_string(p.sampleCount) + " x " + std::to_string(p.sampleSize) +
                 " = " + std::to_string(units) + ".");
  page.BodyFont();
}

// One text serves steps 2 and 3; upper picks the words, the sign and the limit. The left edge of
// the chart places the definition of p-bar, and the right edge keeps the value lines out of the
// chart.
void ControlLimitSolution(PageSurface& page, const Problem& p, int step, double chartLeft,
                          double chartRight) {
  const bool upper = step == 2;
  // Shifts the tab of the value lines for two font factors: column 55 at 1.6, 49 at 1.25 and 43
  // otherwise.
  const int h = page.At(1.6f) ? 12 : page.At(1.25f) ? 6 : 0;
  // The formula in the first line reaches a line above and below it.
  page.MoveTo(0, 1.3 * page.TH("X"));
  page.Tab(2);
  page.Print("The ");
  PrintBlueOnForm(page, upper ? "Upper Control Limit" : "Lower Control Limit");
  page.Print(" = ");
  DrawLimitFormula(page, upper ? "UCL" : "LCL", false);
  page.Print(" where ");
  PrintPBar(page);
  page.PrintLine(" is a measure of the proportion ");
  page.Y(page.Y() + 0.9 * page.TH("X"));
  page.Tab(2);
  page.Print("of units which contain defects");
  PrintRaisedComma(page);
  page.Print(" ");
  PrintZ(page);
  // A sigma problem states z itself; for an alpha risk or a percentage z has to be looked up in
  // the table.
  if (p.limitKind == LimitKind::Sigma) {
    page.PrintLine(" is the value given in the problem. ");
  } else {
    page.Print(" is the value from the ");
    PrintZ(page, c::black);
    page.PrintLine("-table on the toolbar ");
  }
  page.Tab(2);
  page.Print("and ");
  PrintN(page);
  page.PrintLine(" is the size of the sample taken at each time period.");
  BlankLines(page, 2);
  // 1800 / 15 is 120 units, scaled and counted from the chart's left edge.
  page.X(chartLeft + 1800.0 / 15 * page.XF());
  PrintPBarDefinition(page);
  page.EndLine();
  BlankLines(page, 2);
  // The "= " column; the three lines move left where their notes would
  // not fit the window, and right where the chart beside them would reach
  // into them.
  page.Tab(h + 43);
  const double widest = page.TW("UCL = 0.000  (See Hint 3 for more details.)");
  // The window's limit is applied first and the chart's last, so the chart wins when both cannot
  // be met. With the tab at 430, a window of 640, a widest line of 250 and an X of 8, the lines
  // start at 640 - 250 - 8 = 382, provided the chart ends more than a character before that.
  const double start = std::max(std::min(page.X(), page.Width() - widest - page.TW("X")),
                                chartRight + page.CharWidth());
  // The labelled formula further down begins at start with "UCL = " or "LCL = ", so its equals
  // sign falls in about this column too, and the two lines after it use the column directly.
  const double column = start + page.TW("UCL ");
  const int total = TotalDefectives(p);
  // One line of the value list. The symbol is a callable because it is drawn and not plain text.
  // The max() below lets a symbol that reaches past the column push the equals sign to the right
  // instead of being overprinted.
  auto valueLine = [&](auto&& symbol, const QColor& color, const std::string& value,
                       std::string_view note) {
    page.X(start + 2 * page.CharWidth());
    symbol();
    page.X(std::max(page.X(), column));
    page.Print("= ");
    PrintInColor(page, color, value);
    page.Print("  ");
    page.PrintLine(note);
  };
  // The product of size and count is formed in double, so it cannot overflow an int.
  valueLine([&] { PrintPBar(page); }, PBarColor(),
            Format(static_cast<double>(total) / (static_cast<double>(p.sampleSize) * p.sampleCount),
                   "0.0##"),
            "(See Hint 2 for more details.)");
  valueLine([&] { PrintZ(page); }, ZColor(), Format(p.zValue, "0.00#"),
            "(See Hint 3 for more details.)");
  valueLine([&] { PrintN(page); }, NColor(), Format(p.sampleSize, "0"),
            "(See Hint 3 for more details.)");
  BlankLines(page, 2);
  page.X(start);
  DrawLimitFormula(page, upper ? "UCL" : "LCL", true);
  // The root sign reaches about one and a half text heights below the line's y, so a single line
  // end would run the numbers into it.
  BlankLines(page, 3);
  page.X(column);
  page.Print("= ");
  PrintLimitSubstitution(page, upper ? "UCL" : "LCL", p.centerLine, p.zValue, p.sampleSize);
  BlankLines(page, 3);
  page.X(column);
  page.Print("= ");
  // This is the limit stored with the problem; it is not computed from the rounded numbers printed
  // in the line above.
  PrintRedOnForm(page, Format(upper ? p.limits.upper : p.limits.lower, "0.000"), true);
}

// Joins the regular samples on the chart, works out the proportion of the current extra sample and
// words the verdict, then adds the extra samples in red. It takes the target and not just its
// page, because chart segments and points are drawn through the target.
void ProcessStateSolution(TutorPageTarget& target, const ChartSession& engine) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  const int k = p.sampleCount;
  // Chart positions count from 1 and the vector from 0, so segment i joins entries i - 1 and i.
  // The vector must hold at least sampleCount values; 20 samples give 19 segments.
  for (int i = 1; i < k; ++i)
    target.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                            p.statistics[static_cast<std::size_t>(i)], c::black);
  page.MoveTo(0, 0);
  page.Tab(6);
  page.PrintLine("If the sample proportion falls on or above the Upper Control Limit or on or ");
  page.Tab(6);
  page.Print("below the Lower Control Limit");
  PrintRaisedComma(page);
  page.PrintLine(" the process is deemed to be \"out of control\".");

  // Clamped because it is used below as a subscript into both the observations and the statistics
  // of the extra samples.
  const auto index = static_cast<std::size_t>(std::clamp(extra.index, 0, 3));
  // The first observation is the number of defectives; an empty list counts as none.
  const int count =
      extra.observations[index].empty() ? 0 : static_cast<int>(extra.observations[index].front());
  // At least 1, so that the proportion never divides by zero.
  const int n = std::max(p.sampleSize, 1);
  target.MoveBelowChart(3800.0 / 15 * page.YF());
  page.Tab(6);
  page.Print("At the next time period");
  PrintRaisedComma(page);
  page.Print(" " + std::to_string(p.sampleSize) + " " + p.itemsSampled + " are sampled and ");
  page.Underline(true);
  page.Print(std::to_string(count));
  page.Underline(false);
  page.PrintLine(" defective ");
  page.Tab(6);
  page.Print(p.itemsSampled + " are detected.  Thus");
  PrintRaisedComma(page);
  page.PrintLine(" the proportion of defective " + p.itemsSampled + " in ");
  page.Tab(6);
  page.PrintLine("the sample is ");
  page.EndLine();
  page.Tab(32);
  PrintPHat(page);
  page.Print(" = ");
  PrintFraction(page, std::to_string(count), std::to_string(p.sampleSize));
  const double proportion = static_cast<double>(count) / n;
  page.Print(" = ");
  page.PrintLine(Format(proportion, "0.00"));
  page.EndLine();
  // The verdict compares the two-decimal texts.
  const std::string shown = Format(proportion, ".00");
  const std::string ucl = Format(p.limits.upper, ".00"), lcl = Format(p.limits.lower, ".00");
  // Turning the rounded texts back into numbers makes values that read alike exactly equal: a
  // proportion of 0.148 and an upper limit of 0.152 both become 0.15 and take the "is equal to"
  // wording.
  const double s = Val(shown), u = Val(ucl), l = Val(lcl);
  page.Tab(6);
  page.Print("Since ");
  PrintRedOnForm(page, Format(proportion, "0.00"));
  // The upper limit is tested first, then below the lower limit, then anything that differs from
  // it. What remains for the last branch is equality with the lower limit, which counts as out of
  // control just as equality with the upper one does.
  if (s > u || s == u) {
    page.Print(s > u ? " falls above the " : " is equal to the ");
    page.Print("Upper Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be ");
    page.Tab(6);
    PrintRedOnForm(page, "Out of Control");
  } else if (s < l) {
    page.Print(" falls below the ");
    page.Print("Lower Control Limit");
    PrintRaisedComma(page);
    page.Print(" the process is ");
    PrintRedOnForm(page, "out of control");
  } else if (s != l) {
    page.Print(" falls within the ");
    page.Print("control limits");
    PrintRaisedComma(page);
    page.Print(" the process is deemed to be ");
    PrintRedOnForm(page, "In Control");
  } else {
    page.Print(" is equal to the ");
    page.Print("Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be ");
    page.Tab(6);
    PrintRedOnForm(page, "Out of Control");
  }
  page.PrintLine(".");
  // Extra entry i stands at chart position k + i, and entry 0 shares position k with the last
  // regular sample, so index 0 draws nothing. With k = 20 and index 2, red segments run from 20 to
  // 21 and from 21 to 22, and only the point at 22 gets the true flag.
  for (int i = 1; i <= static_cast<int>(index); ++i) {
    const auto ui = static_cast<std::size_t>(i);
    target.DrawChartSegment(k + i - 1, extra.statistics[ui - 1], k + i, extra.statistics[ui],
                            c::red);
    target.PlotChartPoint(k + i, extra.statistics[ui], i == static_cast<int>(index), c::red);
  }
}

void TypeOneErrorSolution(PageSurface& page, const Problem& p) {
  const Single cp = p.confidencePercent;
  // The risk in percent that the confidence leaves over: 95 gives 5, which prints as "5" through
  // Shortest() and as "0.05" after division by 100.
  const double a = 100.0 - cp;
  BlankLines(page, 2);
  page.Tab(4);
  page.Print("A ");
  PrintBlueOnForm(page, "Type I error ");
  page.PrintLine("is the error of concluding that the process is \"out of control\" when the ");
  page.Tab(4);
  page.PrintLine("process is actually \"in control\".");
  page.EndLine();
  // Closing sentence shared by the alpha-risk and percentage cases. It finishes its line with the
  // given ending, so the caller goes on at a fresh tab with the value; the sigma case words its
  // own ending.
  auto thus = [&](std::string_view ending) {
    page.EndLine();
    page.Tab(4);
    page.Print("Thus");
    PrintRaisedComma(page);
    page.PrintLine(" the probability that the production manager will conclude that the process ");
    page.Tab(4);
    page.Print("is \"out of control\"");
    PrintRaisedComma(page);
    page.Print(" when the process is actually \"in control\" (i.e.");
    PrintRaisedComma(page);
    page.PrintLine(ending);
  };
  switch (p.limitKind) {
    case LimitKind::AlphaRisk:
      page.Tab(4);
      page.Print("The control limits were established with an ");
      PrintAlpha(page, ZColor());
      page.Print("-risk of ");
      PrintInColor(page, ZColor(), Shortest(a));
      page.Print("%.  By definition");
      PrintRaisedComma(page);
      page.Print(" the ");
      PrintAlpha(page);
      page.PrintLine("-risk ");
      page.Tab(4);
      page.PrintLine("is the probability of making a Type I error.");
      thus("make a Type I error) ");
      page.Tab(4);
      page.Print("is ");
      PrintRedOnForm(page, Format(a / 100, "0.00"));
      page.PrintLine(".");
      break;
    case LimitKind::Percentage:
      page.Tab(4);
      page.PrintLine("The control limits have been set such that " + Shortest(cp) +
                     "% of the sample proportions will fall ");
      page.Tab(4);
      page.Print("within the control limits if the process is \"in control\".  This implies that ");
      PrintInColor(page, ZColor(), Shortest(a) + "%");
      page.PrintLine(" of the ");
      page.Tab(4);
      page.PrintLine(
          "sample proportions will fall outside the control limits if the process is \"in "
          "control\".  In ");
      page.Tab(4);
      page.Print("other words");
      PrintRaisedComma(page);
      page.Print(" the ");
      PrintAlpha(page);
      page.Print("-risk is ");
      PrintInColor(page, ZColor(), Format(a / 100, "0.00"));
      page.Print(".  By definition");
      PrintRaisedComma(page);
      page.Print(" the ");
      PrintAlpha(page);
      page.PrintLine("-risk is the probability of making ");
      page.Tab(4);
      page.PrintLine("Type I error.");
      thus(" make a Type I  ");
      page.Tab(4);
      page.Print("error) is ");
      PrintRedOnForm(page, Format(a / 100, "0.00"));
      page.PrintLine(".");
      break;
    case LimitKind::Sigma: {
      // An exact comparison that needs the f suffix: 95.44 has no exact binary form, so a
      // single-precision value would not equal the double literal. Any other confidence is worded
      // as 3 sigma.
      const bool two = cp == 95.44f;
      page.Tab(4);
      page.Print(std::string("The control limits have been set at") + (two ? " 2 " : " 3 "));
      page.PrintLine("standard deviations above and below the ");
      page.Tab(4);
      page.Print("center line (i.e.");
      PrintRaisedComma(page);
      page.Print(std::string(" ") + (two ? " 2" : " 3") + "-sigma control limits).  Thus");
      PrintRaisedComma(page);
      page.Print(" ");
      PrintZ(page);
      page.Print(" = ");
      PrintInColor(page, ZColor(), two ? "2 " : "3 ");
      page.PrintLine("and the probability of making ");
      page.Tab(4);
      page.PrintLine("Type I error is determined using the standard normal table as follows:");
      // The sketch starts at 250 scaled units, or one line below the text if the text reaches
      // further down.
      DrawTailAreaSketch(page, 100 * page.XF(),
                         std::max(250 * page.YF(), page.Y() + page.LineHeight()), 8.25 * page.FF(),
                         cp, p.zValue);
      const double x = 430 * page.XF();
      // At factor 1.05 the alpha and the approximately-equal sign are printed a fifth of a text
      // height higher; y is put back after each, so the text behind them stays on its line.
      const double raise = page.At(1.05f) ? page.TH("X") / 5 : 0;
      // The sketch has left the print position below itself; going back up four lines puts the
      // sums beside the curve, though never higher than 200 scaled units.
      page.MoveTo(x, std::max(200 * page.YF(), page.Y() - 4 * page.LineHeight()));
      const double y = page.Y();
      page.Y(y - raise);
      PrintAlpha(page);
      page.Y(y);
      // a covers both tails in percent, so a / 200 is one tail as a fraction: 4.56 gives .0228 +
      // .0228, then .0456, and .046 in the last line.
      page.PrintLine(" = " + Format(a / 200, ".00###") + " + " + Format(a / 200, ".00###"));
      page.X(x);
      page.PrintLine(" = " + Format(a / 100, ".00###"));
      page.X(x);
      page.Print(" ");
      const double y2 = page.Y();
      page.Y(y2 - raise);
      PrintApprox(page);
      page.Y(y2);
      page.Print(" ");
      PrintRedOnForm(page, Format(a / 100, ".000"), true);
      break;
    }
  }
}

}  // namespace

void PChartTutorPages::DrawStepSolution(TutorPageTarget& target, const ChartSession& engine,
                                        int step) const {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  SolutionAxes axes;
  // The result can go unchecked because only steps 1 to 3 read axes below, and for those it is
  // filled. Step 4 draws through the target, step 5 needs no chart position, and any other step
  // draws nothing.
  SolutionAxesFor(step, static_cast<float>(page.FF()), axes);
  switch (step) {
    case 1:
      CenterLineSolution(page, p, axes.x * page.XF(), axes.yBottom * page.YF());
      break;
    case 2:
    case 3:
      ControlLimitSolution(page, p, step, axes.x * page.XF(), axes.xRight * page.XF());
      break;
    case 4:
      ProcessStateSolution(target, engine);
      break;
    case 5:
      TypeOneErrorSolution(page, p);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::pchart
