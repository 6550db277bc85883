#pragma once
// What the decision tutors do alike with their grids: a grid's cells as the
// transcript shows them, and the answer grid's cell typed from a script.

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

}  // namespace payoff::ui
