/*
 * Builds a text grid of learning curve times once and answers lookups by reading the numbers back
 * out of its cells. Row k + 2 holds unit k, and each percent owns two neighbouring columns, so the
 * constructor and LcTableUnitColumn must agree on that layout.
 */
#include "tutors/learnrate/engine/lc_table.h"

#include <cmath>

#include "platform/forms/language/format.h"

namespace learnrate {

namespace {

const char* const kPercentHeadings[4] = {"   75%", "   80%", "   85%", "   90%"};

}  // namespace

LcTable::LcTable() {
  cells_[1][1] = "Unit #";
  for (int i = 0; i < 4; ++i) {
    const int col = 2 + 2 * i;
    cells_[1][col] = cells_[1][col + 1] = kPercentHeadings[i];
    cells_[2][col] = "Unit time";
    cells_[2][col + 1] = "Total time";
  }
  for (int k = 1; k <= kTableUnits; ++k) cells_[k + 2][1] = "   " + std::to_string(k);
  for (int i = 0; i < 4; ++i) {
    const int col = 2 + 2 * i;
    const float fraction = static_cast<float>(kLearningPercents[i]) / 100.0f;
    // The exponent is negative, so times fall as k grows. For 80% it is about -0.3219, which gives
    // unit times 1, 0.8 and 0.7021 and totals 1, 1.8 and 2.5021.
    const float b = static_cast<float>(std::log(fraction) / std::log(2.0));
    forms::Single total = 0;
    for (int k = 1; k <= kTableUnits; ++k) {
      const forms::Single unit = forms::FormatToSingle(
          std::pow(static_cast<double>(k), static_cast<double>(b)), "00.0000");
      total = static_cast<forms::Single>(total + unit);
      total = forms::FormatToSingle(total, "00.0000");
      cells_[k + 2][col] = forms::Format(unit, " #0.0000");
      cells_[k + 2][col + 1] = forms::Format(total, " ##0.0000");
    }
  }
}

const std::string& LcTable::Text(int row, int col) const {
  // The result is a reference, so the empty text must outlive the call.
  static const std::string empty;
  if (row < 1 || row > kTableRows || col < 1 || col > kTableColumns) return empty;
  return cells_[row][col];
}

double LcTable::Value(int row, int col) const { return forms::Val(Text(row, col)); }

double LcTable::UnitTime(int percent, int unit) const {
  return Value(unit + 2, LcTableUnitColumn(percent));
}

double LcTable::TotalTime(int percent, int unit) const {
  // The total of no units is 0; without this test, unit 0 would read the heading in row 2.
  if (unit <= 0) return 0;
  return Value(unit + 2, LcTableUnitColumn(percent) + 1);
}

int LcTableUnitColumn(int percent) {
  switch (percent) {
    case 75:
      return 2;
    case 80:
      return 4;
    case 85:
      return 6;
    case 90:
      return 8;
    default:
      return 0;
  }
}

const LcTable& TheLcTable() {
  static const LcTable table;
  return table;
}

}  // namespace learnrate
