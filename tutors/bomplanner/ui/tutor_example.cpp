// The worked example's grids in the Tutor window: the item table (probgrid),
// the bill of materials and the master schedule (solgrid) and the three
// requirements records (SS), filled from the example's fixed problem and its
// computed bill and records, and placed where the example's pages ask.
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "shell/frame/state.h"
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
  // The grids are laid out row for row in their design heights.
  g.LowRows(true);
  // At font factor 1.6 the grids' type is 12 points.
  g.FontSize(shell::state().FontFactor == 1.6f ? 12 : 8.25);
}

// The example's grids stand in their design sizes (twips of the design,
// stretched by the screen's factors with the window) and show every row
// whole without a scroll bar: the rows are whole pixels, and a grid's rows
// share what its heading row and its edges leave of its height.
constexpr double kTableHeight = 2125;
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
    rowsInHeight(g, big ? 600 : 450, 6, kTableHeight);
    const char* heads[4] = {"Item", "L T", "On Hand", "Components"};
    for (int c = 1; c <= 4; ++c) g.SetText(c, 1, heads[c - 1]);
    for (int row = 1; row <= p.RowCount(); ++row) {
      const Item& item = p.ItemAt(row);
      g.SetText(1, row + 1, item.name);
      g.SetText(2, row + 1, std::to_string(item.leadTime));
      g.SetText(3, row + 1, std::to_string(item.onHand));
      g.SetText(4, row + 1, content::DeskComponents(row));
    }
    // The component lists show whole in the grid's type.
    g.ColWidth(4, std::max(g.ColWidth(4), g.MaxTextColWidth(4)));
    g.ReDraw(true);
    g.Move(x, y, 3575 + kEdgeTwips, kTableHeight);
    widenToColumns(g);
    g.Visible(true);
    return g.Height();
  }

  double ShowBill(double x, double y, bool itemsOnly) override {
    const shell::ShellState& sh = shell::state();
    forms::Spread& g = t_.solgrid;
    clearGrid(g, 4, 7);
    const bool big = sh.FontFactor == 1.6f;
    const double f = big ? sh.XFactor : 1.0;
    const double widths[4] = {std::round(350 * f), std::round(750 * f), std::round(850 * f), 1300};
    for (int c = 1; c <= 4; ++c) widthTwips(g, c, widths[c - 1]);
    // 450 (scaled with the screen, as every row here), 500 at font factor 1.28.
    rowsInHeight(g, sh.FontFactor == 1.28f ? 500 : 450, 6, kTableHeight);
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
    g.Move(x, y, 3300 + kEdgeTwips, kTableHeight);
    widenToColumns(g);
    g.Visible(true);
    return g.Height();
  }

  double ShowMasterSchedule(double x, double y) override {
    forms::Spread& g = t_.solgrid;
    const PlanningProblem& p = content::DeskProblem();
    // Column 1 the labels, columns 2 to 9 the weeks; row 1 the week numbers,
    // row 2 the quantity (the heading row as high as it).
    clearGrid(g, 9, 2);
    const double xf = shell::state().XFactor;
    widthTwips(g, 1, 1500 * xf);
    for (int c = 2; c <= 9; ++c) widthTwips(g, c, 500 * xf);
    g.SetText(1, 1, "Time Period");
    g.SetText(1, 2, "Quantity");
    for (int w = 1; w <= p.WeekCount; ++w) g.SetText(w + 1, 1, std::to_string(w));
    g.SetText(p.WeekCount + 1, 2, std::to_string(p.OrderQuantity));
    // The heading row as high as the quantity's row.
    rowsInHeight(g, (500 - kEdgeTwips) / 2, 1, 500);
    g.ReDraw(true);
    g.Move(x, y, 5600, 500);
    widenToColumns(g);
    g.Visible(true);
    return g.Height();
  }

  double ShowRecord(int record, double x, double y) override {
    const shell::ShellState& sh = shell::state();
    const std::vector<content::ExampleRecord>& records = content::DeskRecords();
    if (record < 0 || record >= static_cast<int>(records.size())) return 0;
    const content::ExampleRecord& r = records[static_cast<std::size_t>(record)];
    forms::Spread& g = t_.SS[record];
    const PlanningProblem& p = content::DeskProblem();
    // Eleven columns and eight rows, cell for cell: column 1 hidden, column
    // 2 the table's name, column 3 the component and the row labels, columns
    // 4 to 11 the weeks; row 1 the week numbers, row 2 the name and the
    // component, rows 3 to 8 the record.
    constexpr int kFirstWeekCol = 4;
    clearGrid(g, kFirstWeekCol + p.WeekCount - 1, 8);
    const bool big = sh.FontFactor == 1.6f;
    g.ColWidth(1, 0);
    g.ColWidth(2, big ? 12 : 8);
    g.ColWidth(3, big ? 30 : 17.7);
    for (int w = 1; w <= p.WeekCount; ++w) {
      const int col = kFirstWeekCol + w - 1;
      g.ColWidth(col, 4.3);
      g.SetText(col, 1, std::to_string(w));
      g.SetCellAlign(col, 1, forms::vbRightJustify);
    }
    g.SetText(2, 2, r.table);
    g.SetText(3, 2, r.component);
    for (int i = 0; i < 6; ++i) {
      g.SetText(3, i + 3, r.labels[static_cast<std::size_t>(i)]);
      for (const auto& [week, value] : r.weeks[static_cast<std::size_t>(i)]) {
        const int col = kFirstWeekCol + week - 1;
        g.SetText(col, i + 3, std::to_string(value));
        g.SetCellAlign(col, i + 3, forms::vbRightJustify);
      }
    }
    // The row labels show whole in the grid's type ("Planned-order receipts"
    // and "Planned-order releases" must not both be cut to "Planned-order").
    g.ColWidth(3, std::max(g.ColWidth(3), g.MaxTextColWidth(3)));
    // Row 2 as high as row 1, as every row.
    int rowsPixels = 0;
    for (int row = 1; row <= 8; ++row) rowsPixels += rowPixels(g, row, pixelsDown(kRecordRowTwips));
    g.ReDraw(true);
    const double height = designHeight(rowsPixels);
    g.Move(x, y, 8000, height);
    widenToColumns(g);
    g.Visible(true);
    return g.Height();
  }

 private:
  // A grid whose columns were widened to show their texts whole is widened
  // with them, and one whose frame takes more than the edges allowed for is
  // made higher, so that it shows every cell without a scroll bar.
  void widenToColumns(forms::Spread& g) const {
    double columns = 0, rows = 0;
    for (int c = 1; c <= g.MaxCols(); ++c) columns += g.ColWidthToTwips(g.ColWidth(c));
    for (int r = 1; r <= g.MaxRows(); ++r) rows += g.RowHeight(r) * 20;
    const double across = g.InnerWidth(), down = g.InnerHeight();
    if (columns > across)
      g.Width(g.Width() + t_.ScaleX(columns - across, forms::vbTwips, forms::vbUser));
    if (rows > down) g.Height(g.Height() + t_.ScaleY(rows - down, forms::vbTwips, forms::vbUser));
  }
  // Whole pixels of a design height on the Tutor window, whose drawing
  // scale is the design's (rounded down).
  int pixelsDown(double designTwips) const {
    return static_cast<int>(std::floor(t_.ScaleY(designTwips, forms::vbUser, forms::vbPixels)));
  }
  // A row of so many pixels; returns them.
  static int rowPixels(forms::Spread& g, int row, int pixels) {
    g.RowHeight(row, pixels * forms::Screen().TwipsPerPixelY() / 20.0);
    return pixels;
  }
  // The design height that rows of so many pixels and the edges take.
  double designHeight(int rowsPixels) const {
    return t_.ScaleY(rowsPixels + pixelsDown(kEdgeTwips), forms::vbPixels, forms::vbUser);
  }
  // A heading row and `rows` rows in a fixed design height.
  void rowsInHeight(forms::Spread& g, double header, int rows, double height) const {
    const int head = rowPixels(g, 1, pixelsDown(header));
    const int each = (pixelsDown(height) - pixelsDown(kEdgeTwips) - head) / rows;
    for (int r = 2; r <= rows + 1; ++r) rowPixels(g, r, each);
  }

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
