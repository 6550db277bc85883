// The tutor window's hints and solutions on the lecture's refinery example.
#include "tutors/payoff/uncertainty/engine/tutor_pages.h"

#include <gtest/gtest.h>

namespace uncertainty {
namespace {

ProblemState Refinery(int criterion) {
  ProblemState p;
  payoff::PayoffTable& t = p.problem.table;
  t.AlternativeCount = 3;
  t.StateCount = 3;
  t.ColumnHeading = payoff::StateHeadings(3);
  t.AlternativeName = {"", "Small Refinery", "Large Refinery", "Very Large Refinery"};
  const int payoffs[3][3] = {{65, 45, -4}, {78, 61, -8}, {85, 65, -20}};
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 3; ++s) t.at(s, a) = payoffs[a - 1][s - 1];
  p.problem.CriterionKind = criterion;
  // The solution is worked out from the table, so the payoffs must be in place before this call.
  p.problem.solution = SolveProblem(criterion, t);
  // Minimax regret has one step more than the others, for preparing the regret table.
  p.StepsInProblem = criterion == kMinimaxRegret ? 4 : 3;
  return p;
}

// Row 0 holds the headings, so the expected lists start with the column's heading. With three
// states, column 4 is the result column.
std::vector<std::string> column(const SolutionGrid& g, std::size_t c) {
  std::vector<std::string> out;
  for (const auto& row : g.rows) out.push_back(row[c].text);
  return out;
}

TEST(Solutions, WorkTheRefineryExampleStepByStep) {
  const ProblemState p = Refinery(kMaximumAverage);
  const TutorPage one = SolutionPage(p, 1);
  EXPECT_EQ(PageText(one),
            "The average profits of the alternatives are as shown in\nAverage column in the "
            "table below.");
  EXPECT_EQ(column(one.grid, 4),
            (std::vector<std::string>{"Average", "$35.33", "$43.67", "$43.33"}));
  EXPECT_EQ(one.grid.rows[2][4].ink, Ink::Red);  // the whole result column in step 1
  const TutorPage two = SolutionPage(p, 2);
  EXPECT_EQ(PageText(two),
            "Using the Maximum Average criterion, the alternative to select is\nLarge Refinery, "
            "since its average future profit is the largest.");
  // In step 2 the red moves to the name of the chosen alternative, and the result column goes back
  // to black.
  EXPECT_EQ(two.grid.rows[2][0].ink, Ink::Red);
  EXPECT_EQ(two.grid.rows[1][4].ink, Ink::Black);
  EXPECT_EQ(PageText(SolutionPage(p, 3)),
            "The Maximum Average value is the largest value under the \naverage column and "
            "therefore is equal to $43.67 million.");
  // The minus sign follows the dollar sign, and the line break is part of the text compared.
  EXPECT_EQ(PageText(SolutionPage(Refinery(kMaximin), 3)),
            "The maximin value is the largest value under the minimum column\nand therefore is "
            "equal to $-4 million.");
}

TEST(Solutions, NameTheMinimaxRegretChoiceByItsWording) {
  ProblemState p = Refinery(kMinimaxRegret);
  // While the table is pending, step 1 is the regret table itself, with the name column and three
  // states. Clearing the flag makes the same step number mean the maximum column.
  p.RegretTablePending = 1;
  const TutorPage table = SolutionPage(p, 1);
  ASSERT_EQ(table.grid.rows[0].size(), 4u);  // no result column yet
  EXPECT_EQ(column(table.grid, 1), (std::vector<std::string>{"High", "$20", "$7", "$0"}));
  EXPECT_EQ(table.grid.rows[1][1].ink, Ink::Red);
  p.RegretTablePending = 0;
  EXPECT_EQ(column(SolutionPage(p, 1).grid, 4),
            (std::vector<std::string>{"Maximum", "$20", "$7", "$16"}));
  // The text uses the solution's minimax wording, not the table's name for alternative 2, which is
  // Large Refinery.
  EXPECT_EQ(PageText(SolutionPage(p, 2)),
            "In the given problem, Subcontract has the minimum of all the maximum   \nregrets.  "
            "Therefore, the alternative you should choose is Subcontract.");
  EXPECT_EQ(SolutionPage(p, 3).grid.caption, "Regrets");
}

TEST(Hints, ShowTheRegretExamplesInTheSecondRow) {
  ProblemState p = Refinery(kMinimaxRegret);
  p.RegretTablePending = 1;
  const TutorPage table = HintPage(p, 1, 0);
  ASSERT_TRUE(table.showsGrid);
  // The example works the second alternative's High regret, 85-78=7, and the first alternative's
  // cell stays empty.
  EXPECT_EQ(table.grid.rows[2][1].text, "$85-$78 = $7");
  EXPECT_EQ(table.grid.rows[1][1].text, "");
  p.RegretTablePending = 0;
  const TutorPage maximum = HintPage(p, 1, 0);
  // The large refinery's regrets are 7, 4 and 4, so the example shows 7 both under High and in the
  // result column. These hint cells put a space after the dollar sign, unlike the solution's "$7".
  EXPECT_EQ(maximum.grid.rows[2][1].text, "$ 7");
  EXPECT_EQ(maximum.grid.rows[2][4].text, "$ 7");
  // The last argument is the number of the alternative that the hint names.
  EXPECT_EQ(PageText(HintPage(Refinery(kMaximax), 1, 2)),
            "Look for the maximum among the values in the row of the alternative,\nLarge "
            "Refinery.");
  // Without a row of the answer grid to go by, the first alternative.
  const std::string first = PageText(HintPage(Refinery(kMaximax), 1, 0));
  // The name stands on the line after the break, so the text is cut there before it is compared.
  EXPECT_EQ(first.substr(first.find('\n') + 1), "Small Refinery.");
  EXPECT_EQ(PageText(HintPage(Refinery(kMaximin), 3, 0)),
            "The largest of all the minimum values is the maximin value.");
}

TEST(SolutionGrid, ShowsTheDoNothingRowAsZeros) {
  ProblemState p = Refinery(kMaximax);
  for (int s = 1; s <= 3; ++s) p.problem.table.at(s, 3) = 0;
  p.problem.table.AlternativeName[3] = "Don't Build";
  // Refinery() has already solved the old table, where alternative 3 reaches 85; without solving
  // again, its result cell would not be zero.
  p.problem.solution = SolveProblem(kMaximax, p.problem.table);
  const SolutionGrid g = FillSolutionGrid(p, 2, true);
  // Columns 1 to 4 are the three states and the result, so the zeros must be written out as "$0"
  // and not left blank.
  for (std::size_t c = 1; c < 5; ++c) EXPECT_EQ(g.rows[3][c].text, "$0") << c;
}

}  // namespace
}  // namespace uncertainty
