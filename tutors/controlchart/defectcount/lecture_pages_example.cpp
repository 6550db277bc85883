// Lecture pages 13 to 19: the example's limits, plotting and using the
// chart, examining next samples, the Type I error and a decision.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

// The example's limits: 12 +/- 1.645 root 12, three decimals.
std::string ExampleLimit(int sign) { return Format(12 + sign * 1.645 * std::sqrt(12.0), "#.000"); }

// The right column of a two-column page: lines from x = at x XPixelFactor.
void RightColumn(PageSurface& page, double at, std::initializer_list<std::string_view> lines) {
  // The x is set anew for each line, so that all lines start at the same column whatever the line
  // before left behind.
  for (std::string_view line : lines) {
    page.X(at * page.XF());
    RichPart(page, line);
    page.EndLine();
  }
}

// The divider of a two-column page, drawn once the left column is printed:
// at 305 x XFactor, or right of the left column's widest text where that
// reaches further (the type grows faster than the factors at some screen
// classes). Returns the right column's x in units of XFactor, 5 right of
// the divider. The print position stays where it was.
double DrawColumnDivider(PageSurface& page) {
  // Only text printed so far is measured, so right-column text must wait until after this call.
  // With a factor of 1, text reaching 310.2 puts the divider at 315 and the right column at 320;
  // text ending at 290 leaves them at 305 and 310.
  double leftRight = 0;
  for (const TextExtent& e : page.TextExtents()) leftRight = std::max(leftRight, e.rect.right());
  const double x = std::max(305 * page.XF(), std::ceil(leftRight) + 4);
  const double px = page.X(), py = page.Y();
  page.Divider(x, x);
  page.MoveTo(px, py);
  return x / page.XF() + 5;
}

// Writes UCL just above its line and LCL just below its own, which keeps both outside the band
// between the limits. The chart has to be drawn first, since its box gives the heights; `x` is in
// units of XFactor. The levels are those of DrawExampleLimitLines and must change together with
// them.
void LabelLimits(PageSurface& page, const ExampleChart& chart, double x) {
  page.Color(pagecolor::blue);
  page.MoveTo(x * page.XF(), chart.Y(17.7) - page.TH());
  PrintOnGrid(page, "UCL", chart.left + 2);
  page.MoveTo(x * page.XF(), chart.Y(6.3));
  PrintOnGrid(page, "LCL", chart.left + 2);
  page.Color(pagecolor::black);
}

}  // namespace

// Lists the example's counts on the left and the formulas with their legend on the right. The left
// column is printed completely before the divider is placed, because its widest line decides where
// the right column begins.
void DrawLimitsExamplePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.MoveTo(0, 0);
  page.SmallFont();
  page.Tab(2);
  page.Underline(true);
  page.PrintLine("Example");
  page.Underline(false);
  RichLines(page, 2,
            {"For the " + std::string(kExampleFirm) + " example presented ", "earlier, find the "});
  page.Y(page.Y() + page.TH() / 2);
  RichLines(page, 8,
            {"{b}Upper Control Limit{k}(step 2), and the ", "{b}Lower Control Limit{k}(step 3)."});
  Blank(page);
  Rich(page, 11, "Sample");
  page.Tab(11);
  page.Print("Number");
  page.Tab(28);
  page.PrintLine("# of Defects");
  // The sum is worked out from the grid, whereas the legend further down prints 192, 16 and 12 as
  // fixed text. CheckExampleGrid is what keeps the two in agreement.
  int sum = 0;
  for (int row = 1; row <= 16; ++row) {
    const std::string count = c.example.text(2, row);
    sum += static_cast<int>(Val(count));
    page.Tab(15);
    page.X(page.X() - page.TW(std::to_string(row)));
    page.Print(std::to_string(row));
    page.Tab(32);
    // The counts' right edge lies two digits right of column 32: "14" starts at the column, "5"
    // one digit further in.
    page.X(page.X() + page.TW("88") - page.TW(count));
    page.PrintLine(count);
  }
  page.Tab(30);
  page.Line(page.X(), page.Y(), page.X() + 50, page.Y());
  // The rule began at column 30, so x goes back to 0 before tabbing to column 14, which lies to
  // its left.
  page.X(0);
  page.Tab(14);
  page.Print("Sum of # Defects  = ");
  page.Tab(32);
  page.PrintLine(std::to_string(sum));
  page.BodyFont();
  const double right = DrawColumnDivider(page);
  page.MoveTo(right * page.XF(), page.TH() / 2);
  RichPart(page, "{b}Upper Control Limit{k}({b}UCL{k}) = ");
  DrawLimitFormula(page, "UCL", false);
  page.EndLine();
  page.Y(page.Y() + page.TH());
  page.X(right * page.XF());
  RichPart(page, "{b}Lower Control Limit{k}({b}LCL{k}) = ");
  DrawLimitFormula(page, "LCL", false);
  page.EndLine();
  RightColumn(page, right, {"where"});
  page.SmallFont();
  const LegendValues example{"192", "16", "12"};
  PrintFormulaLegend(page, right * page.XF(), page.At(1.05f) ? 9.75 : 8.25, &example, false);
  if (page.At(1.0f) || page.At(1.05f))
    page.Y(page.Y() + 5);
  else
    Blank(page);
  RightColumn(
      page, right,
      {"The control limits must be set such that {g}90% ",
       "of the number of defects per unit will fall within  ",
       "the control limits if the process is in control.  ",
       "This implies that {g}10%{k} of the observations ",
       "will fall outside the control limits even if ", "the process is in control.  Given this ",
       "information{,} {z} - value is found as follows:"});
  page.BodyFont();
  // With 90% between the limits, 5% remains in each tail; the area from the center to z is then
  // 0.45, which gives 1.645.
  DrawTailAreaSketch(page, right * page.XF() + 20, page.Y() + 4 * page.LineHeight(), 90, 1.645);
}

// Shows steps 2 and 3 with the chart on the left and works both limits out on the right. The chart
// spans 26 to 295 in units of XFactor, which keeps it left of the divider's smallest position of
// 305.
void DrawLimitsPlottingPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.MoveTo(0, 0);
  page.SmallFont();
  page.Y(25);
  page.Tab(5);
  page.Print("Step 2");
  page.Tab(13);
  PrintRedOnForm(page, "What is the Upper Control Limit?", true);
  page.Tab(5);
  page.Print("Step 3");
  page.Tab(13);
  PrintRedOnForm(page, "What is the Lower Control Limit?", true);
  page.BodyFont();
  page.Y(60);
  Blank(page, 2);
  page.Tab(3);
  PrintRedOnForm(page, "Control Chart:", true);
  page.SolidFill(pagecolor::white);
  // Mode 2 draws the 16 original counts as separate dots, without next samples or joining lines.
  const ExampleChart chart = DrawExampleChart(page, c.example, 26, 125, 2);
  LabelLimits(page, chart, 27);
  DrawExampleLimitLines(page, chart);
  // DrawColumnDivider already leaves 5 units after the divider; this page adds 5 more.
  const double right = DrawColumnDivider(page) + 5;
  page.MoveTo(right * page.XF(), page.TH());
  RichPart(page, "Now{,}");
  page.X((right + 50) * page.XF());
  RichPart(page, "{m}{c}{k} = {m}Center Line{k} = {m} 12");
  page.EndLine();
  page.X((right + 50) * page.XF());
  RichPart(page, "{g}{z}{k} = {g}1.645");
  page.EndLine();
  Blank(page);
  RightColumn(page, right, {"Thus{,}"});
  Blank(page, 2);
  page.X(right * page.XF());
  RichPart(page, "{b}Upper Control Limit{k}  =  ");
  DrawLimitFormula(page, "UCL", false);
  Blank(page, 2);
  // Every "=" line of both calculations starts at 400, so the substitution and the result stand
  // under each other.
  page.X(400 * page.XF());
  page.Print("= ");
  // The second argument is the step number, 2 for the upper limit here and 3 for the lower one
  // below.
  PrintLimitSubstitution(page, 2, 1.645, "12");
  Blank(page, 2);
  page.X(400 * page.XF());
  // The root of 12 is 3.4641, times 1.645 is 5.698, so this prints 17.698 and the lower limit
  // below prints 6.302.
  RichPart(page, "= {r}" + ExampleLimit(1) + "{k}(rounded to 3 decimals)");
  Blank(page, 2);
  page.X(right * page.XF());
  RichPart(page, "{b}Lower Control Limit{k} =  ");
  DrawLimitFormula(page, "LCL", false);
  Blank(page, 2);
  page.X(400 * page.XF());
  page.Print("= ");
  PrintLimitSubstitution(page, 3, 1.645, "12");
  Blank(page, 2);
  page.X(400 * page.XF());
  RichPart(page, "= {r}" + ExampleLimit(-1) + "{k}(rounded to 3 decimals)");
  page.EndLine();
}

void DrawLimitsUsagePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.Y(0.4 * page.TH());
  page.Tab(3);
  // The start of the heading is kept before printing, because the underline is drawn afterwards
  // from there to where the text ended.
  const double x1 = page.X();
  RichPart(page, "How do you use the {b}Control Charts{k} once they are constructed?");
  UnderlineFrom(page, x1, page.X());
  RichLines(
      page, 3,
      {"The Control Chart is used to monitor the process.  A unit from the process should be ",
       "sampled at successively selected time periods.  Each time a unit is selected{,} the",
       "number of defects per unit should be counted and plotted on the Control Chart.  If "
       "the ",
       "observation falls above the {b}Upper Control Limit{k} or below the {b}Lower Control "
       "Limit{k}{,}",
       "the process is deemed to be \"{r}out of control{k}\" and the production manager "
       "will ",
       "investigate possible causes of the unusual sample (e.g., a bad batch of cement{,}",
       "a sleepy operator{,} a new employee{,} etc.).  If the observation falls below the "
       "lower ",
       "control limit{,} this is an indication that something unusually \"good\" may have "
       "happened."});
  page.NoFill();
  // DrawExampleChart expects whole units of YFactor, while the print position is in pixels. At y
  // 240 with a factor of 1.5 this gives 160 + 10 = 170, so the chart starts at 255, 15 pixels
  // below the text.
  const int y = static_cast<int>(std::lround(page.Y() / page.YF())) + 10;
  const ExampleChart chart = DrawExampleChart(page, c.example, 150, y, 7, true, true);
  // The chart ends at 150 + 269 = 419, so labels at 430 stand outside its right edge instead of on
  // the grid.
  LabelLimits(page, chart, 155 + 275);
  DrawExampleLimitLines(page, chart);
  // The text resumes a full line below the chart's box, because the sample numbers are printed in
  // that gap.
  page.MoveTo(0, chart.top + chart.height + page.LineHeight());
  RichLines(page, 3,
            {"In step 4 of this module{,} you will be given the results of the sampling at the "
             "next  ",
             "three time periods and asked to decide if the process is \"in control\" or  ",
             "\"out of control\" for each sample."});
}

// Pictures the question of step 4 on the left and explains it on the right. The two choices are
// drawn with circles and text, so nothing here reacts to a click.
void DrawExaminingSamplesPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.MoveTo(0, 0);
  page.SmallFont();
  page.MoveTo(10, 10);
  page.Print(" Step 4");
  PrintRedOnForm(page, " At the next time period, ");
  PrintRedOnForm(page, "5 defects were ", true);
  page.X(10);
  PrintRedOnForm(page, " detected on the selected car.", true);
  page.Y(page.Y() + 20 * page.YF());
  page.X(10);
  PrintRedOnForm(page, " Is the Process");
  // The circles are centred on half the text height, level with the words beside them.
  const double optionY = page.Y() + page.TH() / 2;
  const double inX = page.X() + 20;
  page.Circle(inX, optionY, 6);
  page.X(inX + 10);
  page.Print("In Control");
  const double outX = page.X() + 20;
  page.Circle(outX, optionY, 6);
  page.SolidFill(pagecolor::black);
  // The small filled circle inside the second ring marks "Out of Control" as chosen, which fits 5
  // defects against a lower limit of 6.302. The fill is switched off right after, so that later
  // shapes stay open.
  page.Circle(outX, optionY, 3);
  page.NoFill();
  page.X(outX + 10);
  page.PrintLine("Out of Control?");
  page.BodyFont();
  page.Y(80 * page.YF());
  page.Tab(3);
  PrintRedOnForm(page, "Control Chart:", true);
  const double right = DrawColumnDivider(page);
  page.MoveTo(right * page.XF(), page.TH());
  RightColumn(
      page, right,
      {"Step 4 is repeated three times.  At each ", "step you are given the results of the  ",
       "sample taken at the next time period and  ", "asked to determine whether the process is ",
       "\"in control\" or \"out of control.\""});
  Blank(page);
  RightColumn(page, right,
              {"In the given example, 5 defects were detected ",
               "on the selected car.  Since 5 falls below the ",
               "lower control limit, " + ExampleLimit(-1) + "," + " the process is  ",
               "deemed to be \"out of control.\""});
  Blank(page);
  page.X((right + 5) * page.XF());
  RichPart(page, "{r}Note{k}:  For a c-chart{,} an observation that");
  page.EndLine();
  // The lines after the first are indented by the width of "Note:  ", so they line up with the
  // note's text and not with its heading.
  const double indent = (right + 5) * page.XF() + page.TW("Note:  ");
  for (const char* line :
       {"falls below the Lower Control Limit", "indicates that the process is behaving ",
        "in an unusually \"good\" manner.  The ", "production manager would want to ",
        "investigate what went \"right\"."}) {
    page.X(indent);
    page.PrintLine(line);
  }
  page.SolidFill(pagecolor::white);
  // Drawn after the divider, so the chart's own labels play no part in placing the columns. Mode 7
  // is needed for the ring, since the ringed sample is one of the next samples.
  const ExampleChart chart = DrawExampleChart(page, c.example, 26, 155, 7, true);
  LabelLimits(page, chart, 30);
  DrawExampleLimitLines(page, chart);
}

// Defines both errors, then draws a two-by-two table with the conclusion across and the reality
// down. The busy pointer is switched on first and off last, so a return added in between would
// leave it on.
void DrawTypeOneDefinitionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  c.host.SetBusyPointer(true);
  Blank(page);
  page.Tab(4);
  PrintUnderlinedQuestion(page, "Can you make a bad decision with a control chart?");
  Rich(page, 4, "There are two types of errors which can be made when using control charts:");
  page.Y(page.Y() + page.TH() / 4);
  RichLines(page, 4,
            {"{m}Type I error {k}:  Concluding that the process is \"out of control\" when the "
             "process is ",
             "actually \"in control\".  The probability of making this error is represented by "
             "{a}.  Thus{,}",
             "this error is also referred to as the \"{a}-risk\" or \"alpha-risk\" or the "
             "\"producer's risk\"."});
  Blank(page);
  RichLines(page, 4,
            {"{b}Type II error {k}:  The error of concluding that the process is \"in control\" "
             "when the process ",
             "is actually \"out of control\".  The probability of making this error is represented "
             "by {B}.  ",
             "This probability is also referred to as the \"consumer's risk\"."});
  // The table of conclusions against reality.
  const double x0 = 190 * page.XF(), w = 120 * page.XF(), h = 50 * page.YF();
  // `y0` is the table's middle line, not its top. The 2.5 lines kept free above the table hold
  // "Conclusion", 2.2 lines up, and the column headings, one line up.
  const double y0 = page.Y() + 2.5 * page.LineHeight() + h;
  // Cyan marks the two cells where conclusion and reality agree, yellow the two errors. The cells
  // are painted before the outline and the inner lines, which would otherwise be covered.
  page.FilledBox(x0, y0 - h, x0 + w, y0, pagecolor::paleCyan);
  page.FilledBox(x0 + w, y0 - h, x0 + 2 * w, y0, pagecolor::paleYellow);
  page.FilledBox(x0, y0, x0 + w, y0 + h, pagecolor::paleYellow);
  page.FilledBox(x0 + w, y0, x0 + 2 * w, y0 + h, pagecolor::paleCyan);
  // Without this the outline box could be filled and hide the coloured cells.
  page.NoFill();
  page.Box(x0, y0 - h, x0 + 2 * w, y0 + h);
  page.Line(x0 + w, y0 - h, x0 + w, y0 + h);
  page.Line(x0, y0, x0 + 2 * w, y0);
  page.MoveTo(x0 + w + 10, y0 - h + 5);
  PrintInColor(page, pagecolor::magenta, "Type I error", true);
  page.X(x0 + w + 10);
  RichPart(page, "({a})");
  page.MoveTo(x0 + 10, y0 + 5);
  PrintBlueOnForm(page, "Type II error", true);
  page.X(x0 + 10);
  RichPart(page, "({B})");
  // Centred on the line between the two columns, since the heading belongs to both.
  page.MoveTo(x0 + w - page.TW("Conclusion") / 2, y0 - h - 2.2 * page.LineHeight());
  RichPart(page, "{u}Conclusion");
  page.MoveTo(x0 + w / 2 - page.TW("In Control") / 2, y0 - h - page.LineHeight());
  page.Print("In Control");
  page.MoveTo(x0 + 1.5 * w - page.TW("Out of Control") / 2, y0 - h - page.LineHeight());
  page.Print("Out of Control");
  page.MoveTo(x0 - page.TW("Out of Control") - 10, y0 - h - page.LineHeight());
  RichPart(page, "{u}Reality");
  page.MoveTo(x0 - page.TW("In Control") - 10, y0 - h / 2 - page.TH() / 2);
  page.Print("In Control");
  page.MoveTo(x0 - page.TW("Out of Control") - 10, y0 + h / 2 - page.TH() / 2);
  page.Print("Out of Control");
  page.MoveTo(0, y0 + h + page.LineHeight());
  page.SmallFont();
  Rich(page, 4,
       "{r}Note{k}:  The wider the control limits the less likely we are to make a Type I error.  "
       "However, we do not ");
  const double indent = page.TW("Note:  ");
  for (const char* line :
       {"want to make the control limits too wide, because then we are more likely to conclude "
        "that the ",
        "process is \"in control\" when it is not (i.e., make a Type II error)."}) {
    page.Tab(4);
    page.X(page.X() + indent);
    page.PrintLine(line);
  }
  page.BodyFont();
  c.host.SetBusyPointer(false);
}

// Works the probability out for the three ways of stating limits: from the z table for sigma
// limits, directly from a stated risk, and as the remainder of a stated percentage.
void DrawTypeOneExamplePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  Rich(page, 4, "{u}What is the Probability of Making a Type I error? ");
  Blank(page);
  RichLines(page, 4,
            {"{b}Case I{k}:  3-sigma control limits.  The area beyond 3 on each side is 0.5 - "
             "0.4987 = 0.0013,",
             "     so the probability is 2 x 0.0013 = 0.0026, about {r}0.003{k}."});
  // Two tails of 0.0013 make 0.26%, which leaves the 99.74% passed here with z = 3. The sketch is
  // placed 70 units down, and the next line moves the text 100 units on to pass it.
  DrawTailAreaSketch(page, 130 * page.XF(), page.Y() + 70 * page.YF(), 99.74, 3);
  page.Y(page.Y() + 100 * page.YF());
  Blank(page);
  RichLines(page, 4,
            {"{b}Case II{k}:  An {a}-risk of 5% is stated.  By definition the probability of a "
             "Type I error",
             "     is the {a}-risk:  {r}0.05{k}.",
             "{b}Case III{k}:  95% of the observations fall within the control limits.  Then 5% "
             "fall",
             "     outside them while the process is in control:  the probability is {r}.05{k}."});
  // Only the left and top are set; the button's other placement values keep their defaults.
  ControlPlace place;
  place.left = 470 * page.XF();
  place.top = 120 * page.YF();
  c.host.ShowControl(PageControl::InfoButton, 0, place);
}

// Puts the question of step 5 and the finished chart on the left and the reasoning on the right:
// 90% inside the limits leaves 10% outside, hence 0.10. The question's text is printed before the
// divider measures it, and the chart follows last.
void DrawDecisionMakingPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.MoveTo(0, 0);
  page.SmallFont();
  if (page.At(1.05f)) page.Bold(true);
  page.Tab(2);
  PrintRedOnForm(page, "Step 5", true);
  RichLines(page, 2,
            {"Based on the control limits established, what is ",
             "the probability that the production manager will ",
             "conclude that the process is \"out of control\", when ",
             "the process is actually \"in control\"?"});
  page.BodyFont();
  const double right = DrawColumnDivider(page);
  page.MoveTo(right * page.XF(), page.TH());
  RightColumn(page, right,
              {"A Type I error is the error of concluding ",
               "that the process is out of control when the ", "process is actually in control. "});
  Blank(page);
  RightColumn(
      page, right,
      {"The control limits were established such ", "that 90% of the sample observations ",
       "(defects per unit) would fall within the control ",
       "limits{,} assuming the process is \"in control\".", "This implies that 10% of the sample",
       "observations (defects per unit) would fall", "outside the control limits when the process",
       "is \"in control\".  Thus{,} the probability that the ",
       "production manager will conclude that the ",
       "process is \"out of control\"{,} when the process ",
       "is actually \"in control\" (i.e.{,} make a Type I ", "error) is {r}0.10{k}."});
  // The information button stands under the right column's last line.
  const double textBottom = page.Y();
  // Drawing the chart moves the print position to its axis numbers, which is why the end of the
  // text was read beforehand.
  const ExampleChart chart = DrawExampleChart(page, c.example, 26, 125, 7);
  LabelLimits(page, chart, 30);
  DrawExampleLimitLines(page, chart);
  ControlPlace place;
  // `right` is in units of XFactor and is scaled here, while `top` is already in pixels.
  place.left = (right + 20) * page.XF();
  place.top = textBottom + page.LineHeight() / 2;
  c.host.ShowControl(PageControl::InfoButton, 0, place);
}

// Draws the grid first, then the thicker axes, the counts and finally the ring. The caller's font
// comes back at the end, but the fill is left switched off and the print position has moved, so
// callers must set those again if they need them.
ExampleChart DrawExampleChart(PageSurface& page, const forms::GridData& example, int x, int y,
                              int mode, bool ring, bool label) {
  ExampleChart chart;
  // The corner is rounded to whole pixels; width and height keep their fractions.
  chart.left = std::round(x * page.XF());
  chart.top = std::round(y * page.YF());
  chart.width = 269 * page.XF();
  chart.height = 170 * page.YF();
  page.Box(chart.left, chart.top, chart.left + chart.width, chart.top + chart.height);
  const auto font = page.CurrentFont();
  ChartLabelFont(page);
  // Twenty steps leave room for the 16 samples and the three next ones, the last standing at 19.
  const double dx = chart.width / 20;
  for (int i = 0; i <= 20; ++i) {
    const double gx = chart.left + i * dx;
    page.Line(gx, chart.top, gx, chart.top + chart.height, pagecolor::silver);
    if (i % 2 == 0) {
      page.MoveTo(gx - page.TW(std::to_string(i)) / 2, chart.top + chart.height + 2);
      page.Print(std::to_string(i));
    }
  }
  // Starts at 1 because the axis itself is the zero line. The line at 12 is red as the center
  // line, and only even values get a number.
  for (int v = 1; v <= 20; ++v) {
    const double gy = chart.Y(v);
    page.Line(chart.left, gy, chart.left + chart.width, gy,
              v == 12 ? pagecolor::red : pagecolor::silver);
    if (v % 2 == 0) {
      const std::string t = Format(v, "#0");
      page.MoveTo(chart.left - page.TW(t) - 3, gy - page.TH() / 2);
      page.Print(t);
    }
  }
  page.DrawWidth(2);
  page.Line(chart.left, chart.top, chart.left, chart.top + chart.height);
  // Continues from the end of the previous line, the lower left corner, so nothing may be drawn
  // between the two calls.
  page.LineTo(chart.left + chart.width, chart.top + chart.height);
  page.DrawWidth(1);
  std::vector<double> counts;
  for (int row = 1; row <= 16; ++row) counts.push_back(Val(example.text(2, row)));
  if (mode == 7 || mode == 8)
    for (double next : {14.0, 5.0, 13.0}) counts.push_back(next);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Entry i is sample i + 1. Entry 17, the count 5, stands at 18 steps across and at 15/20 of
    // the height from the top.
    const double px = chart.left + static_cast<double>(i + 1) * dx, py = chart.Y(counts[i]);
    // The first sample has no predecessor to be joined to.
    if ((mode == 7 || mode == 8) && i > 0)
      page.Line(chart.left + static_cast<double>(i) * dx, chart.Y(counts[i - 1]), px, py);
    const QColor colour = i < 16 ? pagecolor::magenta : pagecolor::blue;
    page.SolidFill(colour);
    page.Circle(px, py, 2, colour);
  }
  page.NoFill();
  // The ring needs sample 18, so it is left out when only the 16 original counts are drawn, even
  // if `ring` is set. Its height is fixed at 5, the second of the next samples, and must change
  // with that list.
  if (ring && counts.size() > 17) {
    const double rx = chart.left + 18 * dx, ry = chart.Y(5);
    page.Circle(rx, ry, 6, pagecolor::red);
    if (label) {
      // Below and left of the ring, on the grid's ground (the chart's right
      // edge is too near for the label to stand beside the ring), its
      // leader drawn over the ground from the ring to the label's end.
      page.SmallFont();
      // This is the leader's outer end, 20 left of the ring's centre and 14 below it; the label
      // ends 2 pixels before it.
      const double ex = rx - 20, ey = ry + 14;
      page.Color(pagecolor::red);
      page.MoveTo(ex - 2 - page.TW("Out of Control"), ey);
      PrintOnGrid(page, "Out of Control");
      page.Color(pagecolor::black);
      page.Line(rx - 6, ry + 4, ex, ey, pagecolor::red);
    }
  }
  // Undoes both the axis label font and the small font of the ring's label, so the caller's text
  // goes on unchanged.
  page.Font(font.name, font.size, font.bold, font.italic, font.underline);
  return chart;
}

// Uses the limits to one decimal. Against 17.698 and 6.302 that is 0.002 defects, far less than a
// pixel at 8.5 units per defect. The style goes back to solid, or later lines would be dashed too.
void DrawExampleLimitLines(PageSurface& page, const ExampleChart& chart) {
  page.DrawStyle(platform::gui::DrawStyle::Dash);
  for (double level : {17.7, 6.3})
    page.Line(chart.left, chart.Y(level), chart.left + chart.width, chart.Y(level), pagecolor::red);
  page.DrawStyle(platform::gui::DrawStyle::Solid);
}

}  // namespace controlchart::cchart
