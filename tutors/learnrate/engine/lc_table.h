#pragma once
// The LcTable: for units 1 to 40 and the learning curve percents 75, 80, 85
// and 90, the unit time of each unit and the total time of all units up to
// it, both as multiples of the first unit's time. The cells are kept as the
// grid shows them (nine columns, two heading rows); the tutor reads its
// numbers back from these texts, so that every answer agrees with what the
// student reads in the table.

#include <array>
#include <string>

namespace learnrate {

inline constexpr int kTableColumns = 9;
inline constexpr int kTableRows = 42;
inline constexpr int kTableUnits = 40;
inline constexpr int kLearningPercents[4] = {75, 80, 85, 90};

class LcTable {
 public:
  // Computes every cell: u(k) = k to the power ln(L)/ln 2 rounded to four
  // decimals, the total the running sum of the rounded unit times, rounded
  // again after each addition.
  LcTable();

  // The cell's text (row 1..42, column 1..9); empty outside the grid.
  const std::string& Text(int row, int col) const;
  // The cell's text read as a number (the leading blank allowed).
  double Value(int row, int col) const;

  // U(u) and T(u) of the percent: the unit time of unit u and the total of units 1..u.
  double UnitTime(int percent, int unit) const;
  double TotalTime(int percent, int unit) const;

 private:
  std::array<std::array<std::string, kTableColumns + 1>, kTableRows + 1> cells_{};
};

// The table's unit-time column of a learning curve percent: 75 gives 2, 80
// gives 4, 85 gives 6, 90 gives 8 (0 for any other); its total-time column is
// the next one.
int LcTableUnitColumn(int percent);

// The one table of the program.
const LcTable& TheLcTable();

}  // namespace learnrate
