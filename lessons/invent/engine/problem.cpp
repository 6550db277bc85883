/*
 * Computes the correct answers for both inventory models and judges a given answer against them.
 * StepAnswer branches on the model: EOQ steps are plain formulas over the problem data, while
 * discount steps first look for the price interval that contains its own order quantity. The
 * discount path also records the feasible and current interval in the context, so asking for an
 * answer can change what a later step returns.
 */
#include "lessons/invent/engine/problem.h"

#include <cmath>

namespace inventory {

// A completely filled list has no end mark, and the slot limit then ends the count.
int CountEntries(const double* list, int slots) {
  int n = 0;
  while (n < slots && list[n] != kEndMark) ++n;
  return n;
}

int PriceCount(const InventoryProblem& p) {
  return CountEntries(p.price.data(), static_cast<int>(p.price.size()));
}

int BreakCount(const InventoryProblem& p) {
  return CountEntries(p.breakQty.data(), static_cast<int>(p.breakQty.size()));
}

bool IsLastInterval(const InventoryProblem& p, int k) {
  return k < 0 || k >= static_cast<int>(p.breakQty.size()) || p.breakQty[k] == kEndMark;
}

// Breaks of 100 and 500 give 0 to 100, 100 to 500, and 500 upwards. The lower end belongs to the
// interval, so exactly 100 falls in the second.
IntervalRange IntervalBounds(const InventoryProblem& p, int k) {
  IntervalRange r;
  r.lower = k <= 0 ? 0.0 : p.breakQty[k - 1];
  r.upper = IsLastInterval(p, k) ? kNoUpperEnd : p.breakQty[k];
  return r;
}

bool InInterval(const InventoryProblem& p, int k, double q) {
  const IntervalRange r = IntervalBounds(p, k);
  return r.lower <= q && q < r.upper;
}

// The quantity must not be zero here or in the total costs built on the same division.
double OrderingCostAt(const InventoryProblem& p, double q) { return p.demand * p.orderCost / q; }

double HoldingCostAt(const InventoryProblem& p, double q) { return q * p.holdingCost / 2.0; }

double TotalCostAt(const InventoryProblem& p, double q) {
  return HoldingCostAt(p, q) + OrderingCostAt(p, q);
}

// The purchase cost is included because the price changes between intervals. Under kPriceHolding
// the holding cost is a fraction of the price: 0.2 at a price of 10 makes 2 per unit.
double DiscountTotalCost(const InventoryProblem& p, double q, int k) {
  const double price = p.price[k];
  const double h = p.holdingType == kPriceHolding ? p.holdingCost * price : p.holdingCost;
  return p.demand * p.orderCost / q + h * q / 2.0 + p.demand * price;
}

int FeasibleInterval(const InventoryProblem& p) {
  const int n = CountEntries(p.eoq.data(), static_cast<int>(p.eoq.size()));
  for (int i = 0; i < n; ++i) {
    if (InInterval(p, i, p.eoq[i])) return i;
  }
  // The last interval has no upper end, so a well-formed table always finds
  // one above; a table without entries falls back to the first interval.
  return n > 0 ? n - 1 : 0;
}

// Compares the feasible quantity with the lower end of each later interval. With D = 1000, S = 20,
// H = 4 fixed, prices 5 and 4.80 and a break at 200, the quantity 100 costs 5400 and 200 costs
// 5300, so 200 is returned. A tie keeps the smaller quantity.
double BestOrderQuantity(ProblemContext& c) {
  const InventoryProblem& p = c.problem;
  const int f = FeasibleInterval(p);
  c.feasibleInterval = f;
  int best = f;
  double bestCost = DiscountTotalCost(p, p.eoq[f], f);
  const int prices = PriceCount(p);
  for (int j = f + 1; j < prices; ++j) {
    const double cost = DiscountTotalCost(p, IntervalBounds(p, j).lower, j);
    if (cost < bestCost) {
      best = j;
      bestCost = cost;
    }
  }
  c.currentInterval = best;
  return best == f ? p.eoq[f] : IntervalBounds(p, best).lower;
}

double EoqStepValue(const InventoryProblem& p, const LedgerMath&, int step) {
  switch (step) {
    case 1:
      // Left unrounded, unlike the stored eoq[0]; the tolerance of 0.5 for this step covers the
      // gap.
      return std::sqrt(2.0 * p.demand * p.orderCost / p.holdingCost);
    case 2:
      return p.demand * p.orderCost / p.eoq[0];
    case 3:
      return p.eoq[0] * p.holdingCost / 2.0;
    case 4:
      return p.demand * p.orderCost / p.eoq[0] + p.eoq[0] * p.holdingCost / 2.0;
    case 5:
      // Demand during the lead time: 3 days at 9000 a year over 300 work days is 90.
      return p.leadTime * p.demand / p.workDays;
    default:
      return 0.0;
  }
}

double DiscountStepValue(ProblemContext& c, const LedgerMath& m, int step) {
  const InventoryProblem& p = c.problem;
  // The feasible interval is found afresh: the data change while a table is
  // tuned, and the answer steps read the same value.
  const int f = FeasibleInterval(p);
  c.feasibleInterval = f;
  switch (step) {
    case 2:
      return p.price[f];
    case 3:
      return m.round(p.eoq[f], 4);
    case 4: {
      // Step 5 moves currentInterval to the best one, so this cost depends on whether that step
      // was asked before.
      const int k = c.currentInterval;
      const double q = k == f ? p.eoq[f] : IntervalBounds(p, k).lower;
      return DiscountTotalCost(p, q, k);
    }
    case 5:
      return BestOrderQuantity(c);
    default:
      return 1.0;
  }
}

double StepAnswer(ProblemContext& c, const LedgerMath& m, int step) {
  if (c.problem.model == kEoqModel) return EoqStepValue(c.problem, m, step);
  return DiscountStepValue(c, m, step);
}

double StepTolerance(std::int32_t model, int step) {
  if (model == kEoqModel) return step == 1 ? 0.5 : 0.2;
  if (model == kDiscountModel) {
    if (step == 2) return 0.6;
    if (step == 3 || step == 4) return 0.5;
    if (step == 5) return 1.0;
  }
  return 0.2;
}

int AnswerDecimals(int step, int decimalsOverride) {
  return decimalsOverride >= 0 ? decimalsOverride : (step == 5 ? 0 : 4);
}

// Both sides are rounded before comparing. In EOQ step 5, rounded to whole numbers by default,
// 90.4 passes for 90 but 91 does not, as the tolerance is just 0.2.
bool AnswerAccepted(ProblemContext& c, const LedgerMath& m, int step, double answer,
                    int decimalsOverride) {
  const int d = AnswerDecimals(step, decimalsOverride);
  const double correct = m.round(StepAnswer(c, m, step), d);
  const double given = m.round(answer, d);
  const double t = StepTolerance(c.problem.model, step);
  // A hair of slack so that a difference of exactly the tolerance, which
  // binary reals may carry as a trace above it, still counts as inside.
  const double slack = 1e-9;
  return correct - t - slack <= given && given <= correct + t + slack;
}

int RightChoice(const InventoryProblem& p, bool holding) {
  return holding ? p.holdingType : p.model - 350;
}

}  // namespace inventory
