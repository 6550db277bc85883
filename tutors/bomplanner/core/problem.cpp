/*
 * Builds planning problems, either from random draws or from given figures, and words them for the
 * problem text and grid. Both builders first lay out the items from the chosen table with
 * shapeItems and then fill in the figures. The random builder also redraws stock and receipt until
 * the net requirements along the plan chain are positive. Item rows count from 1, while the items
 * vector counts from 0.
 */
#include "tutors/bomplanner/core/problem.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/language/format.h"
#include "tutors/bomplanner/core/item_tables.h"
#include "tutors/bomplanner/core/requirements.h"

namespace bomplanner {
namespace {

// Both ends are included: draw(random, 4, 6) gives 4, 5 or 6, which makes the order 200, 250 or
// 300. The caller must pass low no greater than high.
int draw(forms::RandomSource& random, int low, int high) {
  return low + forms::RandomIndex(random, high - low + 1);
}

// The list must not be empty, since an element is returned by reference.
template <class T>
const T& pick(forms::RandomSource& random, const std::vector<T>& from) {
  return from[static_cast<std::size_t>(forms::RandomIndex(random, static_cast<int>(from.size())))];
}

// ItemTable and ProductName must be set beforehand, because the rows and the first item's name
// come from them. Quantities start at the low end of their range, so a component given no other
// figure still has a usable one.
void shapeItems(PlanningProblem& p) {
  const ItemTableSpec& spec = itemTableSpec(p.ItemTable);
  p.items.clear();
  for (const ItemSpec& row : spec.rows) {
    Item item;
    item.name = row.letter == 0 ? p.ProductName : std::string(1, row.letter);
    for (const ComponentRange& c : row.components) item.components.push_back({c.letter, c.low});
    p.items.push_back(item);
  }
}

// A net of exactly 0 fails too. The plan is computed afresh on each call, so the check follows the
// figures p holds at that moment.
bool chainNetsPositive(const PlanningProblem& p) {
  const RequirementsPlan plan = ComputeRequirementsPlan(p);
  for (long net : plan.rawNets)
    if (net <= 0) return false;
  return true;
}

}  // namespace

std::string LowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The result is a 1-based row with 0 for an unknown name, so it has to be reduced by one before it
// indexes items.
int PlanningProblem::RowOf(const std::string& name) const {
  const std::string key = forms::Trim(name);
  for (int r = 1; r <= RowCount(); ++r)
    if (forms::Trim(ItemAt(r).name) == key) return r;
  return 0;
}

std::string ComponentCellText(const Component& c, bool anotherFollows) {
  std::string text(1, c.letter);
  text += "(" + std::to_string(c.quantity) + ")";
  if (anotherFollows) text += ",";
  return text;
}

// Items B and C with quantities 2 and 1 give "B(2),C(1)", with no comma after the last.
std::string PlanningProblem::ComponentList(int row) const {
  std::string list;
  const Item& item = ItemAt(row);
  for (std::size_t k = 0; k < item.components.size(); ++k)
    list += ComponentCellText(item.components[k], k + 1 < item.components.size());
  return list;
}

std::string PlanningProblem::Text() const {
  const std::string plural = LowerCase(ProductName) + "s";
  return "You are the " + ManagerTitle + " for a manufacturing company which produces " + plural +
         ".  An order has just been received for " + std::to_string(OrderQuantity) + " " + plural +
         ", which are to be shipped at the start of week " + std::to_string(WeekCount) +
         ".  Information on the product is as follows:";
}

std::string PlanningProblem::GridCell(int col, int row) const {
  if (row == 1) {
    switch (col) {
      case 1:
        return "Item";
      case 2:
        return "L T";
      case 3:
        return "On Hand";
      case 4:
        return "Components";
      default:
        return "";
    }
  }
  // Grid row 1 holds the headings, so grid row 2 shows item 1.
  const int itemRow = row - 1;
  if (itemRow < 1 || itemRow > RowCount() || col < 1 || col > 7) return "";
  const Item& item = ItemAt(itemRow);
  switch (col) {
    case 1:
      return item.name;
    case 2:
      return std::to_string(item.leadTime);
    case 3:
      return std::to_string(item.onHand);
    default: {
      // Columns 4 to 7 hold components 0 to 3, and a column past the item's last component stays
      // blank.
      const std::size_t k = static_cast<std::size_t>(col - 4);
      if (k >= item.components.size()) return "";
      return ComponentCellText(item.components[k], k + 1 < item.components.size());
    }
  }
}

PlanningProblem GeneratePlanningProblem(forms::RandomSource& random) {
  return GeneratePlanningProblem(random, 1 + forms::RandomIndex(random, 4));
}

// The order of the draws is part of the result: moving one changes the problem that a given random
// sequence produces.
PlanningProblem GeneratePlanningProblem(forms::RandomSource& random, int itemTable) {
  PlanningProblem p;
  p.ItemTable = std::clamp(itemTable, 1, 4);
  p.OrderQuantity = 50 * draw(random, 4, 6);
  p.ProductName = kProductNames[forms::RandomIndex(random, 11)];
  p.ManagerTitle = kManagerTitles[forms::RandomIndex(random, 3)];
  p.WeekCount = draw(random, 9, 10);
  shapeItems(p);
  const ItemTableSpec& spec = itemTableSpec(p.ItemTable);
  auto drawOnHand = [&](int row) {
    // The stock figures are listed by grid row, which is one more than the item row.
    p.items[static_cast<std::size_t>(row - 1)].onHand = pick(random, onHandChoices(row + 1));
  };
  for (int r = 1; r <= p.RowCount(); ++r) drawOnHand(r);
  for (std::size_t r = 0; r < p.items.size(); ++r) {
    p.items[r].leadTime = draw(random, 1, 2);
    for (std::size_t k = 0; k < p.items[r].components.size(); ++k) {
      // shapeItems copied rows and components in the table's order, so the same r and k find the
      // matching range.
      const ComponentRange& range = spec.rows[r].components[k];
      p.items[r].components[k].quantity = draw(random, range.low, range.high);
    }
  }
  auto drawReceipt = [&] {
    p.ReceiptWeek = draw(random, 1, 3);
    p.ReceiptQuantity = 15 * draw(random, 1, 3);
  };
  drawReceipt();
  const PlanChoice& choice = pick(random, spec.planChoices);
  p.PlanComponent = choice.component;
  p.PlanTableCount = choice.tableCount;

  // Every net requirement of the chain positive: the chain's figures again.
  const std::vector<std::string> chain = BuildPlanChain(p);
  // Up to 100 times, only the stock of the chain's items and the receipt are drawn again; lead
  // times, quantities and the other items' stock stay as they are.
  for (int tries = 0; tries < 100 && !chainNetsPositive(p); ++tries) {
    for (const std::string& name : chain) drawOnHand(p.RowOf(name));
    drawReceipt();
  }
  // When no draw succeeded, the chain takes its lowest stock figures and the smallest receipt, 15
  // x 1, which leaves the most still to be made or bought. The receipt week stays as last drawn.
  if (!chainNetsPositive(p)) {
    for (const std::string& name : chain) {
      const int row = p.RowOf(name);
      const std::vector<int>& figures = onHandChoices(row + 1);
      p.items[static_cast<std::size_t>(row - 1)].onHand =
          *std::min_element(figures.begin(), figures.end());
    }
    p.ReceiptQuantity = 15;
  }
  return p;
}

PlanningProblem MakeProblem(const FixedProblem& fixed) {
  PlanningProblem p;
  p.ProductName = fixed.product;
  p.ManagerTitle = "manager";
  p.OrderQuantity = fixed.order;
  p.WeekCount = fixed.weeks;
  p.ItemTable = std::clamp(fixed.itemTable, 1, 4);
  shapeItems(p);
  std::size_t q = 0;
  for (std::size_t r = 0; r < p.items.size(); ++r) {
    Item& item = p.items[r];
    if (r < fixed.leadTimes.size()) item.leadTime = fixed.leadTimes[r];
    if (r < fixed.onHand.size()) item.onHand = fixed.onHand[r];
    // The quantities form one flat list across all items: if the first item has 3 components it
    // takes entries 0 to 2, and the next item starts at entry 3. Once the list runs out,
    // components keep the low end of their range.
    for (Component& c : item.components)
      if (q < fixed.quantities.size()) c.quantity = fixed.quantities[q++];
  }
  p.PlanComponent = fixed.planComponent;
  // A component that is not among the table's choices leaves PlanTableCount at its default.
  for (const PlanChoice& c : itemTableSpec(p.ItemTable).planChoices)
    if (c.component == fixed.planComponent) p.PlanTableCount = c.tableCount;
  p.ReceiptWeek = fixed.receiptWeek;
  p.ReceiptQuantity = fixed.receiptQuantity;
  return p;
}

}  // namespace bomplanner
