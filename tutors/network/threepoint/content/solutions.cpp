/*
 * Prints the worked solution of one step onto the tutor window's page. PrintSolution sets the font
 * size and bold, clears the page and hands over to the printer chosen by in.step. The printers
 * take their figures from the generated problem, except that step 2 works out its results from the
 * three estimates. Pictures, formulas, the curve and the activity grid go through callbacks that
 * are tested before each call, so a page without a window still prints its text. Ink, bold and
 * font carry over from one print to the next, so the order of those calls matters.
 */
#include <string>

#include "platform/forms/language/format.h"
#include "shell/pages/page_printers.h"
#include "tutors/network/threepoint/content/lecture_example.h"
#include "tutors/network/threepoint/content/step_pages.h"
#include "tutors/network/threepoint/content/step_texts.h"
#include "tutors/network/threepoint/content/tutor_drawing.h"

namespace threepoint::content {

namespace {

using shell::PageSurface;

// Underlining starts after the blank line and ends right after the text, so the heading alone
// carries it. The ink stays black for the lines that follow.
void title(PageSurface& p, std::string_view text) {
  Ink(p, kBlack);
  Blank(p);
  p.Underline(true);
  Col(p, 8, text);
  p.Underline(false);
}

// Builds one answer line from three pieces, such as "= 0.881 (Rounded to three decimal places).",
// with the value alone in red. Bold is off afterwards, so a caller that prints more bold text must
// switch it on again.
void result(PageSurface& p, int column, const std::string& value, const char* rounded,
            bool pureRed) {
  ColPart(p, column, "= ");
  if (pureRed)
    p.Color(shell::pagecolor::red);
  else
    Ink(p, kLightRed);
  p.Print(value);
  Ink(p, kBlack);
  p.Bold(false);
  p.PrintLine(rounded);
}

void step1(PageSurface& p, const StepHooks& hooks) {
  p.Cls();
  title(p, "Precedence Diagram");
  if (hooks.network) hooks.network(NetworkPicture::Problem, 50 * p.XF(), 50 * p.YF());
}

void step2(PageSurface& p, const StepInputs& in, const StepHooks& hooks) {
  p.Cls();
  // Item 4 or above means the single activities are done, so the page is a title and the hook's
  // grid. Without this return the lookups below would clamp such an item to one activity.
  if (in.item >= 4) {
    title(p, "Expected Time and Variance of each activity");
    if (hooks.activityGrid) hooks.activityGrid();
    return;
  }
  const network::NetActivity& a = ItemActivity(*in.problem, in.item);
  const std::string letter = ItemLetter(in.item);
  Blank(p);
  // Part 2 is the variance; any other part value prints the expected time.
  if (in.part != 2) {
    Col(p, 3, "The Expected Time of an activity is calculated using the formula");
    Blank(p);
    PrintExpectedTimeFormula(p);
    p.Bold(false);
    Blank(p);
    p.Bold(true);
    Blank(p);
    Col(p, 3, " where");
    Blank(p);
    PrintTimeLegend(p);
    p.Bold(false);
    Blank(p, 2);
    p.Bold(true);
    ColPart(p, 3, "The Expected Time of the activity ");
    p.Print("\"" + letter + "\" = E(" + letter + ") ");
    // Remembers where the first "=" starts, so that the result's "=" can be set exactly below it
    // after the fraction.
    const double x = p.X();
    p.Print(" = ");
    shell::PrintFraction(p, ExpectedTimeNumerator(a), "6", kLightBlue);
    Blank(p, 2);
    p.X(x);
    p.Print(" = ");
    Ink(p, kLightRed);
    // Estimates 3, 5 and 7 give (3 + 4 x 5 + 7) / 6 = 30 / 6, printed as 5.000. The constants 4.0
    // and 6.0 keep the division in floating point.
    p.Print(Fixed3((a.optimistic + 4.0 * a.mostLikely + a.pessimistic) / 6.0));
    Ink(p, kBlack);
    p.Bold(false);
    p.PrintLine(" (Rounded to three decimal places).");
    return;
  }
  Col(p, 3, "The Variance of an activity is calculated using the formula");
  Blank(p);
  PrintVarianceFormula(p);
  Blank(p);
  p.Bold(true);
  Blank(p);
  Col(p, 3, " where");
  Blank(p);
  Col(p, 8, "O  =  Optimistic time");
  Col(p, 8, "P  =  Pessimistic time");
  p.Bold(false);
  p.Bold(true);
  Blank(p, 2);
  ColPart(p, 3, "The Variance of the activity ");
  p.Print("\"" + letter + "\" = V(" + letter + ") ");
  const double x = p.X();
  p.Print(" = ");
  shell::PrintFraction(p, VarianceNumerator(a), "36", kLightBlue);
  PrintSquareExponent(p, false);
  // Ink and size are set again after the blue fraction and its exponent, so the result line prints
  // in black at the page's own size.
  Ink(p, kBlack);
  p.FontSize(9.75 * p.FF());
  Blank(p, 2);
  p.X(x);
  p.Print(" = ");
  Ink(p, kLightRed);
  // Estimates 3 and 7 give a spread of 4 and a variance of 16 / 36, printed as 0.444.
  const double spread = a.pessimistic - a.optimistic;
  p.Print(Fixed3(spread * spread / 36.0));
  Ink(p, kBlack);
  p.Bold(false);
  p.PrintLine(" (Rounded to three decimal places).");
}

void step3(PageSurface& p, const StepInputs& in, const StepHooks& hooks) {
  p.Cls();
  title(p, "Paths in a Precedence Diagram");
  Blank(p);
  Col(p, 8, "A path is a sequence of activities that start from the first node (left most)");
  Col(p, 8, "and end with the last node (right most) in a precedence diagram.");
  Blank(p);
  Col(p, 8, "The following are the paths given in the problem.");
  Blank(p);
  Ink(p, kLightRed);
  // The path lines alone use Courier New, whose equal letter widths put the activities of one path
  // under those of the next. Face, size and ink are set again after the loop.
  p.FontName("Courier New");
  p.FontSize(12 * p.FF());
  for (int j = 0; j < in.problem->paths.count; ++j)
    Col(p, 8, JoinedPath(in.problem->paths.letters[static_cast<std::size_t>(j)], " - "));
  p.FontSize(10 * p.FF());
  p.FontName("MS Sans Serif");
  Ink(p, kBlack);
  if (hooks.workAreaPaths) hooks.workAreaPaths();
}

void step4(PageSurface& p, const StepInputs& in) {
  p.Cls();
  Ink(p, kBlack);
  const GeneratedProblem& g = *in.problem;
  // Items 1 and 2 ask about one path; from 3 on the page sums up all paths in a table, whatever
  // the part.
  if (in.item >= 3) {
    title(p, "Expected Time and Variance of each path");
    Blank(p);
    Col(p, 8, "The Expected Time of a path is the sum of Expected Times of each");
    Col(p, 8, "activity in the path.");
    Blank(p);
    Col(p, 8, "The Variance of a path is the sum of Variances of its activities.");
    Col(p, 8, "The following are the answer details.");
    Blank(p);
    const std::string rule(57, '-');
    Col(p, 8, rule);
    ColPart(p, 8, "Path Name");
    ColPart(p, 20, "Expected Time");
    Col(p, 35, "Variance");
    Col(p, 8, rule);
    Ink(p, kLightRed);
    for (int j = 0; j < g.paths.count; ++j) {
      const std::size_t k = static_cast<std::size_t>(j);
      ColPart(p, 10, g.paths.letters[k]);
      ColPart(p, 23, Plain(g.paths.times[k]));
      Col(p, 36, Fixed3(g.paths.variances[k]));
    }
    Ink(p, kBlack);
    Col(p, 8, rule);
    return;
  }
  // Any other part leaves the page cleared and empty.
  if (in.part != 1 && in.part != 2) return;
  const bool variance = in.part == 2;
  // The label may be the work area's own text, while the terms of the sum come from the problem's
  // letters for the same item.
  const std::string label = PathLabelOf(in);
  const int path = PathOfItem(g, in.item);
  const std::string& letters = g.paths.letters[static_cast<std::size_t>(path)];
  Blank(p, 2);
  if (!variance) {
    Col(p, 5, "The Expected Time of a path is the sum of the Expected Times of each");
    Col(p, 5, "activity in the path.");
  } else {
    Col(p, 5, "The Variance of a path is the sum of the Variances of the activities in the path.");
  }
  // PrintPathSum has ended its line, so the column it returns must be set again to put the numbers
  // under the symbols.
  const double x = PrintPathSum(p, label, letters, variance);
  p.X(x);
  std::string terms;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int index = ActivityIndexOf(g, letters[i]);
    // ActivityIndexOf gives -1 for a letter the network lacks, and that must not reach the array
    // index.
    if (index >= 0) {
      const std::size_t a = static_cast<std::size_t>(index);
      terms += Fixed3(variance ? g.variances[a] : g.network().activities[a].time);
    }
    if (i + 1 < letters.size()) terms += " + ";
  }
  p.PrintLine("= " + terms);
  Blank(p, 2);
  p.X(x);
  p.Print("= ");
  p.Color(shell::pagecolor::red);
  // Prints the total stored with the problem instead of adding up the printed terms, so it agrees
  // with the table for item 3.
  p.Print(Fixed3(variance ? g.paths.variances[static_cast<std::size_t>(path)]
                          : g.paths.times[static_cast<std::size_t>(path)]));
  Ink(p, kBlack);
  p.Bold(false);
  p.PrintLine(" (Rounded to three decimal places).");
}

void step5(PageSurface& p, const StepInputs& in, const StepHooks& hooks) {
  const GeneratedProblem& g = *in.problem;
  p.Cls();
  Blank(p);
  PrintHeading(p, "Critical Path");
  Col(p, 3, "To find the critical path, you must calculate the length of all the paths in the ");
  Col(p, 3, "precedence diagram(i.e., Expected Time of each path).");
  Blank(p);
  Col(p, 3, "The path with the longest time is called the critical path.  ");
  Blank(p);
  Col(p, 3, "In this problem, ");
  const std::string rule(53, '-');
  Col(p, 3, rule);
  ColPart(p, 3, "Path Name");
  Col(p, 23, "Expected Time");
  Col(p, 3, rule);
  Ink(p, kLightRed);
  for (int j = 0; j < g.paths.count; ++j) {
    const std::size_t k = static_cast<std::size_t>(j);
    ColPart(p, 3, JoinedPath(g.paths.letters[k], " - "));
    Col(p, 26, Fixed3(g.paths.times[k]));
  }
  Ink(p, kBlack);
  Col(p, 3, rule);
  Col(p, 3, "Thus, the Critical Path is ");
  Ink(p, kLightRed);
  // The stored path is lowered to match the letters in the table: "bdfh" appears as "b - d - f -
  // h", and the full stop follows in black.
  ColPart(p, 12, JoinedPath(network::ToLower(g.criticalPath), " - "));
  Ink(p, kBlack);
  p.PrintLine(".");
  // The default place scales with the page's factors. Layout classes 2 and 4 replace it with fixed
  // pixel positions that are not scaled.
  double left = 280 * p.XF(), top = 120 * p.YF();
  if (in.layoutClass == 2) left = 490, top = 250;
  if (in.layoutClass == 4) left = 390, top = 180;
  if (hooks.network) hooks.network(NetworkPicture::Critical, left, top);
  if (hooks.workAreaCritical) hooks.workAreaCritical();
}

void step6(PageTools& t, const StepInputs& in) {
  PageSurface& p = t.page;
  const GeneratedProblem& g = *in.problem;
  // The item is clamped to the problem's paths, so item 3 of a problem with two paths shows the
  // second one.
  const std::size_t k = static_cast<std::size_t>(PathOfItem(g, in.item));
  p.Cls();
  Blank(p, 2);
  Ink(p, kBlack);
  if (in.part == 1) {
    ColPart(p, 8, "Standard deviation = ");
    // The formula hook leaves the print position where it was, so the blank lines after it are
    // what move the text below the drawing.
    if (t.formula) t.formula("^[^[^SVariance^Q^]^]");
    Blank(p, 2);
    ColPart(p, 8, "For the path, ");
    Ink(p, kLightRed);
    p.Print(JoinedPath(g.paths.letters[k], " - "));
    Ink(p, kBlack);
    p.PrintLine(" the Variance is " + Plain(g.paths.variances[k]) + ".");
    Blank(p);
    ColPart(p, 8, "Standard deviation ");
    p.Print("= ");
    if (t.formula) t.formula("^[^[^S" + Plain(g.paths.variances[k]) + "^Q^]^]");
    Blank(p);
    Blank(p);
    result(p, 25, Fixed3(g.deviations[k]), " (Rounded to three decimal places).", false);
  } else if (in.part == 2) {
    ColPart(p, 8, "Z value");
    Col(p, 16, "= (Specified Time - Expected Time) / Standard deviation");
    Blank(p);
    // The figures are put in before the division is carried out: a limit of 18, a path time of 16
    // and a deviation of 0.881 give 2 / 0.881, answered as 2.27. The answer itself is the stored Z
    // value.
    ColPart(p, 16,
            "= (" + std::to_string(g.specifiedTime) + " - " + Plain(g.paths.times[k]) + ") / " +
                Plain(g.deviations[k]));
    Blank(p, 2);
    Col(p, 16,
        "= " + forms::Format(g.specifiedTime - g.paths.times[k], "##.000") + " / " +
            Plain(g.deviations[k]));
    Blank(p);
    result(p, 16, Fixed2(g.z[k]), " (Rounded to two decimal places).", false);
  } else {
    Col(p, 8, "The Z value is  " + Fixed2(g.z[k]));
    Blank(p);
    Col(p, 8, "Graphical representation of the probability under ");
    Col(p, 8, "the Normal curve, when Z = " + Fixed2(g.z[k]) + " is");
    // The curve stands on the base line passed to the hook and rises from there, so these lines
    // keep room for it under the text.
    Blank(p, 8);
    p.Tab(20);
    if (t.curve) t.curve(p.X(), p.Y(), AreaCurve(g.z[k], false));
    Blank(p, 2);
    ColPart(p, 8,
            "The probability under the Normal curve, when Z = " + Fixed2(g.z[k]) + " is " +
                Fixed4(g.probability[k]));
    p.Bold(false);
    // Our faces are wider than the design's: the note goes under the line
    // when it would pass the window's right edge at column 58.
    p.Tab(58);
    if (p.X() + p.TW(" (Rounded to four decimal places).") > p.Width()) p.X(p.TW("       "));
    p.PrintLine(" (Rounded to four decimal places).");
  }
}

void step7(PageSurface& p, const StepInputs& in) {
  const GeneratedProblem& g = *in.problem;
  p.Cls();
  title(p, "Probability of completion of a Project");
  Blank(p);
  Col(p, 8, "The probability of completion of a project is the product of the probabilities");
  Col(p, 8, "of completion of each path in the project.");
  Blank(p);
  Col(p, 8, "In this problem, the probabilities of completion of each path are:");
  Blank(p);
  PathProbabilityTable(p, g, false);
  Col(p, 8,
      "Thus, the probability of completion of the project within " +
          std::to_string(g.specifiedTime) + " " + g.timeUnit + " is:");
  std::string product;
  // The separator goes before each factor but the first, as in "0.9884 x 0.7967". The result below
  // is the stored product, not one taken from these rounded factors.
  for (int j = 0; j < g.paths.count; ++j)
    product += (j ? " x " : "") + Fixed4(g.probability[static_cast<std::size_t>(j)]);
  Col(p, 8, "= " + product);
  Blank(p);
  result(p, 8, Fixed4(g.completionProbability), " (Rounded to four decimal places).", false);
}

}  // namespace

// Entry point for all steps. The size and bold set here are what the step printers start from; the
// hooks may be empty.
void PrintSolution(PageTools& t, const StepInputs& in, const StepHooks& hooks) {
  PageSurface& p = t.page;
  p.FontSize(9.75 * p.FF());
  p.Bold(true);
  p.Cls();
  // Drops the recorded places of earlier text, so that the record covers this solution alone.
  p.ClearTextExtents();
  // Without a problem, or with a step outside 1 to 7, the page stays cleared.
  if (in.problem) {
    switch (in.step) {
      case 1:
        step1(p, hooks);
        break;
      case 2:
        step2(p, in, hooks);
        break;
      case 3:
        step3(p, in, hooks);
        break;
      case 4:
        step4(p, in);
        break;
      case 5:
        step5(p, in, hooks);
        break;
      case 6:
        step6(t, in);
        break;
      case 7:
        step7(p, in);
        break;
      default:
        break;
    }
  }
  // Some printers end in bold and others do not; this gives each path through the switch the same
  // end state.
  p.Bold(false);
}

}  // namespace threepoint::content
