/*
 * Builds the teaching window's content as plain data: a TutorView of coloured lines, sometimes
 * with a grid, which can be drawn or flattened to text. LecturePage returns fixed text about one
 * worked example, while HintView and SolutionView put the current problem's names, payoffs and
 * probabilities into theirs. The grids and workings walk the states with Shown() and the
 * alternatives with Listed(), so their columns, rows and terms come in the same order. ViewText
 * reduces the lines of a view to a string. No state is kept between calls; each view is built anew
 * from the arguments.
 */
#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

#include <cmath>
#include <cstdio>

#include "platform/forms/language/format.h"
#include "tutors/payoff/perfectinfo/engine/view_builders.h"

namespace perfectinfo {

using namespace build;

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A payoff in a formula, in parentheses when negative and asked so.
std::string Term(int payoff, bool parenthesised) {
  const std::string t = std::to_string(payoff);
  return parenthesised && payoff < 0 ? "(" + t + ")" : t;
}

// "$[85 * 0.3 + 30 * 0.5 + (-12) * 0.2] million." for an alternative.
std::vector<Piece> EmvWorking(const InfoProblem& p, int alt, Ink ink) {
  std::vector<Piece> out{P("$[", ink)};
  const std::vector<int> shown = p.Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The last term differs twice: it closes the sum without a trailing " + ", and it is the one
    // whose negative payoff is put in parentheses. With payoffs 85, 30 and -12 the text ends in
    // "(-12)" times its probability.
    const bool last = i + 1 == shown.size();
    out.push_back(P(Term(p.table.at(shown[i], alt), last), ink));
    out.push_back(Sign());
    out.push_back(P(GeneralNumber(p.probability(shown[i])) + (last ? "" : " + "), ink));
  }
  out.push_back(P("] million.", ink));
  return out;
}

// A value as the step-3 solution shows it: whole, else "##.####".
std::string SolutionValue(double v) {
  // The tolerance of 1e-9 lets a sum with floating-point noise, such as 7.9999999999, count as
  // whole and print as "8" without a point.
  const double r = std::round(v);
  if (std::fabs(v - r) < 1e-9) return std::to_string(static_cast<long long>(r));
  std::string t = forms::Format(v, "##.####");
  // A value just off a whole number, such as 8.00001, has no decimals left after rounding to four,
  // which would leave "8." on the screen.
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// States are numbered from 1, so the name at index 0 is a blank filler that keeps the state number
// usable as the index.
const char* kDemandName[4] = {"", "High demand", "Medium demand", "Low demand"};

// The lecture's example is typed text, not calculated. A changed payoff or probability here must
// also be changed in ExampleEmvTable and in the figures written out on lecture pages 4, 5 and 6,
// or the pages will contradict each other.
ViewTable ExampleTable(bool bestInRed) {
  ViewTable t;
  // Five edges bound four columns, each 2000 twips wide; the number of edges must stay one more
  // than the cells in a row.
  t.edges = {200, 2200, 4200, 6200, 8200};
  t.rowHeight = 400;
  // The red cells are the highest payoff of each demand column: 13.4 and 8.9 from expanding, 4.8
  // from subcontracting. They are the three figures that page 4 multiplies by the probabilities.
  const Ink best = bestInRed ? Ink::Red : Ink::Black;
  t.rows = {
      {{{P("Alternatives", Ink::Blue)}},
       {{P("High (.3)", Ink::Blue)}},
       {{P("Medium (.5)", Ink::Blue)}},
       {{P("Low (.2)", Ink::Blue)}}},
      {{{P("Expand Plant")}}, {{P("$13.4", best)}}, {{P("$8.9", best)}}, {{P("$(2.1) loss")}}},
      {{{P("Subcontract")}}, {{P("$9.8")}}, {{P("$6.3")}}, {{P("$4.8", best)}}}};
  return t;
}

ViewTable ExampleEmvTable(bool working) {
  ViewTable t;
  // Compared with ExampleTable there is one more column, for the EMV. It is the widest at 2800
  // twips and the rows are 600 high, because the worked cell holds two lines.
  t.edges = {200, 1700, 3100, 4400, 5700, 8500};
  t.rowHeight = 600;
  std::vector<std::vector<Piece>> expand, subcontract;
  if (working) {
    // The EMV cell is a list of lines: the first holds the working, the second its result. 13.4 *
    // .3 + 8.9 * .5 - 2.1 * .2 is 4.02 + 4.45 - 0.42 = 8.05.
    expand = {{P("$[13.4"), Sign(), P(".3+8.9"), Sign(), P(".5+(-2.1)"), Sign(), P(".2]")},
              {P("= "), P("$8.05 million", Ink::Red)}};
    // Only the result is given for this row: 9.8 * .3 + 6.3 * .5 + 4.8 * .2 is 2.94 + 3.15 + 0.96
    // = 7.05.
    subcontract = {{P("$7.05 million", Ink::Red)}};
  } else {
    // Without the working, the larger EMV is green, the ink that page 6 also gives to the maximum
    // EMV it subtracts.
    expand = {{P("$8.05 million", Ink::Green)}};
    subcontract = {{P("$7.05 million")}};
  }
  t.rows = {{{{P("Alternatives", Ink::Blue)}},
             {{P("High (.3)", Ink::Blue)}},
             {{P("Medium (.5)", Ink::Blue)}},
             {{P("Low (.2)", Ink::Blue)}},
             {{P("EMV", Ink::Green)}}},
            {{{P("Expand Plant")}}, {{P("$13.4")}}, {{P("$8.9")}}, {{P("(2.1) loss")}}, expand},
            {{{P("Subcontract")}}, {{P("$9.8")}}, {{P("$6.3")}}, {{P("$4.8")}}, subcontract}};
  return t;
}

ViewLine TableLine(ViewTable table, double gap = 150) {
  ViewLine l;
  l.gap = gap;
  l.table = std::move(table);
  return l;
}

// The grid of hint 2 of step 2: the payoffs, the example alternative's row
// in magenta.
ViewGrid HintGrid(const InfoProblem& p) {
  ViewGrid g;
  std::vector<std::string> head{"Alternatives"};
  // The headings and the cells below both follow p.Shown(), which keeps each payoff under its own
  // state.
  for (int s : p.Shown()) head.push_back(StateHeading(p, s));
  g.rows.push_back(head);
  for (int a : p.Listed()) {
    std::vector<std::string> row{p.table.name(a)};
    for (int s : p.Shown()) row.push_back(payoff::MoneyCell(p.table.at(s, a)));
    g.rows.push_back(row);
  }
  // The inks mirror the rows cell for cell. Row 0 holds the headings, so row 1 is the first listed
  // alternative, the one shown in magenta.
  for (std::size_t r = 0; r < g.rows.size(); ++r)
    g.inks.push_back(std::vector<Ink>(g.rows[r].size(), r == 1 ? Ink::Magenta : Ink::Black));
  g.caption = "Profits under different levels of           market demand";
  // Three states of nature make the grid as wide as the tutor window: it
  // starts at the window's edge, as the solution's grid does.
  g.left = p.StateCount() == 3 ? 90 : 700;
  g.top = 2400;
  g.captionLeft = 3500;
  g.captionTop = 1800;
  return g;
}

ViewGrid SolutionGrid(const InfoProblem& p, const InfoSolution& s, int step) {
  ViewGrid g;
  g.rows = SolutionRows(p, s);
  // In step 2 the EMV column is itself the answer and is printed in red, as results are elsewhere;
  // in step 3 it is only an input and is green.
  const Ink emv = step == 2 ? Ink::Red : Ink::Green;
  for (std::size_t r = 0; r < g.rows.size(); ++r) {
    std::vector<Ink> inks(g.rows[r].size(), r == 0 ? Ink::Blue : Ink::Black);
    // The EMV is the last cell of each row, so this recolours the whole column, its heading
    // included. A row is never empty here, because SolutionRows gives it at least a first cell and
    // the EMV.
    inks.back() = emv;
    g.inks.push_back(inks);
  }
  // The grid's position is left at 0; SolutionView sets it for each step, since the text above the
  // grid differs in height.
  g.caption = "Profits under different levels of           market demand";
  return g;
}

}  // namespace

std::string GeneralNumber(double v) {
  char text[40];
  // Twelve significant digits hide binary rounding noise: 0.1 + 0.2 prints as "0.3", not as
  // 0.30000000000000004. Trailing zeros are dropped as well.
  std::snprintf(text, sizeof text, "%.12g", v);
  std::string t = text;
  // A negative zero, or a product that came out as one, would otherwise be shown with a minus
  // sign.
  return t == "-0" ? "0" : t;
}

std::vector<std::vector<std::string>> SolutionRows(const InfoProblem& p, const InfoSolution& s) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> head{"Alternatives"};
  for (int st : p.Shown()) head.push_back(StateHeading(p, st));
  head.push_back("EMV");
  rows.push_back(head);
  for (int a : p.Listed()) {
    std::vector<std::string> row{p.table.name(a)};
    for (int st : p.Shown()) row.push_back(payoff::MoneyCell(p.table.at(st, a)));
    // AlternativeEmv is indexed by the alternative's own number, not by its place in the list.
    const double emv = s.AlternativeEmv[static_cast<std::size_t>(a)];
    std::string text;
    // A whole EMV is printed without decimals. Otherwise the pattern decides on the trailing zero:
    // with three alternatives, 44.7 shows as "44.7" for alternatives 1 and 2, but as "44.70" for
    // alternative 3 and whenever the count is not three.
    if (std::fabs(emv - std::round(emv)) < 1e-9)
      text = std::to_string(static_cast<long long>(std::round(emv)));
    else
      text = forms::Format(emv, p.AlternativeCount() == 3 && a != 3 ? "####.##" : "####.#0");
    row.push_back("$" + text + " million");
    rows.push_back(row);
  }
  return rows;
}

// The page number goes into the caption unchecked, while a number outside 1 to 5 gets the text of
// page 6, so callers must keep it within 1 to 6.
TutorView LecturePage(int page) {
  TutorView v;
  v.caption = "Lecture--Page " + std::to_string(page) + " of 6";
  v.margin = 200;
  switch (page) {
    case 1:
      v.margin = 300;
      v.top = 4;
      v.lines = {
          L({U("Expected Value of Perfect Information (PERFECTINFO)", Ink::Magenta)}),
          L({P("Decisions made under risk can turn out badly: the state of nature that comes")},
            200),
          L({P("may not be the one the decision maker hoped for.  A manager choosing among")}, 50),
          L({P("several alternatives to maximize profit would be helped a great deal by knowing")},
            50),
          L({P("the future level of demand (the state of nature) before deciding.")}, 50),
          L({P("If perfect information about the state of nature could be had, how much")}, 150),
          L({P("should the manager pay for it?")}, 50),
          L({P("PERFECTINFO", Ink::Magenta),
             P(", the expected value of perfect information, is the")},
            150),
          L({P("most that should be paid for information that predicts the state of nature for")},
            50),
          L({P("some time ahead.  Such information is called "),
             P("\"perfect information\"", Ink::Green), P(".")},
            50)};
      break;
    case 2:
      v.top = 2;
      v.lines = {
          L({P("One approach to determining "), P("PERFECTINFO ", Ink::Magenta),
             P("is to calculate the difference between the ")}),
          L({P("payoff under certainty and the payoff under risk.  Thus, ")}, 50),
          L({P("PERFECTINFO ", Ink::Magenta), P("= "),
             P("Expected value under certainty", Ink::Blue), P(" - Maximum "),
             P("EMV", Ink::Green)},
            150, 300),
          L({P("where, ")}, 150),
          L({P("Expected value under certainty", Ink::Blue)}, 100),
          L({P("= [Best outcome of 1st state of nature "), Sign(),
             P(" Probability of 1st state of nature]")},
            50, 100),
          L({P("+ [Best outcome of 2nd state of nature "), Sign(),
             P(" Probability of 2nd state of nature]")},
            50, 200),
          L({P("+ [Best outcome of 3rd state of nature "), Sign(),
             P(" Probability of 3rd state of nature]")},
            50, 200),
          L({P("+......+ [Best outcome of the last state of nature "), Sign(),
             P(" Probability of the last state of nature]")},
            50, 200),
          L({P("and "), P("EMV", Ink::Green),
             P(", the Expected Monetary Value for an alternative")},
            150),
          L({P("= "), Formula()}, 200, 200),
          L({P("where "), P("n", Ink::DarkBlue), P(" is the number of states of nature.")}, 200)};
      break;
    case 3:
      // The table is plain black at this point; page 4 repeats it with the best outcomes in red
      // once they are needed.
      v.lines = {
          L({U("Example")}, 50),
          L({P("A manager whose products have been in excess demand must decide between")}, 150),
          L({P("expanding the existing plant and subcontracting the extra production.  The")}, 50),
          L({P("future demand (high, medium or low) is uncertain, and each level of demand has")},
            50),
          L({P("a probability of occurring.  The payoff table below gives the profits of the two")},
            50),
          L({P("alternatives in millions of dollars and the probability of each level of demand.")},
            50),
          TableLine(ExampleTable(false)),
          Empty(),
          Empty(),
          L({P("The expected value of perfect information is computed as follows.")})};
      break;
    case 4:
      // The three products add up to the result: 4.02 + 4.45 + 0.96 = 9.43, the figure that page 6
      // takes up again.
      v.lines = {
          L({U("Step 1")}, 50),
          L({P("What is the "), P("expected value under certainty", Ink::Blue), P("?")}, 100),
          L({U("Solution")}, 150),
          L({P("To obtain the expected value under certainty, multiply the probability")}, 100),
          L({P("of each state of nature by the best outcome for that particular state of nature")},
            50),
          L({P("and add the resulting values.")}, 50),
          TableLine(ExampleTable(true)),
          Empty(),
          L({P("The best outcome for the "), P("\"High demand\""), P(" state of nature")}, 50),
          L({P("multiplied by its probability is:")}),
          Right({P("13.4 ", Ink::Blue), Sign(), P(" .3 = $4.02 million", Ink::Blue)}, 8500),
          L({P("The best outcome for the "), P("\"Medium demand\""), P(" state of nature")}, 50),
          L({P("multiplied by its probability is:")}),
          Right({P("8.9 ", Ink::Blue), Sign(), P(" .5 = $4.45 million", Ink::Blue)}, 8500),
          L({P("The best outcome for the "), P("\"Low demand\""), P(" state of nature")}, 50),
          L({P("multiplied by its probability is:")}),
          Right({P("4.8 ", Ink::Blue), Sign(), P(" .2 = $0.96 million", Ink::Blue)}, 8500),
          L({P("Expected value under certainty", Ink::Red), P(" is the sum of the above:")}, 120),
          Right({P("$9.43 million", Ink::Red)}, 8500)};
      // This marks the line added last, the $9.43 million total, so it has to follow the
      // assignment of the lines and must move if a line is added after the total.
      v.lines.back().rule = true;
      break;
    case 5:
      // The general formula comes first, then the same table with the EMV column worked out for
      // the first alternative.
      v.lines = {
          L({U("Step 2")}, 50),
          L({P("Determine the "), P("EMV", Ink::Green), P(" for each alternative.")}, 100),
          L({U("Solution")}, 150),
          L({P("EMV ", Ink::Green), P("for an alternative = "), Formula()}, 150),
          L({P("where "), P("n ", Ink::DarkBlue), P("is the number of states of nature.")}, 200),
          Empty(),
          L({P("For each alternative, multiply each payoff with the probability of occurrence ")}),
          L({P("of that state of nature.  EMV for an alternative is the sum of the resulting "
               "values.")},
            50),
          TableLine(ExampleEmvTable(true))};
      break;
    default:
      // This page joins the earlier results: 9.43 from page 4 less the larger EMV of page 5, 8.05,
      // gives 1.38.
      v.lines = {
          L({U("Step 3")}, 50),
          L({P("What is the "), P("expected value of perfect information", Ink::Green), P("?")},
            100),
          L({U("Solution")}, 150),
          L({P("Expected value of perfect information, ")}, 100),
          L({P("PERFECTINFO", Ink::Magenta), P(" = "),
             P("Expected value under certainty", Ink::Blue), P(" - Maximum "),
             P("EMV", Ink::Green)},
            50, 200),
          L({P("In the given problem, expected value under certainty is $9.43 million.")}, 150),
          TableLine(ExampleEmvTable(false)),
          Empty(),
          L({P("The maximum EMV, the maximum value in the column EMV, is $8.05 million.")}),
          L({P("Thus, "), P("PERFECTINFO", Ink::Green), P(" = $["), P("9.43 ", Ink::Blue), P("- "),
             P("8.05", Ink::Green), P("] = "), P("$1.38 million", Ink::Red), P(".")},
            150)};
      break;
  }
  return v;
}

// The hints draw on the problem alone; the solution is accepted but not used. A hint number other
// than 1 gets the second hint in steps 1 and 2, though the caption prints the number as given.
TutorView HintView(const InfoProblem& p, const InfoSolution& s, int step, int hintNumber) {
  (void)s;
  TutorView v;
  v.margin = 300;
  v.top = 3;
  const int first = p.FirstListed();
  // Step 3 has a single hint, so it returns before the caption with "of 2" is set and ignores
  // hintNumber.
  if (step == 3) {
    v.caption = "Hint";
    v.lines = {
        L({P("PERFECTINFO ", Ink::Magenta), P("= "), P("Expected value under certainty", Ink::Blue),
           P(" - Maximum "), P("EMV", Ink::Green)})};
    return v;
  }
  v.caption = "Hint " + std::to_string(hintNumber) + " of 2";
  if (step == 1 && hintNumber == 1) {
    v.lines = {
        L({P("To obtain the expected value under certainty, multiply the probability of each ")}),
        L({P(p.ScenarioKind == kStore ? "state of nature " : "level of demand "),
           P("by the best outcome for that particular state of nature and add")},
          50),
        L({P("the resulting values.")}, 50)};
  } else if (step == 1) {
    v.top = 2;
    // The payoff of the first listed alternative in state 1 is called the best without comparing
    // it with the others. The sentence therefore holds only for problems in which that alternative
    // leads under high demand.
    v.lines = {L({P("For the "), P(Quoted("High")), P(" state of nature, the best outcome is "),
                  P(Quoted(p.table.name(first))), P(" with")}),
               L({P("a payoff of $" + std::to_string(p.table.at(1, first)) +
                    " million.  Multiply this value by the probability of the state of")},
                 50),
               L({P("nature, " + forms::Format(p.probability(1), "0.##") + ".")}, 50)};
  } else if (hintNumber == 1) {
    v.lines = {
        L({P("Multiply each payoff for a selected alternative times the probability associated")}),
        L({P("with its state of nature.  Add the resulting payoffs.")}, 50),
        L({P("EMV", Ink::Green), P(" for an alternative = "), Formula()}, 200, 100),
        L({P("where "), P("n ", Ink::DarkBlue), P("is the number of states of nature.")}, 200)};
  } else {
    v.top = 2;
    // The worked alternative is the first listed one, so that the formula and the magenta row of
    // the grid below show the same numbers. This is the only hint with a grid.
    v.lines = {L({P("For example:")}),
               L({P("For the alternative "), P(Quoted(p.table.name(first))), P(" the "),
                  P("EMV", Ink::Green), P(" is")},
                 50),
               L(EmvWorking(p, first, Ink::Green), 50, 300)};
    v.grid = HintGrid(p);
  }
  return v;
}

TutorView SolutionView(const InfoProblem& p, const InfoSolution& s, int step) {
  TutorView v;
  v.caption = "Solution";
  if (step == 1) {
    v.margin = 200;
    v.top = 3;
    for (int st : p.Shown()) {
      // This is only a starting value; the loop below raises it to the highest payoff of the
      // listed alternatives in this state. Starting from 30 with listed payoffs 30, 45 and 10, the
      // text shows 45.
      const int best = st == 3 ? p.table.at(3, 3) : p.table.at(st, p.FirstListed());
      int shownBest = best;
      for (int a : p.Listed()) shownBest = std::max(shownBest, p.table.at(st, a));
      const double prob = p.probability(st);
      // The first block starts without a gap and the later ones stand 150 twips apart, which
      // separates the states.
      v.lines.push_back(
          L({P("The best outcome for the "), P(Quoted(kDemandName[st])), P(" state of")},
            v.lines.empty() ? 0 : 150));
      v.lines.push_back(L({P("nature multiplied by its probability is:")}));
      v.lines.push_back(
          Right({P(std::to_string(shownBest) + " "), Sign(), P(" " + GeneralNumber(prob) + " = "),
                 P("$" + forms::Format(prob * shownBest, "###0.00") + " million")},
                8300));
    }
    // The rule goes under the last product, as above the total of a written sum. At least one
    // state must have been shown, since back() needs a line to return.
    v.lines.back().rule = true;
    v.lines.push_back(
        L({P("Expected value under certainty", Ink::Blue), P(" is the sum of the above:")}, 200));
    // The total is taken from the solution and not added up from the products printed above, which
    // are rounded to two decimals.
    v.lines.push_back(
        Right({P("$" + forms::Format(s.CertaintyValue, "####.#0") + " million", Ink::Red)}, 8300));
    v.lines.back().rule = true;
    return v;
  }
  if (step == 2) {
    v.margin = 300;
    v.top = 1;
    v.lines = {
        L({P("EMV", Ink::Green), P(" for an alternative = "), Formula()}),
        L({P("where "), P("n ", Ink::DarkBlue), P("is the number of states of nature.")}, 200),
        Empty(),
        L({P("For every alternative, multiply each payoff with the probability of occurrence of")}),
        L({P("that state of nature.  EMV for an alternative is the sum of the resulting values.")},
          50),
        Empty()};
    for (int a : p.Listed()) {
      v.lines.push_back(L({P("For the alternative "), P(Quoted(p.table.name(a))), P(" the "),
                           P("EMV", Ink::Green), P(" is ")}));
      ViewLine working = L(EmvWorking(p, a, Ink::Black), 50);
      // The indent counts from the margin, so subtracting it makes the working start 4000 twips
      // from the window's left edge: 3700 + 300. A changed margin leaves that position as it is.
      working.indent = 4000 - v.margin;
      v.lines.push_back(working);
      v.lines.back().gap = 50;
    }
    v.grid = SolutionGrid(p, s, 2);
    v.grid->captionLeft = 3000;
    v.grid->captionTop = 4200;
    // A grid with three states needs nearly the full width and starts close to the edge; a
    // narrower one can be set further in.
    v.grid->left = p.StateCount() == 3 ? 90 : 500;
    v.grid->top = 4700;
    return v;
  }
  v.margin = 300;
  v.top = 3;
  const double maxEmv = s.MaximumEmv();
  // The same number is used as plain text and, when negative, in parentheses, so that the
  // subtraction stays readable: a certainty value of 20 and a maximum EMV of -3.5 give "$[20 -
  // (-3.5)] = $23.50 million".
  const std::string maxText = GeneralNumber(maxEmv);
  v.lines = {
      L({P("Expected value of perfect information, "), P("PERFECTINFO", Ink::Magenta), P(" = ")}),
      L({P("Expected value under certainty", Ink::Blue), P(" - Maximum "), P("EMV", Ink::Green)},
        50, 1500),
      Empty(),
      Empty(),
      L({P("In the given problem, expected value under certainty is "),
         P("$" + SolutionValue(s.CertaintyValue) + " million", Ink::Blue), P(" and ")}),
      L({P("maximum "), P("EMV", Ink::Green), P(", the maximum value in the column EMV, is "),
         P("$" + SolutionValue(maxEmv) + " million", Ink::Green), P(".")},
        50),
      At({P("Thus, "), P("PERFECTINFO", Ink::Magenta),
          P(" = $[" + GeneralNumber(s.CertaintyValue) + " - " +
            (maxEmv < 0 ? "(" + maxText + ")" : maxText) + "] = "),
          P("$" + forms::Format(s.InformationValue, "###.#0") + " million", Ink::Red), P(".")},
         4600)};
  // The grid repeats the EMV column of step 2, from which the reader can pick out the maximum used
  // in the text.
  v.grid = SolutionGrid(p, s, 3);
  v.grid->captionLeft = 3000;
  v.grid->captionTop = 2500;
  v.grid->left = p.StateCount() == 3 ? 90 : 500;
  v.grid->top = 3000;
  return v;
}

// Only the lines are written out; the caption, the grid and the layout values of the view are left
// aside.
std::string ViewText(const TutorView& view) {
  std::string out;
  const auto piecesText = [](const std::vector<Piece>& pieces) {
    std::string t;
    // The two formula marks stand for something drawn, so they are replaced by a written form. Any
    // other piece, marked or not, gives its own text.
    for (const Piece& p : pieces)
      t += p.mark == kFormulaMark || p.mark == kDemoFormulaMark
               ? "sum[i=1..n] Payoff(i) * probability of payoff(i), "
               : p.text;
    return t;
  };
  for (const ViewLine& line : view.lines) {
    std::string t;
    if (line.table) {
      // A table becomes one text line per row with bars between the cells, such as "Expand Plant |
      // $13.4 | $8.9 | $(2.1) loss". The lines within a cell are joined by a space.
      for (const auto& row : line.table->rows) {
        std::string r;
        for (const auto& cell : row) {
          std::string c;
          for (const auto& cellLine : cell) c += (c.empty() ? "" : " ") + piecesText(cellLine);
          r += (r.empty() ? "" : " | ") + c;
        }
        t += (t.empty() ? "" : "\n") + r;
      }
    } else {
      t = piecesText(line.pieces);
    }
    // A line on the same row is joined with a space instead of a line break. Breaks are written
    // only after some text, so empty lines at the start vanish while later ones stay as blank
    // lines.
    if (line.sameRow && !out.empty())
      out += " " + t;
    else
      out += (out.empty() ? "" : "\n") + t;
  }
  return out;
}

}  // namespace perfectinfo
