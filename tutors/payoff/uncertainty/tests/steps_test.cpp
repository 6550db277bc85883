// The checks of the steps' answers and the certification's early pass.
#include "tutors/payoff/uncertainty/engine/steps.h"

#include <gtest/gtest.h>

namespace uncertainty {
namespace {

// Fills in only what the checks need: the given value is both the criterion value and the first
// alternative's average, the second average is fixed at 12, and slot 0 is unused.
DecisionProblem AverageProblem(double value) {
  DecisionProblem p;
  p.CriterionKind = kMaximumAverage;
  p.table.AlternativeCount = 2;
  p.solution.CriterionValue = value;
  p.solution.AlternativeValue = {0, value, 12};
  return p;
}

TEST(ValueCheck, AcceptsAHundredthOfTheSameSign) {
  struct Case {
    double expected, given;
    bool right;
  };
  // An expected zero accepts either sign, while 4 for -4 fails on its sign.
  for (const Case& c : {Case{43.33, 43.33, true}, Case{43.33, 43.329, true},
                        Case{43.33, 43.35, false}, Case{0, 0.01, true}, Case{0, -0.01, true},
                        Case{0, 0.02, false}, Case{-4, 4, false}, Case{-4, -4.005, true}})
    EXPECT_EQ(CheckCriterionValue(AverageProblem(c.expected), c.given), c.right)
        << c.expected << " " << c.given;
}

TEST(ColumnCheck, WantsEveryAlternativeRight) {
  const DecisionProblem p = AverageProblem(43.33);
  EXPECT_TRUE(CheckCriterionColumn(p, {43.33, 12}));
  EXPECT_FALSE(CheckCriterionColumn(p, {43.33, 12.02}));
  // A column that is too short is wrong, even if the values it has are right.
  EXPECT_FALSE(CheckCriterionColumn(p, {43.33}));
}

TEST(Steps, NumberTheRegretProblemsFourSteps) {
  ProblemState p;
  p.problem.CriterionKind = kMinimaxRegret;
  p.RegretTablePending = 1;
  EXPECT_EQ(ShownStep(p, 1), 1);
  // Once the regret table is done, the remaining steps count from 1 again, so the shown number is
  // one higher: 1 becomes 2 and 3 becomes 4.
  p.RegretTablePending = 0;
  EXPECT_EQ(ShownStep(p, 1), 2);
  EXPECT_EQ(ShownStep(p, 3), 4);
  EXPECT_EQ(StepPrompt(kMinimaxRegret, 3, 4, "Expand")[0],
            "Using the minimax criterion, click on the appropriate alternative");
  EXPECT_EQ(StepPrompt(kMaximin, 3, 3, "Do Nothing")[1], "Do Nothing.");
}

}  // namespace
}  // namespace uncertainty
