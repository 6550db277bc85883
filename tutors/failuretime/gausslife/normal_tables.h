#pragma once
// The three standard normal tables of the normal tutor, as their cells read:
// kind 1 the area from minus infinity to z, kind 2 from 0 to z, kind 3 from
// minus infinity to -z; 31 rows (z to one decimal) by 10 columns (the second
// decimal). The menus call them Table 3, Table 1 and Table 2.

#include <string>

namespace gausslife {

inline constexpr int kTableRows = 31;
inline constexpr int kTableColumns = 10;

// The window's caption for a kind.
std::string NormalTableCaption(int kind);
// Row label r (1 .. 31): "0.0" .. "3.0", for kind 3 "-3.0" .. "-0.0".
std::string NormalTableRowLabel(int kind, int row);
// Column header c (1 .. 10): "0.00" .. "0.09".
std::string NormalTableColumnLabel(int column);
// The z value of a cell's bound: (r - 1) / 10 + (c - 1) / 100, for kind 3
// its negative -(3 - (r - 1) / 10 + (c - 1) / 100).
float NormalTableZ(int kind, int row, int column);
// The cell's area in the format "0.0000".
std::string NormalTableCell(int kind, int row, int column);

// Where a table-reading explanation points: the z text ("1.67", "-1.67")
// split into its row value ("1.6", "-1.6") and column value (".07"), and the
// cell that holds it.
struct TableLookup {
  std::string rowValue, columnValue;
  int row = 0, column = 0;
};
TableLookup LookUpZ(const std::string& zText, int kind);

}  // namespace gausslife
