// Lecture pages 13 to 19: the example's control limits, their plotting and
// use, examining the next samples, the Type I error and decision making.
#include <algorithm>
#include <string>

#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"

namespace controlchart::pchart {

using namespace layout;
namespace c = pagecolor;

namespace {

// A step's question in the left column: "Step n:" and the question in red.
void StepQuestion(PageSurface& p, std::string_view step,
                  std::initializer_list<std::string_view> lines) {
  p.Tab(3);
  p.Print(step);
  p.Print("  ");
  // Further lines of the question start here, under its first word and not under the step number.
  const double x = p.X();
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) p.X(x);
    PrintRedOnForm(p, line, true);
    first = false;
  }
}

// "Control Chart:" in red above the example chart.
void ChartCaption(PageSurface& p, double y) {
  // Only y is the caller's; the tab then sets x, so the caption lines up with the step questions
  // above it.
  p.MoveTo(0, y);
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:", true);
}

// Places the information button `index` by the font factor's row of a table.
struct ButtonPlace {
  // One row of a placement table: the font factor it applies to, then the position in unscaled
  // units. The last field tells whether left is scaled by P() or by XF().
  float ff;
  double top, left;
  bool leftByPixelFactor;
};
// A page calls it after printing its texts: the button keeps clear of them.
void PlaceInfoButton(LecturePageContext& ctx, int index, std::initializer_list<ButtonPlace> rows) {
  const PageSurface& p = ctx.page;
  // The first row serves any font factor that has no row of its own, so the list must not be
  // empty. If two rows match, the later one wins.
  ButtonPlace place = *rows.begin();
  for (const ButtonPlace& r : rows)
    if (p.At(r.ff)) place = r;
  ControlPlace cp;
  cp.top = place.top * p.YF();
  // At font factor 1.05 the row {1.05f, 150, 520, true} gives top = 150 * YF() and left = 520 *
  // P().
  cp.left = place.left * (place.leftByPixelFactor ? p.P() : p.XF());
  ShowControlClearOfTexts(ctx.host, p, PageControl::InfoButton, index, cp);
}

// The heading underlined by a drawn line.
void Heading(PageSurface& p, std::string_view text) {
  // Leaves the current line first, so a heading at the top of a page starts one line down.
  p.EndLine();
  DrawnHeading(p, 4, text);
  Gap(p, 0.5);
}

}  // namespace

// The left column lists the sixteen counts with their total, the right one the two limit formulas
// with their legend. The left must be complete before DivideColumns runs, since the divider is
// placed by the widest text printed so far.
void DrawLimitsExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.SmallFont(true);
  p.MoveTo(0, 15 * p.YF());
  p.Tab(3);
  p.Underline(true);
  p.PrintLine("Example");
  p.Underline(false);
  TabLines(p, 3, {"Refer back to Circuit Designs Corporation."});
  p.Tab(3);
  p.Print("Find the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.PrintLine(" (step 2), and the ");
  p.Tab(3);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.PrintLine(" (step 3).");
  p.EndLine();
  p.Tab(11);
  // Taken before the heading is printed, while X() is still its left end. The sum is the heading's
  // right edge, against which the sample numbers are aligned.
  const double sampleRight = p.X() + p.TW("Sample");
  p.Print("Sample");
  p.Tab(28);
  p.Print("# Defective");
  // Two spaces inside the right end of "# Defective", so the counts stand under the heading and
  // not flush with its edge.
  const double countRight = p.X() - p.TW("  ");
  p.EndLine();
  for (int s = 1; s <= example::kSamples; ++s) {
    const std::string n = std::to_string(s);
    const std::string count = ExampleCount(ctx.example, s);
    // Each number starts its own width left of the edge, so that 9 and 10 line up on their last
    // digit.
    p.X(sampleRight - p.TW(n));
    p.Print(n);
    p.X(countRight - p.TW(count));
    p.PrintLine(count);
  }
  // The sum rule, six digits wide and ending at the edge of the counts, as under a written
  // addition.
  p.Line(countRight - p.TW("000000"), p.Y(), countRight, p.Y(), c::black);
  p.Y(p.Y() + 2);
  p.BodyFont();
  p.Tab(8);
  // The next character is chosen by its code in the Symbol font. The name must be set back before
  // "#", or the plain text would come out in Symbol as well.
  p.FontName("Symbol");
  p.Print("\xE5");
  p.FontName("MS Sans Serif");
  p.Print("#");
  p.Print(" Defective  = ");
  p.SmallFont(true);
  // The total is fixed text, so the grid's counts have to add up to 192. The Center Line rests on
  // it: 192 / (16 * 100) = 0.12.
  p.PrintLine("192");

  const double x1 = DivideColumns(p);
  p.BodyFont();
  p.MoveTo(x1, 30 * p.YF());
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print("(");
  PrintBlueOnForm(p, "UCL");
  p.Print(")");
  p.Print(" = ");
  DrawLimitFormula(p, "UCL", false);
  p.EndLine();
  Gap(p, 2);
  p.X(x1);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print("(");
  PrintBlueOnForm(p, "LCL");
  p.Print(")");
  p.Print(" = ");
  DrawLimitFormula(p, "LCL", false);
  p.EndLine();
  p.EndLine();
  p.X(x1);
  p.PrintLine("where");
  p.SmallFont(true);
  PrintFormulaLegend(p, x1 + p.TW("XX"), LegendSettings{});
  p.BodyFont();
  p.EndLine();
  XLines(p, x1, {"Since the production manager wants to set  "});
  p.X(x1);
  p.Print("2-sigma control limits");
  Comma(p);
  p.Print(" and ");
  PrintZ(p);
  p.PrintLine(" represents the ");
  XLines(p, x1,
         {"number of standard deviations the control ", "limits are set above and below the mean"});
  // The list above has already moved to the next line. This goes back up and continues behind its
  // last text, so the string measured here must stay the same as that last line, or the comma
  // shifts.
  p.Y(p.Y() - p.LineHeight());
  p.X(x1 + p.TW("limits are set above and below the mean"));
  Comma(p);
  p.Print(" ");
  PrintZ(p);
  p.Print(" = ");
  PrintInColor(p, ZColor(), "2");
  p.PrintLine(".");
}

// The limits appear twice, as results in the right column and as dashed lines on the chart. Both
// come from fixed numbers, so a change to kUpperLimit or kLowerLimit needs the texts "0.185" and
// "0.055" changed with it.
void DrawLimitsPlottingPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.SmallFont(true);
  p.MoveTo(0, 15 * p.YF());
  StepQuestion(p, "Step 2:", {"What is the Upper Control Limit?"});
  StepQuestion(p, "Step 3:", {"What is the Lower Control Limit?"});
  ChartCaption(p, 95 * p.YF());
  // The chart is 269 units wide. From 26 it ends at 295, short of the divider at 305; from 36 it
  // ends at 305, where DivideColumns adds 50 pixels at the same font factor.
  const PChartBox chart =
      DrawCircuitsChart(p, ctx.example, p.At(1.05f) ? 36 : 26, 125, 2, ctx.state.LecturePage);
  // Needs the box returned by the chart, and comes after it so that the limits lie over the grid
  // and the dots.
  DrawExampleLimits(p, chart);

  const double x1 = DivideColumns(p);
  p.BodyFont();
  p.MoveTo(x1, 20 * p.YF());
  p.PrintLine("Now");
  p.X(x1 + p.TW("XXX"));
  PrintPBar(p);
  p.Print(" = ");
  PrintMagentaOnForm(p, "Center Line");
  p.Print(" = ");
  PrintMagentaOnForm(p, " 0.12", true);
  Gap(p, 0.3);
  p.X(x1 + p.TW("XXX"));
  PrintZ(p);
  p.Print(" = ");
  PrintInColor(p, ZColor(), "2", true);
  Gap(p, 0.3);
  p.X(x1 + p.TW("XXX"));
  PrintN(p);
  p.Print(" = ");
  PrintInColor(p, NColor(), "100", true);
  p.EndLine();
  p.X(x1);
  p.PrintLine("Thus");
  p.EndLine();
  p.X(x1);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print("  =  ");
  DrawLimitFormula(p, "UCL", false);
  p.EndLine();
  p.EndLine();
  // Puts the result's equals sign below the formula, indented by the width of the words before it.
  p.X(x1 + p.TW("Upper Control Limit"));
  p.Print("= ");
  // 0.12 + 2 * sqrt(0.12 * 0.88 / 100) = 0.12 + 2 * 0.0325 = 0.185.
  PrintRedOnForm(p, "0.185");
  p.PrintLine(" (rounded to 3 decimals)");
  p.EndLine();
  p.EndLine();
  p.X(x1);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print(" =  ");
  DrawLimitFormula(p, "LCL", false);
  p.EndLine();
  p.EndLine();
  // Measures "Upper" here too, although the line belongs to the lower limit, so that the two
  // results stand exactly under each other.
  p.X(x1 + p.TW("Upper Control Limit"));
  p.Print("= ");
  // The same distance downwards: 0.12 - 0.065 = 0.055.
  PrintRedOnForm(p, "0.055");
  p.PrintLine(" (rounded to 3 decimals)");
}

void DrawLimitsUsagePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  // The heading is printed in pieces because of its blue words, so its start is kept and one line
  // is drawn under the whole afterwards. UnderlineFrom has to come before the position moves on.
  const double hx = p.X();
  p.Print("How do you use the ");
  PrintBlueOnForm(p, "Control Charts");
  p.Print(" once they are constructed?");
  UnderlineFrom(p, hx, p.X());
  Gap(p, 0.5);
  TabLines(p, 4,
           {"The Control Chart is used to monitor the process.  The process output should be ",
            "sampled at successive time periods and the proportion of each sample plotted."});
  p.Tab(4);
  p.Print("A proportion above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  p.PrintLine(" means the");
  p.Tab(4);
  p.Print("process is deemed to be ");
  Quoted(p, c::red, "out of control");
  p.PrintLine(" and the production manager investigates ");
  p.Tab(4);
  p.Print("possible causes of the unusual sample (e.g., a ");
  p.Print("bad batch of cement");
  Comma(p);
  p.Print(" a sleepy operator");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  p.Print(" a new employee");
  Comma(p);
  p.PrintLine(" etc.).");
  // The chart's top by the font factor, times YFactor here and again by the
  // chart; never above half a line below the text, where its top label stands.
  double top = 155;
  if (p.At(1.05f)) top = 190;
  if (p.At(1.25f)) top = 125;
  if (p.At(1.6f)) top = 100;
  // The second operand is a pixel position. It is divided by YF() because DrawCircuitsChart
  // multiplies its top by YF() again.
  top = std::max(top * p.YF(), (p.Y() + 0.5 * p.LineHeight()) / p.YF());
  p.SmallFont();
  // The ring and its "Out of Control" label depend on LecturePage being 15 in the state, not on
  // this procedure being the one that draws.
  const PChartBox chart = DrawCircuitsChart(p, ctx.example, 150, top, 7, ctx.state.LecturePage);
  DrawExampleLimits(p, chart);
  p.BodyFont();
  // Placed from the chart's real bottom, which moves with the font factor. The extra 1.1 lines
  // leave room for the sample numbers under the axis.
  p.MoveTo(0, chart.bottom + 1.1 * p.LineHeight());
  p.Tab(4);
  p.Print("In step 4 of this module");
  Comma(p);
  p.PrintLine(" you will be given the results of the sampling at the next  ");
  TabLines(p, 4,
           {"three time periods and asked to decide whether the process is in control or out of",
            "control for each sample."});
}

// Step 4 with its answer already given: the left column shows the question, the marked choice and
// the chart, the right column the reasoning. The sample is number 18 of the chart, so "5", "100"
// and "0.05" must agree with kLaterSamples[1].
void DrawExaminingSamplesPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.SmallFont(true);
  p.MoveTo(0, 15 * p.YF());
  p.Tab(2);
  p.PrintLine(" Step 4:");
  p.Tab(2);
  PrintRedOnForm(p, " At the next time period, 100 circuits are ", true);
  p.Tab(2);
  PrintRedOnForm(p, " sampled and 5 defective circuits are detected.", true);
  p.EndLine();
  p.Tab(2);
  p.PrintLine(" Is the Process");
  // The radius is 6 units, scaled by XF().
  const double r = 90 / 15.0 * p.XF();
  // Draws two option buttons as plain circles. The second gets a filled dot of half the radius,
  // which marks "Out of Control?" as the answer, in line with 0.05 < 0.055.
  for (int i = 0; i < 2; ++i) {
    p.Tab(4);
    const double cx = p.X() + r, cy = p.Y() + p.TH("X") / 2;
    p.NoFill();
    p.Circle(cx, cy, r, c::black);
    if (i == 1) {
      p.SolidFill(c::black);
      p.Circle(cx, cy, r / 2, c::black);
      // Ends the solid fill, so that shapes drawn later are not filled black.
      p.NoFill();
    }
    // The text starts two radii from the centre, which leaves one radius of space beside the ring.
    p.X(cx + 2 * r);
    p.PrintLine(i == 0 ? "In Control" : "Out of Control?");
  }
  ChartCaption(p, p.Y() + 0.3 * p.LineHeight());
  // The chart under its caption: at 155, or lower where the larger type
  // brings the caption down to it.
  const double top = std::max(155.0, (p.Y() + 0.5 * p.LineHeight()) / p.YF());
  // Mode 7 on page 16 rings sample 18 without the label, since the answer is told in words at the
  // right.
  const PChartBox chart = DrawCircuitsChart(p, ctx.example, 26, top, 7, ctx.state.LecturePage);
  DrawExampleLimits(p, chart);

  const double x1 = DivideColumns(p);
  p.BodyFont();
  p.MoveTo(x1, 20 * p.YF());
  XLines(p, x1,
         {"Step 4 is repeated three times.  At each ", "step you are given the results of the  ",
          "sample taken at the next time period and  ",
          "asked to determine whether the process is ", "in control or out of control."});
  p.EndLine();
  p.X(x1);
  p.Print("In the sample given");
  Comma(p);
  p.PrintLine(" the proportion of  ");
  XLines(p, x1, {"defective circuits is"});
  p.EndLine();
  p.EndLine();
  p.X(x1 + p.TW("XXXX"));
  PrintPHat(p);
  p.Print(" = ");
  PrintFraction(p, "5", "100");
  p.Print(" = ");
  PrintRedOnForm(p, "0.05", true);
  p.EndLine();
  p.EndLine();
  XLines(p, x1,
         {"Since 0.05 falls below the Lower Control ", "Limit, the process is deemed to be",
          "out of control."});
  p.EndLine();
  p.SmallFont(true);
  p.X(x1);
  PrintRedOnForm(p, "Note");
  p.PrintLine(":  For a p-chart, a sample proportion that falls ");
  XLines(p, x1,
         {"below the Lower Control Limit indicates that the ",
          "process is behaving in an unusually good manner.",
          "The production manager would want to investigate ", "what went right."});
  // The small type was for the note alone; the surface is left in the body font.
  p.BodyFont();
}

// Text above, a 2 x 2 table in the middle and a note below. The table is placed by the font factor
// and not by the end of the text, while the note follows the table's lower edge.
void DrawTypeOneDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  Heading(p, "Can you make a bad decision with a control chart?");
  TabLines(p, 4, {"There are two types of errors which can be made when using control charts:"});
  p.EndLine();
  p.Tab(8);
  PrintMagentaOnForm(p, "Type I error ");
  p.PrintLine(": concluding that the process is out of control when it is actually in");
  p.Tab(8);
  p.Print("control.  Its probability is ");
  PrintAlpha(p);
  p.PrintLine(", also called the alpha-risk or the producer's risk.");
  p.Tab(8);
  PrintBlueOnForm(p, "Type II error ");
  p.PrintLine(": concluding that the process is in control when it is actually out of");
  p.Tab(8);
  p.Print("control.  Its probability is ");
  PrintBeta(p);
  p.PrintLine(", also called the consumer's risk.");

  // The 2 x 2 table of conclusions and reality.
  double middle = 265 * p.YF();
  // middle is the line between the table's two rows. At 1.05 it is a plain pixel value; at 1.0 and
  // 1.28 the factor YF() enters twice.
  if (p.At(1.05f)) middle = 320;
  if (p.At(1.0f) || p.At(1.28f)) middle = 265 * p.YF() * p.YF();
  // Cell sizes are rounded to whole pixels, so that neighbouring cells share their edges without
  // gaps or double lines.
  const double cw = R(120 * p.XF()), ch = R(50 * p.YF());
  const double left = R(190 * p.XF());
  const double top = R(middle) - ch;
  // The fill goes first and the outline over it; the other way round the fill would cover the
  // border.
  auto cell = [&](int row, int col, const QColor& fill) {
    const double x = left + col * cw, y = top + row * ch;
    p.FilledBox(x, y, x + cw, y + ch, fill);
    p.NoFill();
    p.Box(x, y, x + cw, y + ch, c::black);
  };
  cell(0, 0, c::paleCyan);
  cell(0, 1, c::paleYellow);
  cell(1, 0, c::paleYellow);
  cell(1, 1, c::paleCyan);
  p.SmallFont();
  auto centred = [&](std::string_view text, double cx, double y) {
    p.MoveTo(cx - p.TW(text) / 2, y);
    p.Print(text);
  };
  const double th = p.TH("X");
  p.Underline(true);
  centred("Conclusion", left + cw, top - 2.4 * th);
  p.Underline(false);
  centred("In Control", left + cw / 2, top - 1.2 * th);
  centred("Out of Control", left + 1.5 * cw, top - 1.2 * th);
  p.Underline(true);
  // The row headings share a left edge set by the widest of them, "Out of Control". "Reality"
  // stands 4 pixels further left as their title.
  p.MoveTo(left - p.TW("Out of Control") - 12, top - 1.2 * th);
  p.Print("Reality");
  p.Underline(false);
  p.MoveTo(left - p.TW("Out of Control") - 8, top + ch / 2 - th / 2);
  p.Print("In Control");
  p.MoveTo(left - p.TW("Out of Control") - 8, top + 1.5 * ch - th / 2);
  p.Print("Out of Control");
  // The letter "a" stands in for the Greek alpha when the width is measured, because the symbol is
  // printed by its own helper. "b" does the same for beta below.
  p.MoveTo(left + 1.5 * cw - p.TW("Type I error (a)") / 2, top + ch / 2 - th / 2);
  PrintMagentaOnForm(p, "Type I error");
  p.Color(c::magenta);
  p.Print(" (");
  PrintAlpha(p, c::magenta);
  // The colour is set again after the symbol so that the closing bracket matches the opening one.
  p.Color(c::magenta);
  p.Print(")");
  p.Color(c::black);
  p.MoveTo(left + 0.5 * cw - p.TW("Type II error (b)") / 2, top + 1.5 * ch - th / 2);
  PrintBlueOnForm(p, "Type II error");
  p.Color(c::blue);
  p.Print(" (");
  PrintBeta(p, c::blue);
  p.Color(c::blue);
  p.Print(")");
  p.Color(c::black);

  // One line below the table's second row.
  p.MoveTo(0, top + 2 * ch + p.LineHeight());
  const double nx = NoteLead(p, 4);
  p.PrintLine(
      "The wider the control limits the less likely we are to make a Type I error.  However,");
  XLines(p, nx,
         {"we do not want to make the control limits too wide, because then we are more likely",
          "to conclude that the process is in control when it is not, a Type II error."});
  p.BodyFont();
}

void DrawTypeOneExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("What is the Probability of Making a Type I error? ");
  p.Underline(false);
  Gap(p, 5.0 / 16);
  p.Tab(4);
  PrintInColor(p, c::green, "Case I");
  p.PrintLine(":  Control Limits are given in terms of distance from the Central Line.");
  p.Tab(8);
  PrintBlueOnForm(p, "Example");
  p.Print(":  ");
  // The x behind "Example:" is kept for the continuation lines of all three cases, so changing
  // this first lead moves the text of Cases II and III as well.
  const double x1 = p.X();
  p.Print("If Control Limits are set at ");
  PrintInColor(p, c::green, "3 standard deviations ");
  p.PrintLine("above and ");
  p.X(x1);
  p.Print("below the center line (i.e.");
  Comma(p);
  PrintInColor(p, c::green, "3-sigma control limits");
  Comma(p);
  p.Print(" then ");
  PrintZ(p);
  p.Print(" = ");
  PrintInColor(p, c::green, "3");
  p.PrintLine(" and");
  p.X(x1);
  p.Print("the probability of making a Type I error is ");
  PrintRedOnForm(p, "0.003", true);

  // The curve's base lies 4.5 text heights under the text, which leaves room for the curve and its
  // labels.
  const double base = p.Y() + 4.5 * p.TH("A");
  TailCurveSpec curve;
  curve.zLeft = "-3";
  curve.zRight = "3";
  curve.zColor = c::magenta;
  // The area between the mean and z = 3. Half the curve less this area is one tail: 0.5 - 0.4987 =
  // 0.0013.
  curve.centralArea = "0.4987";
  curve.tailTextLeft = "0.5 - 0.4987 = 0.0013";
  curve.tailTextRight = "0.0013";
  // Divided by FF() because the size is multiplied by it again when the font is set. At 1.05, 1.28
  // and 1.6 the labels thus come out at 8.25 points, otherwise at 9.75 * FF().
  curve.labelPoints = (p.At(1.05f) || p.At(1.28f) || p.At(1.6f) ? 8.25 : 9.75 * p.FF()) / p.FF();
  // The left tail's label stays on the page.
  const platform::gui::FontSpec body = p.CurrentFont();
  // The label size is set just to measure the tail texts in it. The body font must be back before
  // the drawing and the lines that follow.
  p.FontSize(curve.labelPoints * p.FF());
  const double x0 = std::max(100 * p.XF(), p.TW(curve.tailTextLeft) + p.CharWidth());
  // The right tail's text starts over step 450 of the curve.
  const double tailRight = x0 + 450 / 2.25 + p.TW(curve.tailTextRight) + p.CharWidth();
  p.canvas().setFont(body);
  const double end = DrawTailAreaCurve(p, curve, x0, base);
  // alpha = 2 x 0.0013 = 0.0026, about 0.003, beside the curve's end and
  // clear of the right tail's text.
  const double ax = std::max(end + 2 * p.CharWidth(), tailRight);
  // ax is the larger of two positions: two characters past the curve's end, or the end of the
  // right tail's text. The three result lines start two lines above the base.
  p.MoveTo(ax, base - 2 * p.LineHeight());
  PrintAlpha(p);
  p.PrintLine(" = 2 x 0.0013");
  // Indented by the width of "a", in place of alpha, so that the equals signs stand under each
  // other.
  p.X(ax + p.TW("a"));
  p.PrintLine(" = 0.0026");
  p.X(ax + p.TW("a"));
  p.Print(" ");
  PrintApprox(p);
  PrintRedOnForm(p, " 0.003");
  // Goes on from the curve's base and not from the result lines beside it, whose last line was
  // left open.
  p.MoveTo(0, base + 2 + 1.3 * p.LineHeight());

  p.Tab(4);
  PrintInColor(p, c::green, "Case II");
  p.Print(":  Alpha Risk (");
  PrintAlpha(p);
  p.PrintLine("-risk) is Stated Explicitly in the problem.");
  p.Tab(8);
  PrintBlueOnForm(p, "Example");
  p.Print(":  ");
  p.Print("If control limits are set such that the ");
  p.Print("alpha risk ");
  p.Print("is ");
  PrintInColor(p, c::green, "5% ");
  p.Print("then");
  Comma(p);
  p.PrintLine(" by ");
  p.X(x1);
  p.Print("definition of alpha risk");
  Comma(p);
  p.PrintLine(" the probability of making a Type I error ");
  p.X(x1);
  p.Print("is ");
  PrintRedOnForm(p, "0.05", true);
  Gap(p, 5.0 / 16);
  p.Tab(4);
  PrintInColor(p, c::green, "Case III");
  p.PrintLine(":  Percentage of Sample Proportions to be included within the Control Limits  ");
  p.Tab(4);
  // Moves in by the width of the case's lead, so the second line starts under "Percentage".
  p.X(p.X() + p.TW("Case III:  "));
  p.PrintLine("for a Process that is In Control. ");
  p.Tab(8);
  PrintBlueOnForm(p, "Example");
  p.Print(":  ");
  p.Print("If control limits are set such that ");
  PrintInColor(p, c::green, "95% of the sample proportions will ", true);
  p.X(x1);
  p.Print("fall within the Control Limits if the process is in control");
  Comma(p);
  p.PrintLine(" this implies ");
  p.X(x1);
  p.Print("that ");
  // The rest of the 95%: 100% - 95% = 5% falls outside, and that share is the alpha risk of 0.05
  // printed below.
  PrintBlueOnForm(p, "5% ");
  p.Print("of the proportions will fall ");
  p.PrintLine("out side the control limits when the");
  p.X(x1);
  p.Print("process is in control.  Thus");
  Comma(p);
  p.PrintLine(" the alpha risk or probability of making ");
  p.X(x1);
  p.Print("a Type I error is ");
  PrintRedOnForm(p, "0.05", true);
  // Must stay the last step, after all texts of the page are printed. This page shows button 0,
  // the decision page button 2.
  PlaceInfoButton(ctx, 0,
                  {{1.0f, 90, 550, false},
                   {1.05f, 150, 520, true},
                   {1.25f, 90, 480, false},
                   {1.28f, 150, 380, true},
                   {1.6f, 115, 370, true}});
}

// Answers step 5 with a tail area: the question and the chart at the left, at the right the text,
// a sketch of the 2-sigma tails and the sum. The items on the right are placed from one another
// downwards, so a longer text pushes the sketch and the sum down.
void DrawDecisionMakingPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.SmallFont(true);
  p.MoveTo(0, 15 * p.YF());
  StepQuestion(p, "Step 5:",
               {"Based on the control limits established, what is ",
                "the probability that the production manager will ",
                "conclude that the process is out of control, when ",
                "the process is actually in control?"});
  ChartCaption(p, 100 * p.YF());
  // Mode 7 joins all nineteen samples. The ring on sample 18 is left out, as the page is neither
  // 15 nor 16.
  const PChartBox chart =
      DrawCircuitsChart(p, ctx.example, p.At(1.05f) ? 36 : 26, 125, 7, ctx.state.LecturePage);
  DrawExampleLimits(p, chart);

  const double x1 = DivideColumns(p);
  p.BodyFont();
  p.MoveTo(x1, 20 * p.YF());
  XLines(p, x1,
         {"A Type I error is the error of concluding ",
          "that the process is out of control when the ", "process is actually in control. "});
  p.EndLine();
  XLines(p, x1, {"The control limits are established with "});
  p.X(x1);
  p.Print("2-sigma control limits.  Thus");
  Comma(p);
  p.Print(" ");
  PrintZ(p);
  PrintInColor(p, ZColor(), " = 2 ");
  p.PrintLine("and the ");
  XLines(
      p, x1,
      {"probability that the production manager will ",
       "conclude that the process is out of control", "when the process is actually in control "});
  p.X(x1);
  p.Print("(i.e., make a Type I error) is ");
  // The two tails of the sketch added and rounded: 0.0228 + 0.0228 = 0.0456, about 0.046.
  PrintRedOnForm(p, "0.046");
  p.PrintLine(".  The ");
  XLines(p, x1, {"calculation is shown below. "});

  // The two-sigma sketch under the text.
  double x0 = 350 * p.XF();
  // Start of the curve by font factor. At 1.25 and 1.6 it is a fixed 380 pixels, otherwise scaled
  // by XF(). The lines below can still move it to the right, not to the left.
  if (p.At(1.05f)) x0 = 450 * p.XF();
  if (p.At(1.25f) || p.At(1.6f)) x0 = 380;
  if (p.At(1.28f)) x0 = 380 * p.XF();
  TailCurveSpec curve;
  curve.zLeft = "-2";
  curve.zRight = "2";
  curve.zColor = c::green;
  // The area between the mean and z = 2, which leaves 0.5 - 0.4772 = 0.0228 for each tail.
  curve.centralArea = "0.4772";
  curve.tailTextLeft = "0.0228";
  curve.tailTextRight = "0.0228";
  curve.labelPoints = (p.At(1.05f) || p.At(1.28f) || p.At(1.6f) ? 8.25 : 9.75 * p.FF()) / p.FF();
  // The left tail's text, which ends over step 30, starts a character into the column.
  {
    const platform::gui::FontSpec body = p.CurrentFont();
    p.FontSize(curve.labelPoints * p.FF());
    // Step 30 lies 30 / 2.25 = 13.3 pixels right of x0. The text ending there starts its own width
    // further left, and that start must stay one character inside the column.
    x0 = std::max(x0, x1 + p.TW(curve.tailTextLeft) + p.CharWidth() - 30 / 2.25);
    // Has to happen before base is worked out, since the line height used there should be that of
    // the body font.
    p.canvas().setFont(body);
  }
  x0 = std::max(x0, x1 + 3 * p.CharWidth());
  // Far enough under the text that its labels stand below the last line.
  const double base =
      std::max(p.Y() + 80 * p.YF() * (p.At(1.25f) || p.At(1.6f) ? 0 : 1) +
                   (p.At(1.25f) || p.At(1.6f) ? 10 + 3 * p.LineHeight() : 0),
               std::ceil(p.Y() + TailCurveHeadroom(p, curve) + 0.2 * p.LineHeight()));
  // base is the lower of two positions on the page: a fixed distance under the text, 80 * YF() or,
  // at 1.25 and 1.6, 10 pixels and three lines; or the headroom the curve's labels need plus 0.2
  // of a line.
  DrawTailAreaCurve(p, curve, x0, base);
  p.MoveTo(x1, base + 2 + 1.4 * p.LineHeight());
  p.Print("P(Type I error) = ");
  PrintInColor(p, c::green, "0.0228");
  p.Print(" + ");
  PrintInColor(p, c::green, "0.0228", true);
  // Sets the sum's equals sign under the one in the line above.
  p.X(x1 + p.TW("P(Type I error)"));
  p.Print(" = 0.0456 ");
  PrintApprox(p);
  PrintRedOnForm(p, " 0.046");
  PlaceInfoButton(ctx, 2,
                  {{1.0f, 290, 550, true},
                   {1.05f, 350, 640, true},
                   {1.25f, 280, 530, true},
                   {1.28f, 400, 660, false},
                   {1.6f, 320, 520, true}});
}

}  // namespace controlchart::pchart
