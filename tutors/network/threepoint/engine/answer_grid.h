#pragma once
// The work area's answer grid as data: the activity grid of steps 1 and 2,
// the path grid of steps 4 to 6 in its three column orders, the solutions
// written in red, and the place and text of one item's correct value. The
// window copies the grid into its spreadsheet control.

#include <string>
#include <vector>

#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint {

// Palette colours the grid uses.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kRed = 12;

struct GridCell {
  std::string text;
  int colour = kBlack;
  bool locked = false;
};

struct AnswerGrid {
  int cols = 0;  // columns 1..cols
  int rows = 0;  // rows 1..rows; row 0 holds the headings
  int visibleCols = 0;
  std::vector<std::vector<GridCell>> cells;  // [row][col], both from 0
  std::vector<double> widths;                // by column, in characters (before the factor)
  int activeCol = 1, activeRow = 1;

  void resize(int columns, int rowCount);
  GridCell& at(int col, int row);
  const GridCell& at(int col, int row) const;
  std::string text(int col, int row) const;
  void lock(int col1, int row1, int col2, int row2, bool locked);
  // The first row whose column 1 (trimmed, lower case) equals `letters`, else -1.
  int rowOf(const std::string& letters) const;
};

// Step 1: "Activity" and "Precedes" of each lettered activity.
AnswerGrid DrawingStepGrid(const GeneratedProblem& problem);
// Step 2: one row per lettered activity (the dummy too when the problem has
// one) with its precedes and O-M-P texts; columns 4 and 5 open for the answers.
AnswerGrid ActivityGrid(const GeneratedProblem& problem);
// The path grid of step 4 (layout 0), 5 (layout 1) or 6 (layout 2).
AnswerGrid PathGrid(const GeneratedProblem& problem, int step, int layout);
// The whole solution of step 2, 4 or 6 written in red.
void WriteGridSolution(AnswerGrid& grid, const GeneratedProblem& problem, int step, int layout);

// "Clear" of steps 2, 4 and 6: the columns of the values asked (step 2
// expected time and variance, 4 and 5; step 4 path time and variance, 5 and
// 7; step 6 standard deviation, Z and probability, 8 to 10) emptied from row
// 1 to the last, and row 1 of the first of them made the active cell. False,
// the grid unchanged, in the other steps.
bool ClearAnswerColumns(AnswerGrid& grid, int step);

// The first row of path `path` (0-based) in the path grid.
int PathBlockRow(const GeneratedProblem& problem, int path);
// A path's letters joined by "-" (the question panel's label).
std::string JoinedPath(const std::string& letters);

// The correct value of an item as the tutor writes it (3 decimals, Z 2,
// probability 4) and its cell: step 2 `part` 1 expected time, 2 variance of
// activity `item` (1 = a); step 4 of path `item`; step 6 part 1 standard
// deviation, 2 Z, 3 probability of path `item`.
struct ItemValue {
  double value = 0;
  std::string text;
  int col = 0, row = 0;
};
ItemValue CorrectItemValue(const GeneratedProblem& problem, const AnswerGrid& grid, int step,
                           int part, int item);

}  // namespace threepoint
