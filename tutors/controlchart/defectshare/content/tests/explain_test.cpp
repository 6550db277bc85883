// What the p-chart's explanations take a wrong answer for: the first match
// among the problem's numbers in single precision, and the texts of the
// step-5 explanation by limit kind.
#include <gtest/gtest.h>

#include "tutors/controlchart/defectshare/content/explain_diagnosis.h"

namespace controlchart::pchart {
namespace {

// n = 100 units in k = 12 samples of 120 defectives in all.
Problem Fixture() {
  Problem p;
  p.sampleSize = 100;
  p.sampleCount = 12;
  for (int j = 0; j < 12; ++j) p.observations.push_back({10});
  p.centerLine = 0.1f;
  p.zValue = 1.645f;
  p.zLow = 1.64f;
  p.zHigh = 1.65f;
  p.limits.upper = 0.149f;
  p.limits.lower = 0.051f;
  return p;
}

TEST(ExplainMatch, FirstMatchOfEachStep) {
  Problem p = Fixture();
  struct Case {
    int step;
    const char* typed;
    ValueMatch match;
  };
  const Case cases[] = {
      {1, "0", ValueMatch::Zero},
      {1, "100", ValueMatch::SampleSize},
      {1, "12", ValueMatch::SampleCount},
      {1, "120", ValueMatch::TotalDefectives},
      {1, "0.1", ValueMatch::None},  // the Center Line is no wrong value of step 1
      {1, "0.13", ValueMatch::None},
      {2, "0.1", ValueMatch::CenterLine},
      {2, ".100", ValueMatch::CenterLine},
      {2, "100", ValueMatch::SampleSize},
      {2, "12", ValueMatch::SampleCount},
      {2, "120", ValueMatch::TotalDefectives},
      {2, "1.645", ValueMatch::ZValue},
      {2, "1.64", ValueMatch::ZValue},
      {2, "1.65", ValueMatch::ZValue},
      {2, "0.149", ValueMatch::None},  // the UCL itself is no match in step 2
      {2, "0.5", ValueMatch::None},
      {3, "0.149", ValueMatch::UpperLimit},
      {3, "0.1", ValueMatch::CenterLine},
      {3, "1.645", ValueMatch::ZValue},
      {3, "0.0515", ValueMatch::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchWrongValue(c.step, TypedValue(c.typed), p), c.match)
        << "step " << c.step << " \"" << c.typed << "\"";
  // A value that is both n and k is taken for n (the first match).
  p.sampleCount = 100;
  EXPECT_EQ(MatchWrongValue(1, 100, p), ValueMatch::SampleSize);
  // The comparison is in single precision: 0.1 typed equals the single 0.1.
  EXPECT_EQ(MatchWrongValue(2, TypedValue("0.10000000001"), p), ValueMatch::CenterLine);
}

TEST(ExplainMatch, TypedTextReadsUpToTheFirstOtherCharacter) {
  EXPECT_EQ(TypedValue("0.125x"), 0.125f);
  EXPECT_EQ(TypedValue("12.5.3"), 12.5f);
  EXPECT_EQ(TypedValue(""), 0.0f);
  EXPECT_EQ(TypedProbability("5%"), 0.05f);
  EXPECT_EQ(TypedProbability("4.6 %"), static_cast<Single>(4.6f / 100.0));
  EXPECT_EQ(TypedProbability("0.046"), 0.046f);
}

TEST(ExplainTypeOne, TextsByLimitKind) {
  Problem p = Fixture();
  const Single cutoff = 0.498602f;
  p.limitKind = LimitKind::Percentage;
  p.confidencePercent = 95;
  struct Case {
    Single answer;
    const char *within, *answerText, *ending;
  };
  const Case cases[] = {
      {0.05f, "95.0", "0.05", " = 0.95 = 95.0%"},
      {0.0f, "100", "0", " = 1 = 100%"},
      {1.0f, "0", "1", " = 0%"},
      {0.1f, "90.0", "0.1", " = 0.9 = 90.0%"},
  };
  for (const Case& c : cases) {
    const TypeOneExplanation e = ExplainTypeOneAnswer(c.answer, p, cutoff);
    EXPECT_FALSE(e.aboveOne);
    EXPECT_EQ(e.shareWithin, c.within) << c.answer;
    EXPECT_EQ(e.answer, c.answerText) << c.answer;
    EXPECT_EQ(e.ending, c.ending) << c.answer;
  }
  EXPECT_TRUE(ExplainTypeOneAnswer(1.5f, p, cutoff).aboveOne);

  p.limitKind = LimitKind::AlphaRisk;
  EXPECT_EQ(ExplainTypeOneAnswer(TypedProbability("5%"), p, cutoff).impliedPercent, "5.00");
  EXPECT_EQ(ExplainTypeOneAnswer(0.046f, p, cutoff).impliedPercent, "4.60");

  p.limitKind = LimitKind::Sigma;
  p.confidencePercent = 95.44f;
  struct Sigma {
    Single answer;
    const char* implied;
  };
  const Sigma sigma[] = {
      {0.0f, "4"},                 // no tail at all
      {0.05f, "1.96"},             // half of 0.95 is 0.475
      {0.0456f, "2"},              // half of 0.9544 is 0.4772
      {0.001f, "more than 2.99"},  // beyond the table's last row
  };
  for (const Sigma& s : sigma)
    EXPECT_EQ(ExplainTypeOneAnswer(s.answer, p, cutoff).impliedSigma, s.implied) << s.answer;
}

}  // namespace
}  // namespace controlchart::pchart
