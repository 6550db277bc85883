/*
 * Checks generated balancing problems in two ways: scripted draws fix the path through the
 * generator so exact figures can be compared, and two seeded runs of 300 problems check rules that
 * hold whatever is drawn. Generate takes the grid's row count by reference and updates it, so a
 * run hands the same variable back for each problem to differ in size from the last. The
 * demonstration problem needs no random source.
 */
#include "tutors/network/taskstations/engine/problem.h"

#include <gtest/gtest.h>

#include <set>

#include "tutors/network/taskstations/tests/scripted_random.h"

namespace taskstations {
namespace {

using test::ScriptedRandom;

// The operating cases by their first draws: the case, then its own draws.
TEST(ProblemGenerator, OperatingCasesGiveTheirCycleTimesAndDemand) {
  struct Case {
    std::deque<float> draws;
    int cycle;
    double minutes;
    double demand;
    int variant;
  };
  const Case cases[] = {
      {{0.0f, 0.85f}, 15, 480, 32, 0},  // case 0, j = 5: 15, not 14
      {{0.0f, 0.99f}, 16, 480, 30, 0},  // case 0, j = 6
      {{0.3f, 0.9f}, 12, 360, 30, 0},   // case 1, j = 3
      {{0.5f, 0.2f}, 2, 420, 210, 0},   // case 2, j = 0
      {{0.7f, 0.5f}, 6, 540, 90, 0},    // case 3, j = 1
      // The hours case: 8 minutes does not divide 300, so it draws again: 10 does.
      {{0.99f, 0.5f, 0.25f, 0.75f, 0.25f}, 10, 300, 30, 4},
  };
  for (const Case& c : cases) {
    // Once the listed draws are used up the source returns 0, so a case lists just the draws that
    // decide its figures; one more draw early in Generate would shift those after it.
    ScriptedRandom random(c.draws);
    ProblemGenerator generator;
    int rows = kLoadedGridRows;
    const BalancingProblem p = generator.Generate(random, false, rows);
    EXPECT_EQ(p.cycle, c.cycle);
    EXPECT_EQ(p.operatingMinutes, c.minutes);
    EXPECT_EQ(p.demandPerDay, c.demand);
    EXPECT_EQ(p.problemVariant, c.variant);
    EXPECT_EQ(p.taskCount(), 9);  // the window's ten rows are kept
    if (c.variant == 4) {
      EXPECT_EQ(p.managementGoal, 1);
      // No task takes the full cycle here, so the longest task does not give it away; it comes
      // from 300 / 30 = 10.
      EXPECT_EQ(p.firstTaskOfTime(p.cycle), 0);
    } else {
      EXPECT_EQ(p.longestTime(), p.cycle);
    }
    if (c.cycle == 2) {
      for (const BalancingTask& t : p.tasks) EXPECT_TRUE(t.time == 1 || t.time == 2);
    }
  }
}

TEST(ProblemGenerator, TheTextNamesVerbObjectTasksHoursAndDemand) {
  // Case 0 with cycle 8, a grid that must change to 8 rows (7 tasks), verb 4,
  // object 1, hours wording, goal 1.
  ScriptedRandom random({0.0f, 0.34f, 0.5f, 0.99f, 0.143f, 0.6f, 0.5f});
  ProblemGenerator generator;
  // Starts at 0 and is written back as 8: one header row and 7 tasks.
  int rows = 0;
  const BalancingProblem p = generator.Generate(random, false, rows);
  EXPECT_EQ(rows, 8);
  EXPECT_EQ(p.text,
            "To make a tool, 7 tasks must be completed.  A list of tasks, the time required to "
            "complete each task, and the task(s) immediately preceding each task are given "
            "below.  Management has decided that the assembly line will operate for 8 hours per "
            "day and that it should produce 60 units per day.");
}

TEST(ProblemGenerator, ProblemsFollowTheirRulesAndChangeSizeEachTime) {
  for (const bool shortMode : {false, true}) {
    forms::TwisterRandom random(shortMode ? 7 : 11);
    ProblemGenerator generator;
    int rows = kLoadedGridRows;
    int previous = -1;
    std::set<std::string> chainsOfFive;
    for (int i = 0; i < 300; ++i) {
      const BalancingProblem p = generator.Generate(random, shortMode, rows);
      ASSERT_NE(p.taskCount(), previous);
      previous = p.taskCount();
      ASSERT_GE(p.taskCount(), 5);
      ASSERT_LE(p.taskCount(), 9);
      // Exact comparison works because the cycle divides the day evenly, as 480 / 15 = 32.
      EXPECT_EQ(p.operatingMinutes / p.cycle, p.demandPerDay);
      int atCycle = 0;
      double total = 0;
      for (std::size_t t = 0; t < p.tasks.size(); ++t) {
        const BalancingTask& task = p.tasks[t];
        ASSERT_GE(task.time, 1);
        ASSERT_LE(task.time, std::max(p.cycle, 1));
        atCycle += task.time == p.cycle ? 1 : 0;
        total += task.time;
        EXPECT_EQ(task.predecessors.empty(), t == 0);
        for (char c : task.predecessors) {
          if (c != ',') {
            // Each predecessor letter must come before the task's own, which rules out loops and
            // lets tasks be taken in letter order.
            EXPECT_LT(c, task.name);
          }
        }
      }
      EXPECT_EQ(total, p.totalTaskTime);
      if (p.problemVariant == 4) {
        EXPECT_EQ(atCycle, 0);
      } else if (p.cycle > 2) {
        EXPECT_EQ(atCycle, 1);
      }
      std::string shape;
      for (const BalancingTask& t : p.tasks) shape += t.predecessors + ";";
      // Collects the distinct predecessor patterns of five-task problems, straight chain or not;
      // the first task's empty entry gives the leading semicolon.
      if (p.taskCount() == 5) chainsOfFive.insert(shape);
      if (shortMode && p.taskCount() == 5) {
        EXPECT_NE(shape, ";A;B;C;D;");
      }
      if (shortMode && p.taskCount() == 6) {
        EXPECT_NE(shape, ";A;B;C;D;E;");
      }
    }
    if (!shortMode) {
      // The run must be long enough to meet all three patterns, so another seed or loop count may
      // miss one.
      EXPECT_EQ(chainsOfFive.size(), 3u);
    }
  }
}

TEST(ProblemGenerator, TheDemonstrationProblemAndItsExpectedArrows) {
  const BalancingProblem p = DemoProblem();
  EXPECT_EQ(p.totalTaskTime, 21);
  EXPECT_EQ(p.operatingMinutes / p.demandPerDay, 6);
  EXPECT_EQ(p.text.rfind("To manufacture a device, 6 tasks must be completed.  A list of", 0), 0u);
  EXPECT_NE(p.text.find("operate for 240 minutes per day and that it should produce 40 units"),
            std::string::npos);
  const std::vector<std::pair<char, char>> links = ExpectedLinks(p);
  const std::vector<std::pair<char, char>> expected = {{'A', 'B'}, {'A', 'C'}, {'B', 'D'},
                                                       {'C', 'E'}, {'D', 'E'}, {'E', 'F'}};
  EXPECT_EQ(links, expected);
  const auto table = TaskTable(p);
  EXPECT_EQ(table[0], (std::vector<std::string>{"Task Name", "Time (min)", "Predecessor"}));
  // Row 0 is the header, so row 5 is the fifth task; the space padding its time is part of the
  // compared text.
  EXPECT_EQ(table[5], (std::vector<std::string>{"E", " 3", "C,D"}));
}

}  // namespace
}  // namespace taskstations
