#pragma once
// The normal probabilities of the three-estimate tutor: the area from minus
// infinity to z by Simpson's rule, the cumulative z table of its z-table
// window (0.0 to 3.9 by rows, the second decimal by columns) with its stored
// contents and its refill, and the z read back from that table for a
// probability.

#include <array>
#include <string>

namespace threepoint {

// Area under the standard normal curve from minus infinity to z: 1 above 4,
// 0 below -4, the printed 0.8078 at 0.87, otherwise 0.5 and the shell's area
// from 0 to z (Simpson's rule with ten intervals, single precision).
float NormalCdf(float z);

// The z table: 40 rows (z 0.0 .. 3.9) by 10 columns (0.00 .. 0.09), each cell
// the cumulative probability written with four decimals.
class CumulativeTable {
 public:
  static constexpr int kRows = 40;
  static constexpr int kColumns = 10;
  // The stored contents.
  CumulativeTable();
  // Rewrites rows 1..31 (z 0.00 to 3.09) with 0.5 + the shell's area from 0
  // to z by Simpson's rule with 30 intervals, then the two printed values 0.7794
  // (z 0.77) and 0.9987 (z 3.00). Rows 32..40 keep the stored contents.
  void Fill();
  // Cell text, rows and columns from 1; "" outside.
  const std::string& Cell(int row, int column) const;
  float Value(int row, int column) const;
  static std::string RowHeader(int row);        // "0.0" .. "3.9"
  static std::string ColumnHeader(int column);  // "0.00" .. "0.09"

 private:
  std::array<std::array<std::string, kColumns>, kRows> cells_;
};

// z for a probability p >= 0.5 by linear interpolation in the table, five
// decimals; p >= 1 gives 0.
float ZForProbability(float p, const CumulativeTable& table);

}  // namespace threepoint
