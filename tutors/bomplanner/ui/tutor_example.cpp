// The worked example's grids in the Tutor window: the item table (probgrid),
// the bill of materials and the master schedule (solgrid) and the three
// requirements records (SS), filled from the example's fixed problem and its
// computed bill and records, and placed where the example's pages ask.
#include <cmath>

#include "shell/state.h"
#include "tutors/bomplanner/content/example_pages.h"
#include "tutors/bomplanner/content/example_problem.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {
namespace {

void clearGrid(forms::Spread& g, int cols, int rows) {
  g.ReDraw(false);
  g.MaxCols(cols);
  g.MaxRows(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      g.SetText(c, r, "");
      g.Lock(c, r, true);
    }
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
}

// The rows of the example's grids, so that every row shows without a scroll
// bar in the grid's design height, and the grid's edges.
constexpr double kRowTwips = 270;
constexpr double kRecordRowTwips = 225;
constexpr double kEdgeTwips = 60;

void widthTwips(forms::Spread& g, int col, double twips) {
  g.ColWidth(col, g.TwipsToColWidth(twips));
}

class Grids : public content::ExampleGrids {
 public:
  explicit Grids(TutorWindow& t) : t_(t) {}

  double ShowItemTable(double x, double y) override {
    const shell::ShellState& sh = shell::state();
    forms::Spread& g = t_.probgrid;
    const PlanningProblem& p = content::DeskProblem();
    clearGrid(g, 4, 7);
    const bool big = sh.FontFactor == 1.6f;
    const double widths[4] = {big ? 1200.0 : 775.0, big ? 500.0 : 350.0, big ? 700.0 : 550.0,
                              1900.0};
    for (int c = 1; c <= 4; ++c) widthTwips(g, c, widths[c - 1]);
    g.RowHeight(1, (big ? 600 : 450) / 20.0);
    for (int r = 2; r <= 7; ++r) g.RowHeight(r, kRowTwips / 20.0);
    const char* heads[4] = {"Item", "L T", "On Hand", "Components"};
    for (int c = 1; c <= 4; ++c) g.SetText(c, 1, heads[c - 1]);
    for (int row = 1; row <= p.RowCount(); ++row) {
      const Item& item = p.ItemAt(row);
      g.SetText(1, row + 1, item.name);
      g.SetText(2, row + 1, std::to_string(item.leadTime));
      g.SetText(3, row + 1, std::to_string(item.onHand));
      g.SetText(4, row + 1, content::DeskComponents(row));
    }
    g.ReDraw(true);
    g.Move(x, y, 3575 + kEdgeTwips, 2125);
    g.Visible(true);
    return 2125;
  }

  double ShowBill(double x, double y, bool itemsOnly) override {
    const shell::ShellState& sh = shell::state();
    forms::Spread& g = t_.solgrid;
    clearGrid(g, 4, 7);
    const bool big = sh.FontFactor == 1.6f;
    const double f = big ? sh.XFactor : 1.0;
    const double widths[4] = {std::round(350 * f), std::round(750 * f), std::round(850 * f), 1300};
    for (int c = 1; c <= 4; ++c) widthTwips(g, c, widths[c - 1]);
    const double header = big ? 450 * sh.YFactor : sh.FontFactor == 1.28f ? 500 : 450;
    g.RowHeight(1, header / 20.0);
    for (int r = 2; r <= 7; ++r) g.RowHeight(r, kRowTwips / 20.0);
    const char* heads[4] = {"", "Item", "Quantity", "Total Quantity"};
    for (int c = 1; c <= 4; ++c) g.SetText(c, 1, heads[c - 1]);
    const std::vector<BomRow>& bill = content::DeskBill();
    for (std::size_t i = 0; i < bill.size(); ++i) {
      const int r = static_cast<int>(i) + 2;
      g.SetText(1, r, std::to_string(i + 1));
      g.SetText(2, r, bill[i].Item);
      if (!itemsOnly) {
        g.SetText(3, r, std::to_string(bill[i].Quantity));
        g.SetText(4, r, std::to_string(bill[i].TotalQuantity));
      }
    }
    g.ReDraw(true);
    g.Move(x, y, 3300 + kEdgeTwips, 2125);
    g.Visible(true);
    return 2125;
  }

  double ShowMasterSchedule(double x, double y) override {
    forms::Spread& g = t_.solgrid;
    const PlanningProblem& p = content::DeskProblem();
    clearGrid(g, 9, 2);
    widthTwips(g, 1, 1500);
    for (int c = 2; c <= 9; ++c) widthTwips(g, c, 500);
    g.SetText(1, 1, "Time Period");
    g.SetText(1, 2, "Quantity");
    for (int w = 1; w <= p.WeekCount; ++w) g.SetText(w + 1, 1, std::to_string(w));
    g.SetText(p.WeekCount + 1, 2, std::to_string(p.OrderQuantity));
    g.RowHeight(1, 12);
    g.RowHeight(2, 12);
    g.ReDraw(true);
    g.Move(x, y, 5600, 500);
    g.Visible(true);
    return 500;
  }

  double ShowRecord(int record, double x, double y) override {
    const shell::ShellState& sh = shell::state();
    const std::vector<content::ExampleRecord>& records = content::DeskRecords();
    if (record < 0 || record >= static_cast<int>(records.size())) return 0;
    const content::ExampleRecord& r = records[static_cast<std::size_t>(record)];
    forms::Spread& g = t_.SS[record];
    const PlanningProblem& p = content::DeskProblem();
    // Column 1 the table's name, column 2 the row labels, the weeks after
    // them; row 1 the week numbers, row 2 the name and the component, rows 3
    // to 8 the record.
    clearGrid(g, p.WeekCount + 2, 8);
    const bool big = sh.FontFactor == 1.6f;
    g.ColWidth(1, big ? 12 : 8);
    g.ColWidth(2, big ? 30 : 17.7);
    for (int w = 1; w <= p.WeekCount; ++w) {
      g.ColWidth(w + 2, 4.3);
      g.SetText(w + 2, 1, std::to_string(w));
      g.SetCellAlign(w + 2, 1, forms::vbRightJustify);
    }
    g.SetText(1, 2, r.table);
    g.SetText(2, 2, r.component);
    for (int i = 0; i < 6; ++i) {
      g.SetText(2, i + 3, r.labels[static_cast<std::size_t>(i)]);
      for (const auto& [week, value] : r.weeks[static_cast<std::size_t>(i)]) {
        g.SetText(week + 2, i + 3, std::to_string(value));
        g.SetCellAlign(week + 2, i + 3, forms::vbRightJustify);
      }
    }
    for (int row = 1; row <= 8; ++row) g.RowHeight(row, kRecordRowTwips / 20.0);
    g.ReDraw(true);
    const double height = 8 * kRecordRowTwips + kEdgeTwips;
    g.Move(x, y, 8000, height);
    g.Visible(true);
    return height;
  }

 private:
  TutorWindow& t_;
};

}  // namespace

void BomTutor::drawExamplePage(content::PageWriter& w, int page) {
  TutorWindow& t = *tutor_;
  t.solgrid.Visible(false);
  t.probgrid.Visible(false);
  for (int i = 0; i < 3; ++i) t.SS[i].Visible(false);
  Grids grids(t);
  content::WriteExamplePage(w, grids, page);
}

}  // namespace bomplanner::ui
