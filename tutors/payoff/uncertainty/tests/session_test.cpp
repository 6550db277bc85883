// The decision-making tutor's session rules on the shell's engine: the early
// pass on the last problem only, sooner with fewer strikes, never at its
// last step; a pass pending there goes on with "&Next Problem".
#include "tutors/payoff/uncertainty/engine/session.h"

#include <gtest/gtest.h>

namespace uncertainty {
namespace {

// A certification at `step` of `problem`, with `strikes` taken on the way.
shell::SessionEngine At(int problem, int step, int strikes) {
  shell::SessionEngine e(SessionRules());
  e.StartCertification();
  for (int q = 1; q <= problem; ++q) e.NextQuestion();
  for (int k = 0; k < strikes; ++k) e.Wrong();
  while (e.step() < step) e.NextStep();
  return e;
}

TEST(UncertaintySession, TheEarlyPassComesSoonerWithFewerStrikes) {
  struct Case {
    int problem, step, strikes;
    bool offered;
  };
  for (const Case& c : {Case{5, 1, 0, true}, Case{5, 2, 0, true}, Case{5, 1, 1, false},
                        Case{5, 2, 1, true}, Case{5, 1, 2, false}, Case{5, 2, 2, false},
                        Case{5, 3, 0, false}, Case{4, 3, 0, false}, Case{4, 2, 0, false}}) {
    shell::SessionEngine e = At(c.problem, c.step, c.strikes);
    e.Right();
    EXPECT_EQ(e.EarlyPassDue(), c.offered) << c.problem << " " << c.step << " " << c.strikes;
  }
}

TEST(UncertaintySession, APendingPassGoesOnWithNextProblem) {
  shell::SessionEngine e = At(5, 1, 0);
  e.Right();
  ASSERT_TRUE(e.EarlyPassDue());
  EXPECT_FALSE(e.EarlyPassAnswered(true));
  e.NextStep();
  e.NextStep();
  EXPECT_EQ(e.CaptionAfterShownAnswer(), shell::kNextProblemCaption);
  EXPECT_EQ(e.FinishCertification(), shell::Advance::HandOverPass);
}

}  // namespace
}  // namespace uncertainty
