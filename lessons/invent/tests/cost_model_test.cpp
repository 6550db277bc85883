// The cost model: step values, feasible interval, best order quantity and
// answer tolerances.
#include <gtest/gtest.h>

#include "lessons/invent/engine/problem.h"
#include "lessons/invent/tests/ledger_fixture.h"

namespace cost_model_test {
using namespace inventory;

// Figures chosen so each step comes out whole: the EOQ is sqrt(2 * 10000 * 75 / 6) = 500, ordering
// and holding cost 1500 each, and the reorder point 10000 / 250 * 3 = 120.
ProblemContext EoqExample() {
  ProblemContext c;
  c.problem.model = kEoqModel;
  c.problem.demand = 10000;
  c.problem.orderCost = 75;
  c.problem.holdingCost = 6;
  c.problem.eoq[0] = 500;
  c.problem.workDays = 250;
  c.problem.leadTime = 3;
  return c;
}

// Constant holding cost, breaks at 500 and 1000, one EOQ of 707.
ProblemContext DiscountExample(double p0, double p1, double p2) {
  ProblemContext c;
  InventoryProblem& p = c.problem;
  p.model = kDiscountModel;
  p.holdingType = kConstantHolding;
  p.demand = 5000;
  p.orderCost = 50;
  p.holdingCost = 1;
  p.price = {p0, p1, p2, kEndMark, kEndMark, kEndMark};
  // The exact root is sqrt(2 * 5000 * 50 / 1) = 707.1; the whole number is stored, once per price.
  p.eoq = {707, 707, 707, kEndMark, kEndMark, kEndMark};
  // Three prices need two breaks: breakQty[i] closes interval i and opens interval i + 1, and
  // kEndMark fills the unused slots.
  p.breakQty = {500, 1000, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark};
  return c;
}

TEST(InventoryCostModel, EoqStepsAndTheirTolerances) {
  const LedgerMath m = inventory_test::TestLedger();
  ProblemContext c = EoqExample();
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 1), 500.0);
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 2), 1500.0);
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 3), 1500.0);
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 4), 3000.0);
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 5), 120.0);
  // A step outside 1 to 5 yields zero.
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 0), 0.0);

  struct Case {
    int step;
    double answer;
    bool accepted;
  };
  // Both ends of a tolerance count as accepted. In doubles 1500.2 - 1500 comes out slightly above
  // 0.2, so a bare comparison with 0.2 would reject it. Step 5 behaves as if the answer were
  // rounded to a whole number first: 119.6 and 120.49 become 120, while 119.4 and 120.5 become 119
  // and 121.
  const Case cases[] = {
      {1, 499.5, true},    {1, 500.5, true},    {1, 499.4, false},  {1, 500.6, false},
      {2, 1500.2, true},   {2, 1499.8, true},   {2, 1500.21, false}, {3, 1500.0, true},
      {4, 3000.19, true},  {4, 2999.7, false},  {5, 120, true},     {5, 119.6, true},
      {5, 119.4, false},   {5, 120.49, true},   {5, 120.5, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(AnswerAccepted(c, m, k.step, k.answer), k.accepted)
        << "step " << k.step << " answer " << k.answer;
  }
}

TEST(InventoryCostModel, StepsTwoToFourUseTheStoredWholeEoq) {
  const LedgerMath m = inventory_test::TestLedger();
  ProblemContext c = EoqExample();
  c.problem.holdingCost = 5;  // sqrt(300000) = 547.72...
  c.problem.eoq[0] = 548;
  EXPECT_NEAR(EoqStepValue(c.problem, m, 1), 547.7226, 1e-4);
  // The unrounded root would give 1369.31 instead of 1368.61, a gap wider than the 0.2 this step
  // tolerates.
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 2), 750000.0 / 548.0);
  EXPECT_DOUBLE_EQ(EoqStepValue(c.problem, m, 3), 548.0 * 5 / 2);
}

TEST(InventoryCostModel, FeasibleIntervalAndBestQuantity) {
  const LedgerMath m = inventory_test::TestLedger();
  // Large discount at 1000: cost there beats the feasible EOQ.
  ProblemContext c = DiscountExample(5.00, 4.80, 4.50);
  EXPECT_EQ(FeasibleInterval(c.problem), 1);
  const IntervalRange last = IntervalBounds(c.problem, 2);
  EXPECT_DOUBLE_EQ(last.lower, 1000);
  EXPECT_DOUBLE_EQ(last.upper, kNoUpperEnd);
  EXPECT_DOUBLE_EQ(IntervalBounds(c.problem, 0).lower, 0);
  EXPECT_DOUBLE_EQ(DiscountStepValue(c, m, 2), 4.80);
  // 1000 units cost 250 + 500 + 22500 = 23250, against about 24707 for 707 units at 4.80.
  EXPECT_DOUBLE_EQ(DiscountStepValue(c, m, 5), 1000);
  // Step 5 also writes the winning interval into the context, so the call above must come first.
  EXPECT_EQ(c.currentInterval, 2);
  // Step 5 accepts one unit off, not two.
  EXPECT_TRUE(AnswerAccepted(c, m, 5, 999));
  EXPECT_TRUE(AnswerAccepted(c, m, 5, 1001));
  EXPECT_FALSE(AnswerAccepted(c, m, 5, 998));

  // Small discount: the feasible EOQ stays best.
  ProblemContext small = DiscountExample(5.00, 4.80, 4.799);
  // At 1000 the cost is now 250 + 500 + 23995 = 24745, just above the 24707 at the EOQ.
  EXPECT_DOUBLE_EQ(DiscountStepValue(small, m, 5), 707);
  EXPECT_EQ(small.currentInterval, 1);

  // Total cost of a later interval is taken at its lower end.
  c.currentInterval = 2;
  EXPECT_DOUBLE_EQ(DiscountStepValue(c, m, 4), 5000.0 * 50 / 1000 + 1000 / 2.0 + 5000 * 4.50);
  // Step 4 prices whichever interval currentInterval names; interval 1 holds the EOQ, so its cost
  // is taken at 707 rather than at its lower end of 500.
  c.currentInterval = 1;
  EXPECT_DOUBLE_EQ(DiscountStepValue(c, m, 4), DiscountTotalCost(c.problem, 707, 1));
}

TEST(InventoryCostModel, EdgesOfTheIntervals) {
  const LedgerMath m = inventory_test::TestLedger();
  // An EOQ equal to a break lies in the next interval.
  ProblemContext c = DiscountExample(5.00, 4.80, 4.79);
  c.problem.eoq = {500, 500, 500, kEndMark, kEndMark, kEndMark};
  EXPECT_EQ(FeasibleInterval(c.problem), 1);
  // A later break whose cost ties with the feasible EOQ does not win: at 500
  // and at 1000 the ordering and holding costs swap (500 + 250, 250 + 500).
  ProblemContext tie = DiscountExample(5.00, 4.80, 4.80);
  // Moving the first break to 400 puts the EOQ of 500 inside interval 1 instead of on its edge.
  tie.problem.breakQty[0] = 400;
  tie.problem.eoq = {500, 500, 500, kEndMark, kEndMark, kEndMark};
  // The tie must be exact, or the checks below would not exercise equal costs; both sides are 750
  // + 24000 = 24750.
  ASSERT_EQ(DiscountTotalCost(tie.problem, 1000, 2), DiscountTotalCost(tie.problem, 500, 1));
  EXPECT_DOUBLE_EQ(DiscountStepValue(tie, m, 5), 500);
  EXPECT_EQ(tie.currentInterval, 1);
  // Price-dependent holding: each interval has its own EOQ.
  ProblemContext rate = DiscountExample(5.00, 4.80, 4.50);
  rate.problem.holdingType = kPriceHolding;
  rate.problem.holdingCost = 0.2;
  // Set by hand so that each EOQ falls in its own interval; the lowest such interval is the one
  // reported.
  rate.problem.eoq = {480, 620, 1050, kEndMark, kEndMark, kEndMark};
  EXPECT_EQ(FeasibleInterval(rate.problem), 0);
  // The interval argument alone selects the price: 100 units lie below the break at 500, yet 4.80
  // is used for both holding and purchase.
  EXPECT_DOUBLE_EQ(DiscountTotalCost(rate.problem, 100, 1), 5000.0 * 50 / 100 + 0.2 * 4.8 * 50 +
                                                                5000 * 4.8);
}

TEST(InventoryCostModel, TolerancesByModelAndStep) {
  struct Case {
    int model, step;
    double tolerance;
  };
  // The last row has a model number of neither kind and gets 0.2, as does step 1 of the discount
  // model.
  const Case cases[] = {{kEoqModel, 1, 0.5},      {kEoqModel, 2, 0.2},      {kEoqModel, 5, 0.2},
                        {kDiscountModel, 2, 0.6}, {kDiscountModel, 3, 0.5}, {kDiscountModel, 4, 0.5},
                        {kDiscountModel, 5, 1.0}, {kDiscountModel, 1, 0.2}, {0, 3, 0.2}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(StepTolerance(k.model, k.step), k.tolerance) << k.model << " " << k.step;
  }
}

}  // namespace cost_model_test
