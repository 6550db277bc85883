// The checks of the steps' answers, the shown answers' number texts and the
// certification's early pass.
#include "tutors/payoff/perfectinfo/engine/steps.h"

#include <gtest/gtest.h>

namespace perfectinfo {
namespace {

// Each row goes the way a single-value answer goes, through AnswerValue and then CheckValue. The
// margin reaches both ways from 44.7: 44.704 and 44.695 pass, 44.71 does not. "5-" reads as 5,
// while "-" and the empty text read as 0, so an empty answer has to be caught before the value is
// compared.
TEST(AnswerCheck, ReadsTheLeadingNumberAndAllowsHalfAHundredth) {
  struct Case {
    const char* typed;
    double expected;
    bool right;
  };
  for (const Case& c :
       {Case{"44.7", 44.7, true}, Case{"44.704", 44.7, true}, Case{"44.71", 44.7, false},
        Case{"44.695", 44.7, true}, Case{"5-", 5, true}, Case{"-", 0, true}, Case{"", 0, true},
        Case{"-2.3", -2.3, true}, Case{"2.3", -2.3, false}})
    EXPECT_EQ(CheckValue(c.expected, AnswerValue(c.typed)), c.right) << c.typed;
  // A lone point holds no digit and is a format error; ".5" merely lacks its leading zero.
  EXPECT_TRUE(ImproperFormat("."));
  EXPECT_FALSE(ImproperFormat(".5"));
}

// With this layout and pair, alternatives 2 and 3 are listed, so slots 2 and 3 are compared in
// that order and the hidden slot 1 takes no part. A column with one value too few fails even
// though that value is right.
TEST(AnswerCheck, WantsEveryListedEmv) {
  InfoProblem p;
  p.AlternativeLayout = 2;
  p.ShownPair = 2;
  InfoSolution s;
  s.AlternativeEmv = {0, kHiddenEmv, 13, 10.2};
  EXPECT_TRUE(CheckEmvColumn(p, s, {13.004, 10.2}));
  EXPECT_FALSE(CheckEmvColumn(p, s, {13, 10.21}));
  EXPECT_FALSE(CheckEmvColumn(p, s, {13}));
}

// The cell reader is stricter than the box reader: "4-" is no number here, though AnswerValue
// takes "5-" as 5. Outer blanks and thousands separators are accepted.
TEST(AnswerRules, ReadTheEmvCellsAndTheBoxsCharacters) {
  struct Cell {
    const char* text;
    bool number;
    double value;
  };
  for (const Cell& c : {Cell{"44.7", true, 44.7}, Cell{" -3.2 ", true, -3.2},
                        Cell{"1,234.5", true, 1234.5}, Cell{"", false, 0}, Cell{"-", false, 0},
                        Cell{"abc", false, 0}, Cell{"4-", false, 0}, Cell{"1.2.3", false, 0}}) {
    double v = 0;
    EXPECT_EQ(ReadEmvCell(c.text, v), c.number) << c.text;
    if (c.number) {
      EXPECT_NEAR(v, c.value, 1e-9) << c.text;
    }
  }
  struct Box {
    const char* text;
    const char* starts;  // "" when the text passes
  };
  for (const Box& b :
       {Box{"5-", ""}, Box{"-5.25", ""}, Box{"", ""}, Box{"5..", "Sorry!  Once a decimal"},
        Box{"-5-", "Sorry!  Once a minus"}, Box{"5a", "Sorry!  Characters"}}) {
    const std::string m = AnswerChangeMessage(b.text);
    // Searching backwards from position 0 makes this a prefix test. An empty prefix fits every
    // message, hence the second check that message and prefix are empty together.
    EXPECT_EQ(m.rfind(b.starts, 0), 0u) << b.text << ": " << m;
    EXPECT_EQ(m.empty(), std::string(b.starts).empty()) << b.text;
  }
}

// ShownValue drops closing zeros and stops at four decimals, which also hides the rounding rest in
// 0.9000000000000021. ShownEmv keeps two decimals and no zero before the point, except that zero
// itself is "0".
TEST(ShownAnswers, UseTheTutorsNumberForms) {
  EXPECT_EQ(ShownValue(23), "23");
  EXPECT_EQ(ShownValue(-3), "-3");
  EXPECT_EQ(ShownValue(44.7), "44.7");
  EXPECT_EQ(ShownValue(10.0 / 3), "3.3333");
  EXPECT_EQ(ShownValue(0.9000000000000021), "0.9");
  EXPECT_EQ(ShownEmv(44.7), "44.70");
  EXPECT_EQ(ShownEmv(0.5), ".50");
  EXPECT_EQ(ShownEmv(-3.2), "-3.20");
  EXPECT_EQ(ShownEmv(0), "0");
}

TEST(StepTexts, NameEachStep) {
  EXPECT_EQ(StepCaption(1), "Expected Value Under Certainty");
  EXPECT_EQ(StepCaption(2), "EMV");
  EXPECT_EQ(StepCaption(3), "PERFECTINFO");
  EXPECT_EQ(NextWhat(2), "next step");
  EXPECT_EQ(NextWhat(3), "next problem");
}

}  // namespace
}  // namespace perfectinfo
