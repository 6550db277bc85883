/*
 * Checks a table of areas under the normal curve from 0 to z, and the searches that lead from an
 * area back to z. Rows 1 to 31 stand for z = 0.0 to 3.0 and columns 1 to 10 add the hundredths,
 * while index 0 belongs to the headers. The stored cells are held against std::erf first, since
 * the searches depend on such areas. Each search also takes a cut-off area, at or beyond which it
 * finds nothing.
 */
#include "shell/stats/ztable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/stats/normal_area.h"
#include "shell/stats/rounding.h"

namespace shell {
namespace {

TEST(ZTable, StoredCellsAreTheExactAreasBarTwoKeptValues) {
  int exceptions = 0;
  for (int r = 1; r <= 31; ++r) {
    for (int c = 1; c <= 10; ++c) {
      // Row 20, column 7 is 1.9 + 0.06 = 1.96.
      double z = (r - 1) / 10.0 + (c - 1) / 100.0;
      // The error function covers both sides of zero and has another scale, hence the half and the
      // root of 2; z = 1.96 gives 0.4750.
      double exact = 0.5 * std::erf(z / std::sqrt(2.0));
      std::string expected = Format(exact, "0.0000");
      std::string stored = ZTable::CellText(r, c);
      if (stored != expected) {
        ++exceptions;
        bool kept =
            (r == 8 && c == 5 && stored == "0.2703") || (r == 25 && c == 4 && stored == "0.4924");
        EXPECT_TRUE(kept) << "z = " << z << " stored " << stored << " exact " << expected;
      }
    }
  }
  // The two kept cells are z = 0.74 and z = 2.43. The count also fails when one of them is changed
  // to the exact area.
  EXPECT_EQ(exceptions, 2);
}

TEST(ZTable, FirstAndLastRows) {
  const char* first[] = {"0.0000", "0.0040", "0.0080", "0.0120", "0.0160",
                         "0.0199", "0.0239", "0.0279", "0.0319", "0.0359"};
  const char* last[] = {"0.4987", "0.4987", "0.4987", "0.4988", "0.4988",
                        "0.4989", "0.4989", "0.4989", "0.4990", "0.4990"};
  for (int c = 1; c <= 10; ++c) {
    EXPECT_STREQ(ZTable::CellText(1, c), first[c - 1]);
    EXPECT_STREQ(ZTable::CellText(31, c), last[c - 1]);
  }
  // Rows just outside 1 to 31 give an empty text, not a null pointer.
  EXPECT_STREQ(ZTable::CellText(0, 1), "");
  EXPECT_STREQ(ZTable::CellText(32, 1), "");
  EXPECT_EQ(ZTable::Area(0, 0), 0.0f);
  EXPECT_EQ(ZTable::ColumnHeader(0), "z");
  EXPECT_EQ(ZTable::ColumnHeader(7), "0.06");
  EXPECT_EQ(ZTable::RowHeader(20), "1.9");
  EXPECT_EQ(ZTable::RowHeader(31), "3.0");
}

TEST(ZTable, ComputedTableFillsEveryCellUpTo309) {
  EXPECT_EQ(ComputedZTableCell(1, 1), "0.0000");
  EXPECT_EQ(ComputedZTableCell(11, 1), "0.3413");
  EXPECT_EQ(ComputedZTableCell(20, 7), "0.4750");
  EXPECT_FALSE(ComputedZTableCell(31, 10).empty());
}

TEST(FindZForConfidence, EveryPercentageTheProblemsUse) {
  struct Case {
    float percent;
    float low, high, chosen;
  };
  // The area sought is percent / 200, and the chosen z is the neighbour with the nearer area, or
  // the midpoint on a tie. 91 % seeks 0.4550 between 0.4545 and 0.4554 and takes the upper, 1.70;
  // 90 % seeks 0.4500 between 0.4495 and 0.4505 and takes 1.645.
  const Case cases[] = {
      {90, 1.64f, 1.65f, 1.645f}, {91, 1.69f, 1.70f, 1.70f}, {92, 1.75f, 1.76f, 1.75f},
      {93, 1.81f, 1.82f, 1.81f},  {94, 1.88f, 1.89f, 1.88f}, {95, 1.96f, 1.97f, 1.96f},
      {96, 2.05f, 2.06f, 2.05f},  {97, 2.17f, 2.18f, 2.17f}, {98, 2.32f, 2.33f, 2.33f},
      {99, 2.57f, 2.58f, 2.575f},
  };
  for (const Case& c : cases) {
    ZBracket b = FindZForConfidence(c.percent, 0.4986f);
    ASSERT_TRUE(b.changed) << c.percent;
    EXPECT_FLOAT_EQ(b.low, c.low) << c.percent;
    EXPECT_FLOAT_EQ(b.high, c.high) << c.percent;
    EXPECT_FLOAT_EQ(ChooseTableZ(b, 6), c.chosen) << c.percent;
  }
}

TEST(FindZForConfidence, InterpolatedValues) {
  EXPECT_FLOAT_EQ(FindZForConfidence(95, 0.4986f).value, 1.96f);  // the area equals a cell
  EXPECT_FLOAT_EQ(FindZForConfidence(90, 0.4986f).value, 1.645f);
  EXPECT_FLOAT_EQ(FindZForConfidence(99, 0.4986f).value, 2.575f);
  // 91 %: 0.455 lies beyond row 1.6's last cell (0.4545), so the high area
  // is the next row's first cell (0.4554).
  ZBracket b = FindZForConfidence(91, 0.4986f);
  EXPECT_FLOAT_EQ(b.high, 1.70f);
  // 1.69 + 0.01 * (0.4550 - 0.4545) / (0.4554 - 0.4545) = 1.69556, rounded here to four decimals.
  EXPECT_FLOAT_EQ(b.value, 1.6956f);
}

TEST(FindZForConfidence, CutOffChangesNothing) {
  EXPECT_FALSE(FindZForConfidence(99.74f, 0.4986f).changed);
  // 99.72 / 200 is 0.4986, equal to the cut-off, and equality already counts as beyond it. The
  // slightly higher cut-off on the next line lets the same percentage through.
  EXPECT_FALSE(FindZForConfidence(99.72f, 0.4986f).changed);
  EXPECT_TRUE(FindZForConfidence(99.72f, 0.498602f).changed);
  EXPECT_FALSE(FindZForConfidence(99.7204f, 0.498602f).changed);
}

TEST(LookupZValue, ReverseLookup) {
  EXPECT_FLOAT_EQ(LookupZValue(0.4750f, 0.4986f), 1.96f);
  EXPECT_FLOAT_EQ(LookupZValue(0.45f, 0.4986f), 1.645f);
  EXPECT_FLOAT_EQ(LookupZValue(0.0f, 0.4986f), 0.0f);
  // A result of 0 has two meanings: the area 0 itself, or an area at or beyond the cut-off.
  EXPECT_EQ(LookupZValue(0.4986f, 0.4986f), 0.0f);
  EXPECT_EQ(LookupZValue(0.4990f, 0.4986f), 0.0f);
  // Between the last column of row 1.6 (0.4545) and the first of row 1.7 (0.4554).
  EXPECT_FLOAT_EQ(LookupZValue(0.455f, 0.4986f), 1.69556f);
}

}  // namespace
}  // namespace shell
