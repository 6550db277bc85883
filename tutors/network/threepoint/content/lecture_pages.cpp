/*
 * Prints the lecture pages, numbered 0 to 15, onto a page surface. PrintLecturePage goes through
 * printLecturePage, which resets the surface and picks the page function; that function then
 * writes from top to bottom, sharing the surface's current position, ink, font size and bold state
 * with its helpers. The figures come through small accessors from the one example of Lecture, so
 * tables, sums and Z values on different pages agree. AreaCurve describes the normal curve that
 * page 14 shows, and LectureCaption builds its titles from the same page numbers.
 */
#include "tutors/network/threepoint/content/lecture_pages.h"

#include <string>
#include <vector>

#include "shell/pages/page_printers.h"
#include "tutors/network/threepoint/content/lecture_example.h"
#include "tutors/network/threepoint/content/tutor_drawing.h"

namespace threepoint::content {

namespace {

using shell::PageSurface;

// Table rules are cut from this string with substr, at widths from 30 to 80. A rule wider than 96
// would come out at 96 without any error, so lengthen the string before widening a table that far.
const std::string kRule(96, '-');

const GeneratedProblem& ex() { return Lecture().problem; }
// The letter must be one of a to h: Index gives -1 for an unknown letter, and the result is used
// as an array index unchecked. The same holds for variance below.
const network::NetActivity& act(char letter) {
  return ex().network().activities[static_cast<std::size_t>(Lecture().Index(letter))];
}
float variance(char letter) {
  return ex().variances[static_cast<std::size_t>(Lecture().Index(letter))];
}
// Sentences and formulas take the limit from here, so their wording follows the constant that the
// probabilities were computed with.
std::string limit() { return std::to_string(kLectureTimeLimit); }

// The letters of a path slot joined by "-".
std::string dashed(int path) {
  // The separator goes in front of each letter except the first, so "aceg" becomes "a-c-e-g" and
  // an empty slot gives an empty text.
  std::string out;
  for (char c : ex().paths.letters[static_cast<std::size_t>(path)]) {
    if (!out.empty()) out += "-";
    out += c;
  }
  return out;
}
float pathTime(int path) { return ex().paths.times[static_cast<std::size_t>(path)]; }
float pathVariance(int path) { return ex().paths.variances[static_cast<std::size_t>(path)]; }
float pathDeviation(int path) { return ex().deviations[static_cast<std::size_t>(path)]; }
float pathZ(int path) { return ex().z[static_cast<std::size_t>(path)]; }
float pathProbability(int path) { return ex().probability[static_cast<std::size_t>(path)]; }
// Joins the estimates in the order of the "O-M-P" column on page 10; activity a gives "3-5-7".
std::string omp(const network::NetActivity& a) {
  return std::to_string(a.optimistic) + "-" + std::to_string(a.mostLikely) + "-" +
         std::to_string(a.pessimistic);
}

void body(PageSurface& p, std::string_view text) { Col(p, 5, text); }

// Leaves the line open, so the caller can go on with the same sentence. The ink returns to black,
// not to the colour set before the call.
void red(PageSurface& p, std::string_view text) {
  Ink(p, kLightRed);
  p.Print(text);
  Ink(p, kBlack);
}

// Bold is switched off at the end even if it was on before, so text that should stay bold after a
// title needs its own Bold(true).
void boldTitle(PageSurface& p, int column, std::string_view text) {
  p.Bold(true);
  Col(p, column, text);
  p.Bold(false);
}

// The example table of page 3 (and its first five columns on page 7).
const char* precedes(char letter) {
  // Written by hand and not derived from the network, so it has to be kept in step with the
  // example's nodes: a runs from node 1 to 2 and c starts at 2, hence "c". The default serves g
  // and h, which both end at the last node, 8.
  switch (letter) {
    case 'a':
      return "c";
    case 'b':
      return "d";
    case 'c':
      return "e";
    case 'd':
      return "f";
    case 'e':
      return "g";
    case 'f':
      return "h";
    default:
      return "end";
  }
}

void page0(PageSurface& p) {
  Blank(p);
  ColPart(p, 5, "This lecture is written assuming that the reader is already familiar with ");
  // The quotation marks are set smaller than the words. The font size stays in force until it is
  // changed, so each mark is followed by a return to 9.75, the size that printLecturePage starts
  // with.
  p.FontSize(8.25 * p.FF());
  p.Print("\"");
  p.FontSize(9.75 * p.FF());
  p.Print("on arc");
  p.FontSize(8.25 * p.FF());
  p.Print("\"");
  p.FontSize(9.75 * p.FF());
  p.PrintLine(" precedence ");
  body(p, "diagrams, the critical path and the other basic concepts of the critical path");
  body(p, "method.  If they are new to you, please work through the suite's two critical");
  body(p, "path modules before you start this one.");
  Blank(p);
  PrintHeading(p, "THREEPOINT");
  body(p, "THREEPOINT and the critical path method are both techniques of project");
  body(p, "management.  Every manager of a large project uses one of them, today with the");
  body(p, "help of project management software.  The two methods differ in the way they");
  body(p, "represent the time an activity takes.  In the critical path method the time of");
  body(p, "an activity is known with certainty, or it is estimated by its expected time.");
  body(p, "In THREEPOINT the time of an activity is uncertain: it varies within a range");
  body(p, "that three time estimates describe.  This lets THREEPOINT compute the");
  body(p, "probability that a project is completed within a specified period of time,");
  body(p, "something the critical path method cannot tell.  The pages that follow show");
  body(p, "how this is done.");
}

void page1(PageSurface& p) {
  Blank(p);
  PrintHeading(p, "THREEPOINT Times");
  body(p,
       "THREEPOINT considers time estimates of activities as uncertain.  In this probabilistic "
       "approach, ");
  body(p, "three time estimates are required to describe an activity.");
  Blank(p);
  // Gives the three terms one layout: a bold title at column 4, two lines at column 10 and an
  // empty line. Each text is already split in two by hand to fit the page.
  const auto term = [&](const char* title, const char* line1, const char* line2) {
    boldTitle(p, 4, title);
    Col(p, 10, line1);
    Col(p, 10, line2);
    Blank(p);
  };
  term("Optimistic time (O)",
       "The optimistic time estimate of an activity is the activity's time duration under",
       "optimum conditions, in other words, there are no unexpected problems.");
  term("Pessimistic time (P)",
       "This is the time estimate of an activity under worst conditions.  It is the",
       "maximum amount of time an activity requires.");
  term("Most likely time (M)", "This is the time estimate for an activity under normal conditions.",
       "It is the most probable amount of time an activity can consume.");
}

void page2(PageSurface& p) {
  PrintHeading(p, "Important Terms");
  boldTitle(p, 5, "Expected Time (E)");
  Col(p, 8, "The three time estimates of an activity are combined into one figure.  The");
  Col(p, 8,
      "Expected Time for an activity is the weighted average of Optimistic (O), Pessimistic (P), ");
  Col(p, 8, "and Most likely (M) times of an activity.");
  Blank(p);
  // Bold stays on across the call so that the formula is printed with it, and goes off again
  // before the plain text that follows.
  p.Bold(true);
  PrintExpectedTimeFormula(p);
  Blank(p, 2);
  p.Bold(false);
  Col(p, 8, "The Expected Time for a path is the sum of Expected Times of the activities on it.");
  Blank(p);
  boldTitle(p, 5, "Variance (V)");
  Col(p, 8, "Variance reflects the level of uncertainty associated with an activity's time.");
  Col(p, 8, "A larger Variance means greater uncertainty.");
  Blank(p);
  p.Bold(true);
  PrintVarianceFormula(p);
  Blank(p, 2);
  Col(p, 8, "The Variance for a path is the sum of the Variances of each activity on the path.");
  Col(p, 8, "The standard deviation is the square root of the Variance.");
}

// Prints the titles between two rules, 80 wide with the computed columns and 66 wide without. The
// rows and the closing rule are printed by the caller, whose column numbers and rule width must
// fit the variant chosen here.
void exampleTableHead(PageSurface& p, bool withTimes) {
  Col(p, 5, kRule.substr(0, withTimes ? 80 : 66));
  if (withTimes) {
    ColPart(p, 7, "Activity");
    ColPart(p, 16, "Precedes");
    ColPart(p, 25, "Optimistic");
    ColPart(p, 35, "Most likely");
    ColPart(p, 46, "Pessimistic");
    ColPart(p, 57, "Expected Time");
    Col(p, 71, "Variance");
  } else {
    ColPart(p, 7, "Activity");
    ColPart(p, 18, "Precedes");
    ColPart(p, 29, "Optimistic(O)");
    ColPart(p, 42, "Most likely(M)");
    Col(p, 57, "Pessimistic(P)");
  }
  Col(p, 5, kRule.substr(0, withTimes ? 80 : 66));
}

void page3(PageSurface& p) {
  Blank(p);
  PrintHeading(p, "Example");
  body(p, "A firm has developed a new closed-loop traffic control technology.  The table below");
  body(p, "gives the activities of the project that brings it to the market, their precedence");
  body(p, "relationships and their three time estimates in weeks.  What is the probability");
  body(p, "that the project can be completed within " + limit() + " weeks of its start?");
  Blank(p);
  exampleTableHead(p, false);
  // Rows follow the letters and not the table index, because act and precedes both take a letter.
  // Col prints the last cell and so ends the row; the cells before it use ColPart to stay on the
  // line.
  for (char c = 'a'; c <= 'h'; ++c) {
    const network::NetActivity& a = act(c);
    ColPart(p, 10, std::string(1, c));
    ColPart(p, 21, precedes(c));
    ColPart(p, 33, std::to_string(a.optimistic));
    ColPart(p, 47, std::to_string(a.mostLikely));
    Col(p, 62, std::to_string(a.pessimistic));
  }
  Col(p, 5, kRule.substr(0, 66));
}

void page4(PageSurface& p) {
  Blank(p, 2);
  PrintHeading(p, "Solution Steps", 12, kLightBlue, false);
  Blank(p);
  body(p, "The Solution to this problem is achieved by following a sequence of 7 steps.");
  Blank(p);
  // Built on each call because the last step contains the limit. The fixed "7 steps" in the
  // sentence above must match the number of entries.
  const std::string steps[] = {
      "1) Draw the Precedence Diagram.",
      "2) Compute the Expected Time and Variance of each activity.",
      "3) Identify the paths.",
      "4) Compute the Expected Time and Variance of each path.",
      "5) Identify the critical path.",
      "6) Compute the standard deviation, the Z value, and the probability of completion for each "
      "path.",
      "7) Compute the probability of completing the project within " + limit() + " weeks."};
  for (const std::string& s : steps) {
    body(p, s);
    Blank(p);
  }
}

// The cast drops the fraction, so the drawing starts at a whole coordinate: a width of 640 gives
// 106. Pages 5 and 8 share it, which puts both diagrams at the same left position on equally wide
// pages.
double networkX(PageSurface& p) { return static_cast<int>(p.Width() / 6); }

void page5(PageSurface& p) {
  Blank(p);
  PrintHeading(p, "Developing a THREEPOINT Precedence Diagram");
  body(p, "The precedence diagram is developed just as in the critical path method: from the");
  body(p, "precedence chart, with the same on-arc drawing tool that the critical path modules");
  body(p, "of this suite use.");
  Blank(p);
  body(p, "The following is the precedence diagram for the example:");
  // The empty lines move Y down before it is read in the next call, so their number decides how
  // far below the text the diagram is placed.
  Blank(p, 6);
  DrawExampleNetwork(p, networkX(p), p.Y(), false);
}

void page6(PageSurface& p) {
  Blank(p);
  PrintHeading(p, "Calculating the Expected Time and Variance of each activity");
  body(p, "Once the precedence diagram is drawn, the time of each activity is taken to be");
  body(p, "a random variable described by its three time estimates.");
  body(p, "If it is assumed that activity times follow a beta distribution, the Expected ");
  body(p, "completion time and Variance can be calculated using the following expressions.");
  Blank(p, 2);
  const network::NetActivity& a = act('a');
  ColPart(p, 5, "Expected Time for activity \"a\" ");
  // Remembers where the label ends, so that the two later lines can begin their equals sign under
  // the first one. For activity a they read (3 + 4(5) + 7) / 6 and then 5.
  const double xe = p.X();
  p.Print("=  ");
  shell::PrintFraction(p, "O + 4M + P", "6", kLightBlue);
  Blank(p, 3);
  p.X(xe);
  p.Print("=  ");
  shell::PrintFraction(p,
                       std::to_string(a.optimistic) + " + 4(" + std::to_string(a.mostLikely) +
                           ") + " + std::to_string(a.pessimistic),
                       "6", kLightBlue);
  Blank(p, 2);
  p.X(xe);
  p.Print("=  ");
  red(p, Plain(a.time));
  Blank(p, 3);
  // The box is 160 units wide at the two scales tested here and 130 otherwise. It starts 50 units
  // left of the equals signs, and its text begins 5 units inside the box. The units are scaled by
  // XF.
  const double width = (p.At(1.05f) || p.At(1.28f) ? 160 : 130) * p.XF();
  ContinuationBox(p, xe - 50 * p.XF(), p.Y(), width, xe - 45 * p.XF());
}

void page7(PageSurface& p) {
  Blank(p);
  body(p, "Using the formula for Variance, we can compute the Variance of each activity.");
  Blank(p);
  PrintVarianceFormula(p);
  Blank(p, 2);
  // The direct shifts of Y on this page, -6 here and +10 and -4 below, add up to zero. Changing
  // one alone moves the table and all that follows it.
  p.Y(p.Y() - 6);
  body(p, "For activity \"a\", the Variance is");
  Blank(p);
  const network::NetActivity& a = act('a');
  ColPart(p, 21, "= ");
  // The numerator is printed without its square, which PrintSquareExponent adds next, so the two
  // calls must stay together. For activity a this is (7 - 3) squared over 36 = 16 / 36, shown
  // below as 0.444.
  shell::PrintFraction(
      p, "(" + std::to_string(a.pessimistic) + " - " + std::to_string(a.optimistic) + ")", "36",
      kLightBlue);
  PrintSquareExponent(p, false);
  p.Y(p.Y() + 10);
  // Ink and font size are set again after the exponent, so that the equals sign and the result
  // appear in the normal body style.
  Ink(p, kBlack);
  p.FontSize(9.75 * p.FF());
  p.Print("= ");
  red(p, Fixed3(variance('a')));
  p.Y(p.Y() - 4);
  Blank(p);
  exampleTableHead(p, true);
  for (char c = 'a'; c <= 'h'; ++c) {
    const network::NetActivity& x = act(c);
    ColPart(p, 10, std::string(1, c));
    ColPart(p, 19, precedes(c));
    ColPart(p, 29, std::to_string(x.optimistic));
    ColPart(p, 39, std::to_string(x.mostLikely));
    ColPart(p, 50, std::to_string(x.pessimistic));
    // Red marks the two computed columns. Black has to come back before the row ends, or the next
    // row's letter and estimates would turn red as well.
    Ink(p, kLightRed);
    ColPart(p, 62, Plain(x.time));
    Col(p, 72, Fixed3(variance(c)));
    Ink(p, kBlack);
  }
  Col(p, 5, kRule.substr(0, 80));
}

void page8(PageSurface& p) {
  const LectureExample& e = Lecture();
  Blank(p);
  PrintHeading(p, "Identifying Paths in the Precedence Diagram");
  Blank(p);
  body(p,
       "In order to determine the probability of finishing a project in a specified period of "
       "time, we");
  body(p,
       "will want to list all possible paths that begin at the starting node and end at the finish "
       "node.");
  body(p, "Paths are created by listing the activities that compose the graph.");
  Blank(p);
  // The path's name comes from the example, but "four activities a, c, e, and g" is fixed text.
  // The sentence holds only while the first slot is that path.
  body(p, "For example, the path " + dashed(e.first) +
              " is composed of four activities a, c, e, and g.  Paths can be");
  body(p, "identified by clicking on the nodes in the graph.");
  Blank(p);
  ColPart(p, 5, "In our example, the possible paths are ");
  red(p, dashed(e.first) + " ");
  p.Print("and ");
  Ink(p, kCyan);
  p.Print(dashed(e.second));
  Ink(p, kBlack);
  p.PrintLine(".");
  Blank(p, 5);
  DrawExampleNetwork(p, networkX(p), p.Y(), true);
}

// Takes the whole PageTools because the box at the end is placed by the position of the
// previous-page button.
void page9(PageTools& t) {
  PageSurface& p = t.page;
  const LectureExample& e = Lecture();
  Blank(p);
  PrintHeading(p, "Calculating the Expected Time and Variance", 10);
  // Moves up by 3 scaled units before the empty line, which makes the gap between paragraphs
  // slightly smaller than a full line. The formulas below use the same step.
  const auto paragraph = [&](std::initializer_list<const char*> lines) {
    p.Y(p.Y() - 3 * p.YF());
    Blank(p);
    for (const char* l : lines) body(p, l);
  };
  paragraph({"Since the activities of a path follow each other, the Expected Time of a path is the",
             "sum of the Expected Times of the activities in the path."});
  // Each path formula breaks before its last term, which stands under the
  // first: in one line it would run up to the window's right edge.
  const auto formula = [&](char f) {
    p.Y(p.Y() - 3 * p.YF());
    Blank(p);
    const std::string name(1, f);
    body(p, name + "(path) = " + name + "(First Activity in the path) + " + name +
                "(Second Activity in the path) + ...");
    Col(p, 15, "+ " + name + "(Last Activity in the path)");
  };
  formula('E');
  paragraph(
      {"Assuming that the activity times are independent, the Variance of a path is the sum of the",
       "Variances of the activities in the path."});
  formula('V');
  p.Y(p.Y() - 3 * p.YF());
  Blank(p);
  body(p, "For example, the activities in the path " + dashed(e.first) +
              " have the following Expected Times and Variances");
  Col(p, 5, kRule.substr(0, 44));
  ColPart(p, 7, "Activity");
  ColPart(p, 18, "Expected Time");
  Col(p, 34, "Variance");
  Col(p, 5, kRule.substr(0, 44));
  // Walks the letters of the path slot, so the rows are the path's activities in path order: a, c,
  // e and g, with times 5, 2, 4 and 5.
  for (char c : ex().paths.letters[static_cast<std::size_t>(e.first)]) {
    ColPart(p, 10, std::string(1, c));
    ColPart(p, 24, Plain(act(c).time));
    Col(p, 36, Fixed3(variance(c)));
  }
  Col(p, 5, kRule.substr(0, 44));
  // A negative button position means that none is known. The box then falls back to 6225 / 15 =
  // 415 across and 4950 / 15 = 330 down, each multiplied by the page's scale factor.
  const double left = t.prevButtonLeft >= 0 ? t.prevButtonLeft : 6225 * p.XF() / 15;
  const double top = t.prevButtonTop >= 0 ? t.prevButtonTop : 4950 * p.YF() / 15;
  const double width = (p.At(1.05f) ? 160 : 130) * p.XF();
  // The top lies 25 scaled units above the button, which keeps the box clear of the button's upper
  // edge, and the text starts 5 units in from the left.
  ContinuationBox(p, left, top - 25 * p.YF(), width, left + 5 * p.XF());
}

// "E(a-c-e-g) = 5 + 2 + 4 + 5 = 16" and the variance sum of the same path.
std::string pathSum(int path, bool variances) {
  std::string terms;
  for (char c : ex().paths.letters[static_cast<std::size_t>(path)]) {
    if (!terms.empty()) terms += " + ";
    terms += variances ? Fixed3(variance(c)) : Plain(act(c).time);
  }
  // The total is read from the path's own figure and not added up from the printed terms. These
  // are rounded one by one, so the last digit can differ: 0.444 + 0.111 + 0.111 + 0.111 makes
  // 0.777, while 28 / 36 prints as 0.778.
  const std::string total = variances ? Fixed3(pathVariance(path)) : Plain(pathTime(path));
  return std::string(variances ? "V(" : "E(") + dashed(path) + ") = " + terms + " = " + total;
}

void page10(PageSurface& p) {
  const LectureExample& e = Lecture();
  Blank(p);
  const std::string lines[] = {
      "The Expected Time of the path " + dashed(e.first) + ",", pathSum(e.first, false),
      "The Variance of the path " + dashed(e.first) + ",", pathSum(e.first, true)};
  for (std::size_t i = 0; i < 4; ++i) {
    // Each of the four lines is pulled up by 8 scaled units. From the second on, an empty line
    // comes after the shift, so the gaps are narrower than a full line. The +8 after the loop
    // restores the normal distance for the text below.
    p.Y(p.Y() - 8 * p.YF());
    if (i > 0) Blank(p);
    body(p, lines[i]);
  }
  p.Y(p.Y() + 8 * p.YF());
  body(p, "Displayed on the table as follows:");
  Col(p, 5, kRule.substr(0, 66));
  ColPart(p, 5, "Path");
  ColPart(p, 13, "Activity");
  ColPart(p, 21, "O-M-P");
  ColPart(p, 30, "E(Act)");
  ColPart(p, 38, "E(Path)");
  ColPart(p, 47, "V(Act)");
  Col(p, 54, "V(Path)");
  Col(p, 5, kRule.substr(0, 66));
  // Each path forms a block of rows, and its name and totals stand only in the first of them. The
  // empty line after the first block separates the two.
  for (int path : {e.first, e.second}) {
    bool first = true;
    for (char c : ex().paths.letters[static_cast<std::size_t>(path)]) {
      if (first) {
        ColPart(p, 5, dashed(path));
        ColPart(p, 41, Plain(pathTime(path)));
        ColPart(p, 55, Fixed3(pathVariance(path)));
        // The path total ends to the right of column 55, but the activity cells start at column
        // 15. Going back to X = 0 lets them be printed on the same line.
        p.X(0);
      }
      ColPart(p, 15, std::string(1, c));
      ColPart(p, 22, omp(act(c)));
      ColPart(p, 32, Plain(act(c).time));
      Col(p, 47, Fixed3(variance(c)));
      first = false;
    }
    if (path == e.first) Blank(p);
  }
  Col(p, 5, kRule.substr(0, 66));
}

void page11(PageSurface& p) {
  const LectureExample& e = Lecture();
  Blank(p, 2);
  PrintHeading(p, "The Critical Path");
  body(p, "The critical path is the longest path in the precedence diagram.  Finding it is");
  body(p, "identical to finding it in the critical path method.  But here the activity durations");
  body(p, "are random variables, so the lengths of the paths are random variables too.  The");
  body(p, "Expected Time of each path is calculated, and the path with the longest");
  body(p, "Expected Time will be the critical path.");
  Blank(p);
  body(p, "There are two paths in the precedence diagram.");
  Blank(p);
  Col(p, 5, kRule.substr(0, 30));
  ColPart(p, 5, "Path");
  Col(p, 13, "Expected Time");
  Col(p, 5, kRule.substr(0, 30));
  // Prints 16 for a-c-e-g and 17 for b-d-f-h, the two figures on which the conclusion below rests.
  for (int path : {e.first, e.second}) {
    ColPart(p, 5, dashed(path));
    Col(p, 18, Plain(pathTime(path)));
    if (path == e.first) Blank(p);
  }
  Col(p, 5, kRule.substr(0, 30));
  Blank(p);
  // Comes from the solved problem, not from first or second. With 17 weeks against 16 it is
  // b-d-f-h, so the path worked through on the probability pages, a-c-e-g, is not the critical
  // one.
  const int critical = ex().criticalIndex;
  body(p, "Thus, the critical path is " + dashed(critical) +
              ", and the expected duration of the project is " + Plain(pathTime(critical)) +
              " weeks.");
}

void page12(PageSurface& p) {
  const LectureExample& e = Lecture();
  Blank(p);
  PrintHeading(p, "The Probability of Finishing the Project on Time");
  body(p,
       "The project must be completed within " + limit() + " weeks.  The duration of each path is");
  body(p, "a random variable, and any path may take longer than " + limit() + " weeks.  So the");
  body(p, "probability that each path is completed within " + limit() + " weeks must be computed.");
  body(p, "The project is on time only when every path is.");
  Blank(p);
  body(p,
       "To compute the probability it must be assumed that the central limit theorem is "
       "applicable.");
  body(p, "The theorem says that the sum of a sufficiently large number of independent random");
  body(p, "variables is approximately normally distributed.  Most projects have enough activities");
  body(p, "on each path for the theorem to apply.");
  Blank(p);
  // The worked calculation that starts here follows the first path through pages 13 and 14; the
  // second path appears next to it only in the table on page 14.
  body(p, "We want the probability that path " + dashed(e.first) + " is completed within " +
              limit() + " weeks,");
  body(p, "that is P(X < " + limit() + "), where X is the duration of the path.");
  Blank(p);
  body(p, "The path has only four activities, so the central limit theorem is questionable here.");
  body(p, "For the sake of illustration, we will assume that the duration of the path is");
  body(p, "normally distributed.");
}

void page13(PageTools& t) {
  PageSurface& p = t.page;
  const LectureExample& e = Lecture();
  const int path = e.first;
  Blank(p);
  body(p, "X is then normally distributed with a mean of " + Plain(pathTime(path)) +
              " and a Variance of " + Fixed3(pathVariance(path)) + ",");
  // "Page 7 of the solution" is page10 in this code, because LectureCaption subtracts 3 from the
  // page number. Adding or moving a page before it means changing this text too.
  body(p, "the Expected Time and the Variance of the path (page 7 of the solution).");
  Col(p, 5, "");
  Blank(p, 2);
  DrawEstimateSketch(p, 80, 110, 0.6, kGreen);
  Blank(p);
  body(p, "X is transformed into a standard normal variable with the Z transform, which");
  body(p, "subtracts the mean and divides by the standard deviation.");
  Blank(p);
  Ink(p, kBlack);
  ColPart(p, 8, "Standard deviation = ");
  // The formula is drawn by an optional callback. Without one only the label appears, and EndLine
  // still closes the line that ColPart left open, so the rest of the page keeps its place.
  if (t.formula) t.formula("^[^SVariance^Q^]");
  p.EndLine();
  Blank(p);
  ColPart(p, 8, "For the path ");
  red(p, dashed(path));
  p.PrintLine(", the Variance is " + Fixed3(pathVariance(path)) + ".");
  Blank(p);
  ColPart(p, 8, "The Standard deviation for the path ");
  red(p, dashed(path));
  p.PrintLine(", is " + Fixed3(pathDeviation(path)) + ".");
  Blank(p);
  ColPart(p, 12, "Z value");
  Col(p, 20, "= (Specified Time - Expected Time) / Standard deviation");
  Blank(p);
  // Puts the path's own figures into the formula above: (18 - 16) / 0.882, which gives the 2.27
  // printed below. The Z value itself comes from the example, so it does not suffer from the
  // rounding of the deviation shown here.
  Col(p, 20,
      "= (" + limit() + " - " + Plain(pathTime(path)) + ") / " + Fixed3(pathDeviation(path)));
  Blank(p);
  ColPart(p, 20, "= ");
  p.Color(shell::pagecolor::red);
  p.PrintLine(Fixed2(pathZ(path)));
  Ink(p, kBlack);
}

void page14(PageTools& t) {
  PageSurface& p = t.page;
  const LectureExample& e = Lecture();
  p.Cls();
  Blank(p, 2);
  Col(p, 8,
      "The Z value of the path " + dashed(e.first) + " is " + Fixed2(pathZ(e.first)) +
          ", and the probability that it is completed");
  Col(p, 8,
      "within " + limit() + " weeks is the area under the normal curve left of Z, " +
          Fixed4(pathProbability(e.first)) + ".");
  // With false the curve covers the whole area left of Z, which is what the sentence above
  // describes; for this path it runs from -4 to about 2.27. The top is taken from Y before the
  // seven empty lines that leave room for the curve.
  CurveRequest curve = AreaCurve(pathZ(e.first), false);
  curve.top = p.Y();
  Blank(p, 7);
  p.Tab(25);
  // The curve callback is optional as well. The space is reserved either way, so the table below
  // stands at the same height with or without a drawing.
  if (t.curve) t.curve(p.X(), p.Y(), curve);
  Blank(p, 2);
  Col(p, 25, kRule.substr(0, 40));
  ColPart(p, 25, "Path");
  ColPart(p, 35, "Z value");
  Col(p, 45, "Probability");
  Col(p, 25, kRule.substr(0, 40));
  // For b-d-f-h the Z value is (18 - 17) / 1.202 = 0.83. The path with the longer expected time
  // and the larger variance therefore has the smaller chance of being on time.
  for (int path : {e.first, e.second}) {
    ColPart(p, 25, dashed(path));
    ColPart(p, 37, Fixed2(pathZ(path)));
    Col(p, 46, Fixed4(pathProbability(path)));
    if (path == e.first) Blank(p);
  }
  Col(p, 25, kRule.substr(0, 40));
  Blank(p);
}

void page15(PageSurface& p) {
  const LectureExample& e = Lecture();
  p.Cls();
  Blank(p, 2);
  p.Bold(true);
  body(p, "What is the probability that the entire project will be completed in " + limit() +
              " weeks?");
  p.Bold(false);
  body(p, "The project is completed within " + limit() +
              " weeks only when all its paths are.  If the");
  body(p, "paths are assumed to be independent of each other, the probability that the project is");
  body(p, "completed on time is the product of the probabilities that each path is completed on");
  body(p, "time.  (Here the two paths share no activity, so the assumption holds.)");
  body(p, "In this example:");
  Blank(p);
  ColPart(p, 5, "P(project will be completed in " + limit() + " weeks)  ");
  // The end of the label is kept as the left edge for the next two lines, so the three equals
  // signs stand under each other.
  const double xp = p.X();
  p.PrintLine("=  P(path " + dashed(e.first) + " < " + limit() + ")  *  P(path " +
              dashed(e.second) + " < " + limit() + ")");
  Blank(p);
  p.X(xp);
  p.PrintLine("=  " + Fixed4(pathProbability(e.first)) + "  *  " +
              Fixed4(pathProbability(e.second)));
  Blank(p);
  p.X(xp);
  p.Print("=  ");
  p.Color(shell::pagecolor::red);
  // The result is read from the example instead of multiplying the two printed factors. Those are
  // rounded to four decimals, so their product may differ from this figure in the last digit.
  p.PrintLine(Fixed4(ex().completionProbability));
  Ink(p, kBlack);
  Blank(p);
  ColPart(p, 5, "Thus, ");
  p.Print("the probability that the entire project will be completed in " + limit() + " weeks is ");
  p.Color(shell::pagecolor::red);
  p.Print(Fixed4(ex().completionProbability));
  Ink(p, kBlack);
  p.PrintLine(".");
}

}  // namespace

// Turns a Z value into the bounds, colours and labels of a curve, with the bounds kept within -4
// to 4. With askArea a positive z starts at the middle and the first label is "?"; otherwise it
// starts at -4. So 2.27 gives 0 to 2.27 or -4 to 2.27, and 6 ends at 4. The caller sets top
// itself, as page14 does.
CurveRequest AreaCurve(float z, bool askArea) {
  CurveRequest c;
  if (z >= 0) {
    c.z1 = askArea ? 0.0f : -4.0f;
    c.z2 = std::min(z, 4.0f);
    c.colours = {kLightMagenta, kLightMagenta, kWhite};
    c.labels = askArea ? std::array<std::string, 3>{"?", "0", "0"}
                       : std::array<std::string, 3>{"0", "1", "0"};
  } else {
    // A negative z is the lower bound and 0 the upper one, whatever askArea says: -1.5 gives -1.5
    // to 0, and -6 gives -4 to 0. Only the first colour is magenta here, and askArea changes
    // nothing but the labels.
    c.z1 = std::max(z, -4.0f);
    c.z2 = 0;
    c.colours = {kLightMagenta, kWhite, kWhite};
    c.labels = askArea ? std::array<std::string, 3>{"?", "0", "0"}
                       : std::array<std::string, 3>{"1", "0", "0"};
  }
  return c;
}

// Solution pages start at 4, so page 4 is "Page 1 of 12" and page 15 is "Page 12 of 12". Both
// totals are fixed text and must be changed along with the number of pages.
std::string LectureCaption(int page) {
  if (page == 0) return "Lecture--Introduction";
  if (page == 1 || page == 2)
    return "Lecture--THREEPOINT Times--Page " + std::to_string(page) + " of 2";
  if (page == 3) return "Lecture--Example ";
  return "Lecture--Solution--Page " + std::to_string(page - 3) + " of 12";
}

namespace {

// Clears the surface and sets bold, ink and font size before printing, because a page may leave
// them changed. This also lets PrintClosingUp call it as a callback without depending on what was
// printed before.
void printLecturePage(PageTools& t, int page) {
  PageSurface& p = t.page;
  p.Bold(false);
  p.Cls();
  p.ClearTextExtents();
  Ink(p, kBlack);
  p.FontSize(9.75 * p.FF());
  switch (page) {
    case 0:
      page0(p);
      break;
    case 1:
      page1(p);
      break;
    case 2:
      page2(p);
      break;
    case 3:
      page3(p);
      break;
    case 4:
      page4(p);
      break;
    case 5:
      page5(p);
      break;
    case 6:
      page6(p);
      break;
    case 7:
      page7(p);
      break;
    case 8:
      page8(p);
      break;
    case 9:
      // Pages 9, 13 and 14 receive the whole PageTools, since they need the button position or one
      // of the drawing callbacks; the others need only the surface.
      page9(t);
      break;
    case 10:
      page10(p);
      break;
    case 11:
      page11(p);
      break;
    case 12:
      page12(p);
      break;
    case 13:
      page13(t);
      break;
    case 14:
      page14(t);
      break;
    case 15:
      page15(p);
      break;
    default:
      break;
  }
  // Bold is left on after any page, including a number outside 0 to 15, which just leaves the
  // surface cleared. Later printing on this surface starts from that state.
  p.Bold(true);
}

}  // namespace

// Entry point for one page. With a negative prevButtonTop there is no button to keep clear of, so
// the page is printed directly with its full spacing. Otherwise the printing is handed to
// PrintClosingUp as a callback, together with the button's position.
void PrintLecturePage(PageTools& t, int page) {
  // A page whose last lines would reach the page buttons (a window shorter
  // than its design) closes up its empty lines.
  if (t.prevButtonTop < 0) return printLecturePage(t, page);
  network::PrintClosingUp(t.page, t.prevButtonTop, t.prevButtonLeft,
                          [&] { printLecturePage(t, page); });
}

}  // namespace threepoint::content
