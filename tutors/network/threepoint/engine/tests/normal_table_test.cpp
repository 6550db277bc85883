#include "tutors/network/threepoint/engine/normal_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/language/format.h"

namespace threepoint {
namespace {

// Published values; at 3 the ten-interval rule gives 0.9986 (the table prints
// 0.9987, which the z table keeps).
TEST(ThreePointNormal, CdfAgainstThePublishedTable) {
  struct Case {
    float z;
    const char* shown;
  };
  const Case cases[] = {{0, "0.5000"},     {1, "0.8413"},     {0.87f, "0.8078"}, {-0.87f, "0.1922"},
                        {1.96f, "0.9750"}, {-1.5f, "0.0668"}, {2.5f, "0.9938"},  {3, "0.9986"},
                        {4.5f, "1.0000"},  {-4.5f, "0.0000"}};
  for (const auto& c : cases) EXPECT_EQ(forms::Format(NormalCdf(c.z), "0.0000"), c.shown) << c.z;
  EXPECT_EQ(NormalCdf(0.87f), 0.8078f);
  EXPECT_EQ(NormalCdf(4.5f), 1.0f);
}

TEST(ThreePointNormal, TheTableStoredAndFilled) {
  CumulativeTable table;
  struct Cell {
    int row, column;
    const char* stored;
  };
  const Cell cells[] = {{1, 1, "0.5000"},   {1, 5, "0.5159"},  {8, 5, "0.7703"},
                        {9, 8, "0.8079"},   {11, 1, "0.8413"}, {31, 1, "0.9987"},
                        {34, 10, "0.9996"}, {40, 7, "1.0000"}};
  for (const auto& c : cells)
    EXPECT_EQ(table.Cell(c.row, c.column), c.stored) << c.row << "," << c.column;
  table.Fill();
  EXPECT_EQ(table.Cell(1, 1), "0.5000");
  EXPECT_EQ(table.Cell(8, 8), "0.7794");  // z 0.77, the printed value
  EXPECT_EQ(table.Cell(31, 1), "0.9987");
  EXPECT_EQ(table.Cell(1, 5), "0.5160");    // the filled value replaces the stored one
  EXPECT_EQ(table.Cell(34, 10), "0.9996");  // rows past 3.0 keep the stored contents
  EXPECT_EQ(CumulativeTable::RowHeader(40), "3.9");
  EXPECT_EQ(CumulativeTable::ColumnHeader(10), "0.09");
}

// The tutor's own Simpson sum before it used the shell's (its ends, odd and
// even terms summed apart, the product in double precision): what the tutor
// showed with it is what it shows now.
float FormerSimpsonArea(float z, int intervals) {
  float ends = 0, odd = 0, even = 0;
  for (int i = 0; i <= intervals; ++i) {
    const float t = z * static_cast<float>(i) / static_cast<float>(intervals);
    const float f = std::exp(-t * t / 2);
    if (i == 0 || i == intervals)
      ends += f;
    else if (i % 2 == 1)
      odd += f;
    else
      even += f;
  }
  return static_cast<float>(
      (static_cast<double>(z) / (3.0 * intervals) * (ends + 4 * odd + 2 * even)) /
      std::sqrt(6.28318530718));
}

TEST(ThreePointNormal, TheShellsAreaShowsWhatTheFormerSumShowed) {
  // Every z a problem can hold (two decimals, at most 3 either side), as
  // the problem generator rounds and stores its probability.
  for (int hundredths = -300; hundredths <= 300; ++hundredths) {
    const float z = forms::FormatToSingle(hundredths / 100.0, "0.00");
    const float former = z == 0.87f ? 0.8078f : 0.5f + FormerSimpsonArea(z, 10);
    EXPECT_EQ(forms::Format(NormalCdf(z), "0.0000"), forms::Format(former, "0.0000")) << z;
  }
  // Every cell the refill writes, but the two printed values it sets after.
  CumulativeTable table;
  table.Fill();
  float z = 0;
  for (int step = 0; step < 310; ++step, z += 0.01f) {
    const int row = step / 10 + 1, column = step % 10 + 1;
    if ((row == 8 && column == 8) || (row == 31 && column == 1)) continue;
    EXPECT_EQ(table.Cell(row, column), forms::Format(0.5 + FormerSimpsonArea(z, 30), "0.0000"))
        << row << "," << column;
  }
}

TEST(ThreePointNormal, ZReadBackFromTheTable) {
  CumulativeTable table;
  struct Case {
    float p;
    float z;
  };
  const Case cases[] = {
      {0.8413f, 1.0f}, {0.5f, 0.0f}, {0.975f, 1.96f}, {0.8425f, 1.00480f}, {1.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_NEAR(ZForProbability(c.p, table), c.z, 1e-5) << c.p;
}

}  // namespace
}  // namespace threepoint
