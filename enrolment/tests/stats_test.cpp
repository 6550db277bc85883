// The normal and t table look-ups against their published values.
#include "enrolment/src/stats.h"

#include <gtest/gtest.h>

namespace stats_test {

using namespace ledger;

TEST(Stats, NormalTableRows) {
  struct Row {
    int index;
    double area;
  };
  // The index is z in hundredths, so row 196 holds the area for 1.96.
  for (Row row : {Row{0, 0.0}, Row{100, 0.3413}, Row{196, 0.4750}, Row{200, 0.4772},
                  Row{99, 0.3389}, Row{300, 0.49865}, Row{304, 0.49886}, Row{308, 0.499},
                  Row{309, 0.499}, Row{164, 0.4495}, Row{258, 0.4951}})
    EXPECT_DOUBLE_EQ(normal_table(row.index), row.area) << row.index;
  for (int i = 1; i < kNormalTableSize; ++i) EXPECT_GE(normal_table(i), normal_table(i - 1)) << i;
}

TEST(Stats, CumNormal) {
  EXPECT_DOUBLE_EQ(cum_normal(1.0), 0.3413);
  // The sign is dropped: the area runs from the middle to the distance of z. Past the last row the
  // largest area, 0.499, is given.
  EXPECT_DOUBLE_EQ(cum_normal(-1.0), 0.3413);
  EXPECT_DOUBLE_EQ(cum_normal(5.0), 0.499);
  EXPECT_DOUBLE_EQ(cum_normal(1.955), 0.4750);  // rounds half up to 1.96
  EXPECT_DOUBLE_EQ(cum_normal(0.0), 0.0);
}

TEST(Stats, FindZ) {
  struct Row {
    double area;
    double z;
  };
  // An area between two rows takes the lower one: 0.34 lies between 0.3389 and 0.3413 and gives
  // 0.99. Of the equal areas at 308 and 309 the first wins, hence 3.08.
  for (Row row : {Row{0.475, 1.96}, Row{0.3413, 1.0}, Row{0.34, 0.99}, Row{-0.2, 0.0},
                  Row{0.499, 3.08}, Row{0.4999, 3.09}, Row{0.0, 0.0}, Row{0.4772, 2.0}})
    EXPECT_DOUBLE_EQ(find_Z(row.area), row.z) << row.area;
}

TEST(Stats, FindT) {
  struct Row {
    int df;
    double p;
    double t;
  };
  // The result -1.0 marks a pair without an entry. There is no rounding to a neighbour: 30 degrees
  // of freedom are found, 31 are not.
  for (Row row :
       {Row{10, 0.05, 1.812}, Row{40, 0.025, 2.021}, Row{2, 0.05, -1.0}, Row{10, 0.20, -1.0},
        Row{3, 0.10, 1.638}, Row{3, 0.005, 5.841}, Row{30, 0.01, 2.457}, Row{120, 0.005, 2.617},
        Row{60, 0.05, 1.671}, Row{31, 0.05, -1.0}, Row{120, 0.10, 1.289}})
    EXPECT_DOUBLE_EQ(find_t(row.df, row.p), row.t) << row.df << " " << row.p;
}

}  // namespace stats_test
