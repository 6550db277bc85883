/*
 * Pins down how a typed answer is handled, from the single keystroke to the verdict. Keys, pastes
 * and changed texts are filtered first, the accepted text is read as a number, and that number is
 * judged against the problem together with the text, because the text alone shows how many
 * decimals were typed. The last test covers where values and the student's trial line fall on the
 * chart. The tests share no state; those on limits start from one fixture problem.
 */
#include <gtest/gtest.h>

#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/chart_axis.h"

namespace controlchart {
namespace {

TEST(FilterKey, KeysAtAnswerSteps) {
  struct Case {
    int step;
    const char* text;
    int selStart, selLength;
    char key;
    KeyAction action;
    InputMessage message;
  };
  // Each row gives the text before the key arrives, with the selection as start and length. The
  // selection matters for a point: in "7.0" a point typed over the old one (start 1, length 1)
  // passes, while at the end (start 3, length 0) it would be the second and is dropped.
  const Case cases[] = {
      {1, "", 0, 0, '7', KeyAction::Pass, InputMessage::None},
      {1, "7", 1, 0, '.', KeyAction::Pass, InputMessage::None},
      {2, "7.0", 3, 0, '.', KeyAction::Drop, InputMessage::SecondPoint},
      {2, "7.0", 1, 1, '.', KeyAction::Pass, InputMessage::None},  // replaces the selected point
      {2, "7.0", 0, 3, '.', KeyAction::Pass, InputMessage::None},
      {3, "7.0", 3, 0, kBackspace, KeyAction::Pass, InputMessage::None},
      {3, "7", 1, 0, 'a', KeyAction::Drop, InputMessage::Letters},
      {5, "", 0, 0, '-', KeyAction::Drop, InputMessage::Letters},
      {5, "", 0, 0, ' ', KeyAction::Drop, InputMessage::Letters},
      {5, "", 0, 0, '%', KeyAction::Drop, InputMessage::Letters},
      {1, "1", 1, 0, kCtrlV, KeyAction::Paste, InputMessage::None},
      {1, "78.012", 6, 0, kEnter, KeyAction::Pass, InputMessage::None},  // on to Submit
      {5, "", 0, 0, kEnter, KeyAction::Pass, InputMessage::None},
      {4, "", 0, 0, 'a', KeyAction::Pass, InputMessage::None},  // no box at step 4
  };
  for (const Case& c : cases) {
    KeyVerdict v = FilterKey(c.step, c.text, c.selStart, c.selLength, c.key);
    EXPECT_EQ(v.action, c.action) << c.step << " '" << c.text << "' " << static_cast<int>(c.key);
    EXPECT_EQ(v.message, c.message) << c.step << " '" << c.text << "' " << static_cast<int>(c.key);
  }
  EXPECT_STREQ(InputMessageText(InputMessage::SecondPoint),
               "Sorry!  Once a decimal point is entered another decimal point cannot be entered.");
  EXPECT_STREQ(
      InputMessageText(InputMessage::Letters),
      "Sorry!  Letters or symbols (except for decimal) cannot be entered into the answer box.");
}

TEST(PasteText, TrimmedClipboardReplacesSelection) {
  // The selection covers the "9", so "12." stays in front and the trimmed "345" follows. The caret
  // lands behind the pasted part, at 3 + 3 = 6.
  EditResult r = PasteText("12.9", 3, 1, "  345  ");
  EXPECT_EQ(r.text, "12.345");
  EXPECT_EQ(r.caret, 6);
  r = PasteText("", 0, 0, " 78.012 ");
  EXPECT_EQ(r.text, "78.012");
  r = PasteText("abc", 10, 5, "x");  // a selection beyond the text is clamped
  EXPECT_EQ(r.text, "abcx");
}

TEST(CheckChangedText, PastedLettersAndSecondPointsComeBack) {
  EXPECT_TRUE(CheckChangedText(" 78.012 ", "78.01").accepted);
  // The second argument is the text before the change. It comes back trimmed, so " 78.0 " is
  // restored as "78.0".
  ChangeVerdict v = CheckChangedText("78.0a", " 78.0 ");
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.message, InputMessage::Letters);
  EXPECT_EQ(v.restoredText, "78.0");
  v = CheckChangedText("1.2.3", "1.2");
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.message, InputMessage::SecondPoint);
  EXPECT_TRUE(CheckChangedText("", "").accepted);
}

TEST(ReadAnswer, RoundedAtLimitStepsPlainAtStepFive) {
  // The half is rounded up at a limit step; rounding half to even would give 78.012. At step 5 the
  // value stays as typed, so 0.0455 does not become 0.046.
  EXPECT_FLOAT_EQ(ReadAnswer(1, "78.0125", 6), 78.013f);
  // An empty box and a lone point both read as 0 instead of failing, so a 0 can also mean that
  // nothing was typed.
  EXPECT_FLOAT_EQ(ReadAnswer(2, "", 6), 0.0f);
  EXPECT_FLOAT_EQ(ReadAnswer(3, ".", 6), 0.0f);
  EXPECT_FLOAT_EQ(ReadAnswer(5, "0.0455", 6), 0.0455f);
}

TEST(FewerThanThreeDecimals, Counting) {
  EXPECT_TRUE(FewerThanThreeDecimals("78.01"));
  EXPECT_FALSE(FewerThanThreeDecimals("78.012"));
  EXPECT_FALSE(FewerThanThreeDecimals("78.0120"));
  // With no point every character counts: "78" gives 2 and "780" gives 3. In "78." nothing follows
  // the point, which gives 0.
  EXPECT_TRUE(FewerThanThreeDecimals("78"));
  EXPECT_TRUE(FewerThanThreeDecimals("78."));
  EXPECT_FALSE(FewerThanThreeDecimals("780"));  // without a point the start of the text counts
}

// The limits lie 0.088 either side of the Center Line, each within a band of 0.005 both ways. The
// higher z moves a limit away from the centre, so upperHighZ is the top of the upper band but
// lowerHighZ is the bottom of the lower one.
Problem LimitFixture() {
  Problem p;
  p.centerLine = 78.012f;
  p.targetValue = 78.0f;
  p.limits.upper = 78.100f;
  p.limits.upperLowZ = 78.095f;
  p.limits.upperHighZ = 78.105f;
  p.limits.lower = 77.924f;
  p.limits.lowerHighZ = 77.919f;
  p.limits.lowerLowZ = 77.929f;
  return p;
}

struct StepCase {
  int step;
  const char* text;
  Verdict verdict;
  const char* message;  // "" when none is checked
};

TEST(CheckStep, TableWithToleranceEdges) {
  const Problem p = LimitFixture();
  // The note comes with a right answer that lies in the band but differs from the limit at three
  // decimals. It names the limit without trailing zeros, 78.1 and not 78.100.
  const std::string pleaseUpper =
      "The value you have entered is Correct, but please use 78.1 for Upper Control Limit in "
      "future calculations "
      "to avoid tolerance problems.";
  const std::string pleaseLower =
      "The value you have entered is Correct, but please use 77.924 for Lower Control Limit in "
      "future calculations "
      "to avoid tolerance problems.";
  // Step 1 has no band: the answer must equal 78.012 at three decimals, so 78.0124 passes and
  // 78.013 fails. 78.01 is the Center Line at two places and gets its own verdict. Limits accept
  // their band widened by 0.001 at each end, 78.094 to 78.106 and 77.918 to 77.930. The leading
  // spaces of the messages are compared too, four at step 1 and six at the limits.
  const StepCase cases[] = {
      {1, "78.012", Verdict::Right, "    Correct Answer!"},
      {1, "78.0120", Verdict::Right, "    Correct Answer!"},
      {1, "78.0124", Verdict::Right, ""},
      {1, "78.01", Verdict::TwoPlaceRounding, ""},
      {1, "78.0", Verdict::Wrong, ""},
      {1, "78.013", Verdict::Wrong, ""},
      {1, "78.011", Verdict::Wrong, ""},
      {2, "78.100", Verdict::Right, "      Correct Answer!"},
      {2, "78.1", Verdict::Right, "      Correct Answer!"},
      {2, "78.094", Verdict::Right, pleaseUpper.c_str()},  // lower band edge (78.095 - 0.001)
      {2, "78.106", Verdict::Right, pleaseUpper.c_str()},  // upper band edge (78.105 + 0.001)
      {2, "78.093", Verdict::Wrong, ""},
      {2, "78.107", Verdict::Wrong, ""},
      {2, "78.10", Verdict::Right, ""},
      {3, "77.924", Verdict::Right, "      Correct Answer!"},
      {3, "77.918", Verdict::Right, pleaseLower.c_str()},
      {3, "77.930", Verdict::Right, pleaseLower.c_str()},
      {3, "77.917", Verdict::Wrong, ""},
      {3, "77.931", Verdict::Wrong, ""},
      {3, "77.92", Verdict::Right, pleaseLower.c_str()},  // inside the band: right though rounded
  };
  for (const StepCase& c : cases) {
    // The number goes through ReadAnswer first, so the checks see it rounded as it would be for a
    // typed answer.
    Single a = ReadAnswer(c.step, c.text, 6);
    CheckResult r = c.step == 1
                        ? CheckCenterLine(c.text, a, p)
                        : CheckLimit(c.step, c.text, a, p,
                                     c.step == 2 ? "Upper Control Limit" : "Lower Control Limit");
    EXPECT_EQ(r.verdict, c.verdict) << c.step << " " << c.text;
    if (*c.message) {
      EXPECT_EQ(r.message, c.message) << c.step << " " << c.text;
    }
  }
}

TEST(CheckStep, TwoPlaceRoundingOfALimitAndWholeNumbers) {
  Problem p = LimitFixture();
  p.limits.upper = 80.004f;
  p.limits.upperLowZ = 80.0f;
  p.limits.upperHighZ = 80.006f;
  // 80.00 lies in the band (79.999 .. 80.007): right, with the "please use" text.
  CheckResult r = CheckLimit(2, "80.00", 80.0f, p, "Upper Control Limit");
  EXPECT_EQ(r.verdict, Verdict::Right);
  // The band now accepts 80.002 to 80.006, so 80.00 falls outside it. It still equals the limit
  // 80.004 at two places, which makes it a rounding and not a wrong answer.
  p.limits.upperLowZ = 80.003f;
  p.limits.upperHighZ = 80.005f;
  r = CheckLimit(2, "80.00", 80.0f, p, "Upper Control Limit");
  EXPECT_EQ(r.verdict, Verdict::TwoPlaceRounding);
  EXPECT_FALSE(r.wholeNumber);
  // The value is the same 80.0 as before; only the missing point in the text sets wholeNumber.
  r = CheckLimit(2, "80", 80.0f, p, "Upper Control Limit");
  EXPECT_EQ(r.verdict, Verdict::TwoPlaceRounding);
  EXPECT_TRUE(r.wholeNumber);
}

TEST(CheckStep, PleaseUseComparesNumbersNotPatterns) {
  // 78.1 written "0.000" is "78.100" and "#0.00#" "78.10": as texts they
  // differ, as numbers at three decimals they agree.
  Problem p = LimitFixture();
  CheckResult r = CheckLimit(2, "78.100", 78.1f, p, "Upper Control Limit");
  EXPECT_EQ(r.message, "      Correct Answer!");
}

TEST(CheckStep, TypeOneErrorAtThreeDecimals) {
  EXPECT_EQ(CheckTypeOneError(0.05f, 0.05f).verdict, Verdict::Right);
  EXPECT_EQ(CheckTypeOneError(0.050f, 0.05f).verdict, Verdict::Right);
  EXPECT_EQ(CheckTypeOneError(0.003f, 0.003f).verdict, Verdict::Right);
  EXPECT_EQ(CheckTypeOneError(0.0026f, 0.003f).verdict, Verdict::Right);  // 0.003 at three decimals
  // The 0.001 allowance of the limits does not apply here, or 0.004 would pass for 0.003.
  EXPECT_EQ(CheckTypeOneError(0.004f, 0.003f).verdict, Verdict::Wrong);
  EXPECT_EQ(CheckTypeOneError(0.1f, 0.1f).message, "      Correct Answer!");
}

TEST(ChartAxis, PeriodsValuesAndTrialLine) {
  ValueAxis axis;
  // The axis runs from 11.92 to 12.10, 18 steps of 0.01. Y grows downwards, so the bottom value
  // maps to 3225 and the top one to 255.
  axis.bottom = 12.0f - 0.08f;
  axis.lineBottom = 12.0f - 0.08f;
  EXPECT_DOUBLE_EQ(PeriodX(525, 4700, 10, 0), 525);
  EXPECT_DOUBLE_EQ(PeriodX(525, 4700, 10, 14), 4700);
  // One unit of value spans 2970 / 0.18 = 16500 in y, so the float error in 11.92 alone can shift
  // the result by nearly 0.01. A tighter tolerance could fail on that.
  EXPECT_NEAR(ValueY(255, 3225, axis, 11.92), 3225, 1e-2);
  EXPECT_NEAR(ValueY(255, 3225, axis, 12.10), 255, 1e-2);
  EXPECT_NEAR(LimitLineY(255, 3225, axis, 12.01), 3225 - 2970.0 * 9 / 18, 1e-3);
  // 12.00 lies 0.08 above the bottom, which is 8 steps.
  EXPECT_NEAR(*TrialLineSteps(1, 12.0f, 12.0f, axis), 8.0, 1e-9);
  EXPECT_FALSE(TrialLineSteps(2, 0.0f, 12.0f, axis).has_value());
  // 12.2 is above the top and 11.9 below the bottom, so neither gets a line. The bottom itself
  // still counts and gives 0 steps.
  EXPECT_FALSE(TrialLineSteps(2, 12.2f, 12.0f, axis).has_value());
  EXPECT_FALSE(TrialLineSteps(3, 11.9f, 12.0f, axis).has_value());
  EXPECT_NEAR(*TrialLineSteps(3, 11.92f, 12.0f, axis), 0.0, 1e-9);
  // On a chart from 0 whose lower limit may be 0, a typed 0 is a line.
  ValueAxis fromZero = FixedAxis(0.01f, 18, 2, "##0.00");
  EXPECT_FALSE(TrialLineSteps(3, 0.0f, 0.33f, fromZero).has_value());
  // Only this flag differs between the two calls. Without it a 0 draws nothing, as for an empty
  // box.
  fromZero.zeroPlaced = true;
  EXPECT_NEAR(*TrialLineSteps(3, 0.0f, 0.33f, fromZero), 0.0, 1e-9);
}

}  // namespace
}  // namespace controlchart
