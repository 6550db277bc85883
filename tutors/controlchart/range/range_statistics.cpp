// The control-chart factor table, sample ranges as the grid shows them and
// the settling of a next sample of step 4.
#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {

const std::vector<FactorRow>& FactorTable() {
  // Factors for three-sigma limits of mean charts using the range (A2) and
  // of range charts (D3, D4), to two decimals.
  static const std::vector<FactorRow> rows = {
      {" 2", "1.88", "0", "3.27"},     {" 3", "1.02", "0", "2.57"},
      {" 4", "0.73", "0", "2.28"},     {" 5", "0.58", "0", "2.11"},
      {" 6", "0.48", "0", "2.00"},     {" 7", "0.42", "0.08", "1.92"},
      {" 8", "0.37", "0.14", "1.86"},  {" 9", "0.34", "0.18", "1.82"},
      {" 10", "0.31", "0.22", "1.78"}, {" 11", "0.29", "0.26", "1.74"},
      {" 12", "0.27", "0.28", "1.72"}, {" 13", "0.25", "0.31", "1.69"},
      {" 14", "0.24", "0.33", "1.67"}, {" 15", "0.22", "0.35", "1.65"},
      {" 16", "0.21", "0.36", "1.64"}, {" 17", "0.20", "0.38", "1.62"},
      {" 18", "0.19", "0.39", "1.61"}, {" 19", "0.19", "0.4", "1.60"},
      {" 20", "0.18", "0.41", "1.59"}};
  return rows;
}

namespace {

// The row of the table's first rows (n = 2 to 10) whose n is `sampleSize`.
const FactorRow* LookupRow(int sampleSize) {
  const std::vector<FactorRow>& rows = FactorTable();
  for (std::size_t i = 0; i < rows.size() && i < 9; ++i)
    if (Val(rows[i].n) == sampleSize) return &rows[i];
  return nullptr;
}

}  // namespace

Single FactorD3(int sampleSize) {
  const FactorRow* row = LookupRow(sampleSize);
  return row ? static_cast<Single>(Val(row->d3)) : 0;
}

Single FactorD4(int sampleSize) {
  const FactorRow* row = LookupRow(sampleSize);
  return row ? static_cast<Single>(Val(row->d4)) : 0;
}

Single Shown2(double value) { return static_cast<Single>(Val(Format(value, "##0.00"))); }

Single ShownRange(const std::vector<Single>& cells) {
  Single largest = 0, smallest = 100;
  for (Single x : cells) {
    largest = std::max(largest, x);
    smallest = std::min(smallest, x);
  }
  return Shown2(largest - smallest);
}

namespace {

Single Threshold(double value, const char* pattern) {
  return static_cast<Single>(Val(Format(value, pattern)));
}

bool TooWide(Single range, const NextSampleLimits& l) {
  return range >= Threshold(l.upper - 0.01, "##.00");
}
bool TooNarrow(Single range, const NextSampleLimits& l) {
  return range <= Threshold(l.lower + 0.01, "##.00");
}

}  // namespace

bool RangeFitsCase(Single range, bool inControl, const NextSampleLimits& limits) {
  if (range == limits.upper || range == limits.lower) return false;
  if (inControl) return !TooWide(range, limits) && !TooNarrow(range, limits);
  return range > Threshold(limits.upper + 0.01, "#0.00");
}

bool SettleNextSample(std::vector<Single>& cells, int chosen, bool inControl,
                      const NextSampleLimits& limits, int cap) {
  if (cells.empty()) return false;
  chosen = std::clamp(chosen, 0, static_cast<int>(cells.size()) - 1);
  for (int move = 0; move <= cap; ++move) {
    const Single range = ShownRange(cells);
    if (RangeFitsCase(range, inControl, limits)) return true;
    if (move == cap) break;
    if (inControl) {
      // Moving the largest cell always changes the range the way it must
      // go: lowering it narrows the sample, raising it widens it.
      auto largest = std::max_element(cells.begin(), cells.end());
      *largest = Shown2(*largest + (TooWide(range, limits) ? -0.02 : 0.02));
    } else {
      Single& cell = cells[static_cast<std::size_t>(chosen)];
      cell = Shown2(cell + 0.02);
    }
  }
  return false;
}

}  // namespace controlchart::rchart
