/*
 * Holds the fixed desk problem and derives from it the figures the example pages print.
 * DeskProblem feeds ComputeBom and ComputeRequirementsPlan; DeskRecords sorts the plan's cells by
 * row and week, and DeskNumbers picks single figures from the records, the bill and the item
 * table. The problem, bill and records are each built once, on first use, and shared by reference,
 * while DeskNumbers fills a new struct on each call.
 */
#include "tutors/bomplanner/content/example_problem.h"

namespace bomplanner::content {

const PlanningProblem& DeskProblem() {
  static const PlanningProblem p = [] {
    PlanningProblem d;
    d.ProductName = "Desk";
    d.ManagerTitle = "operations manager";
    d.OrderQuantity = 50;
    d.WeekCount = 8;
    d.ItemTable = 0;
    d.PlanComponent = "Drawer";
    d.PlanTableCount = 3;
    d.ReceiptWeek = 2;
    d.ReceiptQuantity = 10;
    // Components name their items by the items' first letters.
    d.items = {{"Desk", 2, 5, {{'T', 1}, {'L', 4}}},
               {"Top", 1, 10, {{'D', 2}, {'W', 1}}},
               {"Legs", 2, 8, {{'W', 1}}},
               {"Drawer", 2, 15, {{'H', 1}, {'W', 4}}},
               {"Handle", 1, 10, {}},
               {"Wood", 1, 18, {}}};
    return d;
  }();
  return p;
}

std::string DeskComponents(int row) {
  const PlanningProblem& p = DeskProblem();
  std::string out;
  // Letters are matched to the first item whose name starts with them. The product is passed over
  // because "Desk" comes before "Drawer" and would take the 'D'. The top's row gives "Drawer(2),
  // Wood(1)"; an item without components gives an empty string.
  for (const Component& c : p.ItemAt(row).components)
    for (const Item& item : p.items)
      if (item.name[0] == c.letter && item.name != p.ProductName) {
        out += (out.empty() ? "" : ", ") + item.name + "(" + std::to_string(c.quantity) + ")";
        break;
      }
  return out;
}

const std::vector<BomRow>& DeskBill() {
  static const std::vector<BomRow> bill = ComputeBom(DeskProblem());
  return bill;
}

const std::vector<ExampleRecord>& DeskRecords() {
  static const std::vector<ExampleRecord> records = [] {
    const PlanningProblem& p = DeskProblem();
    const RequirementsPlan plan = ComputeRequirementsPlan(p);
    std::vector<ExampleRecord> out;
    static const char* const labels[6] = {"Gross requirements",     "Scheduled receipts",
                                          "Inventory on hand",      "Net requirements",
                                          "Planned-order receipts", "Planned-order releases"};
    for (int k = 0; k < plan.Records(); ++k) {
      ExampleRecord r;
      r.table = "Table - " + std::to_string(k + 1);
      // The chain is read from its end, so that the desk comes first and the planned component
      // last.
      const std::string& name = plan.chain[static_cast<std::size_t>(plan.Records() - 1 - k)];
      r.component = "Component:  " + name;
      for (int i = 0; i < 6; ++i) {
        r.labels[static_cast<std::size_t>(i)] = labels[i];
        for (int w = 1; w <= p.WeekCount; ++w) {
          // Records lie 7 rows apart in the plan: record 1, row 2, week 8 is Cell(12, 14). Empty
          // cells get no map entry, which lets firstOf find the first week that has a value.
          const std::string v = plan.Cell(w + 4, 7 * k + 5 + i);
          if (!v.empty()) r.weeks[static_cast<std::size_t>(i)][w] = std::stol(v);
        }
      }
      out.push_back(r);
    }
    return out;
  }();
  return records;
}

namespace {

// The week of the first value of a record's row, and the value.
std::pair<int, long> firstOf(const ExampleRecord& r, int row) {
  const auto& m = r.weeks[static_cast<std::size_t>(row)];
  // Weeks count from 1, so a week of 0 means that the row is empty.
  if (m.empty()) return {0, 0};
  return *m.begin();
}

}  // namespace

DeskFigures DeskNumbers() {
  const PlanningProblem& p = DeskProblem();
  const std::vector<ExampleRecord>& r = DeskRecords();
  DeskFigures f;
  f.order = p.OrderQuantity;
  f.dueWeek = p.WeekCount;
  f.deskLeadTime = p.ItemAt(1).leadTime;
  // The row numbers follow the order of the labels in DeskRecords, from 0 for gross requirements
  // to 5 for planned-order releases.
  f.deskOnHand = firstOf(r[0], 2).second;
  f.deskNet = firstOf(r[0], 3).second;
  f.deskRelease = firstOf(r[0], 5).first;
  f.topGross = firstOf(r[1], 0).second;
  f.topOnHand = firstOf(r[1], 2).second;
  f.topNet = firstOf(r[1], 3).second;
  f.topRelease = firstOf(r[1], 5).first;
  f.topLeadTime = p.ItemAt(p.RowOf("Top")).leadTime;
  f.drawerGross = firstOf(r[2], 0).second;
  f.receiptWeek = firstOf(r[2], 1).first;
  f.drawerReceipt = firstOf(r[2], 1).second;
  f.drawerOnHand = firstOf(r[2], 2).second;
  // The count test keeps at() from throwing when the inventory row has no value for that week.
  f.drawerAfterReceipt = r[2].weeks[2].count(f.receiptWeek) ? r[2].weeks[2].at(f.receiptWeek) : 0;
  f.drawerNet = firstOf(r[2], 3).second;
  f.drawerRelease = firstOf(r[2], 5).first;
  f.drawerLeadTime = p.ItemAt(p.RowOf("Drawer")).leadTime;
  for (const Component& c : p.ItemAt(p.RowOf("Top")).components)
    if (c.letter == 'D') f.drawersPerTop = c.quantity;
  for (const BomRow& b : DeskBill())
    if (b.Item == "Wood") f.woodPerDesk = b.Quantity;
  return f;
}

std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = "th";
  // The numbers 11 to 13 keep "th" in every hundred: 112 gives "112th", but 22 gives "22nd".
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

}  // namespace bomplanner::content
