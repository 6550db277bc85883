// Lecture pages 8 to 12: the control limits, their graphical meaning and
// formulas, and the z-value.

#include <cmath>
#include <string>
#include <vector>

#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

// A transparent box of 2-pixel lines with lines of text from its top left.
void TextBox(PageSurface& page, double x1, double y1, double x2, double y2, const QColor& colour,
             std::initializer_list<std::string_view> lines) {
  // Corners are given in unscaled page units and scaled here. Callers must not scale them first,
  // though they do scale the connecting lines they draw themselves.
  const double xf = page.XF(), yf = page.YF();
  page.DrawWidth(2);
  // Without a fill the box leaves what was drawn before it visible, so boxes can be drawn after
  // the curve.
  page.NoFill();
  page.Box(x1 * xf, y1 * yf, x2 * xf, y2 * yf, colour);
  page.DrawWidth(1);
  page.MoveTo((x1 + 10) * xf, (y1 + 10) * yf);
  for (std::string_view line : lines) {
    // Every line starts 10 units inside the left side. Nothing wraps or clips the text, so the
    // caller must choose a box large enough for its lines.
    page.X((x1 + 10) * xf);
    RichPart(page, line);
    page.EndLine();
  }
}

}  // namespace

void DrawLimitsDefinitionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  page.Y(page.Y() + 5);
  page.Tab(4);
  PrintUnderlinedQuestion(page, "What are Upper and Lower Control Limits?");
  page.Y(page.Y() + 5);
  RichLines(page, 4,
            {"The {b}Upper and Lower Control Limits{k} represent the boundaries between variation ",
             "which is random or typical for the process and variation which is non-random or ",
             "unusual for the process.  "});
  Blank(page);
  // The figures belong together: 99.7% within three standard deviations leaves 0.3% outside, which
  // the next page states as 0.003. The {g} mark is repeated on the second coloured line because
  // RichPart goes back to black at the end of each string.
  RichLines(page, 4,
            {"Assuming the number of defects per unit produced by the process is approximately",
             "normal{,} we would expect 99.7% of the observations to fall within three standard ",
             "deviations of the Center Line if the process is in control.  Thus{,} if we set our "
             "control",
             "limits at three standard deviations above or below the Center Line{,} and {g}the "
             "number",
             "{g}of defects detected for a unit falls within those boundaries{k}{,} the "
             "observation would",
             "be considered {g}typical or random{k}."});
  Blank(page);
  // {p} and {r} are likewise set again on each line that a coloured passage runs into.
  RichLines(page, 4,
            {"However{,} {p}if the number of defects for a unit falls above or below the "
             "boundaries{k}{,} the",
             "observation would be considered {p}unusual or non-random{k}{,} since it would "
             "happen only ",
             "0.3% of the time if the process is in control.  If an observation falls above or "
             "below the ",
             "control limits{,} the process is assumed to be \"{p}out of control{k}\".  {r}If "
             "three sigma control ",
             "{r}limits are used{,} there is a 0.3% chance that the number of defects per unit "
             "will be ",
             "{r}above or below the control limits when the process is in control{k}.  This is "
             "called making",
             "a {r}Type I error{k}.  You can adjust the probability of making a Type I error by "
             "adjusting ",
             "the number of standard deviations that the Control Limits are set above or below "
             "the ",
             "Center Line."});
  // The small font comes first, so that the half-line gap and the indent of the note are measured
  // in the type the note is printed in.
  page.SmallFont();
  page.Y(page.Y() + page.TH() / 2);
  Rich(page, 4,
       "{r}Note{k}:  For a c-chart, an observation that falls below the lower control limit "
       "implies that the process is  ");
  page.Tab(4);
  // The second line is moved right by the width of "Note:  ", which puts it under the words after
  // the label. Rich then gets column 0 so that it keeps this position.
  page.X(page.X() + page.TW("Note:  "));
  Rich(page, 0, "behaving in an unusually \"good\" manner.");
  page.BodyFont();
}

void DrawLimitsGraphicalPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  SidewaysCurveLabels labels;
  // At two of the page sizes the label is broken into four shorter lines instead of three.
  labels.centre = page.At(1.25f) || page.At(1.05f)
                      ? std::vector<std::string>{"Average", "Number of ", "Defects per", "Unit "}
                      : std::vector<std::string>{"Average", "Number of ", "Defects per Unit "};
  labels.note = {"Together these two areas ", "form the probability of making ",
                 "a Type I error, which in this ", "case equals 0.003."};
  // Clear of the arrows from the "Typical" box drawn at its left.
  labels.centreLeft = 150 * page.XF();
  // lround takes the nearest whole number where a plain cast would cut the fraction off: 250 at a
  // factor of 1.25 is 312.5 and becomes 313, not 312.
  DrawSidewaysNormalRozur(page, static_cast<int>(std::lround(250 * page.XF())),
                          static_cast<int>(std::lround(100 * page.YF())), labels);
  // The curve and its labels are already drawn, so the smaller type affects just the three boxes.
  // BodyFont at the end undoes it.
  if (page.At(1.28f) || page.At(1.05f)) page.SmallFont();
  // The boxes and connecting lines mirror each other about y = 200 in unscaled units: 25 to 100
  // above matches 300 to 375 below. Moving one part means moving its partner too.
  const double xf = page.XF(), yf = page.YF();
  TextBox(page, 50, 25, 225, 100, pagecolor::green,
          {"Unusual{,} more than 3", "standard deviations  ", "above the center line."});
  page.DrawWidth(2);
  // The line starts at the box's lower right corner, so it has to follow any change to the box's
  // corners.
  page.Line(225 * xf, 100 * yf, 250 * xf, 125 * yf, pagecolor::green);
  TextBox(page, 55, 180, 130, 220, pagecolor::blue, {"Typical{,}", " 99.7%"});
  page.DrawWidth(1);
  // Both arrows leave the middle of the box's right side, as 200 is halfway between 180 and 220,
  // and spread 40 units up and down.
  page.Line(130 * xf, 200 * yf, 170 * xf, 160 * yf, pagecolor::blue);
  // The head is drawn separately and takes the same end points as the line; if they differ, it no
  // longer sits on the line.
  DrawArrowHead(page, 130 * xf, 200 * yf, 170 * xf, 160 * yf, 9);
  page.Line(130 * xf, 200 * yf, 170 * xf, 240 * yf, pagecolor::blue);
  DrawArrowHead(page, 130 * xf, 200 * yf, 170 * xf, 240 * yf, 9);
  TextBox(page, 50, 300, 225, 375, pagecolor::green,
          {"Unusual{,} more than 3", "standard deviations  ", "below the center line."});
  page.DrawWidth(2);
  // The lower box is joined from its upper right corner, the mirror image of the upper one.
  page.Line(225 * xf, 300 * yf, 250 * xf, 275 * yf, pagecolor::green);
  page.DrawWidth(1);
  page.BodyFont();
}

void DrawLimitsFormulasPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  page.Tab(4);
  // The start is kept because the line under the question is drawn after the text, from here to
  // where RichPart leaves the print position. Ending the line first would lose that right end.
  const double x1 = page.X();
  RichPart(page, "How do you find the {b}Upper{k} and {b}Lower Control Limits{k} for a c-Chart?");
  UnderlineFrom(page, x1, page.X());
  RichLines(page, 4,
            {"The following formulas are used to calculate the {b}Upper and Lower Control "
             "Limits{k}",
             " for a c-Chart:"});
  Blank(page, 2);
  page.Tab(16);
  RichPart(page, "{b}Upper Control Limit{k} ({b}UCL{k}) = ");
  // The label is already printed in words, so the formula leaves its name out. The name still
  // matters, because it chooses the plus or minus sign.
  DrawLimitFormula(page, "UCL", false);
  // DrawLimitFormula does not end its line, so the step down to the second formula is made here.
  page.Y(page.Y() + 2.5 * page.TH());
  page.Tab(16);
  RichPart(page, "{b}Lower Control Limit{k} ({b}LCL{k}) = ");
  DrawLimitFormula(page, "LCL", false);
  Blank(page, 2);
  Rich(page, 4, "where");
  page.Tab(16);
  // This call ends its own line, below the fraction's denominator; the extra space after it is
  // added to that.
  PrintCBarDefinition(page, 9.75);
  page.Y(page.Y() + 1.5 * page.TH());
  page.Tab(16);
  RichPart(page, "{g}{z}");
  // The symbol and its explanation stand at separate columns, and Rich gets column 0 so that it
  // prints from the second one.
  page.Tab(18);
  Rich(page, 0, "= Value from the {z} -table (standard normal table).");
  page.Y(page.Y() + page.TH() / 2);
  Blank(page, 2);
  Rich(page, 4,
       "{r}Note{k}:  The {g}{z}{k} - value represents the number of standard deviations that the "
       "control ");
  page.Tab(4);
  page.X(page.X() + page.TW("Note:  "));
  Rich(page, 0, "limits are set above and below the Center Line.");
}

void DrawZDefinitionPage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  page.Tab(4);
  // {u} switches underlining on and does not toggle it, so the second {u} sets it again after the
  // symbol and cannot turn it off.
  RichPart(page, "{u}What is the {z}{u} - value?");
  page.EndLine();
  Blank(page);
  RichLines(page, 4,
            {"{b}Case I{k}:  The limits are given as a distance from the Center Line, e.g., "
             "3-sigma limits:  {g}{z}{k} = 3.",
             "{b}Case II{k}:  An {g}{a}{k}-risk is stated, e.g., 5%:  the two tails hold 0.025 "
             "each, the half area",
             "     between 0 and {z} is 0.475, and the standard normal table gives {g}{z}{k} = "
             "1.96.",
             "{b}Case III{k}:  The percentage within the limits is stated, e.g., 95%:  then "
             "{a} = 0.05,",
             "     and {z} is found as in Case II."});
  // The picture repeats Case II: 95 within the limits gives .475 for each half and .025 for each
  // tail. z is passed in and not worked out from the percentage, so the two values must be kept in
  // step.
  DrawTailAreaSketch(page, 120 * page.XF(), page.Y() + 80 * page.YF(), 95, 1.96);
  ControlPlace place;
  place.left = 420 * page.XF();
  place.top = 230 * page.YF();
  c.host.ShowControl(PageControl::ZValueInfoButton, -1, place);
}

void DrawZExamplePage(LecturePageContext& c) {
  PageSurface& page = c.page;
  Blank(page);
  Rich(page, 4, "{u}Finding {z}{u} for a given {a}{u}-risk");
  // Taken before the blank line, so it marks the bottom of the heading itself. It decides below
  // whether the rows must move down.
  const double headingBottom = page.Y();
  Blank(page);
  struct Example {
    const char* alpha;
    const char* half;
    double central;
    double z;
  };
  // The fields of a row describe one case and nothing checks them against each other. For .04 the
  // central part is 96, half of it is .48, and the table's z is 2.05.
  const Example examples[] = {
      {".01", ".495", 99, 2.575}, {".04", ".48", 96, 2.05}, {".10", ".45", 90, 1.645}};
  // One example a row: its alpha and z at the left, its sketch beside
  // them and its information button at the right.
  double buttonLeft = 500 * page.XF(), firstTop = 40;
  // Each test that holds overrides the values set before it, so the order counts. The comma puts
  // both assignments under the one if. buttonLeft is a final position, which is why some values
  // are multiplied by XF here, while firstTop stays unscaled until it is used.
  if (page.At(1.05f)) buttonLeft = 470, firstTop = 30;
  if (page.At(1.25f)) buttonLeft = 555;
  if (page.At(1.28f)) buttonLeft = 420 * page.XF();
  if (page.At(1.6f)) buttonLeft = 365 * page.XF(), firstTop = 55;
  // The rows keep their places unless the heading's line reaches the first.
  const double drop = std::max(0.0, headingBottom + 2 - firstTop * page.YF());
  for (int i = 0; i < 3; ++i) {
    const Example& e = examples[i];
    // Rows stand 100 units apart, at 40, 140 and 240 when the scale is 1. If the heading ends at
    // 50, the drop is 50 + 2 - 40 = 12 and all three rows move by it; if it ends at 38 or higher
    // up, the drop is 0.
    const double top = (firstTop + 100 * i) * page.YF() + drop;
    const double x = 15 * page.XF();
    page.MoveTo(x, top);
    // The std::string at the front makes the + signs join text; two plain character pointers could
    // not be added.
    RichPart(page, std::string("{a} = ") + e.alpha + ":  half area " + e.half);
    page.MoveTo(x, top + page.LineHeight());
    RichPart(page, "{z} = " + Format(e.z, "0.0##"));
    DrawTailAreaSketch(page, 200 * page.XF(), top + 60 * page.YF(), e.central, e.z);
    ControlPlace place;
    place.left = buttonLeft;
    place.top = top;
    // The row number goes along as the index, which tells the three buttons apart; the page's
    // single z-value button elsewhere uses -1.
    c.host.ShowControl(PageControl::InfoButton, i, place);
  }
  // The note starts where a fourth row would, and includes the drop so that it stays below the
  // third.
  page.MoveTo(0, (firstTop + 300) * page.YF() + drop);
  RichLines(page, 4,
            {"{r}Note{k}:  The {z}-value is the number of standard deviations that the control "
             "limits are",
             "       set above and below the Center Line."});
}

}  // namespace controlchart::cchart
