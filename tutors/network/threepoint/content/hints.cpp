/*
 * Prints the first or second hint for the current step on the tutor's page. PrintHint resets the
 * page and hands over to one function per step, which reads the generated problem and prints
 * general advice; from step 2 on, the second hint adds figures or an example from the problem
 * itself. Step 1 draws its own small diagram, while the network picture, the formula and the curve
 * go through callbacks that may be absent. Nothing is kept between calls, so each hint is printed
 * from the top.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/pages/page_printers.h"
#include "tutors/network/threepoint/content/lecture_example.h"
#include "tutors/network/threepoint/content/step_pages.h"
#include "tutors/network/threepoint/content/step_texts.h"
#include "tutors/network/threepoint/content/tutor_drawing.h"
#include "tutors/network/threepoint/engine/problem_tables.h"

namespace threepoint::content {

namespace {

using shell::PageSurface;

// The letter that activity a precedes, and the start activities before it.
char startFollower(const GeneratedProblem& g) {
  const std::string text = PrecedesText(g, 0);
  // The cast to unsigned char is needed because tolower is undefined for negative char values. An
  // empty text counts as 'c'.
  const char s =
      text.empty() ? 'c' : static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  // Limits the answer to the two layouts that step1 can draw: 'c' stands for the start activities
  // a and b, 'd' for a, b and c. A later letter such as 'f' is treated as 'd'.
  return std::clamp(s, 'c', 'd');
}

// Prints "a and b" for follower 'c' and "a, b and c" for 'd', letters in red and the words between
// in black. The follower must be 'b' or later, since back() on an empty list is undefined; the
// limits in startFollower ensure that.
void startList(PageSurface& p, char follower) {
  std::vector<std::string> starts;
  for (char c = 'a'; c < follower; ++c) starts.emplace_back(1, c);
  // Stops before the last letter, which is printed after the "and" and ends the line.
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    if (i > 0) p.Print(", ");
    Ink(p, kLightRed);
    p.Print(starts[i]);
    Ink(p, kBlack);
  }
  p.Print(" and ");
  Ink(p, kLightRed);
  p.PrintLine(starts.back());
  Ink(p, kBlack);
}

void arcWithHead(PageSurface& p, const std::string& label, double x1, double y1, double x2,
                 double y2, const std::vector<network::Segment>& otherArcs = {}) {
  // The ends are rounded once, before both calls, so the line and its arrow head meet at the same
  // whole pixels.
  x1 = std::round(x1), y1 = std::round(y1), x2 = std::round(x2), y2 = std::round(y2);
  DrawTutorArc(p, label, x1, y1, x2, y2, kLightMagenta, otherArcs);
  DrawTutorArrowHead(p, x1, y1, x2, y2, kLightBlue);
}

void node(PageSurface& p, const char* label, double x, double y) {
  DrawTutorNode(p, label, std::round(x), std::round(y));
}

// Hint 1 shows only the activities leaving node 1; any other value also shows the activity that
// follows a. The layout has three branches or two, depending on the follower.
void step1(PageSurface& p, const GeneratedProblem& g, int hint) {
  const char s = startFollower(g);
  const bool three = s == 'd';
  const double xf = p.XF(), yf = p.YF();
  Blank(p);
  PrintHeading(p, "Precedence Diagram");
  if (hint == 1) {
    Col(p, 8, "All precedence diagrams begin with node 1 and any activity");
    Col(p, 8, "which has no predecessors originates at node 1.  From ");
    ColPart(p, 8, "the table given in the problem, we find that ");
    startList(p, s);
    Col(p, 8, "do not have any predecessors.  Thus, we should begin the");
    Col(p, 8, "precedence diagram as shown below.");
    Blank(p, 7);
    // Node 1 sits at the height the text has reached, while node 2 is at a fixed 200 units. Adding
    // or removing lines above therefore changes the slope of arc a, not just the position of the
    // drawing.
    const double y0 = std::round(p.Y());
    Blank(p);
    // The arcs from node 1, whose labels keep clear of each other's lines.
    const std::vector<network::Segment> arcs =
        three ? std::vector<network::Segment>{{55 * xf, y0, 115 * xf, 200 * yf},
                                              {55 * xf, y0, 115 * xf, y0},
                                              {55 * xf, y0, 115 * xf, y0 + 50 * yf}}
              : std::vector<network::Segment>{{55 * xf, y0, 115 * xf, 200 * yf},
                                              {55 * xf, y0, 115 * xf, 300 * yf}};
    node(p, "1", 50 * xf, y0);
    node(p, "2", 120 * xf, 200 * yf);
    // Node centres are at 50 and 120 units and the arcs run from 55 to 115, stopping five units
    // short at each end. The same ends stand in the arcs list above and must be changed there too,
    // or labels would avoid lines that are not there.
    arcWithHead(p, "a", 55 * xf, y0, 115 * xf, 200 * yf, arcs);
    if (three) {
      node(p, "3", 120 * xf, y0);
      arcWithHead(p, "b", 55 * xf, y0, 115 * xf, y0, arcs);
      node(p, "4", 120 * xf, y0 + 50 * yf);
      arcWithHead(p, "c", 55 * xf, y0, 115 * xf, y0 + 50 * yf, arcs);
    } else {
      node(p, "3", 120 * xf, 300 * yf);
      arcWithHead(p, "b", 55 * xf, y0, 115 * xf, 300 * yf, arcs);
    }
    return;
  }
  Blank(p);
  ColPart(p, 8, "From the table given in the problem, we find that activity ");
  Ink(p, kLightRed);
  p.Print("a precedes ");
  p.Print(std::string(1, s));
  Ink(p, kBlack);
  p.PrintLine(".");
  Blank(p, 6);
  p.Y(p.Y() + 20 * yf);
  const double y0 = std::round(p.Y());
  const std::string follower(1, s);
  // The arcs first, the nodes over their ends (an arc from node 1's centre
  // would otherwise cross its number).
  if (three) {
    arcWithHead(p, "a", 55 * xf, y0, 115 * xf, 140 * yf);
    arcWithHead(p, follower, 125 * xf, 140 * yf, 185 * xf, 140 * yf);
    arcWithHead(p, "b", 55 * xf, y0, 115 * xf, y0);
    arcWithHead(p, "c", 55 * xf, y0, 115 * xf, y0 + 70 * yf);
    node(p, "1", 50 * xf, y0);
    node(p, "2", 120 * xf, 140 * yf);
    // The follower's end node takes the next free number: 5 here, since a, b and c already end at
    // nodes 2, 3 and 4. In the layout with two start activities it is 4.
    node(p, "5", 190 * xf, 140 * yf);
    node(p, "3", 120 * xf, y0);
    node(p, "4", 120 * xf, y0 + 70 * yf);
  } else {
    arcWithHead(p, "a", 50 * xf, y0, 115 * xf, 150 * yf);
    arcWithHead(p, follower, 125 * xf, 150 * yf, 185 * xf, 150 * yf);
    arcWithHead(p, "b", 53 * xf, y0, 115 * xf, 250 * yf);
    node(p, "1", 50 * xf, y0);
    node(p, "2", 120 * xf, 150 * yf);
    node(p, "4", 190 * xf, 150 * yf);
    node(p, "3", 120 * xf, 250 * yf);
  }
}

// Part 2 explains the variance, and any other part the expected time. The first hint stops at the
// formula and its legend; the second fills in the numbers of the activity the student is working
// on.
void step2(PageSurface& p, const StepInputs& in, int hint) {
  const network::NetActivity& a = ItemActivity(*in.problem, in.item);
  const std::string letter = ItemLetter(in.item);
  p.Cls();
  Blank(p);
  p.Bold(true);
  if (in.part != 2) {
    Col(p, 5, "The Expected Time of an activity is calculated using the formula");
    Blank(p);
    PrintExpectedTimeFormula(p);
    p.Bold(false);
    p.Bold(true);
    Blank(p, 2);
    Col(p, 5, " where");
    Blank(p);
    PrintTimeLegend(p);
    if (hint == 2) {
      p.Bold(false);
      p.Bold(true);
      Blank(p, 2);
      ColPart(p, 5, "The Expected Time of the activity \"" + letter + "\" = E(" + letter + ") = ");
      // Only the numerator is filled in over the 6, so the division is left to the student. The
      // variance below does the same over 36.
      shell::PrintFraction(p, ExpectedTimeNumerator(a), "6", kLightBlue);
      p.EndLine();
    }
  } else {
    Col(p, 5, "The Variance of an activity is calculated using the formula");
    Blank(p);
    PrintVarianceFormula(p);
    Blank(p);
    p.Bold(true);
    Blank(p);
    Col(p, 5, " where");
    Blank(p);
    Col(p, 8, "O  =  Optimistic time");
    Col(p, 8, "P  =  Pessimistic time");
    if (hint == 2) {
      Blank(p, 2);
      ColPart(p, 5, "The Variance of the activity \"" + letter + "\" = V(" + letter + ") = ");
      shell::PrintFraction(p, VarianceNumerator(a), "36", kLightBlue);
      PrintSquareExponent(p, true);
      // Ink and font size are set back after the fraction and its exponent; the size is the one
      // PrintHint chose for the whole page.
      Ink(p, kBlack);
      p.FontSize(9.75 * p.FF());
    }
  }
  p.Bold(false);
}

void step3(PageSurface& p, const StepInputs& in, const StepHooks& hooks, int hint) {
  Blank(p);
  PrintHeading(p, "Finding a Path");
  Col(p, 5, "A path through the precedence diagram must be drawn from the start node(left most) ");
  Col(p, 5, "to the end node(right most).");
  Blank(p);
  if (hint != 2) return;
  Col(p, 5, "For example, ");
  Blank(p);
  ColPart(p, 5, "In the given problem, ");
  p.Color(shell::pagecolor::red);
  // Uses the first path of the problem, so the problem must hold at least one.
  p.Print(JoinedPath(in.problem->paths.letters[0], " - "));
  Ink(p, kBlack);
  p.PrintLine(" is one of the paths.");
  // The picture goes ten scaled units below the last printed line, so this call has to come after
  // the text. Without a callback the hint is text only.
  if (hooks.network) hooks.network(NetworkPicture::Path, -1, p.Y() + 10 * p.YF());
}

void step4(PageSurface& p, const StepInputs& in, int hint) {
  const bool variance = in.part == 2;
  Ink(p, kBlack);
  Blank(p, 2);
  if (!variance) {
    Col(p, 5, "The Expected Time of a path is the sum of the Expected Times of each");
    Col(p, 5, "activity in the path.");
  } else {
    Col(p, 5, "The Variance of a path is the sum of the Variances of the activities in the path.");
  }
  if (hint != 2) return;
  const std::string label = PathLabelOf(in);
  // PathOfItem turns the student's item into an index into the problem's paths, and the label and
  // the letters both describe that path.
  const std::string& letters =
      in.problem->paths.letters[static_cast<std::size_t>(PathOfItem(*in.problem, in.item))];
  PrintPathSum(p, label, letters, variance);
}

void step5(PageSurface& p, const StepInputs& in, int hint) {
  Blank(p);
  PrintHeading(p, "Critical Path");
  Col(p, 5, "To find the critical path, you must calculate the length of all the paths in the ");
  Col(p, 5, "precedence diagram(i.e., Expected Time of each path).");
  Blank(p);
  Col(p, 5, "The path with the longest time is called the critical path.  ");
  Blank(p);
  if (hint != 2) return;
  Col(p, 5, "One possible path and its associated length is shown below.");
  Blank(p);
  // ColPart leaves the line open, so "Length" lands beside "Path" at column 30; the row below is
  // built the same way.
  ColPart(p, 5, "Path");
  Col(p, 30, "Length");
  Blank(p);
  // Letters and time share index 0 and so belong to the same path. It serves as an example of a
  // length and need not be the longest path.
  ColPart(p, 5, JoinedPath(in.problem->paths.letters[0], " - "));
  Col(p, 30, Plain(in.problem->paths.times[0]));
}

void step6(PageTools& t, const StepInputs& in, int hint) {
  PageSurface& p = t.page;
  const GeneratedProblem& g = *in.problem;
  const int path = PathOfItem(g, in.item);
  // One index serves the letters, variances, times, deviations and Z values, so these lists must
  // stay in the same path order.
  const std::size_t k = static_cast<std::size_t>(path);
  p.Cls();
  Blank(p, 2);
  Ink(p, kBlack);
  if (in.part == 1) {
    ColPart(p, 8, "Standard deviation = ");
    // When the formula callback is absent, the line simply ends after the equals sign.
    if (t.formula) t.formula("^[^[^SVariance^Q^]^]");
    p.EndLine();
    if (hint == 2) {
      Blank(p, 2);
      ColPart(p, 8, "For the path, ");
      Ink(p, kLightRed);
      p.Print(JoinedPath(g.paths.letters[k], " - "));
      Ink(p, kBlack);
      p.PrintLine(" the Variance is " + Plain(g.paths.variances[k]) + ".");
      Blank(p);
    }
  } else if (in.part == 2) {
    ColPart(p, 8, "Z value");
    Col(p, 16, "= (Specified Time - Expected Time) / Standard deviation");
    if (hint == 2) {
      Blank(p);
      // Repeats the formula with the path's own figures under it at column 16, for example a
      // specified time of 20, an expected time of 18 and a deviation of 2, and leaves the result
      // open.
      ColPart(p, 16,
              "= (" + std::to_string(g.specifiedTime) + " - " + Plain(g.paths.times[k]) + ") / " +
                  Plain(g.deviations[k]));
    }
  } else {
    Col(p, 8, "The Z value is  " + Fixed2(g.z[k]));
    if (hint == 2) {
      Blank(p);
      Col(p, 8, "Graphical representation of the probability under ");
      Col(p, 8, "the Normal curve, when Z = " + Fixed2(g.z[k]) + " is");
      Blank(p, 8);
      // The tab sets the x that is passed to the curve, and the eight blank lines before it set
      // the y and leave room for the drawing above that point.
      p.Tab(20);
      if (t.curve) t.curve(p.X(), p.Y(), AreaCurve(g.z[k], true));
    }
  }
}

void step7(PageSurface& p, const StepInputs& in, int hint) {
  p.Cls();
  Ink(p, kBlack);
  Blank(p);
  p.Underline(true);
  Col(p, 8, "Probability of completion of a Project");
  // Switched off right after the heading, otherwise the sentences below would be underlined as
  // well.
  p.Underline(false);
  Blank(p);
  Col(p, 8, "The probability of completion of a project is the product of the probabilities");
  Col(p, 8, "of completion of each path in the project.");
  Blank(p);
  if (hint != 2) return;
  Col(p, 8, "In this problem, the probabilities of completion of each path are:");
  Blank(p);
  PathProbabilityTable(p, *in.problem, false);
}

}  // namespace

// Any value other than 2 is captioned as the first hint, in line with the step functions that add
// their extra part only for 2.
std::string HintCaption(int hint) { return hint == 2 ? "Hint 2 of 2" : "Hint 1 of 2"; }

void PrintHint(PageTools& t, const StepInputs& in, const StepHooks& hooks, int hint) {
  PageSurface& p = t.page;
  p.Bold(true);
  p.FontSize(9.75 * p.FF());
  p.Cls();
  p.ClearTextExtents();
  // Tested after the page is cleared, so a missing problem leaves an empty page and not the
  // previous hint. The step functions use the problem without testing it, so this has to stay
  // ahead of the switch.
  if (!in.problem) return;
  switch (in.step) {
    case 1:
      step1(p, *in.problem, hint);
      break;
    case 2:
      step2(p, in, hint);
      break;
    case 3:
      step3(p, in, hooks, hint);
      break;
    case 4:
      step4(p, in, hint);
      break;
    case 5:
      step5(p, in, hint);
      break;
    case 6:
      step6(t, in, hint);
      break;
    case 7:
      step7(p, in, hint);
      break;
    default:
      break;
  }
}

}  // namespace threepoint::content
