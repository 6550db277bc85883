// The diagnoses of the Explain Error pages, as one table per kind of step:
// what the entered value is taken for, tested in the pages' order.

#include <gtest/gtest.h>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/profile.h"
#include "tutors/controlchart/sigmachart/explain_diagnosis.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {
namespace {

// A small problem whose quantities are all different.
Problem Fixture() {
  // The limits are placed to reach particular branches: the upper one, 15.018, lies above the
  // largest mean, while the lower one, 14.974, lies between the smallest and the largest. Only
  // three means are stored although sampleCount is 12, so the figures are separate inputs and not
  // a worked-out chart.
  Problem p;
  p.sampleSize = 5;
  p.sampleCount = 12;
  p.statistics = {14.95f, 15.01f, 14.99f};
  p.smallestStatistic = 14.95f;
  p.largestStatistic = 15.01f;
  p.centerLine = 14.987f;
  p.limits.upper = 15.018f;
  p.limits.lower = 14.974f;
  // Spreads gives access to a part of p itself, so the assignment changes the problem. With 12
  // samples the average spread is 0.378 / 12 = 0.0315.
  Spreads(p).sumOfSpreads = 0.378f;
  p.zValue = 1.96f;
  p.limitKind = LimitKind::AlphaRisk;
  p.confidencePercent = 95;
  return p;
}

TEST(ExplainDiagnosis, CenterLine) {
  Problem p = Fixture();
  struct Case {
    Single value;
    CenterLineDiagnosis expected;
  };
  // The sample count only counts when it lies among the means.
  Problem counted = p;
  counted.statistics = {10.0f, 14.0f};
  counted.smallestStatistic = 10.0f;
  counted.largestStatistic = 14.0f;
  // Both limits now lie within the means' range of 10 to 14, so the range tests let them through
  // and the limit diagnoses can be reached. The sample count 12, taken over from p, lies inside
  // that range too.
  counted.limits.upper = 13.5f;
  counted.limits.lower = 10.5f;
  // Zero is also below the smallest mean, yet has its own diagnosis, so it must be tested before
  // the range. Likewise 15.018 equals the upper limit but is caught as above the largest mean
  // first.
  const Case cases[] = {
      {0, CenterLineDiagnosis::Zero},
      {15.5f, CenterLineDiagnosis::AboveLargest},
      {15.018f, CenterLineDiagnosis::AboveLargest},  // an upper limit above every mean
      {14.9f, CenterLineDiagnosis::BelowSmallest},
      {14.974f, CenterLineDiagnosis::LowerLimit},
      {15.0f, CenterLineDiagnosis::Miscalculated},
  };
  for (const Case& c : cases) EXPECT_EQ(DiagnoseCenterLine(c.value, p), c.expected) << c.value;
  EXPECT_EQ(DiagnoseCenterLine(13.5f, counted), CenterLineDiagnosis::UpperLimit);
  EXPECT_EQ(DiagnoseCenterLine(10.5f, counted), CenterLineDiagnosis::LowerLimit);
  EXPECT_EQ(DiagnoseCenterLine(12.0f, counted), CenterLineDiagnosis::SampleCount);
  // 11 lies within the range and equals none of the known quantities, which leaves the general
  // diagnosis.
  EXPECT_EQ(DiagnoseCenterLine(11.0f, counted), CenterLineDiagnosis::Miscalculated);
}

TEST(ExplainDiagnosis, UpperAndLowerLimits) {
  const Problem p = Fixture();
  // Taken from the function itself so that the entered value has the same Single rounding as the
  // sum it should be matched with; the three means add up to about 44.95.
  const Single sum = SumOfMeans(p);
  struct Case {
    // Step 2 asks for the upper limit and step 3 for the lower one, so the same number can be
    // judged differently in the two steps.
    int step;
    Single value;
    LimitDiagnosis diagnosis;
    LimitQuantity quantity;
    const char* name;
  };
  // A match with a known quantity goes before the question of side: 14.974 in step 2 lies below
  // the center line but is named as the other limit. Unmatched values are judged against 14.987:
  // 14.98 is on the wrong side for the upper limit, but merely miscalculated for the lower one.
  const Case cases[] = {
      {2, 14.987f, LimitDiagnosis::Named, LimitQuantity::CenterLine, "Center Line"},
      {2, 14.974f, LimitDiagnosis::Named, LimitQuantity::OtherLimit, "Lower Control Limit"},
      {3, 15.018f, LimitDiagnosis::Named, LimitQuantity::OtherLimit, "Upper Control Limit"},
      {2, 12, LimitDiagnosis::Named, LimitQuantity::SampleCount, "number of samples"},
      {3, 5, LimitDiagnosis::Named, LimitQuantity::SampleSize,
       "number of observations in a sample "},
      {2, 0.378f, LimitDiagnosis::Named, LimitQuantity::SumOfStdDevs,
       "sum of sample standard deviations"},
      {2, 0.378f / 12, LimitDiagnosis::Named, LimitQuantity::SBar, ""},
      {3, sum, LimitDiagnosis::Named, LimitQuantity::SumOfMeans, "sum of sample means"},
      {2, 1.96f, LimitDiagnosis::Named, LimitQuantity::ZValue, ""},
      {2, 15.01f, LimitDiagnosis::Named, LimitQuantity::LargestMean, "largest sample mean"},
      {3, 14.95f, LimitDiagnosis::Named, LimitQuantity::SmallestMean, "smallest sample mean"},
      {2, 15.012f, LimitDiagnosis::Miscalculated, LimitQuantity::None, ""},
      {2, 14.98f, LimitDiagnosis::WrongSide, LimitQuantity::None, ""},
      {3, 14.98f, LimitDiagnosis::Miscalculated, LimitQuantity::None, ""},
      {3, 15.0f, LimitDiagnosis::WrongSide, LimitQuantity::None, ""},
  };
  for (const Case& c : cases) {
    const LimitExplanation e = DiagnoseLimit(c.step, c.value, p);
    EXPECT_EQ(e.diagnosis, c.diagnosis) << "step " << c.step << " value " << c.value;
    EXPECT_EQ(e.quantity, c.quantity) << "step " << c.step << " value " << c.value;
    // The step is passed along because the other limit is called "Lower Control Limit" in step 2
    // and "Upper Control Limit" in step 3.
    EXPECT_EQ(QuantityName(e.quantity, c.step), c.name);
  }
}

TEST(ExplainDiagnosis, TypeOneError) {
  SigmaProfile profile;
  // The cut-off and the decimals come from the tutor's own profile, so the table tests the
  // settings the tutor works with. The reference must not outlive the profile.
  const ProfileSettings& s = profile.Settings();
  Problem alpha = Fixture();
  Problem percentage = Fixture();
  percentage.limitKind = LimitKind::Percentage;
  Problem sigma = Fixture();
  sigma.limitKind = LimitKind::Sigma;
  // 99.74 percent corresponds to three standard deviations and 95.44 to two; the last two checks
  // of this test read those counts back.
  sigma.confidencePercent = 99.74f;
  Problem twoSigma = sigma;
  twoSigma.confidencePercent = 95.44f;

  struct Case {
    const Problem* problem;
    Single value;
    TypeOneDiagnosis diagnosis;
    const char* implied;  // percent, or standard deviations for sigma limits
  };
  // An alpha risk is turned into percent directly, 0.05 to 5, while a percentage takes the
  // complement, 1 - 0.05 = 0.95 or 95. For sigma limits the risk is split over both tails: 0.01
  // leaves 0.005 on each side, which is 2.575 standard deviations. Zero gets the answer 4,
  // although other values at or below the cut-off, such as 0.001, give no figure.
  const Case cases[] = {
      {&alpha, 1.5f, TypeOneDiagnosis::AboveOne, ""},
      {&alpha, 0.1f, TypeOneDiagnosis::AlphaRisk, "10"},
      {&alpha, 0.05f, TypeOneDiagnosis::AlphaRisk, "5"},
      {&percentage, 0.05f, TypeOneDiagnosis::Percentage, "95"},
      {&percentage, 0.2f, TypeOneDiagnosis::Percentage, "80"},
      {&sigma, 0, TypeOneDiagnosis::Sigma, "4"},
      {&sigma, 0.01f, TypeOneDiagnosis::Sigma, "2.575"},
      {&sigma, 0.0026f, TypeOneDiagnosis::Sigma, ""},  // at the table's cut-off: "about 3 or more"
      {&sigma, 0.0456f, TypeOneDiagnosis::Sigma, "2"},
      {&sigma, 0.001f, TypeOneDiagnosis::Sigma, ""},
      {&sigma, 1, TypeOneDiagnosis::Sigma, "0"},
  };
  for (const Case& c : cases) {
    const TypeOneExplanation e =
        DiagnoseTypeOneError(c.value, *c.problem, s.zCutoff, s.workingDecimals);
    EXPECT_EQ(e.diagnosis, c.diagnosis) << c.value;
    // Only the field that belongs to the diagnosis is compared; for a value above one the
    // diagnosis itself is the whole check.
    if (c.diagnosis == TypeOneDiagnosis::Sigma) {
      EXPECT_EQ(e.impliedSigmas, c.implied) << c.value;
    } else if (c.diagnosis != TypeOneDiagnosis::AboveOne) {
      EXPECT_EQ(e.impliedPercent, c.implied) << c.value;
    }
  }
  EXPECT_EQ(DiagnoseTypeOneError(0.05f, alpha, s.zCutoff, s.workingDecimals).givenRisk, "5");
  EXPECT_EQ(DiagnoseTypeOneError(0.05f, percentage, s.zCutoff, s.workingDecimals).complementText,
            "0.95");
  // The entered value is 0 in both calls, so the count follows the problem's confidence and not
  // the entry. The leading space is part of the expected text.
  EXPECT_EQ(DiagnoseTypeOneError(0, sigma, s.zCutoff, s.workingDecimals).sigmaCount, " 3");
  EXPECT_EQ(DiagnoseTypeOneError(0, twoSigma, s.zCutoff, s.workingDecimals).sigmaCount, " 2");
}

// On a drawn problem the named quantities are the problem's own.
TEST(ExplainDiagnosis, DrawnProblemsNameTheirOwnQuantities) {
  SigmaProfile profile;
  // Fixed seeds make the draws repeatable, and a failure can be reproduced from its seed.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TwisterRandom random(seed);
    // The plan and the problem draw from the same generator, so exchanging or adding draws would
    // change the problems a seed produces.
    const SetPlan plan = profile.DrawSetPlan(random);
    Problem p;
    // Stops the test if no problem was accepted, since the checks below would otherwise judge an
    // unfilled one.
    ASSERT_TRUE(DrawAcceptedProblem(profile, random, plan, 1, p));
    EXPECT_EQ(DiagnoseLimit(2, p.limits.lower, p).quantity, LimitQuantity::OtherLimit);
    EXPECT_EQ(DiagnoseLimit(3, p.limits.upper, p).quantity, LimitQuantity::OtherLimit);
    EXPECT_EQ(DiagnoseLimit(2, p.centerLine, p).quantity, LimitQuantity::CenterLine);
    // The means of a drawn problem lie inside its limits, so an entered limit falls outside the
    // range of the means and is diagnosed by range. The diagnoses that name a limit need a built
    // problem such as the one in the center line test.
    EXPECT_EQ(DiagnoseCenterLine(p.limits.upper, p), CenterLineDiagnosis::AboveLargest);
    EXPECT_EQ(DiagnoseCenterLine(p.limits.lower, p), CenterLineDiagnosis::BelowSmallest);
  }
}

}  // namespace
}  // namespace controlchart::sigma
