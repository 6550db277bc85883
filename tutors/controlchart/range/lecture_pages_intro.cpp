// Lecture pages 1 to 7: what a control chart is, the types of charts, how a
// chart is constructed, the lecture example and its Center Line.
#include <algorithm>
#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/lecture_pages.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

namespace c = pagecolor;

// Underlining is a state of the page, so it is switched off again before the next text is printed.
void Underlined(PageSurface& p, int column, std::string_view text) {
  p.Tab(column);
  p.Underline(true);
  p.PrintLine(text);
  p.Underline(false);
}

// Leaves its fill colour set on the page. Code that draws an outline after a dot must call NoFill
// first, or the shape would be filled with that colour.
void Dot(PageSurface& p, double x, double y, const QColor& fill) {
  p.SolidFill(fill);
  p.Circle(x, y, 2, c::black);
}

// The sketch box of pages 1 and 4: grey, black top and right edges, blue
// bottom and left edges; "Sample Number" and 0..11 under it.
struct Sketch {
  double l, t, r, b;
  double numbersEnd = 0;  // the right end of the last number under the box
  // Fractions of the box turn into page positions. Eleven intervals lie across it, so period 6 is
  // X(6 / 11.0).
  double X(double fraction) const { return l + (r - l) * fraction; }
  // Runs downward: 0 is the top edge and 1 the bottom, so a smaller fraction means a larger sample
  // statistic.
  double Y(double fraction) const { return t + (b - t) * fraction; }
};

// Draws the empty box, 320 by 130 design units, and returns its geometry for the caller to place
// lines and dots on. It leaves the page in the body font, so a caller that wants small labels has
// to choose the small font again.
Sketch SketchBox(PageSurface& p, double left, double top) {
  Sketch s{left, top, left + 320 * p.XF(), top + 130 * p.YF()};
  // Starts at the box's right edge and grows while the numbers are printed, because the last one
  // is printed around that edge and can reach past it.
  s.numbersEnd = s.r;
  // The grey fill goes down before the four edges, which would otherwise be covered by it.
  p.FilledBox(s.l, s.t, s.r, s.b, c::silver);
  p.Line(s.l, s.t, s.r, s.t, c::black);
  p.Line(s.r, s.t, s.r, s.b, c::black);
  p.Line(s.l, s.b, s.r, s.b, c::blue);
  p.Line(s.l, s.t, s.l, s.b, c::blue);
  p.SmallFont();
  for (int i = 0; i <= 11; ++i) {
    // The divisor is 11.0 because whole-number division would put the numbers 0 to 10 all at the
    // left edge.
    p.MoveTo(s.X(i / 11.0) - 3, s.b + 2);
    p.Print(std::to_string(i));
    s.numbersEnd = std::max(s.numbersEnd, p.X());
  }
  p.MoveTo((s.l + s.r) / 2 - p.TW("Sample Number") / 2, s.b + 15 * p.YF());
  p.Print("Sample Number");
  p.BodyFont();
  return s;
}

// The order of the two points gives the arrow its direction, since the head is computed from the
// same pair. Page7, for instance, passes the label's end first and the chart's line second.
void Arrow(PageSurface& p, double x1, double y1, double x2, double y2) {
  p.Line(x1, y1, x2, y2, c::black);
  DrawArrowHead(p, x1, y1, x2, y2, 0);
}

// Shows the three lines and the two kinds of out-of-control point in a sketch, between the
// definition above and the explanation below. Everything in the sketch is placed by fractions of
// the box, so it moves with the text above it.
void Page1(PageSurface& p) {
  p.EndLine();
  p.Tab(4);
  PrintRedOnForm(p, "Control Chart");
  p.PrintLine(":  A graphical display used to detect unusual variation in a process.");
  Lower(p, 10.0 / 16);
  PrintAt(p, 4, "A ");
  PrintRedOnForm(p, "Control Chart");
  p.PrintLine(" consists of three horizontal lines:");
  Lower(p, 5.0 / 16);
  Lines(p, 8,
        {"1.  Center Line (CL)", "2.  Upper Control Limit (UCL)", "3.  Lower Control Limit (LCL)"});
  const Sketch s = SketchBox(p, 80 * p.XF(), p.Y() + 10 * p.YF());
  p.Line(s.l, s.Y(0.5), s.r, s.Y(0.5), c::black);
  // The limits at 0.2 and 0.8 are dotted, and the style returns to solid before the circles and
  // arrows are drawn.
  p.DrawStyle(platform::gui::DrawStyle::Dot);
  p.Line(s.l, s.Y(0.2), s.r, s.Y(0.2), c::black);
  p.Line(s.l, s.Y(0.8), s.r, s.Y(0.8), c::black);
  p.DrawStyle(platform::gui::DrawStyle::Solid);
  p.SmallFont();
  p.Color(c::blue);
  p.MoveTo(s.l + 3, s.Y(0.07));
  p.Print("UCL");
  p.MoveTo(s.l + 3, s.Y(0.5) - p.TH());
  p.Print("Center Line");
  p.MoveTo(s.l + 3, s.Y(0.83));
  p.Print("LCL");
  // Periods 1 to 8, all between the limits at 0.2 and 0.8. The sixth value is 0.3, the point that
  // the circle and the "Sample Statistic" arrow below refer to, so the three places must be
  // changed together.
  const double heights[8] = {0.3, 0.5, 0.7, 0.4, 0.65, 0.3, 0.5, 0.7};
  for (int i = 0; i < 8; ++i) Dot(p, s.X((i + 1) / 11.0), s.Y(heights[i]), c::magenta);
  // Below the lower limit, as 0.84 is past 0.8. The position 300/320 lies between the numbers 10
  // and 11.
  Dot(p, s.X(300.0 / 320), s.Y(0.84), c::magenta);
  // Period 9, above the upper limit, as 0.17 is less than 0.2.
  Dot(p, s.X(9 / 11.0), s.Y(0.17), c::magenta);
  p.NoFill();
  p.Circle(s.X(6 / 11.0), s.Y(0.3), 8, c::black);
  p.Color(c::red);
  // The box is 320 units wide, so a label at 369 stands clear of its right edge; the arrow starts
  // from the same point.
  p.MoveTo(s.l + 369 * p.XF(), s.Y(0.9));
  p.Print("Out of Control");
  Arrow(p, s.l + 369 * p.XF(), s.Y(0.9), s.X(300.0 / 320) + 3, s.Y(0.84));
  p.MoveTo(s.l + 369 * p.XF(), s.Y(0.06));
  p.Print("Out of Control");
  Arrow(p, s.l + 369 * p.XF(), s.Y(0.06), s.X(9 / 11.0) + 3, s.Y(0.17));
  p.Color(c::magenta);
  // A fifth of the box's height above its top edge, which is 26 design units.
  const double labelY = s.t - 0.2 * (s.b - s.t);
  p.MoveTo(s.l + 234 * p.XF(), labelY);
  p.Print("Sample Statistic");
  Arrow(p, s.l + 234 * p.XF(), labelY + p.TH(), s.X(6 / 11.0) + 6, s.Y(0.3) - 6);
  p.Color(c::black);
  p.BodyFont();
  // The caption "Sample Number" was printed 15 units below the box; one more text height clears it
  // before the paragraph begins.
  p.MoveTo(0, s.b + 15 * p.YF() + p.TH());
  p.EndLine();
  Lines(p, 4,
        {"Each purple dot on the graph represents a sample statistic which has been ",
         "calculated for the sample taken at a particular time period.  The sample statistic will ",
         "vary depending on the type of the control chart which is being used.  If the sample "});
  PrintAt(p, 4, "statistic falls above the ");
  PrintBlueOnForm(p, "Upper Control Limit");
  p.Print(" or below the ");
  PrintBlueOnForm(p, "Lower Control Limit");
  PrintRaisedComma(p);
  p.PrintLine(" this ");
  LineAt(p, 4, "signals unusual variation in the process and the process is deemed to be ");
  PrintAt(p, 4, "\"");
  PrintRedOnForm(p, "Out of Control");
  p.PrintLine("\".");
}

void Page2(PageSurface& p) {
  // Sets the height outright instead of ending a line, so this page starts 10 design units from
  // the top.
  p.Y(10 * p.YF());
  Underlined(p, 4, "Types of Control Charts");
  p.EndLine();
  PrintAt(p, 4, "The ");
  PrintBlueOnForm(p, "type of control chart");
  p.PrintLine(" that is appropriate depends on what needs to be controlled ");
  LineAt(p, 4,
         "and how it can be measured.  If the variable to be controlled can be measured on a ");
  PrintAt(p, 4, "continuous scale (e.g., the diameters of holes drilled in a fuel injector)");
  // Commas go through PrintRaisedComma on these pages, which is why sentences are cut at them and
  // the next piece begins with a space.
  PrintRaisedComma(p);
  p.PrintLine(" then we use ");
  LineAt(p, 4, "a Mean chart and/or a Range chart.  If the variables are counted rather than  ");
  PrintAt(p, 4, "measured (e.g., the number of defects on a completed shirt)");
  PrintRaisedComma(p);
  p.PrintLine(" then we use a p-chart  ");
  LineAt(p, 4, "or a c-chart.  Variables that are counted are called attributes.");
  p.EndLine();
  Underlined(p, 4, "Control Charts for Continuous Variables");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Mean charts");
  p.Print(" (");
  PrintXBarSymbol(p);
  p.PrintLine("-charts) graphically display consecutive sample means with ");
  LineAt(p, 8, "the intent of detecting a significant change in the process mean.  The two ");
  PrintAt(p, 8, "methods of constructing ");
  PrintXBarSymbol(p);
  p.PrintLine("-charts deal with:");
  Lower(p, 10.0 / 16);
  PrintAt(p, 15, "a)  ");
  PrintXBarSymbol(p);
  p.PrintLine("-charts using the sample standard deviation to estimate the ");
  p.Tab(15);
  // Indents the wrapped line by the width of the item's letter, so that it starts under the item's
  // text.
  p.X(p.X() + p.TW("a)  "));
  p.PrintLine("process variation.");
  p.EndLine();
  PrintAt(p, 15, "b)  ");
  PrintXBarSymbol(p);
  p.Print("-charts using ");
  PrintRBar(p, c::black);
  p.PrintLine(" (the average of the sample ranges) to infer an ");
  p.Tab(15);
  // Measures "a)  " for item b as well, which gives the wrapped lines of both items the same
  // indent.
  p.X(p.X() + p.TW("a)  "));
  p.PrintLine("estimate of process variation.");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "Range charts");
  p.PrintLine(" (R-charts) graphically display consecutive sample ranges with ");
  LineAt(p, 8, "the intent of detecting a significant change in the process variation.");
}

void Page3(PageSurface& p) {
  for (int i = 0; i < 3; ++i) p.EndLine();
  Underlined(p, 4, "Control Charts for Attributes");
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "p - charts ");
  p.PrintLine("graphically display consecutive sample proportions of defective  ");
  Lines(p, 8,
        {"units with the intent of detecting a significant change in the proportion of  ",
         "defective units which a process produces."});
  p.EndLine();
  p.Tab(8);
  PrintBlueOnForm(p, "c - charts ");
  p.PrintLine("graphically display the number of defects per unit.  An example of a ");
  PrintAt(p, 8, "unit could be a wrist watch");
  PrintRaisedComma(p);
  p.Print(" a hotel room");
  PrintRaisedComma(p);
  p.Print(" a yard of cloth");
  PrintRaisedComma(p);
  p.PrintLine(" or a mile of cable.  ");
  Lines(p, 8,
        {"The intent is to detect changes in the number of defects per unit which a ",
         "process produces."});
  p.EndLine();
  p.EndLine();
  Lines(p, 4,
        {"This module will focus on constructing and interpreting R-charts.  R-charts are ",
         "used to monitor the variation in the process."});
}

// Explains the initial sampling and illustrates it with a sketch of 11 samples. The dots are drawn
// in two groups, with the note about the sixth dot between them.
void Page4(PageSurface& p) {
  p.EndLine();
  Underlined(p, 4, "Constructing Control Charts");
  PrintAt(p, 4, "To construct a control chart");
  PrintRaisedComma(p);
  p.PrintLine(" take a sample of the output of the process at several ");
  LineAt(p, 4,
         "successively selected time periods when the process is behaving in a typical manner.  ");
  PrintAt(p, 4, "For each sample");
  PrintRaisedComma(p);
  p.PrintLine(" calculate the sample statistic which is appropriate for the type of ");
  PrintAt(p, 4, "control chart being constructed.  Then");
  PrintRaisedComma(p);
  p.PrintLine(" plot the sample statistic on a chart.  Once the ");
  PrintAt(p, 4, "initial sampling is complete");
  PrintRaisedComma(p);
  p.PrintLine(" calculate the control limits from the collected data.");
  p.EndLine();
  Underlined(p, 4, "Example of Initial Sampling");
  Lines(p, 4,
        {"Suppose you decided to construct an R-Chart based on the sampling data ",
         "obtained from taking samples of size five at 11 successively selected time intervals.  ",
         "The initial data collection could be summarized graphically as follows:"});
  const Sketch s = SketchBox(p, 32 * p.XF(), p.Y() + 40 * p.YF());
  // Periods 1 to 6. The last height, 0.3, is repeated in y6 below, where the box and arrow around
  // that dot are placed, so the two have to agree.
  const double first[6] = {0.3, 0.5, 0.7, 0.4, 0.65, 0.3};
  for (int i = 0; i < 6; ++i) Dot(p, s.X((i + 1) / 11.0), s.Y(first[i]), c::magenta);
  const double x6 = s.X(6 / 11.0), y6 = s.Y(0.3);
  // Needed after the dots: the box would otherwise be filled and hide the dot it surrounds.
  p.NoFill();
  p.Box(x6 - 10 * p.XF(), y6 - 10 * p.YF(), x6 + 10 * p.XF(), y6 + 10 * p.YF(), c::black);
  Arrow(p, x6 + 10 * p.XF(), y6, x6 + 150 * p.XF(), y6 - 30 * p.YF());
  p.SmallFont();
  const double noteX = x6 + 162 * p.XF();
  double y = y6 - 55 * p.YF();
  // The frame is drawn after the text because its width and foot are known once the lines are
  // printed: widest holds the longest line and y ends under the last one.
  double widest = 0;
  for (std::string_view line :
       {"This purple dot represents the sample", "range of the sample of size 5 which ",
        "was taken at the 6th time period."}) {
    p.MoveTo(noteX, y);
    p.Print(line);
    widest = std::max(widest, p.TW(line));
    y += p.TH();
  }
  p.NoFill();
  p.Box(noteX - 3, y6 - 55 * p.YF() - 2, noteX + widest + 3, y + 2, c::magenta);
  // Periods 7 to 11, which completes the 11 samples the text speaks of.
  const double second[5] = {0.5, 0.7, 0.4, 0.4, 0.84};
  for (int i = 0; i < 5; ++i) Dot(p, s.X((i + 7) / 11.0), s.Y(second[i]), c::magenta);
  // Right-aligned against the box with a gap of 4, but never left of 2: a box at 32 with a label
  // 40 wide would give -12, so the label starts at 2.
  const double labelX = std::max(2.0, s.l - p.TW("Sample") - 4);
  p.MoveTo(labelX, s.t - 2 * p.TH());
  p.Print("Sample");
  p.MoveTo(labelX, s.t - p.TH());
  p.Print("Range");
  // The arrow starts right of the axis's last number.
  const double endX = std::max(s.r + 8, s.numbersEnd + 3);
  Arrow(p, endX, s.b + 8, endX + 50 * p.XF(), s.b - 12 * p.YF());
  // Five design units beyond the arrow's far end, as the arrow covers 50.
  const double boxX = endX + 55 * p.XF();
  p.MoveTo(boxX, s.b - 25 * p.YF());
  p.Print("This axis represents the ");
  p.MoveTo(boxX, s.b - 25 * p.YF() + p.TH());
  p.Print("11 different time periods.");
  p.NoFill();
  // The frame takes its width from the first of the two lines, so a longer second line would need
  // that measure changed. Its height is that of two lines.
  p.Box(boxX - 3, s.b - 25 * p.YF() - 2, boxX + p.TW("This axis represents the ") + 3,
        s.b - 25 * p.YF() + 2 * p.TH() + 2, c::blue);
  p.BodyFont();
}

// Prints the problem and places the grid control under the text. The grid belongs to the window,
// not to the drawn page, so what follows has to be positioned from the control's own bottom edge.
void Page5(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  LineAt(p, 4, "Example:  Problem Description");
  LineAt(
      p, 4,
      std::string(kExampleFirm) + " has decided to use an R-chart to monitor the changes in the");
  Lines(p, 4,
        {"variability of the output from their 15 ounce filling machine.  The production ",
         "manager randomly selects five cans of cola and measures the amount of ",
         "cola in each can.  The sampling is repeated at 15 successively selected time ",
         "periods.  The results are displayed below."});
  // Top and left are set on each screen. Width and height are set for certain factors alone and
  // otherwise stay as ControlPlace starts them. The later tests overwrite the earlier ones if more
  // than one holds.
  ControlPlace place;
  place.top = p.Y() + p.TH() / 2;
  place.left = 63 * p.XF();
  if (p.At(1.25f)) place.width = 470;
  if (p.At(1.6f)) {
    place.width = 470;
    place.height = 290;
  }
  if (p.At(1.28f)) {
    place.width = 590;
    place.height = 340;
  }
  ctx.host.ShowControl(PageControl::ExampleGrid, -1, place);
  // With these larger grids the page ends here and the note on scrolling is left out.
  if (p.At(1.6f) || p.At(1.28f)) return;
  // Half a text height under the grid as it stands (its design height is
  // more pixels on a screen of 12 twips a pixel).
  const double gridBottom =
      std::max(*place.top + 229 * p.YF(), ctx.host.ControlBottom(PageControl::ExampleGrid, -1));
  p.MoveTo(0, gridBottom + p.TH() / 2);
  p.Tab(4);
  PrintRedOnForm(p, "Note");
  p.Print(":  To see all of the data");
  PrintRaisedComma(p);
  p.PrintLine(" click on the scroll ");
  p.Tab(4);
  // Starts the second line under the text after "Note:  ".
  p.X(p.X() + p.TW("Note:  "));
  p.PrintLine("bar or press the up and down arrow keys.");
}

// The Center Line's formula at the print position; with `clearOf` set, the
// whole formula moves down as far as its raised numerator would otherwise
// print over the line ending there.
void CenterLineFormula(PageSurface& p, double clearOf = -1) {
  // The distance the formula moves down. With text at 100 and a height of 20 the numerator starts
  // at 89; a line ending at 95 then lowers everything by 6. The default of -1 gives a negative
  // difference, which becomes 0.
  double lowered = 0;
  {
    FontKeeper keep(p);
    // The same font as the numerator uses further down, because the text height measured here must
    // be the one it is printed with.
    p.Font("Times New Roman", 13 * p.FF(), false, true);
    lowered = std::max(0.0, clearOf - (p.Y() - p.TH() * 0.55));
  }
  p.Y(p.Y() + lowered);
  p.Color(c::blue);
  p.Print("Center Line");
  p.Print("  =    ");
  PrintRBar(p, c::blue);
  // PrintRBar leaves the colour black, so blue has to be set again for the rest.
  p.Color(c::blue);
  p.Print("  =    ");
  // The formula's line. The sum sign and the numerator are raised from it, so it is saved before
  // the position changes.
  const double y = p.Y();
  {
    FontKeeper keep(p);
    p.Font("Symbol", 20 * p.FF());
    p.Y(y - p.TH() * 0.35);
    p.Print("\xE5");
  }
  // The right end of the sum sign, which becomes the common left edge of numerator, rule and
  // denominator.
  const double x = p.X();
  p.Color(c::blue);
  double numeratorFoot = 0;
  {
    FontKeeper keep(p);
    p.Font("Times New Roman", 13 * p.FF(), false, true);
    p.Y(y - p.TH() * 0.55);
    // Taken while the numerator's font is still set, since the text height differs outside this
    // block.
    numeratorFoot = p.Y() + p.TH();
    p.Print("Range x");
  }
  // The rule under the numerator's descenders (its larger type reaches
  // below the middle of the line), the denominator under the rule.
  const double w = std::max(4 * p.TH(), p.TW("# of Samples"));
  // The lower of two positions wins: with y at 100 and a text height of 20 the middle is 110, but
  // a numerator ending at 112 pushes the rule to 113.
  const double ruleY = std::max(y + p.TH() * 0.5, numeratorFoot + 1);
  p.Line(x, ruleY, x + w, ruleY, c::blue);
  {
    FontKeeper keep(p);
    p.MoveTo(x, ruleY + p.TH() * 0.1);
    p.Color(c::blue);
    p.Print("# of Samples");
  }
  p.Color(c::black);
  p.EndLine();
  p.EndLine();
}

void Page6(PageSurface& p) {
  p.EndLine();
  const std::string question = "What is the Center Line for a Range Chart (R-Chart)?";
  PrintAt(p, 4, question);
  // Recovers where the question began by taking its width off the print position, so the line
  // below it starts at the same place.
  const double x0 = p.X() - p.TW(question);
  p.EndLine();
  // The underline is drawn as a line measured from a slightly different text with a trailing
  // space, so it isn't tied to the exact width of the question. Ending the line first puts it at
  // the question's foot.
  p.Line(x0, p.Y(), x0 + p.TW("What is the Center Line for a Range Chart (R-chart)? "), p.Y());
  p.EndLine();
  PrintAt(p, 4, "The ");
  PrintBlueOnForm(p, "Center Line ");
  p.PrintLine("for a Range chart is a measure of the average variability of the");
  PrintAt(p, 4, "process.  The Center Line for a Range chart is often represented by the symbol ");
  PrintRBar(p, c::black);
  p.EndLine();
  PrintAt(p, 4, "(pronounced R-bar).  Essentially");
  PrintRaisedComma(p);
  p.PrintLine(" the Center Line is the mean of the sample ranges.");
  p.EndLine();
  PrintAt(p, 4, "To find the Center Line");
  PrintRaisedComma(p);
  p.PrintLine(" calculate the range of each sample and then average the ");
  LineAt(p, 4, "sample ranges.");
  p.EndLine();
  PrintAt(p, 4, "Symbolically");
  PrintRaisedComma(p);
  p.EndLine();
  p.EndLine();
  p.Tab(25);
  CenterLineFormula(p);
  LineAt(p, 4, "where");
  Lower(p, 0.5);
  PrintAt(p, 8, "\"Range x\" is the range of the sample at time period x");
  PrintRaisedComma(p);
  p.PrintLine(" and");
  LineAt(p, 8, "\"# of Samples\" represents the total number of samples in the initial sampling.");
}

// Works the Center Line out beside the chart. The right half comes first because it adds up the
// ranges, and the left half prints the average from the same sum. Both halves share one page, so
// the print position is sent back to the top in between.
void Page7(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // Extra room at the factor 1.05: it moves the divider and the right half together, so their
  // distances stay the same.
  const double o = p.At(1.05f) ? 70 : 0;
  const double px = p.P();
  p.Divider(305 * px + o, 305 * px + o);
  p.MoveTo(0, 0);
  const double x0 = 315 * px + o;
  p.MoveTo(x0, 10 * p.YF());
  p.Print("To find the ");
  PrintBlueOnForm(p, "Center Line");
  PrintRaisedComma(p);
  p.PrintLine(" calculate the  ");
  // Ending a line loses the right half's margin, so the position across is set again before each
  // new line there.
  p.X(x0);
  p.PrintLine("average of the 15 sample ranges.");
  // Saved before the small step down, so that CenterLineFormula can keep its raised numerator
  // below this sentence.
  const double textFoot = p.Y();
  Lower(p, 1.0 / 3);
  p.X(x0);
  CenterLineFormula(p, textFoot);
  p.SmallFont(true);
  if (p.At(1.6f)) p.FontSize(13);
  p.X(370 * px + o);
  p.Print("Sample Number");
  const double rangeX = p.At(1.05f) ? 510 * px + o : 480 * px;
  p.X(p.At(1.05f) ? 500 * px + o : 470 * px);
  p.PrintLine("Range x");
  double sum = 0;
  for (int i = 1; i <= 15; ++i) {
    const std::string n = std::to_string(i);
    // Takes the number's width off the column's edge, which right-aligns one-digit and two-digit
    // numbers.
    p.X(410 * px + o - p.TW(n));
    p.Print(n);
    p.X(rangeX);
    // Prints the cell's text as it stands, while the sum goes through ExampleRange; a cell without
    // a number would be shown but add 0.
    p.PrintLine(ctx.example.text(7, i + 2));
    sum += ExampleRange(ctx.example, i);
  }
  p.Line(rangeX, p.Y(), rangeX + 45 * px, p.Y());
  p.X(415 * px + o);
  p.Print("Total");
  p.X(rangeX);
  PrintMagentaOnForm(p, Format(sum, "0.00"), true);
  p.BodyFont();
  p.EndLine();
  p.X(x0);
  PrintBlueOnForm(p, "Center Line");
  p.Print("  =  ");
  PrintStackedFraction(p, Format(sum, "0.00"), "15");
  p.Print("    =  ");
  PrintRedOnForm(p, Format(sum / 15, "0.00#"), true);

  p.SmallFont(true);
  // Back to the top for the left half. From here on nothing uses x0, and positions are given as
  // text columns.
  p.MoveTo(0, 25 * p.YF());
  PrintAt(p, 5, "Step 1");
  p.Tab(13);
  PrintRedOnForm(p, "What is the Center Line?", true);
  p.BodyFont();
  p.MoveTo(0, (p.At(1.05f) ? 40 : 60) * p.YF());
  p.Tab(3);
  PrintRedOnForm(p, "Control Chart:", true);
  // Kind 2 draws the initial ranges alone, and the page number passed has no effect for that kind.
  // The chart puts the font back, so the label below prints in the body font.
  DrawRangeChart(p, ctx.example, p.At(1.05f) ? 36 : 26, 100, 2, ctx.state.LecturePage);
  // The chart starts at 100 and is 170 units high, so its bottom is at 270 and this label begins
  // ten units under it.
  p.MoveTo(0, 280 * p.YF());
  p.Tab(5);
  PrintBlueOnForm(p, "Center Line");
  p.Print(" = ");
  PrintRedOnForm(p, Format(sum / 15, ".000"), true);
  p.SmallFont(true);
  p.EndLine();
  p.Tab(2);
  PrintRedOnForm(p, "Note");
  p.PrintLine(":  While working the problems you may wish to ");
  Lines(p, 2,
        {"copy and paste the ranges into a spreadsheet or ",
         "statistics package.  To do this, highlight the values ",
         "you would like to copy and select Ctrl+C.  Then, ",
         "go to the package in which you would like to paste ",
         "the data, position the cursor, and press Ctrl+V."});
  p.BodyFont();
  // From the top of the "Center Line" label up to the chart's centre line,
  // passing between the period numbers 0 and 2.
  Arrow(p, 47 * px, 280 * p.YF() - 1, 45 * px, 215 * p.YF());
}

}  // namespace

// Pages 5 and 7 receive the whole context because they need the window or the example's data; the
// others draw with the surface alone. Page 1 also disables the way back, as no page precedes it. A
// number outside 1 to 7 draws nothing.
void DrawIntroPage(LecturePageContext& c, int page) {
  PageSurface& p = c.page;
  switch (page) {
    case 1:
      c.host.EnablePrevPage(false);
      Page1(p);
      break;
    case 2:
      Page2(p);
      break;
    case 3:
      Page3(p);
      break;
    case 4:
      Page4(p);
      break;
    case 5:
      Page5(c);
      break;
    case 6:
      Page6(p);
      break;
    case 7:
      Page7(c);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::rchart
