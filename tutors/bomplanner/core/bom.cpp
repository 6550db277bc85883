/*
 * Works out how many units of each item go into one product and the whole order, then marks a
 * typed bill against those figures. ComputeBom calls WalkQuantity repeatedly for an item, adding
 * one multiplier per pass, and CheckBom compares the student's rows with the result. The walks go
 * upward only, so a parent must stand in a row above its components.
 */
#include "tutors/bomplanner/core/bom.h"

#include <cctype>
#include <cmath>

#include "platform/forms/language/format.h"

namespace bomplanner {
namespace {

std::string upperTrim(const std::string& s) {
  std::string t = forms::Trim(s);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

WalkResult WalkQuantity(const PlanningProblem& p, int start, const std::string& name) {
  WalkResult result;
  std::string current = name;
  const std::string product = forms::Trim(p.ProductName);
  for (int r = std::min(start, p.RowCount()); r > 0; --r) {
    for (const Component& c : p.ItemAt(r).components) {
      if (current.empty() || c.letter != current[0]) continue;
      if (result.firstParentRow == 0) result.firstParentRow = r;
      // If the product takes 2 of A and A takes 3 of C, the walk for C goes from 1 to 3 at A and
      // to 6 at the product.
      result.multiplier = static_cast<int>(std::nearbyint(result.multiplier * c.quantity));
      current = p.ItemAt(r).name;
      // Stopping here also keeps the first letter of the product's name from being matched as a
      // component letter.
      if (forms::Trim(current) == product) return result;
    }
  }
  return result;
}

std::vector<BomRow> ComputeBom(const PlanningProblem& p) {
  const int R = p.RowCount();
  std::vector<BomRow> rows(static_cast<std::size_t>(R));
  for (int r = R; r >= 1; --r) {
    const std::string name = p.ItemAt(r).name;
    int q = 0;
    if (r > 1) {
      int start = R;
      // Every pass starts above the parent row the one before found.
      for (;;) {
        const WalkResult walk = WalkQuantity(p, start, name);
        if (walk.firstParentRow == 0) break;
        q += walk.multiplier;
        // Starting one row higher keeps this parent from being counted twice; a start of 0 finds
        // nothing and ends the loop.
        start = walk.firstParentRow - 1;
      }
    } else {
      q = 1;
    }
    rows[static_cast<std::size_t>(r - 1)] = {name, q,
                                             static_cast<std::int32_t>(q) * p.OrderQuantity};
  }
  return rows;
}

std::string BomNumberText(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

BomCheck CheckBom(const std::vector<BomRow>& key, const std::vector<StudentBomRow>& student) {
  BomCheck check;
  check.cells = 3 * static_cast<int>(key.size());
  // Counts pairs, not rows: the same item typed three times gives 3 errors.
  for (std::size_t i = 0; i < student.size(); ++i)
    for (std::size_t l = i + 1; l < student.size(); ++l)
      if (student[i].item == student[l].item) ++check.errors;
  for (const StudentBomRow& row : student) {
    const BomRow* found = nullptr;
    for (const BomRow& k : key)
      if (upperTrim(k.Item) == upperTrim(row.item)) {
        found = &k;
        break;
      }
    // An unknown item costs one error, and its two figures are not looked at.
    if (found == nullptr) {
      ++check.errors;
      continue;
    }
    if (forms::Val(row.quantity) != found->Quantity) ++check.errors;
    if (forms::Val(row.total) != found->TotalQuantity) ++check.errors;
  }
  return check;
}

int FindRepeatedItem(const std::vector<StudentBomRow>& student) {
  // A blank ends the search only when the outer loop reaches it, so A, blank, A still gives 2.
  for (std::size_t i = 0; i < student.size(); ++i) {
    const std::string v = forms::Trim(student[i].item);
    for (std::size_t j = 0; j < student.size(); ++j) {
      if (v.empty()) return -1;
      if (j != i && forms::Trim(student[j].item) == v) return static_cast<int>(j);
    }
  }
  return -1;
}

bool GrantsPartialCredit(bool certification, int errors, int cells, int wrongTries) {
  // With 4 items there are 12 cells and the limit is 7.2, so 7 errors pass and 8 do not.
  return certification && errors > 0 && errors <= 0.6 * cells && wrongTries < 1;
}

}  // namespace bomplanner
