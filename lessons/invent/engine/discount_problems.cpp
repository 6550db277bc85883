// The ten quantity-discount word problems (4-13): their random data, price
// ladders and breaks, statements and second hints.
#include <cmath>

#include "lessons/invent/engine/bank_internal.h"
#include "lessons/invent/engine/text_buffer.h"

namespace inventory {
namespace {

using bank_detail::AddNumberToRow;
using bank_detail::AddToRow;
using bank_detail::SetRow;
using bank_detail::StartSecondHint;
using bank_detail::TextValue;
using bank_detail::ValueKind;

// How one price follows from the one before: the lower of the previous price minus `less` and the
// previous price times a factor drawn in thousandths. From 6.00 with less = 0.07 and a factor of
// 985 the candidates are 5.93 and 5.91, so the next price is 5.91.
struct PriceRule {
  double less;  // c: the least cut from the previous price
  int factorLow, factorHigh;
};

// One row of data per problem. The number of breaks is not stored here: DrawBreaks has to set one
// break fewer than `prices`, two for three prices and three for four, so the two must be changed
// together.
struct DiscountSpec {
  int number;
  // Decides what the holding cost means: a fraction of the unit price for kPriceHolding, or an
  // amount per unit for kConstantHolding. The draw for the same number in DrawDemandAndCosts has
  // to use the matching unit.
  int holdingType;
  const char* unitPhrase;
  int prices;
  // The first price is a whole number from this range times p0Scale; 120 to 160 at .05 gives 6.00
  // to 8.00.
  int p0Low, p0High;
  double p0Scale;
  // rules[i - 1] makes price i, so a problem with three prices reads only two rules. Problem 6
  // reads none, as its ladder is worked out separately.
  PriceRule rules[3];
  bool roundProduct;  // f x price rounded to cents before the comparison
  int raiseLow, raiseHigh;  // shrink raise in cents; 0 0 for none
  // Hint rows 1 and 2. itemC takes the place of itemB only in step 3 of a problem with
  // price-dependent holding.
  const char* itemA;
  const char* itemB;
  const char* itemC;
};

constexpr const char* kAtPrice = "        to buy at a certain price";

// clang-format off
const DiscountSpec kSpecs[] = {
  {4, kPriceHolding, "", 3, 120, 160, .05, {{.07, 985, 990}, {.04, 990, 995}, {0, 0, 0}}, true, 0, 0,
   "Q* = optimal # of basketballs", kAtPrice, kAtPrice},
  {5, kConstantHolding, " cases of detergent.", 4, 80, 160, .25,
   {{.09, 983, 994}, {.07, 983, 994}, {.05, 983, 994}}, false, 1, 3,
   "Q* = optimal # of cases of detergent", kAtPrice, ""},
  {6, kPriceHolding, "", 3, 120, 160, .05, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false, 0, 0,
   "Q* = optimal # of lbs. of dye", kAtPrice, kAtPrice},
  {7, kConstantHolding, " boxes of envelopes.", 3, 30, 60, .25, {{.09, 983, 994}, {.07, 983, 994}, {0, 0, 0}},
   false, 1, 3, "Q* = optimal # of boxes of envelopes", kAtPrice, ""},
  {8, kConstantHolding, " tuxedos.", 4, 600, 1000, .25, {{.09, 983, 994}, {.07, 983, 994}, {.05, 983, 994}},
   false, 1, 3, "Q* = optimal # of tuxedos", kAtPrice, ""},
  {9, kPriceHolding, "", 4, 160, 320, .05, {{.12, 983, 994}, {.08, 983, 994}, {.05, 983, 994}}, true, 1, 2,
   "Q* = optimal # of handlebars", kAtPrice, kAtPrice},
  {10, kConstantHolding, " tires.", 4, 120, 160, .25, {{.09, 977, 987}, {.07, 982, 992}, {.05, 986, 995}},
   false, 2, 5, "Q* = number of tires ordered", "        at a certain price", ""},
  {11, kPriceHolding, "", 3, 120, 160, .05, {{.07, 985, 990}, {.04, 990, 995}, {0, 0, 0}}, true, 1, 2,
   "Q* = optimal # of screwdrivers", kAtPrice, "        bought at a certain price"},
  {12, kConstantHolding, " bags of cement.", 4, 80, 160, .25,
   {{.12, 990, 995}, {.08, 990, 995}, {.05, 990, 995}}, false, 1, 3,
   "Q* = optimal # of bags of cement", kAtPrice, ""},
  {13, kPriceHolding, "", 3, 70, 80, .01, {{.07, 955, 970}, {.03, 950, 975}, {0, 0, 0}}, true, 1, 3,
   "Q* = optimal # of floppy disks", kAtPrice, kAtPrice},
};
// clang-format on

const DiscountSpec* FindDiscountSpec(int number) {
  for (const DiscountSpec& s : kSpecs) {
    if (s.number == number) return &s;
  }
  // Both callers test for null: the generator then reports success and the hint writer gives its
  // fallback line.
  return nullptr;
}

// Takes the low end first, whereas randint takes the high end first; the tables here are written
// low to high.
int Draw(const LedgerMath& m, int low, int high) { return m.randint(high, low); }

// Fills demand, order cost and holding cost. These are starting values only, since the tuning may
// still change both costs.
void DrawDemandAndCosts(InventoryProblem& p, const LedgerMath& m, int number) {
  double& D = p.demand;
  double& S = p.orderCost;
  double& H = p.holdingCost;
  switch (number) {
    case 4: D = Draw(m, 800, 1000) * 10.0; S = Draw(m, 20, 50); H = Draw(m, 13, 25) / 100.0; break;
    case 5: D = Draw(m, 900, 1500); S = Draw(m, 35, 55); H = Draw(m, 4, 7); break;
    // Rounding to -2 decimals gives a demand in whole hundreds.
    case 6: D = m.round(Draw(m, 3000, 5000), -2); S = Draw(m, 45, 70); H = Draw(m, 11, 23) / 100.0; break;
    case 7: D = Draw(m, 13000, 18000); S = Draw(m, 10, 20); H = Draw(m, 4, 8); break;
    case 8: D = Draw(m, 450, 530); S = Draw(m, 5, 15); H = Draw(m, 6, 14); break;
    case 9: D = Draw(m, 800, 1000) * 10.0; S = Draw(m, 20, 40); H = Draw(m, 11, 17) / 100.0; break;
    // The holding cost is 38 to 62 percent of the order cost, so S must be drawn first: S = 16 and
    // a draw of 50 give H = 8.00.
    case 10: D = Draw(m, 280, 350) * 10.0; S = Draw(m, 14, 20); H = Draw(m, 38, 62) * S / 100.0; break;
    case 11: D = Draw(m, 70, 100) * 10.0; S = Draw(m, 30, 50); H = Draw(m, 13, 25) / 100.0; break;
    case 12: D = Draw(m, 15, 27) * 100.0; S = Draw(m, 26, 40); H = Draw(m, 4, 7); break;
    case 13: D = Draw(m, 25, 35) * 100.0; S = Draw(m, 5, 13); H = Draw(m, 25, 35) / 100.0; break;
    default: break;
  }
}

void DrawPriceLadder(InventoryProblem& p, const LedgerMath& m, const DiscountSpec& spec) {
  p.price[0] = m.round(Draw(m, spec.p0Low, spec.p0High) * spec.p0Scale, 2);
  if (spec.number == 6) {
    p.price[1] = m.round(p.price[0] - Draw(m, 965, 970) / 1000.0, 2);
    p.price[2] = m.round(p.price[1] - Draw(m, 975, 980) / 1000.0, 2);
    return;
  }
  for (int i = 1; i < spec.prices; ++i) {
    const PriceRule& rule = spec.rules[i - 1];
    const double f = Draw(m, rule.factorLow, rule.factorHigh) / 1000.0;
    const double cut = p.price[i - 1] - rule.less;
    double scaled = f * p.price[i - 1];
    if (spec.roundProduct) scaled = m.round(scaled, 2);
    // Taking the lower candidate guarantees a cut of at least `less`, even where the factor alone
    // would take off only a few cents.
    p.price[i] = m.round(cut < scaled ? cut : scaled, 2);
    // A discount can be compared with an earlier one only from the third price on.
    if (i >= 2 && spec.raiseHigh > 0) {
      // Raise the price until its discount is smaller than the one before.
      while (m.round(p.price[i - 1] - p.price[i], 2) >= m.round(p.price[i - 2] - p.price[i - 1], 2)) {
        // Every pass adds at least a cent, so the loop ends. After 20.00 and 19.80 a price of
        // 19.50 is a discount of 0.30 against 0.20; raises of three cents bring it to 0.27, 0.24,
        // 0.21 and then 0.18, at a price of 19.62.
        p.price[i] = m.round(p.price[i] + Draw(m, spec.raiseLow, spec.raiseHigh) / 100.0, 2);
      }
    }
  }
}

// Each break is the first quantity that gets the next price. Later breaks are multiples of earlier
// ones, so B0 is set before B1 and B1 before B2.
void DrawBreaks(InventoryProblem& p, const LedgerMath& m, int number) {
  double& B0 = p.breakQty[0];
  double& B1 = p.breakQty[1];
  double& B2 = p.breakQty[2];
  // Rounds to the nearest ten, since -1 decimals means the tens place.
  auto tens = [&m](double v) { return m.round(v, -1); };
  switch (number) {
    case 4:
    case 13:
      B0 = Draw(m, 20, 30) * 50.0;
      // The draw is in tenths, so B1 is 1.5 to 2.5 times B0: 1200 with a draw of 18 gives 2160.
      B1 = tens(Draw(m, 15, 25) * B0 / 10.0);
      break;
    case 6:
      B0 = Draw(m, 18, 25) * 50.0;
      B1 = tens(Draw(m, 15, 25) * B0 / 10.0);
      break;
    case 11:
      B0 = Draw(m, 5, 10) * 50.0;
      B1 = tens(Draw(m, 15, 25) * B0 / 10.0);
      break;
    case 5:
    case 8: {
      // One draw serves twice: it is the factor for B1 in tenths and the upper limit of the factor
      // for B2. With 19, a B0 of 170 gives 323, rounded to 320; a second draw of 17 then gives
      // 544, rounded to 540.
      const int mm = Draw(m, 19, 21);
      B0 = number == 5 ? tens(Draw(m, 150, 250)) : tens(Draw(m, 100, 170));
      B1 = tens(B0 * mm / 10.0);
      B2 = tens(B1 * Draw(m, 15, mm) / 10.0);
      break;
    }
    case 7: {
      const int mm = Draw(m, 19, 21);
      B0 = tens(Draw(m, 800, 1200));
      B1 = tens(B0 * mm / 10.0);
      break;
    }
    case 9: {
      B0 = Draw(m, 20, 40) * 50.0;
      const int mm = Draw(m, 19, 21);
      B1 = tens(B0 * mm / 10.0);
      // The second factor is the first one less 0 to 2 tenths, so the breaks spread by the same
      // ratio or a slightly smaller one.
      B2 = tens(B1 * (mm - Draw(m, 0, 2)) / 10.0);
      break;
    }
    case 10:
    case 12: {
      // Problem 10 keeps its first break to the unit, while problem 12 rounds it to tens.
      B0 = number == 10 ? Draw(m, 650, 820) : tens(Draw(m, 200, 350));
      const int mm = Draw(m, 19, 21);
      B1 = tens(B0 * mm / 10.0);
      B2 = tens(B1 * Draw(m, 15, mm) / 10.0);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Draws a complete problem into the context and then tunes it. Everything is overwritten on each
// call, so the caller can simply call again when the result is 0.
int GenerateDiscountProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m,
                            int number) {
  const DiscountSpec* spec = FindDiscountSpec(number);
  // Returning 1 for an unknown number lets a caller that repeats until success stop.
  if (spec == nullptr) return 1;
  InventoryProblem& p = c.problem;
  SetText(bank.unitPhrase, spec->unitPhrase);
  // The end mark shows where a list stops. Without these fills, a problem with three prices could
  // keep the fourth price and third break of the one before.
  p.eoq.fill(kEndMark);
  p.price.fill(kEndMark);
  p.breakQty.fill(kEndMark);
  DrawDemandAndCosts(p, m, number);
  DrawPriceLadder(p, m, *spec);
  const int prices = PriceCount(p);
  for (int i = 0; i < prices; ++i) {
    // The type is read from the spec because p.holdingType is not set until further down and may
    // still belong to the previous problem.
    const double h = spec->holdingType == kPriceHolding ? p.holdingCost * p.price[i] : p.holdingCost;
    // Rounded to whole units: a demand of 1000, an order cost of 40 and a holding cost of 5 give
    // the root of 16000, about 126.5, stored as 126.
    p.eoq[i] = m.round(std::sqrt(2.0 * p.demand * p.orderCost / h), 0);
  }
  DrawBreaks(p, m, number);
  p.model = kDiscountModel;
  // Must be set before the tuning, which chooses its rounding and its EOQ formula by this type.
  p.holdingType = spec->holdingType;
  return TuneDiscountTable(c, bank, m);
}

namespace bank_detail {

// Words the problem from the tuned figures. The order of the values in each list has to match the
// consecutive string entries they are set between.
void ComposeDiscountStatement(ProblemContext& c, const LedgerMath& m, int number) {
  InventoryProblem& p = c.problem;
  const TextValue D{p.demand, ValueKind::Count};
  const TextValue S{p.orderCost, ValueKind::Money};
  const TextValue H{p.holdingCost, ValueKind::Money};
  // The rate is stored as a fraction and shown as a percentage, 0.18 as 18.
  const TextValue I{p.holdingCost * 100.0, ValueKind::Percent};
  auto P = [&p](int i) { return TextValue{p.price[i], ValueKind::Money}; };
  auto B = [&p](int i) { return TextValue{p.breakQty[i], ValueKind::Count}; };
  // The last quantity of the interval below a break: a break of 500 gives 499.
  auto Bm = [&p](int i) { return TextValue{p.breakQty[i] - 1.0, ValueKind::Count}; };
  switch (number) {
    case 4:
      ComposeStatement(p, m, 5033, {P(0), B(0), Bm(1), P(1), B(1), P(2), S, D, I});
      break;
    case 5:
      ComposeStatement(p, m, 5045,
                       {D, Bm(0), P(0), B(0), Bm(1), P(1), B(1), Bm(2), P(2), B(2), P(3), S, H});
      break;
    case 6:
      ComposeStatement(p, m, 5063, {D, P(0), B(0), Bm(1), P(1), B(1), P(2), S, I});
      break;
    case 7:
      ComposeStatement(p, m, 5075, {D, S, H, B(0), P(0), B(0), Bm(1), P(1), B(1), P(2)});
      break;
    case 8:
      ComposeStatement(p, m, 5088,
                       {D, S, H, B(0), P(0), B(0), Bm(1), P(1), B(1), Bm(2), P(2), B(2), P(3)});
      break;
    case 9:
      ComposeStatement(p, m, 5105,
                       {B(0), P(0), B(0), Bm(1), P(1), B(1), Bm(2), P(2), B(2), P(3), S, I, D});
      break;
    case 10:
    case 12:
      // Both problems give the same thirteen values in the same order and differ only in where
      // their text starts.
      ComposeStatement(p, m, number == 10 ? 5123 : 5153,
                       {D, B(0), P(0), B(0), Bm(1), P(1), B(1), Bm(2), P(2), B(2), P(3), S, H});
      break;
    case 11:
      ComposeStatement(p, m, 5140, {D, P(0), B(0), Bm(1), P(1), B(1), P(2), S, I});
      break;
    case 13:
      ComposeStatement(p, m, 5168, {D, P(0), B(0), Bm(1), P(1), B(1), P(2), S, I});
      break;
    default:
      break;
  }
}

// Writes the hint for steps 2 to 5 into the rows, using the problem's figures and the solver's
// step values. Step 5 also changes the current interval in the context.
void WriteDiscountHint(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m,
                       int number, int step) {
  InventoryProblem& p = c.problem;
  StartSecondHint(p);
  const DiscountSpec* spec = FindDiscountSpec(number);
  if (spec == nullptr || step < 2 || step > 5) {
    SetRow(p, 1, "No hint for this section.");
    return;
  }
  const bool rate = p.holdingType == kPriceHolding;
  const int prices = PriceCount(p);
  // The interval whose price is the feasible one.
  const double feasiblePrice = DiscountStepValue(c, m, 2);
  // Finds the interval by exact comparison with the prices; if none matches, the interval recorded
  // in the context is used.
  int f = 0;
  while (f < prices && p.price[f] != feasiblePrice) ++f;
  if (f >= prices) f = c.feasibleInterval;
  auto labelled = [&](int row, const char* label, double value, int decimals) {
    SetRow(p, row, label);
    AddNumberToRow(p, m, row, value, decimals, true);
  };
  switch (step) {
    case 2:
    case 3:
      SetRow(p, 1, spec->itemA);
      // In steps 2 and 3 the item text and row 6 depend on the holding type. With a rate, step 2
      // only says that P varies and step 3 gives its value.
      SetRow(p, 2, rate && step == 3 ? spec->itemC : spec->itemB);
      labelled(3, "D = ", p.demand, 3);
      labelled(4, "S = ", p.orderCost, 2);
      if (!rate) {
        labelled(5, "H = ", p.holdingCost, 3);
        labelled(6, "EOQ = ", DiscountStepValue(c, m, 3), 0);
        AddToRow(p, 6, bank.unitPhrase);
      } else {
        labelled(5, "I = ", p.holdingCost, 3);
        if (step == 2) {
          SetRow(p, 6, "P is price-dependent.");
        } else {
          labelled(6, "P = ", DiscountStepValue(c, m, 2), 3);
        }
      }
      break;
    case 4: {
      const int j = c.currentInterval;
      // The feasible interval uses its EOQ. A later one uses its lower break, because cost rises
      // with quantity beyond the EOQ: with breaks 500 and 900, interval 2 gives Q = 900. Interval
      // 0 has no break below it, hence the 0.
      const double q = j == f ? p.eoq[j] : (j > 0 ? p.breakQty[j - 1] : 0.0);
      SetRow(p, 1, "TC = lowest total cost");
      labelled(2, "Q = ", q, 0);
      if (!rate) {
        labelled(3, "S = ", p.orderCost, 2);
        labelled(4, "D = ", p.demand, 3);
        AddToRow(p, 4, "  H = ");
        AddNumberToRow(p, m, 4, p.holdingCost, 3, true);
      } else {
        labelled(3, "S = ", p.orderCost, 2);
        AddToRow(p, 3, "  D = ");
        AddNumberToRow(p, m, 3, p.demand, 3, true);
        labelled(4, "I = ", p.holdingCost, 3);
        AddToRow(p, 4, "  P = ");
        AddNumberToRow(p, m, 4, p.price[j], 3, true);
      }
      if (j == f) {
        SetRow(p, 5, "Since the EOQ is feasible in this");
        SetRow(p, 6, "range, use it in your calculation.");
      } else {
        SetRow(p, 5, "Since the EOQ is not feasible in this");
        SetRow(p, 6, "range, use the lowest feasible value.");
      }
      break;
    }
    case 5: {
      int row = 2;
      // Starts at the feasible interval, as the intervals before it have higher prices and need no
      // comparison. Rows 2 to 6 hold five intervals at most.
      for (int i = f; i < prices && i < 6 && row <= 6; ++i, ++row) {
        // Set before the step value is requested below, so that each row gets the cost of its own
        // interval.
        c.currentInterval = i;
        SetRow(p, row, "TC [");
        if (i == 0) {
          AddToRow(p, row, "1");
        } else {
          AddNumberToRow(p, m, row, p.breakQty[i - 1], 0, true);
        }
        // With breaks 500 and 900 the labels read "TC [1, 499] = ", "TC [500, 899] = " and "TC
        // [900 or more] = ".
        if (IsLastInterval(p, i)) {
          AddToRow(p, row, " or more");
        } else {
          AddToRow(p, row, ", ");
          AddNumberToRow(p, m, row, p.breakQty[i] - 1.0, 0, true);
        }
        AddToRow(p, row, "] = ");
        AddNumberToRow(p, m, row, DiscountStepValue(c, m, 4), 0, false);
      }
      // The earlier value is not restored: after this hint the current interval stands one past
      // the last, at 3 for three prices.
      c.currentInterval = prices;
      break;
    }
    default:
      break;
  }
}

}  // namespace bank_detail
}  // namespace inventory
