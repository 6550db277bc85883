// The p-chart's answer checks at the edges of their tolerances.
#include <gtest/gtest.h>

#include <string>

#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {
namespace {

Problem Made(const PChartProfile& profile, int n, LimitKind kind, Single percent, int count) {
  Problem p;
  p.sampleSize = n;
  p.sampleCount = 10;
  p.limitKind = kind;
  p.confidencePercent = percent;
  p.observations.assign(10, {static_cast<Single>(count)});
  profile.CompleteProblem(p);
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  return p;
}

// Passes the typed text both raw and as the number read from it. The -1 means that no option is
// selected, as these steps are answered by typing.
Verdict Check(const PChartProfile& profile, const Problem& p, int step, const std::string& text) {
  const ExtraSamples extra;
  return profile.CheckStep(step, text, ReadAnswer(step, text, 10, true), -1, p, extra).verdict;
}

std::string Text(double v) { return Format(v, "0.000"); }

TEST(PChartAnswer, CenterLineWithinHalfAThousandth) {
  PChartProfile profile;
  Problem p = Made(profile, 200, LimitKind::Percentage, 95, 10);
  // Set after Made, since CompleteProblem works out the Center Line from the counts. The band lies
  // around the rounded 0.123, not around 0.1234: measured from the unrounded value, 0.1225 would
  // be 0.0009 away and fail.
  p.centerLine = 0.1234f;  // c = 0.123
  struct Case {
    const char* text;
    Verdict verdict;
  };
  // 0.12 is 0.123 rounded to two decimals and earns its own verdict, while 0.13 is no rounding of
  // it and is plainly wrong.
  const Case cases[] = {{"0.1225", Verdict::Right},          {"0.1235", Verdict::Right},
                        {"0.123", Verdict::Right},           {".123", Verdict::Right},
                        {"0.1224", Verdict::Wrong},          {"0.1236", Verdict::Wrong},
                        {"0.12", Verdict::TwoPlaceRounding}, {"0.13", Verdict::Wrong}};
  for (const Case& c : cases) EXPECT_EQ(Check(profile, p, 1, c.text), c.verdict) << c.text;
}

// Both edges of the half-thousandth band hold for every Center Line: the
// typed value is compared in double precision, not as a single whose error
// pushes an upper edge such as 0.0465 out of the band.
TEST(PChartAnswer, CenterLineBandEdgesHoldForEveryCentre) {
  PChartProfile profile;
  Problem p = Made(profile, 200, LimitKind::Percentage, 95, 10);
  for (int thousandths = 10; thousandths <= 300; ++thousandths) {
    const double c = thousandths / 1000.0;
    p.centerLine = static_cast<Single>(c);
    // Four decimals are needed because the edges fall between thousandths. For a centre of 0.046,
    // the texts 0.0455 and 0.0465 are right, and 0.0454 and 0.0466 are wrong.
    EXPECT_EQ(Check(profile, p, 1, Format(c + 0.0005, "0.0000")), Verdict::Right) << c;
    EXPECT_EQ(Check(profile, p, 1, Format(c - 0.0005, "0.0000")), Verdict::Right) << c;
    EXPECT_EQ(Check(profile, p, 1, Format(c + 0.0006, "0.0000")), Verdict::Wrong) << c;
    EXPECT_EQ(Check(profile, p, 1, Format(c - 0.0006, "0.0000")), Verdict::Wrong) << c;
  }
}

// The limits' band runs from the limit at the inner table z less 0.001 to
// the one at the outer z plus 0.001; a right answer other than the limit
// itself gets the "please use" text naming the limit.
TEST(PChartAnswer, LimitsInsideTheBracketBand) {
  PChartProfile profile;
  Problem p;
  bool found = false;
  // Tries the counts of a table sample with the percentages a scenario can draw. Both loops stop
  // at the first hit, so p keeps the problem that was found.
  for (int count = 7; count <= 14 && !found; ++count)
    for (int percent = 90; percent <= 98 && !found; ++percent) {
      p = Made(profile, 100, LimitKind::Percentage, static_cast<Single>(percent), count);
      // Both limits must differ between the two table z values, so that each band edge is tested
      // against a limit of its own.
      found =
          p.limits.upperLowZ != p.limits.upperHighZ && p.limits.lowerLowZ != p.limits.lowerHighZ;
    }
  ASSERT_TRUE(found);
  const ControlLimits& l = p.limits;
  struct Case {
    int step;
    double value;
    Verdict verdict;
  };
  // The LowZ limits are the outer pair here and the HighZ limits the inner one. With upperHighZ at
  // 0.120 and upperLowZ at 0.121, the answers 0.119 and 0.122 pass while 0.118 and 0.123 fail.
  const Case cases[] = {
      {2, l.upperHighZ - 0.001, Verdict::Right}, {2, l.upperLowZ + 0.001, Verdict::Right},
      {2, l.upperHighZ - 0.002, Verdict::Wrong}, {2, l.upperLowZ + 0.002, Verdict::Wrong},
      {3, l.lowerLowZ - 0.001, Verdict::Right},  {3, l.lowerHighZ + 0.001, Verdict::Right},
      {3, l.lowerLowZ - 0.002, Verdict::Wrong},  {3, l.lowerHighZ + 0.002, Verdict::Wrong},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Check(profile, p, c.step, Text(c.value)), c.verdict) << c.step << " " << c.value;

  const ExtraSamples extra;
  // Moves one thousandth off the upper limit: downwards when it equals the inner limit, otherwise
  // upwards. The message is compared only if that answer is judged right.
  const std::string off = Text(l.upper + (l.upper == l.upperHighZ ? -0.001 : 0.001));
  CheckResult r = profile.CheckStep(2, off, ReadAnswer(2, off, 10), -1, p, extra);
  if (r.verdict == Verdict::Right) {
    EXPECT_EQ(r.message, "The value you have entered is Correct, but please use " +
                             ShortestText(l.upper) +
                             " for Upper Control Limit in future calculations to avoid tolerance "
                             "problems.");
  }
  r = profile.CheckStep(3, Text(l.lower), ReadAnswer(3, Text(l.lower), 10), -1, p, extra);
  EXPECT_EQ(r.verdict, Verdict::Right);
  EXPECT_EQ(r.message, "Correct Answer!");
  // The expected verdict depends on the third decimal. A limit of 0.110 typed as 0.11 is the same
  // number of thousandths and is right; 0.114 typed as 0.11 is 110 against 114 and counts as
  // two-place rounding.
  EXPECT_EQ(Check(profile, p, 2, Format(l.upper, "0.00")),
            Thousandths(FormatToSingle(l.upper, "0.00")) == Thousandths(l.upper)
                ? Verdict::Right
                : Verdict::TwoPlaceRounding);
}

TEST(PChartAnswer, TypeOneErrorAtTwoPlacesOnlyForTwoSigma) {
  PChartProfile profile;
  // The percentage is the share inside the limits, even for an alpha risk, where 95 means a risk
  // of 0.05. The error is rounded to three decimals: 95.44 leaves 0.0456, hence 0.046, and 99.74
  // leaves 0.0026, hence 0.003.
  const Problem twoSigma = Made(profile, 200, LimitKind::Sigma, 95.44f, 10);
  const Problem threeSigma = Made(profile, 200, LimitKind::Sigma, 99.74f, 10);
  const Problem alpha = Made(profile, 200, LimitKind::AlphaRisk, 95, 10);
  const Problem share = Made(profile, 200, LimitKind::Percentage, 90, 10);
  EXPECT_FLOAT_EQ(twoSigma.typeOneErrorProbability, 0.046f);
  EXPECT_FLOAT_EQ(threeSigma.typeOneErrorProbability, 0.003f);
  EXPECT_FLOAT_EQ(alpha.typeOneErrorProbability, 0.05f);
  EXPECT_FLOAT_EQ(share.typeOneErrorProbability, 0.1f);
  struct Case {
    const Problem* problem;
    const char* text;
    Verdict verdict;
  };
  // For 2-sigma, 0.046 and 0.05 agree at two decimals, but 0.04 does not. The other kinds are
  // compared in thousandths, so 0.051 misses 0.05 by one.
  const Case cases[] = {
      {&twoSigma, "0.05", Verdict::Right},    {&twoSigma, "0.046", Verdict::Right},
      {&twoSigma, "4.6%", Verdict::Right},    {&twoSigma, "0.04", Verdict::Wrong},
      {&threeSigma, "0.003", Verdict::Right}, {&threeSigma, "0.004", Verdict::Wrong},
      {&alpha, "5%", Verdict::Right},         {&alpha, "0.051", Verdict::Wrong},
      {&share, ".1", Verdict::Right},         {&share, "0.11", Verdict::Wrong}};
  for (const Case& c : cases) EXPECT_EQ(Check(profile, *c.problem, 5, c.text), c.verdict) << c.text;
}

// A "%" may end a step-5 text only where the tutor reads percentages; it
// never stands elsewhere, and the other characters are checked as ever.
TEST(PChartAnswer, StepFiveTextMayEndInAPercentSign) {
  struct Case {
    const char* text;
    bool percent, accepted;
  };
  // Spaces around the text do not count against a closing percent sign. The same "5%" is refused
  // once percentages are off, and a valid ending does not excuse the letter in "a%".
  const Case cases[] = {{"5%", true, true},    {" 4.6% ", true, true}, {"5%", false, false},
                        {"%5", true, false},   {"5%%", true, false},   {"5.%.", true, false},
                        {"0.05", false, true}, {"a%", true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CheckChangedText(c.text, "0.0", c.percent).accepted, c.accepted) << c.text;
}

}  // namespace
}  // namespace controlchart::pchart
