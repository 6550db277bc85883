// Lecture pages 6 to 10: the Center Line of a p-chart and its example, the
// control limits, their picture beside the normal curve and their formulas.
#include <string>

#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"

namespace controlchart::pchart {

using namespace layout;
namespace c = pagecolor;

void DrawCenterLineDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  DrawnHeading(p, 4, "What is the Center Line for a p-chart?");
  Gap(p, 0.5);
  p.Tab(4);
  p.Print("The ");
  PrintBlueOnForm(p, "Center Line");
  p.Print(" for a p-chart");
  p.PrintLine(" is a measure of the proportion of units");
  p.Tab(4);
  p.PrintLine("which contain defects. The Center Line for a p-chart is typically denoted ");
  p.Tab(4);
  p.Print("by ");
  PrintPBar(p);
  Comma(p);
  p.PrintLine(" pronounced p bar.");
  p.EndLine();
  p.Tab(4);
  p.Print("To find the Center Line");
  Comma(p);
  p.PrintLine(" divide the total number of defective units found in all of ");
  p.Tab(4);
  p.Print("the samples by the total number of units sampled over all time periods.  Symbolically");
  Comma(p);
  // The empty lines here and after the fraction give it room, since it stands higher than a line
  // of text.
  p.EndLine();
  p.EndLine();
  p.EndLine();
  p.EndLine();
  p.Tab(6);
  PrintBlueOnForm(p, "Center Line");
  p.Print("  =    ");
  PrintPBar(p);
  p.Print("  =    ");
  PrintFraction(p, "Total number of defective units in all of the samples",
                "Total number of units sampled");
  p.EndLine();
  p.EndLine();
  p.EndLine();
  p.EndLine();
  // The returned position is the left edge for the lines that follow, so they hang under the
  // note's first words.
  const double x = NoteLead(p, 4);
  // The condition matters: with 10 defective of 100 and 60 of 300, the pooled value is 70 / 400 =
  // 0.175, while the average of 0.10 and 0.20 is 0.15. With equal sizes the two agree.
  p.PrintLine("If the same number of units are sampled at each time period ( which");
  XLines(p, x,
         {"in general they should be) the Center Line can also be found by averaging the",
          "sample proportions."});
}

void DrawCenterLineExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // Left: the step's question, the chart and the note on copying the data.
  p.SmallFont(true);
  // The two headings on the left stand at fixed heights, and the right column starts at the same
  // 20, so the columns begin level.
  p.MoveTo(0, 20 * p.YF());
  p.Tab(4);
  p.Print("Step 1:  ");
  PrintRedOnForm(p, "What is the Center Line?", true);
  p.MoveTo(0, 60 * p.YF());
  p.Tab(4);
  PrintRedOnForm(p, "Control Chart:", true);
  const PChartBox chart =
      DrawCircuitsChart(p, ctx.example, p.At(1.05f) ? 32 : 26, 100, 2, ctx.state.LecturePage);
  p.SmallFont(true);
  // The label hangs from the chart's returned box, so it moves with the chart, as do the note and
  // the arrow below it.
  p.MoveTo(chart.left, chart.bottom + 2 * p.LineHeight());
  PrintBlueOnForm(p, "Center Line");
  p.Print(" = ");
  PrintRedOnForm(p, "0.12");
  // Must be read before EndLine, while the print position is still at the end of "0.12"; the arrow
  // is kept to the right of it.
  const double labelRight = p.X();
  p.EndLine();
  p.EndLine();
  p.Tab(4);
  // Both are taken before "Note" is printed: the x aligns the continuation lines, and the y is
  // where the arrow starts.
  const double noteX = p.X();
  const double noteY = p.Y();
  PrintRedOnForm(p, "Note");
  p.PrintLine(":  While working the problems, you may wish to ");
  XLines(p, noteX,
         {"copy the data into a spreadsheet or statistics",
          "package.  Highlight the values, press Ctrl+C,", "then press Ctrl+V in the package."});
  // The arrow rises from the note to the chart beside the Center Line's
  // label and between the period numbers 8 and 10.
  const double arrowX = std::max(noteX + 30, labelRight + p.CharWidth());
  // The shaft starts 2 above the note and stops 4 past the chart's bottom edge, inside its box, at
  // the x of sample 9. The head below repeats the same two points and has to change with it.
  p.Line(arrowX, noteY - 2, chart.SampleX(9), chart.bottom - 4, c::black);
  DrawArrowHead(p, arrowX, noteY - 2, chart.SampleX(9), chart.bottom - 4, 0);

  // Right: the calculation.
  const double x1 = DivideColumns(p);
  p.BodyFont();
  p.MoveTo(x1, 20 * p.YF());
  p.Print("The ");
  PrintBlueOnForm(p, "Center Line");
  p.PrintLine(" is calculated  as follows: ");
  p.SmallFont(true);
  p.MoveTo(x1, p.Y() + 1.4 * p.LineHeight());
  PrintPBarDefinition(p);
  p.EndLine();
  p.EndLine();
  const double tableTop = p.Y() + 0.5 * p.LineHeight();
  p.MoveTo(0, tableTop);
  p.Tab(65);
  // The tab position is capped relative to the column's left edge, so a wide tab can't push the
  // table too far right. The count heading is capped in the same way against the page's right
  // edge.
  p.X(std::min(p.X(), x1 + 12 * p.TW("X")));
  // Worked out before the heading is printed; this is the edge on which the sample numbers are
  // right-aligned.
  const double sampleRight = p.X() + p.TW("Sample");
  p.Print("Sample");
  p.Tab(82);
  p.X(std::min(p.X(), p.Width() - p.TW(" # Defective") - 6 * p.TW("X")));
  p.Print(" # Defective");
  // The counts end two spaces short of the heading's end, and the rule and the total use the same
  // edge.
  const double countRight = p.X() - p.TW("  ");
  p.EndLine();
  int total = 0;
  for (int s = 1; s <= example::kSamples; ++s) {
    const std::string n = std::to_string(s);
    const std::string count = ExampleCount(ctx.example, s);
    // Each number starts its own width left of the shared edge, so 9 and 10 end in the same place.
    // Only the count closes the row.
    p.X(sampleRight - p.TW(n));
    p.Print(n);
    p.X(countRight - p.TW(count));
    p.PrintLine(count);
    // The sum is made from the same text that is shown, so the total agrees with the column above
    // it.
    total += static_cast<int>(Val(count));
  }
  p.Line(countRight - p.TW("000000"), p.Y(), countRight, p.Y(), c::black);
  const std::string totalText = Format(total, "##0");
  // Moves down a little so the total doesn't touch the rule drawn at the previous height.
  p.Y(p.Y() + 2);
  p.X(countRight - p.TW(totalText));
  p.PrintLine(totalText);
  p.BodyFont();
  p.MoveTo(x1, p.Y() + 0.6 * p.LineHeight());
  PrintBlueOnForm(p, "Center Line");
  p.Print(" = ");
  PrintPBar(p);
  p.Print(" = ");
  // These figures are fixed text, not the computed total: 192 / (100 * 16) = 192 / 1600 = 0.12.
  // They hold only for the current example data, as does the "0.12" under the chart.
  PrintFraction(p, "192", "100 x 16");
  p.Print(" = ");
  PrintRedOnForm(p, Format(example::kCenterLine, "0.00"), true);
  p.EndLine();
  p.SmallFont(true);
  p.X(x1);
  p.PrintLine("Recall:  Each sample contained 100 units.");
  p.BodyFont();
}

void DrawLimitsDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("What are Upper and Lower Control Limits?");
  p.Underline(false);
  Gap(p, 0.5);
  p.Tab(4);
  p.Print("The ");
  PrintBlueOnForm(p, "Upper and Lower Control limits");
  p.PrintLine(" represent the boundaries between variation ");
  TabLines(p, 4,
           {"that is random or typical and variation that is non-random or unusual.  Assuming",
            "the proportion of defective units is approximately normal, we would expect 99.7% of",
            "the sample proportions to fall within three standard deviations of the Center Line"});
  p.Tab(4);
  p.Print("if the process is in control.  Thus");
  Comma(p);
  p.Print(" a ");
  PrintInColor(p, c::green, "sample proportion which falls within those boundaries");
  p.EndLine();
  p.Tab(4);
  p.Print("is ");
  // Green marks what is typical and purple what is unusual. A coloured phrase that runs over a
  // line end takes two calls, with the line break and the tab between them.
  PrintInColor(p, c::green, "typical ");
  PrintInColor(p, c::green, "or random");
  Comma(p);
  p.Print(" and");
  PrintInColor(p, c::purple, " a sample proportion which falls either above or below the");
  p.EndLine();
  p.Tab(4);
  PrintInColor(p, c::purple, "boundaries");
  p.Print(" is ");
  PrintInColor(p, c::purple, "unusual or non-random");
  Comma(p);
  // A normal curve has about 99.73% of its area within three standard deviations, leaving 0.27%,
  // shown as 0.3%. The next page repeats it as 0.003 and 99.7%, so the figures must stay in step.
  p.PrintLine(" since it would happen only 0.3% of the time ");
  p.Tab(4);
  p.Print("when the process is in control.  The process is then assumed to be ");
  PrintInColor(p, c::purple, "out of control");
  p.PrintLine(".");
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "  If 3 sigma control limits are used");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(
      p, "there is a 0.3% chance that the sample proportion will be above or below the control",
      true);
  p.Tab(4);
  PrintRedOnForm(p, "limits when the process is in control");
  p.Print(".  This is called making a ");
  PrintRedOnForm(p, "Type I error");
  p.PrintLine(".");
  p.EndLine();
  // For instance, limits at two standard deviations leave about 4.6% outside instead of 0.3%, so
  // false alarms become more frequent.
  TabLines(p, 4,
           {"You can adjust the probability of making a Type I error by adjusting the number of",
            "standard deviations that the Control Limits are set above or below the Center Line."});
  p.EndLine();
  p.SmallFont(true);
  const double x = NoteLead(p, 4);
  // Low is good here because the statistic counts defectives: a point under the limit means fewer
  // of them than random variation would explain.
  p.PrintLine("For a p-chart a sample proportion that falls below the lower control limit implies");
  p.X(x);
  p.Print("that the process is behaving in an unusually ");
  p.PrintLine("\"good\" manner.");
  p.BodyFont();
}

void DrawLimitsGraphicalPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // The curve with the upper control limit at the top and the lower at the
  // bottom, as the frames beside it say.
  SidewaysCurveLabels labels;
  labels.centre = {"Average Process", "Proportion ", "of Defective"};
  labels.note = {"Together these two areas ", "form the probability of making a ",
                 "Type I error, which in this ", "case equals 0.003."};
  // The curve comes first because its returned label rectangles decide how far the "Typical"
  // arrows may reach.
  const SidewaysCurvePlaces curve = DrawSidewaysNormalRozur(
      p, static_cast<int>(R(250 * p.XF())), static_cast<int>(R(100 * p.YF())), labels);
  if (p.At(1.05f)) p.SmallFont();
  // Takes page units and scales the corners, not the size. The right edge of a frame at 50 with
  // width 175 is thus scaled from 225, exactly where the connecting line starts.
  auto frame = [&](double x, double y, double w, double h, const QColor& color) {
    p.DrawWidth(2);
    p.NoFill();
    p.Box(R(x * p.XF()), R(y * p.YF()), R((x + w) * p.XF()), R((y + h) * p.YF()), color);
    p.DrawWidth(1);
  };
  // Takes the same origin as the frame and adds the margins itself; the lines are neither wrapped
  // nor clipped to the frame.
  auto lines = [&](double x, double y, std::initializer_list<std::string_view> texts) {
    double ty = R(y * p.YF()) + 3;
    for (std::string_view t : texts) {
      p.MoveTo(R(x * p.XF()) + 5, ty);
      p.Print(t);
      ty += p.LineHeight();
    }
  };
  frame(50, 25, 175, 75, c::green);
  p.Color(c::green);
  lines(50, 25, {"Unusual"});
  p.Color(c::black);
  // The same origin is used twice: the empty first string skips the line already holding the green
  // "Unusual", so one block of text can have two colours.
  lines(50, 25, {"", " more than 3", "standard deviations  ", "above the center line."});
  p.DrawWidth(2);
  p.Line(R(225 * p.XF()), R(60 * p.YF()), R(255 * p.XF()), R(118 * p.YF()), c::green);
  frame(50, 300, 175, 75, c::green);
  p.Color(c::green);
  lines(50, 300, {"Unusual"});
  p.Color(c::black);
  lines(50, 300, {"", " more than 3", "standard deviations  ", "below the center line."});
  p.Line(R(225 * p.XF()), R(330 * p.YF()), R(255 * p.XF()), R(285 * p.YF()), c::green);
  p.DrawWidth(1);
  // "Typical" beside the middle, left of the centre's label, with its arrows
  // up and down along the curve.
  frame(55, 180, 75, 40, c::blue);
  p.Color(c::blue);
  lines(55, 180, {"Typical", "99.7%"});
  p.Color(c::black);
  // The arrows end short of the limits' labels where those reach over them.
  const double ax = R(92 * p.XF());
  // Compares x only, edges included: a label matters to the vertical arrows just when it lies
  // across their line.
  auto across = [&](const QRectF& label) { return ax >= label.left() && ax <= label.right(); };
  // As y grows downward, max shortens the upward arrow and min the downward one. If the upper
  // label ends at 150 and the usual tip is 140, the tip becomes 153; if it ends at 120, 140 stays.
  const double upTip =
      across(curve.ucl) ? std::max(R(140 * p.YF()), curve.ucl.bottom() + 3) : R(140 * p.YF());
  const double downTip =
      across(curve.lcl) ? std::min(R(260 * p.YF()), curve.lcl.top() - 3) : R(260 * p.YF());
  // The shafts start at 180 and 220, the frame's top and bottom, so the arrows seem to grow out of
  // it.
  p.Line(ax, R(180 * p.YF()), ax, upTip, c::blue);
  DrawArrowHead(p, ax, R(180 * p.YF()), ax, upTip, 9);
  p.Line(ax, R(220 * p.YF()), ax, downTip, c::blue);
  DrawArrowHead(p, ax, R(220 * p.YF()), ax, downTip, 9);
  p.BodyFont();
}

void DrawLimitsFormulasPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  // Remembers where the heading starts: it is printed in pieces of different colours and then
  // underlined in one stroke, which must come before the gap moves on.
  const double hx = p.X();
  p.Print("How do you find the ");
  PrintBlueOnForm(p, "Upper");
  p.Print(" and ");
  PrintBlueOnForm(p, "Lower Control Limits");
  p.Print(" for a p");
  p.Print("-Chart?");
  UnderlineFrom(p, hx, p.X());
  Gap(p, 0.5);
  p.Tab(4);
  p.Print("The following formulas are used to calculate the ");
  PrintBlueOnForm(p, "Upper ");
  p.Print("and ");
  PrintBlueOnForm(p, "Lower Control Limits ");
  p.Print(" for the ");
  p.PrintLine("p-Chart:");
  p.EndLine();
  p.EndLine();
  p.Tab(16);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "UCL");
  p.Print(") = ");
  DrawLimitFormula(p, "UCL", false);
  p.EndLine();
  Gap(p, 2.5);
  p.Tab(16);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "LCL");
  p.Print(") = ");
  DrawLimitFormula(p, "LCL", false);
  p.EndLine();
  p.EndLine();
  p.EndLine();
  p.Tab(8);
  p.PrintLine("where");
  p.Tab(16);
  // One left edge for the three definitions below; each line returns to it, so they stay aligned
  // whatever the tab gives.
  const double x = p.X();
  PrintPBarDefinition(p);
  p.EndLine();
  Gap(p, 0.8);
  p.X(x);
  PrintZ(p);
  p.Print("= Value from the ");
  PrintZ(p, c::black);
  p.PrintLine(" - table (standard normal table).");
  Gap(p, 0.3);
  p.X(x);
  PrintN(p);
  p.PrintLine("= size of the sample taken at each time period.");
  p.EndLine();
  const double nx = NoteLead(p, 4);
  p.Print("The ");
  PrintZ(p);
  // With a center line of 0.12 and samples of 100, one standard deviation is sqrt(0.12 * 0.88 /
  // 100), about 0.0325. A value of 2 sets the limits near 0.055 and 0.185, a value of 3 near
  // 0.0225 and 0.2175.
  p.PrintLine(" - value represents the number of standard deviations that the control ");
  XLines(p, nx, {"limits are set above and below the Center Line."});
}

}  // namespace controlchart::pchart
