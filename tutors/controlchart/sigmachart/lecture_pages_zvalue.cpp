// Lecture pages 11 to 14: the z value (definition and example) and the worked
// example's control limits (solution and plotting).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/gridfile.h"
#include "platform/gui/palette.h"
#include "platform/gui/screen.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"
#include "tutors/controlchart/sigmachart/lecture_pages.h"

namespace controlchart::sigma {

using namespace layout;
namespace c = pagecolor;
namespace gui = platform::gui;

namespace {

// The tail-area curve of alpha .05 (pages 11 and 13).
TailCurveSpec FivePercentCurve(const QColor& zColor, bool endLabel) {
  // Describes the two-sided 5% curve once for both pages. The marks lie evenly about 240 (60 and
  // 420), and the areas must agree with each other: .475 in the middle half plus .025 in its tail
  // make the .5 on one side of the mean. The caller chooses the z colour.
  TailCurveSpec s;
  s.leftMark = 60;
  s.rightMark = 420;
  s.zLeft = "-1.96";
  s.zRight = "1.96";
  s.zColor = zColor;
  s.centralArea = ".475";
  s.alpha = ".05";
  s.halfAlpha = " = .025";
  // Page 11 asks for these two labels. Page 13 passes false, so both fields keep the defaults of
  // TailCurveSpec.
  if (endLabel) {
    s.endZ = "1.96";
    s.alphaAtStart = ".05";
  }
  return s;
}

// The print position under a tail-area curve's labels.
void BelowCurve(PageSurface& p, double base) { p.MoveTo(0, base + 2 + 1.3 * p.TH("X")); }

}  // namespace

// Prints three ways of arriving at z, from top to bottom, with the 5% curve between the second and
// the third. The information button is placed only after the curve is drawn, because at one font
// factor its position depends on where the curve's labels end.
void DrawZValueDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  ControlPlace button;
  // The fields of the place are optional: at factors not tested here both stay unset, and at 1.05
  // only the left edge is given. The adjustment after the curve dereferences left, so this
  // assignment has to stay under the same 1.05 test.
  if (p.At(1.05f)) button.left = 450 * p.XF();
  if (p.At(1.28f)) {
    button.left = 490 * p.XF();
    button.top = 225 * p.YF();
  }
  if (p.At(1.6f)) {
    button.left = 440 * p.XF();
    button.top = 170 * p.YF();
  }

  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  // The start of the heading is kept before printing, since the underline is drawn afterwards from
  // here to wherever the pen then stands.
  const double qx = p.X();
  p.Print("What is the ");
  PrintMathSymbol(p, "z");
  p.Print(" value?");
  UnderlineFrom(p, qx, p.X());

  CaseHeading(p, "Case I");
  p.PrintLine(":  Control Limits are given in terms of distance from the center line.");
  // This x is the left edge for continuation lines in all three cases. The later calls of
  // ExampleLead drop their result and count on the same indent.
  const double x1 = ExampleLead(p);
  p.Print("If control limits are set at ");
  PrintInColor(p, c::green, "3 standard deviations ");
  p.PrintLine("above and");
  p.X(x1);
  p.Print("below the center line (i.e., 3-sigma control limits)");
  Comma(p);
  p.Print(" then ");
  // PrintMathSymbol has no colour argument, so the page colour is set before it and put back to
  // black for the text that follows.
  p.Color(c::red);
  PrintMathSymbol(p, "z");
  p.Color(c::black);
  p.Print(" = ");
  PrintRedOnForm(p, "3");
  p.PrintLine(".");
  p.EndLine();

  CaseHeading(p, "Case II");
  p.Print(":  Alpha Risk (");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk) is stated explicitly in the Problem.");
  ExampleLead(p);
  p.Print("If control limits are set such that the ");
  PrintInColor(p, c::green, "alpha risk ");
  p.PrintLine("(probability of");
  p.X(x1);
  p.Print("making a Type I error) is ");
  PrintInColor(p, c::green, "5%");
  Comma(p);
  p.Print(" then the ");
  PrintMathSymbol(p, "z");
  p.PrintLine("-value can be determined");
  p.X(x1);
  p.PrintLine("from the standard normal table as follows:");

  // The base line of the curve is set 4.5 text heights below the pen to leave room for the drawing
  // above it. BelowCurve later continues from the same value.
  const double base = p.Y() + 4.5 * p.TH("A");
  // The count must be taken before the curve is drawn: the loop below then measures just the
  // extents added by the curve and skips the page text printed earlier.
  const std::size_t beforeCurve = p.TextExtents().size();
  DrawTailAreaCurve(p, FivePercentCurve(c::red, true), 15 * p.TW("X") * p.XF(), base);
  // At 1.05 the curve's labels reach the button's place beside the curve:
  // the button stands right of them.
  if (p.At(1.05f)) {
    double labelsRight = 0;
    for (std::size_t i = beforeCurve; i < p.TextExtents().size(); ++i)
      labelsRight = std::max(labelsRight, p.TextExtents()[i].rect.right());
    // The button moves only to the right. With left at 470 and the labels ending at 480.3, the
    // edge is rounded up to 481 and becomes 491; labels ending at 450 would leave it at 470.
    button.left = std::max(*button.left, std::ceil(labelsRight) + 10);
  }
  ctx.host.ShowControl(PageControl::ZValueInfoButton, -1, button);
  // The pen is set from base, not from where the curve drawing left it, so Case III starts at the
  // same distance below the curve whatever was drawn last.
  BelowCurve(p, base);

  CaseHeading(p, "Case III");
  p.PrintLine(":  Percentage of sample means to be included within the control limits for");
  p.Tab(4);
  // The wrapped line is indented by the measured width of the heading text, so it follows the
  // current font instead of a fixed column.
  p.X(p.X() + p.TW("Case III:  "));
  p.PrintLine("a process that is in control.");
  ExampleLead(p);
  // Case III leads to the same z as Case II: 95% inside leaves 5% outside, which is .025 in each
  // tail, hence 1.96.
  p.Print("If control limits are set such that ");
  PrintInColor(p, c::green, "95% of the sample means will ");
  p.PrintLine("fall");
  XLines(p, x1, {"within the control limits and 5% of the means will fall outside the"});
  p.X(x1);
  p.Print("control limits when the process is in control (i.e., the ");
  PrintInColor(p, c::green, "alpha risk");
  p.EndLine();
  p.X(x1);
  p.Print("is ");
  PrintInColor(p, c::green, ".05");
  p.Print(")");
  Comma(p);
  p.Print(" then ");
  p.Color(c::red);
  PrintMathSymbol(p, "z");
  p.Color(c::black);
  p.Print(" = ");
  PrintRedOnForm(p, "1.96");
  p.PrintLine(".");
  ctx.host.SetTitle("Contol Limits - Z-Value-Definition");
}

// Stacks three tail-area curves for different alpha risks, with an information button beside each,
// and closes with a note on reading z. Buttons and curves are placed by separate tables that have
// to be kept in step.
void DrawZValueExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // The tests run one after another without else, so a later match overwrites an earlier one and
  // the first value serves factors that match none.
  double left = 530 * p.XF();
  if (p.At(1.0f)) left = 500 * p.XF();
  if (p.At(1.05f)) left = 495 * p.XF();
  if (p.At(1.25f)) left = 555;
  if (p.At(1.28f)) left = 510 * p.XF();
  if (p.At(1.6f)) left = 400 * p.XF();
  // Each top lies 80 units above the base of the curve with the same index (40 against 120, 140
  // against 220, 240 against 320). The shift moves all three together, for example to 30, 130 and
  // 230 at 1.28.
  const double tops[3] = {40, 140, 240};
  const double shift = p.At(1.28f) ? -10 : (p.At(1.05f) ? -5 : 0);
  for (int i = 0; i < 3; ++i) {
    ControlPlace place;
    place.left = left;
    place.top = (tops[i] + shift) * p.YF();
    ctx.host.ShowControl(PageControl::InfoButton, i, place);
  }

  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  const double qx = p.X();
  p.Print("Finding the ");
  PrintMathSymbol(p, "z");
  p.Print("-value for various ");
  PrintMathSymbol(p, "a");
  p.Print("-risks:");
  UnderlineFrom(p, qx, p.X());

  struct Curve {
    int mark;
    const char* z;
    const char* central;
    const char* alpha;
    const char* half;
    double base;
  };
  // In each row the central area and the half alpha add up to .5, as in .48 + .02. A changed alpha
  // therefore needs new z, central and half values as well.
  const Curve curves[3] = {{60, "2.575", ".495", ".01", " = .005", 120},
                           {80, "2.05", ".48", ".04", " = .02", 220},
                           {120, "1.645", ".45", ".10", " = .05", 320}};
  double bottom = 0;
  for (const Curve& k : curves) {
    TailCurveSpec s;
    s.leftMark = k.mark;
    // Mirrors the left mark about 240: 60 gives 420, 80 gives 400 and 120 gives 360. A larger
    // alpha has a smaller z, so its marks move inward.
    s.rightMark = 480 - k.mark;
    s.zLeft = std::string("-") + k.z;
    s.zRight = k.z;
    s.zColor = c::red;
    s.centralArea = k.central;
    s.alpha = k.alpha;
    s.halfAlpha = k.half;
    s.endZ = k.z;
    s.alphaAtStart = k.alpha;
    DrawTailAreaCurve(p, s, 190 * p.XF(), k.base * p.YF());
    // After the loop this holds the base of the last row, and the note is printed under it. The
    // lowest curve must therefore stay last in the table.
    bottom = k.base * p.YF();
  }
  BelowCurve(p, bottom);

  p.SmallFont();
  if (!p.At(1.6f)) p.Y(p.Y() + 0.3 * p.LineHeight());
  p.Tab(4);
  const double noteX = p.X();
  PrintRedOnForm(p, "Note");
  p.Print(":  The ");
  PrintMathSymbol(p, "z");
  p.PrintLine("-value represents the number of standard deviations");
  // Measured after SmallFont is set, so the following lines of the note start under the text after
  // "Note:" in the font really used.
  const double aligned = noteX + p.TW("Note:  ");
  XLines(p, aligned, {"the control limits will be set above and below the mean."});
  p.X(aligned);
  p.Print("If, for example, ");
  PrintMathSymbol(p, "a");
  p.PrintLine(" = .01, the control limits will be set at");
  XLines(p, aligned, {"2.575 standard deviations above and below the mean."});
  ctx.host.SetTitle("Contol Limits - Z-Value-Example");
}

// Left column: the question and the table of standard deviations, added up while it is printed.
// Right column: the formulas, then the average worked out from that sum, then the curve for alpha
// .05. The left column has to run first because the right one uses its total.
void DrawLimitsExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double P = p.P();
  // The same offset goes into the divider and the left edges of the right column's text, so they
  // shift together.
  const double O = p.At(1.05f) ? 50 : 0;
  p.SmallFont(true);
  p.Divider(305 * P + O, 305 * P + O);

  // Left column: the question and the table of standard deviations.
  p.MoveTo(0, 0);
  p.EndLine();
  UnderlinedAtTab(p, 2, "Example");
  TabLines(p, 2, {"For the Tamsey Cola example presented"});
  p.Tab(2);
  p.Print("earlier");
  Comma(p);
  p.PrintLine(" find the");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.PrintLine(" (Step 2), and the");
  p.Tab(8);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.PrintLine(" (Step 3).");
  p.EndLine();
  p.Tab(11);
  p.Print("Sample");
  p.Tab(31);
  p.PrintLine("Sample");
  p.Tab(11);
  p.Print("Number");
  p.Tab(25);
  p.PrintLine("Standard Deviation");
  Single sum = 0;
  for (int i = 1; i <= 15; ++i) {
    // Samples 1 to 15 are read at second index 3 to 17. The text that is printed is also the text
    // that is converted and added, so the total agrees with the figures on the page.
    const std::string sd = ctx.example.text(8, i + 2);
    p.Tab(14);
    p.Print(std::to_string(i));
    p.Tab(32);
    p.PrintLine(sd);
    sum += static_cast<Single>(Val(sd));
  }
  p.Tab(30);
  p.Line(p.X(), p.Y() + 1, p.X() + 60 * p.XF(), p.Y() + 1, c::black);
  p.MoveTo(0, p.Y() + 3);
  p.Tab(6);
  // The sum sign needs another font, size and height. The row's y is kept so that the label after
  // it returns to the original line once SmallFont is restored.
  const double rowY = p.Y();
  p.FontName("Symbol");
  p.FontSize(12 * p.FF());
  p.Y(rowY - 0.2 * p.LineHeight());
  p.Print("\xE5");
  p.SmallFont(true);
  p.Y(rowY);
  p.Print(" Standard Deviations  = ");
  p.Tab(32);
  // The rounded text is kept because the fraction in the right column shows it again as its
  // numerator.
  const std::string sumText = Format(sum, "0.0000");
  p.PrintLine(sumText);

  // Right column: the formulas, the legend and the example's numbers.
  const double x1 = R(320 * P + O);
  p.BodyFont();
  p.MoveTo(x1, 10 + 0.7 * p.TH("X"));
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "UCL");
  p.Print(")");
  // Remembers where the first equals sign goes. The second formula moves out to this x if its name
  // is shorter, but is never pulled back over its own text.
  const double equalsX = p.X();
  p.Print("  = ");
  PrintControlLimitFormula(p, "UCL");
  p.EndLine();
  p.EndLine();
  p.Y(p.Y() + (p.At(1.0f) ? 0.6 : 0.8) * p.LineHeight());
  p.X(x1);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "LCL");
  p.Print(")");
  p.X(std::max(p.X(), equalsX));
  p.Print("  = ");
  PrintControlLimitFormula(p, "LCL");
  p.EndLine();
  p.Y(p.Y() + 0.8 * p.LineHeight());

  At(p, x1, "where");
  p.EndLine();
  p.Y(p.Y() + 0.25 * p.LineHeight());
  const double tx = x1 + 20 * P;
  // Prints one legend symbol in its colour and restores black. The text then starts at tx, or 2
  // units after the symbol if that is wider, so the entries line up without overlapping. The key
  // "X" selects the double-bar symbol.
  auto symbol = [&](const QColor& color, std::string_view key) {
    p.X(x1);
    p.Color(color);
    if (key == "X")
      PrintXDoubleBarSymbol(p);
    else
      PrintMathSymbol(p, key);
    p.Color(c::black);
    p.X(std::max(p.X() + 2, tx));
  };
  symbol(gui::qbColor(13), "s");
  p.PrintLine("= Average of the sample standard");
  At(p, tx, "  deviations.");
  p.EndLine();
  symbol(gui::qbColor(2), "z");
  p.Print("= Value from ");
  PrintMathSymbol(p, "z");
  p.PrintLine(" - table.");
  symbol(gui::qbColor(3), "X");
  p.PrintLine("= Mean of the sample means.");
  p.Y(p.Y() + 0.5 * p.LineHeight());

  // s-bar = (sum of standard deviations) / (# of Samples), its " =  " at a
  // column right of the legend's symbols.
  const double column = std::ceil((tx + p.TW("s  ")) / p.TW("X"));
  p.X(tx);
  p.Y(p.Y() + 0.6 * p.LineHeight());
  PrintSBarFormula(p, static_cast<int>(column), true);
  p.EndLine();
  p.Y(p.Y() + 1.3 * p.LineHeight());
  p.X(tx);
  p.Color(gui::qbColor(13));
  PrintMathSymbol(p, "s");
  p.Color(c::black);
  p.Print("  =  ");
  PrintStackedFraction(p, sumText, "15");
  // Lowers the pen by 3 mm scaled by YF, turned into pixels through 25.4 mm per inch: at 96 dpi
  // and a factor of 1 this is about 11.3 pixels.
  p.Y(p.Y() + 3 * p.YF() * platform::gui::screenMetrics().dpiY() / 25.4);
  p.Print("  =  ");
  // Divides the unrounded sum, so only the result is rounded. The count of 15 is also written in
  // the table loop and in the fraction. The plotting page prints 0.0252 as fixed text and does not
  // take it from here.
  p.PrintLine(Format(sum / 15, "0.0000"));
  p.Y(p.Y() + 0.9 * p.LineHeight());

  p.SmallFont(true);
  const double xs = 310 * P + O + 6;
  p.X(xs);
  p.PrintLine("The production manager wants to set the control");
  p.X(xs);
  p.Print("limits such that the ");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk is .05.");
  p.X(xs);
  p.Print("Thus, ");
  p.Color(c::green);
  PrintMathSymbol(p, "z");
  p.Color(c::black);
  p.Print(" = ");
  PrintInColor(p, c::green, "1.96");
  p.PrintLine(".");

  double x0 = 345 * p.XF();
  if (p.At(1.05f) || p.At(1.28f)) x0 = 480 * p.XF();
  if (p.At(1.6f)) x0 = 385 * p.XF();
  const double base = p.Y() + (p.At(1.6f) ? 4 : 4.2) * p.TH("X");
  // The z labels are green to match the 1.96 in the sentence above.
  DrawTailAreaCurve(p, FivePercentCurve(c::green, false), x0, base);
  ctx.host.SetTitle("Control Limits--Example");
}

// Draws the example chart with both limits on the left and puts the numbers into the formulas on
// the right. Those numbers are literals, so a change to the example data does not reach them.
void DrawLimitsPlottingPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double P = p.P();
  const double e = p.At(1.05f) ? 30 : 0;
  p.BodyFont();
  p.Divider(309 * P + e, 305 * P + e);

  p.SmallFont(true);
  p.MoveTo(0, 25);
  p.Tab(5);
  p.Print("Step 2");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Upper Control Limit?", true);
  p.Tab(5);
  p.Print("Step 3");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Lower Control Limit?", true);
  p.BodyFont();
  p.MoveTo(0, 60);
  p.EndLine();
  p.EndLine();
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:");

  // The fill applies to the chart's drawing and is switched off straight after it, before the
  // limit labels and lines are drawn.
  p.SolidFill(c::white);
  const ExampleChartBox chart =
      DrawExampleChart(p, ctx.example, p.At(1.05f) ? 40 : 29, 125, 2, ctx.state.LecturePage);
  p.NoFill();
  p.SmallFont(true);
  p.Color(c::blue);
  // The labels stand outside the band between the limits: UCL above its level, LCL below. With top
  // 100, h 20 and a text height of 15, UCL starts at 100 + 166 - 15 - 1 = 250 and LCL at 100 + 252
  // + 2 = 354.
  p.MoveTo(270 * P, chart.top + 8.3 * chart.h - p.TH("U") - 1);
  PrintOnGrid(p, "UCL");
  p.MoveTo(270 * P, chart.top + 12.6 * chart.h + 2);
  PrintOnGrid(p, "LCL");
  p.Color(c::black);
  DrawExampleLimitLines(p, chart, p.At(1.05f) ? 40 * P : 36 * P,
                        p.At(1.05f) ? 40 * P + 269 * P : 295 * P);

  // Right column: the example's numbers put into the formulas.
  const double x2 = 315 * P + e;
  p.BodyFont();
  p.MoveTo(x2, 0);
  p.EndLine();
  p.X(x2);
  p.Print("Now");
  Comma(p);
  p.EndLine();
  p.Y(p.Y() + 0.4 * p.LineHeight());
  struct Value {
    QColor color;
    const char* key;
    const char* value;
  };
  const Value values[] = {{gui::qbColor(13), "s", "0.0252"},
                          {c::green, "z", "1.96"},
                          {c::teal, "X", "14.996"},
                          {c::navy, "n", "5"}};
  for (const Value& v : values) {
    p.X(x2 + 50 * P);
    p.Color(v.color);
    if (std::string_view(v.key) == "X")
      PrintXDoubleBarSymbol(p);
    else
      PrintMathSymbol(p, v.key);
    p.Color(c::black);
    // Lines up the equals signs at a common x unless a symbol is wider than the 10 units reserved
    // for it.
    p.X(std::max(p.X(), x2 + 60 * P));
    p.Print(" = ");
    if (std::string_view(v.key) == "n") {
      PrintInColor(p, c::navy, "sample size");
      p.Print(" = ");
    }
    PrintInColor(p, v.color, v.value);
    p.EndLine();
  }
  p.Y(p.Y() + 0.4 * p.LineHeight());
  p.X(x2);
  p.Print("Thus");
  Comma(p);
  p.EndLine();
  p.Y(p.Y() + 0.4 * p.LineHeight());

  const double x3 = 400 * P + e;
  // Both passes share one layout; the name decides the heading, the sign, the length of the root's
  // bar and the result.
  for (const char* which : {"UCL", "LCL"}) {
    const bool upper = std::string_view(which) == "UCL";
    p.X(x2);
    PrintBlueOnForm(p, upper ? "Upper Control Limit" : "Lower Control Limit");
    p.Print("(");
    PrintBlueOnForm(p, which);
    p.Print(")");
    p.Print(upper ? "  =  " : " =  ");
    PrintControlLimitFormula(p, which);
    p.EndLine();
    p.EndLine();
    p.Y(p.Y() + 0.5 * p.LineHeight());
    // = 14.996 +/- 1.96 (0.0252) over the square root of 5.
    const double y = p.Y();
    p.X(x3);
    p.Print("= ");
    PrintInColor(p, c::teal, "14.996 ");
    p.Print(upper ? "+ " : "- ");
    PrintInColor(p, c::green, "1.96");
    const double fx = p.X() + p.CharWidth();
    const double ruleY = y + 0.5 * p.TH("X");
    const double ruleW = p.TW(" 00.0252");
    // Centres the numerator over the rule by half the difference in width: a rule of 60 and a text
    // of 50 give an offset of 5. It sits one text height above the rule.
    p.MoveTo(fx + (ruleW - p.TW("(0.0252)")) / 2, ruleY - p.TH("X"));
    p.Print("(");
    PrintInColor(p, gui::qbColor(13), "0.0252");
    p.Print(")");
    p.Line(fx, ruleY, fx + ruleW, ruleY, c::black);
    const double rootW = 6 * p.XF() + p.TW("5");
    const double rx = fx + (ruleW - rootW - 15 * p.XF() + p.TW("5")) / 2;
    const double ry = ruleY + 0.6 * p.TH("X");
    // The root's bar stands clear above the digit's top.
    const double digitTop = ruleY + 2;
    const double barY = std::min(ry + 4 * p.YF() - 14 * p.YF() + 0.2 * p.TH("X"),
                                 digitTop + p.Ascent() - p.CapHeight() - 2);
    // The root is one connected stroke: a short way down, up to the bar, then along it. LineTo
    // continues from the previous end point, so these three calls must keep their order.
    p.Line(rx, ry, rx + 3 * p.XF(), ry + 4 * p.YF(), c::black);
    p.LineTo(rx + 6 * p.XF(), barY, c::black);
    p.LineTo(rx + 6 * p.XF() + (upper ? 15 : 13) * p.XF(), barY, c::black);
    p.MoveTo(rx + 8 * p.XF(), digitTop);
    PrintInColor(p, c::navy, "5");
    // Goes back to the y saved at the start of the row, because the pen is now inside the
    // fraction's denominator.
    p.MoveTo(x3, y + 1.6 * p.LineHeight());
    p.Print("= ");
    // Worked out: 1.96 x 0.0252 / 2.236 is about 0.0221, so 14.996 gives 15.018 above and 14.974
    // below.
    PrintRedOnForm(p, upper ? "15.018" : "14.974");
    p.EndLine();
    p.Y(p.Y() + 0.5 * p.LineHeight());
  }
  ctx.host.SetTitle("Control Limits--Plotting");
}

}  // namespace controlchart::sigma
