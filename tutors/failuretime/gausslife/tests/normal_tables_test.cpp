// The three standard normal tables as the table window fills them, and the
// cell a table-reading explanation points to.
#include "tutors/failuretime/gausslife/normal_tables.h"

#include <gtest/gtest.h>

#include "tutors/failuretime/gausslife/area_lookup.h"

namespace gausslife_tables_test {

using namespace gausslife;

// Kind 1 holds the area below a positive z, kind 2 the area from 0 to z, and kind 3 the area below
// a negative z. At 1.67 they agree: 0.9525, less 0.5 is 0.4525, and 1 - 0.9525 is 0.0475. Rows and
// columns count from 1, so 1.6 is row 17 and the hundredths digit 7 is column 8; kind 3 runs from
// -3.0 in row 1 to -0.0 in row 31, which puts -1.6 in row 15.
TEST(NormalTables, CellsOfTheThreeKinds) {
  const struct {
    int kind, row, column;
    const char* label;
    const char* cell;
  } cases[] = {
      {1, 1, 1, "0.0", "0.5000"},  {2, 1, 1, "0.0", "0.0000"},   {3, 31, 1, "-0.0", "0.5000"},
      {1, 17, 8, "1.6", "0.9525"}, {2, 17, 8, "1.6", "0.4525"},  {3, 15, 8, "-1.6", "0.0475"},
      {2, 11, 1, "1.0", "0.3413"}, {2, 31, 10, "3.0", "0.4990"}, {3, 1, 10, "-3.0", "0.0010"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalTableRowLabel(c.kind, c.row), c.label) << c.kind << " " << c.row;
    EXPECT_EQ(NormalTableCell(c.kind, c.row, c.column), c.cell)
        << c.kind << " " << c.row << " " << c.column;
  }
  EXPECT_EQ(NormalTableColumnLabel(1), "0.00");
  EXPECT_EQ(NormalTableColumnLabel(10), "0.09");
  // Every cell of every kind is filled with an area.
  for (int kind = 1; kind <= 3; ++kind)
    for (int r = 1; r <= kTableRows; ++r)
      for (int c = 1; c <= kTableColumns; ++c)
        EXPECT_EQ(NormalTableCell(kind, r, c).size(), 6u) << kind << r << c;
}

// The z text is split after its first decimal: "1.67" gives row value "1.6" and column value
// ".07". Working from text keeps the sign of "-0.00", which must point to the "-0.0" row at the
// foot of kind 3.
TEST(NormalTables, ALookUpPointsAtItsRowAndColumn) {
  const struct {
    const char* z;
    int kind;
    const char* rowValue;
    const char* columnValue;
    int row, column;
  } cases[] = {{"1.67", 1, "1.6", ".07", 17, 8},
               {"1.67", 2, "1.6", ".07", 17, 8},
               {"-1.67", 3, "-1.6", ".07", 15, 8},
               {"0.75", 2, "0.7", ".05", 8, 6},
               {"-0.00", 3, "-0.0", ".00", 31, 1}};
  for (const auto& c : cases) {
    const TableLookup l = LookUpZ(c.z, c.kind);
    EXPECT_EQ(l.rowValue, c.rowValue) << c.z;
    EXPECT_EQ(l.columnValue, c.columnValue) << c.z;
    EXPECT_EQ(l.row, c.row) << c.z;
    EXPECT_EQ(l.column, c.column) << c.z;
  }
}

}  // namespace gausslife_tables_test

namespace gausslife_lookup_test {

using namespace gausslife;

// The rows of the look-up page: the question's region made of table areas.
TEST(AreaLookup, RegionsBecomeTheAreasEachTableLists) {
  // Tables are numbered from 0 here, one less than the kinds above: 0 lists areas below a positive
  // z, 1 areas from 0 to z, 2 areas below a negative z. For a Lower or Upper region only the first
  // number is a bound.
  const struct {
    int table;
    Region asked;
    // True when a one-sided region is swapped for its mirror image to suit the table: P( z < -0.75
    // ) in table 1 becomes the area above 0.75, 0.5 - 0.2734 = 0.2266. The two-sided cases expect
    // false even where single terms use symmetry.
    bool mirrored;
    const char* terms;  // the term texts and operators
    // The sum of the terms as four-decimal areas: for -1 to 0.5, table 2 gives 1 - 0.1587 - 0.3085
    // = 0.5328 and table 0 gives 0.8413 + 0.6915 - 1, the same.
    float result;
  } cases[] = {
      {1, {Region::Lower, -0.75f, 0}, true, "P( z > 0 ) - P( 0 < z < 0.75 )", 0.2266f},
      {2, {Region::Lower, -0.75f, 0}, false, "P( z < -0.75 )", 0.2266f},
      {0, {Region::Lower, -0.75f, 0}, true, "P( -inf < z < inf) - P( z < 0.75 )", 0.2266f},
      {1, {Region::Upper, 2, 0}, false, "P( z > 0 ) - P( 0 < z < 2 )", 0.0228f},
      {2, {Region::Upper, 1, 0}, true, "P( z < -1 )", 0.1587f},
      {1, {Region::Between, -1.5f, 1.5f}, false, "P( 0 < z < 1.5 ) + P( 0 < z < 1.5 )", 0.8664f},
      {2,
       {Region::Between, -1, 0.5f},
       false,
       "P( -inf < z < inf) - P( z < -1 ) - P( z < -0.5 )",
       0.5328f},
      {0,
       {Region::Between, -1, 0.5f},
       false,
       "P( z < 1 ) + P( z < 0.5 ) - P( -inf < z < inf)",
       0.5328f},
      {1, {Region::Between, 0.5f, 1.5f}, false, "P( 0 < z < 1.5 ) - P( 0 < z < 0.5 )", 0.2417f},
      {0, {Region::Between, -2, -1}, false, "P( z < 2 ) - P( z < 1 )", 0.1359f},
  };
  for (const auto& c : cases) {
    const LookupPlan plan = PlanLookup(c.table, c.asked);
    std::string terms;
    for (std::size_t i = 0; i < plan.terms.size(); ++i) {
      // An operator stands between two terms, so operator i - 1 goes before term i and the first
      // term has none.
      if (i > 0) terms += std::string(" ") + plan.operators[i - 1] + " ";
      terms += RegionText(plan.terms[i]);
    }
    EXPECT_EQ(plan.mirrored, c.mirrored) << RegionText(c.asked) << " table " << c.table;
    EXPECT_EQ(terms, c.terms) << RegionText(c.asked) << " table " << c.table;
    EXPECT_FLOAT_EQ(plan.result, c.result) << RegionText(c.asked) << " table " << c.table;
  }
}

// The z values a look-up page's table-reading icons explain: the bounds in
// "0.00", negative for Table 2 (by its number 2), a zero bound and the
// second of two bounds of one size left out.
TEST(LookupZTexts, FollowTheTableAndTheBounds) {
  const struct {
    int table;
    Region asked;
    // The texts follow the order of the bounds, lower first, and the sign comes from the table,
    // not the bound: -0.5 to 1.5 gives "0.50", "1.50" in table 1 but "-0.50", "-1.50" in table 2.
    // A Whole region has no finite bound and gives an empty list.
    std::vector<std::string> texts;
  } cases[] = {
      {1, {Region::Between, -0.5f, 1.5f}, {"0.50", "1.50"}},
      {2, {Region::Between, -0.5f, 1.5f}, {"-0.50", "-1.50"}},
      {0, {Region::Between, -0.5f, 1.5f}, {"0.50", "1.50"}},
      {1, {Region::Between, -1, 1}, {"1.00"}},
      {2, {Region::Lower, 1.25f, 0}, {"-1.25"}},
      {0, {Region::Upper, -2, 0}, {"2.00"}},
      {1, {Region::Upper, 0, 0}, {}},
      {1, {Region::Between, 0, 1.5f}, {}},
      {2, {Region::Between, -1.5f, 0}, {"-1.50"}},
      {1, {Region::Whole, 0, 0}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupZTexts(c.table, c.asked), c.texts)
        << RegionText(c.asked) << " table " << c.table;
}

}  // namespace gausslife_lookup_test
