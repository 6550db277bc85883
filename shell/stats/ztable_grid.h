#pragma once
// The grid of the tutors' z-table windows: read-only cells centred under
// the "z" corner, columns the student cannot resize, no block selection;
// the label column and the data columns sharing the grid's width; one cell
// highlighted at a time.

#include "platform/forms/spread.h"

namespace shell {

// `rows` x `columns` data cells and the headings: "z" in the corner,
// "0.00".."0.09" over the columns, "0.0", "0.1", ... down the rows.
void FillTableHeadings(forms::Spread& grid, int rows, int columns);

// Corner "z"; every cell locked and centred; no resizing of rows or
// columns; no block selection.
void LockTableGrid(forms::Spread& grid);

// The label column and the `columns` data columns share the grid's width,
// less its scroll bar (330 twips x XFactor).
void ShareTableColumns(forms::Spread& grid, int columns);

// A data cell in the highlight colours or back in white and black; headings
// (column or row 0) are left alone.
void ColourTableCell(forms::Spread& grid, int column, int row, bool highlighted,
                     forms::Color highlightBack, forms::Color highlightFore);

}  // namespace shell
