// The walkthrough of the z-table window for the charts of defectives and of
// defects: reading the area between 0 and z (1.96 gives 0.4750), then finding
// the z that leaves 0.05 in the two tails.
#include <algorithm>
#include <cmath>

#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/lib/ui/ztable_parts.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui {

using namespace ztableparts;

namespace {

// A comma printed raised after a term.
Part Comma() { return shell::RaisedComma(); }

// Gives the printing of a run of parts a second name, so that the page code below reads as a list
// of lines.
void printLine(forms::Form& f, const shell::TextRuns& parts) { printParts(f, parts); }

// Sets x alone: the line lands at whatever y the printing before it left. Callers that want more
// space move CurrentY or print an empty line first.
void lineFrom(forms::Form& f, double x, const shell::TextRuns& parts) {
  f.CurrentX(x);
  printLine(f, parts);
}

}  // namespace

// Builds the page from top to bottom: the question, the shaded curve, the three steps, then the
// sketch of the table. The widths w and h are measured once, in the font in force on entry, so the
// columns stay put when the font is set again further down.
void ZTableWindow::ShowDefectChartTableHelp() {
  const shell::ShellState& s = shell::state();
  const double w = TextWidth("X"), h = TextHeight("X");
  const double title = 5 * w;
  lineFrom(*this, title,
           {Part{"There are several different types of standard normal tables (often called "}});
  lineFrom(*this, title,
           {Part{"\""}, Z(), Part{" - tables\").  In the "}, Z(),
            Part{" - table that we are using"}, Comma(), Part{" the values inside the table  "}});
  lineFrom(*this, title,
           {Part{"represent the area under the curve (i.e."}, Comma(),
            Part{" probability) between "}, Part{"0 "}, Part{"and "}, Z(), Part{"."}});
  Print();
  Print();
  lineFrom(*this, title, {Red("Example:")});
  lineFrom(*this, title, {Part{"Find the probability that a standard normal"}});
  lineFrom(*this, title,
           {Part{"random variable"}, Comma(), Part{" "}, Z(), Comma(), Part{" "}, Part{" lies "},
            Part{"between 0 and "}, Teal("1.96"), Part{"."}});

  // The curve keeps inside the window (its axis as the curve library drew it last).
  const double axis = shell::rozurState().axisWidth * forms::twipsPerPixelX();
  // The curve goes at 37 widths unless that would push its axis past the right edge. With w = 100,
  // a window 6000 wide and an axis of 3000, the smaller of 3700 and 2800 is taken. Without a
  // recorded axis width there is nothing to fit, and 37 widths stand.
  const double x = axis > 0 ? std::min(37 * w, ScaleWidth() - axis - 2 * w) : 37 * w;
  shell::DrawNormalRozur(*this, std::round(x), std::round(11 * h), 0.6f, 0.4f,
                         {forms::vbWhite, kCyan, forms::vbWhite}, 0, 4, 0, 1.96f, "0", "?", "0",
                         app_.Profile().Settings().areaRule);
  // The steps need body type again after the curve is drawn, and the indent below is measured in
  // it. A FontFactor of 1.28 gives 9.75 * 1.28 = 12.48 points.
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
  Print();
  Print();
  const double steps = 21 * w;
  // The width of the step's label, so that continuation lines start under the first word of the
  // step and not under its letter.
  const double indent = TextWidth("a.  ");
  // Prints one step: half a line of space, the first line at the step column, the remaining lines
  // indented behind the label.
  auto step = [&](const shell::TextRuns& first, const std::vector<shell::TextRuns>& more) {
    CurrentY(CurrentY() + h / 2);
    lineFrom(*this, steps, first);
    for (const auto& line : more) lineFrom(*this, steps + indent, line);
  };
  // The steps split 1.96 the way the table is laid out: 1.9 picks the row, 0.06 picks the column,
  // and the cell where they meet holds 0.475.
  step({Part{"a.  Look down column labeled "}, Z(), Part{" to the first decimal "}},
       {{Part{"place of the "}, Z(), Part{" - value"}, Comma(), Teal("1.9"), Part{"."}}});
  step({Part{"b.  Move across the "}, Z(), Part{" - table to the column whose label  "}},
       {{Part{"is the second decimal place of the "}, Z(), Part{" - value"}, Comma(), Teal(" 0.06"),
         Part{"."}}});
  step({Part{"c.  The value at the intersection of these two "}},
       {{Part{"columns (i.e."}, Comma(), Part{" \"inside\" the table) is the"}},
        {Part{"probability that "}, Z(), Part{" lies between 0 and 1.96"}, Comma(),
         Part{" 0.475."}}});
  tableSketch(false);
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
}

// Works the table backwards. A total of 0.05 in two tails leaves 0.025 in each, so the area from 0
// to z is 0.5 - 0.025 = 0.475, which belongs to z = 1.96.
void ZTableWindow::ShowDefectChartZDefinition() {
  const shell::ShellState& s = shell::state();
  const float ff = s.FontFactor;
  Print();
  const double w = TextWidth("X"), h = TextHeight("X");
  const double title = 5 * w;
  const std::string& article = app_.Profile().Settings().zTable.definitionArticle;
  lineFrom(*this, title,
           {Part{"The "}, Z(), Part{" - table can also be used to find " + article + " "}, Z(),
            Part{" - value given a probability."}});
  Print();
  Print();
  lineFrom(*this, title, {Red("Example:")});
  lineFrom(*this, title, {Part{"Find the "}, Z(), Part{" - value that yields a total "}});
  lineFrom(*this, title, {Part{"probability of "}, Teal("0.05"), Part{" in the tails of "}});
  lineFrom(*this, title, {Part{"a normal distribution."}});

  const double cx = std::round(33 * w), cy = std::round(10 * h);
  // The colours are the reverse of the first page's: the two outer areas are teal and the middle
  // is white, because here the tails from -1.96 and 1.96 outwards are the subject.
  shell::DrawNormalRozur(*this, cx, cy, 0.6f, 0.4f, {kCyan, forms::vbWhite, kCyan}, 0, 4, -1.96f,
                         1.96f, "0", "0", "0", app_.Profile().Settings().areaRule);
  FontName("MS Sans Serif");
  FontSize(9.75f * ff);
  tailSums();
  // Starts again from the curve's own y, so the steps begin two lines below it wherever tailSums()
  // left the print position.
  CurrentY(cy);
  Print();
  Print();

  const double steps = 21 * w;
  const double indent = TextWidth("a.  ");
  CurrentY(CurrentY() + h / 2);
  lineFrom(*this, steps, {Part{"a.  Find the area under the normal curve between "}});
  lineFrom(*this, steps + indent, {Part{"0 and "}, Z(), Part{"."}});
  CurrentX(31 * w);
  PrintPart("0.5 - ");
  {
    // Just the fraction is teal, so the colour goes back to black before the result is printed.
    // The surface ends with this block, ahead of the form's own Print.
    PageSurface page(*this, PageFactors::FromShell());
    ForeColor(kCyan);
    PrintStackedFraction(page, "0.05", "2");
    ForeColor(forms::vbBlack);
  }
  Print(" = 0.475");
  // Leaves a full extra line, since the fraction's denominator hangs below the line that it was
  // printed in.
  CurrentY(CurrentY() + h);
  lineFrom(*this, steps,
           {Part{"b.  Look "}, shell::UnderlinedRun("inside"),
            Part{" the standard normal table for the "}});
  lineFrom(*this, steps + indent, {Part{"probability closest to 0.475. "}});
  CurrentY(CurrentY() + h / 2);
  lineFrom(*this, steps,
           {Part{"c.  Find the "}, Z(), Part{" - value associated with that probability."}});
  Print();
  FontSize(8.25f * ff);
  Tab(36);
  PageSurface page(*this, PageFactors::FromShell());
  PrintRedOnForm(page, "Note");
  printLine(*this, {Part{":  "}, Part{"In step a, we must first find the area between 0 and "}, Z(),
                    Part{", "}});
  // Measured afresh in the smaller type set for the note. The w from the top of the page belongs
  // to the larger type and would start these lines too far right.
  const double note = 36 * TextWidth("X");
  lineFrom(*this, note, {Part{"because the value inside the table we are using represents the "}});
  lineFrom(*this, note, {Part{"area under the normal curve between 0 and "}, Z(), Part{"."}});
  tableSketch(true);
  FontName("MS Sans Serif");
  FontSize(9.75f * ff);
}

}  // namespace controlchart::ui
