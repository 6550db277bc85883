// The answer grids' layouts: the requirements grid (the work area's answer
// grid, the Tutor window's solution, the answer window) with its red outlines,
// frozen label columns and heading rows and its titles running over empty
// cells; and the bill of materials in six columns for the solution and the
// review windows.
#include <algorithm>

#include "shell/frame/state.h"
#include "tutors/bomplanner/core/work_layout.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {
namespace {

using forms::Spread;

const forms::Color kTeal = forms::RGB(0, 128, 128);
const forms::Color kLightCyan = forms::RGB(128, 255, 255);
const forms::Color kLockedCell = forms::RGB(255, 255, 200);
const forms::Color kRed = forms::RGB(255, 0, 0);
const forms::Color kGrey = forms::RGB(128, 128, 128);
// The week cells' type, 8.25 points bold, scaled with the screen as the
// grid's own type is, so that the numbers read as the labels beside them.
forms::Font weekFont() {
  return forms::Font{"MS Sans Serif", 8.25f * shell::state().FontFactor, true};
}
constexpr int kAllEdges =
    Spread::kBorderLeft | Spread::kBorderRight | Spread::kBorderTop | Spread::kBorderBottom;

// What the answer cells take as typed: names in capitals, letters only, at
// most 7; quantities digits only, at most 5 in the plan and 7 in the bill.
const forms::EditCell kNameCell{forms::EditCell::Chars::Letters, true, 7};
const forms::EditCell kQuantityCell{forms::EditCell::Chars::Digits, false, 5};

bool titleRow(int row) { return row >= 4 && (row - 4) % 7 == 0; }

void outlineRed(Spread& g, int row, int col, int row2, int col2) {
  g.SetCellBorder(col, row, col2, row2, Spread::kBorderOutline, Spread::kBorderSolid, kRed);
}

// A title row reads across: no grid lines between its cells.
void formatTitleRow(Spread& g, int row, int lastCol) {
  g.SetCellBorder(1, row, lastCol, row, Spread::kBorderRight, Spread::kBorderBlank);
}

// A table's label column reads as one block: no lines between its rows.
void formatRecordLabels(Spread& g, int firstRow) {
  g.SetCellBorder(1, firstRow + 1, 1, firstRow + 4, Spread::kBorderBottom, Spread::kBorderBlank);
}

}  // namespace

void BomTutor::resetGrid(Spread& g, int cols, int rows) {
  g.ReDraw(false);
  // The largest extent any layout uses, so that nothing of an earlier one stays.
  g.MaxCols(std::max(cols, 14));
  g.MaxRows(std::max(rows, 31));
  g.ClearAll();
  g.SetCellBorder(-1, -1, -1, -1, kAllEdges, Spread::kBorderDefault);
  g.SetCellColors(-1, -1, Spread::kNoCellColor, Spread::kNoCellColor);
  g.SetCellAlign(-1, -1, -1);
  g.Lock(-1, -1, false);
  g.SetEditCells(-1, -1, std::nullopt);
  g.ColsFrozen(0);
  g.RowsFrozen(0);
  g.AllowCellOverflow(false);
  g.EditModePermanent(false);
  g.MaxCols(cols);
  g.MaxRows(rows);
}

void BomTutor::layoutPlanGrid(Spread& g, const RequirementsPlan* filled, PlanView view) {
  const shell::ShellState& sh = shell::state();
  const int tables = filled ? filled->Records() : problem_.PlanTableCount;
  const int last = problem_.WeekCount + 4;
  const int rows = 7 * tables + 3;
  resetGrid(g, last, rows);
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
  g.ColsFrozen(4);
  g.RowsFrozen(3);
  g.AllowCellOverflow(true);
  g.Protect(true);
  const bool work = view == PlanView::Work;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= last; ++c) {
      std::string text = PlanLayoutCell(problem_, c, r);
      if (filled && (c >= 5 || c == 3) && r >= 3) {
        const std::string value = filled->Cell(c, r);
        if (!value.empty() || c >= 5) text = value.empty() && c == 3 ? text : value;
      }
      g.SetText(c, r, text);
      const bool record = r >= 5 && !titleRow(r);
      const bool editable = work && ((c >= 5 && (r == 3 || record)) || (c == 3 && titleRow(r)));
      g.Lock(c, r, !editable);
      if (editable) g.SetEditCells(c, r, c == 3 ? kNameCell : kQuantityCell);
      forms::Color back = Spread::kNoCellColor;
      if (work) {
        if (!editable) back = kLockedCell;
      } else if (r == 2 || r == 3) {
        back = kTeal;
      } else if (record) {
        back = c <= 4 ? kTeal : kLightCyan;
      }
      g.SetCellColors(c, r, back, forms::vbBlack);
      if (c >= 5) g.SetCellAlign(c, r, forms::vbRightJustify);
      if (c >= 5 && (r == 2 || r == 3 || record)) g.SetCellFont(c, r, weekFont());
    }
  // Row 1 and the title rows read across; red outlines around the master
  // schedule and around each table's labels and weeks.
  formatTitleRow(g, 1, last);
  outlineRed(g, 2, 1, 3, 4);
  outlineRed(g, 2, 5, 3, last);
  for (int t = 1; t <= tables; ++t) {
    const int title = 7 * t - 3;
    formatTitleRow(g, title, last);
    outlineRed(g, title + 1, 1, title + 6, 4);
    outlineRed(g, title + 1, 5, title + 6, last);
    formatRecordLabels(g, title + 1);
  }
  // Widths: the labels run over empty cells; with a font factor other than 1
  // the label columns are fitted to their texts as the rules say.
  const std::string tutorCaption = tutor_->IsLoaded() ? tutor_->Caption() : std::string();
  const std::string workCaption = user_->IsLoaded() ? user_->Caption() : std::string();
  const double ff = sh.FontFactor;
  if (work) {
    g.ColWidth(1, 4);
    g.ColWidth(2, 12);
    // The master schedule's labels stand before the week numbers: never cut.
    g.ColWidth(3, std::max(10.0, g.MaxTextColWidth(3)));
    g.ColWidth(4, 0);
  } else {
    g.ColWidth(4, 5);
  }
  const bool fitTitles =
      view == PlanView::Answer
          ? FitPlanLabelColumns(ff, tutorCaption, workCaption)
          : !IsFontFactor(ff, 1) && tutorCaption != "Solution--Bill of Materials";
  if (fitTitles) {
    if (view == PlanView::Answer) g.ColWidth(1, std::max(g.ColWidth(1), g.MaxTextColWidth(1)));
    g.ColWidth(3, std::max(g.ColWidth(3), g.MaxTextColWidth(3)));
  }
  if (FitRecordLabels(ff, tutorCaption, workCaption == StepCaption(4)))
    g.ColWidth(2, RecordLabelColumnWidth(g.ColWidth(2), g.MaxTextColWidth(2), g.ColWidth(3), work));
  const double week = work ? 6 : problem_.WeekCount == 10 ? 4.15 : 4.55;
  for (int c = 5; c <= last; ++c) g.ColWidth(c, week);
  g.EditModePermanent(work);
  g.ReDraw(true);
}

void BomTutor::fillBomSolution(Spread& g, bool checkColumns) {
  const std::vector<BomRow> rows = ComputeBom(problem_);
  BomMarks marks;
  if (checkColumns) {
    marks = MarkBom(rows, studentBill());
    bomConfirmed_ = marks.confirmed;
  }
  resetGrid(g, 6, static_cast<int>(rows.size()));
  g.DisplayColHeaders(true);
  g.DisplayRowHeaders(true);
  const char* headings[7] = {"", "Item", "", "Quantity", "", "Total Quantity", ""};
  const double widths[7] = {4, 7, 3, 10, 3, 13, 2.8};
  for (int c = 0; c <= 6; ++c) {
    g.SetText(c, 0, headings[c]);
    g.ColWidth(c, widths[c]);
  }
  const forms::Font check{"Wingdings", 15, false};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    g.SetText(1, row, rows[r].Item);
    g.SetText(3, row, BomNumberText(rows[r].Quantity));
    g.SetText(5, row, BomNumberText(rows[r].TotalQuantity));
    if (checkColumns)
      for (int k = 0; k < 3; ++k)
        if (marks.checks[r][static_cast<std::size_t>(k)]) {
          g.SetCellFont(2 + 2 * k, row, check);
          g.SetCellColors(2 + 2 * k, row, Spread::kNoCellColor, kRed);
          g.SetText(2 + 2 * k, row, "\xFC");
        }
  }
  g.Lock(-1, -1, true);
  g.Protect(true);
  g.ReDraw(true);
}

// The review windows show the answers without the check columns: those go
// to width 0 and a grey line marks where they stand.
void BomTutor::reviewBomGrid(Spread& g, BillReview window) {
  fillBomSolution(g, false);
  if (window == BillReview::Billans) {
    for (int c : {2, 4, 6}) {
      g.ColWidth(c - 1, g.ColWidth(c - 1) + g.ColWidth(c));
      g.ColWidth(c, 0);
    }
  } else {
    g.ColWidth(0, 3);
    g.ColWidth(1, 8);
    g.ColWidth(2, 0);
    g.ColWidth(3, 8);
    g.ColWidth(4, 0);
    g.ColWidth(6, 0);
  }
  for (int c : {2, 4, 6})
    g.SetCellBorder(c, 0, c, g.MaxRows(), Spread::kBorderLeft, Spread::kBorderSolid, kGrey);
}

}  // namespace bomplanner::ui
