// Lecture pages 1 to 7: control charts, the types of charts, constructing a
// c-chart, the example and its Center Line.

#include <algorithm>
#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

// A schematic control chart: axes, the three lines and a row of purple dots,
// one of them above the upper limit. Returns the y under the chart.
double DrawSketchChart(PageSurface& page, double x, double y, double w, double h,
                       int outOfControlDot) {
  // y grows downward here, so a smaller fraction of h is a higher place: the upper limit is at 0.2
  // h, the Center Line at 0.5 h and the lower limit at 0.8 h.
  const QColor purple = pagecolor::purple;
  page.DrawWidth(2);
  page.Line(x, y, x, y + h);
  // LineTo goes on from the end of the line above it, so the two calls make one L-shaped pair of
  // axes. No other drawing may come between them.
  page.LineTo(x + w, y + h);
  page.DrawWidth(1);
  const double ucl = y + 0.2 * h, cl = y + 0.5 * h, lcl = y + 0.8 * h;
  page.Line(x, ucl, x + w, ucl, pagecolor::red);
  page.Line(x, cl, x + w, cl, pagecolor::blue);
  page.Line(x, lcl, x + w, lcl, pagecolor::red);
  // Each label is raised by half the text height, which centres it on its line instead of hanging
  // it below.
  page.MoveTo(x + w + 4, ucl - page.TH() / 2);
  page.Print("UCL");
  page.MoveTo(x + w + 4, cl - page.TH() / 2);
  page.Print("Center Line");
  page.MoveTo(x + w + 4, lcl - page.TH() / 2);
  page.Print("LCL");
  // The dots' heights are fractions of h from the top. Nine lie between 0.35 and 0.7, inside the
  // limits; the seventh, 0.1, is above the upper limit at 0.2. A caller that wants this dot ringed
  // must pass index 6.
  const double offsets[] = {0.45, 0.62, 0.38, 0.55, 0.7, 0.42, 0.1, 0.5, 0.6, 0.35};
  page.SolidFill(purple);
  double px = 0, py = 0;
  for (int i = 0; i < 10; ++i) {
    // Dividing by 11 for ten dots keeps the first and the last one step away from the chart's
    // ends. With w = 330 the dots stand at 30, 60 and so on up to 300.
    const double dx = x + (i + 1) * w / 11;
    const double dy = y + offsets[i] * h;
    // The first dot has no predecessor, so joining starts at the second. px and py hold the
    // previous dot's centre.
    if (i > 0) page.Line(px, py, dx, dy, purple);
    page.Circle(dx, dy, 3, purple);
    px = dx;
    py = dy;
    // The ring needs the fill switched off, or it would cover the dot in purple; the fill comes
    // back afterwards for the dots still to be drawn. An index outside 0 to 9 rings nothing.
    if (i == outOfControlDot) {
      page.NoFill();
      page.Circle(dx, dy, 8, pagecolor::red);
      page.MoveTo(dx + 10, dy - page.TH());
      PrintRedOnForm(page, "Out of Control");
      page.SolidFill(purple);
    }
  }
  page.NoFill();
  return y + h;
}

}  // namespace

void DrawDefinitionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page, 2);
  Rich(page, 4,
       "{b}Control Chart{k}: A graphical display used to detect unusual variation in a process.");
  Blank(page);
  Rich(page, 4, "A control chart has three lines:");
  RichLines(page, 8,
            {"1.  {b}Center Line{k} (CL)", "2.  {b}Upper Control Limit{k} (UCL)",
             "3.  {b}Lower Control Limit{k} (LCL)"});
  Blank(page);
  // The chart's top follows the text above it, so the chart moves down when larger type makes that
  // text taller.
  const double top = page.Y() + 10 * page.YF();
  const double x = 90 * page.XF(), w = 330 * page.XF(), h = 150 * page.YF();
  const double bottom = DrawSketchChart(page, x, top, w, h, 6);
  // This title is centred over the vertical axis and lifted by its own height plus 4, which leaves
  // a small gap above the axis.
  page.MoveTo(x - page.TW("Sample Statistic") / 2, top - page.TH() - 4);
  page.Print("Sample Statistic");
  page.MoveTo(x + w / 2 - page.TW("Sample Number") / 2, bottom + 4);
  page.Print("Sample Number");
  // The chart was placed with MoveTo, so the text has to be sent below it by hand: one line height
  // passes the "Sample Number" title and the second leaves a blank line.
  page.MoveTo(0, bottom + 4 + 2 * page.LineHeight());
  Rich(page, 4, "The {p}purple dots{k} are the sample statistics, one for each sample taken.");
  // This is the first page, so there is nothing to go back to, and the focus goes to the button
  // that leads on.
  c.host.EnablePrevPage(false);
  c.host.FocusNextPage();
}

void DrawTypesPage1(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  // The {u} mark needs no closing mark, because RichPart switches underlining off when its string
  // ends.
  Rich(page, 4, "{u}Types of Control Charts");
  page.Y(page.Y() + 10 * page.YF());
  // Each string is one printed line and nothing wraps the text, so an edit must keep every string
  // short enough for the page. {k} returns to black, and {,} prints a raised comma.
  RichLines(page, 4,
            {"The {b}type of control chart{k} that is appropriate depends on what needs to be "
             "controlled ",
             "and how it can be measured.  If the variable to be controlled can be measured on a ",
             "continuous scale (e.g., the diameters of holes drilled in a fuel injector){,} then "
             "we use ",
             "a Mean chart and/or a Range chart.  If the variables are counted rather than "
             "measured ",
             "(e.g., the number of defects on a completed shirt){,} then we use a p-chart or a ",
             "c-chart.  Variables that are counted are called attributes."});
  Blank(page);
  Rich(page, 4, "{u}Control Charts for Continuous Variables");
  Blank(page);
  RichLines(page, 8,
            {"{b}Mean charts{k}({x}-charts) graphically display consecutive sample means with ",
             "the intent of detecting a significant change in the process mean.  The two ",
             "methods of constructing {x}-charts deal with :"});
  page.Y(page.Y() + 10.0 / 16 * page.TH());
  // The width of the list marker gives a hanging indent: column 15 plus this width puts a second
  // line under the words of the first instead of under its "a)" or "b)".
  const double indent = page.TW("a) ");
  Rich(page, 15, "a) {x}- charts using the sample standard deviation to estimate the ");
  page.Tab(15);
  page.X(page.X() + indent);
  // Column 0 makes Rich skip its Tab; any other column would throw away the indent just set.
  Rich(page, 0, "process variation.");
  Blank(page);
  Rich(page, 15, "b) {x}- charts using {R} (the average of the sample ranges) to infer an ");
  page.Tab(15);
  page.X(page.X() + indent);
  Rich(page, 0, "estimate of process variation.");
  Blank(page);
  RichLines(page, 8,
            {"{b}Range charts{k}(R-Charts) graphically display consecutive sample ranges with ",
             "the intent of detecting a significant change in the process variation."});
  Blank(page, 2);
}

void DrawTypesPage2(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page, 3);
  Rich(page, 4, "{u}Control Charts for Attributes");
  Blank(page);
  RichLines(page, 8,
            {"{b}p - charts {k}graphically display consecutive observations of defective units ",
             "with the intent of detecting a significant change in the proportion of defective ",
             "units which a process produces."});
  Blank(page);
  RichLines(page, 8,
            {"{b}c - charts {k}graphically display the number of defects per unit.  An example "
             "of a ",
             "unit could be a wrist watch{,} a hotel room{,} a yard of cloth{,} or a mile of "
             "cable.  ",
             "The intent is to detect changes in the number of defects per unit which a ",
             "process produces."});
  Blank(page, 2);
  Rich(page, 4, "This Module will focus on constructing and interpreting c-charts.  ");
}

void DrawConstructionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  Rich(page, 4, "{u}Constructing Control Charts");
  Blank(page);
  RichLines(page, 4,
            {"To construct a control chart{,} the process is first sampled while it is believed to "
             "be ",
             "in control.  The sample statistics give the {b}Center Line{k} and the "
             "{b}Control Limits{k}."});
  Blank(page);
  Rich(page, 4, "{u}Example of Initial Sampling");
  RichLines(page, 4,
            {"A c-chart is started by sampling one unit at 11 successively selected time "
             "intervals ",
             "and counting the number of defects on each unit."});
  // Two line heights separate the text from the chart. All positions below are counted from this
  // top.
  const double top = page.Y() + 2 * page.LineHeight();
  // The axis stands at its place, or further right where its title would
  // otherwise reach past the window's left edge.
  const double x = std::max(120 * page.XF(), page.CharWidth() + page.TW("Defects per unit") + 6);
  const double w = 300 * page.XF(), h = 130 * page.YF();
  page.DrawWidth(2);
  page.Line(x, top, x, top + h);
  page.LineTo(x + w, top + h);
  page.DrawWidth(1);
  // The sixth count is 13, the figure that the closing sentence of the page names. The ring, this
  // array and that sentence must be changed together.
  const double counts[] = {9, 12, 10, 14, 11, 13, 8, 12, 10, 11, 12};
  page.SolidFill(pagecolor::purple);
  for (int i = 0; i < 11; ++i) {
    // The vertical scale runs from 0 at the axis to 16 at the top, and the height is subtracted
    // because y grows downward. A count of 13 with h = 130 stands 13 / 16 * 130, about 105.6,
    // above the axis. A count over 16 would leave the chart.
    const double dx = x + (i + 1) * w / 12, dy = top + h - counts[i] / 16 * h;
    page.Circle(dx, dy, 3, pagecolor::purple);
    // Half the number's width is taken off so that one-digit and two-digit numbers are both
    // centred under their dots.
    page.MoveTo(dx - page.TW(std::to_string(i + 1)) / 2, top + h + 3);
    page.Print(std::to_string(i + 1));
    // Index 5 is the sixth period, since the printed numbers start at 1.
    if (i == 5) {
      page.NoFill();
      page.Circle(dx, dy, 8, pagecolor::red);
      page.SolidFill(pagecolor::purple);
    }
  }
  page.NoFill();
  // Both lines of the title start where the longer one must start to end 6 short of the axis. The
  // choice of x keeps this start at least one character width from the left edge.
  page.MoveTo(x - page.TW("Defects per unit") - 6, top + h / 2 - page.LineHeight());
  page.Print("Number of");
  page.MoveTo(x - page.TW("Defects per unit") - 6, top + h / 2);
  page.Print("Defects per unit");
  page.MoveTo(x + w / 2 - page.TW("Sample Number") / 2, top + h + 3 + page.LineHeight());
  page.Print("Sample Number");
  // One line height is taken by the dots' numbers and one by the axis title; the third leaves a
  // gap before the text.
  page.MoveTo(0, top + h + 3 + 3 * page.LineHeight());
  RichLines(page, 4,
            {"The {p}purple dot{k} of the sixth time period is the number of defects found on the "
             "unit ",
             "sampled at that time: 13 defects."});
}

void DrawExamplePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.Y(page.TH() / 2);
  Rich(page, 4, "{u}Example:  Problem Descripton");
  // The first line is a temporary string seen through a string_view. It lives until this call
  // returns, which is enough because RichLines prints the lines at once and keeps none.
  RichLines(page, 4,
            {std::string(kExampleFirm) + " has decided to use a c-chart to monitor the number of "
                                         "defects per ",
             "car produced by their production process.  Management would like to construct the ",
             "c-chart such that 90% of the number of defects detected per car fall within the "
             "control ",
             "limits, if the process is in control.  The production manager randomly samples one "
             "car",
             "at 16 successively selected time periods and counts the number of defects on the "
             "car.",
             "The results of the sampling are displayed below:"});
  ControlPlace place;
  // The grid is a control and not printed text, so its place is worked out here: a scaled left
  // edge and a top just below the last printed line.
  place.left = 100 * page.XF();
  place.top = page.Y() + page.TW("x") / 2;
  // Its two columns (the period and its count) in 8-point type, whole.
  place.grid = GridLook{8, 2, 16};
  c.host.ShowControl(PageControl::ExampleGrid, -1, place);
}

void DrawCenterLineDefinitionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  page.Tab(4);
  PrintUnderlinedQuestion(page, "What is the Center Line for a c-chart? ");
  RichLines(page, 4,
            {"The {b}Center Line {k}for a c-chart is a measure of the average number of defects "
             "per  ",
             "unit produced by the process.  The Center Line for a c-chart is typically denoted ",
             "by {c} (pronounced \"c bar\")."});
  Blank(page);
  RichLines(page, 4,
            {"To find the Center Line{,} determine the total number of defects for all units "
             "sampled ",
             "and divide by the total number of units sampled.  Symbolically{,}"});
  // The numerator rises above the line it is printed on, so these blank lines keep it clear of the
  // sentence before.
  Blank(page, 4);
  page.Tab(6);
  // RichPart leaves the line open, so the fraction follows the equals sign.
  RichPart(page, "{b}Center Line{k}  =    {c}  =    ");
  PrintStackedFraction(page, "Total number of defects for all of the units sampled",
                       "Total number of units sampled");
  Blank(page, 5);
}

void DrawCenterLineExamplePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  Rich(page, 3, "The {b}Center Line{k} is calculated as follows: ");
  // This must be read straight after the heading, while the heading's last piece of text is still
  // the last extent recorded. The right-hand column uses it below.
  const double headingRight = page.TextExtents().back().rect.right();
  Blank(page);
  page.SmallFont();
  Rich(page, 5, "Sample      # of Defects");
  // The total is added up from the same cells that are printed, so the table, its total and the
  // fraction below agree whatever data the example holds.
  int sum = 0;
  for (int row = 1; row <= 16; ++row) {
    const std::string count = c.example.text(2, row);
    sum += static_cast<int>(Val(count));
    page.Tab(6);
    page.Print(Format(row, "#0"));
    page.Tab(16);
    page.Print(count);
    page.EndLine();
  }
  page.Tab(5);
  page.Print("Total");
  page.Tab(16);
  page.Print(std::to_string(sum));
  page.EndLine();
  page.BodyFont();
  Blank(page);
  page.Tab(3);
  RichPart(page, "{c} = ");
  // The 16 here, the divisor in the next step and the row limit of the loop are the same number of
  // samples and must change together.
  PrintStackedFraction(page, std::to_string(sum), "16");
  // Dividing by 16.0 keeps the decimals: a total of 162 gives 10.125, where whole-number division
  // would give 10.
  page.Print(" = " + Format(sum / 16.0, "0.###"));
  page.EndLine();
  // Beside the table: the step-1 question (clear of the heading, where the
  // type is large for the width) and the chart.
  const double x = std::max(250 * page.XF(), headingRight + page.TW("  "));
  // The print position goes back to the top of the page, because the second column is printed
  // after the whole first one.
  page.MoveTo(x, page.TH());
  PrintRedOnForm(page, "Step 1", true);
  page.X(x);
  page.Print("What is the Center Line?");
  DrawExampleChart(page, c.example, 230, 60, 2);
  page.MoveTo(x, 250 * page.YF());
  page.SmallFont();
  for (const char* line :
       {"Note:  The data can be copied into a spreadsheet or a statistics",
        "package: select them, press Ctrl + C, go to the package and", "press Ctrl + V."}) {
    // x is set again for every line, so that the note stays in the right-hand column.
    page.X(x);
    page.PrintLine(line);
  }
  page.BodyFont();
}

}  // namespace controlchart::cchart
