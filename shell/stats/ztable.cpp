#include "shell/stats/ztable.h"

#include <cmath>

#include "shell/stats/normal_area.h"
#include "shell/stats/rounding.h"
#include "shell/stats/ztable_data.h"

namespace shell {
namespace {

// z of a table position in whole ten-thousandths: row 1..31, column 1..11.
long long ZTenThousandths(int row, int column) { return (row - 1) * 1000LL + (column - 1) * 100LL; }

Single FromTenThousandths(long long value) {
  return static_cast<Single>(static_cast<double>(value) / 10000.0);
}

// Where an area falls in the table: the search row (the one before the first
// row whose first cell exceeds the area; 30 when none does), the first column
// of that row whose cell exceeds it (11 when none does), and the two cells
// around the area in reading order.
struct TablePlace {
  int row = 30;
  int column = 11;
  float upper = 0;
  float lower = 0;
};

TablePlace PlaceInTable(float area) {
  TablePlace t;
  for (int r = 1; r <= 30; ++r) {
    if (ZTable::Area(r, 1) > area) {
      t.row = r - 1;
      break;
    }
  }
  if (t.row < 1) t.row = 1;
  for (int c = 1; c <= 10; ++c) {
    if (ZTable::Area(t.row, c) > area) {
      t.column = c;
      break;
    }
  }
  if (t.column == 11) {
    t.upper = ZTable::Area(t.row + 1, 1);
    t.lower = ZTable::Area(t.row, 10);
  } else if (t.column == 1) {
    t.upper = ZTable::Area(t.row, 1);
    t.lower = ZTable::Area(t.row - 1, 10);
  } else {
    t.upper = ZTable::Area(t.row, t.column);
    t.lower = ZTable::Area(t.row, t.column - 1);
  }
  return t;
}

// The z interpolated between the two cells around the area.
double Interpolate(const TablePlace& t, float area) {
  return static_cast<double>(ZTenThousandths(t.row, t.column)) / 10000.0 -
         (static_cast<double>(t.upper) - area) * 0.01 / (static_cast<double>(t.upper) - t.lower);
}

}  // namespace

const char* ZTable::CellText(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return "";
  return kStoredZTable[row - 1][column - 1];
}

Single ZTable::Area(int row, int column) { return static_cast<Single>(Val(CellText(row, column))); }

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
  float b = percent / 200.0f;
  if (b >= cutoff) return result;
  TablePlace t = PlaceInTable(b);
  long long high = ZTenThousandths(t.row, t.column);
  result.changed = true;
  result.high = FromTenThousandths(high);
  result.low = FromTenThousandths(high - 100);
  result.value = FormatToSingle(Val(Format(Interpolate(t, b), "0.00000")), "0.0000");
  return result;
}

Single ChooseTableZ(const ZBracket& bracket, int workingDecimals, bool singleDistances) {
  if (singleDistances) {
    const auto distance = [](Single a, Single b) {
      return static_cast<Single>(std::fabs(static_cast<double>(a) - static_cast<double>(b)));
    };
    const Single toHigh = distance(bracket.value, bracket.high);
    const Single toLow = distance(bracket.value, bracket.low);
    if (toHigh < toLow) return bracket.high;
    if (toHigh > toLow) return bracket.low;
    return RoundToPlaces((static_cast<double>(bracket.high) + bracket.low) / 2.0, 3,
                         workingDecimals);
  }
  long long value = TenThousandths(bracket.value);
  long long low = TenThousandths(bracket.low);
  long long high = TenThousandths(bracket.high);
  long long toLow = value > low ? value - low : low - value;
  long long toHigh = value > high ? value - high : high - value;
  if (toHigh < toLow) return bracket.high;
  if (toLow < toHigh) return bracket.low;
  return RoundToPlaces((static_cast<double>(bracket.high) + bracket.low) / 2.0, 3, workingDecimals);
}

Single LookupZValue(Single area, Single cutoff) {
  if (area >= cutoff) return 0;
  return FormatToSingle(Interpolate(PlaceInTable(area), area), "0.00000");
}

}  // namespace shell
