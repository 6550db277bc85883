/*
 * Checks the answer rules on small hand-made problems, from the cycle time to the efficiency. The
 * correct flag and the code of a verdict are compared separately, since one code can come with
 * both a right and a wrong answer. Later checks take earlier results as arguments, so idle times
 * of 1, 0 and 2 lead to 16.7 percent idle and then 83.3 percent efficiency without shared state.
 */
#include "tutors/network/taskstations/engine/step_rules.h"

#include <gtest/gtest.h>

namespace taskstations {
namespace {

// Leaves the cycle field unset; the cycle follows from minutes over demand, as 480 / 80 = 6. Tasks
// are named from A in order, without predecessors.
BalancingProblem ProblemOf(double minutes, double demand, std::vector<int> times, int variant) {
  BalancingProblem p;
  p.operatingMinutes = minutes;
  p.demandPerDay = demand;
  p.problemVariant = variant;
  char name = 'A';
  for (int t : times) {
    p.tasks.push_back({name++, t, ""});
    p.totalTaskTime += t;
  }
  return p;
}

TEST(StepRules, CycleTimeCodes) {
  const BalancingProblem plain = ProblemOf(480, 80, {6, 3, 2, 5}, 0);  // cycle 6
  const BalancingProblem hours = ProblemOf(480, 60, {7, 3, 2}, 4);     // cycle 8
  struct Case {
    const BalancingProblem* problem;
    double answer;
    bool correct;
    int code;
  };
  // The hours problem has a cycle of 8 but a longest task of 7, so answering 7 gets a code of its
  // own, 25.
  for (const Case& c :
       {Case{&plain, 6, true, 23}, Case{&plain, 5, false, 22}, Case{&plain, 7, false, 23},
        Case{&plain, 0, false, 24}, Case{&plain, 0.5, false, 21}, Case{&hours, 6, false, 27},
        Case{&hours, 7, false, 25}, Case{&hours, 9, false, 26}, Case{&hours, 8, true, 26}}) {
    const Verdict v = CheckCycleTime(c.answer, *c.problem);
    EXPECT_EQ(v.correct, c.correct) << c.answer;
    EXPECT_EQ(v.code, c.code) << c.answer;
  }
}

TEST(StepRules, MinimumStationsRoundUp) {
  const BalancingProblem exact = ProblemOf(480, 80, {6, 6, 6, 6}, 0);    // 24 / 6
  const BalancingProblem over = ProblemOf(480, 80, {6, 6, 6, 6, 1}, 0);  // 25 / 6
  EXPECT_EQ(MinStationsOf(24, 6), 4);
  EXPECT_EQ(MinStationsOf(25, 6), 5);
  struct Case {
    const BalancingProblem* problem;
    double answer;
    const char* typed;
    bool correct;
    int code;
  };
  // The typed text counts besides the number: "4" and "4." are both right but give codes 1 and 32.
  for (const Case& c : {Case{&exact, 4, "4", true, 1}, Case{&over, 5, "5", true, 1},
                        Case{&over, 4, "4", false, 1}, Case{&exact, 4, "4.", true, 32},
                        Case{&exact, 7, "7", false, 31}, Case{&exact, 0, "0", false, 33}}) {
    const Verdict v = CheckMinStations(c.answer, c.typed, *c.problem, 6);
    EXPECT_EQ(v.correct, c.correct) << c.typed;
    EXPECT_EQ(v.code, c.code) << c.typed;
  }
}

TEST(StepRules, IdleTimesAreCycleMinusStationTime) {
  const IdleVerdict right = CheckIdleTimes({1, 0, 2}, {5, 6, 4}, 6);
  EXPECT_TRUE(right.verdict.correct);
  EXPECT_EQ(right.totalIdle, 3);
  const IdleVerdict wrong = CheckIdleTimes({1, 1}, {5, 6, 4}, 6);  // the third empty: 0
  EXPECT_FALSE(wrong.verdict.correct);
  EXPECT_EQ(wrong.verdict.code, 51);
  // Stations count from 1: station 2 has 6 - 6 = 0 idle but was given 1, and station 3 has 2.
  EXPECT_EQ(wrong.wrongStations, (std::vector<int>{2, 3}));
  EXPECT_EQ(StationIdleTimes({5, 6, 4}, 6), (std::vector<int>{1, 0, 2}));
}

TEST(StepRules, IdlePercentToOneDecimal) {
  const double p = IdlePercentOf({1, 0, 2}, 6, 3);
  // 3 idle minutes in 3 stations of 6 minutes: 3 / 18 is 16.67 percent, rounded to 16.7.
  EXPECT_DOUBLE_EQ(p, 16.7);
  struct Case {
    double answer;
    bool correct;
    int code;
  };
  for (const Case& c : {Case{16.7, true, 62}, Case{16.66, true, 62}, Case{16.6, false, 62},
                        Case{100, false, 61}, Case{20, false, 60}}) {
    const Verdict v = CheckIdlePercent(c.answer, p);
    EXPECT_EQ(v.correct, c.correct) << c.answer;
    EXPECT_EQ(v.code, c.code) << c.answer;
  }
}

TEST(StepRules, EfficiencyIsOneHundredLessTheIdlePercent) {
  struct Case {
    double answer;
    bool correct;
    int code;
  };
  // The target is 100 - 16.7 = 83.3. Both ends of the band, 83.25 and 83.35, must pass, so the
  // comparison has to allow for floating point error.
  for (const Case& c :
       {Case{83.3, true, 0}, Case{83.25, true, 0}, Case{83.34, true, 0}, Case{83.35, true, 0},
        Case{83.24, false, 60}, Case{83.36, false, 60}, Case{0, false, 71}, Case{101, false, 72}}) {
    const Verdict v = CheckEfficiency(c.answer, false, 16.7);
    EXPECT_EQ(v.correct, c.correct) << c.answer;
    EXPECT_EQ(v.code, c.code) << c.answer;
  }
  EXPECT_FALSE(CheckEfficiency(0, true, 16.7).correct);
}

}  // namespace
}  // namespace taskstations
