/*
 * Reads the stored table of areas by position and turns an area or a confidence percentage back
 * into z. Both searches go down the first column for the row, then across it to the first area
 * above the target, and interpolate between that cell and the one before. The bracket that
 * FindZForConfidence returns goes to ChooseTableZ, which settles on one z. Table positions are
 * worked out in whole ten-thousandths, so distances between them compare exactly.
 */
#include "tutors/controlchart/engine/ztable.h"

#include <cmath>

#include "tutors/controlchart/engine/normal_area.h"
#include "tutors/controlchart/engine/rounding.h"
#include "tutors/controlchart/engine/ztable_data.h"

namespace controlchart {
namespace {

// z of a table position in whole ten-thousandths: row 1..31, column 1..11.
long long ZTenThousandths(int row, int column) { return (row - 1) * 1000LL + (column - 1) * 100LL; }

Single FromTenThousandths(long long value) { return static_cast<Single>(static_cast<double>(value) / 10000.0); }

}  // namespace

const char* ZTable::CellText(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return "";
  return kStoredZTable[row - 1][column - 1];
}

Single ZTable::Area(int row, int column) { return static_cast<Single>(Val(CellText(row, column))); }

// Column 11 is the start of the next row: row 1, column 11 gives 0 + 1000 ten-thousandths, z 0.1,
// the same as row 2, column 1.
Single ZTable::ZOf(int row, int column) { return FromTenThousandths(ZTenThousandths(row, column)); }

std::string ZTable::ColumnHeader(int column) {
  if (column == 0) return "z";
  return Format((column - 1) / 100.0, "0.00");
}

std::string ZTable::RowHeader(int row) {
  if (row == 0) return "z";
  return Format((row - 1) / 10.0, "0.0");
}

std::string ComputedZTableCell(int row, int column) {
  // The fill steps z by 0.01 in single precision and files each value under
  // the row of Int(z * 100 rounded) / 10 and the column of its last digit.
  float z = 0;
  for (int i = 0; i < 400 && z <= 3.09f; ++i, z += 0.01f) {
    // Rounding absorbs the drift of the repeated float additions: a z near 1.96 gives 196, so row
    // 20, and its last digit 6 gives column 7. The digit reaches column 10 at most, so column 11
    // ends in the empty text.
    long hundredths = std::lround(z * 100.0f);
    int r = static_cast<int>(hundredths / 10) + 1;
    std::string text = Format(z, "0.00");
    int c = (text.back() - '0') + 1;
    if (r == row && c == column) return Format(NormalAreaToZ(z), "0.0000");
  }
  return {};
}

ZBracket FindZForConfidence(Single percent, Single cutoff) {
  ZBracket result;
  // Half the confidence, as an area on one side of the mean: 95 gives 0.475.
  float b = percent / 200.0f;
  if (b >= cutoff) return result;
  int searchRow = 30;
  for (int r = 1; r <= 30; ++r) {
    if (ZTable::Area(r, 1) > b) {
      searchRow = r - 1;
      break;
    }
  }
  if (searchRow < 1) searchRow = 1;
  int column = 11;
  for (int c = 1; c <= 10; ++c) {
    if (ZTable::Area(searchRow, c) > b) {
      column = c;
      break;
    }
  }
  float highArea = column == 11 ? ZTable::Area(searchRow + 1, 1) : ZTable::Area(searchRow, column);
  float lowArea = column == 1 ? ZTable::Area(searchRow - 1, 10) : ZTable::Area(searchRow, column - 1);
  long long high = ZTenThousandths(searchRow, column);
  result.changed = true;
  result.high = FromTenThousandths(high);
  result.low = FromTenThousandths(high - 100);
  // Steps back from the high z by the share of 0.01 that b lies below the high area: with areas
  // 0.4750 and 0.4760 around 0.4755, 1.97 becomes 1.965.
  double z = static_cast<double>(result.high) -
             (static_cast<double>(highArea) - b) * 0.01 / (static_cast<double>(highArea) - lowArea);
  result.value = FormatToSingle(Val(Format(z, "0.00000")), "0.0000");
  return result;
}

Single ChooseTableZ(const ZBracket& bracket, int workingDecimals) {
  long long value = TenThousandths(bracket.value);
  long long low = TenThousandths(bracket.low);
  long long high = TenThousandths(bracket.high);
  long long toLow = value > low ? value - low : low - value;
  long long toHigh = value > high ? value - high : high - value;
  if (toHigh < toLow) return bracket.high;
  if (toLow < toHigh) return bracket.low;
  // On a tie the midpoint is taken: 1.645 lies 50 from both 1.64 and 1.65 and gives 1.645, while
  // 1.6449 lies 49 and 51 away and gives 1.64.
  return RoundToPlaces((static_cast<double>(bracket.high) + bracket.low) / 2.0, 3, workingDecimals);
}

Single LookupZValue(Single area, Single cutoff) {
  if (area >= cutoff) return 0;
  int m = 30;
  for (int i = 1; i <= 30; ++i) {
    if (ZTable::Area(i, 1) > area) {
      m = i - 1;
      break;
    }
  }
  if (m < 1) m = 1;
  int j = 11;
  for (int c = 1; c <= 10; ++c) {
    if (ZTable::Area(m, c) > area) {
      j = c;
      break;
    }
  }
  float upper, lower;
  if (j == 11) {
    upper = ZTable::Area(m + 1, 1);
    lower = ZTable::Area(m, 10);
  } else if (j == 1) {
    upper = ZTable::Area(m, 1);
    lower = ZTable::Area(m - 1, 10);
  } else {
    upper = ZTable::Area(m, j);
    lower = ZTable::Area(m, j - 1);
  }
  // An area equal to a cell is not above it, so the next cell becomes the upper one and the full
  // 0.01 is taken off again, which leads back to the cell's own z.
  double z = (m - 1) * 0.1 + (j - 1) * 0.01 -
             (static_cast<double>(upper) - area) * 0.01 / (static_cast<double>(upper) - lower);
  return FormatToSingle(z, "0.00000");
}

}  // namespace controlchart
