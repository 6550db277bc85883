// The line-balancing tutor's session rules: the pass asked as soon as the
// right answers reach the set's steps less the strikes allowed, on the last
// answer too, and a pass that lasts for the run.
#include "tutors/network/taskstations/engine/session.h"

#include <gtest/gtest.h>

namespace taskstations {
namespace {

using shell::Advance;

// Answers a certification from its start: `wrongAt` lists the answers
// (counted from 1) that are wrong; returns the answer at which the early
// pass was asked (0: never) and leaves the engine at the set's end.
int Walk(shell::SessionEngine& e, std::initializer_list<int> wrongAt, Advance& end) {
  int asked = 0;
  int answer = 0;
  e.StartCertification();
  end = e.NextQuestion();
  while (end == Advance::NextQuestion) {
    for (;;) {
      ++answer;
      bool wrong = false;
      for (int w : wrongAt) wrong = wrong || w == answer;
      if (wrong) {
        e.Wrong();
      } else {
        e.Right();
        if (e.EarlyPassDue()) {
          asked = answer;
          e.EarlyPassAnswered(true);
        }
      }
      if (e.lastStep()) break;
      e.NextStep();
    }
    end = e.NextQuestion();
  }
  return asked;
}

TEST(TaskstationsSession, ThePassIsAskedWhenTheRightAnswersReachThePassCount) {
  struct Case {
    bool shortMode;
    std::initializer_list<int> wrongAt;
    int askedAt;
  };
  // Short mode: 2 problems of 7 steps, 2 strikes: the pass at 12 right answers.
  // Normal: 5 problems, 3 strikes: at 32.
  const Case cases[] = {
      {true, {}, 12},  {true, {1}, 13},          {true, {3, 9}, 14},  // the set's last answer
      {false, {}, 32}, {false, {2, 20, 33}, 35},
  };
  for (const Case& c : cases) {
    shell::SessionEngine e(SessionRules(c.shortMode));
    Advance end;
    EXPECT_EQ(Walk(e, c.wrongAt, end), c.askedAt) << c.shortMode << " " << c.askedAt;
    EXPECT_EQ(end, Advance::HandOverPass);
  }
}

TEST(TaskstationsSession, ARegisteredPassIsNotHandedOverAgainInTheSameRun) {
  shell::SessionEngine e(SessionRules(true));
  Advance end;
  Walk(e, {}, end);
  ASSERT_EQ(end, Advance::HandOverPass);
  int shown = 0;
  EXPECT_TRUE(e.HandOver({[&shown](int) { ++shown; }, [] {}}));
  e.End();
  // A second set: the registration of the first stands.
  e.StartCertification();
  e.NextQuestion();
  EXPECT_TRUE(e.pass().registered);
  EXPECT_FALSE(e.HandOver({[&shown](int) { ++shown; }, [] {}}));
  EXPECT_EQ(shown, 1);
}

TEST(TaskstationsSession, PracticeSetsAreFiveProblemsInTheShortModeToo) {
  shell::SessionEngine e(SessionRules(true));
  e.StartPractice();
  int problems = 0;
  while (e.NextQuestion() == Advance::NextQuestion) ++problems;
  EXPECT_EQ(problems, kPracticeProblems);
}

}  // namespace
}  // namespace taskstations
