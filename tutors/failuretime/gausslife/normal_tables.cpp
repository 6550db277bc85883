/*
 * Works out the labels, bounds and areas of the three normal tables from row and column numbers,
 * so no table of figures is stored. Kind 3 runs its rows backwards, from -3.0 down to -0.0, and
 * the labels, NormalTableZ and LookUpZ must agree on that order.
 */
#include "tutors/failuretime/gausslife/normal_tables.h"

#include <cmath>
#include <cstdlib>

#include "platform/forms/language/format.h"
#include "shell/stats/normal_area.h"

namespace gausslife {

std::string NormalTableCaption(int kind) {
  if (kind == 1) return "Area under the Normal curve, negative infinity to z";
  if (kind == 3) return "Area under the Normal curve, negative infinity to -z";
  return "Area under the Normal curve, 0 to z";
}

std::string NormalTableRowLabel(int kind, int row) {
  // The minus is part of the format, so the last row reads "-0.0".
  if (kind == 3) return forms::Format(3 - (row - 1) / 10.0, "-0.0");
  return forms::Format((row - 1) / 10.0, "0.0");
}

std::string NormalTableColumnLabel(int column) {
  return forms::Format((column - 1) / 100.0, "0.00");
}

float NormalTableZ(int kind, int row, int column) {
  const float z = static_cast<float>(row - 1) / 10.0f + static_cast<float>(column - 1) / 100.0f;
  if (kind != 3) return z;
  // The hundredths lead away from zero: row 17, column 9 is -(3 - 1.6 + 0.08) = -1.48.
  return -(3.0f - static_cast<float>(row - 1) / 10.0f + static_cast<float>(column - 1) / 100.0f);
}

std::string NormalTableCell(int kind, int row, int column) {
  const float z = NormalTableZ(kind, row, column);
  float area = 0;
  if (kind == 1)
    area = shell::NormalAreaBetween(0, z) + 0.5f;
  else if (kind == 2)
    area = shell::NormalAreaBetween(0, z);
  else
    area = shell::NormalAreaBetween(-4, z);
  return forms::Format(area, "0.0000");
}

TableLookup LookUpZ(const std::string& zText, int kind) {
  std::string text = zText;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  TableLookup l;
  // Needs one digit before the point: "-1.67" gives "-1.6" and ".07", while "1.5" gives column
  // ".00".
  l.rowValue = (negative ? "-" : "") + text.substr(0, 3);
  l.columnValue = ".0" + (text.size() > 3 ? text.substr(3, 1) : std::string("0"));
  const int tenths = static_cast<int>(std::lround(std::fabs(forms::Val(l.rowValue)) * 10));
  l.column = static_cast<int>(std::lround(forms::Val(l.columnValue) * 100)) + 1;
  // For 1.67 the tenths are 16, which is row 17, or row 15 in kind 3. From 3.1 on, the row falls
  // outside the table.
  l.row = kind == 3 ? 30 - tenths + 1 : tenths + 1;
  return l;
}

}  // namespace gausslife
