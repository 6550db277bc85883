// Lecture pages 15 to 20: the use of a control chart (definition and
// example), the Type I error (definition, example, decision making) and the
// application of mean charts.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/palette.h"
#include "platform/gui/screen.h"
#include "tutors/controlchart/sigmachart/lecture_pages.h"

namespace controlchart::sigma {

using namespace layout;
namespace c = pagecolor;
namespace gui = platform::gui;

namespace {

// Pixels of a length in twips on this screen.
double Twips(double twips) { return twips / (1440.0 / gui::screenMetrics().dpiY()); }

// Blue "UCL" and "LCL" beside the example limits, their ground right of
// the chart's axis at `axisX`.
void LimitLabels(PageSurface& p, double x, double uclY, double lclY, double axisX) {
  // The caller's font is kept and put back at the end, so the labels do not disturb the text that
  // follows. The colour is not kept: it is black on return, whatever it was before.
  const gui::FontSpec font = p.CurrentFont();
  p.SmallFont(true);
  p.Color(c::blue);
  p.MoveTo(x, uclY);
  PrintOnGrid(p, "UCL", axisX + 2);
  p.MoveTo(x, lclY);
  PrintOnGrid(p, "LCL", axisX + 2);
  p.Color(c::black);
  p.canvas().setFont(font);
}

// The bottom of an example chart's sample numbers.
double ChartFoot(const PageSurface& p, const ExampleChartBox& chart) {
  // The text height is that of the font set at the time of the call, so the caller must choose the
  // font for the following text first. With a bottom of 330 and a height of 16 the result is 330 +
  // 2 + 9.6 + 4 = 345.6.
  return chart.bottom + 2 + p.TH("0") * 0.6 + 4;
}

}  // namespace

// The page is a stack of text, chart and text again. Each part has a designed height, but is
// pushed down when the part above it reaches further, so longer wording or a larger font moves the
// rest along.
void DrawUsageDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  const double qx = p.X();
  p.Print("How do you use the ");
  PrintBlueOnForm(p, "Control Charts");
  p.Print(" once they are constructed?");
  UnderlineFrom(p, qx, p.X());
  TabLines(p, 4,
           {"The Control Chart is used to monitor the process.  The process output should be"});
  p.Tab(4);
  p.Print("sampled at successively selected time periods.  Each time a sample is selected");
  Comma(p);
  p.EndLine();
  TabLines(
      p, 4,
      {"the mean of the sample is calculated and plotted on the Control Chart.  If the sample"});
  p.Tab(4);
  p.Print("mean falls above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  Comma(p);
  p.PrintLine(" the");
  p.Tab(4);
  p.Print("process is deemed to be ");
  Quoted(p, c::red, "out of control");
  p.PrintLine(" and the production manager will");
  p.Tab(4);
  p.Print("investigate possible causes of the unusual sample (e.g., a bad batch of cement");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  p.Print("a sleepy operator");
  Comma(p);
  p.Print(" a new employee");
  Comma(p);
  p.PrintLine(" etc.).");

  // The number handed to the chart is before scaling by YF, which is why the pen's y is divided by
  // YF further down. Text ending at 200 with a line height of 16 and YF = 1 asks for 208, which
  // then wins over the designed 155.
  int top = 155;
  if (p.At(1.0f) || p.At(1.28f)) top = static_cast<int>(R(155 * p.YF()));
  if (p.At(1.05f)) top = 195;
  // The chart starts under the text above it.
  top = std::max(top, static_cast<int>(std::ceil((p.Y() + 0.5 * p.LineHeight()) / p.YF())));
  p.NoFill();
  const ExampleChartBox chart =
      DrawExampleChart(p, ctx.example, 150, top, 7, ctx.state.LecturePage);
  // The factors 8.3 and 12.6 give the heights of the two limits within the chart, and the same
  // pair is used on the two other pages with limit labels. UCL is then raised by 20 and LCL
  // lowered by 7 so that neither sits on its line.
  LimitLabels(p, 155 * p.P(), chart.top + 8.3 * chart.h - 20, chart.top + 12.6 * chart.h + 7,
              chart.left);
  // The lines come after the labels because the labels paint a ground of their own, which would
  // otherwise cut into a line already drawn.
  DrawExampleLimitLines(p, chart, chart.left, chart.left + 269 * p.P());

  double y = 400;
  if (p.At(1.0f) || p.At(1.28f)) y = (155 * p.YF() + 170) * p.YF();
  if (p.At(1.05f)) y = 380;
  if (p.At(1.6f)) y = 520;
  // The text goes under the chart's sample numbers.
  p.BodyFont();
  p.MoveTo(0, std::max(y, ChartFoot(p, chart)));
  p.Tab(4);
  p.Print("In step 4 of this module");
  Comma(p);
  p.PrintLine(" you will be given the results of the sampling at the next");
  TabLines(p, 4,
           {"three time periods.  For each of these samples you will be asked to decide whether",
            "the process is \"in control\" or \"out of control\"."});
  ctx.host.SetTitle("Control Chart:  Usage--Definition");
}

// The left column imitates the step 4 question with its answer already marked, and the right
// column explains the verdict for each of three samples. The chart is drawn last, back in the left
// column.
void DrawUsageExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double P = p.P();
  const double v = p.At(1.05f) ? 65 : 0;
  p.Divider(308 * P + v, 305 * P + v);
  p.SmallFont(true);

  // Left column: the step-4 question as the answer window asks it.
  const double X = p.XF(), Y = p.YF();
  // These places are in twips, 1440 to the inch. At 96 dpi one pixel is 15 twips, so with X = 1
  // the option circles are meant to stand at 113 and about 195.
  double x1 = Twips(1695 * X), x2 = Twips(2930 * X), oy = Twips(1290 * Y);
  if (p.At(1.05f)) {
    x1 = Twips(1755);
    oy = Twips(1310);
  }
  if (p.At(1.6f)) {
    x1 = Twips(1755 * X);
    oy = Twips(1510 * Y);
  }
  p.MoveTo(0, 0);
  p.EndLine();
  p.Print(" Step 4");
  PrintRedOnForm(p, "  If the sample taken at the next time period is", true);
  p.Y(p.Y() + Twips(20 * Y));
  // The right-hand texts keep their tab column unless that would run them
  // into the column divider.
  const double columnEnd = 305 * P + v - 6;
  // Only sets the pen; the caller prints the text next and must pass the same string here for the
  // fit to hold. If the column end is 299, the tab leads to 240 and the text is 80 wide, it would
  // end at 320, so it starts at 219 instead. Two blanks after the earlier text are kept even if
  // the end is then passed. An x smaller than before means the tab went on to a new line, and the
  // pen is taken back up by one.
  auto tabWithin = [&](int column, std::string_view text) {
    const double before = p.X();
    p.Tab(column);
    if (p.X() + p.TW(text) > columnEnd)
      p.MoveTo(std::max(before + p.TW("  "), columnEnd - p.TW(text)),
               p.Y() - (p.X() < before ? p.LineHeight() : 0));
  };
  p.Print(" Observations:");
  tabWithin(p.At(1.05f) ? 33 : ((p.At(1.0f) || p.At(1.28f)) ? 37 : 35), "Sample mean:");
  p.PrintLine("Sample mean:");
  p.Y(p.Y() + Twips(20));
  p.Print(" 15.10, 14.99, 15.09, 15.07, 15.09");
  tabWithin(p.At(1.6f) ? 38 : (p.At(1.05f) ? 36 : 40), "15.0680");
  PrintBlueOnForm(p, "15.0680", true);
  p.Y(p.Y() + Twips(20 * Y));
  // The line's top is kept because the circles and both option texts are placed by it after the
  // pen has moved on.
  const double questionY = p.Y();
  PrintRedOnForm(p, " Is the Process");
  const double r = Twips(90);
  // The option circles stand on the question's line (the designed height
  // follows the answer window's type, which differs from this surface's).
  (void)oy;
  const double circleY = questionY + p.TH("I") / 2;
  // The circle's left edge stays at least 4 pixels clear of the question. With x1 = 113, a
  // question ending at 120 and a radius of 6, the centre moves to 130.
  const double in = std::max(x1, p.X() + r + 4);
  // The second circle gives way in the same manner to the first option's words. From a centre at
  // 130 with words 55 wide it needs 130 + 6 + 4 + 55 + 12 + 8 = 215, which is beyond the designed
  // 195.
  const double out = std::max(x2, in + r + 4 + p.TW("In Control") + 2 * r + 8);
  p.SolidFill(c::white);
  p.Circle(in, circleY, r, c::black);
  p.Circle(out, circleY, r, c::black);
  p.SolidFill(c::black);
  // The dot of half the radius marks "Out of Control" as chosen, which suits the shown mean:
  // 15.0680 is above the upper limit of 15.018.
  p.Circle(out, circleY, Twips(45), c::black);
  p.SolidFill(c::white);
  p.NoFill();
  p.MoveTo(in + r + 4, questionY);
  p.Print("In Control");
  p.MoveTo(out + r + 4, questionY);
  p.PrintLine("Out of Control?");

  p.BodyFont();
  p.MoveTo(0, std::max(80 * Y, p.Y()));
  p.EndLine();
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:");

  // Right column: the three follow-up samples judged.
  p.SmallFont(true);
  const double xr = 310 * P + v + 4;
  p.MoveTo(xr, 0);
  p.EndLine();
  XLines(p, xr,
         {"In step 4 of this module, the question is repeated three",
          "times.  Each time you must determine whether the process",
          "is in control or out of control.  The results of the next",
          "3 samples for Tamsey Cola are shown below."});
  p.BodyFont();
  p.EndLine();
  const double xs = 315 * P + v, xm = 560 * P + v;
  // The observations carry their own leading blank, so only a comma is put between them. The flag
  // chooses the colour of the mean and nothing else.
  struct Block {
    const char* name;
    const char* obs[5];
    const char* mean;
    bool out;
  };
  // The means are written out and not calculated, so they must be kept in step with the
  // observations. For sample 2 the sum is 75.34, and 75.34 / 5 = 15.0680.
  const Block blocks[3] = {
      {"SAMPLE 1", {" 14.96", " 14.98", " 14.97", " 15.00", " 14.98"}, "14.9780", false},
      {"SAMPLE 2", {" 15.10", " 14.99", " 15.09", " 15.07", " 15.09"}, "15.0680", true},
      {"SAMPLE 3", {" 14.90", " 14.99", " 14.95", " 14.96", " 15.00"}, "14.9600", true}};
  for (int b = 0; b < 3; ++b) {
    const Block& k = blocks[b];
    p.X(xs);
    PrintBlueOnForm(p, k.name);
    At(p, xm, "Mean");
    p.EndLine();
    p.X(xs);
    for (int i = 0; i < 5; ++i) {
      p.Print(k.obs[i]);
      if (i < 4) Comma(p);
    }
    // The mean keeps its column unless the observations reach it.
    p.X(std::max(xm, p.X() + p.TW("  ")));
    PrintInColor(p, k.out ? c::red : c::blue, k.mean);
    p.EndLine();
    p.Y(p.Y() + 5);
    p.X(xs);
    // The explanation is chosen by the block's position and not by its flag: the first is within
    // the limits, the second above, the third below. Changing the order of the samples means
    // changing these branches too.
    if (b == 0) {
      p.Print("As  14.974 < ");
      PrintBlueOnForm(p, "14.9780");
      p.Print(" < 15.018 (i.e.");
      Comma(p);
      p.PrintLine(" the");
      p.X(xs);
      p.Print("sample mean is within the control limits)");
      Comma(p);
      p.EndLine();
      At(p, xs, "the process is deemed to be 'In Control'.");
    } else {
      p.Print("As ");
      PrintRedOnForm(p, k.mean);
      p.Print(b == 1 ? " > 15.018 (i.e." : " < 14.974 (i.e.");
      Comma(p);
      p.PrintLine(" the sample mean");
      p.X(xs);
      p.Print(b == 1 ? "falls above the upper control limit)"
                     : "falls below the lower control limit)");
      Comma(p);
      p.PrintLine(" the");
      At(p, xs, "process is deemed to be 'Out of Control'.");
    }
    p.EndLine();
    if (b < 2) p.Y(p.Y() + 0.5 * p.LineHeight());
  }

  p.SolidFill(c::white);
  // The pen is in the right column by now and says nothing about the left one, so the space taken
  // there is estimated as a fixed length plus 4.5 lines. At 96 dpi with Y = 1 and lines of 16 this
  // is 86 + 72 = 158, just over the least value of 155.
  const int top =
      std::max(155, static_cast<int>(std::ceil((Twips(1290 * Y) + 4.5 * p.LineHeight()) / Y)));
  const ExampleChartBox chart =
      DrawExampleChart(p, ctx.example, p.At(1.05f) ? 36 : 28, top, 7, ctx.state.LecturePage);
  p.NoFill();
  const double right = p.At(1.28f) ? 313 * P : (p.At(1.6f) ? 315 * P : 295 * P);
  p.SmallFont(true);
  // The small font is set before this call because the height of "U" must be that of the font
  // LimitLabels prints with. UCL then ends one pixel above its limit, and LCL starts two below its
  // own.
  LimitLabels(p, chart.left + 1, chart.top + 8.3 * chart.h - p.TH("U") - 1,
              chart.top + 12.6 * chart.h + 2, chart.left);
  // The limit lines may not cross the divider. Where At(1.28f) holds the wanted end is 313 * P,
  // and the cap of 303 * P stops it 2 * P short of the divider's 305 * P.
  DrawExampleLimitLines(p, chart, chart.left, std::min(right, 303 * P + v));
  ctx.host.SetTitle("Control Chart:  Usage--Example");
}

void DrawTypeOneDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  PrintUnderlinedQuestion(p, "Can you make a bad decision with a control chart?");
  p.Y(p.Y() + 0.3 * p.LineHeight());
  TabLines(p, 4, {"There are two types of errors which can be made when using control charts:"});
  p.Y(p.Y() + 0.25 * p.LineHeight());

  p.Tab(4);
  PrintMagentaOnForm(p, "Type I error");
  p.Print(":  Concluding that the process is \"out of control\" when it is actually");
  p.EndLine();
  p.Tab(4);
  p.Print("\"in control\".  The probability of making this error is represented by ");
  PrintMathSymbol(p, "a");
  p.Print(".  Thus");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  p.Print("this error is also called the \"");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk\", the \"alpha-risk\" or the \"producer's risk\".");
  p.EndLine();
  p.Tab(4);
  PrintBlueOnForm(p, "Type II error");
  p.PrintLine(":  Concluding that the process is \"in control\" when it is actually");
  p.Tab(4);
  p.Print("\"out of control\".  The probability of making this error is represented by ");
  PrintMathSymbol(p, "b");
  p.PrintLine(".");
  TabLines(p, 4, {"This probability is also referred to as the \"consumer's risk\"."});

  const double l = R(190 * p.XF()), r = R(120 * p.XF()), t = R(50 * p.YF());
  // The table is built around o, the line between its two rows, with t as the height of a row. At
  // least three lines are kept between the text and the table's top for the column headings: text
  // ending at 230 with lines of 16 and t = 50 gives 230 + 48 + 50 = 328, so the table begins at
  // 278.
  double o = R(((p.At(1.28f) || p.At(1.05f)) ? 325 : 265) * p.YF());
  o = std::max(o, p.Y() + 3 * p.LineHeight() + t);
  // Columns are the conclusion and rows are the reality, in control first in both. The yellow
  // cells are the two mistakes, lower left for Type II and upper right for Type I; the cyan cells
  // are the correct decisions and stay without text.
  p.FilledBox(l, o, l + r, o + t, c::paleYellow);
  p.FilledBox(l + r, o, l + 2 * r, o + t, c::paleCyan);
  p.FilledBox(l + r, o - t, l + 2 * r, o, c::paleYellow);
  p.FilledBox(l, o - t, l + r, o, c::paleCyan);
  const double tx = p.TW("x");
  p.MoveTo(l + 2 * tx, o + 5);
  PrintBlueOnForm(p, "Type II error");
  p.MoveTo(l + 6 * tx, o + 5 + p.LineHeight());
  p.Print("(");
  PrintMathSymbol(p, "b");
  p.Print(")");
  p.MoveTo(l + r + 2 * tx, o - t + 5);
  PrintMagentaOnForm(p, "Type I error");
  p.MoveTo(l + r + 6 * tx, o - t + 5 + p.LineHeight());
  p.Print("(");
  PrintMathSymbol(p, "a");
  p.Print(")");

  p.Underline(true);
  // The common heading is centred on the line between the columns, one text height above the two
  // column headings, which are centred on their own columns.
  p.MoveTo(l + r - p.TW("Conclusion") / 2, o - t - 2 * p.TH("X"));
  p.Print("Conclusion");
  p.Underline(false);
  p.MoveTo(l + r / 2 - p.TW("In  Control") / 2, o - t - p.TH("X"));
  p.Print("In Control");
  p.MoveTo(l + 1.5 * r - p.TW("Out of Control") / 2, o - t - p.TH("X"));
  p.Print("Out of Control");
  p.Underline(true);
  p.MoveTo(l - 0.9 * r, o - t - (p.At(1.05f) ? 1.5 : 0.5) * p.LineHeight());
  p.Print("Reality");
  p.Underline(false);
  p.MoveTo(l - r + 4, o - t / 2 - p.TH("I") / 2);
  p.Print("In Control");
  p.MoveTo(l - r + 4, o + t / 2 - p.TH("O") / 2);
  p.Print("Out of Control");
  p.NoFill();
  // The outline and the inner lines come after the coloured cells, which would otherwise cover
  // parts of them, and with the fill off so that the frame leaves the cells and their words
  // visible.
  p.Box(l, o - t, l + 2 * r, o + t, c::black);
  p.Line(l, o, l + 2 * r, o, c::black);
  p.Line(l + r, o - t, l + r, o + t, c::black);

  p.SmallFont();
  p.MoveTo(0, o + t + 0.5 * p.LineHeight());
  p.Tab(4);
  const double noteX = p.X();
  PrintRedOnForm(p, "Note");
  p.PrintLine(
      ":  The wider the control limits, the less likely it is that a Type I error will be made.");
  XLines(p, noteX + p.TW("Note:  "),
         {"However, control limits that are too wide make it more likely to conclude that the",
          "process is in control when it is not (a Type II error)."});
  ctx.host.SetTitle("Type I error--Definition");
}

void DrawTypeOneExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  ControlPlace button;
  button.top = 90 * p.YF();
  button.left = 550 * p.XF();
  if (p.At(1.05f)) {
    button.left = 590 * p.XF();
    button.top = 120 * p.YF();
  }
  if (p.At(1.28f)) {
    button.left = 480 * p.P();
    button.top = 125 * p.YF();
  }
  ctx.host.ShowControl(PageControl::InfoButton, 0, button);

  p.BodyFont();
  p.MoveTo(0, 0.5 * p.TH("x"));
  UnderlinedAtTab(p, 4, "What is the Probability of Making a Type I Error? ");
  p.Y(std::max(p.Y(), 2 * p.TH("x")));
  CaseHeading(p, "Case I");
  p.PrintLine(":  Control Limits are given in terms of distance from the Center Line.");
  // The returned x is where the example's words begin. It serves as the left edge for the
  // following lines of all three cases, although the later calls of ExampleLead ignore their
  // result, so the lead must keep the same width in each case.
  const double x1 = ExampleLead(p);
  p.Print("If Control Limits are set at ");
  PrintInColor(p, c::green, "3 standard deviations ");
  p.PrintLine("above and");
  p.X(x1);
  p.Print("below the center line (i.e., ");
  PrintInColor(p, c::green, "3-sigma control limits)");
  Comma(p);
  p.Print(" then ");
  p.Color(c::blue);
  PrintMathSymbol(p, "z");
  p.Color(c::black);
  p.Print(" = ");
  PrintBlueOnForm(p, "3");
  p.PrintLine(" and");
  p.X(x1);
  p.Print("the probability of making a Type I error is ");
  PrintRedOnForm(p, "0.003");
  p.PrintLine(".");

  TailCurveSpec s;
  s.zLeft = "-3";
  s.zRight = "3";
  s.zColor = c::green;
  // 0.4987 is the area under the standard normal curve between the middle and z = 3. One half of
  // the curve holds 0.5, so each tail keeps 0.5 - 0.4987 = 0.0013.
  s.centralArea = "0.4987";
  s.tailTextLeft = "0.5 - 0.4987 =0.0013";
  s.tailTextRight = "0.5 - 0.4987 = 0.0013";
  s.labelPoints = p.At(1.28f) ? 8.25 : 0;
  const double x0 = 125 * p.XF() * p.XF();
  const double base = p.Y() + 80 * p.YF();
  // The curve starts far enough to the right for the left tail's text to fit on the page. A text
  // 130 wide needs 134, which wins over an x0 of 125.
  const double lastX = DrawTailAreaCurve(p, s, std::max(x0, p.TW(s.tailTextLeft) + 4), base);
  // alpha = 2 x 0.0013 = 0.0026, approximately 0.003, right of the curve.
  if (p.At(1.28f)) p.FontSize(8.25 * p.FF());
  // The difference of the two widths is the length of " = 0.0013", so the sum for alpha begins
  // that much further right than two characters past the curve. With a curve ending at 400,
  // characters of 7 and widths of 140 and 80 it starts at 474.
  const double ex =
      lastX + 2 * p.CharWidth() + p.TW("0.5 - 0.4987 = 0.0013") - p.TW("0.5 - 0.4987");
  p.MoveTo(ex, base - 0.9 * p.LineHeight());
  PrintMathSymbol(p, "a");
  p.Print(" = 2 x 0.0013");
  // The second line stands a line lower, and lower still by what the
  // approximately-equal sign reaches above its line.
  p.MoveTo(ex + p.TW("a"), base - 0.9 * p.LineHeight() + p.LineHeight() + SymbolRise(p, "="));
  p.Print(" = 0.0026 ");
  PrintMathSymbol(p, "=");
  p.Print(" ");
  PrintRedOnForm(p, "0.003");
  p.BodyFont();
  // The body font is set first so that the height used here is that of the text to come. The pen
  // leaves room for the z values under the curve.
  p.MoveTo(0, base + 2 + 1.3 * p.TH("X"));

  CaseHeading(p, "Case II");
  p.Print(":  Alpha Risk (");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk) is stated explicitly in the problem.");
  ExampleLead(p);
  p.Print("If control limits are set such that the ");
  PrintInColor(p, c::green, "alpha risk ");
  p.Print("is ");
  PrintInColor(p, c::green, "5% ");
  p.Print("then");
  Comma(p);
  p.EndLine();
  p.X(x1);
  p.Print("by definition of alpha risk");
  Comma(p);
  p.Print(" the probability of making a Type I error is ");
  PrintRedOnForm(p, "0.05");
  p.PrintLine(".");
  p.Y(p.Y() + 0.4 * p.LineHeight());

  CaseHeading(p, "Case III");
  p.PrintLine(":  Control limits are given as the percentage of sample means to be included");
  p.Tab(4);
  // The heading's own words are measured from the tab, so the wrapped line hangs under the text
  // after "Case III:" and not under the heading.
  const double hang = p.X() + p.TW("Case III:  ");
  XLines(p, hang,
         {"within the Control Limits for a process that is In Control (i.e., confidence level)."});
  ExampleLead(p);
  p.Print("If control limits are set such that ");
  PrintInColor(p, c::green, "95% of the sample means will ");
  p.PrintLine("fall within");
  p.X(x1);
  p.Print("the Control Limits if the process is in control");
  Comma(p);
  p.Print(" this implies that ");
  // The 5% is the rest of 100 - 95, and as a probability it is the 0.05 printed at the end of the
  // case.
  PrintInColor(p, c::green, "5% ");
  p.PrintLine("of the");
  XLines(p, x1, {"means will fall outside the control limits when the process is in control."});
  p.X(x1);
  p.Print("Thus");
  Comma(p);
  p.Print(" the alpha risk or probability of making a Type I error is ");
  PrintRedOnForm(p, "0.05");
  p.PrintLine(".");
  ctx.host.SetTitle("Type I error--Example");
}

// The left column repeats the step 5 question above the example chart, and the right column argues
// the answer. No sum is needed: the risk of 5% is itself the probability asked for, 0.05.
void DrawDecisionMakingPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double P = p.P();
  const double r = p.At(1.05f) ? 50 : 0;
  p.Divider(307 * P + r, 305 * P + r);

  p.SmallFont(true);
  p.MoveTo(0, 0);
  p.EndLine();
  p.Tab(2);
  PrintRedOnForm(p, "Step 5", true);
  TabLines(
      p, 2,
      {"Based on the control limits established, what is",
       "the probability that the production manager will",
       "conclude that the process is \"out of control\" when", "it is actually \"in control\"?"});

  const double x = 310 * P + r + 4;
  p.BodyFont();
  p.MoveTo(x, 0);
  p.EndLine();
  p.X(x);
  p.Print("A ");
  PrintBlueOnForm(p, "Type I error");
  p.PrintLine(" is the error of concluding");
  XLines(p, x, {"that the process is \"out of control\" when it is", "actually \"in control\"."});
  p.EndLine();
  XLines(p, x, {"The control limits were established with an"});
  p.X(x);
  PrintMathSymbol(p, "a");
  p.Print("-risk of 5%.  By definition");
  Comma(p);
  p.Print(" the ");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk is");
  XLines(p, x, {"the probability of making a Type I error."});
  p.EndLine();
  p.X(x);
  p.Print("Thus");
  Comma(p);
  p.PrintLine(" the probability that the production");
  XLines(p, x, {"manager will conclude that the process is"});
  p.X(x);
  p.Print("\"out of control\"");
  Comma(p);
  p.PrintLine(" when the process is");
  XLines(p, x, {"actually \"in control\" (i.e., make a"});
  p.X(x);
  p.Print("Type I error) is ");
  PrintRedOnForm(p, "0.05");
  p.PrintLine(".");

  p.NoFill();
  // The top is a fixed 125 here, since the text above the chart is a fixed heading and four lines.
  // More lines in the question would need a larger number.
  const ExampleChartBox chart =
      DrawExampleChart(p, ctx.example, p.At(1.05f) ? 36 : 28, 125, 7, ctx.state.LecturePage);
  const double right = p.At(1.28f) ? 313 * P : (p.At(1.6f) ? 315 * P : 295 * P);
  p.SmallFont(true);
  LimitLabels(p, chart.left + 1, chart.top + 8.3 * chart.h - p.TH("U") - 1,
              chart.top + 12.6 * chart.h + 2, chart.left);
  // As on the usage example page the lines stop 2 * P before the divider's 305 * P + r at the
  // latest. The cap must contain the same r that moved the divider.
  DrawExampleLimitLines(p, chart, chart.left, std::min(right, 303 * P + r));
  ctx.host.SetTitle("Type I error--Example");
}

namespace {

// One small bell curve of page 20; returns its middle's x.
double SmallBell(PageSurface& p, double x0, double base, const QColor& shade) {
  // The curve is drawn in 150 steps of 1 / 2.25 pixel, so it is about 67 pixels wide and 50 high.
  // Step 76 is the top, where the exponent is 0 and f = 1. At step 1 the distance is 75 / 22.5 =
  // 3.33 standard deviations and the height only about 0.2 pixel, so the ends meet the base line
  // without a visible jump.
  double px = x0, py = base;
  double middle = x0;
  for (int j = 1; j <= 150; ++j) {
    const double f = std::exp(-0.5 * std::pow((j - 1 - 75) / 22.5, 2));
    const double x = x0 + j / 2.25, y = base - 50 * f;
    if (j < 76 && j % 4 == 0) {
      p.DrawWidth(2);
      p.Line(x, y + 2, x, base + 2, shade);
      p.DrawWidth(1);
    } else if (j > 76 && j % 4 == 0) {
      p.DrawWidth(2);
      // The right half is painted white and not left empty, because the bells overlap and the
      // earlier one would show through.
      p.Line(x, y + 1.5, x, base + 2, c::white);
      p.DrawWidth(1);
    }
    // The first step only sets the starting point; there is no earlier point on the curve to join
    // it to.
    if (j > 1) p.Line(px, py, x, y, c::black);
    // Step 76 is in neither half, so it gets the black middle line instead of a fill. Its x, about
    // 33.8 to the right of x0, is what the caller receives.
    if (j == 76) {
      p.Line(x, y, x, base + 2, c::black);
      middle = x;
    }
    px = x;
    py = y;
  }
  p.Line(x0, base + 2, px, base + 2, c::black);
  return middle;
}

// The mean's shift marked on a curve: the path of the mean, the arrow and the labels.
void ShiftMarks(PageSurface& p, double h, double y, bool sudden) {
  const double X = p.XF(), Y = p.YF();
  // The path of the unchanged mean runs parallel to the row of bells: six steps of 30 * X to the
  // left and 25 * Y down make 180 and 150. A change to the spacing of the bells in
  // DrawApplicationPage has to be carried over here.
  p.Line(h + 30, y - 23, h + 30 - 180 * X, y - 23 + 150 * Y, c::black);
  if (sudden) {
    // A sudden shift keeps its full size, so the red path stays 40 pixels to the right of the
    // black one over its whole length.
    p.Line(h + 70, y - 23, h + 70 - 180 * X, y - 23 + 150 * Y, c::red);
  } else if (p.At(1.6f)) {
    p.Line(h + 70, y - 23, h + 69 - 160 * X, y - 23 + 115 * Y, c::red);
  } else if (p.At(1.25f) || p.At(1.28f)) {
    p.Line(h + 70, y - 23, h + 55 - 160 * X, y - 23 + 120 * Y, c::red);
  } else {
    // For a gradual shift the red path runs towards the black one. With X = Y = 1 it ends at (h -
    // 110, y + 97), where the black line is at about h - 114, so the gap of 40 has shrunk to about
    // 4.
    p.Line(h + 70, y - 23, h - 110, y + 97, c::red);
  }
  p.SmallFont();
  p.MoveTo(h + 74, y - 15);
  PrintRedOnForm(p, "Mean");
  p.DrawStyle(gui::DrawStyle::Dot);
  p.Line(h + 30, y - 23, h + 30, y - 43, c::black);
  p.Line(h + 70, y - 23, h + 70, y - 43, c::black);
  p.DrawStyle(gui::DrawStyle::Solid);
  p.Line(h + 30, y - 38, h + 70, y - 38, c::black);
  // Both ends of the measuring line get an arrow head pointing outward. h + 50 is the middle, so
  // the left end's strokes run to the right and the right end's to the left.
  for (double end : {h + 30.0, h + 70.0}) {
    const double dir = end > h + 50 ? -1 : 1;
    p.Line(end, y - 38, end + 4 * dir, y - 42, c::black);
    p.Line(end, y - 38, end + 4 * dir, y - 34, c::black);
  }
  const double up = p.At(1.6f) ? 40 : (p.At(1.05f) ? 59 : 53);
  // The word stays at least 2 pixels above the measuring line even with a taller font. With Y = 1
  // and up = 53 the designed distance is 15; a text height of 14 asks for 16, and the word starts
  // at y - 54.
  p.MoveTo(h + 35, y - 38 - std::max(up * Y - 38, p.TH("S") + 2));
  PrintRedOnForm(p, "Shift");
  p.BodyFont();
}

}  // namespace

void DrawApplicationPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double X = p.XF(), Y = p.YF();
  p.BodyFont();
  UnderlinedAtTab(p, 4, "What type of variation does the mean chart detect?");
  p.Tab(4);
  p.PrintLine("Mean charts detect many nonrandom occurrences in a process.  Two examples are");
  TabLines(p, 4, {"shown below."});

  // A gradual shift (curves 1 to 5) and a sudden one (curves 6 to 10).
  const double drop = std::max(0.0, p.Y() + 55 - 115 * Y);
  double h1 = 0, y1 = 0, h6 = 0, y6 = 0;
  // The bells go from back to front, each one further left and lower, so that a later bell covers
  // part of the one before it. Counting downward would turn the overlap around.
  for (int k = 1; k <= 5; ++k) {
    const double base = (25 * k + 90) * Y + drop;
    const double h = SmallBell(p, (190 - 30 * k) * X, base, c::teal);
    if (k == 1) {
      h1 = h;
      y1 = base;
    }
  }
  for (int k = 6; k <= 10; ++k) {
    double extra = 0;
    // The last two bells are moved to the right, and this break in the row is the sudden shift. In
    // unscaled numbers bell 8 starts at 410, and bell 9 at 420 with the extra 40 instead of at
    // 380.
    if (k >= 9) extra = p.At(1.6f) ? 25 : ((p.At(1.25f) || p.At(1.28f)) ? 33 : 40);
    const double base = (25 * k - 35) * Y + drop;
    const double h = SmallBell(p, (650 - 30 * k + extra) * X, base, c::magenta);
    if (k == 6) {
      h6 = h;
      y6 = base;
    }
  }
  // The marks start from the rearmost bell of each row, whose middle and base were kept in the
  // loops. They wait until all the bells are drawn, or the white halves would paint over the
  // paths.
  ShiftMarks(p, h1, y1, false);
  ShiftMarks(p, h6, y6, true);

  // Two small control charts under the curves.
  const double d = std::max(255 * Y, (25 * 10 - 35) * Y + drop + 20);
  for (int chart = 0; chart < 2; ++chart) {
    const double left = (chart == 0 ? 25 : 325) * X;
    const double right = left + 220 * X;
    p.FilledBox(left, d, right, d + 60 * Y, c::silver);
    p.Line(left, d, right, d, c::black);
    p.DrawStyle(gui::DrawStyle::Dot);
    p.Line(left, d + 30 * Y, right, d + 30 * Y, c::black);
    p.DrawStyle(gui::DrawStyle::Solid);
    p.Line(left, d + 60 * Y, right, d + 60 * Y, c::black);
    p.SmallFont();
    p.MoveTo(right - p.TW("UCL"), d - p.TH("U") - 1);
    p.Print("UCL");
    p.MoveTo(right - p.TW("LCL"), d + 60 * Y + 1);
    p.Print("LCL");
    // The chart's caption starts under the "LCL" that stands below the chart.
    const double captionTop = std::max(d + 75 * Y, d + 60 * Y + 2 + p.LineHeight());
    const QColor colour = chart == 0 ? c::teal : c::purple;
    for (int j = 1; j <= 5; ++j) {
      const double x = left + 30 * X * j;
      // The left chart's dots climb evenly from the centre by 6.5 * Y each, ending 4 * Y below the
      // upper limit: 30, 23.5, 17, 10.5, 4. The right chart's first two lie on the centre and the
      // other three at 10, which shows the jump.
      const double y = chart == 0 ? d + 30 * Y - 6.5 * Y * (j - 1) : d + (j <= 2 ? 30 : 10) * Y;
      p.SolidFill(colour);
      p.Circle(x, y, 2, c::black);
    }
    p.NoFill();
    // The first caption is moved 20 to the left where At(1.05f) holds. The lower bound of 2 at the
    // XLines call below keeps it on the page when the scaled margin is small.
    const double tx = left - (chart == 0 && p.At(1.05f) ? 20 : 0);
    p.MoveTo(tx, captionTop);
    if (chart == 0)
      XLines(p, std::max(tx, 2.0),
             {"Mean Charts will detect gradual shifts in the",
              "mean as shown above.  This might occur as", "a machine part begins to wear out."});
    else
      XLines(p, tx,
             {"Mean Charts will detect a sudden shift in the",
              "mean.  This might be caused by an accident,",
              "a defective component, a broken machine, etc."});
  }
  p.BodyFont();
  ctx.host.SetTitle("Application of Dira Zorovu:  Rirur izi Zuziz");
  // Paging forward ends with this page, so the button is switched off here. The other draw
  // functions leave its state alone.
  ctx.host.EnableNextPage(false);
}

}  // namespace controlchart::sigma
