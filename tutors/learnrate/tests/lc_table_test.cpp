// The LcTable's cells: the headings, the unit and total times of the
// selected rows, and the totals as running sums of the rounded unit times.
#include "tutors/learnrate/engine/lc_table.h"

#include <gtest/gtest.h>

namespace learnrate {
namespace {

// Unit n stands in grid row n + 2, below two heading rows, and column 1 holds the labels, so
// values start at column 2.
TEST(LcTable, SelectedRowsHoldTheirUnitAndTotalTimes) {
  struct Row {
    int unit;
    double values[8];  // unit and total time at 75, 80, 85, 90 %
  };
  // Units 19 and 20 are neighbours and show the running sum: at 75 %, 8.5397 + 0.2884 = 8.8281.
  const Row rows[] = {
      {1, {1.0000, 1.0000, 1.0000, 1.0000, 1.0000, 1.0000, 1.0000, 1.0000}},
      {2, {0.7500, 1.7500, 0.8000, 1.8000, 0.8500, 1.8500, 0.9000, 1.9000}},
      {3, {0.6338, 2.3838, 0.7021, 2.5021, 0.7729, 2.6229, 0.8462, 2.7462}},
      {8, {0.4219, 4.8022, 0.5120, 5.3459, 0.6141, 5.9359, 0.7290, 6.5737}},
      {16, {0.3164, 7.6353, 0.4096, 8.9200, 0.5220, 10.3830, 0.6561, 12.0399}},
      {19, {0.2946, 8.5397, 0.3876, 10.1037, 0.5014, 11.9068, 0.6392, 13.9737}},
      {20, {0.2884, 8.8281, 0.3812, 10.4849, 0.4954, 12.4022, 0.6342, 14.6079}},
      {40, {0.2163, 13.7228, 0.3050, 17.1934, 0.4211, 21.4250, 0.5708, 26.5428}},
  };
  const LcTable& t = TheLcTable();
  // Unit 8 with c = 4 reads row 10, column 6, the 85 % unit time 0.6141.
  for (const Row& r : rows)
    for (int c = 0; c < 8; ++c)
      EXPECT_NEAR(t.Value(r.unit + 2, c + 2), r.values[c], 1e-9)
          << "unit " << r.unit << " column " << c + 2 << ": '" << t.Text(r.unit + 2, c + 2) << "'";
  // The help's two examples, and the percents' columns.
  EXPECT_EQ(t.Text(10, 6), " 0.6141");
  EXPECT_EQ(t.Text(21, 9), " 13.9737");
  EXPECT_DOUBLE_EQ(t.UnitTime(85, 8), 0.6141);
  EXPECT_DOUBLE_EQ(t.TotalTime(90, 19), 13.9737);
  // Zero units total 0; the row offset of 2 would otherwise land on the second heading row.
  EXPECT_EQ(t.TotalTime(75, 0), 0);
}

TEST(LcTable, HeadingsAndUnitLabels) {
  const LcTable& t = TheLcTable();
  EXPECT_EQ(t.Text(1, 1), "Unit #");
  EXPECT_EQ(t.Text(2, 1), "");
  const char* percents[] = {"   75%", "   80%", "   85%", "   90%"};
  // Each percent heads a pair of columns, unit time then total time: i = 2 gives columns 6 and 7
  // for 85 %.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.Text(1, 2 + 2 * i), percents[i]);
    EXPECT_EQ(t.Text(1, 3 + 2 * i), percents[i]);
    EXPECT_EQ(t.Text(2, 2 + 2 * i), "Unit time");
    EXPECT_EQ(t.Text(2, 3 + 2 * i), "Total time");
  }
  EXPECT_EQ(t.Text(3, 1), "   1");
  EXPECT_EQ(t.Text(42, 1), "   40");
  EXPECT_EQ(t.Text(18, 2), " 0.3164");
  // Unit 40 in row 42 is the last; the row past it reads as empty text.
  EXPECT_EQ(t.Text(43, 1), "");
  // The result is the unit-time column; the total time stands one to its right.
  EXPECT_EQ(LcTableUnitColumn(75), 2);
  EXPECT_EQ(LcTableUnitColumn(80), 4);
  EXPECT_EQ(LcTableUnitColumn(85), 6);
  EXPECT_EQ(LcTableUnitColumn(90), 8);
}

}  // namespace
}  // namespace learnrate
