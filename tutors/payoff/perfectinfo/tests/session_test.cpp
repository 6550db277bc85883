// The perfect-information tutor's session rules on the shell's engine: the
// pass once the steps still to come cannot cost it (found at the last step,
// it is handed over at once), and "&Certificate" on the last shown answer
// of a pass still pending.
#include "tutors/payoff/perfectinfo/engine/session.h"

#include <gtest/gtest.h>

namespace perfectinfo {
namespace {

TEST(PerfectInfoSession, ThePassComesWhenTheStepsLeftCannotCostIt) {
  struct Case {
    bool shortMode;
    int stepsBegun, strikes;
    bool secured;
  };
  // Short sessions: 2 problems, 1 strike; normal: 5 problems, 2 strikes.
  for (const Case& c :
       {Case{true, 4, 0, false}, Case{true, 5, 0, true}, Case{true, 6, 1, true},
        Case{false, 12, 0, false}, Case{false, 13, 0, true}, Case{false, 14, 1, true},
        Case{false, 14, 2, false}, Case{false, 15, 2, true}}) {
    shell::SessionEngine e(SessionRules(c.shortMode));
    e.StartCertification();
    for (int k = 0; k < c.strikes; ++k) e.Wrong();
    for (int begun = 0; begun < c.stepsBegun;) {
      if (e.step() == 0 || e.lastStep())
        e.NextQuestion();
      else
        e.NextStep();
      ++begun;
    }
    e.Right();
    const bool atEnd = e.lastQuestion() && e.lastStep();
    EXPECT_EQ(atEnd ? !e.tooManyStrikes() : e.EarlyPassDue(), c.secured)
        << c.shortMode << " " << c.stepsBegun << " " << c.strikes;
  }
}

TEST(PerfectInfoSession, APendingPassNamesTheCertificateOnTheLastShownAnswer) {
  shell::SessionEngine e(SessionRules(true));
  e.StartCertification();
  e.NextQuestion();
  for (int s = 1; s < 3; ++s) e.NextStep();
  e.NextQuestion();
  e.NextStep();
  e.Right();
  ASSERT_TRUE(e.EarlyPassDue());
  e.EarlyPassAnswered(true);
  e.NextStep();
  e.Wrong();
  EXPECT_EQ(e.CaptionAfterShownAnswer(), shell::kCertificateCaption);
  EXPECT_EQ(e.MoveOn(shell::kCertificateCaption), shell::Advance::HandOverPass);
}

}  // namespace
}  // namespace perfectinfo
