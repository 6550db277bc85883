/*
 * Builds the lecture pages, which teach series systems, backups with perfect and imperfect
 * switches, whole systems and the use of the drawing tools. LecturePage maps a Lecture value to
 * one builder, which fills a new TutorPage and returns it. Running text follows the current
 * position, while boxes, segments and labels of the figures have absolute coordinates, so changing
 * the text above a figure may require moving the figure too. Formula rows share columns through
 * Row, and marks set around the factors of one row place the numbers of the next. The examples are
 * written out as literals, so their figures, formulas and results must be changed together.
 */
#include "tutors/reliable/engine/lectures.h"

#include <algorithm>
#include <string>

namespace reliable {

using shell::Ink;
using shell::InkColour;

namespace lecture_detail {

// The lowest unit of the window's page that a figure may reach.
constexpr double kPageBottom = 5900;

// A formula row: on a new line, `extra` units lower, "=" at x `eq` and the
// right side at x `rhs`.
TutorPage& Row(TutorPage& p, double eq, double rhs, double extra, const char* equals = "=") {
  // The row in progress is ended here, so callers chain straight from one formula row to the next.
  // An `extra` of 0 leaves plain line spacing.
  p.endLine();
  if (extra != 0) p.down(extra);
  return p.atX(eq).text(equals).atX(rhs);
}

// Defines reliability and works a two-component example: .94 x .96 = .9024, shown as 0.902 after
// rounding.
TutorPage SeriesIntroduction() {
  TutorPage p;
  p.endLine();
  p.column(5)
      .blue(" Reliability")
      .text(":  The probability that a product or service will work correctly");
  p.endLine().column(5).text(" on any given usage or trial. ").endLine().endLine();
  p.column(5)
      .blue(" System Reliability")
      .text(":  If the product has a number of components in series,");
  p.endLine().column(5).text(
      " then the system reliability is the product of the reliabilities of the individual");
  p.endLine().column(5).text(" components in the series.").endLine().endLine();
  p.column(5).red(" Example 1").text(":  Find the system reliability of the following system.");
  p.box(3500, 2600, 3900, 3000, Ink::Blue).label(" .94", 3475, 2700, forms::vbWhite);
  p.label(" 1", 3575, 3100, Ink::Blue);
  // The connector runs from the right edge of box 1 at 3900 to the left edge of box 2 at 4400, at
  // 2800, half the height of both.
  p.segment(3900, 2800, 4400, 2800, Ink::Black);
  p.box(4400, 2600, 4800, 3000, Ink::Blue).label(" .96", 4400, 2700, forms::vbWhite);
  p.label(" 2", 4500, 3100, Ink::Blue);
  p.column(5).blue(" Solution: ").endLine().endLine().column(10).blue("Reliability");
  const double eq = 2300, rhs = 2550;
  p.atX(eq).text("=").atX(rhs).text("P(system works correctly)");
  Row(p, eq, rhs, 100).text("P(component ").blue("1 works").text(" and ", kDarkPurple);
  p.text("component ").blue("2 works").text(")");
  // Mark 1 spans the first factor, from "P(" to its closing bracket. It has to be set in this row
  // because the next row places its values by it.
  Row(p, eq, rhs, 100).markStart(1).text("P(component ").blue("1 works").text(")").markEnd(1);
  p.text(" x ", kDarkPurple).text("P(component ").blue("2 works").text(")");
  // Both values take the width of the first factor.
  Row(p, eq, rhs, 100).under(1, ".94").text(" x ", kDarkPurple).under(1, ".96");
  // The unrounded product gets a row of its own, so the student sees that rounding to three
  // decimals is a separate last step.
  Row(p, eq, rhs, 0).text("0.9024");
  Row(p, eq, rhs, 100).red("0.902").text("  (rounded to three decimals)").endLine();
  return p;
}

// Works a six-component series. The boxes, the numbers under them and the row of values all come
// from kValues, but the two result rows are literals and do not follow a change to it.
TutorPage SeriesExample() {
  static const char* const kValues[] = {".81", ".71", ".69", ".89", ".93", ".92"};
  TutorPage p;
  p.gap(2)
      .column(2)
      .red("Example 2")
      .text(":  Find the system reliability of the following system.");
  p.endLine().gap(2);
  for (int k = 0; k < 6; ++k) {
    // Boxes are 400 wide at a pitch of 1000, so they start at 1600, 2600 and so on up to 6600, and
    // the last one ends at 7000.
    const double x = 1600 + 1000.0 * k;
    p.box(x, 1200, x + 400, 1600, Ink::Blue)
        .label(std::string(" ") + kValues[k], x, 1300, forms::vbWhite);
    p.label(" " + std::to_string(k + 1), x + 100, 1700, Ink::Blue);
    // Each connector fills the 600 units up to the next box; the sixth box has no successor and
    // gets none.
    if (k < 5) p.segment(x + 400, 1400, x + 1000, 1400, Ink::Black);
  }
  p.endLine().endLine().column(2).blue("Solution: ").endLine().endLine();
  p.column(2).blue("Reliability");
  const double eq = 1250, rhs = 1450;
  p.atX(eq).text("=").atX(rhs).text("P(system works correctly)");
  Row(p, eq, rhs, 150).text("P(");
  for (int k = 1; k <= 6; ++k) {
    if (k > 1) p.text(" and ", kDarkPurple);
    p.blue(std::to_string(k) + " works");
  }
  p.text(")");
  Row(p, eq, rhs, 150);
  for (int k = 1; k <= 6; ++k) {
    if (k > 1) p.text(" x ", kDarkPurple);
    // Only the first factor is marked. The six factors differ in just one digit, so its width
    // serves as the column width for all of them.
    if (k == 1) p.markStart(1);
    p.text("P(").blue(std::to_string(k) + " works").text(")");
    if (k == 1) p.markEnd(1);
  }
  Row(p, eq, rhs, 150);
  for (int k = 0; k < 6; ++k) {
    if (k > 0) p.text(" x ", kDarkPurple);
    // Mark 1 is reused for each value, which keeps the numbers in step with the factors in the row
    // above.
    p.under(1, kValues[k]);
  }
  // The full product of the six values: .81 x .71 x .69 x .89 x .93 x .92.
  Row(p, eq, rhs, 150).text("0.302171319396");
  Row(p, eq, rhs, 150).red("0.302").text("  (rounded to three decimals)").endLine();
  return p;
}

// Introduces backups with a switch that cannot fail. The example has a component of .8 and a
// backup of .7, which gives .8 + (1 - .8) x .7 = .8 + .14 = .94.
TutorPage PerfectSwitch() {
  TutorPage p;
  p.endLine().column(3).blue("Redundancy");
  p.text(" is the process of using backup units to increase reliability.").endLine();
  p.down(100).column(3);
  p.blue("Probability of a Subsystem (Component with Backup and a 100% Reliable Switch)").text(":");
  p.endLine().column(3).text("The probability the subsystem works is the probability that the \"");
  p.teal("Component").text("\" works ").red("or").endLine();
  p.column(3).text("the probability that the \"").teal("Component").text("\" fails ");
  p.text("and", kDarkPurple).text(" the \"").blue("Backup").text("\" works.").endLine();
  p.down(150).column(3).red("Example").text(":  Find the reliability of the subsystem.");
  p.box(2900, 1950, 3300, 2350, Ink::Blue);
  p.label("Backup", 1500, 2050, Ink::Blue).label(" .7", 2900, 2050, forms::vbWhite);
  p.label("Component", 1500, 2600, Ink::Teal);
  // A plain vertical line joins the two boxes at their common centre, x 3100, from the bottom of
  // the backup to the top of the component. ImperfectSwitch draws a bent line with its own value
  // instead.
  p.segment(3100, 2350, 3100, 2500, Ink::Black);
  p.box(2900, 2500, 3300, 2900, Ink::Teal).label(" .8", 2900, 2600, forms::vbWhite);
  p.endLine().endLine().column(3).blue("Solution").text(":").endLine().down(50);
  for (const char* line :
       {"In the subsystem diagram, there is a line connecting the component to the backup.",
        "This line represents a switch.  Two cases will be considered, a completely reliable",
        "switch(100%) and a less than 100% reliable switch.  If the subsystem shown above ",
        "has a switch that is 100% reliable, then"})
    p.column(3).text(line).endLine();
  p.down(50).column(3).blue("Subsystem Reliability");
  const double eq = 2550, rhs = 2780;
  p.atX(eq).text(" = ").atX(rhs).text("P(subsystem works)");
  Row(p, eq, rhs, 0, " = ").text("P(").teal("component ").text("works").text(" or ", Ink::Red);
  p.text("the ").teal("component ").text("fails ").text("and ", kDarkPurple).blue("backup ");
  p.text("works)");
  // Three marks enclose the three factors but not the plus sign or the outer brackets. Those are
  // printed again in the next row, with each number placed under its factor.
  Row(p, eq, rhs, 0, " = ").markStart(1).text("P(").teal("component ").text("works)");
  p.markEnd(1).text(" + ", Ink::Red).text("(").markStart(2).text("P(").teal("component ");
  p.text("fails)").markEnd(2).text(" x ", kDarkPurple).markStart(3).text("P(").blue("backup ");
  p.text("works)").markEnd(3).text(")");
  Row(p, eq, rhs, 0, " = ").underToEnd(1, ".8", Ink::Teal).text(" + ", Ink::Red).text("(");
  // This factor is passed as separate runs because only the .8 is teal, the component's colour,
  // while "(1 - " and ")" keep the default colour.
  p.underRuns(2, {shell::Run("(1 - "), shell::Run(".8", InkColour(Ink::Teal)), shell::Run(")")},
              true);
  p.text(" x ", kDarkPurple).underToEnd(3, ".7", Ink::Blue).text(")");
  // The product is already worked out here: (1 - .8) x .7 = .14.
  Row(p, eq, rhs, 0, " = ").text(".8 + .14  ");
  Row(p, eq, rhs, 0, " = ").red(".94").endLine();
  return p;
}

// Repeats the component of .8 and backup of .7 from PerfectSwitch, now with a switch of .9. The
// backup path gains a factor, .2 x .9 x .7 = .126, so the result falls from .94 to .926.
TutorPage ImperfectSwitch(float fontFactor) {
  TutorPage p;
  p.endLine().column(5);
  p.blue("Probability of a Subsystem (Component with Backup and a < 100% Reliable Switch)")
      .text(":");
  p.endLine().column(5).text("The probability that the subsystem works is the ");
  p.text("probability that the \"").teal("Component").text("\" ").endLine();
  p.column(5).text("works ").red("or").text(" the probability that the \"").teal("Component");
  p.text("\" fails ")
      .text("and ", kDarkPurple)
      .text("the \"")
      .text("Switch", Ink::Purple)
      .text("\" ");
  p.text("and ", kDarkPurple).text("the ").endLine();
  p.column(5).text("\"").blue("Backup").text("\" ").text("both work.").endLine().endLine();
  p.column(5).red("Example").text(":  Find the reliability of the subsystem.");
  // The vertical offset of the whole figure: the backup box starts at 1900, or at 2100 for the
  // factor 1.05. The comparison is exact, so the caller must pass the very float value 1.05f; a
  // factor that is merely close gets the smaller offset.
  const double e = fontFactor == 1.05f ? 600 : 400;
  p.box(2900, e + 1500, 3300, e + 1900, Ink::Blue);
  p.label("Backup", 1500, e + 1600, Ink::Blue).label(" .7", 2900, e + 1600, forms::vbWhite);
  p.label("Component", 1500, e + 2400, Ink::Teal);
  // The switch is two slanted segments meeting at x 3300. Together they span exactly the gap
  // between the boxes, from e + 1900 to e + 2300, so moving either box means moving these ends as
  // well.
  p.segment(3100, e + 1900, 3300, e + 2100, Ink::Purple)
      .segment(3300, e + 2100, 3100, e + 2300, Ink::Purple);
  p.label("Switch", 1500, e + 2000, Ink::Purple).label(".9", 3400, e + 2000, Ink::Purple);
  p.box(2900, e + 2300, 3300, e + 2700, Ink::Teal).label(" .8", 2900, e + 2400, forms::vbWhite);
  p.endLine().down(400).column(5).blue("Solution").text(":").endLine();
  for (const char* line :
       {"In the diagram above, the switch works with 90% reliability.  For a subsystem having ",
        "a switch that is not 100% reliable, the reliability of the switch must be considered in",
        "the determination of the subsystem reliability."})
    p.column(5).text(line).endLine();
  p.endLine().column(5).blue("Subsystem Reliability").text(" = ").text("P(subsystem works)");
  // The heading row above prints its equals sign directly after the text; only the rows from here
  // on line up at these columns.
  const double eq = 1670, rhs = 1930;
  Row(p, eq, rhs, 0, " = ").text("P(").teal("comp.").text(" works ").text(" or ", Ink::Red);
  p.text("the ").teal("comp. ").text("fails").text(" and ", kDarkPurple);
  p.text("switch ", Ink::Purple)
      .text("works")
      .text(" and ", kDarkPurple)
      .blue("backup ")
      .text("works)");
  // Four marks this time, one for each factor: component works, component fails, switch works,
  // backup works. The next row refers to them by these numbers.
  Row(p, eq, rhs, 0, " = ").markStart(1).text("P(").teal("comp. ").text("works)").markEnd(1);
  p.text(" + ", Ink::Red).text("(").markStart(2).text("P(").teal("comp. ").text("fails)");
  p.markEnd(2).text(" x ", kDarkPurple).markStart(3).text("P(").text("switch ", Ink::Purple);
  p.text("works)").markEnd(3).text(" x ", kDarkPurple).markStart(4).text("P(").blue("backup ");
  p.text("works)").markEnd(4).text(")");
  Row(p, eq, rhs, 0, " = ").underToEnd(1, ".8", Ink::Teal).text(" + ", Ink::Red).text("(");
  p.underRuns(2, {shell::Run("(1 - "), shell::Run(".8", InkColour(Ink::Teal)), shell::Run(")")},
              true);
  p.text(" x ", kDarkPurple).underToEnd(3, ".9", Ink::Purple);
  p.text(" x ", kDarkPurple).underToEnd(4, ".7", Ink::Blue).text(")");
  // From here the rows are plain text without marks, since 1 - .8 has been reduced to .2 and the
  // terms no longer stand under the words.
  Row(p, eq, rhs, 0, " = ").text(".8 ").text("+ ", Ink::Red).text("(.2").text(" x ", kDarkPurple);
  p.text(".9").text(" x ", kDarkPurple).text(".7)");
  Row(p, eq, rhs, 0, " = ").text(".8 + .126");
  Row(p, eq, rhs, 0, " = ").red(".926").endLine();
  return p;
}

// Combines the earlier rules: each subsystem is first reduced to one number, then the numbers are
// multiplied as in a plain series. The figure shows both stages, the detailed system above and the
// reduced one below it.
TutorPage SystemOfSubsystems() {
  TutorPage p;
  p.endLine().column(5).blue("System Reliability");
  p.text(":  System reliability or the probability that the given system works").endLine();
  p.column(5).text(
      "is the probability that all the individual subsystems work.  Therefore, system reliability");
  p.endLine().column(5).text("is the product of the individual subsystem reliabilities.").endLine();
  p.endLine().column(5).red("Example").text(":  Find the System Reliability of the given system.");
  p.endLine().down(75).atX(2900).red("1").atX(4900).red("3");
  p.endLine().down(450).atX(1000).blue("Backups");
  p.down(350).atX(1000).text("Switches", Ink::Purple);
  p.down(350).atX(1000).teal("Components");
  p.down(450).atX(1000).red("Subsystem");
  // The grey panels group the parts of each subsystem and are added before the boxes that lie
  // within them. The middle panel starts lower, at 2575 instead of 1950, because subsystem 2 has
  // no backup.
  p.box(2650, 1950, 3250, 3100, kLightGrey).box(3575, 2575, 4100, 3100, kLightGrey);
  p.box(4600, 1950, 5300, 3100, kLightGrey);
  p.box(2735, 2035, 3050, 2350, Ink::Blue).label(".9", 2760, 2100, forms::vbWhite);
  p.segment(2900, 2350, 3050, 2525, Ink::Purple).segment(3050, 2525, 2900, 2700, Ink::Purple);
  p.label(".9", 3050, 2475, Ink::Purple);
  p.box(2735, 2685, 3050, 3000, Ink::Teal).label(".8", 2770, 2750, forms::vbWhite);
  // The series connectors run at 2850, the height of the component boxes. The line of the system
  // thus passes through the components, with the backups hanging above them.
  p.label("2", 3750, 2275, Ink::Red).segment(3050, 2850, 3700, 2850, Ink::Black);
  p.box(3675, 2675, 4000, 3000, Ink::Teal).label(".8", 3730, 2750, forms::vbWhite);
  p.segment(4000, 2850, 4750, 2850, Ink::Black);
  p.box(4735, 2035, 5050, 2350, Ink::Blue).label(".8", 4775, 2100, forms::vbWhite);
  p.label(".9", 5050, 2475, Ink::Purple);
  p.segment(4900, 2350, 5050, 2525, Ink::Purple).segment(5050, 2525, 4900, 2700, Ink::Purple);
  p.box(4735, 2685, 5050, 3000, Ink::Teal).label(".9", 4770, 2725, forms::vbWhite);
  // The reduced system: one box for each subsystem, holding the values that the solution below
  // derives, .962, .8 and .972.
  p.box(2650, 3200, 3150, 3500, kDarkGrey).label(".962", 2700, 3225, forms::vbWhite);
  p.box(3600, 3200, 4100, 3500, kDarkGrey).label(".8", 3750, 3225, forms::vbWhite);
  p.box(4650, 3200, 5150, 3500, kDarkGrey).label(".972", 4700, 3225, forms::vbWhite);
  p.segment(3150, 3350, 3600, 3350, Ink::Black).segment(4100, 3350, 4650, 3350, Ink::Black);
  p.label("=", 5450, 3275, Ink::Black);
  // The system value stays a question mark in the figure; the answer appears only at the end of
  // the solution.
  p.box(5850, 3200, 6350, 3500, Ink::Red, Ink::Black).label(" ?", 5975, 3225, forms::vbWhite);
  p.endLine().endLine().down(50).column(5).blue("Solution").text(":").endLine();
  p.column(5).text("First compute the reliabilities of the individual subsystems.").endLine();
  p.column(5).text("The reliability for Subsystem I is ").teal(".8").text("+ (1 - ");
  p.teal(".8").text(") x ").text(".9", Ink::Purple).text(" x ").blue(".9");
  // The results of all three subsystems start at column 56, so they line up whatever the length of
  // the text before them.
  p.column(56).text("= .962").endLine().down(50);
  p.column(5).text("The reliability for Subsystem II is ").teal(".8");
  p.column(56).text("= .8").endLine().down(50);
  // For subsystem III the backup path gives .1 x .9 x .8 = .072, which added to .9 makes .972.
  p.column(5).text("The reliability for Subsystem III is ").teal(".9").text(" + (1 - ");
  p.teal(".9").text(") x ").text(".9", Ink::Purple).text(" x ").blue(".8");
  p.column(56).text("= .972").endLine().down(75);
  p.column(5).text(
      "System reliability is the product of the individual subsystems reliabilities, ");
  p.endLine().down(50).column(20).text("     .962 x .8 x .972 = .7480512").endLine().endLine();
  p.column(5).text("System reliability rounded to 3 decimals is ").red(".748").text(".").endLine();
  return p;
}

// Sets the drawing example as a table and explains the component tool. DrawingLinks continues with
// the same system, so the numbers in this table must agree with the figures there.
TutorPage DrawingComponents(float fontFactor) {
  TutorPage p;
  p.endLine().column(5).markStart(9).blue("Drawing the System").endLine();
  p.column(5).red("Example:").endLine();
  for (const char* line :
       {"A system has three components.  To make the system more reliable, backup",
        "units have been added to some of the components.  The components, backups,",
        "switches for backups, their reliabilities and placements are given in the",
        "table below."})
    p.column(5).text(line).endLine();
  // The first row holds the column headings. Subsystem 2 has dashes for switch and backup, meaning
  // it has neither.
  p.grid.rows = {
      {"Sub system", "Component Reliability", "Switch Reliability", "Backup Reliability"},
      {"1", ".86", ".9", ".92"},
      {"2", ".88", "---", "---"},
      {"3", ".94", ".84", ".96"}};
  // Only the factors 1.6 and 1.28 set a grid size here; for other factors the page's own size
  // stays. Both tests compare floats exactly, so they match only these very constants.
  if (fontFactor == 1.6f) {
    p.grid.height = 2000;
    p.grid.width = 5000;
  } else if (fontFactor == 1.28f) {
    p.grid.height = 1500;
    p.grid.width = 4500;
  }
  p.showGrid(9);
  p.column(5).blue("Solution:").endLine().column(5).text("Drawing components:").endLine();
  p.column(5).text("To draw a component, click the component tool ").boxed(" C ");
  p.text(" button on the right hand side of the").endLine();
  for (const char* line :
       {"work area.  After the tool is selected, click in the work area at the point you would "
        "like ",
        "to place the component.  A dialogue box will appear and ask you to enter the ",
        "component reliability.  After entering the reliability, a box will appear containing a "})
    p.column(5).text(line).endLine();
  p.column(5).text(
      "\"C\" and the component reliability.  Similarly, draw the remaining components.");
  p.endLine();
  return p;
}

// Explains the line, backup and switch tools with two figures of the example: first the linked
// components alone, then the finished drawing with backups and switches.
TutorPage DrawingLinks(float fontFactor) {
  static const char* const kComponents[] = {".86", ".88", ".94"};
  TutorPage p;
  p.endLine();
  // Only at factor 1 is the text moved up by half a line, here and again before the paragraph on
  // switches.
  if (fontFactor == 1.0f) p.halfLineUp();
  p.column(5).text("Linking components:").endLine();
  p.column(5).text("To link components select the line tool ").boxed(" \\ ");
  p.text(" button.  Now, move the cursor into the ").endLine();
  for (const char* line :
       {"work area.  Click the left mouse button inside the component you wish to begin with.  ",
        "Continue holding the mouse button and drag the line across and to the component ",
        "to which you wish to connect the first component.  Then, release the mouse button.  ",
        "Similarly, connect other components."})
    p.column(5).text(line).endLine();
  p.endLine();
  // Offset of the first figure, whose boxes run from 1900 to 2300, or from 2100 to 2500 at the
  // factor 1.05.
  const double b = fontFactor == 1.05f ? 800 : 600;
  for (int i = 0; i < 3; ++i) {
    const double x = 3000 + 1000.0 * i;
    p.box(x, b + 1300, x + 400, b + 1700, Ink::Teal)
        .label(kComponents[i], x + 75, b + 1410, forms::vbWhite);
  }
  // The links are red here, and each spans the 600 units between two neighbouring boxes.
  p.segment(3400, b + 1500, 4000, b + 1500, Ink::Red)
      .segment(4400, b + 1500, 5000, b + 1500, Ink::Red);
  p.endLine().endLine();
  p.column(5).text("Drawing Backups:").endLine();
  p.column(5).text("To create a backup for a component use the backup tool ").boxed(" B ");
  p.text(" button.  This works ").endLine();
  p.column(5).text(
      "exactly the same as the component tool.  Use the switch drawing tool to connect the ");
  p.endLine().column(5).text("component and its backup.").endLine().endLine();
  if (fontFactor == 1.0f) p.halfLineUp();
  p.column(5).text("Drawing Switches:").endLine();
  p.column(5).text("To draw a switch select the switch tool ").boxed(" Swt ");
  p.text(" button.  This tool works similar to the line ").endLine();
  p.column(5).text(
      "tool button.  Click on the component you want to select and drag over to the backup.  ");
  p.endLine().column(5);
  p.text("After releasing the mouse, you will be asked to input the reliability of the switch.");
  // The figure of components, backups and switches keeps its lowest edge on
  // the 6000-unit page (lower, it would be cut off under the page buttons).
  const double d = std::min(fontFactor == 1.05f ? 1200.0 : 600.0, kPageBottom - 5700);
  // With kPageBottom at 5900 the limit on d is 5900 - 5700 = 200, less than both 1200 and 600, so
  // d is 200 for any factor. The component boxes then end at 5900 exactly. The 5700 in that limit
  // is their lower edge, so the two must change together.
  for (int i = 0; i < 3; ++i) {
    const double x = 3000 + 1000.0 * i;
    p.box(x, d + 5300, x + 400, d + 5700, Ink::Teal)
        .label(kComponents[i], x + 75, d + 5410, forms::vbWhite);
  }
  // Backups stand only above the first and third component, at the same x values of 3000 and 5000,
  // since subsystem 2 has none in the table.
  p.box(3000, d + 4300, 3400, d + 4700, Ink::Blue).label(".92", 3075, d + 4410, forms::vbWhite);
  p.box(5000, d + 4300, 5400, d + 4700, Ink::Blue).label(".96", 5075, d + 4410, forms::vbWhite);
  p.segment(3400, d + 5500, 4000, d + 5500, Ink::Red)
      .segment(4400, d + 5500, 5000, d + 5500, Ink::Red);
  // The switch bends out to x 3400 halfway between the component's top at d + 5300 and the
  // backup's bottom at d + 4700; its value is printed at the bend.
  p.segment(3200, d + 5300, 3400, d + 5000, Ink::Purple)
      .segment(3400, d + 5000, 3200, d + 4700, Ink::Purple);
  p.label(".9", 3400, d + 5000, Ink::Purple);
  p.segment(5200, d + 5300, 5400, d + 5000, Ink::Purple)
      .segment(5400, d + 5000, 5200, d + 4700, Ink::Purple);
  p.label(".84", 5400, d + 5000, Ink::Purple);
  return p;
}

}  // namespace lecture_detail

// Builds the page afresh on each call. The font factor reaches only the three builders whose
// layout depends on it; the others are the same at any size.
TutorPage LecturePage(Lecture page, float fontFactor) {
  switch (page) {
    case Lecture::A1:
      return lecture_detail::SeriesIntroduction();
    case Lecture::A2:
      return lecture_detail::SeriesExample();
    case Lecture::R1:
      return lecture_detail::PerfectSwitch();
    case Lecture::R2:
      return lecture_detail::ImperfectSwitch(fontFactor);
    case Lecture::R3:
      return lecture_detail::SystemOfSubsystems();
    case Lecture::D1:
      return lecture_detail::DrawingComponents(fontFactor);
    case Lecture::D2:
      return lecture_detail::DrawingLinks(fontFactor);
  }
  // Reached only by a value that matches no case above, and yields an empty page. Without a
  // default label, compilers can warn when a new Lecture value has no case.
  return {};
}

}  // namespace reliable
