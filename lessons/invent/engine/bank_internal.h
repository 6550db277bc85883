#pragma once
// What the bank's files share: statement composition from the string table
// and the hint-row writer.
#include <initializer_list>

#include "lessons/invent/engine/bank.h"

namespace inventory::bank_detail {

enum class ValueKind { Count, Money, Percent };

struct TextValue {
  double value;
  ValueKind kind;
};

// statement = entry first, then each value followed by the next entry.
void ComposeStatement(InventoryProblem& p, const LedgerMath& m, int firstString,
                      std::initializer_list<TextValue> values);

// Rows 0-6 emptied and row 0 = "Hint 2:".
void StartSecondHint(InventoryProblem& p);
void SetRow(InventoryProblem& p, int row, const char* text);
void AddToRow(InventoryProblem& p, int row, const char* text);
void AddNumberToRow(InventoryProblem& p, const LedgerMath& m, int row, double value, int decimals,
                    bool trim);

void WriteEoqHint(ProblemContext& c, const LedgerMath& m, int number, int step);
void WriteDiscountHint(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m,
                       int number, int step);
void ComposeEoqStatement(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m,
                         int number);
void ComposeDiscountStatement(ProblemContext& c, const LedgerMath& m, int number);

}  // namespace inventory::bank_detail
