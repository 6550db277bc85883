#pragma once
// The bill of materials: for every item of the item table the units in one
// product and the total for the order, and the check of a student's bill.

#include <cstdint>
#include <string>
#include <vector>

#include "tutors/bomplanner/core/problem.h"

namespace bomplanner {

struct BomRow {
  std::string Item;
  int Quantity = 0;
  std::int32_t TotalQuantity = 0;
};

struct WalkResult {
  int multiplier = 1;
  int firstParentRow = 0;  // 0 when the item has no parent at or above the start row
};

// Follows an item's parents upward from a start row, multiplying the
// quantities per parent, until the product is reached.
WalkResult WalkQuantity(const PlanningProblem& p, int start, const std::string& name);

// One row per item-table row, in item-table order (the product first).
std::vector<BomRow> ComputeBom(const PlanningProblem& p);

// A number as the bill shows it: one blank in place of a sign (" 3").
std::string BomNumberText(long value);

// One row of the student's bill: item, quantity, total, as typed.
struct StudentBomRow {
  std::string item, quantity, total;
};

struct BomCheck {
  int errors = 0;  // e
  int cells = 0;   // T = 3 x rows
};
BomCheck CheckBom(const std::vector<BomRow>& key, const std::vector<StudentBomRow>& student);

// The row (0-based) that repeats an earlier row's item, the search ending at
// the first empty item; -1 when none.
int FindRepeatedItem(const std::vector<StudentBomRow>& student);

// Partial credit: in certification, a first try with some errors but no more
// than 60 % of the cells wrong gets one more try.
bool GrantsPartialCredit(bool certification, int errors, int cells, int wrongTries);

}  // namespace bomplanner
