// The demonstration's fixed example worked out by the tutor's own routines:
// the activities' and the paths' figures its tables show, and the tables of
// the pages as the grid receives them.
#include "tutors/network/threepoint/demo/demo_example.h"

#include <gtest/gtest.h>

#include "platform/forms/language/format.h"

namespace threepoint::demo {
namespace {

// Compares figures as text with three decimals, the way the student reads them, so float noise
// beyond that does not matter.
std::string Three(float v) { return forms::Format(v, "0.000"); }

// Checks each activity against figures that can be worked by hand. For A, 8-10-13 gives (8 + 4 x
// 10 + 13) / 6 = 10.167, and the variance is ((13 - 8) / 6) squared = 0.694. The counts are
// asserted first, because the loop indexes eight entries.
TEST(DemoExample, ActivityFiguresAreThoseTheTablesShow) {
  const GeneratedProblem& p = DemoProblem();
  const network::Network& net = p.network();
  ASSERT_EQ(net.nodeCount, 8);
  ASSERT_EQ(net.activityCount, 8);
  struct Row {
    const char* name;
    const char* estimates;
    const char* time;
    const char* variance;
  };
  const Row rows[] = {{"A", "8-10-13", "10.167", "0.694"},  {"B", "6-9-12", "9.000", "1.000"},
                      {"C", "7-10-11", "9.667", "0.444"},   {"D", "9-13-15", "12.667", "1.000"},
                      {"E", "7-12-14", "11.500", "1.361"},  {"F", "5-9-13", "9.000", "1.778"},
                      {"G", "10-13-15", "12.833", "0.694"}, {"H", "12-15-17", "14.833", "0.694"}};
  for (int i = 0; i < 8; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    EXPECT_EQ(a.name, rows[i].name);
    EXPECT_EQ(EstimatesText(a), rows[i].estimates);
    EXPECT_EQ(Three(a.time), rows[i].time) << a.name;
    EXPECT_EQ(Three(p.variances[static_cast<std::size_t>(i)]), rows[i].variance) << a.name;
  }
}

// Checks the sums along both chains and what follows from them at 46 weeks. For aceg the time is
// 10.167 + 9.667 + 11.500 + 12.833 = 44.167 and z is (46 - 44.167) / 1.787 = 1.026.
TEST(DemoExample, PathFiguresAtTheSpecifiedTime) {
  const GeneratedProblem& p = DemoProblem();
  ASSERT_EQ(p.paths.count, 2);
  struct Row {
    const char* letters;
    const char* time;
    const char* variance;
    const char* deviation;
    const char* z;
    const char* probability;
  };
  // Two figures depend on where rounding happens. The variance 3.193 is the sum of the
  // three-decimal variances 0.694 + 0.444 + 1.361 + 0.694; the unrounded sum, 115 / 36, would read
  // 3.194. The probability 0.8485 is the normal table's value for z = 1.03, not for 1.026, and
  // likewise 0.5948 belongs to 0.24.
  const Row rows[] = {{"aceg", "44.167", "3.193", "1.787", "1.026", "0.8485"},
                      {"bdfh", "45.500", "4.472", "2.115", "0.236", "0.5948"}};
  for (int j = 0; j < 2; ++j) {
    const auto js = static_cast<std::size_t>(j);
    EXPECT_EQ(p.paths.letters[js], rows[j].letters);
    EXPECT_EQ(Three(p.paths.times[js]), rows[j].time);
    EXPECT_EQ(Three(p.paths.variances[js]), rows[j].variance);
    EXPECT_EQ(Three(p.deviations[js]), rows[j].deviation);
    EXPECT_EQ(Three(DemoPathZ(j)), rows[j].z);
    EXPECT_EQ(forms::Format(p.probability[js], "0.0000"), rows[j].probability);
  }
  EXPECT_EQ(p.specifiedTime, 46);
  // bdfh is critical because its 45.500 weeks exceed the 44.167 of aceg.
  EXPECT_EQ(p.criticalPath, "bdfh");
}

// Starts from a drawing that already holds a node numbered 9, so a load that merely appended would
// fail the count of eight.
TEST(DemoExample, TheNetworkAsTheDrawingHoldsIt) {
  network::Network drawing;
  drawing.appendNode({9, 1, 1, 0});  // whatever was drawn before goes
  LoadDemoNetwork(drawing);
  ASSERT_EQ(drawing.nodeCount, 8);
  const int selected[] = {1, 0, 1, 0, 1, 1, 0, 1};
  const int xs[] = {50, 100, 100, 150, 150, 200, 200, 250};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(drawing.nodes[static_cast<std::size_t>(i)].number, i + 1);
    EXPECT_EQ(drawing.nodes[static_cast<std::size_t>(i)].x, xs[i]);
    EXPECT_EQ(drawing.nodes[static_cast<std::size_t>(i)].selected, selected[i]);
  }
  // Activities name their ends by node number, counted from 1: the last one, at index 7, runs from
  // node 7 to node 8.
  EXPECT_EQ(drawing.activities[7].from, 7);
  EXPECT_EQ(drawing.activities[7].to, 8);
}

// Each page's table: headings, the row of the first activity or path, and
// which cells are the figures the page asks about.
TEST(DemoExample, ThePagesTables) {
  // `row1` and `row5` count from 1 and are rows[0] and rows[4] of the table. With four activities
  // to a path, row 5 is where the second path begins. `asked1` marks the highlighted cells of row
  // 1.
  struct Case {
    int page;
    std::size_t columns;
    std::vector<std::string> row1;
    std::vector<bool> asked1;
    std::vector<std::string> row5;
  };
  // Pages 4 and 5 carry the same seven columns in a different order, so the highlighted path time
  // moves from the fifth column to the third.
  const Case cases[] = {
      {2,
       5,
       {"a", "c", "8-10-13", "10.167", "0.694"},
       {0, 0, 0, 1, 1},
       {"e", "g", "7-12-14", "11.500", "1.361"}},
      {4,
       7,
       {"aceg", "a", "8-10-13", "10.167", "44.167", "0.694", "3.193"},
       {0, 0, 0, 0, 1, 0, 1},
       {"bdfh", "b", "6-9-12", "9.000", "45.500", "1.000", "4.472"}},
      {5,
       7,
       {"aceg", "a", "44.167", "8-10-13", "10.167", "0.694", "3.193"},
       {0, 0, 1, 0, 0, 0, 1},
       {"bdfh", "b", "45.500", "6-9-12", "9.000", "1.000", "4.472"}},
      {6,
       10,
       {"aceg", "a", "8-10-13", "10.167", "0.694", "44.167", "3.193", "1.787", "1.026", "0.8485"},
       {0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
       {"bdfh", "b", "6-9-12", "9.000", "1.000", "45.500", "4.472", "2.115", "0.236", "0.5948"}}};
  for (const Case& c : cases) {
    const DemoTable t = FillDemoTable(c.page);
    // The sizes are asserted before the cells are read, since the loop indexes rows 0 and 4
    // directly.
    ASSERT_EQ(t.headings.size(), c.columns) << c.page;
    ASSERT_EQ(t.rows.size(), 8u) << c.page;
    for (std::size_t k = 0; k < c.columns; ++k) {
      EXPECT_EQ(t.rows[0][k].text, c.row1[k]) << c.page << " col " << k;
      EXPECT_EQ(t.rows[0][k].highlighted, c.asked1[k]) << c.page << " col " << k;
      EXPECT_EQ(t.rows[4][k].text, c.row5[k]) << c.page << " col " << k;
    }
    // On the path pages the first column names a path in the first of its rows, so the second row
    // is blank there. Page 2 has an activity name in that place and is left out.
    if (c.page != 2) {
      EXPECT_EQ(t.rows[1][0].text, "") << "the path is named once";
    }
  }
  EXPECT_EQ(FillDemoTable(6).fixedColumns, 2);
  // The last activity, h, has no successor, and its "Precedes" cell reads "end".
  EXPECT_EQ(FillDemoTable(2).rows[7][1].text, "end");
}

}  // namespace
}  // namespace threepoint::demo
