#pragma once
// A planning problem: the product, the order, the item table with its lead
// times, on-hand figures and quantities per parent, and the component whose
// requirements record the last step asks for, with its scheduled receipt.
// The problem grid the student reads (columns 1 to 7, rows 1 to 11) and the
// item-table rows the computations read (rows 1 to R) are both views of it.

#include <string>
#include <vector>

#include "platform/forms/language/random.h"

namespace bomplanner {

struct Component {
  char letter = 0;
  int quantity = 1;  // per parent, one digit
};

struct Item {
  std::string name;  // the product's name or one capital letter
  int leadTime = 1;
  int onHand = 0;
  std::vector<Component> components;
};

struct PlanningProblem {
  std::string ProductName;
  std::string ManagerTitle;
  int OrderQuantity = 200;
  int WeekCount = 10;
  int ItemTable = 1;
  std::string PlanComponent;
  int PlanTableCount = 3;
  int ReceiptWeek = 1;
  int ReceiptQuantity = 15;
  // Item-table rows 1 to R (index 0 is row 1, the product).
  std::vector<Item> items;

  // R: 10 for item tables 1 and 3, 9 for 2 and 4.
  int RowCount() const { return static_cast<int>(items.size()); }
  // Item-table row (1..R) of an item by name (blanks ignored), 0 when none.
  int RowOf(const std::string& name) const;
  const Item& ItemAt(int row) const { return items[static_cast<std::size_t>(row - 1)]; }
  // The problem text as the problem window shows it.
  std::string Text() const;
  // A cell of the problem grid as displayed: row 1 the headings, rows 2 to
  // 11 the items (row 2 the product), columns 1 item, 2 lead time, 3 on hand,
  // 4 to 7 one component each ("A(2)," with a comma when another follows).
  std::string GridCell(int col, int row) const;
  // An item-table row's components joined ("E(2),H(1)").
  std::string ComponentList(int row) const;
};

// Lower case of an 8-bit text (the problem text's plural, "for chairs").
std::string LowerCase(std::string s);

// The text of one component cell.
std::string ComponentCellText(const Component& c, bool anotherFollows);

// Draws item table 1 to 4 and the whole problem on it. Every net requirement
// of the asked chain comes out positive: the chain's on-hand figures and the
// receipt are drawn again until they do (a bounded number of times, then the
// smallest figures, which always do).
PlanningProblem GeneratePlanningProblem(forms::RandomSource& random);
PlanningProblem GeneratePlanningProblem(forms::RandomSource& random, int itemTable);

// Builds a problem from fixed figures (the worked example, tests).
struct FixedProblem {
  std::string product;
  int order = 200;
  int weeks = 10;
  int itemTable = 1;
  std::vector<int> quantities;  // per component entry, in table order
  std::vector<int> leadTimes;   // per row
  std::vector<int> onHand;      // per row
  std::string planComponent;
  int receiptWeek = 1;
  int receiptQuantity = 15;
};
PlanningProblem MakeProblem(const FixedProblem& fixed);

}  // namespace bomplanner
