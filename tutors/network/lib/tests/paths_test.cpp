/*
 * Checks path listing, path lengths, the choice of the longest path and the schedule on small
 * hand-made networks. The path calls build on each other: EnumeratePaths fills a PathSet,
 * MeasurePaths adds the times from the same network, and ChooseLongestPath compares those times
 * and may lengthen an activity in the network. ComputeSchedule needs no PathSet; it writes the
 * start and finish times into the network's activities and returns the critical letters and the
 * project length.
 */
#include "tutors/network/lib/paths.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

using testing::MakeNetwork;

TEST(NetworkPaths, DepthFirstInTableOrderWithTheDummyWrittenZ) {
  const Network net = MakeNetwork(
      4, {{"A", 1, 2, 1}, {"B", 1, 3, 2}, {"C", 2, 4, 3}, {"dummy", 2, 3, 0}, {"D", 3, 4, 4}});
  PathSet paths;
  EnumeratePaths(net, paths);
  ASSERT_EQ(paths.count, 3);
  // At node 2 the table lists C before the dummy, so ac comes before the path through the dummy.
  // Both lists share one index: path 1 is ad in letters and azd in withDummy.
  EXPECT_EQ(paths.letters[0], "ac");
  EXPECT_EQ(paths.letters[1], "ad");
  EXPECT_EQ(paths.letters[2], "bd");
  EXPECT_EQ(paths.withDummy[0], "ac");
  EXPECT_EQ(paths.withDummy[1], "azd");
  EXPECT_EQ(paths.withDummy[2], "bd");
  EXPECT_EQ(paths.dummyPathCount, 1);
  EXPECT_TRUE(paths.passesDummy(1));
  EXPECT_FALSE(paths.passesDummy(0));
  MeasurePaths(net, paths);
  // A takes 1, the dummy 0 and D 4.
  EXPECT_FLOAT_EQ(paths.times[1], 5);
}

TEST(NetworkPaths, VariancesAreSummedAndRoundedToThreeDecimals) {
  const Network net = MakeNetwork(3, {{"A", 1, 2, 1}, {"B", 2, 3, 1}});
  std::array<float, kTableSlots> variances{};
  variances[0] = 0.1115f;
  variances[1] = 0.2225f;
  PathSet paths;
  EnumeratePaths(net, paths);
  MeasurePaths(net, paths, &variances);
  // The sum is rounded, not its terms: 0.112 + 0.223 would give 0.335.
  EXPECT_FLOAT_EQ(paths.variances[0], 0.334f);
}

TEST(NetworkPaths, ACycleInATableEndsTheWalk) {
  const Network net = MakeNetwork(3, {{"A", 1, 2, 1}, {"B", 2, 1, 1}, {"C", 2, 3, 1}});
  PathSet paths;
  EnumeratePaths(net, paths);  // must return
  // How often the loop is walked is left open; only the bounds of the count are fixed.
  EXPECT_GE(paths.count, 1);
  EXPECT_LE(paths.count, PathSet::kSlots);
}

TEST(NetworkPaths, MorePathsThanSlotsAreNotStored) {
  // 1 -> {2..5} -> 6 -> {7..9} -> 10: twelve paths.
  Network net = MakeNetwork(10, {});
  // Shared by all calls of add, so letters follow call order: a-d leave node 1, e-h enter 6, i-k
  // leave 6 and l-n enter 10. The first path is therefore a, e, i, l.
  int letter = 0;
  auto add = [&](int from, int to) {
    NetActivity a;
    a.name = std::string(1, static_cast<char>('A' + letter++));
    a.from = static_cast<std::int16_t>(from);
    a.to = static_cast<std::int16_t>(to);
    net.appendActivity(a);
  };
  for (int n = 2; n <= 5; ++n) add(1, n);
  for (int n = 2; n <= 5; ++n) add(n, 6);
  for (int n = 7; n <= 9; ++n) add(6, n);
  for (int n = 7; n <= 9; ++n) add(n, 10);
  PathSet paths;
  EnumeratePaths(net, paths);
  EXPECT_EQ(paths.count, PathSet::kSlots);
  EXPECT_TRUE(paths.overflow);
  EXPECT_EQ(paths.letters[0], "aeil");
}

TEST(NetworkPaths, LongestPathIsTheFirstOfTheLongest) {
  struct Case {
    std::array<float, 3> times;
    int critical;
    bool rejected;
  };
  // An exact tie keeps the lower index. A gap of 0.0004 is still rejected as a tie although the
  // index names the longer path; a gap of 0.001 is accepted.
  const Case cases[] = {{{3, 5, 4}, 1, false},
                        {{5, 5, 4}, 0, true},
                        {{45.5f, 45.5004f, 1}, 1, true},
                        {{45.5f, 45.501f, 1}, 1, false}};
  for (const auto& c : cases) {
    PathSet paths;
    paths.count = 3;
    paths.times = {c.times[0], c.times[1], c.times[2]};
    Network none;
    const auto longest = ChooseLongestPath(paths, none, TieRule::RejectNearTie);
    EXPECT_EQ(longest.index, c.critical) << c.times[0] << " " << c.times[1];
    EXPECT_EQ(longest.rejected, c.rejected) << c.times[0] << " " << c.times[1];
  }
}

TEST(NetworkPaths, ATieIsBrokenByLengtheningTheFirstDifferingActivity) {
  // a-d-f and a-e-g both 10 long, d before e in the table.
  Network net = MakeNetwork(
      5, {{"A", 1, 2, 3}, {"D", 2, 3, 4}, {"E", 2, 4, 4}, {"F", 3, 5, 3}, {"G", 4, 5, 3}});
  PathSet paths;
  EnumeratePaths(net, paths);
  MeasurePaths(net, paths);
  // The paths part at d against e, so D grows from 4 to 5 in the network itself and the chosen
  // path becomes 3 + 5 + 3 = 11. The list of longest paths still holds both that tied.
  const auto longest = ChooseLongestPath(paths, net, TieRule::LengthenFirstDifference);
  EXPECT_EQ(paths.letters[static_cast<std::size_t>(longest.index)], "adf");
  ASSERT_EQ(longest.longest.size(), 2u);
  EXPECT_EQ(longest.lengthened, net.activityIndex("D"));
  EXPECT_FLOAT_EQ(longest.length, 11);
  EXPECT_FLOAT_EQ(paths.times[1], 10);  // the other keeps its stored length
  EXPECT_FLOAT_EQ(net.activityTime("D"), 5);
}

TEST(NetworkSchedule, TheDemonstrationProblemsTimesAndSlack) {
  // a -> c -> e and b -> d -> f; e and f end the project.
  Network net = MakeNetwork(6, {{"A", 1, 2, 10},
                                {"B", 1, 3, 12},
                                {"C", 2, 4, 11},
                                {"D", 3, 5, 8},
                                {"E", 4, 6, 7},
                                {"F", 5, 6, 6}});
  const auto schedule = ComputeSchedule(net);
  struct Row {
    const char* name;
    int es, ef, ls, lf;
  };
  // Working back from 28, F must start by 22, D by 14 and B by 2, which leaves that branch a slack
  // of 2.
  const Row rows[] = {{"A", 0, 10, 0, 10},   {"B", 0, 12, 2, 14},   {"C", 10, 21, 10, 21},
                      {"D", 12, 20, 14, 22}, {"E", 21, 28, 21, 28}, {"F", 20, 26, 22, 28}};
  for (const auto& row : rows) {
    const auto& a = net.activities[static_cast<std::size_t>(net.activityIndex(row.name))];
    EXPECT_EQ(a.earliestStart, row.es) << row.name;
    EXPECT_EQ(a.earliestFinish, row.ef) << row.name;
    EXPECT_EQ(a.latestStart, row.ls) << row.name;
    EXPECT_EQ(a.latestFinish, row.lf) << row.name;
  }
  EXPECT_EQ(schedule.criticalActivities, "ACE");
  EXPECT_EQ(schedule.projectLength, 28);
}

TEST(NetworkSchedule, TheLatestOfTwoPredecessorsStartsAnActivityWhateverTheirOrder) {
  // A finishes at 7 and B at 9. Keeping the first predecessor met would give 7 in one table,
  // keeping the last would give 7 in the other; only the greatest passes both.
  for (bool swapped : {false, true}) {
    Network net =
        swapped ? MakeNetwork(4, {{"B", 1, 3, 9}, {"A", 2, 3, 7}, {"S", 1, 2, 0}, {"C", 3, 4, 1}})
                : MakeNetwork(4, {{"S", 1, 2, 0}, {"A", 2, 3, 7}, {"B", 1, 3, 9}, {"C", 3, 4, 1}});
    ComputeSchedule(net);
    EXPECT_EQ(net.activities[static_cast<std::size_t>(net.activityIndex("C"))].earliestStart, 9)
        << swapped;
  }
}

TEST(NetworkSchedule, TheDummyTakesNoTimeAndIsNeverCritical) {
  // The dummy is given a time of 4 on purpose. If it counted, B, dummy and C would take 2 + 4 + 3
  // = 9 and beat A and C at 8.
  Network net =
      MakeNetwork(4, {{"A", 1, 2, 5}, {"B", 1, 3, 2}, {"dummy", 3, 2, 4}, {"C", 2, 4, 3}});
  const auto schedule = ComputeSchedule(net);
  EXPECT_EQ(net.activities[2].time, 0);
  EXPECT_EQ(schedule.criticalActivities, "AC");
  EXPECT_EQ(schedule.projectLength, 8);
}

}  // namespace
}  // namespace network
