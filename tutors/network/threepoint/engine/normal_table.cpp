/*
 * Converts z to a cumulative probability and back. NormalCdf computes directly, while
 * CumulativeTable keeps its values as four-decimal text, which ZForProbability reads back as
 * numbers. Its result therefore follows the table's current contents, which Fill changes in rows 1
 * to 31.
 */
#include "tutors/network/threepoint/engine/normal_table.h"

#include <cmath>
#include <cstdio>

#include "platform/forms/language/format.h"
#include "shell/stats/normal_area.h"

namespace threepoint {

namespace {

std::string FourDecimals(double value) { return forms::Format(value, "0.0000"); }

// Stored cells that differ from the rounded probability, as the printed table has them.
struct StoredException {
  // z times 100, so 125 is z 1.25, in row 13, column 6.
  int hundredths;
  const char* text;
};
constexpr StoredException kStoredExceptions[] = {
    {4, "0.5159"},   {71, "0.7612"},  {74, "0.7703"},  {87, "0.8079"},  {125, "0.8943"},
    {158, "0.9430"}, {198, "0.9762"}, {231, "0.9895"}, {243, "0.9924"}, {246, "0.9930"},
    {254, "0.9944"}, {264, "0.9958"}, {339, "0.9996"}};

}  // namespace

float NormalCdf(float z) {
  // Exactly 4 and -4 still go through the area calculation.
  if (z > 4) return 1;
  if (z < -4) return 0;
  if (z == 0.87f) return 0.8078f;
  return 0.5f + shell::NormalAreaToZ(z);
}

CumulativeTable::CumulativeTable() {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int hundredths = 10 * r + c;
      std::string text =
          r == kRows - 1 ? std::string("1.0000")
                         : FourDecimals(0.5 * std::erfc(-(hundredths / 100.0) / std::sqrt(2.0)));
      for (const auto& e : kStoredExceptions)
        if (e.hundredths == hundredths) text = e.text;
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = text;
    }
}

void CumulativeTable::Fill() {
  float z = 0;
  for (int step = 0; step < 310; ++step, z += 0.01f) {
    // Repeated addition makes z drift slightly, so row and column both come from rounded values:
    // 0.77 gives row 8, column 8.
    const int row = static_cast<int>(std::nearbyint(z * 100)) / 10 + 1;
    const std::string written = forms::Format(z, "0.00");
    const int column = (written.back() - '0') + 1;
    if (row < 1 || row > 31 || column < 1 || column > kColumns) continue;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
        FourDecimals(0.5 + shell::NormalAreaToZ(z, 30));
  }
  // Set after the loop, which would otherwise overwrite them.
  cells_[7][7] = "0.7794";
  cells_[30][0] = "0.9987";
}

const std::string& CumulativeTable::Cell(int row, int column) const {
  static const std::string none;
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return none;
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

float CumulativeTable::Value(int row, int column) const {
  return static_cast<float>(forms::Val(Cell(row, column)));
}

std::string CumulativeTable::RowHeader(int row) { return forms::Format((row - 1) / 10.0, "0.0"); }

std::string CumulativeTable::ColumnHeader(int column) {
  return forms::Format((column - 1) / 100.0, "0.00");
}

// Finds the first cell above p and interpolates back from it. For p 0.85 in the stored table, row
// 12 (0.8643) is the first above, so row 11 is searched; 0.8508 at z 1.04 follows 0.8485, giving
// 1.04 - 0.0008 * 0.01 / 0.0023, about 1.0365.
float ZForProbability(float p, const CumulativeTable& table) {
  if (p >= 1) return 0;
  int i = 1;
  while (i <= CumulativeTable::kRows && !(table.Value(i, 1) > p)) ++i;
  if (i > CumulativeTable::kRows) i = CumulativeTable::kRows;
  const int c = i - 1 < 1 ? 1 : i - 1;
  int j = 1;
  while (j <= CumulativeTable::kColumns && !(table.Value(c, j) > p)) ++j;
  float u = 0, l = 0;
  if (j == 1) {
    u = table.Value(c, 1);
    l = c > 1 ? table.Value(c - 1, 10) : 0.5f;
  } else if (j <= CumulativeTable::kColumns) {
    u = table.Value(c, j);
    l = table.Value(c, j - 1);
  } else {
    // p lies between this row's last cell and the next row's first; j is then 11 and adds the full
    // 0.10.
    u = table.Value(i, 1);
    l = table.Value(c, 10);
  }
  const float spread = u - l;
  const double z = (c - 1) * 0.1 + (j - 1) * 0.01 - (spread != 0 ? (u - p) * 0.01 / spread : 0.0);
  return forms::FormatToSingle(z, "0.00000");
}

}  // namespace threepoint
