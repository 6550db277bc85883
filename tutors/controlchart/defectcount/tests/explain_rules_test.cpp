#include "tutors/controlchart/defectcount/explain_rules.h"

#include <gtest/gtest.h>

#include "tutors/controlchart/defectcount/cchart_profile.h"

namespace controlchart::cchart {
namespace {

// Twelve samples, 96 defects in all (c-bar 8), counts from 5 to 12, z 1.96.
Problem Example() {
  CChartProfile profile;
  Problem p;
  p.sampleSize = 1;
  p.sampleCount = 12;
  p.limitKind = LimitKind::AlphaRisk;
  p.confidencePercent = 95;
  // The counts add up to 96 over 12 samples. The 12 at the end makes the largest count equal the
  // sample count, an overlap the center line cases rely on.
  for (int c : {5, 6, 7, 8, 8, 8, 8, 9, 9, 8, 8, 12}) p.observations.push_back({Single(c)});
  profile.CompleteProblem(p);
  return p;
}

TEST(CChartExplain, CenterLineFirstMatch) {
  const Problem p = Example();
  ASSERT_EQ(Counts(p).total, 96);
  ASSERT_EQ(Counts(p).largest, 12);
  ASSERT_EQ(Counts(p).smallest, 5);
  const std::pair<Single, CenterLineMistake> cases[] = {
      {0, CenterLineMistake::Zero},
      {96, CenterLineMistake::Total},        // also above the largest count: the sum wins
      {12, CenterLineMistake::SampleCount},  // also the largest count: the samples win
      {12.5f, CenterLineMistake::AboveLargest},
      {11.99f, CenterLineMistake::WithinCounts},
      {5, CenterLineMistake::WithinCounts},  // the smallest count itself
      {4.99f, CenterLineMistake::BelowSmallest},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(ClassifyCenterLine(value, p), expected) << value;
}

TEST(CChartExplain, LimitFirstMatch) {
  const Problem p = Example();
  struct Case {
    int step;
    Single value;
    LimitMistake expected;
  };
  // Step 2 asks for the upper limit and step 3 for the lower, so the upper limit has its own
  // mistake only when entered at step 3. A value that matches no rule, such as the upper limit
  // plus 1, falls through to Substitution.
  const Case cases[] = {
      {2, 96, LimitMistake::Total},
      {3, 12, LimitMistake::SampleCount},
      {2, 1.96f, LimitMistake::ZValue},
      {3, 1.96f, LimitMistake::ZValue},
      {2, 8, LimitMistake::CenterLine},
      {3, p.limits.upper, LimitMistake::UpperLimit},
      {2, p.limits.upper + 1, LimitMistake::Substitution},
      {2, p.limits.lower, LimitMistake::Substitution},  // the upper step has no such case
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyLimit(c.step, c.value, p), c.expected) << c.step << " " << c.value;
}

TEST(CChartExplain, TypeOneErrorWorkings) {
  struct Case {
    Single a;
    const char* percent;
    const char* aText;
    const char* rest;
    const char* sigmas;
  };
  // An error of 0.05 leaves 1 - 0.05 = 0.95 within the limits, hence 95 percent and 1.96 sigmas.
  // An error of 0 answers "4", although 0.001 already answers "more than 3".
  const Case cases[] = {
      {0, "100", "0", " = 1 = 100%).", "4"},
      {1, "0", "1", " = 0%).", "0"},
      {0.05f, "95", "0.05", " = 0.95 = 95%).", "1.96"},
      {0.123f, "87.7", "0.123", " = 0.877 = 87.7%).", "1.5425"},
      {0.001f, "99.9", "0.001", " = 0.999 = 99.9%).", "more than 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImpliedPercentWithin(c.a), c.percent) << c.a;
    const OneMinusWorking w = OneMinusText(c.a);
    EXPECT_EQ(w.a, c.aText) << c.a;
    EXPECT_EQ(w.rest, c.rest) << c.a;
    EXPECT_EQ(ImpliedSigmas(c.a, 0.4986f, 13), c.sigmas) << c.a;
  }
}

}  // namespace
}  // namespace controlchart::cchart
