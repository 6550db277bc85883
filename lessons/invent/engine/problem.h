#pragma once
// The inventory problem record that every part of the lesson reads, and the
// cost model of its two kinds: economic order quantity problems and
// quantity-discount problems. Pure computation over the record.
#include <array>
#include <cstdint>

#include "lessons/invent/engine/ledger_math.h"

namespace inventory {

inline constexpr std::int32_t kEoqModel = 2001;
inline constexpr std::int32_t kDiscountModel = 2002;
inline constexpr std::int32_t kConstantHolding = 2010;
inline constexpr std::int32_t kPriceHolding = 2011;
// End marker of the interval lists.
inline constexpr double kEndMark = -1.0;
// Upper end of the last price interval, which has none.
inline constexpr double kNoUpperEnd = 999999999.0;
inline constexpr int kStatementSize = 1000;
inline constexpr int kHintRows = 16;
inline constexpr int kHintRowSize = 60;

struct InventoryProblem {
  std::int32_t model = 0;
  std::int32_t holdingType = 0;
  double demand = 0;       // D, units a year
  double orderCost = 0;    // S, dollars an order
  double holdingCost = 0;  // H in dollars a unit-year, or the rate I
  std::array<double, 6> eoq{kEndMark, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark};
  std::array<double, 6> price{kEndMark, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark};
  std::array<double, 7> breakQty{kEndMark, kEndMark, kEndMark, kEndMark,
                                 kEndMark, kEndMark, kEndMark};
  double workDays = 0;
  double leadTime = 0;
  char statement[kStatementSize] = {};
  // Rows 0-6: the second hint; rows 7-15: the first hint.
  char hintLines[kHintRows][kHintRowSize] = {};
};

// The problem with the interval the answering code is at: the record plus
// the two interval indices that the step values read.
struct ProblemContext {
  InventoryProblem problem;
  std::int32_t currentInterval = 0;
  std::int32_t feasibleInterval = 0;
};

struct IntervalRange {
  double lower = 0;
  double upper = kNoUpperEnd;
};

// Entries of a list before its first end marker.
int CountEntries(const double* list, int slots);
int PriceCount(const InventoryProblem& p);
int BreakCount(const InventoryProblem& p);
bool IsLastInterval(const InventoryProblem& p, int k);
// Lower end L(k) and upper end U(k) of price interval k.
IntervalRange IntervalBounds(const InventoryProblem& p, int k);
bool InInterval(const InventoryProblem& p, int k, double q);

double OrderingCostAt(const InventoryProblem& p, double q);
double HoldingCostAt(const InventoryProblem& p, double q);
double TotalCostAt(const InventoryProblem& p, double q);
// Annual total cost of ordering q at a time at the price of interval k.
double DiscountTotalCost(const InventoryProblem& p, double q, int k);

// The lowest interval whose own EOQ lies inside it.
int FeasibleInterval(const InventoryProblem& p);
// Best order quantity; stores its interval in currentInterval.
double BestOrderQuantity(ProblemContext& c);

double EoqStepValue(const InventoryProblem& p, const LedgerMath& m, int step);
double DiscountStepValue(ProblemContext& c, const LedgerMath& m, int step);
double StepAnswer(ProblemContext& c, const LedgerMath& m, int step);
double StepTolerance(std::int32_t model, int step);

// The decimals an answer of the step is rounded to before the check: 4 (0
// at step 5), or `decimalsOverride` when it is 0 or more.
int AnswerDecimals(int step, int decimalsOverride = -1);
// Whether a parsed answer passes for the current step: both values rounded
// to the step's decimals and compared within the step's tolerance, both
// bounds included.
bool AnswerAccepted(ProblemContext& c, const LedgerMath& m, int step, double answer,
                    int decimalsOverride = -1);

// The right choice of a choice dialog: the model's button (1651 EOQ, 1652
// quantity discount) or the holding cost's (2010 constant, 2011 a rate of the price).
int RightChoice(const InventoryProblem& p, bool holding);

}  // namespace inventory
