// The precedence problems of netdiagram: the demonstration's fixed problem
// solved, the generator's invariants over many seeds per level, question and
// mode, and the check of a drawn network against the precedence table.
#include "tutors/network/netdiagram/engine/problem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tutors/network/lib/drawing_check.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/netdiagram/engine/texts.h"

namespace netdiagram {
namespace {

// The time defaults to 0 because the table and drawing tests depend only on how the arcs join.
// Node numbers are narrowed to 16 bits, so pass small ones.
network::NetActivity Arc(const char* name, int from, int to, float time = 0) {
  network::NetActivity a;
  a.name = name;
  a.from = static_cast<std::int16_t>(from);
  a.to = static_cast<std::int16_t>(to);
  a.time = time;
  return a;
}

// Builds a network with nodes 1 to `nodes` and the arcs in the order listed. That order matters:
// table rows, successor lists and dummy indexes follow it. An arc may use only numbers up to
// `nodes`, since no other nodes are added.
network::Network NetworkOf(int nodes, std::initializer_list<network::NetActivity> arcs) {
  network::Network net;
  for (int n = 1; n <= nodes; ++n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n);
    node.x = static_cast<std::int16_t>(30 * n);
    net.appendNode(node);
  }
  for (const auto& a : arcs) net.appendActivity(a);
  return net;
}

TEST(DemoProblem, SolvesToTheLongerOfItsTwoPaths) {
  const PrecedenceProblem p = DemoProblem();
  // An assertion that ends the test, because the lines below read entries 0 and 1 of the path
  // list.
  ASSERT_EQ(p.paths.count, 2);
  EXPECT_EQ(p.paths.letters[0], "ace");
  // 6 + 11 + 7 for a, c and e; the other path gives 12 + 8 + 6 = 26 and so is critical.
  EXPECT_EQ(p.paths.times[0], 24);
  EXPECT_EQ(p.paths.letters[1], "bdf");
  EXPECT_EQ(p.paths.times[1], 26);
  EXPECT_EQ(p.criticalActivities, "bdf");
  EXPECT_EQ(p.projectLength, 26);
  EXPECT_FALSE(p.hasDummy);
  EXPECT_FALSE(p.criticalThroughDummy);
  // The first row is the heading, and an activity with nothing after it shows "End".
  const Rows expected{{"Activity", "Precedes", "Exp. Time"},
                      {"a", "c", "6"},
                      {"b", "d", "12"},
                      {"c", "e", "11"},
                      {"d", "f", "8"},
                      {"e", "End", "7"},
                      {"f", "End", "6"}};
  EXPECT_EQ(PrecedenceRows(p), expected);
  // The lookup takes a capital although the table shows small letters; a letter the problem lacks
  // gives -1.
  EXPECT_EQ(ProblemDuration(p, "B"), 12);
  EXPECT_EQ(ProblemDuration(p, "g"), -1);
}

// The dummy from q's head to p's head gives q both r (through the dummy) and s.
TEST(PrecedenceTable, ADummyLendsTheActivitiesBeyondItsHead) {
  // Q ends at node 5, where the dummy and S leave. The dummy leads to node 4, where R leaves, so Q
  // gets "R,S", with R first because the dummy was added before S. P ends at node 4 itself and
  // gets only R.
  const network::Network net =
      NetworkOf(6, {Arc("N", 1, 2), Arc("O", 1, 3), Arc("P", 2, 4), Arc("Q", 3, 5),
                    Arc("dummy", 5, 4), Arc("R", 4, 6), Arc("S", 5, 6)});
  const network::StudentPrecedence table = network::BuildStudentPrecedence(net);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"N", "P"}, {"O", "Q"}, {"P", "R"}, {"Q", "R,S"}, {"R", "End"}, {"S", "End"}};
  EXPECT_EQ(table.rows, expected);
  // Indexes count from 0 over all arcs, so the dummy, fifth in the list, is 4. It gets no row of
  // its own in the table.
  EXPECT_EQ(table.dummyIndexes, std::vector<int>{4});
}

TEST(CheckDrawing, CodesByTheFirstTestThatFails) {
  // a precedes c and d; b precedes d; c and d end the project.
  const network::Network problem = NetworkOf(
      4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("C", 2, 4), Arc("dummy", 2, 3), Arc("D", 3, 4)});
  // The meaning of count and detail depends on the code. For 11 (nodes) and 12 (activities), count
  // is the number drawn and detail the number expected. For 13, count is how many letters have
  // wrong successors and detail names them. The drawing with a node too few also has too few
  // activities, yet gives 11, so the node test comes first.
  struct Case {
    const char* name;
    network::Network drawing;
    int code;
    int count;
    std::string detail;
  };
  const Case cases[] = {
      {"the same network", problem, 0, 0, ""},
      {"another drawing order and numbering",
       NetworkOf(
           4, {Arc("D", 2, 1), Arc("B", 3, 2), Arc("A", 3, 4), Arc("C", 4, 1), Arc("DUMMY", 4, 2)}),
       0, 0, ""},
      {"an isolated extra node",
       [&] {
         // Works on a copy, so the shared problem stays intact for the other cases.
         network::Network n = problem;
         network::NetNode extra;
         extra.number = 5;
         n.appendNode(extra);
         return n;
       }(),
       11, 5, "4"},
      {"a node too few", NetworkOf(3, {Arc("A", 1, 2), Arc("B", 1, 2)}), 11, 3, "4"},
      {"an extra dummy",
       [&] {
         network::Network n = problem;
         // Node 1 to node 4 adds a sixth activity while the node count stays right, so the check
         // gets past 11 and stops at 12.
         n.appendActivity(Arc("DUMMY", 1, 4));
         return n;
       }(),
       12, 6, "5"},
      {"the dummy missing",
       NetworkOf(4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("C", 2, 4), Arc("D", 3, 4)}), 12, 4, "5"},
      {"c leaving b's head instead of a's",
       NetworkOf(
           4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("C", 3, 4), Arc("DUMMY", 2, 3), Arc("D", 3, 4)}),
       13, 1, "B"},
      {"a letter never drawn (a second dummy in its place)",
       NetworkOf(4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("DUMMY", 2, 4), Arc("DUMMY", 2, 3),
                     Arc("D", 3, 4)}),
       13, 2, "AC"},
  };
  for (const Case& c : cases) {
    // The drawing comes first and the problem second; swapped, count and detail would trade their
    // numbers.
    const network::DrawingVerdict v = network::CheckDrawing(c.drawing, problem);
    EXPECT_EQ(v.correct, c.code == 0) << c.name;
    EXPECT_EQ(v.code, c.code) << c.name;
    EXPECT_EQ(v.count, c.count) << c.name;
    EXPECT_EQ(v.detail, c.detail) << c.name;
  }
}

TEST(CheckDrawing, SuccessorSetsIgnoreOrderAndTwoDummiesInARowNeverMatch) {
  const network::Network problem = NetworkOf(
      4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("C", 2, 4), Arc("dummy", 2, 3), Arc("D", 3, 4)});
  // The dummy drawn before c: a's cell lists D before C.
  EXPECT_TRUE(
      network::CheckDrawing(NetworkOf(4, {Arc("A", 1, 2), Arc("B", 1, 3), Arc("DUMMY", 2, 3),
                                          Arc("C", 2, 4), Arc("D", 3, 4)}),
                            problem)
          .correct);
  // Two dummies in a row: the first is looked through, the second is written
  // under its own name, which no problem text holds.
  const network::Network chain =
      NetworkOf(5, {Arc("A", 1, 2), Arc("DUMMY", 2, 3), Arc("DUMMY", 3, 4), Arc("B", 4, 5)});
  // The lookup uses a small "a" for the arc named "A". B, two dummies away, is not reached.
  EXPECT_EQ(network::StudentSuccessors(network::BuildStudentPrecedence(chain), "a"), "DUMMY");
}

// One way of playing to test. Levels count from 0, so the case named "level 1" holds 0.
struct GeneratorCase {
  const char* name;
  int level;
  bool certification, shortMode;
};

// Many seeds per level, question and mode: the layer pattern, the table's
// size, at most one dummy where the rules allow one, and exactly one longest
// path whose letters and length are the critical path's.
TEST(GenerateProblem, InvariantsOverManySeeds) {
  const GeneratorCase modes[] = {{"level 1", 0, false, false},
                                 {"level 2", 1, false, false},
                                 {"certification", 1, true, false},
                                 {"short test mode", 1, false, true}};
  for (const GeneratorCase& mode : modes) {
    for (int question = 1; question <= 5; ++question) {
      // One memory serves all 60 seeds, so the invariants are also tested with the history left by
      // earlier problems, not just with a fresh start.
      GeneratorMemory memory;
      for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // The question is at most 5, far below the multiplier, so no two pairs of seed and
        // question start the generator alike: seed 1 with question 2 gives 7921.
        forms::TwisterRandom random(seed * 7919 + static_cast<std::uint32_t>(question));
        const PrecedenceProblem p = GenerateProblem(
            memory, {mode.level, question, mode.certification, mode.shortMode}, random);
        const std::string& pattern = p.layerPattern;
        const std::string where = std::string(mode.name) + " q" + std::to_string(question) +
                                  " seed " + std::to_string(seed) + " " + pattern;
        // Must stop the test on failure: front, back and the count of middle layers below need a
        // pattern long enough.
        ASSERT_GE(pattern.size(), 3u) << where;
        EXPECT_EQ(pattern.front(), '1') << where;
        EXPECT_EQ(pattern.back(), '1') << where;
        // Each digit is the number of nodes in one layer, and the first and last layers hold one
        // node each. "121" therefore has one middle layer.
        const int middle = static_cast<int>(pattern.size()) - 2;
        if (mode.level == 0) {
          EXPECT_EQ(middle, question > 2 ? 2 : 1) << where;
        }
        if (mode.shortMode) {
          EXPECT_TRUE(middle == 3 || middle == 4) << where;
        }
        if (mode.certification) {
          EXPECT_TRUE(middle >= 2 && middle <= 4) << where;
        }
        if (mode.level == 1 && !mode.certification && !mode.shortMode) {
          EXPECT_EQ(middle, question <= 2 ? 2 : 3) << where;
        }
        // Adding the digits gives the node count, so "131" means 1 + 3 + 1 = 5 nodes. This works
        // only while a layer has fewer than ten nodes.
        int nodes = 0;
        for (char c : pattern) nodes += c - '0';
        EXPECT_EQ(p.net.nodeCount, nodes) << where;
        // The dummy counts as an activity of the network but has no row in the table, whose extra
        // row is the heading.
        EXPECT_EQ(p.net.activityCount, p.realActivityCount + (p.hasDummy ? 1 : 0)) << where;
        EXPECT_EQ(PrecedenceRows(p).size(), static_cast<std::size_t>(p.realActivityCount) + 1)
            << where;
        if (mode.level == 0) {
          EXPECT_FALSE(p.hasDummy) << where;
          EXPECT_TRUE(p.realActivityCount >= 4 && p.realActivityCount <= 9) << where;
        }
        // A dummy needs at least three middle layers. Short test mode always has three or four,
        // which leaves room for the dummy it must have.
        if (middle <= 2) {
          EXPECT_FALSE(p.hasDummy) << where;
        }
        if (mode.shortMode) {
          EXPECT_TRUE(p.hasDummy) << where;
        }
        for (int i = 0; i < p.net.activityCount; ++i) {
          const auto& a = p.net.activities[static_cast<std::size_t>(i)];
          // Tested before the branch on the name, so a dummy must meet this minimum too.
          EXPECT_GE(a.time, 2) << where;
          if (network::IsDummyName(a.name)) {
            // From the second to the first node of its layer.
            EXPECT_EQ(a.from, a.to + 1) << where;
          } else {
            // Letters run on as if the dummy were not in the list. With the dummy at index 4, the
            // activity at index 5 is 'A' + 5 - 1 = 'E', while those before the dummy keep their
            // own index.
            EXPECT_EQ(a.name,
                      std::string(
                          1, static_cast<char>('A' + i - (p.hasDummy && i > p.dummyIndex ? 1 : 0))))
                << where;
          }
        }
        int longest = 0, atLongest = 0;
        for (int k = 0; k < p.paths.count; ++k) {
          const int t = static_cast<int>(p.paths.times[static_cast<std::size_t>(k)]);
          // A new maximum resets the counter and the next line then counts it. Times 10, 12, 12
          // would end with longest 12 and atLongest 2, which fails the demand for a single longest
          // path.
          if (t > longest) longest = t, atLongest = 0;
          if (t == longest) ++atLongest;
          // The stored time is compared with one worked out afresh from the network.
          EXPECT_EQ(t, static_cast<int>(network::PathTime(p.net, p.paths.letters[k]))) << where;
        }
        EXPECT_EQ(atLongest, 1) << where;
        EXPECT_EQ(p.projectLength, longest) << where;
        EXPECT_EQ(p.criticalActivities, p.paths.letters[static_cast<std::size_t>(p.criticalPath)])
            << where;
        EXPECT_EQ(p.criticalThroughDummy, p.paths.passesDummy(p.criticalPath)) << where;
        EXPECT_GE(p.story, 0);
        EXPECT_LT(p.story, kStoryCount);
        // The problem's own network passes its own check.
        EXPECT_TRUE(network::CheckDrawing(p.net, p.net).correct) << where;
      }
    }
  }
}

TEST(GenerateProblem, LevelOnePatternsAvoidRepeatsUntilTenTries) {
  // The calls must share this memory, since the patterns already used are remembered in it; a new
  // one per call could repeat at once.
  GeneratorMemory memory;
  forms::TwisterRandom random(5);
  std::set<std::string> first;
  for (int i = 0; i < 2; ++i)
    first.insert(GenerateProblem(memory, {0, 1, false, false}, random).layerPattern);
  // The first two questions of a session have one middle layer: 121 and 131
  // both come before either repeats (ten tries each), and a third takes a repeat.
  EXPECT_EQ(first, (std::set<std::string>{"121", "131"}));
  const std::string third = GenerateProblem(memory, {0, 1, false, false}, random).layerPattern;
  EXPECT_TRUE(third == "121" || third == "131");
  EXPECT_NE(memory.patternHistory.find("121"), std::string::npos);
}

TEST(GenerateProblem, AQuestionThatHadTheDummyLastGetsNone) {
  GeneratorMemory memory;
  // Question 3 at this level has three middle layers, so the layer count alone would not rule a
  // dummy out.
  memory.dummyQuestion = 3;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    forms::TwisterRandom random(seed);
    EXPECT_FALSE(GenerateProblem(memory, {1, 3, false, false}, random).hasDummy) << seed;
    // Set again for each round, because the generator may change the memory it is given.
    memory.dummyQuestion = 3;
  }
}

TEST(InputDialog, KeysNinetyOneToNinetySixAreNeverTaken) {
  // The codes 91 to 96 lie between the capital and small letters. The taken keys below include
  // both neighbours, 'Z' (90) and 'a' (97).
  for (int key : {'[', '\\', ']', '^', '_', '`'}) EXPECT_FALSE(InputKeyTaken(key)) << key;
  for (int key : {'a', 'Z', '7', 'z', '{', '@'}) EXPECT_TRUE(InputKeyTaken(key)) << key;
}

TEST(SessionNumbers, FromTheCommandLine) {
  const SessionNumbers normal = sessionNumbersFor("DADOR");
  const SessionNumbers brief = sessionNumbersFor("DADOR XHGWS|PXP");
  EXPECT_EQ(normal.strikesAllowed, 3);
  EXPECT_EQ(normal.questionsPerSession, 5);
  // Five questions of three steps make 15 answers, and 3 strikes leave 12. In short test mode it
  // is 3 answers, no strikes and 3 needed.
  EXPECT_EQ(answersToCertify(normal), 12);
  EXPECT_TRUE(brief.shortMode);
  EXPECT_EQ(brief.strikesAllowed, 0);
  EXPECT_EQ(brief.questionsPerSession, 1);
  EXPECT_EQ(answersToCertify(brief), 3);
}

}  // namespace
}  // namespace netdiagram
