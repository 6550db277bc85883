// The three standard normal tables as the table window fills them, and the
// cell a table-reading explanation points to.
#include "tutors/failuretime/gausslife/normal_tables.h"

#include <gtest/gtest.h>

namespace gausslife_tables_test {

using namespace gausslife;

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
