// The R-chart's answer checks of steps 1, 2, 3 and 5 as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

// A problem with the average range 0.046, the upper limit 0.092 and, from
// the unrounded average range, 0.0938.
Problem CheckedProblem(Single lower) {
  Problem p;
  p.sampleSize = 6;
  p.sampleCount = 10;
  p.centerLine = 0.046f;
  p.limits.upper = 0.092f;
  p.limits.lower = lower;
  // Written through the reference that Ranges returns, so it changes p itself. To three places it
  // is 0.094, which differs from the limit 0.092 and lets the tests tell the two apart.
  Ranges(p).upperLimitExact = 0.0938f;
  return p;
}

// The answer stays as typed text because its form counts as well as its value: "0.05" is met as
// two-place rounding, "0.050" is simply wrong.
struct Case {
  int step;
  const char* typed;
  Verdict verdict;
  const char* message;  // for a right answer
};

constexpr const char* kRight = "Correct Answer!";
constexpr const char* kUseUpper =
    "The value you have entered is Correct, but please use 0.092 for Upper Control Limit in future "
    "calculations to avoid tolerance problems.";
// A limit of zero is written "0" in the message, without decimals.
constexpr const char* kUseLowerZero =
    "The value you have entered is Correct, but please use 0 for Lower Control Limit in future "
    "calculations to avoid tolerance problems.";
constexpr const char* kUseLower =
    "The value you have entered is Correct, but please use 0.013 for Lower Control Limit in future "
    "calculations to avoid tolerance problems.";

// Takes each text through ReadAnswer and passes both the text and the number to CheckStep. The
// message is compared only where a right answer is expected, so the empty strings of the other
// cases assert nothing. Step 4 does not occur, which is why empty ExtraSamples are enough.
void RunCases(const std::vector<Case>& cases, const Problem& p) {
  RChartProfile profile;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " " + c.typed);
    const Single answer = ReadAnswer(c.step, c.typed, 6, true);
    const CheckResult r = profile.CheckStep(c.step, c.typed, answer, -1, p, ExtraSamples{});
    EXPECT_EQ(r.verdict, c.verdict);
    if (c.verdict == Verdict::Right) {
      EXPECT_EQ(r.message, c.message);
    }
  }
}

TEST(RChartAnswers, CenterLineAndUpperLimit) {
  RunCases(
      {
          {1, "0.046", Verdict::Right, kRight},    {1, "0.0462", Verdict::Right, kRight},
          {1, "0.0455", Verdict::Right, kRight},   {1, ".0465", Verdict::Right, kRight},
          {1, "0.0454", Verdict::Wrong, ""},       {1, "0.05", Verdict::TwoPlaceRounding, ""},
          {1, "0.050", Verdict::Wrong, ""},  // typed with the final zero
          {1, "0.5", Verdict::Wrong, ""},          {2, "0.092", Verdict::Right, kRight},
          {2, "0.094", Verdict::Right, kRight},  // the limit from the unrounded average
          {2, "0.093", Verdict::Right, kUseUpper}, {2, "0.091", Verdict::Right, kUseUpper},
          {2, "0.0955", Verdict::Wrong, ""},       {2, "0.09", Verdict::TwoPlaceRounding, ""},
          {2, "0.046", Verdict::Wrong, ""},        {5, "0.003", Verdict::Right, kRight},
          {5, ".003", Verdict::Right, kRight},     {5, "0.3%", Verdict::Right, kRight},
          {5, "0.0034", Verdict::Right, kRight},   {5, "0.0036", Verdict::Wrong, ""},
          {5, "0.03", Verdict::Wrong, ""},
      },
      CheckedProblem(0));
}

// The same tolerance of one thousandth on a limit of zero and on 0.013. At zero only the upper
// neighbour is tried; at 0.013 both 0.012 and 0.014 pass with advice, and 0.015 fails.
TEST(RChartAnswers, LowerLimit) {
  RunCases(
      {
          {3, "0", Verdict::Right, kRight},
          {3, "0.000", Verdict::Right, kRight},
          {3, "0.001", Verdict::Right, kUseLowerZero},
          {3, "0.002", Verdict::Wrong, ""},
      },
      CheckedProblem(0));
  // With a limit above zero, two-place rounding becomes possible: 0.01 gets that verdict here, and
  // the upper limit's value 0.092 is refused.
  RunCases(
      {
          {3, "0.013", Verdict::Right, kRight},
          {3, "0.012", Verdict::Right, kUseLower},
          {3, "0.014", Verdict::Right, kUseLower},
          {3, "0.01", Verdict::TwoPlaceRounding, ""},
          {3, "0.015", Verdict::Wrong, ""},
          {3, "0.092", Verdict::Wrong, ""},
      },
      CheckedProblem(0.013f));
}

// Being right is not enough to replace the limit: 0.093 is accepted with advice, yet 0.092 stays
// in force, and only 0.094 takes its place.
TEST(RChartAnswers, OnlyTheUnroundedUpperLimitReplacesTheLimit) {
  RChartProfile profile;
  struct Replacement {
    const char* typed;
    Single upperAfter;
  };
  for (const Replacement& c :
       {Replacement{"0.094", 0.094f}, Replacement{"0.092", 0.092f}, Replacement{"0.093", 0.092f}}) {
    // A fresh problem for each case, because AcceptAnswer may change the limit and would carry it
    // into the next one.
    Problem p = CheckedProblem(0);
    profile.AcceptAnswer(2, c.typed, ReadAnswer(2, c.typed, 6), p);
    EXPECT_EQ(p.limits.upper, c.upperAfter) << c.typed;
    EXPECT_EQ(p.centerLine, 0.046f);
  }
  // The Center Line is never replaced by the student's value.
  Problem p = CheckedProblem(0);
  // The number passed is the typed 0.0462 already rounded to three places.
  profile.AcceptAnswer(1, "0.0462", 0.046f, p);
  EXPECT_EQ(p.centerLine, 0.046f);
  EXPECT_EQ(p.limits.upper, 0.092f);
}

// Full texts are compared for the key messages, line break included, but only telling fragments
// for the rounding notices.
TEST(RChartAnswers, TheRefusalTextsOfTheAnswerBox) {
  RChartProfile profile;
  const ProfileSettings& s = profile.Settings();
  EXPECT_EQ(s.keyMessages.secondPoint, "Two decimals cannot be \npart of the Answer.");
  EXPECT_EQ(
      s.keyMessages.letters,
      "Sorry! letters or symbols (except for decimal) cannot be entered into the answer box.");
  using Notice = ChartProfile::RoundingNotice;
  // The second argument changes the wording: 2 gives "place", 1 gives "places".
  EXPECT_NE(profile.RoundingMessage(Notice::OfferAnswer, 2).find("2 decimal place rather"),
            std::string::npos);
  EXPECT_NE(profile.RoundingMessage(Notice::OfferAnswer, 1).find("2 decimal places rather"),
            std::string::npos);
  EXPECT_EQ(profile.RoundingMessage(Notice::OneChance, 1).find("(s)"), std::string::npos);
}

}  // namespace
}  // namespace controlchart::rchart
