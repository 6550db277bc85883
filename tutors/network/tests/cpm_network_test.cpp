// The schedule, the paths and the precedence texts of small activity-on-arc
// networks whose answers are known from the lectures and the demonstration.
#include "tutors/network/cpm_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutors/network/tests/fixtures.h"

namespace {

using network::CpmActivity;
using network::CpmNetwork;
using network::testing::Arc;
using network::testing::build;
using network::testing::demonstration;

// The lecture's example: a precedes b and d, both precede c (through the dummy).
CpmNetwork lecture() {
  // B and D both leave node 2 and must both be done before C leaves node 4. B therefore ends at a
  // node of its own, 3, and the zero-length dummy from 3 to 4 carries its finish on, so no two
  // arcs share both end nodes.
  return build(
      5, {{"A", 1, 2, 3}, {"B", 2, 3, 4}, {"D", 2, 4, 5}, {"dummy", 3, 4, 0}, {"C", 4, 5, 6}});
}

// The expected figures of one activity. Rows are found by name, so they need not stand in the
// order in which the activities were added.
struct Times {
  const char* name;
  int es, ef, ls, lf;
};

struct ScheduleCase {
  const char* title;
  CpmNetwork net;
  std::vector<Times> times;
  int length;
  // Holds the letters of the rows whose es equals ls, as in A, D and C of the lecture, where B and
  // the dummy each have one unit to spare.
  std::string critical;
};

TEST(CpmSchedule, ForwardAndBackwardPassOfTheKnownExamples) {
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
  // Each case is copied because ComputeSchedule writes its results into the network it is given,
  // and the table itself is const.
  for (ScheduleCase c : cases) {
    SCOPED_TRACE(c.title);
    network::ComputeSchedule(c.net);
    for (const Times& t : c.times) {
      const int i = c.net.activityIndex(t.name);
      // A misspelt name must end the test here, before a negative index reaches the activities.
      ASSERT_GE(i, 0) << t.name;
      const CpmActivity& a = c.net.activities[i];
      EXPECT_EQ(a.ES, t.es) << t.name;
      EXPECT_EQ(a.EF, t.ef) << t.name;
      EXPECT_EQ(a.LS, t.ls) << t.name;
      EXPECT_EQ(a.LF, t.lf) << t.name;
      // Slack is checked against the finish times: B of the demonstration may end at 14 and ends
      // at 12, which leaves 2.
      EXPECT_EQ(network::slackOf(a), t.lf - t.ef) << t.name;
    }
    EXPECT_EQ(c.net.projectLength, c.length);
    EXPECT_EQ(c.net.criticalActivities, c.critical);
  }
}

// C can start only when A (9) and B through the dummy (7 + 0) are both done, so at 9, and the
// project ends at 9 + 5 = 14. Taking the finish of the predecessor listed last, the dummy, would
// give 7 and 12 instead.
TEST(CpmSchedule, EarliestStartIsTheGreatestFinishWhateverThePredecessorOrder) {
  for (bool slowFirst : {true, false}) {
    // Two activities into node 3 finish at 7 and 9; c leaves node 3.
    const Arc slow{"A", 1, 3, 9}, quick{"B", 1, 2, 7};
    CpmNetwork net = build(
        4,
        {slowFirst ? slow : quick, slowFirst ? quick : slow, {"dummy", 2, 3, 0}, {"C", 3, 4, 5}});
    network::ComputeSchedule(net);
    EXPECT_EQ(net.activities[net.activityIndex("C")].ES, 9) << slowFirst;
    EXPECT_EQ(net.projectLength, 14) << slowFirst;
  }
}

// The paths come in the order of the arcs leaving each node, not by length; that the longest
// stands first here is due to the figures. A, B and F give 10 + 12 + 13 = 35.
TEST(CpmPaths, TheTenActivityExampleListsFourPathsDepthFirst) {
  CpmNetwork net = build(8, {{"A", 1, 2, 10},
                             {"D", 1, 3, 8},
                             {"E", 1, 4, 6},
                             {"B", 2, 5, 12},
                             {"C", 2, 6, 9},
                             {"H", 3, 7, 10},
                             {"I", 4, 7, 8},
                             {"F", 5, 8, 13},
                             {"G", 6, 8, 10},
                             {"J", 7, 8, 10}});
  network::MeasurePaths(net);
  // The loop below indexes by fixed positions, so a wrong count has to stop the test first.
  ASSERT_EQ(net.pathCount, 4);
  const std::vector<std::pair<std::string, int>> expected = {
      {"abf", 35}, {"acg", 29}, {"dhj", 28}, {"eij", 24}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(net.pathList[k], expected[k].first);
    EXPECT_EQ(net.pathLengths[k], expected[k].second);
  }
  EXPECT_EQ(net.projectLength, 35);
  EXPECT_EQ(net.criticalActivities, "abf");
  EXPECT_FALSE(net.criticalThroughDummy);
}

TEST(CpmPaths, ATieIsBrokenUntilExactlyOnePathIsLongest) {
  // a-d-f and a-e-f tie at 15; d stands before e, so d grows by one.
  CpmNetwork net =
      build(5, {{"A", 1, 2, 5}, {"D", 2, 3, 4}, {"E", 2, 4, 4}, {"F", 3, 5, 6}, {"G", 4, 5, 6}});
  network::MeasurePaths(net);
  EXPECT_EQ(network::LongestPaths(net).size(), 1u);
  EXPECT_EQ(net.activities[net.activityIndex("D")].duration, 5);
  EXPECT_EQ(net.projectLength, 16);
  // The stored lengths must agree with sums taken from the present durations, which fails if D was
  // lengthened without measuring the paths again.
  for (int k = 0; k < net.pathCount; ++k)
    EXPECT_EQ(net.pathLengths[k], net.pathLength(net.pathList[k])) << net.pathList[k];
  // The schedule works on the lengthened D. With 4 in place of 5, E and G would have no slack
  // either and would join the critical letters. ComputeSchedule writes these in capitals,
  // MeasurePaths in small letters.
  network::ComputeSchedule(net);
  EXPECT_EQ(net.criticalActivities, "ADF");

  // Three paths tied: the first two are parted and every path is measured again.
  CpmNetwork three = build(3, {{"A", 1, 2, 4}, {"B", 1, 2, 4}, {"C", 1, 2, 4}, {"D", 2, 3, 3}});
  network::MeasurePaths(three);
  ASSERT_EQ(three.pathCount, 3);
  // All three paths start at 4 + 3 = 7. Adding one to a single activity gives 8, 7 and 7, so one
  // change is enough to leave one longest path.
  EXPECT_EQ(network::LongestPaths(three).size(), 1u);
  for (int k = 0; k < three.pathCount; ++k)
    EXPECT_EQ(three.pathLengths[k], three.pathLength(three.pathList[k]));
}

// pathList leaves the dummy out while pathCodes keeps it as z, at the same index. The path through
// it takes 3 + 4 + 0 + 6 = 13 against 14 for the other, so the critical path does not use the
// dummy.
TEST(CpmPaths, APathThroughTheDummyIsCodedWithZ) {
  CpmNetwork net = lecture();
  network::MeasurePaths(net);
  ASSERT_EQ(net.pathCount, 2);
  EXPECT_EQ(net.pathList[0], "abc");
  EXPECT_EQ(net.pathCodes[0], "abzc");
  EXPECT_EQ(net.pathList[1], "adc");
  EXPECT_EQ(net.pathCodes[1], "adc");
  EXPECT_EQ(net.dummyPathCount, 1);
  EXPECT_EQ(net.dummyPathIndexes[0], 0);
  EXPECT_EQ(net.criticalActivities, "adc");
  EXPECT_FALSE(net.criticalThroughDummy);
}

TEST(CpmPaths, ListingStopsAtTheTableEnd) {
  // Eleven parallel arcs give eleven paths; ten are kept and nothing overruns.
  std::vector<Arc> arcs;
  static const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
  for (const char* n : names) arcs.push_back({n, 1, 2, 3});
  CpmNetwork net = build(2, arcs);
  network::MeasurePaths(net);
  EXPECT_EQ(net.pathCount, network::kPathSlots);
  // The kept paths all tie at 3, so this also checks that breaking a tie works with a full table.
  EXPECT_EQ(network::LongestPaths(net).size(), 1u);
}

// B enters node 3, where E leaves directly and the dummy leads on to node 2, so C and D follow B
// as well. A enters node 2 and gets only C and D, as the dummy is not followed backwards.
TEST(CpmPrecedence, TheDummysHeadListsEveryActivityLeavingIt) {
  CpmNetwork net = build(4, {{"A", 1, 2, 3},
                             {"B", 1, 3, 4},
                             {"dummy", 3, 2, 0},
                             {"C", 2, 4, 5},
                             {"D", 2, 4, 6},
                             {"E", 3, 4, 2}});
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"A", "c,d"}, {"B", "c,d,e"}, {"C", "End"}, {"D", "End"}, {"E", "End"}};
  for (const auto& [name, text] : expected)
    EXPECT_EQ(network::precedesText(net, net.activityIndex(name)), text) << name;
  // The letter z finds the dummy, which was added third and so has index 2.
  EXPECT_EQ(net.activityIndex("z"), 2);
  // build only adds nodes and arcs, so the schedule is computed before the critical nodes are
  // asked for. The longest way is B, dummy, D with 4 + 0 + 6 = 10, through nodes 1, 3, 2 and 4.
  const auto nodes = [&] {
    network::ComputeSchedule(net);
    return network::CriticalNodeNumbers(net);
  }();
  EXPECT_EQ(nodes, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
