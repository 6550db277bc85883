/*
 * Pins down how numbers are written, read and rounded, mostly with tables of inputs and expected
 * results. Format writes a value by a pattern, Val reads a number from loose text, RoundToPlaces
 * rounds by way of a fixed count of working decimals, and Thousandths and TenThousandths turn
 * values into integers. Many rows sit on or beside a half, where a small change in the arithmetic
 * shows first.
 */
#include "tutors/controlchart/lib/engine/language.h"

#include <gtest/gtest.h>


namespace controlchart {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// A 0 in the pattern forces a digit and a # drops one that is not needed, so 0.5 under "##.0#" is
// ".5". The point stays even with no decimals left ("05."), a value that rounds to zero loses its
// minus sign, and letters after the digits are copied.
TEST(Format, Patterns) {
  const FormatCase cases[] = {
      {78.01, "0.000", "78.010"},
      {2.0005, "0.000", "2.001"},
      {-0.0125, "0.000", "-0.013"},
      {-0.0001, "0.000", "0.000"},
      {12.3, "#0.00#", "12.30"},
      {12.3456, "#0.00#", "12.346"},
      {0.05, "0.00#", "0.05"},
      {0.5, "##.0#", ".5"},
      {12.345, "##.0#", "12.35"},
      {3.0, "##.0#", "3.0"},
      {0.475, "0.0###", "0.475"},
      {0.0, "0.0###", "0.0"},
      {0.47500000298023224, "0.0#############", "0.47500000298023"},
      {0.0, "0.0#############", "0.0"},
      {5.0, "00.#", "05."},
      {2.00049995, "00.000000", "02.000500"},
      {20004.9999999, "0", "20005"},
      {0.475, "#.0###", ".475"},
      {0.0, "#.0###", ".0"},
      {1.0, "#.0###", "1.0"},
      {0.003, ".000", ".003"},
      {0.05, ".00#", ".05"},
      {0.1, ".0##", ".1"},
      {7.0, "##", "7"},
      {12.0, "0.00", "12.00"},
      {78.0125, "##0.0000", "78.0125"},
      {1.3333334, "00.##", "01.33"},
      {99.995, "0.00", "100.00"},
      {0.0049993, "0.00000", "0.00500"},
      {1.5, "0.00 oz", "1.50 oz"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Format, SingleWrittenFromItsDoubleValue) {
  // 0.1235f is 0.12349999696...; with six decimals it reads 0.123500, with
  // ten 0.1234999970.
  EXPECT_EQ(Format(0.1235f, "00.000000"), "00.123500");
  EXPECT_EQ(Format(0.1235f, "00.0000000000"), "00.1234999970");
}

// Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
// character that cannot continue the number: "1.2.3" gives 1.2. D works as an exponent like e, so
// "2D1" is 20, while an exponent without digits is ignored.
TEST(Val, LenientReading) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},       {".", 0},       {"78.012", 78.012}, {" 7 8 . 0 1", 78.01},
      {"12abc", 12}, {"1.2.3", 1.2}, {"-0.5", -0.5},     {"+3", 3},
      {"1e2", 100},  {"2D1", 20},    {"abc", 0},         {"05.", 5},
      {".25", 0.25}, {"3e", 3},      {"\t4\n2", 42},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(RoundToPlaces, SixWorkingDecimals) {
  struct Case {
    double value;
    int places;
    float expected;
  };
  const Case cases[] = {
      {2.0005f, 3, 2.001f},
      {2.00049f, 3, 2.000f},
      {78.0125f, 3, 78.012f} /* the single lies below the half */,
      {12.3456f, 3, 12.346f},
      {5.0f, 3, 5.0f},
      {0.1235f, 3, 0.124f},
      {1.645f, 2, 1.65f},
      {-0.0125f, 3, -0.013f},
      {2.5749998f, 3, 2.575f},
      {0.45f, 1, 0.5f},
      {0.12345f, 4, 0.1235f},
      {3.14159f, 4, 3.1416f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RoundToPlaces(c.value, c.places, 6), c.expected) << c.value;
}

// A count of places outside the range gives 0, not the value unrounded, so a caller cannot tell it
// from a true zero.
TEST(RoundToPlaces, PlacesOutsideOneToFourGiveZero) {
  EXPECT_EQ(RoundToPlaces(2.5, 0, 6), 0.0f);
  EXPECT_EQ(RoundToPlaces(2.5, 5, 6), 0.0f);
  EXPECT_EQ(RoundToPlaces(2.5, -1, 6), 0.0f);
}

TEST(RoundToPlaces, WorkingDecimalsDecideTheNearHalf) {
  // The p-chart writes ten decimals and the c-chart thirteen: the single just
  // below 0.1235 then rounds down, while 0.0125 (just above) rounds up.
  EXPECT_FLOAT_EQ(RoundToPlaces(0.1235f, 3, 10), 0.123f);
  EXPECT_FLOAT_EQ(RoundToPlaces(0.1235f, 3, 13), 0.123f);
  // At ten decimals this single reads 0.0125000002, still above the half.
  EXPECT_FLOAT_EQ(RoundToPlaces(0.0125f, 3, 10), 0.013f);
  EXPECT_FLOAT_EQ(RoundToPlaces(-0.0125f, 3, 10), -0.013f);
}

// Halves go away from zero on both sides: 78012.5 becomes 78013 and -1234.5 becomes -1235.
TEST(Thousandths, ComparesAtThreeDecimals) {
  EXPECT_EQ(Thousandths(78.012f), 78012);
  EXPECT_EQ(Thousandths(78.0125), 78013);
  EXPECT_EQ(Thousandths(-1.2345), -1235);
  EXPECT_EQ(TenThousandths(2.575f), 25750);
}

}  // namespace
}  // namespace controlchart
