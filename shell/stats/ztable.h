#pragma once
// The standard normal table of the tutors (area between 0 and z for z = 0.00
// to 3.09) and the lookups that read it: the z for a percentage of sample
// means inside the limits, and the z for a given area.

#include <string>

#include "shell/frame/language.h"

namespace shell {

// The stored, published table: row r (1..31) is z = (r - 1) / 10, column c
// (1..10) adds (c - 1) / 100; each cell the area to four decimals as text.
// Every cell is the exact area rounded to four decimals except the two that
// the published table has always carried: z = 0.74 reads "0.2703" and
// z = 2.43 reads "0.4924".
class ZTable {
 public:
  static constexpr int kRows = 31;
  static constexpr int kColumns = 10;
  // The cell text; "" outside rows 1..31, columns 1..10.
  static const char* CellText(int row, int column);
  // The cell read as a number (an empty cell reads as 0).
  static Single Area(int row, int column);
  // The z of a cell: (row - 1) / 10 + (column - 1) / 100.
  static Single ZOf(int row, int column);
  // Header texts: "z" (corner), "0.00".."0.09" (columns), "0.0".."3.0" (rows).
  static std::string ColumnHeader(int column);
  static std::string RowHeader(int row);
};

// The computed table of the factors window: NormalAreaToZ of each cell's z
// formatted "0.0000", filled by stepping z by 0.01 in single precision.
std::string ComputedZTableCell(int row, int column);

// Result of FindZForConfidence.
struct ZBracket {
  bool changed = false;  // false: the area lies at or beyond the cut-off
  Single value = 0;      // the interpolated z, four decimals
  Single low = 0;        // the table z just below
  Single high = 0;       // the table z just above (low + 0.01)
};

// The z leaving `percent` of the sample means between -z and z, interpolated
// in the stored table; an area percent / 200 at or above `cutoff` changes
// nothing (the mean chart using s stops at 0.4986, the p-chart at 0.498602).
ZBracket FindZForConfidence(Single percent, Single cutoff);

// The problem's z from a bracket: the nearer of low and high, or their
// midpoint rounded to three decimals when both are equally near. The tie is
// decided in exact ten-thousandths, so 99 % (2.575 between 2.57 and 2.58)
// gives 2.575 and 90 % gives 1.645.
// With `singleDistances` the two distances are instead taken between the
// single values, in double and stored as singles (the p-chart's rule: 99 %
// then gives 2.58, since 2.575f lies nearer 2.58f than 2.57f).
Single ChooseTableZ(const ZBracket& bracket, int workingDecimals, bool singleDistances = false);

// The z whose area between 0 and z is `area`, interpolated in the stored
// table and rounded "0.00000"; 0 when the area is at or above `cutoff`.
Single LookupZValue(Single area, Single cutoff);

}  // namespace shell
