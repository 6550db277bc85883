#pragma once
// The inventory lesson's problem bank: twenty word problems (0-3 and 14-19
// economic order quantity, 4-13 quantity discount), the session's problem
// order, the composers that write the statement, the hint writers of the
// second hint, and the tuning of a discount table so that its
// cost-minimizing order size falls into an interval chosen at random.
#include <array>
#include <cstdint>
#include <functional>

#include "lessons/invent/engine/ledger_math.h"
#include "lessons/invent/engine/problem.h"

namespace inventory {

inline constexpr int kBankSize = 20;
inline constexpr int kOrderSize = 6;
inline constexpr int kUnitPhraseSize = 32;
inline constexpr int kMaxTuneChanges = 20;
// Fresh draws of one problem for which a target asked for is honoured.
inline constexpr int kChoiceDraws = 50;

struct InventoryBank {
  std::array<std::int32_t, kOrderSize> problemOrder{};
  std::int32_t problemIndex = 0;
  char unitPhrase[kUnitPhraseSize] = {};
  // The unit costs that only the texts of problems 16, 17 and 19 show.
  double unitCost16 = 0, unitCost17 = 0, unitCost19 = 0;
  // Asked for the target interval of a discount table when the marker file
  // is present; returns the number entered, or a negative number for none.
  std::function<int()> askTargetNumber;
  // Whether the target may still be asked for in this composition, and
  // whether the last tuning used the number asked for.
  bool choiceAllowed = true;
  bool targetHonoured = false;
};

bool IsEoqProblem(int number);

// Draws three different EOQ problems and three different discount problems
// and shuffles them so that every entry leaves the slot it was drawn into.
void ChooseProblemOrder(InventoryBank& bank, const LedgerMath& m);
// Generates and writes the problem at problemIndex; a number above 19
// composes nothing. Returns the problem number composed, or -1.
int ComposeProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m);
// The same for one problem number.
bool ComposeProblemNumber(ProblemContext& c, InventoryBank& bank, const LedgerMath& m, int number);
// Fills rows 0-6 of hintLines with the second hint of a step.
void WriteSecondHint(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m, int number,
                     int step);

// 1 when the cost-minimizing order size lies in the target interval, 0 when
// the tuning gave up after its changes.
int TuneDiscountTable(ProblemContext& c, InventoryBank& bank, const LedgerMath& m);
// Whether adding delta to price k keeps the discounts shrinking from
// interval to interval, each at least three cents.
bool PriceStepAllowed(const InventoryProblem& p, const LedgerMath& m, double delta, int k);
// The steps between neighbouring prices of the first five slots; unused
// slots hold the end mark.
void PriceSteps(const double* prices, double* steps, const LedgerMath& m);

// The discount generator of a problem number without its composer: draws the
// data and returns the tuning's result (tests use it to see a single try).
int GenerateDiscountProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m,
                            int number);
void GenerateEoqProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m, int number);

// Whether the problem-choice marker file lies in the current folder.
bool ProblemChoiceFilePresent();

}  // namespace inventory
