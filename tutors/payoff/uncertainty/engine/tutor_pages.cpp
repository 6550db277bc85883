/*
 * Builds the hint and the worked solution for the current step as lines of coloured text runs,
 * with a grid where the step needs one. HintPage and SolutionPage choose their wording by
 * criterion, step and, for minimax regret, whether the regret table is still pending. Both get
 * their grid from FillSolutionGrid: the solution takes it filled, while a hint takes the bare
 * frame and writes an example into row 2. Nothing here changes the problem state, so a page can be
 * rebuilt from the same state at any time.
 */
#include "tutors/payoff/uncertainty/engine/tutor_pages.h"

#include <algorithm>

#include "platform/forms/language/format.h"
#include "tutors/payoff/lib/engine/payoff_table.h"

namespace uncertainty {

namespace {

using payoff::MoneyCell;

using Piece = shell::TextRun;

Piece text(std::string s) { return shell::Run(std::move(s)); }
Piece ink(std::string s, Ink i) { return shell::Run(std::move(s), InkColour(i)); }
Piece italic(std::string s) {
  Piece p = text(std::move(s));
  p.italic = true;
  return p;
}
Piece comma() { return LiftedComma(); }

// The gap lies above the line, so the first line of a page passes 0 to sit exactly at the page's
// top.
PageLine line(shell::TextRuns pieces, double gap = 250) { return {std::move(pieces), gap}; }

// Anything but maximax and maximin comes out as "Maximum Average", so callers must deal with
// minimax regret before asking.
std::string criterionWord(int criterion) {
  return criterion == kMaximax ? "maximax" : criterion == kMaximin ? "maximin" : "Maximum Average";
}

// Maximax and minimax regret both fall through to "maximum".
std::string columnWord(int criterion) {
  return criterion == kMaximin ? "minimum" : criterion == kMaximumAverage ? "average" : "maximum";
}

}  // namespace

shell::TextRun LiftedComma() {
  shell::TextRun r = shell::RaisedRun(",", kCommaRaise);
  r.points = kCommaPoints;
  return r;
}

// The parameter hides the file's ink helper, so the run is built through shell::Run directly.
shell::TextRun Banner(std::string text, Ink ink) {
  shell::TextRun r = shell::Run(std::move(text), InkColour(ink));
  r.points = kBannerPoints;
  return r;
}

std::string PageText(const TutorPage& page) {
  std::string out;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    // The break goes between lines, not after the last; a page without lines gives an empty
    // string.
    if (i > 0) out += "\n";
    out += shell::RunsText(page.lines[i].pieces);
  }
  return out;
}

// Lays out row 0 as headings and row a as alternative a, with the name in column 0, state s in
// column s and the result, if shown, last. Colouring comes after the cells are written, because
// assigning a cell from text alone sets its ink back to black.
SolutionGrid FillSolutionGrid(const ProblemState& p, int currentStep, bool full) {
  const DecisionProblem& dp = p.problem;
  const payoff::PayoffTable& t = dp.table;
  const int k = dp.CriterionKind;
  const bool regret = k == kMinimaxRegret;
  // While the regret table is being filled in, the result column is left out so that the maximums
  // are not given away. With three states the grid then has 4 columns instead of 5.
  const bool result = p.RegretTablePending != 1;
  const int cols = t.StateCount + (result ? 2 : 1);
  SolutionGrid g;
  g.rows.assign(static_cast<std::size_t>(t.AlternativeCount + 1),
                std::vector<GridCell>(static_cast<std::size_t>(cols)));
  for (int c = 0; c <= t.StateCount; ++c)
    g.rows[0][static_cast<std::size_t>(c)] = {t.ColumnHeading[static_cast<std::size_t>(c)],
                                              Ink::Blue};
  if (result) g.rows[0][static_cast<std::size_t>(cols - 1)] = {CriterionColumn(k), Ink::Red};
  for (int a = 1; a <= t.AlternativeCount; ++a) {
    std::vector<GridCell>& row = g.rows[static_cast<std::size_t>(a)];
    row[0] = {t.name(a)};
    // The frame keeps its names and headings; the remaining cells stay empty for HintPage to write
    // its example into.
    if (!full) continue;
    for (int s = 1; s <= t.StateCount; ++s) {
      // Red marks what the current step asked for: the regrets while their table is pending, later
      // the maximum column in step 1.
      if (regret)
        row[static_cast<std::size_t>(s)] = {MoneyCell(dp.solution.regrets.regret(s, a)),
                                            p.RegretTablePending == 1 ? Ink::Red : Ink::Black};
      else
        row[static_cast<std::size_t>(s)] = {MoneyCell(t.at(s, a))};
    }
    if (!result) continue;
    GridCell& r = row[static_cast<std::size_t>(cols - 1)];
    if (regret)
      r = {MoneyCell(dp.solution.regrets.maxRegret(a)), currentStep == 1 ? Ink::Red : Ink::Black};
    else if (k == kMaximumAverage)
      r = {"$" + AveragePayoff(t, a)};
    else
      r = {MoneyCell(dp.solution.value(a))};
  }
  // With three alternatives, maximax and maximin print row 3 as "$0" throughout, result included,
  // replacing what the loop wrote. It must run before the inks are set below, or a red result in
  // that row would turn black again.
  if ((k == kMaximax || k == kMaximin) && t.AlternativeCount == 3 && full)
    for (int c = 1; c < cols; ++c) g.rows[3][static_cast<std::size_t>(c)] = {"$0"};
  // The whole result column is the answer to step 1, so it is reddened in every row, heading
  // included.
  if (!regret && currentStep == 1 && full)
    for (auto& row : g.rows) row[static_cast<std::size_t>(cols - 1)].ink = Ink::Red;
  // From step 2 on, the chosen alternative's name and result turn red. The row is found by
  // comparing names, so ChosenName must match the table's name exactly, and the first match ends
  // the search. The last column is the result only once the regret table is no longer pending.
  if (currentStep >= 2 && full)
    for (std::size_t r = 1; r < g.rows.size(); ++r)
      if (g.rows[r][0].text == dp.solution.ChosenName) {
        g.rows[r][0].ink = Ink::Red;
        g.rows[r][static_cast<std::size_t>(cols - 1)].ink = Ink::Red;
        break;
      }
  g.caption = regret ? "Regrets" : "Profit under different levels of market demand";
  g.captionTop = regret ? 1550 : 1350;
  g.captionLeft = regret ? (t.StateCount == 3 ? 3300 : 2900) : (t.StateCount == 2 ? 2300 : 2800);
  return g;
}

// Works through the steps by early return: step 1 of the non-regret criteria, the pending regret
// table, the maximum regrets, step 2, and whatever is left as the last step. The order matters,
// since later tests rely on earlier ones having returned.
TutorPage HintPage(const ProblemState& p, int currentStep, int hintAlternative) {
  const DecisionProblem& dp = p.problem;
  const payoff::PayoffTable& t = dp.table;
  const int k = dp.CriterionKind;
  TutorPage page;
  page.caption = "Hint";
  page.top = 500;
  page.column = 4;
  if (currentStep == 1 && k != kMinimaxRegret) {
    page.column = 5;
    // An alternative out of range is pulled to the nearest valid one: with three alternatives, 0
    // becomes 1 and 5 becomes 3. The table needs at least one alternative, as std::clamp requires
    // its lower bound not to exceed the upper.
    const int a = std::clamp(hintAlternative, 1, t.AlternativeCount);
    if (k == kMaximumAverage)
      page.lines.push_back(line({text("Calculate the "), italic("average"),
                                 text(" of the values in the row of the alternative"), comma()},
                                0));
    else
      page.lines.push_back(
          line({text("Look for the "), italic(k == kMaximax ? "maximum" : "minimum"),
                text(" among the values in the row of the alternative"), comma()},
               0));
    page.lines.push_back(line({ink(t.name(a), Ink::Blue), text(".")}));
    return page;
  }
  // Only minimax regret gets this far in step 1, so the criterion need not be tested again.
  if (currentStep == 1 && p.RegretTablePending == 1) {
    page.top = 300;
    page.lines = {
        line({text("Prepare the regret table from the given data.  To obtain the regret")}, 0),
        line({text("for each profit value"), comma(),
              text(" subtract the profit in each column from the ")}),
        line({text("largest positive profit in that particular column.")}),
        line({text("For example:")}, 300)};
    page.showsGrid = true;
    page.grid = FillSolutionGrid(p, currentStep, false);
    const int best = dp.solution.regrets.StateBest[1];
    const int second = t.at(1, 2);
    // Works one cell in full, state 1 of alternative 2: a best profit of 90 and a payoff of 40
    // print as "$90-$40 = $50". The other value cells stay blank for the student.
    page.grid.rows[2][1] = {"$" + std::to_string(best) + "-$" + std::to_string(second) + " = $" +
                            std::to_string(best - second)};
    return page;
  }
  if (currentStep == 1) {
    page.lines = {line({text("The maximum regret value for an alternative is the ")}, 0),
                  line({text("largest"), text(" in a row.")}), line({text("For example:")}, 400)};
    page.showsGrid = true;
    page.grid = FillSolutionGrid(p, currentStep, false);
    // Alternative 2 serves as the example row: its regrets are written out so that the student can
    // see the largest of them repeated at the end.
    std::vector<GridCell>& row = page.grid.rows[2];
    for (int s = 1; s <= t.StateCount; ++s)
      row[static_cast<std::size_t>(s)] = {"$ " + std::to_string(dp.solution.regrets.regret(s, 2))};
    // The last cell is the maximum column here, because the pending case, which has no such
    // column, has already returned.
    row.back() = {"$ " + std::to_string(dp.solution.regrets.maxRegret(2))};
    return page;
  }
  if (currentStep == 2) {
    if (k == kMinimaxRegret) {
      page.lines = {
          line({text("Choose the alternative whose regret is the "), italic("smallest"),
                text(" under")},
               0),
          line({text("the "), ink("maximum", Ink::Blue), text(" column in the regret table.")})};
    } else {
      // The blank after the column word belongs to the coloured run and parts it from the next
      // line when the text is read as one.
      page.lines = {
          line({text(k == kMaximin ? "Choose the alternative whose low profit is the "
                                   : "Choose the alternative whose profit is the "),
                italic("largest"), text(" under the "), ink(columnWord(k) + " ", Ink::Blue)},
               0),
          line({text("column in the payoff table.")})};
    }
    return page;
  }
  if (k == kMinimaxRegret) {
    page.lines = {line({text("The "), italic("smallest"),
                        text(" of all regret values in the maximum regret column is")},
                       0),
                  line({ink("minimax regret", Ink::Magenta), text(" value.")})};
  } else {
    page.lines = {line({text("The largest of all the " + columnWord(k) + " values is the "),
                        ink(criterionWord(k), Ink::Magenta), text(" value.")},
                       0)};
  }
  return page;
}

TutorPage SolutionPage(const ProblemState& p, int currentStep) {
  const DecisionProblem& dp = p.problem;
  const int k = dp.CriterionKind;
  TutorPage page;
  page.caption = "Solution";
  page.column = 4;
  // Step 2 starts higher on the page than the other steps.
  page.top = currentStep == 2 ? 250 : 400;
  if (currentStep == 1) {
    if (k == kMinimaxRegret && p.RegretTablePending == 1)
      page.lines = {line({text("To obtain the regret for each profit value"), comma(),
                          text(" subtract each")},
                         0),
                    line({text("profit in each column from the largest positive profit in ")}),
                    line({text("that particular column.")})};
    else if (k == kMinimaxRegret)
      page.lines = {line({text("Identify the worst or maximum regrets for each alternative")}, 0),
                    line({text("or row as shown in table below.")})};
    else if (k == kMaximumAverage)
      page.lines = {line({text("The average profits of the alternatives are as shown in")}, 0),
                    line({text("Average column in the table below.")})};
    else
      page.lines = {
          line({text(std::string("The ") + (k == kMaximax ? "maximum" : "minimum") +
                     " possible profits of the alternatives are as")},
               0),
          line({text(std::string("shown in the ") + (k == kMaximax ? "Maximum" : "Minimum") +
                     " column in the table below.")})};
  } else if (currentStep == 2) {
    const std::string name = dp.solution.ChosenName;
    if (k == kMinimaxRegret) {
      // Minimax regret words its choice with MinimaxWording, while the grid below still finds the
      // red row through ChosenName.
      const std::string wording = dp.solution.regrets.MinimaxWording;
      page.lines = {
          line({text("In the given problem"), comma(), text(" "), ink(wording, Ink::Magenta),
                text(" has the minimum of all the maximum   ")},
               0),
          line({text("regrets.  Therefore"), comma(),
                text(" the alternative you should choose is " + wording + ".")})};
    } else if (k == kMaximumAverage) {
      page.lines = {line({text("Using the Maximum Average criterion"), comma(),
                          text(" the alternative to select is")},
                         0),
                    line({ink(name, Ink::Red), comma(),
                          text(" since its average future profit is the largest.")})};
    } else {
      page.lines = {line({text("Using the " + criterionWord(k) + " criterion"), comma(),
                          text(" the alternative to select is "), ink(name, Ink::Red), comma()},
                         0),
                    line({text(std::string("since its ") + (k == kMaximax ? "maximum" : "minimum") +
                               " future profit is the largest.")})};
    }
  } else {
    // The value is narrowed to single precision before it becomes text, so the printed digits are
    // those of the narrowed number and can differ from the stored double.
    const std::string value =
        "$" + forms::ShortestText(static_cast<forms::Single>(dp.solution.CriterionValue)) +
        " million";
    if (k == kMaximumAverage) {
      page.lines = {line({text("The "), ink("Maximum Average ", Ink::Magenta),
                          text("value is the largest value under the ")},
                         0),
                    line({text("average column and therefore is equal to "), ink(value, Ink::Red),
                          text(".")})};
    } else {
      // The trailing blank separates the coloured name from the text run that follows, since runs
      // are joined without spacing of their own.
      const std::string name = k == kMinimaxRegret ? "minimax regret " : criterionWord(k) + " ";
      const std::string first =
          k == kMinimaxRegret ? "value is the smallest value under the maximum column"
                              : "value is the largest value under the " + columnWord(k) + " column";
      page.lines = {line({text("The "), ink(name, Ink::Magenta), text(first)}, 0),
                    line({text("and therefore is equal to "), ink(value, Ink::Red), text(".")})};
    }
  }
  page.showsGrid = true;
  // The grid is filled completely, and the same step number picks its red cells, so the text and
  // the marked answer agree.
  page.grid = FillSolutionGrid(p, currentStep, true);
  return page;
}

}  // namespace uncertainty
