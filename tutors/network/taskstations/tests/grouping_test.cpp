#include "tutors/network/taskstations/engine/grouping.h"

#include <gtest/gtest.h>

namespace taskstations {
namespace {

// A problem of tasks A, B, ... with these times and predecessor texts.
BalancingProblem Line(const std::vector<int>& times, const std::vector<std::string>& preds) {
  BalancingProblem p;
  for (std::size_t i = 0; i < times.size(); ++i) {
    BalancingTask t;
    t.name = static_cast<char>('A' + i);
    t.time = times[i];
    t.predecessors = i < preds.size() ? preds[i] : "";
    p.tasks.push_back(t);
    p.totalTaskTime += t.time;
  }
  return p;
}

std::string Listing(const std::vector<StationRect>& stations) {
  std::string out;
  for (const StationRect& s : stations)
    out += (out.empty() ? "" : " | ") + s.tasks + " " + std::to_string(s.time);
  return out;
}

TEST(ReferenceGrouping, SuccessorsAreListedInArrowOrderWithOneExchangePass) {
  // A leads to B (2), C (5) and D (7): one pass moves the smaller time back
  // once per pair, so B ends last but C stays ahead of D.
  const BalancingProblem p = Line({1, 2, 5, 7}, {"", "A", "A", "A"});
  EXPECT_EQ(ListSuccessors(ExpectedLinks(p), p, 'A'),
            (std::vector<TaskTime>{{'C', 5}, {'D', 7}, {'B', 2}}));
  EXPECT_TRUE(ListSuccessors(ExpectedLinks(p), p, 'D').empty());
}

TEST(ReferenceGrouping, TheStationsOfEachShapeOfLine) {
  struct Case {
    const char* what;
    std::vector<int> times;
    std::vector<std::string> preds;
    double cycle;
    const char* stations;
  };
  const Case cases[] = {
      // One arrow out of A: the tasks packed in letter order.
      {"a chain", {2, 3, 4, 1, 5}, {"", "A", "B", "C", "D"}, 6, "AB 5 | CD 5 | E 5"},
      {"one arrow from A, then a branch",
       {3, 3, 2, 2, 4},
       {"", "A", "B", "B", "C,D"},
       6,
       "AB 6 | CD 4 | E 4"},
      // A branch at A: stations from each first unplaced task and its
      // successors, put in precedence order (D before CE), the last task's
      // station kept at the end; no neighbours fit together.
      {"the demonstration's line",
       {4, 2, 3, 6, 3, 3},
       {"", "A", "A", "B", "C,D", "E"},
       6,
       "AB 6 | D 6 | CE 6 | F 3"},
      // A bicycle of six tasks at a cycle time of 10: C (8) cannot join A,
      // B takes D, E takes F.
      {"a branch at A, none merged",
       {5, 6, 8, 4, 5, 5},
       {"", "A", "A", "B", "C,D", "E"},
       10,
       "A 5 | BD 10 | C 8 | EF 10"},
      // Neighbours that fit the cycle time together are merged, pair by pair.
      {"neighbours merged",
       {1, 1, 1, 1, 1, 1},
       {"", "A", "A", "B", "C,D", "E"},
       6,
       "ABCDE 5 | F 1"},
      // E comes with B, before D's station: the last task's station is
      // moved to the end.
      {"the last task's station moved to the end",
       {3, 4, 2, 2, 2},
       {"", "A", "A", "C", "B"},
       6,
       "AC 5 | D 2 | BE 6"},
  };
  for (const Case& c : cases) {
    const BalancingProblem p = Line(c.times, c.preds);
    EXPECT_EQ(Listing(ReferenceGrouping(p, c.cycle)), c.stations) << c.what;
  }
}

TEST(ReferenceGrouping, EveryTaskIsPlacedOnceWithinTheCycleTime) {
  // Every precedence pattern of five to nine tasks, with times that make
  // the greedy rule work: each task in one station, each station within
  // the cycle time, the last task in the last station.
  for (int n = 5; n <= 9; ++n)
    for (int pattern = 1; pattern <= 4; ++pattern) {
      const std::vector<std::string> preds = PrecedencePattern(n, pattern);
      if (preds.empty()) continue;
      std::vector<std::string> all{""};
      all.insert(all.end(), preds.begin(), preds.end());
      std::vector<int> times;
      for (int i = 0; i < n; ++i) times.push_back(1 + (i * 5) % 7);
      const BalancingProblem p = Line(times, all);
      const std::vector<StationRect> stations = ReferenceGrouping(p, 7);
      std::string placed;
      for (const StationRect& s : stations) {
        EXPECT_LE(s.time, 7) << n << " " << pattern << " " << Listing(stations);
        placed += s.tasks;
      }
      std::sort(placed.begin(), placed.end());
      EXPECT_EQ(placed, std::string("ABCDEFGHI").substr(0, static_cast<std::size_t>(n)))
          << n << " " << pattern << " " << Listing(stations);
      ASSERT_FALSE(stations.empty());
      EXPECT_NE(stations.back().tasks.find(static_cast<char>('A' + n - 1)), std::string::npos)
          << n << " " << pattern << " " << Listing(stations);
    }
}

}  // namespace
}  // namespace taskstations
