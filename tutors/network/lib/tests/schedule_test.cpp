// The schedule and the critical path of small activity-on-arc networks whose
// answers are known from the lectures and the demonstration, and the
// longest-path tie-break that repeats until one path is longest.
#include "tutors/network/lib/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/tests/critical_fixtures.h"

namespace {

using network::NetActivity;
using network::Network;
using network::testing::Arc;
using network::testing::build;
using network::testing::demonstration;
using network::testing::solve;

// The lecture's example: a precedes b and d, both precede c (through the dummy).
Network lecture() {
  return build(
      5, {{"A", 1, 2, 3}, {"B", 2, 3, 4}, {"D", 2, 4, 5}, {"dummy", 3, 4, 0}, {"C", 4, 5, 6}});
}

struct Times {
  const char* name;
  int es, ef, ls, lf;
};

struct ScheduleCase {
  const char* title;
  Network net;
  std::vector<Times> times;
  int length;
  std::string critical;
};

TEST(CriticalPathSchedule, ForwardAndBackwardPassOfTheKnownExamples) {
  const std::vector<ScheduleCase> cases = {
      {"demonstration",
       demonstration(),
       {{"A", 0, 10, 0, 10},
        {"B", 0, 12, 2, 14},
        {"C", 10, 21, 10, 21},
        {"D", 12, 20, 14, 22},
        {"E", 21, 28, 21, 28},
        {"F", 20, 26, 22, 28}},
       28,
       "ACE"},
      {"lecture",
       lecture(),
       {{"A", 0, 3, 0, 3},
        {"B", 3, 7, 4, 8},
        {"D", 3, 8, 3, 8},
        {"dummy", 7, 7, 8, 8},
        {"C", 8, 14, 8, 14}},
       14,
       "ADC"},
  };
  for (ScheduleCase c : cases) {
    SCOPED_TRACE(c.title);
    const network::Schedule schedule = network::ComputeSchedule(c.net);
    for (const Times& t : c.times) {
      const int i = c.net.activityIndexExact(t.name);
      ASSERT_GE(i, 0) << t.name;
      const NetActivity& a = c.net.activities[static_cast<std::size_t>(i)];
      EXPECT_EQ(a.earliestStart, t.es) << t.name;
      EXPECT_EQ(a.earliestFinish, t.ef) << t.name;
      EXPECT_EQ(a.latestStart, t.ls) << t.name;
      EXPECT_EQ(a.latestFinish, t.lf) << t.name;
      EXPECT_EQ(network::SlackOf(a), t.lf - t.ef) << t.name;
    }
    EXPECT_EQ(schedule.projectLength, c.length);
    EXPECT_EQ(schedule.criticalActivities, c.critical);
    EXPECT_EQ(network::CriticalNodeNumbers(c.net, schedule.criticalActivities).size(),
              c.critical.size() + 1);
  }
}

TEST(CriticalPathSchedule, EarliestStartIsTheGreatestFinishWhateverThePredecessorOrder) {
  for (bool slowFirst : {true, false}) {
    // Two activities into node 3 finish at 7 and 9; c leaves node 3.
    const Arc slow{"A", 1, 3, 9}, quick{"B", 1, 2, 7};
    Network net = build(
        4,
        {slowFirst ? slow : quick, slowFirst ? quick : slow, {"dummy", 2, 3, 0}, {"C", 3, 4, 5}});
    const network::Schedule schedule = network::ComputeSchedule(net);
    EXPECT_EQ(net.activities[static_cast<std::size_t>(net.activityIndexExact("C"))].earliestStart,
              9)
        << slowFirst;
    EXPECT_EQ(schedule.projectLength, 14) << slowFirst;
  }
}

TEST(CriticalPathSchedule, TheTenActivityExampleListsFourPathsDepthFirst) {
  const auto s = solve(build(8, {{"A", 1, 2, 10},
                                 {"D", 1, 3, 8},
                                 {"E", 1, 4, 6},
                                 {"B", 2, 5, 12},
                                 {"C", 2, 6, 9},
                                 {"H", 3, 7, 10},
                                 {"I", 4, 7, 8},
                                 {"F", 5, 8, 13},
                                 {"G", 6, 8, 10},
                                 {"J", 7, 8, 10}}));
  ASSERT_EQ(s.paths.count, 4);
  const std::vector<std::pair<std::string, float>> expected = {
      {"abf", 35}, {"acg", 29}, {"dhj", 28}, {"eij", 24}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(s.paths.letters[k], expected[k].first);
    EXPECT_EQ(s.paths.times[k], expected[k].second);
  }
  EXPECT_EQ(s.longest.index, 0);
  EXPECT_EQ(s.schedule.projectLength, 35);
  EXPECT_EQ(s.schedule.criticalActivities, "ABF");
}

TEST(CriticalPathSchedule, ATieIsBrokenUntilExactlyOnePathIsLongest) {
  // a-d-f and a-e-f tie at 15; d stands before e, so d grows by one.
  auto s = solve(
      build(5, {{"A", 1, 2, 5}, {"D", 2, 3, 4}, {"E", 2, 4, 4}, {"F", 3, 5, 6}, {"G", 4, 5, 6}}));
  EXPECT_EQ(s.longest.longest.size(), 1u);
  EXPECT_EQ(s.net.activities[static_cast<std::size_t>(s.net.activityIndexExact("D"))].time, 5);
  EXPECT_EQ(s.schedule.projectLength, 16);
  EXPECT_EQ(s.schedule.criticalActivities, "ADF");
  for (int k = 0; k < s.paths.count; ++k)
    EXPECT_EQ(s.paths.times[static_cast<std::size_t>(k)],
              network::PathTime(s.net, s.paths.letters[static_cast<std::size_t>(k)]));

  // Three paths tied: the first two are parted and every path is measured
  // again until one is longest, so every path's time agrees with the table.
  auto three = solve(build(3, {{"A", 1, 2, 4}, {"B", 1, 2, 4}, {"C", 1, 2, 4}, {"D", 2, 3, 3}}));
  ASSERT_EQ(three.paths.count, 3);
  EXPECT_EQ(three.longest.longest.size(), 1u);
  for (int k = 0; k < three.paths.count; ++k)
    EXPECT_EQ(three.paths.times[static_cast<std::size_t>(k)],
              network::PathTime(three.net, three.paths.letters[static_cast<std::size_t>(k)]));
}

TEST(CriticalPathSchedule, ThePrecedesTextOfAnActivityBeforeTheDummyListsAllBeyondIt) {
  // b precedes e and, through the dummy 3->2, c and d: the table agrees with the drawing.
  Network net = build(4, {{"A", 1, 2, 3},
                          {"B", 1, 3, 4},
                          {"dummy", 3, 2, 0},
                          {"C", 2, 4, 5},
                          {"D", 2, 4, 6},
                          {"E", 3, 4, 2}});
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"A", "c,d"}, {"B", "c,d,e"}, {"C", "End"}, {"D", "End"}, {"E", "End"}};
  for (const auto& [name, text] : expected)
    EXPECT_EQ(network::ProblemPrecedesText(net, net.activityIndexExact(name)), text) << name;
  EXPECT_EQ(network::DummySuccessorText(net, " ,"), "C ,D");
}

}  // namespace
