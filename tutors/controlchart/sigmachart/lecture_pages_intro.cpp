// Lecture pages 1 to 5: what a control chart is, the types of charts, how a
// chart is constructed and the worked example's problem.
#include <algorithm>
#include <string>

#include "platform/gui/screen.h"
#include "tutors/controlchart/sigmachart/lecture_pages.h"

namespace controlchart::sigma {

using namespace layout;
namespace c = pagecolor;

namespace {

// The sketch of a control chart that pages 1 and 4 draw: a silver box whose
// top and right edges are black and whose bottom and left edges are blue.
struct Sketch {
  // Edges in pixels, with H = B - T kept for DotY. DotX cuts the width into 11 equal steps, so k
  // from 0 to 11 lands on the ticks SketchAxis numbers. DotY measures down from the top edge, so a
  // larger fraction lies lower on the chart.
  double L, T, R, B, H;
  double DotX(int k) const { return L + (R - L) * k / 11.0; }
  double DotY(double fraction) const { return T + fraction * H; }
};

Sketch DrawSketchBox(PageSurface& p, double left, double top) {
  Sketch s{};
  // R(...) is the rounding helper from layout, while s.R is the right edge. Corner and size are
  // rounded separately, so the box keeps its size wherever the text above leaves it.
  s.L = R(left);
  s.T = R(top);
  s.R = s.L + R(320 * p.XF());
  s.B = s.T + R(130 * p.YF());
  s.H = s.B - s.T;
  p.FilledBox(s.L, s.T, s.R, s.B, c::silver);
  p.Line(s.L, s.T, s.R, s.T, c::black);
  p.Line(s.R, s.T, s.R, s.B, c::black);
  p.Line(s.L, s.B, s.R, s.B, c::blue);
  p.Line(s.L, s.T, s.L, s.B, c::blue);
  return s;
}

// "Sample Number" under the sketch and the numbers 0 to 11 under its ticks.
// Returns the x where the "11" ends.
double SketchAxis(PageSurface& p, const Sketch& s) {
  // The small font is still set on return: DrawDefinitionPage goes back to the body font for its
  // closing text, while DrawConstructionPage prints its axis note in the small one.
  p.SmallFont();
  p.MoveTo((s.L + s.R) / 2 - p.TW("Sample Number") / 2, s.B + 15 * p.YF());
  p.Print("Sample Number");
  double end = s.R;
  for (int i = 0; i <= 11; ++i) {
    const std::string n = std::to_string(i);
    p.MoveTo(s.L + (s.R - s.L) * i / 11.0 - 7 + (i < 10 ? 3 : 0), s.B + 2);
    p.Print(n);
    end = p.X();
  }
  return end;
}

void MagentaDot(PageSurface& p, double x, double y) {
  // The solid fill stays on after the dot, so callers turn it off with NoFill before drawing
  // outlines such as the ring or frame around dot 6.
  p.SolidFill(c::magenta);
  p.Circle(x, y, 2, c::magenta);
}

}  // namespace

void DrawDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  ctx.host.EnablePrevPage(false);
  ctx.host.DisableMenuItem({"mnuchart"});
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "Control Chart");
  p.Print(":  ");
  p.PrintLine("A graphical display used to detect unusual variation in a process.");
  Gap(p, 10.0 / 16);
  p.Tab(4);
  p.Print("A ");
  PrintRedOnForm(p, "Control Chart");
  p.PrintLine(" consists of three horizontal lines:");
  Gap(p, 5.0 / 16);
  TabLines(
      p, 8,
      {"1.  Center Line (CL)", "2.  Upper Control Limit (UCL)", "3.  Lower Control Limit (LCL)"});

  const Sketch s = DrawSketchBox(p, 80 * p.XF(), p.Y() + 10 * p.YF() + p.TH("A"));
  const double mid = (s.T + s.B) / 2;
  p.Line(s.L, mid, s.R, mid, c::black);
  // Both limits are dotted and equally far from the centre line, at 0.2 and 0.8 of the height. The
  // style must return to solid for the pointer lines further down.
  p.DrawStyle(platform::gui::DrawStyle::Dot);
  p.Line(s.L, s.T + 0.2 * s.H, s.R, s.T + 0.2 * s.H, c::black);
  p.Line(s.L, s.T + 0.8 * s.H, s.R, s.T + 0.8 * s.H, c::black);
  p.DrawStyle(platform::gui::DrawStyle::Solid);
  p.SmallFont();
  p.Color(c::blue);
  // A label's y is the top of its text, so the upper two labels are raised by a text height to
  // stand on their lines, while LCL starts 2 pixels under its own.
  p.MoveTo(s.L + 2, s.T + 0.2 * s.H - p.TH("U") - 1);
  p.Print("UCL");
  p.MoveTo(s.L + 2, mid - p.TH("C") - 1);
  p.Print("Center Line");
  p.MoveTo(s.L + 2, s.T + 0.8 * s.H + 2);
  p.Print("LCL");
  p.Color(c::black);

  // Entry k - 1 belongs to dot k. With the limits at 0.20 and 0.80, dot 9 at 0.17 lies above the
  // upper one and dot 10 at 0.84 below the lower one; the other eight stay between. The "Out of
  // Control" labels below rely on exactly these two being outside.
  const double heights[] = {0.30, 0.50, 0.70, 0.40, 0.65, 0.30, 0.50, 0.70, 0.17, 0.84};
  for (int k = 1; k <= 10; ++k) MagentaDot(p, s.DotX(k), s.DotY(heights[k - 1]));
  p.NoFill();
  const double labelX = s.L + 369 * p.XF();
  for (int k : {10, 9}) {
    const double dx = s.DotX(k), dy = s.DotY(heights[k - 1]);
    // The label of dot 10 sits lower than its dot and that of dot 9 higher, so the pointers spread
    // apart and the two texts, which share labelX, keep clear of each other.
    const double ey = s.T + (k == 10 ? 0.94 : 0.10) * s.H;
    p.Line(dx, dy, labelX, ey, c::black);
    DrawArrowHead(p, labelX, ey, dx, dy, 0);
    p.MoveTo(labelX + 2, ey - p.TH("O") / 2);
    PrintRedOnForm(p, "Out of Control");
  }
  // The 0.30 repeats heights[5] and has to change with it. The pointer starts 5 pixels right and 5
  // up, about 7 from the centre and so just inside the ring of radius 8.
  const double rx = s.DotX(6), ry = s.DotY(0.30);
  p.Circle(rx, ry, 8, c::black);
  const double tx = s.L + 234 * p.XF(), ty = s.T - 0.10 * s.H;
  p.Line(rx + 5, ry - 5, tx, ty, c::black);
  DrawArrowHead(p, tx, ty, rx + 5, ry - 5, 0);
  p.MoveTo(tx + 2, ty - p.TH("S") + 2);
  PrintMagentaOnForm(p, "Sample Statistic");
  SketchAxis(p, s);

  p.BodyFont();
  // Text resumes one line under the "Sample Number" caption, which SketchAxis put at the same 15 *
  // YF offset. The body font is set first so that LineHeight measures the text that follows.
  p.MoveTo(0, s.B + 15 * p.YF() + p.LineHeight());
  p.EndLine();
  p.Tab(4);
  p.PrintLine(
      "Each purple dot represents the sample statistic calculated for the sample taken at one");
  p.Tab(4);
  p.PrintLine(
      "time period.  The sample statistic depends on the type of chart.  If a sample statistic");
  p.Tab(4);
  p.Print("falls above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  Comma(p);
  p.PrintLine(" this");
  p.Tab(4);
  p.Print("signals unusual variation and the process is deemed to be ");
  Quoted(p, c::red, "Out of Control");
  p.PrintLine(".");
  // The same title stands in this page's entry in LecturePages, so a new wording has to go into
  // both places; this holds for the other pages here too.
  ctx.host.SetTitle("Control Chart:  Definition");
}

void DrawTypesOfChartsPage1(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  ctx.host.DisableMenuItem({"mnutypes"});
  p.EndLine();
  p.Color(c::black);
  UnderlinedAtTab(p, 4, "Types of Control Charts");
  Gap(p, 0.5);
  p.Tab(4);
  p.Print("The ");
  PrintBlueOnForm(p, "type of control ");
  p.PrintLine("chart depends on what is to be controlled and how it can be");
  p.Tab(4);
  p.PrintLine("measured.  A variable that is measured on a continuous scale (e.g., the diameters");
  p.Tab(4);
  p.Print("of holes drilled in a fuel injector)");
  Comma(p);
  p.PrintLine(" calls for a Mean chart and/or a Range chart.");
  p.Tab(4);
  p.Print("Variables that are counted (e.g., the number of defects on a completed shirt)");
  Comma(p);
  p.PrintLine(" call");
  p.Tab(4);
  p.PrintLine("for a p-chart or a c-chart.  Variables that are counted are called attributes.");
  p.EndLine();
  UnderlinedAtTab(p, 4, "Control Charts for Continuous Variables");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Mean charts");
  p.Print(" (");
  PrintXBarSymbol(p);
  p.PrintLine("-charts) graphically display consecutive sample means with");
  p.Tab(8);
  p.PrintLine("the intent of detecting a significant change in the process mean.");
  p.Tab(8);
  p.Print("The two methods of constructing ");
  PrintXBarSymbol(p);
  p.PrintLine("-charts deal with :");
  Gap(p, 10.0 / 16);
  p.Tab(15);
  p.Print("a)  ");
  // The continuation lines of items a) and b) both start at this x.
  const double hang = p.X();
  PrintXBarSymbol(p);
  p.PrintLine("-charts using the sample standard deviation to estimate the");
  At(p, hang, "process variation.");
  // At leaves the line open: the first EndLine finishes it and the second adds an empty one.
  p.EndLine();
  p.EndLine();
  p.Tab(15);
  p.Print("b)  ");
  PrintXBarSymbol(p);
  p.Print("-charts using ");
  PrintMathSymbol(p, "R");
  p.PrintLine(" (the average of the sample ranges) to infer");
  At(p, hang, "an estimate of process variation.");
  p.EndLine();
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Range charts");
  p.PrintLine(" (R-charts) graphically display consecutive sample ranges with");
  p.Tab(8);
  p.PrintLine("the intent of detecting a significant change in the process variation.");
  p.EndLine();
  p.EndLine();
  ctx.host.SetTitle("Types of Charts--Page 1 of 2");
}

void DrawTypesOfChartsPage2(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  p.EndLine();
  p.EndLine();
  UnderlinedAtTab(p, 4, "Control Charts for Attributes");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "p - charts ");
  p.PrintLine("graphically display consecutive sample proportions of defective");
  TabLines(p, 8,
           {"units with the intent of detecting a significant change in the proportion",
            "of defective units that a process produces."});
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "c - charts ");
  p.PrintLine("graphically display the number of defects per unit.  An example");
  p.Tab(8);
  // Sentences are cut at their commas because Comma prints the raised one itself; the piece after
  // it therefore begins with the space.
  p.Print("of a unit could be a wrist watch");
  Comma(p);
  p.Print(" a hotel room");
  Comma(p);
  p.Print(" a yard of cloth");
  Comma(p);
  p.PrintLine(" or a mile of cable.");
  TabLines(p, 8, {"The intent is to detect changes in the number of defects per unit."});
  p.EndLine();
  p.EndLine();
  TabLines(p, 4,
           {"This module focuses on constructing and interpreting Mean charts that use the",
            "average of the sample standard deviations in estimating the process variation."});
  ctx.host.SetTitle("Types of Charts--Page 2 of 2");
}

void DrawConstructionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  UnderlinedAtTab(p, 4, "Constructing Control Charts");
  p.Tab(4);
  p.Print("To construct a control chart");
  Comma(p);
  p.PrintLine(" a sample of the process output is taken at several");
  p.Tab(4);
  p.PrintLine("successively selected time periods while the process is behaving typically.");
  p.Tab(4);
  p.Print("For each sample");
  Comma(p);
  p.PrintLine(" the sample statistic is calculated that is appropriate for the type of");
  p.Tab(4);
  p.Print("control chart being constructed.  Then");
  Comma(p);
  p.PrintLine(" the sample statistic is plotted on a chart.");
  p.Tab(4);
  p.Print("Once the initial sampling is complete");
  Comma(p);
  p.PrintLine(" the control limits are calculated from the data.");
  p.EndLine();
  UnderlinedAtTab(p, 4, "Example of Initial Sampling");
  TabLines(p, 4,
           {"Suppose a Mean chart is to be constructed.  A sample of size five is taken at each",
            "of 11 successively selected time intervals and the mean of each sample is found.",
            "The initial data collection could be summarized graphically as follows:"});

  // Eleven samples fill ticks 1 to 11, so the last dot lies on the right edge and tick 0 has none.
  // No limit lines are drawn, since the limits are calculated only once this sampling is complete.
  const double heights[] = {0.30, 0.50, 0.70, 0.40, 0.65, 0.30, 0.50, 0.70, 0.40, 0.40, 0.84};
  const Sketch s = DrawSketchBox(p, 32 * p.XF() + p.TW("Sample"), p.Y() + 40 * p.YF());
  for (int k = 1; k <= 6; ++k) MagentaDot(p, s.DotX(k), s.DotY(heights[k - 1]));
  p.NoFill();
  const double x6 = s.DotX(6), y6 = s.DotY(0.30);
  p.Box(x6 - 10, y6 - 10, x6 - 10 + 20 * p.XF(), y6 - 10 + 20 * p.YF(), c::black);
  const double ax = x6 + 10 + 150 * p.XF(), ay = y6 - 30 * p.YF();
  p.Line(x6 + 10, y6, ax, ay, c::black);
  DrawArrowHead(p, x6 + 10, y6, ax, ay, 0);
  p.SmallFont();
  const double boxH = (p.At(1.05f) || p.At(1.28f) || p.At(1.6f) ? 56 : 50) * p.YF();
  const double bx = ax + 10 * p.XF(), by = y6 - 60 * p.YF();
  // Width comes from the longest line of the note, and height is at least three text lines plus 6.
  // With YF at 1 and a base of 50, a line height of 14 needs 48 and leaves 50, while 18 raises it
  // to 60. The small font must already be set for these measurements.
  p.Box(bx, by, bx + p.TW("This purple dot represents the sample ") + 4,
        by + std::max(boxH, 3 * p.LineHeight() + 6), c::magenta);
  p.MoveTo(bx + 2 * p.XF(), by + 3);
  XLines(p, bx + 2 * p.XF(),
         {"This purple dot represents the sample", "mean of the sample of size 5 which",
          "was taken at the 6th time period."});
  for (int k = 7; k <= 11; ++k) MagentaDot(p, s.DotX(k), s.DotY(heights[k - 1]));
  p.NoFill();
  p.MoveTo(s.L - p.TW("Sample") - 4, s.T - 2 * p.TH("X"));
  p.Print("Sample");
  p.MoveTo(s.L - p.TW("Sample") - 4 + p.TW("S") / 2, s.T - p.TH("X"));
  p.Print("Mean");
  const double end11 = SketchAxis(p, s);
  // The pointer leaves the "11" at half its text height; the B + 2 is the y at which SketchAxis
  // prints the numbers and must follow it.
  const double lx = end11 + 50 * p.XF(), ly = s.B + 2 + p.TH("1") / 2 - 20 * p.YF();
  p.Line(end11 + 2, s.B + 2 + p.TH("1") / 2, lx, ly, c::black);
  DrawArrowHead(p, end11 + 2, s.B + 2 + p.TH("1") / 2, lx, ly, 0);
  const double b2x = lx + 10 * p.XF(), b2y = ly - 30 * p.YF();
  p.Box(b2x, b2y, b2x + p.TW(" This axis represents the  "),
        b2y + std::max(40 * p.YF(), 2 * p.LineHeight() + 8), c::blue);
  p.MoveTo(b2x + 2, b2y + 5 * p.YF());
  XLines(p, b2x + 2, {"This axis represents the ", "11 different time periods."});
  p.SolidFill(c::magenta);
  p.NoFill();
  ctx.host.SetTitle("Control Chart:  Construction");
}

void DrawProblemDescriptionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.BodyFont();
  p.EndLine();
  p.Tab(4);
  p.PrintLine("Example:");
  UnderlinedAtTab(p, 4, "Problem Description");
  p.Tab(4);
  p.Print("Tamsey Cola has decided to use an ");
  PrintXBarSymbol(p);
  p.Print("- chart");
  Comma(p);
  p.Print(" with an ");
  PrintMathSymbol(p, "a");
  p.Print("-risk of 5%");
  Comma(p);
  p.PrintLine(" to determine");
  TabLines(p, 4,
           {"whether its 15 ounce filling machine is properly adjusted.  The production manager",
            "randomly selects five cans of cola and measures the amount of cola in each can.",
            "The sampling is repeated at 15 successively selected time periods with the results",
            "being displayed below."});

  ControlPlace place;
  // The top is set here in every case, which the note's position relies on when it reads
  // *place.top; the 1.6 case replaces it with a fixed place.
  place.top = p.Y() + 0.3 * p.TH("X");
  if (p.At(1.25f)) place.width = 550;
  if (p.At(1.28f)) place.width = 700;
  if (p.At(1.6f)) {
    place.width = 550;
    place.height = 320;
    place.top = 140 * p.YF();
    place.left = 120 * p.XF();
  }
  // The grid's designed size (8070 x 3435 twips) at this screen, in pixels;
  // the note goes under it.
  const double twipsPerPixel = 1440.0 / platform::gui::screenMetrics().dpiY();
  const double gridHeight = place.height.value_or(3435 * p.YF() / twipsPerPixel);
  ctx.host.SuspendGridRepaint(true);
  ctx.host.ShowControl(PageControl::ExampleGrid, -1, place);
  ctx.host.SuspendGridRepaint(false);
  if (!p.At(1.28f) && !p.At(1.6f)) {
    // The lower of two positions wins, so the grid cannot cover the note. With a text height of 16
    // and a top of 150, 22.7 lines give 363.2, but a grid of 229 pixels ends the sum at 383.8,
    // which is taken. Both use the body font's height, as the small font is set afterwards.
    p.Y(std::max(22.7 * p.TH("X"), *place.top + gridHeight + 0.3 * p.TH("X")));
    p.SmallFont();
    p.Tab(4);
    const double noteX = p.X();
    PrintRedOnForm(p, "Note:  ");
    p.PrintLine("To see all of the data, click on the scroll bar or press");
    XLines(p, noteX + p.TW("Note:  "), {"the up and down arrow keys."});
  } else if (p.At(1.28f)) {
    p.Y(23.2 * p.TH("X"));
  }
  ctx.host.SetTitle("Example:  Problem Description");
}

}  // namespace controlchart::sigma
