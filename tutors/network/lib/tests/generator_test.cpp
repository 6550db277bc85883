/*
 * Builds problem networks from a stage code, in which each digit is the number of nodes in one
 * stage, and checks the activities, the dummy and the node positions. "12221", for instance, gives
 * 1 + 2 + 2 + 2 + 1 = 8 nodes. Random draws and the choice of the dummy's place are passed in, so
 * the early tests can script them and compare whole listings. The last test uses seeded draws and
 * checks rules that must hold for whatever network comes out.
 */
#include "tutors/network/lib/generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "tutors/network/lib/paths.h"

namespace network {
namespace {

// Hands out the given draws, then zeros.
class ScriptedRandom final : public forms::RandomSource {
 public:
  explicit ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
  float Rnd() override {
    // Running out is not an error, so a test scripts just the draws it cares about.
    if (draws_.empty()) return 0;
    const float r = draws_.front();
    draws_.pop_front();
    return r;
  }

 private:
  std::deque<float> draws_;
};

// Answers yes for one pair of neighbouring stages, without using a random draw. The second
// function, called once a dummy is placed, is left empty. In the codes used here pair 2 puts the
// dummy between nodes 5 and 4.
DummyRule DummyAtPair(int pair) {
  return DummyRule{[pair](const StageContext& c, forms::RandomSource&) { return c.pair == pair; },
                   {}};
}

// Puts the activities in table order into one string, so a single comparison covers names, ends
// and order.
std::string Listing(const Network& net) {
  std::string out;
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    out += a.name + " " + std::to_string(a.from) + "-" + std::to_string(a.to) + "; ";
  }
  return out;
}

TEST(NetworkGenerator, BuildsTheStageTableWithTheDummyFromTheLowerNodeUp) {
  ProblemNetwork problem;
  ScriptedRandom random{};
  GeneratorPolicy policy;
  // Dropping is switched on, yet the dummy stays: node 4 leads to 6 and node 5 to 7, so it isn't
  // redundant.
  policy.dropRedundantDummy = true;
  BuildNetworkFromCode(problem, "12221", policy, DummyAtPair(2), random);
  EXPECT_EQ(Listing(problem.network),
            "A 1-2; B 1-3; C 2-4; D 3-5; dummy 5-4; E 4-6; F 5-7; G 6-8; H 7-8; ");
  EXPECT_EQ(problem.network.nodeCount, 8);
  // The eight letters A to H are used up; the dummy takes none.
  EXPECT_EQ(problem.nextLetter, 8);
  EXPECT_TRUE(problem.hasDummy);
}

TEST(NetworkGenerator, CoinsChooseTheCrossingActivityOfWideningAndNarrowingPairs) {
  struct Case {
    const char* code;
    float coin;
    const char* listing;
  };
  // In "1231" the middle node 5 of the wider stage is entered from node 2 at 0.2 and from node 3
  // at 0.7. In "1321" it is the middle node 3 that leads to 5 or to 6. The stages of equal width
  // in "1331" are joined one to one.
  const Case cases[] = {
      {"1231", 0.2f, "A 1-2; B 1-3; C 2-4; D 2-5; E 3-6; F 4-7; G 5-7; H 6-7; "},
      {"1231", 0.7f, "A 1-2; B 1-3; C 2-4; D 3-5; E 3-6; F 4-7; G 5-7; H 6-7; "},
      {"1321", 0.2f, "A 1-2; B 1-3; C 1-4; D 2-5; E 3-5; F 4-6; G 5-7; H 6-7; "},
      {"1321", 0.7f, "A 1-2; B 1-3; C 1-4; D 2-5; E 3-6; F 4-6; G 5-7; H 6-7; "},
      {"1331", 0.0f, "A 1-2; B 1-3; C 1-4; D 2-5; E 3-6; F 4-7; G 5-8; H 6-8; I 7-8; "},
  };
  for (const auto& c : cases) {
    ProblemNetwork problem;
    ScriptedRandom random{c.coin};
    BuildNetworkFromCode(problem, c.code, GeneratorPolicy{}, DummyRule{}, random);
    EXPECT_EQ(Listing(problem.network), c.listing) << c.code << " coin " << c.coin;
  }
}

TEST(NetworkGenerator, ARedundantDummyIsRemovedWhenThePolicySaysSo) {
  for (bool drop : {false, true}) {
    ProblemNetwork problem;
    ScriptedRandom random{};
    GeneratorPolicy policy;
    policy.dropRedundantDummy = drop;
    // "22" then "21": both nodes of the dummy's stage lead to node 6.
    BuildNetworkFromCode(problem, "1221", policy, DummyAtPair(2), random);
    EXPECT_EQ(problem.hasDummy, !drop);
    // Six lettered activities remain either way. Removing the dummy from the middle of the table
    // leaves the letters E and F as they were.
    EXPECT_EQ(problem.network.activityCount, drop ? 6 : 7);
    EXPECT_EQ(Listing(problem.network),
              drop ? "A 1-2; B 1-3; C 2-4; D 3-5; E 4-6; F 5-6; "
                   : "A 1-2; B 1-3; C 2-4; D 3-5; dummy 5-4; E 4-6; F 5-6; ");
  }
}

TEST(NetworkGenerator, ARepeatedLetterIsRefusedWithTheMessage) {
  ProblemNetwork problem;
  std::vector<std::string> told;
  GeneratorPolicy policy;
  policy.notify = [&](std::string_view text) { told.emplace_back(text); };
  AddProblemActivity(problem, 1, 2, 0, policy);
  // Letter index 0 is A again, which the first call has already used.
  AddProblemActivity(problem, 2, 3, 0, policy);
  EXPECT_EQ(problem.network.activityCount, 1);
  // Node 3 is entered although its activity is refused, so a failed call still changes the node
  // table.
  EXPECT_EQ(problem.network.nodeCount, 3);
  EXPECT_EQ(problem.failures, 1);
  EXPECT_EQ(told, std::vector<std::string>{"Problem randomization failed"});
}

TEST(NetworkGenerator, LayoutByStageAndWidth) {
  ProblemNetwork problem;
  ScriptedRandom random{};
  BuildNetworkFromCode(problem, "12321", GeneratorPolicy{}, DummyRule{}, random);
  LayOutProblemNodes(problem, NodeLayout{}, 1.25, 1.25);
  struct Place {
    int x, y;
  };
  // Columns are 50 x 1.25 = 62.5 apart and rounded once at the end: 31.25, 93.75 and 156.25 become
  // 31, 94 and 156.
  const Place places[] = {{31, 150},  {94, 88},  {94, 212},  {156, 88}, {156, 150},
                          {156, 212}, {219, 88}, {219, 212}, {281, 150}};
  ASSERT_EQ(problem.network.nodeCount, 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(problem.network.nodes[static_cast<std::size_t>(i)].x, places[i].x) << i;
    EXPECT_EQ(problem.network.nodes[static_cast<std::size_t>(i)].y, places[i].y) << i;
  }
  NodeLayout eachTerm;
  eachTerm.columnStep = 70;
  // Each product is now rounded before the sum, so errors add up over the columns: the last node
  // comes to 383, where rounding once would give 381.
  eachTerm.roundEachTerm = true;
  LayOutProblemNodes(problem, eachTerm, 1.25, 1);
  EXPECT_EQ(problem.network.nodes[8].x, 4 * 88 + 31);  // 70 x 1.25 = 87.5 rounds to 88
}

TEST(NetworkGenerator, InvariantsOverManySeeds) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    forms::TwisterRandom random(seed);
    // Odd seeds give four middle stages and even seeds three, so codes of both lengths are
    // covered.
    const int middle = 3 + static_cast<int>(seed % 2);
    const std::string code = DrawStageCode(middle, random);
    ASSERT_EQ(code.size(), static_cast<std::size_t>(middle + 2));
    ASSERT_EQ(code.front(), '1');
    ASSERT_EQ(code.back(), '1');
    ProblemNetwork problem;
    GeneratorPolicy policy;
    policy.dropRedundantDummy = true;
    // Both functions of the rule share this flag by reference. It is set up anew for each seed,
    // which allows one dummy per network.
    bool placed = false;
    const DummyRule rule{[&placed](const StageContext& c, forms::RandomSource& r) {
                           return !placed && !c.secondToLast() && Coin(r) == 1;
                         },
                         [&placed](const StageContext&) { placed = true; }};
    BuildNetworkFromCode(problem, code, policy, rule, random);
    // At scale 1 neighbouring stages are exactly 50 apart, which the checks on x below depend on.
    // The layout has to come before them.
    LayOutProblemNodes(problem, NodeLayout{}, 1, 1);
    const auto& net = problem.network;
    EXPECT_EQ(problem.failures, 0);
    int dummies = 0, letter = 0;
    for (int i = 0; i < net.activityCount; ++i) {
      const auto& a = net.activities[static_cast<std::size_t>(i)];
      // Activities store node numbers, which must be turned into table indexes first.
      const auto& from = net.nodes[static_cast<std::size_t>(net.findNodeIndex(a.from))];
      const auto& to = net.nodes[static_cast<std::size_t>(net.findNodeIndex(a.to))];
      if (a.name == "dummy") {
        ++dummies;
        EXPECT_EQ(from.x, to.x) << code << " seed " << seed;  // one stage
        EXPECT_GT(from.y, to.y) << code << " seed " << seed;  // from the lower node up
      } else {
        // The letter counter moves on for real activities only, so a dummy in between must not
        // leave a gap in the alphabet.
        EXPECT_EQ(a.name, std::string(1, static_cast<char>('A' + letter++))) << code;
        EXPECT_EQ(to.x - from.x, 50) << code;  // one stage to the next
      }
    }
    EXPECT_LE(dummies, 1);
    EXPECT_EQ(dummies == 1, problem.hasDummy);
    EXPECT_EQ(letter, problem.nextLetter);
    PathSet paths;
    EnumeratePaths(net, paths);
    EXPECT_FALSE(paths.overflow);
    EXPECT_LE(paths.count, 8);
    // A path takes one letter from each stage to the next, so "12221" gives four. A dummy on the
    // way adds none.
    for (int j = 0; j < paths.count; ++j)
      EXPECT_EQ(paths.letters[static_cast<std::size_t>(j)].size(), code.size() - 1) << code;
    if (problem.hasDummy) {
      // the dummy was kept only where its ends lead on to different nodes
      int dummy = net.activityIndex("z");
      // Here a becomes the node that the dummy's start leads to, and b the one its end leads to,
      // leaving out the dummy itself. Were they equal, the dummy should have been dropped.
      int a = 0, b = 0;
      for (int i = 0; i < net.activityCount; ++i) {
        const auto& act = net.activities[static_cast<std::size_t>(i)];
        if (act.name == "dummy") continue;
        if (act.from == net.activities[static_cast<std::size_t>(dummy)].from)
          a = act.to;
        else if (act.from == net.activities[static_cast<std::size_t>(dummy)].to)
          b = act.to;
      }
      EXPECT_NE(a, b) << code << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace network
