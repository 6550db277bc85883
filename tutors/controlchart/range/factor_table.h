#pragma once
// The table of control-chart factors in a grid: the factor window's and the
// tutor window's hint pages of the limits.

#include "platform/forms/spread.h"

namespace controlchart::rchart {

// Writes the factor table into a four-column grid: row 1 the headings, rows
// 2 to 20 the table, all white with black text, the headings light grey.
void FillFactorTable(forms::Spread& grid);

// The factor table on a hint page's grid: filled, read only, no wider than
// its columns (450 pixels at the font factor 1.28), and shown.
void ShowFactorTable(forms::Spread& grid);
// The factor of a subgroup size on that grid: the cell of row n in column 3
// (D3) or 4 (D4) in the colour with white text, brought into view and made
// the active cell.
void HighlightFactor(forms::Spread& grid, int column, int sampleSize, forms::Color back);

}  // namespace controlchart::rchart
