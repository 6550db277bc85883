/*
 * Builds the answer grids as plain data from a generated problem, then clears them, solves them or
 * finds one value in them. Grid rows and columns count from 1, with row 0 for headings, while the
 * problem's arrays count from 0, so indexes shift by one between the two. In a path grid every
 * path takes a block of rows, one per letter, and its name and path values stand in the block's
 * first row. PathBlockRow computes that row from the path lengths, whereas WriteGridSolution finds
 * it by the text in column 1, so that column must be filled first.
 */
#include "tutors/network/threepoint/engine/answer_grid.h"

#include <algorithm>

#include "platform/forms/language/format.h"
#include "tutors/network/threepoint/engine/problem_tables.h"

namespace threepoint {

namespace {

std::string F3(double v) { return forms::Format(v, "0.000"); }

const network::NetActivity& Activity(const GeneratedProblem& p, int i) {
  return p.network().activities[static_cast<std::size_t>(i)];
}

std::size_t GridSlot(int i) { return static_cast<std::size_t>(i); }

// The problem activity of a path letter (the dummy never matches).
int LetterIndex(const GeneratedProblem& p, char letter) {
  // Callers pass an upper-case letter; -1 tells PathGrid to leave the activity's cells empty.
  const int i = p.network().activityIndexExact(std::string(1, letter));
  if (i < 0 || network::IsDummyName(Activity(p, i).name)) return -1;
  return i;
}

}  // namespace

// Replaces every cell, so earlier texts, colours and locks are lost, while the active cell stays
// as it was. One extra row and column are stored for index 0: 5 columns and 8 rows make 9 by 6
// cells.
void AnswerGrid::resize(int columns, int rowCount) {
  cols = columns;
  rows = rowCount;
  visibleCols = columns;
  cells.assign(GridSlot(rowCount + 1), std::vector<GridCell>(GridSlot(columns + 1)));
  widths.assign(GridSlot(columns + 1), 8);
}

// Takes the column first although storage is by row. The position must lie inside the grid; text()
// is the read that accepts any position and returns an empty string outside.
GridCell& AnswerGrid::at(int col, int row) { return cells[GridSlot(row)][GridSlot(col)]; }
const GridCell& AnswerGrid::at(int col, int row) const {
  return cells[GridSlot(row)][GridSlot(col)];
}

std::string AnswerGrid::text(int col, int row) const {
  if (col < 0 || col > cols || row < 0 || row > rows) return {};
  return at(col, row).text;
}

// A negative col2 or row2 means the last column or row. The range is clipped to start at 1, so
// headings are never touched, and passing false opens the cells again.
void AnswerGrid::lock(int col1, int row1, int col2, int row2, bool locked) {
  if (col2 < 0) col2 = cols;
  if (row2 < 0) row2 = rows;
  for (int r = std::max(row1, 1); r <= std::min(row2, rows); ++r)
    for (int c = std::max(col1, 1); c <= std::min(col2, cols); ++c) at(c, r).locked = locked;
}

int AnswerGrid::rowOf(const std::string& letters) const {
  for (int r = 1; r <= rows; ++r)
    if (network::ToLower(forms::Trim(text(1, r))) == network::ToLower(letters)) return r;
  return -1;
}

AnswerGrid DrawingStepGrid(const GeneratedProblem& problem) {
  const TableRows table = ProblemTable(problem, 1, false);
  AnswerGrid g;
  // The table's row 0 holds the headings, so the grid has one row fewer than the table.
  g.resize(2, static_cast<int>(table.size()) - 1);
  for (int r = 0; r <= g.rows; ++r)
    for (int c = 1; c <= 2; ++c) g.at(c, r).text = table[GridSlot(r)][GridSlot(c - 1)];
  g.lock(1, 1, -1, -1, true);
  return g;
}

AnswerGrid ActivityGrid(const GeneratedProblem& problem) {
  const TableRows table = ProblemTable(problem, 2, true);
  AnswerGrid g;
  g.resize(5, static_cast<int>(table.size()) - 1);
  const char* headings[] = {"", "Activity", "Precedes", "O-M-P", "Exp. Time", "Variance"};
  for (int c = 1; c <= 5; ++c) {
    g.at(c, 0).text = headings[c];
    g.widths[GridSlot(c)] = c <= 2 ? 8 : 10;
  }
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= 3; ++c) g.at(c, r).text = table[GridSlot(r)][GridSlot(c - 1)];
  // Only the given columns are locked; 4 and 5 keep the unlocked default for the answers.
  g.lock(1, 1, 3, -1, true);
  g.activeCol = 4;
  return g;
}

// Adds up the lengths of the paths before this one: with paths of 3, 4 and 2 letters the blocks
// start at rows 1, 4 and 8.
int PathBlockRow(const GeneratedProblem& problem, int path) {
  int row = 1;
  for (int j = 0; j < path && j < problem.paths.count; ++j)
    row += static_cast<int>(problem.paths.letters[GridSlot(j)].size());
  return row;
}

std::string JoinedPath(const std::string& letters) {
  std::string out;
  for (char c : letters) {
    if (!out.empty()) out += '-';
    out += c;
  }
  return out;
}

// The order of the locks matters: everything is locked, the answer columns are opened, and the
// loop then locks them again below each block's first row, so that a path takes one answer per
// column.
AnswerGrid PathGrid(const GeneratedProblem& problem, int step, int layout) {
  AnswerGrid g;
  int rows = 0;
  for (int j = 0; j < problem.paths.count; ++j)
    rows += static_cast<int>(problem.paths.letters[GridSlot(j)].size());
  g.resize(step == 4 ? 7 : 10, rows);
  static const char* kHeadings[3][8] = {
      {"", "Path", "Activity", "O--M--P", "ETime (Act)", "ETime (Path)", "Var (Act)", "Var (Path)"},
      {"", "Path", "Activity", "ETime (Path)", "O--M--P", "ETime (Act)", "Var (Act)", "Var (Path)"},
      {"", "Path", "Activity", "O--M--P", "ETime (Act)", "Var (Act)", "ETime (Path)",
       "Var (Path)"}};
  // Keeps the heading lookup inside its three rows for any layout number.
  const int l = std::clamp(layout, 0, 2);
  for (int c = 1; c <= 7; ++c) {
    g.at(c, 0).text = kHeadings[l][c];
    g.widths[GridSlot(c)] = c <= 2 ? 8 : 10;
  }
  if (g.cols == 10) {
    g.at(8, 0).text = "Std Dev(Path)";
    g.at(9, 0).text = "Z(Path)";
    g.at(10, 0).text = "Prob";
    g.widths[8] = 13;
    g.widths[9] = 7;
    g.widths[10] = 7;
  }
  g.lock(1, 1, -1, -1, true);
  if (step == 4) {
    g.lock(7, 1, 7, -1, false);
    g.lock(5, 1, 5, -1, false);
  } else {
    g.lock(8, 1, 10, -1, false);
  }
  for (int j = 0; j < problem.paths.count; ++j) {
    const std::string& letters = problem.paths.letters[GridSlot(j)];
    const int first = PathBlockRow(problem, j);
    g.at(1, first).text = letters;
    for (std::size_t k = 0; k < letters.size(); ++k) {
      const int r = first + static_cast<int>(k);
      // The lookup gets the letter in upper case, while the cell below shows it as the path spells
      // it.
      const int a = LetterIndex(problem, network::ToUpper(std::string(1, letters[k]))[0]);
      g.at(2, r).text = std::string(1, letters[k]);
      if (a >= 0) {
        const std::string omp = OmpText(problem, a);
        const std::string time = F3(Activity(problem, a).time);
        const std::string variance = F3(problem.variances[GridSlot(a)]);
        if (l == 1) {
          g.at(4, r).text = omp;
          g.at(5, r).text = time;
          g.at(6, r).text = variance;
        } else if (l == 0) {
          g.at(3, r).text = omp;
          g.at(4, r).text = time;
          g.at(6, r).text = variance;
          if (k > 0) g.at(5, r).locked = true;
        } else {
          g.at(3, r).text = omp;
          g.at(4, r).text = time;
          g.at(5, r).text = variance;
        }
      }
      // Step 6 works from the path's time and variance, so they are shown as given values in the
      // block's first row.
      if (l == 2 && step == 6 && k == 0) {
        g.at(6, r).text = F3(problem.paths.times[GridSlot(j)]);
        g.at(7, r).text = F3(problem.paths.variances[GridSlot(j)]);
      }
      if (k > 0)
        for (int c = 7; c <= g.cols; ++c) g.at(c, r).locked = true;
    }
  }
  g.activeCol = step == 4 ? 5 : 8;
  return g;
}

void WriteGridSolution(AnswerGrid& g, const GeneratedProblem& problem, int step, int layout) {
  // Positions outside the grid are ignored, so columns 8 to 10 written to a seven-column grid
  // change nothing.
  auto red = [&](int col, int row, const std::string& text) {
    if (row < 1 || row > g.rows || col < 1 || col > g.cols) return;
    g.at(col, row).text = text;
    g.at(col, row).colour = kRed;
  };
  if (step == 2) {
    for (int r = 1; r <= g.rows; ++r) {
      // The activity is found by the row's own letter, so the result doesn't depend on the order
      // of the rows.
      const int a =
          problem.network().activityIndexExact(network::ToUpper(forms::Trim(g.text(1, r))));
      if (a < 0) continue;
      red(4, r, F3(Activity(problem, a).time));
      red(5, r, F3(problem.variances[GridSlot(a)]));
    }
    return;
  }
  for (int j = 0; j < problem.paths.count; ++j) {
    const int r = g.rowOf(problem.paths.letters[GridSlot(j)]);
    if (r < 0) continue;
    if (step == 4) {
      // The path time stands in column 3 in layout 1 and in column 5 in layout 0.
      red(layout == 1 ? 3 : 5, r, F3(problem.paths.times[GridSlot(j)]));
      red(7, r, F3(problem.paths.variances[GridSlot(j)]));
    } else {
      red(8, r, F3(problem.deviations[GridSlot(j)]));
      red(9, r, forms::Format(problem.z[GridSlot(j)], "0.00"));
      red(10, r, forms::Format(problem.probability[GridSlot(j)], "0.0000"));
    }
  }
  if (step == 6) {
    g.activeCol = 10;
    g.activeRow = 1;
  }
}

// Empties the text only; each cell keeps its colour and lock.
bool ClearAnswerColumns(AnswerGrid& grid, int step) {
  std::vector<int> columns;
  if (step == 2) columns = {4, 5};
  if (step == 4) columns = {5, 7};
  if (step == 6) columns = {8, 9, 10};
  if (columns.empty()) return false;
  for (int col : columns)
    if (col <= grid.cols)
      for (int row = 1; row <= grid.rows; ++row) grid.at(col, row).text.clear();
  grid.activeCol = columns.front();
  grid.activeRow = 1;
  return true;
}

// Items and parts count from 1. Step 6, part 2, item 2 reads z[1], column 9 and the first row of
// the second path's block, written with two decimals. For a step without typed values the result
// stays 0 at column 0, row 0.
ItemValue CorrectItemValue(const GeneratedProblem& problem, const AnswerGrid& grid, int step,
                           int part, int item) {
  ItemValue v;
  const std::size_t path = GridSlot(std::max(item - 1, 0));
  if (step == 2) {
    const std::string letter(1, static_cast<char>('a' + item - 1));
    const int a = problem.network().activityIndexExact(network::ToUpper(letter));
    if (a >= 0) v.value = part == 1 ? Activity(problem, a).time : problem.variances[GridSlot(a)];
    v.col = part == 1 ? 4 : 5;
    v.row = grid.rowOf(letter);
    // Falls back to the item number as the row when column 1 doesn't hold the letter.
    if (v.row < 0) v.row = item;
  } else if (step == 4) {
    v.value = part == 1 ? problem.paths.times[path] : problem.paths.variances[path];
    v.col = part == 1 ? 5 : 7;
    v.row = PathBlockRow(problem, item - 1);
  } else if (step == 6) {
    v.value = part == 1   ? problem.deviations[path]
              : part == 2 ? problem.z[path]
                          : problem.probability[path];
    v.col = 7 + part;
    v.row = PathBlockRow(problem, item - 1);
  }
  v.text = forms::Format(v.value, step == 6 && part == 2   ? "0.00"
                                  : step == 6 && part == 3 ? "0.0000"
                                                           : "0.000");
  return v;
}

}  // namespace threepoint
