/*
 * Fills, locks, sizes and colours a z-table grid that the caller owns. Row 0 and column 0 hold the
 * headings, so data cells count from 1 as in ZTable.
 */
#include "shell/stats/ztable_grid.h"

#include "shell/frame/state.h"
#include "shell/stats/ztable.h"

namespace shell {

void FillTableHeadings(forms::Spread& grid, int rows, int columns) {
  grid.MaxCols(columns);
  grid.MaxRows(rows);
  grid.SetText(0, 0, "z");
  for (int c = 1; c <= columns; ++c) grid.SetText(c, 0, ZTable::ColumnHeader(c));
  for (int r = 1; r <= rows; ++r) grid.SetText(0, r, ZTable::RowHeader(r));
}

void LockTableGrid(forms::Spread& grid) {
  grid.SetText(0, 0, "z");
  grid.Lock(-1, -1, true);
  grid.SetCellAlign(-1, -1, forms::vbCenter);
  grid.UserResizeCols(false);
  grid.UserResizeRows(false);
  grid.Protect(true);
  grid.SelectBlockOptions(0);
}

void ShareTableColumns(forms::Spread& grid, int columns) {
  // Ten data columns make eleven shares: a grid 8330 wide at XFactor 1 gives (8330 - 330) / 11,
  // about 727 twips each.
  const double width = grid.TwipsToColWidth((grid.Width() - 330 * state().XFactor) / (columns + 1));
  for (int c = 0; c <= columns; ++c) grid.ColWidth(c, width);
}

void ColourTableCell(forms::Spread& grid, int column, int row, bool highlighted,
                     forms::Color highlightBack, forms::Color highlightFore) {
  // This also keeps out -1, which LockTableGrid uses to address every cell.
  if (column < 1 || row < 1) return;
  if (highlighted)
    grid.SetCellColors(column, row, highlightBack, highlightFore);
  else
    grid.SetCellColors(column, row, forms::vbWhite, forms::vbBlack);
}

}  // namespace shell
