/*
 * Picks the session's six problems, has each one generated and worded, and tunes discount tables.
 * ComposeProblem looks up the number at the current index and ComposeProblemNumber sends it down
 * the EOQ or the discount path. On the discount path generation ends in TuneDiscountTable, and a
 * result other than 1 makes the whole problem be drawn again before any statement is written. The
 * problem context and the bank are shared by these steps, so the statement has to come after the
 * tuning, which changes costs, prices and breaks.
 */
#include "lessons/invent/engine/bank.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "lessons/invent/engine/bank_internal.h"
#include "lessons/invent/engine/strings.h"
#include "lessons/invent/engine/text_buffer.h"

namespace inventory {
namespace bank_detail {

// The string ids run on from firstString, one more than there are values: nine values starting at
// 5033 use entries 5033 to 5042. Adding or dropping a value therefore shifts the text that follows
// it.
void ComposeStatement(InventoryProblem& p, const LedgerMath& m, int firstString,
                      std::initializer_list<TextValue> values) {
  SetText(p.statement, InventoryString(firstString));
  int id = firstString;
  for (const TextValue& v : values) {
    switch (v.kind) {
      case ValueKind::Count:
      case ValueKind::Percent:
        AppendNumber(p.statement, m, v.value, 2, true);
        break;
      case ValueKind::Money:
        AppendNumber(p.statement, m, v.value, 2, false);
        break;
    }
    AppendText(p.statement, InventoryString(++id));
  }
}

void StartSecondHint(InventoryProblem& p) {
  // Cleared first because a step may fill fewer rows than the hint before it.
  for (int row = 0; row <= 6; ++row) p.hintLines[row][0] = '\0';
  SetText(p.hintLines[0], "Hint 2:");
}

void SetRow(InventoryProblem& p, int row, const char* text) { SetText(p.hintLines[row], text); }

void AddToRow(InventoryProblem& p, int row, const char* text) {
  AppendText(p.hintLines[row], text);
}

void AddNumberToRow(InventoryProblem& p, const LedgerMath& m, int row, double value, int decimals,
                    bool trim) {
  AppendNumber(p.hintLines[row], m, value, decimals, trim);
}

}  // namespace bank_detail

bool IsEoqProblem(int number) { return (number >= 0 && number <= 3) || (number >= 14 && number <= 19); }

void ChooseProblemOrder(InventoryBank& bank, const LedgerMath& m) {
  auto& order = bank.problemOrder;
  auto distinct = [&order](int i) {
    for (int j = 0; j < i; ++j) {
      if (order[j] == order[i]) return false;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    do {
      // Ten equally likely draws cover the two EOQ ranges: 0-3 stay as they are and 4-9 become
      // 14-19.
      const int d = m.randint(9, 0);
      order[i] = d < 4 ? d : d + 10;
    } while (!distinct(i));
  }
  for (int i = 3; i < kOrderSize; ++i) {
    do {
      order[i] = m.randint(13, 4);
    } while (!distinct(i));
  }
  for (int i = kOrderSize - 1; i >= 1; --i) {
    // Drawing j strictly below i keeps an entry from being swapped with itself; this is Sattolo's
    // shuffle, which yields one single cycle.
    const int j = m.randint(i - 1, 0);
    std::swap(order[i], order[j]);
  }
}

bool ComposeProblemNumber(ProblemContext& c, InventoryBank& bank, const LedgerMath& m, int number) {
  if (number < 0 || number >= kBankSize) return false;
  if (IsEoqProblem(number)) {
    GenerateEoqProblem(c, bank, m, number);
    bank_detail::ComposeEoqStatement(c, bank, m, number);
    return true;
  }
  // The tuning may give up; the whole problem is then drawn again, each time
  // with a target interval drawn afresh. A target asked for through the
  // marker file is honoured for a limited number of draws only: some
  // targets cannot be reached by some problems (the dye problem's cheapest
  // order never stays in its first interval), and the lesson must not hang.
  int tries = 0;
  for (;;) {
    bank.choiceAllowed = tries < kChoiceDraws;
    if (GenerateDiscountProblem(c, bank, m, number) == 1) break;
    ++tries;
  }
  // Switched back on so that the next composition may ask for a target again.
  bank.choiceAllowed = true;
  bank_detail::ComposeDiscountStatement(c, m, number);
  return true;
}

int ComposeProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m) {
  // An index outside the order gives -1 here, before the array is read.
  if (bank.problemIndex < 0 || bank.problemIndex >= kOrderSize) return -1;
  const int number = bank.problemOrder[bank.problemIndex];
  return ComposeProblemNumber(c, bank, m, number) ? number : -1;
}

void WriteSecondHint(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m, int number,
                     int step) {
  if (IsEoqProblem(number)) {
    bank_detail::WriteEoqHint(c, m, number, step);
  } else if (number >= 4 && number <= 13) {
    bank_detail::WriteDiscountHint(c, bank, m, number, step);
  }
}

void PriceSteps(const double* prices, double* steps, const LedgerMath& m) {
  for (int i = 0; i < 4; ++i) steps[i] = kEndMark;
  for (int i = 1; i < 5 && prices[i] != kEndMark; ++i) {
    steps[i - 1] = m.round(prices[i - 1] - prices[i], 2);
  }
}

bool PriceStepAllowed(const InventoryProblem& p, const LedgerMath& m, double delta, int k) {
  double copy[5];
  for (int i = 0; i < 5; ++i) copy[i] = p.price[i];
  if (k < 0 || k >= 5) return false;
  copy[k] += delta;
  double steps[4];
  PriceSteps(copy, steps, m);
  // Absorbs binary rounding, so a step of exactly three cents passes while two equal steps still
  // fail.
  const double tiny = 1e-9;
  for (int i = 0; i < 4 && steps[i] != kEndMark; ++i) {
    const double s = m.round(steps[i], 2);
    if (s < 0.03 - tiny) return false;
    if (i > 0 && !(s < m.round(steps[i - 1], 2) - tiny)) return false;
  }
  return true;
}

bool ProblemChoiceFilePresent() {
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing.
  return std::filesystem::exists("prob.dat", ec);
}

namespace {

// With price-dependent holding the cost is a rate times the unit price, so each price has its own
// EOQ; with constant holding they all come out equal.
void RecomputeEoqs(InventoryProblem& p) {
  const int n = PriceCount(p);
  for (int i = 0; i < n; ++i) {
    const double h = p.holdingType == kPriceHolding ? p.holdingCost * p.price[i] : p.holdingCost;
    p.eoq[i] = std::sqrt(2.0 * p.demand * p.orderCost / h);
  }
}

// A tuned table must still read as a price schedule: breaks above zero and
// rising, prices above zero and falling. The changes to the breaks move every
// break by a step taken from the target break, which can push a small first
// break below zero; such a table is drawn again rather than shown.
bool TableSound(const InventoryProblem& p) {
  const int breaks = BreakCount(p);
  for (int i = 0; i < breaks; ++i) {
    if (p.breakQty[i] < 1.0) return false;
    if (i > 0 && p.breakQty[i] <= p.breakQty[i - 1]) return false;
  }
  const int prices = PriceCount(p);
  for (int i = 0; i < prices; ++i) {
    if (p.price[i] <= 0.0) return false;
    if (i > 0 && p.price[i] >= p.price[i - 1]) return false;
  }
  return p.orderCost > 0.0 && p.holdingCost > 0.0;
}

}  // namespace

// Changes the table one item at a time until the cost-minimizing order size q falls into interval
// k. Holding cost, prices, breaks and order cost take turns, and each pass ends with fresh figures
// for the test at the top.
int TuneDiscountTable(ProblemContext& c, InventoryBank& bank, const LedgerMath& m) {
  InventoryProblem& p = c.problem;
  const int n = BreakCount(p);
  // n breaks make n + 1 intervals, numbered 0 to n.
  int k = m.randint(n, 0);
  bank.targetHonoured = false;
  if (bank.choiceAllowed && bank.askTargetNumber && ProblemChoiceFilePresent()) {
    const int chosen = bank.askTargetNumber();
    // The number names the target interval; one beyond this table's last
    // interval means its last interval.
    if (chosen >= 0) {
      k = chosen > n ? n : chosen;
      bank.targetHonoured = true;
    }
  }
  IntervalRange r = IntervalBounds(p, k);
  double q = DiscountStepValue(c, m, 5);
  for (int a = 0;; ++a) {
    if (r.lower <= q && q < r.upper) {
      const int prices = PriceCount(p);
      // Rounding comes before the soundness check, so the prices judged are the ones that will be
      // shown.
      for (int i = 0; i < prices; ++i) p.price[i] = m.round(p.price[i], 2);
      return TableSound(p) ? 1 : 0;
    }
    if (a > kMaxTuneChanges) return 0;
    // The range test above has already failed, so q under the upper end can only mean q under the
    // lower end.
    const bool low = q < r.upper;  // here: below the target's lower end
    const int digits = p.holdingType == kConstantHolding ? 1 : 2;
    switch (a % 4) {
      case 0: {
        const double rate = m.randint(8, 4) / 100.0;
        const double change = m.round(p.holdingCost * rate, digits);
        // A smaller holding cost raises the EOQ and a larger one lowers it, which pulls q towards
        // the target.
        p.holdingCost += low ? -change : change;
        break;
      }
      case 1: {
        double d = m.round(m.randint(2, 1) / 100.0, 2);
        if (d < 0.01) d = 0.01;
        if (IsLastInterval(p, k)) {
          // Raising every earlier price by the same amount makes the last interval cheaper by
          // comparison and leaves the steps between those earlier prices as they were.
          for (int i = 0; i < k; ++i) p.price[i] += d;
        } else if (!low && m.round(p.price[k + 1], 2) < m.round(p.price[k] - d, 2) &&
                   PriceStepAllowed(p, m, -d, k)) {
          p.price[k] -= d;
        } else if ((k == 0 || p.price[k] + d < p.price[k - 1]) && low &&
                   PriceStepAllowed(p, m, d, k)) {
          p.price[k] += d;
        }
        break;
      }
      case 2: {
        const double step = m.round(m.randint(10, 5) * p.breakQty[k] / 100.0, 2);
        if (IsLastInterval(p, k)) {
          const double rate = m.randint(7, 4) / 100.0;
          for (int i = 0; i < k; ++i) {
            // Stops at the first break that would fall under 300, leaving it and the later ones
            // for this pass. At 7 percent a break of 320 would become 298, so it stays.
            if (m.round((1.0 - rate) * p.breakQty[i], 0) < 300.0) break;
            p.breakQty[i] -= m.round(rate * p.breakQty[i], 0);
          }
        } else if (low) {
          for (int i = 0; i < n; ++i) {
            if (p.breakQty[i] <= 250.0) break;
            // q lies below the target, so the breaks are moved down towards it; in the other
            // branch they move up.
            p.breakQty[i] = m.round(p.breakQty[i] - step, 0);
          }
        } else {
          for (int i = 0; i < n; ++i) p.breakQty[i] = m.round(p.breakQty[i] + step, 0);
        }
        r = IntervalBounds(p, k);
        break;
      }
      default: {
        const double rate = m.randint(15, 6) / 100.0;
        const double change = m.round(p.orderCost * rate, digits);
        p.orderCost += low ? change : -change;
        break;
      }
    }
    // Costs or prices may just have changed, so the EOQs are renewed before the order size is
    // worked out again.
    RecomputeEoqs(p);
    r = IntervalBounds(p, k);
    q = DiscountStepValue(c, m, 5);
  }
}

}  // namespace inventory
