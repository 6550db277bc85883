// The random networks over many seeds: the shapes each level, question and
// certification may take, the dummy only where it may stand, the order and
// letters of the tables, the size limits, and exactly one longest path.
#include "tutors/network/pathanalysis/engine/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "tutors/network/lib/schedule.h"

namespace pathanalysis {
namespace {

struct Kind {
  const char* title;
  bool certification;
  int level, question, questionsPerSession;
  std::set<std::string> shapes;
  bool dummyAllowed, dummyAlways;
};

std::set<std::string> shapesOf(int middle) {
  std::set<std::string> out{"1"};
  for (int i = 0; i < middle; ++i) {
    std::set<std::string> next;
    for (const std::string& s : out) next.insert(s + "2"), next.insert(s + "3");
    out = next;
  }
  std::set<std::string> closed;
  for (const std::string& s : out) closed.insert(s + "1");
  return closed;
}

void checkInvariants(const GeneratedNetwork& g, const Kind& k) {
  const network::Network& net = g.net;
  const network::PathSet& paths = g.paths;
  EXPECT_TRUE(k.shapes.count(g.shape)) << g.shape;
  EXPECT_LE(net.nodeCount, 11);
  EXPECT_LE(net.activityCount, 13);
  const bool dummy = g.hasDummy;
  EXPECT_EQ(dummy, net.activityIndex("z") >= 0);
  if (!k.dummyAllowed) {
    EXPECT_FALSE(dummy) << g.shape;
  }
  if (k.dummyAlways) {
    EXPECT_TRUE(dummy) << g.shape;
  }
  // Letters contiguous from A, the dummy named "dummy", at most one of it.
  int letter = 0, dummies = 0;
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[static_cast<std::size_t>(i)];
    if (network::IsDummyName(a.name)) {
      ++dummies;
      EXPECT_EQ(a.time, 0);
      // From the lower node of a column to the one above it.
      EXPECT_EQ(a.from, a.to + 1) << g.shape;
      continue;
    }
    EXPECT_EQ(a.name, std::string(1, static_cast<char>('A' + letter++)));
    EXPECT_GE(a.time, 2);
    EXPECT_LE(a.time, 17);  // 2..16, one more where a tie was broken
    EXPECT_LT(a.from, a.to);
  }
  EXPECT_LE(dummies, 1);
  // Topological order: whatever ends at an activity's start stands before it.
  for (int i = 0; i < net.activityCount; ++i)
    for (int j = i + 1; j < net.activityCount; ++j)
      EXPECT_NE(net.activities[j].to, net.activities[i].from) << g.shape << " " << i << " " << j;
  // Every node but the start receives an activity, every node but the end sends one.
  for (int n = 1; n <= net.nodeCount; ++n) {
    bool in = false, out = false;
    for (int i = 0; i < net.activityCount; ++i) {
      in = in || net.activities[i].to == n;
      out = out || net.activities[i].from == n;
    }
    EXPECT_EQ(in, n != 1) << g.shape << " node " << n;
    EXPECT_EQ(out, n != net.nodeCount) << g.shape << " node " << n;
  }
  EXPECT_LE(paths.count, 8);
  EXPECT_FALSE(paths.overflow);
  EXPECT_LE(paths.dummyPathCount, 4);
  int longest = 0;
  for (int p = 0; p < paths.count; ++p) {
    const std::size_t j = static_cast<std::size_t>(p);
    EXPECT_EQ(paths.times[j], network::PathTime(net, paths.letters[j]));
    longest += paths.times[j] == static_cast<float>(g.projectLength) ? 1 : 0;
    EXPECT_LE(paths.times[j], static_cast<float>(g.projectLength));
  }
  EXPECT_EQ(longest, 1) << g.shape;
  EXPECT_EQ(g.criticalPathNodeCount,
            1 + static_cast<int>(g.criticalPath.size()) + (g.criticalThroughDummy ? 1 : 0));
  // The schedule agrees: the zero-slack activities are the longest path's.
  network::Network scheduled = net;
  const network::Schedule schedule = network::ComputeSchedule(scheduled);
  EXPECT_EQ(schedule.projectLength, g.projectLength);
  EXPECT_EQ(network::ToLower(schedule.criticalActivities), g.criticalPath) << g.shape;
}

TEST(Generator, NetworksOfEveryLevelQuestionAndCertificationKeepTheirShape) {
  const std::vector<Kind> kinds = {
      {"Level A, first problems", false, 0, 1, 2, shapesOf(1), false, false},
      {"Level A, later problems", false, 0, 3, 2, shapesOf(2), false, false},
      {"Level B, first problems", false, 1, 2, 2, shapesOf(2), false, false},
      {"Level B, later problems", false, 1, 3, 2, shapesOf(3), true, false},
      {"certification, question 1", true, 1, 1, 2, shapesOf(2), false, false},
      {"certification, question 2", true, 1, 2, 2, shapesOf(3), true, true},
      {"short certification", true, 1, 1, 1, shapesOf(2), false, false},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.title);
    int withDummy = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      forms::TwisterRandom random(seed);
      GeneratorMemory memory;
      if (k.certification) ResetCertificationShapes(memory);
      ProblemRequest r{k.certification, k.level, k.question, k.questionsPerSession};
      if (k.certification && k.question == 2) {
        ProblemRequest first = r;
        first.question = 1;
        GenerateProblem(memory, first, random);
      }
      const GeneratedNetwork g = GenerateProblem(memory, r, random);
      withDummy += g.hasDummy ? 1 : 0;
      checkInvariants(g, k);
    }
    if (k.dummyAllowed && !k.dummyAlways) {
      // With chance one half each time, both kinds of network occur.
      EXPECT_GT(withDummy, 30);
      EXPECT_LT(withDummy, 120);
    }
  }
}

TEST(Generator, ACertificationQuestionNeverRepeatsItsShapeFromTheSessionBefore) {
  forms::TwisterRandom random(99);
  GeneratorMemory memory;
  std::vector<std::string> before;
  for (int session = 0; session < 40; ++session) {
    ResetCertificationShapes(memory);
    std::vector<std::string> now;
    for (int q = 1; q <= 2; ++q)
      now.push_back(GenerateProblem(memory, {true, 1, q, 2}, random).shape);
    for (std::size_t q = 0; q < before.size(); ++q) {
      EXPECT_NE(now[q], before[q]) << session << " question " << q + 1;
    }
    before = now;
  }
}

TEST(Generator, LevelAPracticeGivesEveryShapeBeforeRepeatingOne) {
  forms::TwisterRandom random(5);
  GeneratorMemory memory;
  const std::string first = GenerateProblem(memory, {false, 0, 1, 2}, random).shape;
  const std::string second = GenerateProblem(memory, {false, 0, 2, 2}, random).shape;
  EXPECT_NE(first, second);
  EXPECT_EQ(memory.practiceShapeHistory, first + second);
  // Both one-column shapes given: the tenth draw is taken untested, the history stays.
  GenerateProblem(memory, {false, 0, 1, 2}, random);
  EXPECT_EQ(memory.practiceShapeHistory, first + second);
}

TEST(Generator, NodesAreLaidOutColumnByColumn) {
  forms::TwisterRandom random(3);
  GeneratorMemory memory;
  ProblemRequest r{false, 0, 1, 2};
  const network::Network net = BuildNetworkFromShape("121", memory, r, random).network;
  ASSERT_EQ(net.nodeCount, 4);
  const std::vector<std::pair<int, int>> places = {{70, 110}, {150, 60}, {150, 160}, {230, 110}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(net.nodes[i].number, i + 1);
    EXPECT_EQ(net.nodes[i].x, places[i].first) << i;
    EXPECT_EQ(net.nodes[i].y, places[i].second) << i;
  }
  const network::Network wide = BuildNetworkFromShape("12321", memory, r, random).network;
  EXPECT_EQ(wide.nodes[0].x, 25);
  EXPECT_EQ(wide.nodes[0].y, 120);
  EXPECT_EQ(wide.nodes[3].x, 165);  // third column, top of three
  EXPECT_EQ(wide.nodes[3].y, 70);
}

}  // namespace
}  // namespace pathanalysis
