// Lecture pages 1 to 5: what a control chart is, the types of charts, how a
// chart is constructed and the worked example's problem.
#include <algorithm>
#include <string>

#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"

namespace controlchart::pchart {

using namespace layout;
namespace c = pagecolor;

namespace {

// The sketch of a control chart on pages 1 and 4: a silver box edged black
// on the top and right and blue on the bottom and left, with its dots at
// k / 11 of the width and the axis "Sample Number" numbered 0 to 11 under it.
struct Sketch {
  // The edges are final canvas coordinates, y growing downward. Callers place dots, limits and
  // arrows from the returned struct, so everything drawn later moves with the box.
  double L, T, R, B;
  double numbersEnd = 0;     // the right end of the axis's last number
  double numbersMiddle = 0;  // the middle of the numbers' line
  // The divisor 11.0 must match the last axis number. With L = 80 and R = 400, dot 6 falls at 80 +
  // 320 * 6 / 11 = 254.5; k = 0 and k = 11 lie on the side edges.
  double DotX(int k) const { return L + (R - L) * k / 11.0; }
  // The fraction runs from the top edge down, so a small fraction is a high value on the chart.
  // With T = 100 and B = 230, 0.2 gives 126 and 0.8 gives 204.
  double DotY(double fraction) const { return T + fraction * (B - T); }
};

// The size is multiplied by the page factors here but the position is not: callers pass left and
// top already scaled. A width scaled by the caller as well would take the factor twice.
Sketch DrawSketch(PageSurface& p, double left, double top, double width, double height) {
  Sketch s{R(left), R(top), R(left) + R(width * p.XF()), R(top) + R(height * p.YF())};
  // The fill goes down first, because the four edges are drawn on its border and would otherwise
  // be partly covered.
  p.FilledBox(s.L, s.T, s.R, s.B, c::silver);
  p.Line(s.L, s.T, s.R, s.T, c::black);
  p.Line(s.R, s.T, s.R, s.B, c::black);
  p.Line(s.L, s.B, s.R, s.B, c::blue);
  p.Line(s.L, s.T, s.L, s.B, c::blue);
  // Kept so that the small print of the axis doesn't leak into the caller's text; it is put back
  // just before the return.
  const platform::gui::FontSpec font = p.CurrentFont();
  p.SmallFont();
  // The bound is inclusive, giving twelve numbers, each centred under the same DotX that places
  // the dot of that number.
  for (int i = 0; i <= 11; ++i) {
    const std::string n = std::to_string(i);
    p.MoveTo(s.DotX(i) - p.TW(n) / 2, s.B + 2);
    p.Print(n);
    // Each pass overwrites this, so after the loop it belongs to the number 11. The construction
    // page aims its axis arrow just right of it.
    s.numbersEnd = p.X();
  }
  // Worked out while the small print is still set, so that it fits the numbers as they were
  // printed.
  s.numbersMiddle = s.B + 2 + p.TH("1") / 2;
  p.MoveTo((s.L + s.R) / 2 - p.TW("Sample Number") / 2, s.B + 2 + p.LineHeight());
  p.Print("Sample Number");
  p.canvas().setFont(font);
  return s;
}

// Filling is switched off again at the end, so outlines drawn after a dot, such as the ring around
// dot 6 on the first page, stay hollow.
void Dot(PageSurface& p, double x, double y) {
  p.SolidFill(c::magenta);
  p.Circle(x, y, 2, c::magenta);
  p.NoFill();
}

// An arrow from (x1, y1) to the point (x2, y2).
void Arrow(PageSurface& p, double x1, double y1, double x2, double y2) {
  // The order of the points matters: the head goes to the second one, so callers pass the label's
  // side first and the target last.
  p.Line(x1, y1, x2, y2, c::black);
  DrawArrowHead(p, x1, y1, x2, y2, 0);
}

// A note in small print in a frame of a colour, its lines from (x, y).
void FramedNote(PageSurface& p, double x, double y, const QColor& frame,
                std::initializer_list<std::string_view> lines) {
  // The note is made in two passes, since the frame's width is known only once the widest line has
  // been measured and its height only once the lines are printed. The caller's font returns at the
  // end.
  const platform::gui::FontSpec font = p.CurrentFont();
  p.SmallFont();
  double width = 0;
  for (std::string_view line : lines) width = std::max(width, p.TW(line));
  double ty = y + 3;
  for (std::string_view line : lines) {
    p.MoveTo(x + 4, ty);
    p.Print(line);
    ty += p.LineHeight();
  }
  // The frame is drawn after its text, so it must not be filled or it would cover the lines.
  p.NoFill();
  p.Box(x, y, x + width + 8, ty + 3, frame);
  p.canvas().setFont(font);
}

}  // namespace

void DrawDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  ctx.host.EnablePrevPage(false);
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "Control Chart");
  p.Print(": ");
  p.PrintLine("A graphical display used to detect unusual variation in a process.");
  // The 10.0 keeps this a floating-point division; 10 / 16 in integers would be 0 and the gap
  // would vanish.
  Gap(p, 10.0 / 16);
  p.Tab(4);
  p.Print("A ");
  PrintRedOnForm(p, "Control Chart");
  p.PrintLine(" consists of three horizontal lines:");
  Gap(p, 5.0 / 16);
  TabLines(p, 8,
           {"1. Center Line (CL)", "2. Upper Control Limit (UCL)", "3. Lower Control Limit (LCL)"});

  // The top is taken from where the text ended, plus some space, because the "Sample Statistic"
  // label is printed above the box's top edge.
  const Sketch s = DrawSketch(p, 80 * p.XF(), p.Y() + 10 * p.YF() + p.TH("A"), 320, 130);
  const double mid = (s.T + s.B) / 2;
  p.Line(s.L, mid, s.R, mid, c::black);
  // The dotted style covers the two limits only. It must go back to solid before the ring and the
  // arrows, which use the same surface.
  p.DrawStyle(platform::gui::DrawStyle::Dot);
  p.Line(s.L, s.DotY(0.2), s.R, s.DotY(0.2), c::black);
  p.Line(s.L, s.DotY(0.8), s.R, s.DotY(0.8), c::black);
  p.DrawStyle(platform::gui::DrawStyle::Solid);
  p.SmallFont();
  p.Color(c::blue);
  // The UCL label sits above its line and the LCL label below its own, which keeps both out of the
  // band where the in-control dots lie.
  p.MoveTo(s.L + 2, s.DotY(0.2) - p.TH("U") - 1);
  p.Print("UCL");
  p.MoveTo(s.L + 2, mid - p.TH("C") - 1);
  p.Print("Center Line");
  p.MoveTo(s.L + 2, s.DotY(0.8) + 2);
  p.Print("LCL");
  p.Color(c::black);
  // Eight dots between the limits, one above and one below.
  const double heights[] = {0.35, 0.55, 0.70, 0.40, 0.62, 0.30, 0.50, 0.72, 0.10, 0.90};
  // Dots count from 1 and the array from 0, hence k - 1. Stopping at 10 leaves both side edges
  // free of dots.
  for (int k = 1; k <= 10; ++k) Dot(p, s.DotX(k), s.DotY(heights[k - 1]));
  const double labelX = s.R + 25 * p.XF();
  // These are the two dots outside the limits: number 9 at 0.10, above the line at 0.2, and number
  // 10 at 0.90, below the line at 0.8. Changing the heights array means choosing these numbers
  // anew.
  for (int k : {9, 10}) {
    const double dx = s.DotX(k), dy = s.DotY(heights[k - 1]);
    const double ey = s.DotY(k == 9 ? 0.05 : 0.95);
    // Ending 3 right of the centre leaves the tip 1 clear of the dot, whose radius is 2.
    Arrow(p, labelX, ey, dx + 3, dy);
    p.MoveTo(labelX + 2, ey - p.TH("O") / 2);
    PrintRedOnForm(p, "Out of Control");
  }
  // The 0.30 repeats heights[5], the entry for dot 6; if one changes without the other, the ring
  // no longer surrounds the dot.
  const double rx = s.DotX(6), ry = s.DotY(0.30);
  p.Circle(rx, ry, 8, c::black);
  const double tx = s.L + 200 * p.XF(), ty = s.T - 8 * p.YF();
  // The tip is 6 right and 6 up from the centre, about 8.5 away, so it stops just outside the ring
  // of radius 8.
  Arrow(p, tx, ty, rx + 6, ry - 6);
  p.MoveTo(tx + 2, ty - p.TH("S"));
  PrintMagentaOnForm(p, "Sample Statistic");

  p.BodyFont();
  // The drawing moved the print position about, so the text is restarted at the left, below the
  // axis numbers and their title.
  p.MoveTo(0, s.B + 2 * p.LineHeight() + 4);
  p.Tab(4);
  p.PrintLine("Each purple dot on the graph represents a sample statistic which has been");
  p.Tab(4);
  p.PrintLine("calculated from the sample taken at one time period.  A sample statistic which");
  p.Tab(4);
  p.Print("falls above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  p.PrintLine("");
  p.Tab(4);
  p.Print("signals unusual variation in the process and the process is deemed to be ");
  p.EndLine();
  p.Tab(4);
  Quoted(p, c::red, "Out of Control");
  p.PrintLine(".");
}

void DrawTypesOfChartsPage1(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Types of Control Charts");
  p.Underline(false);
  Gap(p, 0.5);
  p.Tab(4);
  // A printed line is put together from several calls wherever the colour changes or a comma is
  // set, and only the closing PrintLine or EndLine moves on to the next line.
  p.Print("The ");
  PrintBlueOnForm(p, "type of control chart");
  p.PrintLine(" that is appropriate depends on what needs to be controlled ");
  p.Tab(4);
  p.PrintLine("and how it is measured.  A variable that is measured on a continuous scale");
  p.Tab(4);
  p.Print("(e.g., the diameters of holes drilled in a fuel injector)");
  Comma(p);
  p.PrintLine(" calls for a Mean chart");
  p.Tab(4);
  p.PrintLine("and/or a Range chart.  A variable that is counted (e.g., the number of defects");
  p.Tab(4);
  p.Print("on a completed shirt)");
  Comma(p);
  p.PrintLine(" calls for a p-chart or a");
  p.Tab(4);
  p.PrintLine("c-chart.  Variables that are counted are called attributes.");
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Control Charts for Continuous Variables");
  p.Underline(false);
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Mean charts");
  p.Print(" (");
  PrintXBarSymbol(p);
  p.PrintLine("-charts) graphically display consecutive sample means with ");
  p.Tab(8);
  p.PrintLine("the intent of detecting a significant change in the process mean.  The two ");
  p.Tab(8);
  p.Print("methods of constructing ");
  PrintXBarSymbol(p);
  p.PrintLine("-charts are:");
  Gap(p, 10.0 / 16);
  p.Tab(15);
  p.Print("a) ");
  // Taken right after "a) " so that the second line hangs under the item's text. Item b) starts at
  // the same tab and reuses it, which keeps both items aligned.
  const double hang = p.X();
  PrintXBarSymbol(p);
  p.PrintLine("- charts using the sample standard deviation to estimate the ");
  XLines(p, hang, {"process variation."});
  Gap(p, 5.0 / 16);
  p.Tab(15);
  p.Print("b) ");
  PrintXBarSymbol(p);
  p.Print("- charts using ");
  PrintMathSymbol(p, "R");
  p.PrintLine(" (the average of the sample ranges) to infer");
  XLines(p, hang, {"an estimate of process variation."});
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Range charts");
  p.PrintLine(" (R-charts) graphically display consecutive sample ranges with ");
  p.Tab(8);
  p.PrintLine("the intent of detecting a significant change in the process variation.");
}

void DrawTypesOfChartsPage2(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Control Charts for Attributes");
  p.Underline(false);
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "p - charts ");
  p.PrintLine("graphically display consecutive sample proportions of defective units ");
  p.Tab(8);
  p.PrintLine("with the intent of detecting a significant change in the proportion of");
  p.Tab(8);
  p.PrintLine("defective units a process produces.");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "c - charts ");
  p.PrintLine("graphically display the number of defects per unit.  An example of a ");
  p.Tab(8);
  p.Print("unit could be a wrist watch");
  Comma(p);
  p.Print(" a hotel room");
  Comma(p);
  p.Print(" a yard of cloth");
  Comma(p);
  p.PrintLine(" or a mile of cable.  ");
  p.EndLine();
  p.EndLine();
  p.Tab(4);
  p.PrintLine("This module focuses on constructing and interpreting the p-chart.");
}

void DrawConstructionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Constructing Control Charts");
  p.Underline(false);
  Gap(p, 5.0 / 16);
  p.Tab(4);
  p.Print("To construct a control chart");
  Comma(p);
  p.PrintLine(" take a sample of the output of the process at several ");
  TabLines(
      p, 4,
      {"successively selected time periods when the process is behaving in a typical manner.  ",
       "Compute the sample statistic of each sample and plot it on the chart.  Once the",
       "initial sampling is complete, calculate the control limits from the collected data."});
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Example of Initial Sampling");
  p.Underline(false);
  Gap(p, 5.0 / 16);
  TabLines(p, 4,
           {"Suppose you decided to construct a p-chart by sampling 100 units at 11 randomly ",
            "selected time periods.  The defective units of each sample are counted and the",
            "sample proportion is computed and plotted.  The results of the sampling could",
            "be summarized graphically as follows:"});

  p.SmallFont();
  // Measured in the small print because the title is printed in it further down; the body font is
  // then set again before the sketch.
  const double axisTitle = p.TW("Proportion") + 8;
  p.BodyFont();
  // The left edge is the larger of the usual place and the title's room, so "Proportion" can't run
  // off the page. If the word is 70 wide, the box starts at 78 or more and the title at about 4.
  const Sketch s =
      DrawSketch(p, std::max(60 * p.XF(), axisTitle), p.Y() + 1.2 * p.LineHeight(), 300, 110);
  // One height for each of the eleven periods; the last dot lies on the right edge. The loop bound
  // and this list must keep the same length.
  const double heights[] = {0.45, 0.60, 0.35, 0.55, 0.40, 0.65, 0.50, 0.30, 0.55, 0.45, 0.60};
  for (int k = 1; k <= 11; ++k) Dot(p, s.DotX(k), s.DotY(heights[k - 1]));
  // The box is placed from the array entry, so it follows dot 6 when the height is edited.
  const double fx = s.DotX(6), fy = s.DotY(heights[5]);
  p.NoFill();
  p.Box(fx - 10, fy - 10, fx + 10, fy + 10, c::black);
  // The y-axis title.
  const platform::gui::FontSpec font = p.CurrentFont();
  p.SmallFont();
  // Both title lines start at the same x, set by "Proportion", the longer word, which ends 4 short
  // of the box.
  p.MoveTo(s.L - p.TW("Proportion") - 4, s.DotY(0.4));
  p.Print("Sample");
  p.MoveTo(s.L - p.TW("Proportion") - 4, s.DotY(0.4) + p.LineHeight());
  p.Print("Proportion");
  p.canvas().setFont(font);
  const double noteX = s.R + 30 * p.XF();
  FramedNote(p, noteX, s.T - 10 * p.YF(), c::magenta,
             {"This purple dot represents the sample", "proportion of defective units in the  ",
              "sample of size 100 which was taken", "at the 6th time period."});
  // Starts on the note's left side, a little below its top, and ends at the upper right corner of
  // the square around dot 6.
  Arrow(p, noteX, s.T, fx + 10, fy - 10);
  FramedNote(p, noteX, s.B + 5 * p.YF(), c::blue,
             {"This axis represents the ", "11 different time periods."});
  // The arrow points at the axis's end, right of its last number.
  Arrow(p, noteX, s.B + 12 * p.YF(), s.numbersEnd + 2, s.numbersMiddle);
}

void DrawProblemDescriptionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.Tab(4);
  p.Underline(true);
  p.PrintLine("Example:  Problem Description");
  p.Underline(false);
  Gap(p, 5.0 / 16);
  p.Tab(4);
  p.Print("Circuit Designs Corporation has decided to use a ");
  p.PrintLine("p-chart with 2-sigma control limits to ");
  TabLines(p, 4,
           {"monitor the proportion of defective circuits produced by their production process.  ",
            "The production manager randomly samples 100 circuits at 16 successively selected ",
            "time periods and counts the number of defective circuits in the sample.  The results ",
            "of the sampling are displayed below:"});
  ControlPlace place;
  // The left is fixed in page units but the top follows the printed text, so the grid stays below
  // the paragraph when its height changes.
  place.left = 100 * p.XF();
  place.top = p.Y() + 10 * p.YF();
  // Its two columns (the sample and its defective count) under the period
  // headings, in the small print, whole, as high as its sixteen rows.
  place.grid = GridLook{8.25, 2, 11, 6};
  // The two calls belong together: repainting is held while the grid is placed and filled in, and
  // must be released afterwards.
  ctx.host.SuspendGridRepaint(true);
  ctx.host.ShowControl(PageControl::ExampleGrid, -1, place);
  ctx.host.SuspendGridRepaint(false);
}

}  // namespace controlchart::pchart
