// Lecture pages 8 to 18: the control limits (definition, picture, formulas,
// the worked example, plotting, usage), examining new samples, the Type I
// error, decision making and the applications of range charts.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/gridfile.h"
#include "shell/stats/normal_curve.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/lecture_pages.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

namespace c = pagecolor;

// A question at a column, a line drawn under it from its first to its last character.
void UnderlinedQuestion(PageSurface& p, int column, std::string_view text) {
  p.Tab(column);
  // The underline needs the x of both ends, and the right end is read before EndLine, which leaves
  // the line. The rule is then drawn at the Y that holds after EndLine, under the text.
  const double x0 = p.X();
  p.Print(text);
  const double x1 = p.X();
  p.EndLine();
  p.Line(x0, p.Y(), x1, p.Y());
}

// Commas inside running text go through this helper, so the pages split a sentence into a part
// before the comma, Comma(p), and a part after it. Keep that split when the wording changes.
void Comma(PageSurface& p) { PrintRaisedComma(p); }

// The colour follows from the subscript, so a caller passes just 3 or 4 and the same factor has
// the same colour wherever it is drawn through here.
void D(PageSurface& p, int subscript) { PrintDFactor(p, subscript, FactorColour(subscript)); }
void RBar(PageSurface& p) { PrintRBar(p, c::magenta); }

// The vertical line between a page's halves; the print position stays where it was.
void Divider(PageSurface& p, double x) {
  const double x0 = p.X(), y0 = p.Y();
  p.Divider(x, x);
  p.MoveTo(x0, y0);
}

// Writes UCL and LCL one text height above their lines. UCL stands at the range 0.129, which is
// 2.11 x 0.061 = 0.12871 rounded as on page 12; LCL is 0 for this example, so its label sits at
// the chart's bottom edge. The value is a literal: if the example's ranges change, it must change
// with the figures on pages 12 and 14.
void LimitLabels(PageSurface& p, const RangeChartBox& chart, double x) {
  p.Color(c::blue);
  p.MoveTo(x, chart.ValueY(0.129) - p.TH());
  PrintOnGrid(p, "UCL", chart.left + 2);
  p.MoveTo(x, chart.bottom - p.TH());
  PrintOnGrid(p, "LCL", chart.left + 2);
  // Text printed later takes the current colour, so black is put back before returning.
  p.Color(c::black);
}

// The lines are broken by hand to fit the width. PrintAt leaves the position on the line so that a
// comma or coloured words can follow, while LineAt and PrintLine end it.
void Page8(PageSurface& p) {
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("What are Upper and Lower Control Limits?");
  p.Underline(false);
  p.EndLine();
  PrintAt(p, 4, "The ");
  PrintBlueOnForm(p, "Upper and Lower Control limits");
  p.PrintLine(" represent the boundaries between variation ");
  Lines(p, 4,
        {"which is random or typical for the process and variation which is non-random or ",
         "unusual for the process.  "});
  p.EndLine();
  PrintAt(p, 4, "Assuming the sample ranges of the process are approximately normal");
  Comma(p);
  p.PrintLine(" we would ");
  LineAt(p, 4,
         "expect 99.7% of the ranges to fall within three standard deviations of the Center Line");
  PrintAt(p, 4, "(the average range of the process) if the process is in control.  Thus");
  Comma(p);
  p.PrintLine(" if we set our  ");
  PrintAt(p, 4, "control limits at three standard deviations above or below the Center Line");
  Comma(p);
  // The last argument true ends the line after the coloured text, which is why the next call sets
  // the column again.
  PrintInColor(p, c::green, " a sample ", true);
  p.Tab(4);
  PrintInColor(p, c::green, "range which falls within those boundaries");
  Comma(p);
  p.Print(" would be considered ");
  PrintInColor(p, c::green, "typical or random");
  p.PrintLine(".");
  p.EndLine();
  PrintAt(p, 4, "However");
  Comma(p);
  PrintInColor(p, c::purple, " a sample range which falls either above or below the boundaries");
  Comma(p);
  p.PrintLine(" would");
  PrintAt(p, 4, "be considered ");
  PrintInColor(p, c::purple, "unusual or non-random");
  Comma(p);
  p.PrintLine(" since it would happen only .3% of the time ");
  PrintAt(
      p, 4,
      "if the process is in control.  If a sample range falls above or below the control limits");
  Comma(p);
  p.EndLine();
  PrintAt(p, 4, "the process is assumed to be \"");
  PrintInColor(p, c::purple, "out of control");
  p.Print("\".");
  PrintRedOnForm(p, "  If 3 sigma control limits are used ", true);
  p.Tab(4);
  PrintRedOnForm(
      p, "there is a 0.3% chance that the sample range will be above or below the control ", true);
  p.Tab(4);
  PrintRedOnForm(p, "limits when the process is in control");
  p.Print(".  This is called making a ");
  PrintRedOnForm(p, "Type I error");
  p.PrintLine(".  You can ");
  Lines(p, 4,
        {"adjust the probability of making a Type I error by  adjusting the number of standard",
         "deviations that the Control Limits are set above or below the Center Line."});
  p.EndLine();
  p.SmallFont(true);
  p.Tab(4);
  PrintRedOnForm(p, "Note");
  p.Print(":  ");
  // The x after "Note:" is kept so that the second line of the note hangs under the first word of
  // the first one and not under "Note".
  const double x = p.X();
  p.PrintLine(
      "For an R-chart, a sample range that falls below the lower control limit implies that the "
      "process ");
  p.X(x);
  p.PrintLine("is behaving in an unusually \"good\" manner.");
  p.BodyFont();
}

// Positions are design units multiplied by XF and YF. The picture is symmetrical about y = 200:
// the green connecting lines end at 125 and 275, and the blue box runs from 180 to 220.
void Page9(PageSurface& p) {
  DrawSidewaysNormalRozur(p, static_cast<int>(250 * p.XF()), static_cast<int>(100 * p.YF()));
  // Draws one of the two green boxes, 75 units high from the given top. The two differ just in
  // their third text line, so that is the one passed in.
  auto box = [&](double top, const char* third) {
    p.DrawWidth(2);
    p.NoFill();
    p.Box(50 * p.XF(), top * p.YF(), 225 * p.XF(), (top + 75) * p.YF(), c::green);
    p.DrawWidth(1);
    // At these two scales the small type is used for the four lines of text in the box. BodyFont
    // below puts the normal type back for whatever is printed next, whether or not this branch
    // ran.
    if (p.At(1.05f) || p.At(1.28f)) p.SmallFont(true);
    p.MoveTo(60 * p.XF(), (top + 5) * p.YF());
    XLines(p, 60 * p.XF(),
           {"Unusual, more than 3", "standard deviations  ", third, "process variation."});
    p.BodyFont();
  };
  box(25, "above the average");
  // The line starts at the box's corner: the upper box runs from 25 to 100, so it starts at its
  // foot, while the lower box starts at 300 and is joined at its top.
  p.Line(225 * p.XF(), 100 * p.YF(), 250 * p.XF(), 125 * p.YF(), c::green);
  box(300, "below the average ");
  p.Line(225 * p.XF(), 300 * p.YF(), 250 * p.XF(), 275 * p.YF(), c::green);
  p.NoFill();
  p.MoveTo(45 * p.XF(), 185 * p.YF());
  p.PrintLine("Typical,");
  p.X(55 * p.XF());
  p.PrintLine("99.7%");
  // The box holds both lines, however tall the type (at 120 dpi they reach
  // past its design foot).
  p.Box(35 * p.XF(), 180 * p.YF(), 110 * p.XF(), std::max(220 * p.YF(), p.Y() + 2), c::blue);
  for (double y : {160.0, 240.0}) {
    // Two blue lines leave the middle of the right edge of the "Typical" box and spread to 160 and
    // 240, each with an arrow head drawn from the same two end points.
    p.Line(110 * p.XF(), 200 * p.YF(), 150 * p.XF(), y * p.YF(), c::blue);
    DrawArrowHead(p, 110 * p.XF(), 200 * p.YF(), 150 * p.XF(), y * p.YF(), 9);
  }
}

void Page10(PageSurface& p) {
  p.EndLine();
  p.Tab(4);
  // The heading mixes plain and blue words, which UnderlinedQuestion cannot print because it takes
  // a single text, so the ends of the underline are measured here in the same way.
  const double x0 = p.X();
  p.Print("How do you find the ");
  PrintBlueOnForm(p, "Upper");
  p.Print(" and ");
  PrintBlueOnForm(p, "Lower Control Limits");
  p.Print(" for a Range Chart (R-Chart)?");
  const double x1 = p.X();
  p.EndLine();
  p.Line(x0, p.Y(), x1, p.Y());
  p.EndLine();
  p.EndLine();
  Lines(p, 4,
        {"The following formulas are used to calculate the Upper and Lower Control Limits ",
         "for the Range Chart: "});
  p.EndLine();
  p.Tab(16);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print("(");
  PrintBlueOnForm(p, "UCL");
  p.Print(")");
  const double eq = std::max(p.X(), p.X());
  p.Print("= ");
  D(p, 4);
  RBar(p);
  p.EndLine();
  Lower(p, 0.5);
  p.Tab(16);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print("(");
  PrintBlueOnForm(p, "LCL");
  p.Print(")");
  // Lines up the second equals sign with the first one. The maximum stops it from moving back over
  // the label when that label has already run past the position.
  p.X(std::max(p.X(), eq));
  p.Print("= ");
  D(p, 3);
  RBar(p);
  p.EndLine();
  LineAt(p, 4, "where");
  // The legend uses two text columns, the symbol at 16 and its explanation at 19, so the three
  // equals signs stand under each other although the symbols differ in width.
  p.Tab(16);
  RBar(p);
  p.Tab(19);
  p.PrintLine("= Average of the sample ranges.");
  Lower(p, 0.5);
  p.Tab(16);
  D(p, 4);
  p.Tab(19);
  p.PrintLine("= UCL factor from the table on the toolbar.");
  Lower(p, 0.5);
  p.Tab(16);
  D(p, 3);
  p.Tab(19);
  p.PrintLine("= LCL factor from the table on the toolbar.");
  p.EndLine();
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "Note");
  p.Print(":  1.  The ");
  D(p, 4);
  p.Print(" and ");
  D(p, 3);
  p.PrintLine(" factors are tabulated such that the control limits will be 3  ");
  // Width of the "Note:" lead-in, added to the text column below so that the continuation lines
  // start to the right of it.
  const double indent = p.TW("Note:  ");
  for (const char* line : {"     standard deviations above and below the mean (i.e., \"3-sigma ",
                           "     control limits\")."}) {
    p.Tab(4);
    p.X(p.X() + indent);
    p.PrintLine(line);
  }
  p.EndLine();
  p.X(indent);
  p.PrintLine("   2.  The lower control limit will never be less than zero.");
}

// Left of the divider stands the table of the 15 sample ranges with their total, right of it the
// formulas, the mean of the ranges and how to look up the factors. The total is computed from the
// example's data; the factors are typed in.
void Page11(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // At scale 1.05 the divider and the whole right column move 60 pixels right. Each x of the right
  // half has to include this offset, or its text would run into the left half.
  const double o = p.At(1.05f) ? 60 : 0;
  const double px = p.P();
  Divider(p, 295 * px + o);
  p.SmallFont(true);
  p.Tab(2);
  p.Underline(true);
  p.PrintLine("Example");
  p.Underline(false);
  // Where the first line would run across the divider (the bold type at
  // 1.05), its last words open the short line under it.
  const std::string opening = std::string("For the ") + kExampleFirm + " example";
  p.Tab(2);
  // Measured after Tab(2) and with the small font already set, so the current x plus the text
  // width is where the line would really end. Four pixels are kept free before the divider.
  if (p.X() + p.TW(opening + " presented earlier,") < 295 * px + o - 4) {
    p.PrintLine(opening + " presented earlier,");
    LineAt(p, 2, "find the ");
  } else {
    p.PrintLine(opening);
    LineAt(p, 2, "presented earlier, find the ");
  }
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.PrintLine("(step 2), and the ");
  p.Tab(8);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.PrintLine("(step 3).");
  p.EndLine();
  PrintAt(p, 11, "Sample");
  LineAt(p, 31, "Sample");
  PrintAt(p, 11, "Number");
  LineAt(p, 31, "Range");
  for (int i = 1; i <= 15; ++i) {
    // One-digit numbers start one column further right than two-digit ones, so that the units
    // stand roughly under each other.
    PrintAt(p, i < 10 ? 14 : 13, std::to_string(i));
    // The example's entries for the samples begin at index 3, hence i + 2: sample 1 is read at 3
    // and sample 15 at 17.
    LineAt(p, 32, ctx.example.text(7, i + 2));
  }
  p.Tab(30);
  p.Line(p.X(), p.Y(), p.X() + 60, p.Y());
  double sum = 0;
  // The sum is used three times: as the total under the table, as the numerator of the fraction at
  // the right, and divided by 15 for the mean. Both loops and the two written 15s must agree on
  // the number of samples.
  for (int i = 1; i <= 15; ++i) sum += ExampleRange(ctx.example, i);
  p.Tab(15);
  {
    // The keeper lives just for this block, so the Symbol font ends with it and " Range x" is
    // printed in the earlier type again.
    FontKeeper keep(p);
    p.Font("Symbol", 16 * p.FF());
    p.Y(p.Y() - p.TH() * 0.3);
    // In the Symbol font this character code is the summation sign.
    p.Print("\xE5");
  }
  p.Print(" Range x = ");
  PrintAt(p, 32, Format(sum, "0.00"));
  p.EndLine();

  p.BodyFont();
  const double x1 = 320 * px + o;
  // Starts the right column again at the top of the page, independent of how far down the table
  // reached.
  p.MoveTo(x1, 10);
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "UCL");
  p.Print(")  = ");
  D(p, 4);
  RBar(p);
  p.EndLine();
  Lower(p, 0.5);
  p.X(x1);
  PrintBlueOnForm(p, "Lower Control Limit");
  p.Print(" (");
  PrintBlueOnForm(p, "LCL");
  p.Print(")   = ");
  D(p, 3);
  RBar(p);
  p.EndLine();
  Lower(p, 0.5);
  p.X(x1);
  p.PrintLine("Where");
  // One row of the legend. A d of 0 selects the average range, any other value is the subscript of
  // the factor; the text always starts 20 units after the symbol so that the rows line up.
  auto where = [&](int d, const char* text) {
    Lower(p, 0.5);
    p.X(x1);
    if (d == 0)
      RBar(p);
    else
      D(p, d);
    p.X(x1 + 20 * px);
    p.PrintLine(text);
  };
  where(0, "= Average of the sample ranges.");
  where(4, "= UCL Factor from the table.");
  where(3, "= LCL Factor from the table.");
  p.EndLine();
  p.Tab(51);
  RBar(p);
  p.Print("  =  ");
  // Shows the division itself, and the next lines show its result to three decimals, so the reader
  // can follow the step from the table's total to the mean.
  PrintStackedFraction(p, Format(sum, "0.00"), "15");
  p.EndLine();
  Lower(p, 12.0 / 16);
  p.Tab(51);
  RBar(p);
  p.Print("  =  ");
  PrintMagentaOnForm(p, Format(sum / 15, "0.000"), true);
  p.SmallFont(true);
  Lower(p, 0.5);
  // The paragraph starts 20 units left of the formulas above it, which gives its hand-broken lines
  // more room.
  const double x2 = 300 * px + o;
  p.X(x2);
  p.Print("To find ");
  D(p, 4);
  p.Print("and ");
  D(p, 3);
  p.PrintLine(", click on the Table on the tool  ");
  XLines(p, x2,
         {"bar or select, Options then Factor Table.  Find the  ",
          "size of the samples taken at the individual time   ",
          "periods in the left hand column (i.e., \"Subgroup ",
          "size\") and then read across to the column labeled "});
  p.X(x2);
  D(p, 4);
  p.Print(" and ");
  D(p, 3);
  p.PrintLine(std::string(", respectively.  In the ") + kExampleFirm + " ");
  XLines(p, x2, {"example, the samples were of size five so"});
  Lower(p, 0.25);
  p.X(x2 + 100 * px);
  D(p, 4);
  p.Print(" = ");
  // The factors for samples of five are fixed texts here and again on page 12. They are not looked
  // up, so another sample size needs both pages changed.
  PrintInColor(p, c::green, "2.11");
  p.Print(" and ");
  D(p, 3);
  p.Print(" = ");
  PrintInColor(p, c::teal, "0");
  p.PrintLine(".");
  p.BodyFont();
}

// The left half of pages 12, 14 and 17: the example's chart with its limits.
RangeChartBox ChartWithLimits(LecturePageContext& ctx, double top, int kind, bool dotted,
                              double labelTop) {
  // The chart has to be drawn first: the box it returns gives the positions at which the labels
  // and the limit lines are placed.
  PageSurface& p = ctx.page;
  const double px = p.P();
  const bool f105 = p.At(1.05f);
  const RangeChartBox chart =
      DrawRangeChart(p, ctx.example, f105 ? 36 : 26, top, kind, ctx.state.LecturePage);
  (void)labelTop;
  // At 1.05 the chart starts at 36 instead of 26, and the labels and the limits move right by the
  // same 10.
  LimitLabels(p, chart, 30 * px + (f105 ? 10 : 0));
  DrawExampleLimits(p, chart, 295 * px + (f105 ? 10 : 0), dotted);
  return chart;
}

// Left of the divider are the questions of steps 2 and 3 above the example's chart, right of it
// the values put into the two formulas.
void Page12(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // This page moves its divider and right column by 50 at scale 1.05, not by the 60 used on pages
  // 11, 14 and 17.
  const double o = p.At(1.05f) ? 50 : 0;
  const double px = p.P();
  Divider(p, 305 * px + o);
  p.SmallFont(true);
  p.MoveTo(0, 25 * p.YF());
  PrintAt(p, 5, "Step 2");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Upper Control Limit?", true);
  PrintAt(p, 5, "Step 3");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Lower Control Limit?", true);
  p.BodyFont();
  p.MoveTo(0, (p.At(1.05f) ? 40 : 60) * p.YF());
  p.EndLine();
  p.EndLine();
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:", true);
  ChartWithLimits(ctx, 125, 2, false, 158.17);
  // x1 is the left edge of the right column; x2 is where the equals signs of the worked lines
  // stand, so the steps of each calculation are aligned.
  const double x1 = 315 * px + o;
  const double x2 = 400 * px + o;
  p.MoveTo(x1, 0);
  p.EndLine();
  p.X(x1);
  p.Print("Now");
  Comma(p);
  p.EndLine();
  // Prints one known value: symbol at 50, equals sign at 70, then the number in the colour of its
  // symbol. As on page 11, a d of 0 means the average range.
  auto value = [&](int d, const QColor& colour, const char* text) {
    p.X(x1 + 50 * px);
    if (d == 0)
      RBar(p);
    else
      D(p, d);
    p.X(x1 + 70 * px);
    p.Print(" = ");
    PrintInColor(p, colour, text, true);
  };
  value(0, c::magenta, "0.061");
  value(4, c::green, " 2.11");
  value(3, c::teal, " 0");
  p.EndLine();
  p.X(x1);
  p.Print("Thus");
  Comma(p);
  p.EndLine();
  // Works out one limit in three steps: the formula, the numbers put in, the result. For the upper
  // limit 2.11 x 0.061 = 0.12871, shown as 0.129; for the lower one 0 x 0.061 = 0. All numbers are
  // literals, so a change to one has to be carried through to the result and to the 0.129 in
  // LimitLabels.
  auto limit = [&](bool upper) {
    p.X(x1);
    PrintBlueOnForm(p, upper ? "Upper Control Limit" : "Lower Control Limit");
    p.Print("(");
    PrintBlueOnForm(p, upper ? "UCL" : "LCL");
    p.Print(upper ? ")  =  " : ") =  ");
    D(p, upper ? 4 : 3);
    RBar(p);
    p.EndLine();
    p.EndLine();
    p.X(x2);
    p.Print("= ");
    PrintInColor(p, upper ? c::green : c::teal, upper ? "2.11" : "0");
    p.Print("(");
    PrintMagentaOnForm(p, "0.061");
    p.PrintLine(")");
    p.EndLine();
    p.X(x2);
    p.Print("= ");
    PrintRedOnForm(p, upper ? "0.129" : "0", true);
    p.EndLine();
  };
  limit(true);
  limit(false);
}

void Page13(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double px = p.P();
  p.EndLine();
  p.Tab(4);
  const double x0 = p.X();
  p.Print("How do you use ");
  PrintBlueOnForm(p, "Control Charts");
  p.Print(" once they are constructed?");
  const double x1 = p.X();
  p.EndLine();
  p.Line(x0, p.Y(), x1, p.Y());
  Lines(p, 4, {"The Control Chart is used to monitor the process.  The process output should be "});
  PrintAt(p, 4, "sampled at successively selected time periods.  Each time a sample is selected");
  Comma(p);
  p.EndLine();
  LineAt(p, 4,
         "the range of the sample is calculated and plotted on the Control Chart.  If the sample ");
  PrintAt(p, 4, "range falls above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  Comma(p);
  p.PrintLine(" the ");
  PrintAt(p, 4, "process is deemed to be \"");
  PrintRedOnForm(p, "out of control");
  p.PrintLine("\" and the production manager will ");
  PrintAt(p, 4, "investigate possible causes of the unusual sample (e.g., a bad batch of cement");
  Comma(p);
  p.EndLine();
  PrintAt(p, 4, "a sleepy operator");
  Comma(p);
  p.Print(" a new employee");
  Comma(p);
  p.PrintLine(" etc.).");
  // The chart below the paragraph, however far the paragraph's larger type
  // reaches down.
  const double top = std::max(p.At(1.25f)   ? 120.0
                              : p.At(1.05f) ? 205
                              : p.At(1.6f)  ? 100
                                            : 155,
                              (p.Y() + p.TH() / 2) / p.YF());
  // The chart's top is given in design units, so the print position was divided by YF above. With
  // YF at 1.25, a paragraph ending at 150 and a text height of 16 give (150 + 8) / 1.25 = 126.4;
  // that beats the 120 set for scale 1.25, and the chart moves down.
  const RangeChartBox chart = DrawRangeChart(p, ctx.example, 150, top, 7, ctx.state.LecturePage);
  // At 1.25 and 1.6 the labels go to x 420, beside the 419 handed to DrawExampleLimits; at the
  // other scales they stand at 160, near the chart's left side.
  LimitLabels(p, chart, (p.At(1.25f) || p.At(1.6f) ? 420 : 160) * px);
  DrawExampleLimits(p, chart, 419 * px, false);
  // The closing text hangs from the chart's real bottom, so it moves down with the chart when a
  // tall paragraph has pushed that down.
  p.MoveTo(0, chart.bottom + p.TH());
  PrintAt(p, 4, "In step 4 of this module");
  Comma(p);
  p.PrintLine(" you will be given the results of the sampling at the next  ");
  Lines(p, 4,
        {"three time periods and asked to decide if the process is \"in control\" or  ",
         "\"out of control\" for each sample."});
}

// The left half imitates the question of step 4, filled in with the second of the three samples.
// The right half gives the decision for all three samples.
void Page14(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double o = p.At(1.05f) ? 60 : 0;
  const double px = p.P();
  Divider(p, 305 * px + o);
  p.SmallFont(true);
  p.EndLine();
  p.Print(" Step 4");
  PrintRedOnForm(p, " If the sample taken at the next time period is", true);
  p.Y(p.Y() + 20 * p.YF() / 15);
  // The range column at text column 40, drawn in as far as it would run
  // past the divider (the bold type at 1.05 is wider than the layout's).
  const double divider = 305 * px + o;
  // Both rows pass the same "Range:" as their widest text, so the heading and the value below it
  // get the same x even when the column is drawn in.
  auto rangeColumn = [&](std::string_view widest) {
    p.Tab(40);
    p.X(std::min(p.X(), divider - p.TW(widest) - 4));
  };
  p.Print(" Observations:");
  rangeColumn("Range:");
  p.PrintLine("Range:");
  p.Print(" 15.10, 14.96, 15.09, 15.07, 15.09");
  rangeColumn("Range:");
  PrintBlueOnForm(p, "0.14", true);
  p.Y(p.Y() + 20 * p.YF() / 15);
  PrintRedOnForm(p, " Is the Process");
  // The row's y is saved before PrintLine moves on, because the option circles are drawn after the
  // words and need it.
  const double optionsY = p.Y();
  // Divided by 15, the row's figures come to 113 for the first circle, 126 for its words and about
  // 195.3 for the second circle, before scaling by XF.
  p.X(1890 * p.XF() / 15);
  p.Print("In Control");
  // The second option keeps its place unless the first one's words reach it.
  const double radius = 6;
  const double secondX = std::max(2930 * p.XF() / 15, p.X() + 4 + radius);
  // The words follow their circle, so they move along when the circle does. With XF at 1 and the
  // first option ending at 190, the circle goes to 190 + 4 + 6 = 200 instead of 195.3.
  p.X(secondX + 130 * p.XF() / 15);
  p.PrintLine("Out of Control?");
  const double cy = optionsY + p.TH() / 2;
  for (double cx : {1695 * p.XF() / 15, secondX}) {
    p.SolidFill(c::white);
    p.Circle(cx, cy, radius, c::black);
  }
  // A smaller black dot in the second circle marks "Out of Control" as chosen, which fits the
  // shown range of 0.14, above the limit of 0.129.
  p.SolidFill(c::black);
  p.Circle(secondX, cy, 3, c::black);
  p.BodyFont();
  // Sets the chart heading at a fixed height, so the question above may use a varying amount of
  // space without moving it.
  p.MoveTo(0, 80 * p.YF());
  p.EndLine();
  p.EndLine();
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:", true);
  ChartWithLimits(ctx, 155, 7, false, 187.22);

  const double x1 = 315 * px + o;
  const double x2 = 560 * px + o;
  p.SmallFont(true);
  p.MoveTo(310 * px + o, 0);
  XLines(p, 310 * px + o,
         {"Step 4 is repeated three times.  At each step you ",
          "must determine whether the process is \"in control\" ",
          "or \"out of control\".  The results of the next 3 "});
  p.X(310 * px + o);
  p.PrintLine(std::string("samples for ") + kExampleFirm + " are shown below.");
  p.BodyFont();
  p.EndLine();
  Lower(p, -0.5);
  // The texts of one sample's decision. Nothing is computed from them, so the parts must be kept
  // consistent by hand.
  struct Block {
    const char* name;
    const char* values[5];
    // Largest minus smallest observation, typed in: 14.98 - 14.95 = 0.03, 15.10 - 14.96 = 0.14 and
    // 15.00 - 14.90 = 0.10.
    const char* range;
    // The sentence before and after its raised comma. The second part must join up with the line
    // that follows: where the range is inside the limits it ends with "process", otherwise just
    // with "the", because the next line then begins with "process".
    const char* lines[2];
    // Selects the comparison, the wording and the colour of the verdict. It is set by hand and has
    // to agree with the range: true for 0.03 and 0.10, false for 0.14.
    bool in;
  };
  const Block blocks[3] = {
      {"SAMPLE 1",
       {" 14.96", " 14.98", " 14.97", " 14.95", " 14.98"},
       "0.03",
       {"falls within the control limits)", " the process "},
       true},
      {"SAMPLE 2",
       {" 15.10", " 14.96", " 15.09", " 15.07", " 15.09"},
       "0.14",
       {"falls above the upper control limits)", " the "},
       false},
      {"SAMPLE 3",
       {" 14.90", " 14.99", " 14.95", " 14.96", " 15.00"},
       "0.10",
       {"falls within the control limits)", " the process"},
       true},
  };
  for (const Block& b : blocks) {
    // The heading "Range" can be placed only after the observations are printed and their width is
    // known, so the y of its row is remembered here.
    const double headingY = p.Y();
    p.X(x1);
    PrintBlueOnForm(p, b.name);
    p.EndLine();
    Lower(p, -0.1);
    p.X(x1);
    for (int i = 0; i < 5; ++i) {
      // The comma comes before every observation but the first, and the blank after it is part of
      // the value's own text.
      if (i > 0) Comma(p);
      p.Print(b.values[i]);
    }
    // The range stands at its column, or a blank behind the observations
    // where they run into it; its heading over it.
    const double rangeX = std::max(x2 + 10 * p.XF(), p.X() + p.TW(" "));
    const double valuesY = p.Y();
    // Goes back up to the heading row, then down again to the row of the observations. The heading
    // starts 10 units left of the value.
    p.MoveTo(rangeX - 10 * p.XF(), headingY);
    p.Print("Range");
    p.MoveTo(rangeX, valuesY);
    PrintBlueOnForm(p, b.range, true);
    p.Y(p.Y() + 5);
    p.X(x1);
    // The inside case compares with both limits, 0 and 0.129; the other case names the upper limit
    // alone, which is the one the second sample passes.
    if (b.in) {
      p.Print("As  0 < ");
      PrintBlueOnForm(p, b.range);
      p.PrintLine(" < 0.129 (i.e., the sample range ");
    } else {
      p.Print("As ");
      PrintBlueOnForm(p, b.range);
      p.PrintLine(" > 0.129 (i.e., the sample range ");
    }
    p.X(x1);
    p.Print(b.lines[0]);
    Comma(p);
    p.PrintLine(b.lines[1]);
    p.X(x1);
    p.Print(b.in ? "is deemed to be '" : "process is deemed to be '");
    PrintInColor(p, b.in ? c::blue : c::red, b.in ? "In Control" : "Out of Control");
    p.PrintLine("'.");
    p.EndLine();
    // A negative amount moves up, taking back half of the blank line between two samples.
    Lower(p, -0.5);
  }
}

void Page15(PageSurface& p) {
  p.EndLine();
  UnderlinedQuestion(p, 4, "Can you make a bad decision with a control chart?");
  Lower(p, -0.5);
  LineAt(p, 4, "There are two types of errors which can be made when using control charts:");
  Lower(p, 0.25);
  p.Tab(4);
  PrintMagentaOnForm(p, "Type I error ");
  p.PrintLine(":  Concluding that the process is \"out of control\" when the process is ");
  PrintAt(p, 4,
          "actually \"in control\".  The probability of making this error is represented by ");
  // The letter "a" prints as the alpha that the text names a few words later; "b" below stands for
  // beta in the same way.
  PrintMathSymbol(p, "a");
  p.Print(".  Thus");
  Comma(p);
  p.EndLine();
  PrintAt(p, 4, "this error is also referred to as the \"");
  PrintMathSymbol(p, "a");
  p.PrintLine("-risk\" or \"alpha-risk\" or the \"producer's risk\".");
  p.EndLine();
  p.Tab(4);
  PrintBlueOnForm(p, "Type II error ");
  p.PrintLine(":  The error of concluding that the process is \"in control\" when the ");
  LineAt(p, 4, "process is actually \"out of control\".  The probability of making this error is ");
  PrintAt(p, 4, "represented by ");
  PrintMathSymbol(p, "b");
  p.PrintLine(".  This probability is also referred to as the \"consumer's risk\".");
  // The table of decisions is laid out around its crossing point (cx, cy), with cells of cw by ch
  // on each side, so moving that point moves the cells, the captions and the note below.
  const double cw = 120 * p.XF(), ch = 50 * p.YF();
  const double cx = 310 * p.XF();
  // The crossing point is lower at 1.28 and 1.05, leaving more room for the two definitions above
  // the table.
  const double cy = (p.At(1.28f) ? 345 : p.At(1.05f) ? 325 : 265) * p.YF();
  const double l = cx - cw, t = cy - ch;
  p.FilledBox(l, t, cx, cy, c::paleCyan);
  p.FilledBox(cx, cy, cx + cw, cy + ch, c::paleCyan);
  p.FilledBox(cx, t, cx + cw, cy, c::paleYellow);
  p.FilledBox(l, cy, cx, cy + ch, c::paleYellow);
  // Filling is switched off so that the outline around all four cells does not paint over them.
  p.NoFill();
  p.Box(l, t, cx + cw, cy + ch, c::black);
  p.Line(cx, t, cx, cy + ch);
  p.Line(l, cy, cx + cw, cy);
  p.MoveTo(cx + 2 * p.TW("x"), t + 4);
  PrintMagentaOnForm(p, "Type I error", true);
  p.X(cx + 2 * p.TW("x"));
  p.Print("(");
  // The symbol is printed in the current colour, which is set to match the error's name and put
  // back to black for the closing bracket.
  p.Color(c::magenta);
  PrintMathSymbol(p, "a");
  p.Color(c::black);
  p.Print(")");
  p.MoveTo(l + 2 * p.TW("x"), cy + 4);
  PrintBlueOnForm(p, "Type II error", true);
  p.X(l + 2 * p.TW("x"));
  p.Print("(");
  p.Color(c::blue);
  PrintMathSymbol(p, "b");
  p.Color(c::black);
  p.Print(")");
  p.Underline(true);
  // Centred over the crossing point and two text heights above the table, which leaves the row
  // between for the two column headings, each centred over its own cell.
  p.MoveTo(cx - p.TW("Conclusion") / 2, t - 2 * p.TH());
  p.Print("Conclusion");
  p.Underline(false);
  p.MoveTo(l + cw / 2 - p.TW("In Control") / 2, t - p.TH());
  p.Print("In Control");
  p.MoveTo(cx + cw / 2 - p.TW("Out of Control") / 2, t - p.TH());
  p.Print("Out of Control");
  p.Underline(true);
  p.MoveTo(l - 0.9 * cw - p.TW("Reality"), t - p.TH());
  p.Print("Reality");
  p.Underline(false);
  // Both row captions start where the wider one, "Out of Control", has to start, so they are
  // aligned on the left and end at least 4 pixels before the table.
  p.MoveTo(l - p.TW("Out of Control") - 4, t + ch / 2 - p.TH() / 2);
  p.Print("In Control");
  p.MoveTo(l - p.TW("Out of Control") - 4, cy + ch / 2 - p.TH() / 2);
  p.Print("Out of Control");
  p.MoveTo(0, cy + ch + p.TH());
  p.SmallFont(true);
  p.Tab(4);
  PrintRedOnForm(p, "Note");
  p.PrintLine(
      ":  The wider the control limits the less likely we are to make a Type I error.  However, we "
      "do not ");
  // Measured after the small font is set, since the continuation lines are indented by it in that
  // same type.
  const double indent = p.TW("Note:  ");
  for (const char* line :
       {"want to make the control limits too wide, because then we are more likely to conclude "
        "that the ",
        "process is \"in control\" when it is not (i.e., make a Type II error)."}) {
    p.Tab(4);
    p.X(p.X() + indent);
    p.PrintLine(line);
  }
  p.BodyFont();
}

// Each line starts either at text column 4 or at the pixel position x; with columns set, x is not
// read, and page 16 passes 0 for it. Page 17 prints similar wording itself, broken for its
// narrower half.
void TypeOneProbabilityText(PageSurface& p, double x, bool columns) {
  auto at = [&](std::string_view text) {
    if (columns)
      PrintAt(p, 4, text);
    else {
      p.X(x);
      p.Print(text);
    }
  };
  at("When the range is used in estimating the variability of the process");
  Comma(p);
  p.PrintLine(" the ");
  at("Factor Table provides the factors ");
  D(p, 4);
  p.Print(" and ");
  D(p, 3);
  p.PrintLine(" for three-sigma control limits.  Thus ");
  at("the probability of making a Type I error");
  Comma(p);
  p.PrintLine(" concluding the process is \"out of control\" ");
  at("when the process is actually \"in control\"");
  Comma(p);
  p.PrintLine(" is 0.3%.");
}

void Page16(PageSurface& p) {
  Lower(p, 0.5);
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("What is the Probability of making a Type I error? ");
  p.Underline(false);
  Lower(p, 0.5);
  TypeOneProbabilityText(p, 0, true);
  // At these scales the curve starts at 120, at the others it is moved down to 200.
  const bool high = p.At(1.0f) || p.At(1.25f) || p.At(1.6f);
  SidewaysCurveLabels labels;
  labels.annotated = true;
  DrawSidewaysNormalRozur(p, static_cast<int>(250 * p.XF()),
                          static_cast<int>((high ? 120 : 200) * p.YF()), labels);
}

// Left of the divider the question of step 5 stands over the chart, right of it the reasoning and
// the answer.
void Page17(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  const double o = p.At(1.05f) ? 60 : 0;
  const double px = p.P();
  Divider(p, 305 * px + o);
  p.SmallFont(true);
  p.EndLine();
  p.Tab(2);
  PrintRedOnForm(p, "Step 5", true);
  Lines(p, 2,
        {"Based on the control limits established, what is ",
         "the probability that the production manager will ",
         "conclude that the process is \"out of control\", when ",
         "the process is actually \"in control\"?"});
  p.BodyFont();
  // This is the one caller that asks for dotted limits; pages 12 and 14 pass false.
  ChartWithLimits(ctx, 125, 7, true, 158.17);
  const double x = 310 * px + o;
  p.MoveTo(x, 0);
  p.EndLine();
  XLines(p, x,
         {"A Type I error is the error of concluding  ",
          "that the process is \"out of control\" when ", "the process is actually \"in control\".",
          "", "When the range is used in estimating the "});
  p.X(x);
  p.Print("variability of the process");
  Comma(p);
  p.PrintLine(" the Factor Table ");
  p.X(x);
  p.Print("provides the factors ");
  D(p, 4);
  p.Print(" and ");
  D(p, 3);
  p.PrintLine(" for ");
  XLines(p, x, {"three-sigma control limits.  Thus the "});
  p.X(x);
  p.Print("probability of making a Type I error");
  Comma(p);
  p.EndLine();
  XLines(p, x, {"concluding the process is \"out of control\" "});
  p.X(x);
  p.Print("when the process is actually \"in control\"");
  Comma(p);
  p.EndLine();
  // The two empty lines set the answer apart from the reasoning.
  XLines(p, x, {"is 0.3%.", "", ""});
  p.X(x);
  p.Print("          ");
  // The 0.3% of the text written as a probability: 1 - 0.997 = 0.003.
  PrintRedOnForm(p, "Answer:  0.003 ", true);
}

void Page18(PageSurface& p) {
  p.EndLine();
  p.EndLine();
  LineAt(p, 3, "Variability in");
  LineAt(p, 3, "the process");
  // At 1.05 the divider stands 60 pixels further right, as on the other
  // two-column pages, so that the larger type by the back curve stays left of it.
  const double divider = 305 * p.P() + (p.At(1.05f) ? 60 : 0);
  Divider(p, divider);
  // Five bells on their base lines, from the widest at the back (upper right)
  // to the narrowest in front: the left half hatched white over what lies
  // behind, the right half filled magenta, the centre marked.
  for (int i = 1; i <= 5; ++i) {
    // Each bell begins 30 units further left and 25 lower than the one before: the first at x 150
    // on base 65, the last at x 30 on base 165. Drawing from back to front lets a nearer bell
    // cover those behind it.
    const double startX = (180 - 30 * i) * p.XF();
    const double base = (25 * i + 40) * p.YF();
    // Steps of k per pixel, so a larger m makes a narrower bell. The first has 2.79 and is 240 /
    // 2.79 = 86 pixels wide, the last has 4.95 and is about 48 wide; the height of 50 is the same
    // for all.
    const double m = 3 * (0.75 + 0.18 * i);
    double px = startX, py = base;
    for (int k = 1; k <= 240; ++k) {
      const double x = startX + k / m;
      const double y = base - shell::BellHeight(k, 121, 36, 50);
      // Right of the centre at k = 121 each step draws a magenta vertical, left of it every fourth
      // step a white one. Even in the widest bell four steps are just 1.4 pixels, less than the
      // pen width of 2, so the white lines close up and hide what is behind.
      if (k > 121 || k % 4 == 0) {
        p.DrawWidth(2);
        p.Line(x, base, x, y, k > 121 ? c::magenta : c::white);
        p.DrawWidth(1);
      }
      // The outline is drawn after the fill of the same step and with the thin pen, so the fill
      // does not cover it there.
      p.Line(px, py, x, y, c::black);
      px = x;
      py = y;
    }
    p.Line(startX, base, startX + 240 / m, base, c::black);
    p.Line(startX + 121 / m, base, startX + 121 / m, base - 50, c::black);
  }
  // The line through the centres, and the mean above the back curve.
  const double centre1 = 150 * p.XF() + 121 / (3 * 0.93);
  // This and centre1 repeat the loop's formulas for i = 1: 25 + 40 = 65 for the base, 150 and 3 x
  // 0.93 for the centre. A change to the bells' layout must be made here too.
  const double base1 = 65 * p.YF();
  const bool large = p.At(1.6f) || p.At(1.28f);
  const double dx = p.At(1.6f) ? -163.5 * p.XF() : p.At(1.28f) ? -231 : -208;
  const double dy = p.At(1.6f) ? 123 * p.YF() : p.At(1.28f) ? 170 : 150;
  const double spreadX = centre1 + 70, spreadY = base1 - 23;  // the top of the right line
  p.Line(centre1 + 35, base1 - 23, centre1 + 35 + dx, base1 - 23 + dy, c::black);
  // The slope of this line, 75 down for 104 to the left, is used again below to keep the words
  // clear of it.
  p.Line(spreadX, spreadY, spreadX - 104, spreadY + 75, c::black);
  p.Color(c::red);
  p.MoveTo(centre1 + 25, base1 - (large ? 50 : 40));
  p.Print("Mean");
  const double meanFoot = p.Y() + p.TH();
  // A dotted mark with an arrow from the back curve's flank to the words.
  // The words stand under "Mean" where they would reach it, in from the
  // divider where they would reach that, and low enough for the right line
  // (which falls to the left) to pass left of them; the arrow ends short of them.
  const double markY = base1 - 12;
  const double wordsX =
      std::min(centre1 + 60, divider - std::max(p.TW("Change in"), p.TW("variability")) - 3);
  // Just the shaft is dotted; the style returns to solid before the arrow head is drawn.
  p.DrawStyle(platform::gui::DrawStyle::Dot);
  p.Line(centre1 + 30, markY, wordsX - 4, markY, c::black);
  p.DrawStyle(platform::gui::DrawStyle::Solid);
  DrawArrowHead(p, centre1 + 30, markY, wordsX - 4, markY, 0);
  p.Color(c::red);
  const double clearOfLine = spreadY + (spreadX + 2 - wordsX) * 75 / 104;
  // The lowest of three heights wins: beside the arrow, below "Mean", and clear of the line.
  p.MoveTo(wordsX, std::max({markY - p.TH(), meanFoot, clearOfLine}));
  p.PrintLine("Change in");
  p.X(wordsX);
  p.PrintLine("variability ");
  p.Color(c::black);
  // Draws one small control chart with limits 10 units inside its edges and a dotted centre line.
  // The points either climb steadily or scatter around the centre.
  auto smallChart = [&](double top, const char* label, bool rising) {
    const double l = 25 * p.XF(), r = l + 250 * p.XF(), b = (top + 60) * p.YF();
    const double t = top * p.YF();
    p.FilledBox(l, t, r, b, c::silver);
    p.Line(l, t + 10 * p.YF(), r, t + 10 * p.YF(), c::black);
    p.Line(l, b - 10 * p.YF(), r, b - 10 * p.YF(), c::black);
    p.DrawStyle(platform::gui::DrawStyle::Dot);
    p.Line(l, (t + b) / 2, r, (t + b) / 2, c::black);
    p.DrawStyle(platform::gui::DrawStyle::Solid);
    p.SmallFont();
    p.MoveTo(l, t + 10 * p.YF() - p.TH());
    p.Print("UCL");
    p.MoveTo(l, b - 10 * p.YF());
    p.Print("LCL");
    p.MoveTo(r - p.TW(label), b + 2);
    p.Print(label);
    const double offsets[5] = {-20, -10, 20, -30, 25};
    for (int j = 1; j <= 5; ++j) {
      const double x = l + (2 * j - 1) / 10.0 * (r - l);
      // The limits lie 20 units from the centre. Rising points climb by 3.6 each, from 3.6 to 18
      // above it; scattered ones stay between 18 above and 15 below, so both series remain inside
      // the limits.
      const double y = (t + b) / 2 - (rising ? 6 * j : -offsets[j - 1]) * p.YF() * 0.6;
      // A rising series gets teal points and a scattered one magenta points.
      p.SolidFill(rising ? c::teal : c::magenta);
      p.Circle(x, y, 2, c::black);
    }
    p.BodyFont();
  };
  smallChart(220, "R-Chart", true);
  smallChart(320, "x-bar Chart", false);
  // The right column starts further right at 1.05 and 1.28; after MoveTo it begins again at the
  // top of the page.
  const double x = (p.At(1.05f) || p.At(1.28f) ? 400 : 320) * p.XF();
  p.MoveTo(x, 0);
  p.EndLine();
  p.X(x);
  PrintBlueOnForm(p, "R-Charts ");
  p.PrintLine("are used to detect significant  ");
  XLines(p, x, {"changes in the variability of the process.", ""});
  p.X(x);
  p.Print("In the example shown to the left");
  Comma(p);
  p.PrintLine(" the  ");
  p.X(x);
  p.Print("mean of the process is constant.  Thus");
  Comma(p);
  p.PrintLine(" ");
  XLines(p, x, {"the mean chart does not detect anything", "unusual about the process.", ""});
  p.X(x);
  p.Print("However");
  Comma(p);
  p.PrintLine(" the output of the process is ");
  XLines(p, x,
         {"becoming increasingly more variable", "This change in the variability of the",
          "process is detected by the R-chart.", ""});
}

}  // namespace

// Draws the page with the given number; a number outside 8 to 18 draws nothing. Pages that show
// the example's data get the whole context, the others just the surface.
void DrawLimitsPage(LecturePageContext& c, int page) {
  PageSurface& p = c.page;
  switch (page) {
    case 8:
      Page8(p);
      break;
    case 9:
      Page9(p);
      break;
    case 10:
      Page10(p);
      break;
    case 11:
      Page11(c);
      break;
    case 12:
      Page12(c);
      break;
    case 13:
      Page13(c);
      break;
    case 14:
      Page14(c);
      break;
    case 15:
      Page15(p);
      break;
    case 16:
      Page16(p);
      break;
    case 17:
      Page17(c);
      break;
    case 18:
      // Page 18 ends this run of pages, so moving on to a next page is disabled before it is
      // drawn.
      c.host.EnableNextPage(false);
      Page18(p);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::rchart
