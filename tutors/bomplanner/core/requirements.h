#pragma once
// The last step's answer: the master schedule and the lot-for-lot
// requirements records of the chain from the product down to the asked
// component, with lead-time offsetting, in the cells of the requirements
// grid (column 4 + w is week w; rows 2 and 3 the master schedule, then seven
// rows a record: its title row, gross requirements, scheduled receipts,
// inventory on hand, net requirements, planned-order receipts and releases).
// Also the check of a student's grid against it, cell by cell.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tutors/bomplanner/core/problem.h"

namespace bomplanner {

// The six record labels, as displayed (trailing blanks included).
extern const char* const kRecordLabels[6];

// The chain from the asked component up to and including the product (the
// component first), each item's parent found as the lowest row listing it.
std::vector<std::string> BuildPlanChain(const PlanningProblem& p);

struct RequirementsPlan {
  std::vector<std::string> chain;  // component first, product last
  int lastCol = 0;                 // WeekCount + 4
  int maxRows = 0;                 // 7 x records + 3
  // Cell texts by (column, row): the numbers, and the record names of
  // column 3 ("  A" for the records below the product, the product's name).
  std::map<std::pair<int, int>, std::string> cells;
  // The net requirement of each record as computed (product first), before
  // the guard that keeps the key from going negative.
  std::vector<long> rawNets;

  std::string Cell(int col, int row) const;
  int Records() const { return static_cast<int>(chain.size()); }
};

// The key. A net requirement that would come out negative or zero (which the
// generator never lets happen) is written 0 with no planned order.
RequirementsPlan ComputeRequirementsPlan(const PlanningProblem& p);

// The labels of the requirements grid (what the layout writes): "Master
// Schedule", "for chairs", " Time Period", " Quantity", the week numbers,
// "Table-k Component:", the record labels and the product in table 1.
std::string PlanLayoutCell(const PlanningProblem& p, int col, int row);

// What a student typed into the requirements grid, by (column, row).
using GridCells = std::map<std::pair<int, int>, std::string>;

struct PlanCheck {
  int errors = 0;                               // e
  int keyCells = 0;                             // T: non-empty number cells of the key
  std::vector<std::pair<int, int>> wrongCells;  // (column, row) whose values differ
  std::vector<int> wrongNames;                  // records (0 ..) whose name differs
};
PlanCheck CheckRequirementsPlan(const RequirementsPlan& key, const GridCells& student,
                                int tableCount);

}  // namespace bomplanner
