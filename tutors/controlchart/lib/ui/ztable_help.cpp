// The two help pages of the z-table window: reading the area for a z, and
// finding the z for a probability in the tails.
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/lib/ui/ztable_parts.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui {

using namespace ztableparts;

// Draws a small model of the z table with row 1.9, column 0.06 and the value at their crossing.
// `redHeadings` picks what stands out as the result: false reddens 0.4750, for the page that goes
// from a z to its probability; true reddens 1.9 and 0.06, for the page that goes from a
// probability back to z. Font name, size, bold and fill style are saved first and put back at the
// end.
void ZTableWindow::tableSketch(bool redHeadings) {
  const shell::ShellState& s = shell::state();
  const double xf = s.XFactor, yf = s.YFactor;
  const std::string name = FontName();
  const float size = FontSize();
  const bool bold = FontBold();
  FontName("MS Serif");
  FontSize(6 * s.FontFactor);
  FontBold(false);
  const int style = FillStyle();
  // Fill style 1 is transparent, so the overlapping boxes draw only their outlines and the bands
  // don't cover each other.
  FillStyle(1);
  Line(480 * xf, 3240 * yf, 2680 * xf, 5440 * yf, forms::vbBlack, forms::LineShape::Box);
  Line(480 * xf, 3240 * yf, 780 * xf, 3440 * yf, forms::vbBlack, forms::LineShape::Box);
  // `cx` is the middle of a cell and is scaled to the window, while the text width is measured in
  // the current font and isn't scaled again. The column band runs from 1550 to 2050, so its texts
  // take 1800. The colour goes back to black after each text.
  auto centred = [&](const std::string& t, double cx, double top, forms::Color c) {
    ForeColor(c);
    CurrentX(cx * xf - TextWidth(t) / 2);
    CurrentY(top * yf);
    PrintPart(t);
    ForeColor(forms::vbBlack);
  };
  // The row band and the column band; their crossing filled light grey.
  Line(480 * xf, 4740 * yf, 2680 * xf, 4940 * yf, forms::vbBlack, forms::LineShape::Box);
  Line(1550 * xf, 3240 * yf, 2050 * xf, 5440 * yf, forms::vbBlack, forms::LineShape::Box);
  // Solid fill for the crossing alone. This box is drawn after both bands and before the texts, so
  // the grey doesn't cover the 0.4750.
  FillStyle(0);
  FillColor(forms::RGB(192, 192, 192));
  Line(1550 * xf, 4740 * yf, 2050 * xf, 4940 * yf, forms::vbBlack, forms::LineShape::Box);
  FillStyle(style);
  centred("z", 630, 3270, forms::vbBlack);
  centred("0.06", 1800, 3270, redHeadings ? kRed : forms::vbBlack);
  centred("1.9", 630, 4770, redHeadings ? kRed : forms::vbBlack);
  centred("0.4750", 1800, 4770, redHeadings ? forms::vbBlack : kRed);
  FontName(name);
  FontSize(size);
  FontBold(bold);
}

// Clears the window and draws one of two help pages. The caption of Command1 decides which: with
// "&Prev <<" it is the page that finds a z from a probability, otherwise the page that reads an
// area, so the caption must be set before this call. Profiles with the DefectCharts walkthrough
// get their own version of either page.
void ZTableWindow::ShowTableHelp() {
  const shell::ShellState& s = shell::state();
  Cls();
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
  Print();
  const bool defectCharts =
      app_.Profile().Settings().zTable.walkthrough == TableWalkthrough::DefectCharts;
  if (Command1.Caption() == "&Prev <<") {
    if (defectCharts)
      ShowDefectChartZDefinition();
    else
      ShowZDefinitionInfo();
    return;
  }
  if (defectCharts) {
    ShowDefectChartTableHelp();
    return;
  }
  PageSurface page(*this, PageFactors::FromShell());
  const double left = TextWidth("X");
  lineAt(*this, left,
         {Part{"     There are several kinds of standard normal tables (often called \""}, Z(),
          Part{" - tables\")."}});
  lineAt(
      *this, left,
      {Part{"In the table used here, the values inside the table represent the area under the"}});
  CurrentX(left);
  PrintPart("curve (i.e.");
  PrintRaisedComma(page);
  // Sets the page's size again after the raised comma, so the rest of the line doesn't depend on
  // the size the comma was printed in.
  FontSize(9.75f * s.FontFactor);
  printParts(*this, {Part{" the probability) between 0 and "}, Z(), Part{"."}});
  Print();
  CurrentX(left);
  PrintRedOnForm(page, "Example:");
  printParts(*this, {Part{"  Find the probability that a standard normal random variable "}, Z()});
  lineAt(*this, left, {Part{"lies between 0 and "}, Teal("1.96"), Part{"."}});

  // Measured once in the page's font, before the curve and the sketch are drawn; the positions
  // below are multiples of these two.
  const double wX = TextWidth("X"), hX = TextHeight("X");
  // The curve keeps inside the window (its axis as the curve library drew it last).
  const double axis = shell::rozurState().axisWidth > 0
                          ? shell::rozurState().axisWidth * forms::twipsPerPixelX()
                          : 0;
  // With no axis width known yet, the curve goes to 37 letter widths. Otherwise it moves left as
  // needed to leave two letter widths at the right: with wX 100, a window 6000 wide and an axis of
  // 3000, min(3700, 2800) gives 2800.
  const double x = axis > 0 ? std::min(37 * wX, ScaleWidth() - axis - 2 * wX) : 37 * wX;
  shell::DrawNormalRozur(*this, std::round(x), std::round(11 * hX), 0.6f, 0.4f,
                         {forms::vbWhite, kCyan, forms::vbWhite}, 0, 4, 0, 1.96f, "0", "?", "0",
                         app_.Profile().Settings().areaRule);
  FontSize(9.75f * s.FontFactor);

  const double steps = 21 * wX;
  // A fixed height, so the steps start at the same place however many lines were printed above.
  CurrentY(13.5 * hX);
  lineAt(*this, steps,
         {Part{"a.  Look down the column labeled \" "}, Z(), Part{" \" to the first"}});
  lineAt(*this, steps,
         {Part{"     decimal place of the "}, Z(), Part{" - value, "}, Teal("1.9"), Part{"."}});
  CurrentY(CurrentY() + hX / 2);
  lineAt(*this, steps, {Part{"b.  Move across the "}, Z(), Part{" - table to the column whose"}});
  lineAt(*this, steps,
         {Part{"     label is the second decimal place of the "}, Z(), Part{" - value,"}});
  lineAt(*this, steps, {Part{"     "}, Teal("0.06"), Part{"."}});
  CurrentY(CurrentY() + hX / 2);
  lineAt(*this, steps, {Part{"c.  The value at the intersection of these two"}});
  lineAt(*this, steps, {Part{"     columns (\"inside\" the table) is the probability"}});
  lineAt(*this, steps,
         {Part{"     that "}, Z(), Part{" lies between 0 and 1.96, "}, Red("0.475"), Part{"."}});
  tableSketch(false);
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
}

// Leader lines from the tails and from inside the curve just drawn to their
// sums: half of 0.05 in each tail, 0.475 between 0 and z.
void ZTableWindow::tailSums() {
  const shell::ShellState& s = shell::state();
  PageSurface page(*this, PageFactors::FromShell());
  const shell::RozurState& st = shell::rozurState();
  const int mode = ScaleMode();
  // The curve's state holds pixels, so the drawing here works in pixels. The line height is
  // measured after the switch for the same reason, and the caller's scale mode is restored at the
  // end.
  ScaleMode(forms::vbPixels);
  const double lineHeight = TextHeight("X");
  // The axis spans z from -4 to 4: z = 0 falls at half its width and z = 2.6 at 6.6 / 8 = 0.825 of
  // it, beyond 1.96 and so inside the shaded tail.
  auto axisX = [&](double z) { return st.originX + (z + 4) / 8 * st.axisWidth; };
  const double tailLeft = axisX(-2.6), tailRight = axisX(2.6),
               top = st.originY - 1.5 * lineHeight - 40 * s.YFactor;
  Line(tailLeft, st.originY - 3, tailLeft, top + lineHeight, forms::vbBlack);
  Line(tailRight, st.originY - 3, tailRight, top + lineHeight, forms::vbBlack);
  auto tailSum = [&](double x) {
    CurrentX(x - TextWidth("0.05") / 2);
    CurrentY(top);
    ForeColor(kCyan);
    PrintStackedFraction(page, "0.05", "2");
    ForeColor(forms::vbBlack);
    PrintPart(" = 0.025");
  };
  // The left sum is shifted by half of its whole text, the right one by only half of "0.05", so
  // its " = 0.025" runs on to the right of the leader line.
  tailSum(tailLeft - TextWidth("0.05 = 0.025") / 2);
  tailSum(tailRight - TextWidth("0.05") / 2);
  const double inside = axisX(0.6);
  // The top of the curve above its middle.
  double peak = st.originY - 40;
  // Climbs from just above the axis at z = 0 to the first pixel that isn't white, which is the
  // curve's outline. This relies on the area between the tails being white; if nothing is found,
  // the estimate of 40 pixels above the axis stays.
  for (int py = st.originY - 2; py > 0; --py)
    if (Point(axisX(0), py) != forms::vbWhite) {
      peak = py;
      break;
    }
  // Leaves 8 pixels between the text and the peak: with a peak at 100 and a line height of 13, the
  // text starts at 79 and ends at 92.
  const double insideTop = peak - 8 - lineHeight;
  Line(inside, st.originY - 20, inside, insideTop + lineHeight, forms::vbBlack);
  CurrentX(inside - TextWidth("0.5 - 0.025 = 0.475") / 3);
  CurrentY(insideTop);
  PrintPart("0.5 - 0.025 = 0.475");
  ScaleMode(mode);
}

// Expects the window already cleared, the font set and a blank line printed, as ShowTableHelp
// does. The example runs backwards: 0.05 in both tails is 0.025 in each, 0.5 - 0.025 = 0.475 is
// looked up inside the table, and its headings 1.9 and 0.06 give z = 1.96.
void ZTableWindow::ShowZDefinitionInfo() {
  const shell::ShellState& s = shell::state();
  PageSurface page(*this, PageFactors::FromShell());
  const double left = TextWidth("X");
  lineAt(*this, left,
         {Part{"     The "}, Z(), Part{" - table can also be used to find a "}, Z(),
          Part{" - value given a probability."}});
  Print();
  CurrentX(left);
  PrintRedOnForm(page, "Example:");
  printParts(*this, {Part{"  Find the "}, Z(), Part{" - value that yields a total probability of "},
                     Teal("0.05")});
  lineAt(*this, left, {Part{"in the tails of a normal distribution."}});

  const double wX = TextWidth("X"), hX = TextHeight("X");
  double shift = 330;
  // The factors are compared exactly; a value other than these three keeps the shift of 330.
  if (s.FontFactor == 1.05f || s.FontFactor == 1.28f) shift = 290;
  if (s.FontFactor == 1.0f) shift = 460;
  // Low enough that the sums above the curve keep clear of the example's text.
  double y = 11.8 * hX;
  if (s.FontFactor == 1.6f) y -= 100 * s.YFactor;
  // The tails are coloured and the middle stays white, which the search for the peak in tailSums
  // needs.
  shell::DrawNormalRozur(*this, std::round(33 * wX - shift * s.YFactor), std::round(y), 0.6f, 0.4f,
                         {kCyan, forms::vbWhite, kCyan}, 0, 4, -1.96f, 1.96f, "0", "0", "0",
                         app_.Profile().Settings().areaRule);
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);

  // Must follow the curve directly, as it reads the position the curve left in the shared state
  // and the pixels on the form.
  tailSums();

  const double steps = 21 * wX;
  CurrentY(13.5 * hX);
  lineAt(*this, steps, {Part{"a.  Find the area under the normal curve between"}});
  lineAt(*this, steps, {Part{"     0 and "}, Z(), Part{"."}});
  // Printed piece by piece because the fraction is stacked and coloured; the last Print ends the
  // line.
  CurrentX(steps + 10 * wX);
  PrintPart("0.5 - ");
  ForeColor(kCyan);
  PrintStackedFraction(page, "0.05", "2");
  ForeColor(forms::vbBlack);
  Print(" = 0.475");
  CurrentY(CurrentY() + hX / 2);
  lineAt(*this, steps,
         {Part{"b.  Look "}, shell::UnderlinedRun("inside"),
          Part{" the standard normal table for the"}});
  lineAt(*this, steps, {Part{"     probability closest to 0.475."}});
  CurrentY(CurrentY() + hX / 2);
  lineAt(*this, steps, {Part{"c.  Find the "}, Z(), Part{" - value associated with that"}});
  lineAt(*this, steps, {Part{"     probability."}});
  CurrentY(CurrentY() + hX / 2);
  FontSize(8.25f * s.FontFactor);
  CurrentX(steps);
  PrintRedOnForm(page, "Note:  ");
  printParts(*this,
             {Part{"In step a the area between 0 and "}, Z(), Part{" must be found first,"}});
  lineAt(*this, steps, {Part{"because the value inside the table represents the area under the"}});
  lineAt(*this, steps, {Part{"normal curve between 0 and "}, Z(), Part{"."}});
  tableSketch(true);
  // The sketch puts back the note's 8.25 size, so the page's own font is set again here.
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
}

}  // namespace controlchart::ui
