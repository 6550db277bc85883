/*
 * Reads a grid out as rows of cell text, and writes a single cell only where a student could type,
 * both counting cells from 1.
 */
#include "tutors/payoff/ui/answer_grid.h"

namespace payoff::ui {

std::vector<std::vector<std::string>> GridRows(const forms::Spread& g) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= g.MaxCols(); ++c) row.push_back(g.GetText(c, r));
    rows.push_back(row);
  }
  return rows;
}

bool PutInEditableCell(const forms::Form& window, forms::Spread& g, int col, int row,
                       const std::string& text) {
  if (!window.IsLoaded() || !g.Visible() || !g.Enabled()) return false;
  // The range is tested first, so isCellEditable is not asked about heading cells or cells outside
  // the grid.
  if (col < 1 || row < 1 || col > g.MaxCols() || row > g.MaxRows() || !g.isCellEditable(col, row))
    return false;
  g.SetText(col, row, text);
  g.Col(col);
  g.Row(row);
  return true;
}

}  // namespace payoff::ui
