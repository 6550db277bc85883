// Lecture pages 6 to 10: the Center Line (definition and example) and the
// control limits (definition, graphical representation, formulas).
#include <algorithm>
#include <string>

#include "platform/forms/gridfile.h"
#include "platform/gui/palette.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"
#include "tutors/controlchart/sigmachart/lecture_pages.h"

namespace controlchart::sigma {

using namespace layout;
namespace c = pagecolor;
namespace gui = platform::gui;

// The page is laid out by the pen: each helper draws its symbol or coloured words where the last
// run stopped, and the next Print goes on from there. The calls must therefore stay in reading
// order.
void DrawCenterLineDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  const double qx = p.X();
  p.Print("What is the Center Line for a Mean Chart ( ");
  PrintXBarSymbol(p);
  p.Print(" - chart)?");
  // The title holds a drawn x bar, which is not plain text, so the underline's length comes from a
  // plain wording with X in its place. Change the title and this string together, or the rule ends
  // short of the text or beyond it.
  UnderlineFrom(p, qx, qx + p.TW("What is the Center Line for a Mean Chart (X chart)? "));
  p.Tab(4);
  p.Print("The ");
  PrintBlueOnForm(p, "Center Line ");
  p.PrintLine("for a Mean chart is a measure of the central tendency of the");
  p.Tab(4);
  p.Print("process.  It is often represented by the symbol ");
  PrintXDoubleBarSymbol(p);
  p.PrintLine(" (x double bar).  Although this");
  p.Tab(4);
  p.Print("notation may seem overly complicated");
  Comma(p);
  p.PrintLine(" it is merely an extension of the symbol for");
  p.Tab(4);
  p.Print("the sample mean (");
  PrintXBarSymbol(p);
  p.Print(").  Essentially");
  Comma(p);
  p.Print(" the Center Line (denoted as ");
  PrintXDoubleBarSymbol(p);
  p.PrintLine(") is the mean of the");
  TabLines(p, 4, {"sample means."});
  p.EndLine();
  p.Tab(4);
  p.Print("To find the Center Line");
  Comma(p);
  p.PrintLine(" calculate the mean of each sample and then average the sample");
  p.Tab(4);
  p.Print("means.  Symbolically");
  Comma(p);
  p.EndLine();
  p.EndLine();
  p.EndLine();

  // Center Line = x double bar = (sum of mean x) / (# of Samples), the
  // fraction's rule at the middle of the line.
  p.Tab(25);
  // Both values are taken while the body font is still set. The fraction below changes fonts
  // several times and LineHeight changes with them, so the rule's height and the way back to the
  // text rest on these two. With y0 = 200 and lh = 16 the rule stands at 208.
  const double y0 = p.Y();
  const double lh = p.LineHeight();
  PrintBlueOnForm(p, "Center Line");
  p.Print("  =    ");
  p.Color(gui::qbColor(3));
  PrintXDoubleBarSymbol(p);
  p.Color(c::black);
  p.Print("  =    ");
  const double fx = p.X();
  const double ruleY = y0 + lh / 2;
  p.Font("Symbol", 20 * p.FF());
  // The numerator mixes a 20 point sign with 13 point words. Its top is worked out again after
  // each font change, as the rule less that font's line height less 1, so both pieces end one
  // pixel above the rule.
  p.MoveTo(fx, ruleY - p.LineHeight() - 1);
  p.Print("\xE5");
  p.Font("Times New Roman", 13 * p.FF(), false, true);
  p.Y(ruleY - p.LineHeight() - 1);
  p.Print("  mean x");
  const double numEnd = p.X();
  p.Font("Arial", 13 * p.FF());
  // The "#" is printed in Arial and the words after it in Times New Roman, so the denominator's
  // two widths are taken under two fonts.
  const double denWidth = p.TW("#");
  p.Font("Times New Roman", 13 * p.FF());
  // The rule must cover the wider of numerator and denominator. If fx is 300, the numerator ends
  // at 380 and the denominator needs 10 + 60, the rule runs to max(380, 370) = 380.
  const double ruleEnd = std::max(numEnd, fx + denWidth + p.TW(" of Samples"));
  p.Line(fx, ruleY, ruleEnd, ruleY, c::black);
  p.Font("Arial", 13 * p.FF());
  p.MoveTo(fx + (ruleEnd - fx - denWidth - p.TW(" of Samples")) / 2, ruleY + 1);
  p.Print("#");
  p.Font("Times New Roman", 13 * p.FF());
  p.Print(" of Samples");
  const double below = ruleY + 1 + p.LineHeight();
  p.BodyFont();
  // The denominator reaches below the text line it belongs to, so the pen goes to the lower of the
  // two bottoms before the next paragraph.
  p.MoveTo(0, std::max(below, y0 + lh));
  p.EndLine();

  p.Tab(4);
  p.PrintLine("where");
  Gap(p, 0.5);
  p.Tab(8);
  p.Print("\"mean x\" is the mean of the sample at time period x");
  Comma(p);
  p.PrintLine(" and");
  p.Tab(8);
  p.Print("\"");
  // Only the face changes for the "#", and the second FontName call puts the sentence's face back.
  // Leave that call out and the rest of the page is set in Arial.
  p.FontName("Arial");
  p.Print("#");
  p.FontName("MS Sans Serif");
  p.PrintLine(" of Samples\" represents the total number of samples in the initial");
  p.Tab(8);
  p.PrintLine("sampling.");
  ctx.host.SetTitle("Center Line:  Definition");
}

void DrawCenterLineExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double P = p.P();
  // Where At(1.05f) holds, the divider and the right column's texts move 80 to the right, which
  // gives the left column the extra room. New items in the right column need the same O added.
  const double O = p.At(1.05f) ? 80 : 0;
  p.BodyFont();
  p.Divider(310 * P + O, 305 * P + O);

  const double x0 = R(315 * P + O);
  p.MoveTo(x0, 10);
  p.Print("To find the ");
  PrintBlueOnForm(p, " Center Line");
  Comma(p);
  p.PrintLine(" calculate the");
  At(p, x0, "average of the 15 sample means.");
  p.EndLine();
  Gap(p, 12.0 / 16);
  p.X(x0);
  PrintCenterLineFormula(p, true);
  p.EndLine();
  Gap(p, 5.0 / 16);

  // The table of the 15 sample means from the example grid.
  p.SmallFont(true);
  const double shift = p.At(1.05f) ? 20 : 0;
  const double numberRight = 410 * P + O;
  // The column of means takes the 20 of shift on top of O, while the sample numbers take O alone.
  // With P = 1 the means start at 480, or at 580 where At(1.05f) holds.
  const double meanX = 480 * P + O + shift;
  At(p, 370 * P + O, "Sample Number");
  p.X((p.At(1.6f) ? 479 : 470) * P + O + shift);
  p.Print(" Mean ");
  PrintXBarSymbol(p);
  p.EndLine();
  for (int i = 1; i <= 15; ++i) {
    const std::string n = std::to_string(i);
    // Subtracting the number's own width makes the column flush right, so "9" and "15" end at the
    // same x.
    At(p, numberRight - p.TW(n), n);
    // The means are read from the grid's index 7, with the second index running from 3 for sample
    // 1 to 17 for sample 15.
    At(p, meanX, ctx.example.text(7, i + 2));
    p.EndLine();
  }
  const double ruleY = p.Y() + 1;
  p.Line(meanX - 10 * P, ruleY, meanX - 10 * P + (p.At(1.05f) ? 30 * P + O : 65 * P), ruleY,
         c::black);
  p.MoveTo(numberRight - p.TW("Total") / 2, ruleY + 3 * P);
  p.Print("Total");
  // The total is fixed text and is not summed from the grid above. The same holds for the result:
  // 224.9360 / 15 = 14.9957, shown as 14.996 here and again in the left column. Other example data
  // would need all of these strings changed by hand.
  At(p, meanX - 5 * P, "224.9360");
  p.EndLine();
  p.BodyFont();
  p.Y(p.Y() + 10 * p.YF());
  p.EndLine();

  p.X(x0);
  PrintBlueOnForm(p, "Center Line");
  p.Print("  =  ");
  const double fractionBottom = PrintStackedFraction(p, "224.9360", "15");
  p.EndLine();
  // The result's line starts under the fraction's denominator.
  p.Y(std::max(p.Y() + 0.4 * p.LineHeight(), fractionBottom));
  // Starting at x0 plus the width of "Center Line" puts this equals sign straight under the one of
  // the line above, which follows those very words.
  p.X(x0 + p.TW("Center Line"));
  p.Print("  =  ");
  PrintRedOnForm(p, "14.996");

  // Left column: the step's question and the example chart.
  p.SmallFont(true);
  // The right column is finished and the pen goes back to the top for the left one. From here on
  // the places are absolute, so nothing depends on where the right column ended.
  p.MoveTo(0, 25);
  p.Tab(5);
  p.Print("Step 1");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Center Line?");
  p.BodyFont();
  p.MoveTo(0, p.At(1.05f) ? 50 * p.YF() : 60);
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:");
  p.SolidFill(c::white);
  DrawExampleChart(p, ctx.example, p.At(1.05f) ? 38 : 29, 100, 2, ctx.state.LecturePage);
  p.NoFill();

  p.BodyFont();
  p.MoveTo(0, 288 * p.YF());
  p.Tab(5);
  PrintBlueOnForm(p, "Center Line");
  p.Print(" = ");
  PrintRedOnForm(p, "14.996");
  p.PrintLine(".");
  p.SmallFont(true);
  p.Tab(2);
  PrintRedOnForm(p, "Note");
  p.PrintLine(":  While working the problems in this");
  TabLines(p, 2,
           {"module you may copy and paste the sample", "means into a spreadsheet or statistics",
            "package: highlight the values, press Ctrl+C,", "then position the cursor in the other",
            "package and press Ctrl+V."});
  // Despite its name this is the top of the sentence "Center Line = 14.996.", which was placed at
  // the same 288 * YF. The arrow runs from there up into the chart, so the two numbers must move
  // together.
  const double noteTop = 288 * p.YF() + 2;
  p.Line(65 * P, noteTop, 45 * P, 200 * p.YF(), c::black);
  DrawArrowHead(p, 65 * P, noteTop, 45 * P, 200 * p.YF(), 0);
  p.BodyFont();
  ctx.host.SetTitle("Center Line:  Example");
}

void DrawLimitsDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  PrintUnderlinedQuestion(p, "What are Upper and Lower Control Limits?");
  p.EndLine();
  p.Tab(4);
  p.Print("The ");
  PrintBlueOnForm(p, "Upper and Lower Control limits");
  p.PrintLine(" represent the boundaries between variation");
  TabLines(p, 4,
           {"which is random or typical for the process and variation which is non-random or",
            "unusual for the process."});
  p.EndLine();
  p.Tab(4);
  p.Print("Assuming the sample means of the process are approximately normal");
  Comma(p);
  p.PrintLine(" we would");
  TabLines(p, 4,
           {"expect 99.7% of the means to fall within three standard deviations of the Center Line",
            "(the mean of the process) if the process is in control.  Thus"});
  // "Thus" ends the line above; its comma and the rest follow.
  p.Y(p.Y() - p.LineHeight());
  p.Tab(4);
  // The pen has been put back on the line that TabLines just ended, and its x is rebuilt from the
  // tab plus the width of that line's text. The string must match the last entry above word for
  // word, or the comma lands on "Thus" or away from it.
  p.X(p.X() + p.TW("(the mean of the process) if the process is in control.  Thus"));
  Comma(p);
  p.PrintLine(" if we set our control");
  p.Tab(4);
  p.Print("limits at three standard deviations above or below the Center Line (the process mean)");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  PrintInColor(p, c::green, "a sample mean which falls within those boundaries");
  p.Print(" would be considered ");
  PrintInColor(p, c::green, "typical or random");
  p.PrintLine(".");
  p.EndLine();
  p.Tab(4);
  p.Print("However");
  Comma(p);
  PrintInColor(p, c::purple, " a sample mean which falls either above or below the boundaries");
  p.PrintLine(" would be");
  p.Tab(4);
  p.Print("considered ");
  PrintInColor(p, c::purple, "unusual or non-random");
  Comma(p);
  // The .3% is what 99.7% leaves over, 100 - 99.7, and counts both sides of the limits together.
  p.PrintLine(" since it would happen only .3% of the time if the");
  p.Tab(4);
  p.Print("process is in control.  If a sample mean falls above or below the control limits");
  Comma(p);
  p.EndLine();
  p.Tab(4);
  p.Print("the process is assumed to be ");
  Quoted(p, c::purple, "out of control");
  p.PrintLine(".");
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "If 3 sigma control limits are used");
  // The red sentence goes on through a comma and two further lines written by plain calls, so the
  // colour is set by hand and stays until black is set after "in control".
  p.Color(c::red);
  Comma(p);
  p.EndLine();
  p.Tab(4);
  p.PrintLine("there is a .3% chance that the sample mean will be above or below the control");
  p.Tab(4);
  p.Print("limits when the process is in control");
  p.Color(c::black);
  p.Print(".  This is called making a ");
  PrintRedOnForm(p, "Type I error");
  p.PrintLine(".  You");
  TabLines(p, 4,
           {"can adjust the probability of making a Type I error by adjusting the number of",
            "standard deviations that the Control Limits are set above or below the Center Line."});
  ctx.host.SetTitle("Control Limits--Definition");
}

void DrawLimitsGraphicalPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double X = p.XF(), Y = p.YF();
  const bool f105 = p.At(1.05f);
  p.BodyFont();
  DrawSidewaysNormalRozur(p, static_cast<int>(R(250 * X)), static_cast<int>(R(100 * Y)));
  p.NoFill();
  p.DrawWidth(2);

  const double boxLeft = (f105 ? 30 : 50) * X, boxWidth = (f105 ? 195 : 175) * X;
  const double textX = f105 ? 44 * X : (p.At(1.28f) ? 55 * X : 60 * X);
  // Draws one green note on a tail of the curve. The upper box sends its pointer down from the
  // lower right corner, the lower box sends it up from the upper right corner. With X = Y = 1 the
  // right edge is 50 + 175 or 30 + 195, both 225, and the upper pointer runs from (225, 100) to
  // (250, 125), reaching the x given to the curve.
  auto tailBox = [&](double top, bool upper) {
    p.Box(boxLeft, top, boxLeft + boxWidth, top + 75 * Y, c::green);
    const double cornerY = upper ? top + 75 * Y : top;
    p.Line(boxLeft + boxWidth, cornerY, boxLeft + boxWidth + 25 * X,
           cornerY + (upper ? 25 : -25) * Y, c::green);
    p.MoveTo(textX, top + 6 * Y);
    p.Print("Unusual");
    Comma(p);
    p.PrintLine(" more than 3");
    XLines(p, textX, {"standard deviations", upper ? "above the mean." : "below the mean."});
  };
  tailBox(25 * Y, true);

  const double midLeft = (f105 ? 35 : 55) * X, midTop = 180 * Y;
  p.Box(midLeft, midTop, midLeft + 75 * X, midTop + (f105 ? 50 : 40) * Y, c::blue);
  const double typX = f105 ? 45 * X : 65 * X;
  p.MoveTo(typX, midTop + 2 * Y);
  p.Print("Typical");
  Comma(p);
  p.EndLine();
  At(p, f105 ? 45 * X : 75 * X, "99.7%");
  p.DrawWidth(1);
  const double ax = (f105 ? 110 : 130) * X + (midLeft + 75 * X > (f105 ? 110 : 130) * X ? 0 : 0);
  // The arrows start on the blue box's right edge, 55 + 75 = 130 or 35 + 75 = 110 in unscaled
  // numbers. The y of 200 is 20 below the box's top, which is half its height when that is 40.
  const double sx = std::max(ax, midLeft + 75 * X), sy = 200 * Y;
  p.Line(sx, sy, sx + 40 * X, sy - 40 * Y, c::blue);
  DrawArrowHead(p, sx, sy, sx + 40 * X, sy - 40 * Y, 9);
  p.Line(sx, sy, sx + 40 * X, sy + 40 * Y, c::blue);
  DrawArrowHead(p, sx, sy, sx + 40 * X, sy + 40 * Y, 9);

  // The boxes and their pointers are drawn with width 2 and the arrows with width 1, so the width
  // is raised again for the last box and then put back.
  p.DrawWidth(2);
  tailBox(300 * Y, false);
  p.DrawWidth(1);
  ctx.host.SetTitle("Control Limits--Graphical Representation");
}

void DrawLimitsFormulasPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.BodyFont();
  p.Tab(4);
  const double qx = p.X();
  p.Print("How do you find the Upper and Lower Control Limits for a Mean Chart ( ");
  PrintXBarSymbol(p);
  p.Print(" - Chart)?");
  UnderlineFrom(p, qx, p.X());
  p.Tab(4);
  p.Print("The following formulas are used to calculate the ");
  PrintBlueOnForm(p, "Upper and Lower Control Limits", true);
  p.Tab(4);
  PrintBlueOnForm(p, "for the Mean Chart");
  Comma(p);
  p.PrintLine(" when the sample standard deviation is used in estimating");
  TabLines(p, 4, {"process variation:"});
  p.EndLine();

  const int nameTab = p.At(1.05f) ? 14 : 16;
  const int formulaTab = p.At(1.6f) ? 41 : ((p.At(1.25f) || p.At(1.28f)) ? 40 : 39);
  for (const char* which : {"UCL", "LCL"}) {
    // The comparison goes through string_view because == on two char pointers would compare
    // addresses and not the letters.
    const bool upper = std::string_view(which) == "UCL";
    p.Tab(nameTab);
    PrintBlueOnForm(p, upper ? "Upper Control Limit" : "Lower Control Limit");
    p.Print(" (");
    PrintBlueOnForm(p, which);
    p.Print(")");
    p.Tab(formulaTab);
    p.Print("= ");
    // The formula is built around the current line and needs more height than one line of text,
    // hence the three line ends after it.
    PrintControlLimitFormula(p, which);
    p.EndLine();
    p.EndLine();
    p.EndLine();
    if (!upper && p.At(1.05f)) p.EndLine();
  }
  p.Tab(4);
  p.PrintLine("where");
  const double textX = 17 * p.CharWidth();
  auto entry = [&](const QColor& color, std::string_view key) {
    p.Tab(nameTab);
    p.Color(color);
    if (key == "X")
      PrintXDoubleBarSymbol(p);
    else
      PrintMathSymbol(p, key);
    p.Color(c::black);
    // The symbols differ in width, so the pen is moved on to one common x and the equals signs
    // line up. A symbol that already reaches past textX keeps its own end and is not written over.
    p.X(std::max(p.X(), textX));
  };
  entry(gui::qbColor(13), "s");
  p.PrintLine(" = Average of the sample standard deviations.");
  Gap(p, 0.5);
  entry(gui::qbColor(2), "z");
  p.Print(" = Value from the ");
  PrintMathSymbol(p, "z");
  p.PrintLine("-table (standard normal table).");
  Gap(p, 0.5);
  entry(gui::qbColor(3), "X");
  p.Print(" = ");
  PrintBlueOnForm(p, "Center Line");
  p.PrintLine(" = Mean of the sample means.");
  Gap(p, 0.5);
  entry(gui::qbColor(1), "n");
  p.PrintLine(" = Size of the sample taken at each time period.");
  p.EndLine();

  p.SmallFont();
  p.Tab(4);
  const double noteX = p.X();
  PrintRedOnForm(p, "Note");
  p.Print(":  The ");
  const double y = p.Y();
  // The symbol is lifted by a fifth of a text height except where At(1.6f) holds. The saved y is
  // set again afterwards, so the rest of the sentence stays on its line.
  if (!p.At(1.6f)) p.Y(y - 0.2 * p.TH("a"));
  PrintMathSymbol(p, "z");
  p.Y(y);
  p.PrintLine(
      " - value represents the number of standard deviations that the control limits are set "
      "above");
  // The second line hangs under the words that follow "Note:  ", measured from the x at which the
  // note began.
  At(p, noteX + p.TW("Note:  "), "and below the Center Line.");
  ctx.host.SetTitle("Control Limits--Formulas");
}

}  // namespace controlchart::sigma
