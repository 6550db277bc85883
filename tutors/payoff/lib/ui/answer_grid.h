#pragma once
// What the decision tutors do alike with their grids: a grid's cells as the
// transcript shows them, the answer grid's cell typed from a script, and a
// grid sized to its cells.

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/spread.h"

namespace payoff::ui {

// Every cell of the grid, row by row from row 1 (the transcript's table).
std::vector<std::vector<std::string>> GridRows(const forms::Spread& g);

// Puts `text` into the cell (col, row) of the grid of `window` and makes it
// the active cell when the window is loaded, the grid shown and enabled and
// the cell one the student may edit; false (and nothing changed) otherwise.
bool PutInEditableCell(const forms::Form& window, forms::Spread& g, int col, int row,
                       const std::string& text);

// Sizes the grid to its cells: each column at least as wide as its texts
// (in their cells' fonts), narrowed in proportion where the grid would then
// reach past `right` (twips of the grid's window; 0: no limit), and the grid
// as large as its columns and rows as drawn plus `extraTwips` each way, so
// that it shows every cell without scroll bars and takes no room below its
// last row.
void FitGridToCells(forms::Spread& g, double extraTwips = 0, double right = 0);

// Narrows the columns in proportion where they would reach past `right`
// (twips of the grid's window) with `besideTwips` of the grid's own beside
// them (its frame), so that every column stays in view; wider room changes
// nothing.
void FitColumnsWithin(forms::Spread& g, double right, double besideTwips);

// Keeps a grid sized to its cells within `right` (twips of its window): a
// grid that would reach past it moves left as far as it must (to the
// window's edge at most), and one wider than the whole window has its
// columns narrowed to fit. A grid within changes nothing.
void KeepGridWithin(forms::Spread& g, double right);

// The twips a grid's frame takes beside its cells, across.
double GridFrameWidth(const forms::Spread& g);

}  // namespace payoff::ui
