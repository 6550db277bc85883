/*
 * Works out the requirements records that answer the last step and compares a student's grid with
 * them. The chain is found from the asked component up to the product, then read backwards, so
 * that each record's net requirement and the lead times added up so far feed the record below it.
 * Results are kept as text by column and row, as the student's grid is, so the check can walk both
 * together.
 */
#include "tutors/bomplanner/core/requirements.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/language/format.h"

namespace bomplanner {
namespace {

// The recursion goes on from the row of the parent just found, and the return after it makes the
// first match the only one followed. With H listed by E and E by the product, H adds E, then the
// product.
void chainFrom(const PlanningProblem& p, int start, std::string name,
               std::vector<std::string>& chain) {
  // Each step goes up at least one row, so the walk ends.
  for (int r = start; r >= 1; --r) {
    for (const Component& c : p.ItemAt(r).components) {
      const std::string key = forms::Trim(name);
      if (key.empty() || c.letter != key[0]) continue;
      name = p.ItemAt(r).name;
      chain.push_back(name);
      // The walk has to stop at the product: only first letters are compared above, so its name
      // could otherwise pass for a component with the same letter.
      if (forms::Trim(name) == forms::Trim(p.ProductName)) return;
      chainFrom(p, r, name, chain);
      return;
    }
    if (forms::Trim(name) == forms::Trim(p.ProductName)) return;
  }
}

std::string capitals(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

const char* const kRecordLabels[6] = {"Gross Requirements",      "Scheduled Receipts",
                                      "Inventory on Hand      ", "Net Requirements   ",
                                      "Planned-order receipts",  "Planned-order releases"};

std::vector<std::string> BuildPlanChain(const PlanningProblem& p) {
  std::vector<std::string> chain{p.PlanComponent};
  chainFrom(p, p.RowCount(), p.PlanComponent, chain);
  return chain;
}

std::string RequirementsPlan::Cell(int col, int row) const {
  const auto it = cells.find({col, row});
  return it == cells.end() ? std::string() : it->second;
}

RequirementsPlan ComputeRequirementsPlan(const PlanningProblem& p) {
  RequirementsPlan plan;
  plan.chain = BuildPlanChain(p);
  const int n = plan.Records();
  const int L = p.WeekCount + 4;
  plan.lastCol = L;
  // The last record has t = 7(n - 1) and ends in row t + 10, so three records reach row 24.
  plan.maxRows = 7 * n + 3;
  auto put = [&](int col, int row, long value) { plan.cells[{col, row}] = std::to_string(value); };

  const Item& product = p.ItemAt(1);
  // f adds up the lead times on the way down. With L = 14, a product lead time of 2 puts its
  // release in column 12, where the next record's gross requirement falls; a lead time of 1 there
  // puts that release in column 11.
  int f = product.leadTime;
  put(L, 3, p.OrderQuantity);
  put(L, 5, p.OrderQuantity);
  for (int c = 5; c <= L; ++c) put(c, 7, product.onHand);
  plan.cells[{3, 4}] = p.ProductName;
  long net = static_cast<long>(p.OrderQuantity) - product.onHand;
  plan.rawNets.push_back(net);
  net = std::max(0L, net);
  put(L, 8, net);
  if (net > 0) {
    put(L, 9, net);
    put(L - f, 10, net);
  }
  for (int i = 1; i <= n - 1; ++i) {
    const int t = 7 * i;
    const std::string x = plan.chain[static_cast<std::size_t>(n - 1 - i)];
    plan.cells[{3, t + 4}] = "  " + x;
    const int row = p.RowOf(x);
    const Item& item = p.ItemAt(row);
    long oh = item.onHand;
    int qty = 0;
    for (int r = 1; r <= p.RowCount(); ++r)
      for (const Component& c : p.ItemAt(r).components)
        if (c.letter == x[0]) qty = c.quantity;
    const long gross = qty * net;
    const int week = L - f;
    put(week, t + 5, gross);
    if (x != p.PlanComponent) {
      for (int c = 5; c <= week; ++c) put(c, t + 7, oh);
    } else {
      put(p.ReceiptWeek + 4, t + 6, p.ReceiptQuantity);
      for (int c = 5; c <= p.ReceiptWeek + 3; ++c) put(c, t + 7, oh);
      for (int c = p.ReceiptWeek + 4; c <= week; ++c) put(c, t + 7, oh + p.ReceiptQuantity);
      // The receipt counts as stock before the net is taken: a gross of 360 with 20 on hand and 15
      // received leaves 325.
      oh += p.ReceiptQuantity;
    }
    net = gross - oh;
    plan.rawNets.push_back(net);
    // Without this floor a surplus here would become a negative gross requirement in the next
    // record; rawNets has already kept the unfloored figure.
    net = std::max(0L, net);
    put(week, t + 8, net);
    f += item.leadTime;
    if (net > 0) {
      put(week, t + 9, net);
      put(L - f, t + 10, net);
    }
  }
  return plan;
}

std::string PlanLayoutCell(const PlanningProblem& p, int col, int row) {
  if (row == 2) {
    if (col == 1) return "Master Schedule";
    if (col == 3) return " Time Period";
    if (col >= 5 && col <= p.WeekCount + 4) return std::to_string(col - 4);
    return "";
  }
  if (row == 3) {
    if (col == 1) return "for " + LowerCase(p.ProductName) + "s";
    if (col == 3) return " Quantity";
    return "";
  }
  if (row >= 4) {
    const int table = (row + 3) / 7;  // rows 4, 11, 18, 25 are title rows
    // Row 13 gives table 2 and offset 2, hence the label at index 1.
    const int offset = row - (7 * table - 3);
    if (offset == 0) {
      if (col == 1) return "Table-" + std::to_string(table) + " Component:";
      if (col == 3 && table == 1) return p.ProductName;
      return "";
    }
    if (col == 2 && offset >= 1 && offset <= 6) return kRecordLabels[offset - 1];
  }
  return "";
}

PlanCheck CheckRequirementsPlan(const RequirementsPlan& key, const GridCells& student,
                                int tableCount) {
  PlanCheck check;
  auto typed = [&](int col, int row) {
    const auto it = student.find({col, row});
    return it == student.end() ? std::string() : it->second;
  };
  // Values are compared as numbers, not as text. A wrong number typed where the key has one counts
  // two errors; one typed where the key is empty counts one.
  for (int c = 5; c <= key.lastCol; ++c)
    for (int r = 3; r <= key.maxRows; ++r) {
      const std::string s = key.Cell(c, r);
      const std::string u = typed(c, r);
      const bool keyHas = !forms::Trim(s).empty();
      if (keyHas) ++check.keyCells;
      if (forms::Val(s) == forms::Val(u)) continue;
      if (keyHas) ++check.errors;
      if (!forms::Trim(u).empty()) ++check.errors;
      check.wrongCells.push_back({c, r});
    }
  // Name errors join the same count as the number errors, although keyCells covers number cells
  // only.
  for (int k = 0; k < tableCount; ++k) {
    const int row = 7 * k + 4;
    // The component cells write what is typed in capitals.
    if (capitals(forms::Trim(typed(3, row))) != capitals(forms::Trim(key.Cell(3, row)))) {
      ++check.errors;
      check.wrongNames.push_back(k);
    }
  }
  return check;
}

}  // namespace bomplanner
