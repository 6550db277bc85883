// "Clear" in the typed steps: the answer columns of the step are emptied in
// every row, the other columns keep their texts, and the first cleared
// column's row 1 becomes the active cell; other steps leave the grid alone.
#include "tutors/network/threepoint/engine/answer_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace threepoint {
namespace {

TEST(ThreePointGrid, ClearEmptiesTheAnswerColumnsOfTheStep) {
  struct Case {
    int step;
    std::set<int> cleared;  // empty: nothing cleared, Clear does nothing
  };
  const Case cases[] = {{2, {4, 5}}, {4, {5, 7}}, {6, {8, 9, 10}}, {3, {}}, {5, {}}, {7, {}}};
  for (const Case& c : cases) {
    AnswerGrid grid;
    grid.resize(10, 4);
    for (int col = 1; col <= 10; ++col)
      for (int row = 0; row <= 4; ++row)
        grid.at(col, row).text = std::to_string(col) + "," + std::to_string(row);
    grid.activeCol = 3;
    grid.activeRow = 4;
    EXPECT_EQ(ClearAnswerColumns(grid, c.step), !c.cleared.empty()) << c.step;
    for (int col = 1; col <= 10; ++col) {
      // The headings stay; the rows of a cleared column are empty.
      EXPECT_EQ(grid.text(col, 0), std::to_string(col) + ",0") << c.step;
      for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid.text(col, row).empty(), c.cleared.count(col) == 1)
            << "step " << c.step << " cell " << col << "," << row;
    }
    EXPECT_EQ(grid.activeCol, c.cleared.empty() ? 3 : *c.cleared.begin()) << c.step;
    EXPECT_EQ(grid.activeRow, c.cleared.empty() ? 4 : 1) << c.step;
  }
}

}  // namespace
}  // namespace threepoint
