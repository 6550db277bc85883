/*
 * Checks the parts a session is put together from: the figures read from the command line, the
 * text of the word problem, the problem table and the judging of a student's drawing. The table
 * and drawing tests share DummyProblem, a fixed network with one dummy, so their expected rows and
 * counts all follow from the same arcs. A change to its code, its dummy rule or its estimates
 * therefore moves the expectations of both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tutors/network/lib/generator.h"
#include "tutors/network/threepoint/engine/drawing_check.h"
#include "tutors/network/threepoint/engine/problem_tables.h"
#include "tutors/network/threepoint/engine/session_state.h"
#include "tutors/network/threepoint/engine/word_problem.h"

namespace threepoint {
namespace {

TEST(ThreePointSession, CommandLineTokens) {
  for (const auto& [line, shortMode] : {std::pair{"DADOR", false}, std::pair{"XHGWS|PXP", true}}) {
    SessionState s;
    ReadCommandLine(s, line);
    EXPECT_EQ(s.shortSession, shortMode) << line;
    // The limits are held twice, in the cycle's settings and in the session's own fields, and the
    // two have to agree after the line is read.
    EXPECT_EQ(s.cycle.settings().strikesAllowed, shortMode ? 2 : 6) << line;
    EXPECT_EQ(s.cycle.settings().questionsPerSession, shortMode ? 1 : 3) << line;
    EXPECT_EQ(s.strikesAllowed, shortMode ? 2 : 6) << line;
    EXPECT_EQ(s.questionsPerSession, shortMode ? 1 : 3) << line;
  }
}

TEST(ThreePointSession, TheWordProblemEndsWithTheTimeAndItsUnit) {
  for (int i = 0; i < kOpeningCount; ++i) {
    const std::string text = ComposeWordProblem(i, 42, "weeks");
    EXPECT_NE(text.find(Opening(i)), std::string::npos);
    EXPECT_NE(
        text.find(
            " The following are the activities, precedence relationships and times of completion "
            "involved " +
            Closing(i) + "  Find the probability of completion of this project within "),
        std::string::npos)
        << i;
    EXPECT_TRUE(text.ends_with("within 42 weeks.")) << text;
  }
  EXPECT_TRUE(DemoWordProblem().ends_with("within 46 weeks."));
  // The demonstration's opening differs from opening 0 by the article put in before "minimum".
  EXPECT_NE(DemoWordProblem().find("a minimum amount of water"), std::string::npos);
  forms::TwisterRandom random(3);
  for (int k = 0; k < 200; ++k) {
    const int i = DrawOpening(random);
    EXPECT_GE(i, 0);
    EXPECT_LT(i, kOpeningCount);
  }
}

// The network of "12221" with its dummy from node 5 up to node 4.
GeneratedProblem DummyProblem() {
  GeneratedProblem p;
  forms::TwisterRandom random(1);
  network::GeneratorPolicy policy;
  policy.dropRedundantDummy = true;
  // The rule says yes for the second pair of nodes only, which puts the dummy between nodes 4 and
  // 5 whatever the seed.
  const network::DummyRule rule{
      [](const network::StageContext& c, forms::RandomSource&) { return c.pair == 2; }, {}};
  network::BuildNetworkFromCode(p.problem, "12221", policy, rule, random);
  for (int i = 0; i < p.problem.network.activityCount; ++i) {
    auto& a = p.problem.network.activities[static_cast<std::size_t>(i)];
    if (a.name == "dummy") continue;
    // Estimates follow the index, so a failing row can be traced to its activity: E at index 5
    // gets 6-7-9. The dummy at index 4 is passed over and keeps zeros, which the table shows as
    // 0-0-0.
    a.optimistic = static_cast<std::int16_t>(i + 1);
    a.mostLikely = static_cast<std::int16_t>(i + 2);
    a.pessimistic = static_cast<std::int16_t>(i + 4);
  }
  return p;
}

TEST(ThreePointSession, TheProblemTableBeforeAndAfterTheDrawingStep) {
  const GeneratedProblem p = DummyProblem();
  // A 1-2, B 1-3, C 2-4, D 3-5, dummy 5-4, E 4-6, F 5-7, G 6-8, H 7-8.
  const TableRows drawing = ProblemTable(p, 1, false);
  const TableRows expectedDrawing = {{"Activity", "Precedes"},
                                     {"a", "c"},
                                     {"b", "d"},
                                     {"c", "e"},
                                     {"d", "e, f"},
                                     {"e", "g"},
                                     {"f", "h"},
                                     {"g", "End"},
                                     {"h", "End"}};
  // The dummy has no row in the drawing step, but its effect shows: d ends at node 5, where f
  // starts, and the dummy leads on to node 4, where e starts. Hence "e, f".
  EXPECT_EQ(drawing, expectedDrawing);
  const TableRows later = ProblemTable(p, 2, true);
  // One heading, eight lettered activities and the dummy, which now has a row of its own between d
  // and e.
  ASSERT_EQ(later.size(), 10u);
  EXPECT_EQ(later[0], (std::vector<std::string>{"Activity", "Precedes", "O-M-P"}));
  EXPECT_EQ(later[5], (std::vector<std::string>{"dummy", "e", "0-0-0"}));
  EXPECT_EQ(later[6], (std::vector<std::string>{"e", "g", "6-7-9"}));
}

}  // namespace
}  // namespace threepoint

namespace threepoint {
namespace {

TEST(ThreePointDrawingCheck, ADrawingIsJudgedByItsCountsAndSuccessorSets) {
  const GeneratedProblem p = DummyProblem();
  // The problem itself, drawn in another order with other node numbers, is right.
  network::Network drawing;
  const auto& net = p.network();
  // Nodes go in backwards with 10 added to their numbers, so a check that compared numbers or
  // positions would fail here.
  for (int n = net.nodeCount; n >= 1; --n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n + 10);
    drawing.appendNode(node);
  }
  for (int i = net.activityCount - 1; i >= 0; --i) {
    network::NetActivity a = net.activities[static_cast<std::size_t>(i)];
    a.name = network::ToUpper(a.name);
    a.from = static_cast<std::int16_t>(a.from + 10);
    a.to = static_cast<std::int16_t>(a.to + 10);
    drawing.appendActivity(a);
  }
  EXPECT_TRUE(CheckDrawing(drawing, p).correct);

  // One change to a right drawing and the verdict it must bring. For codes 11 and 12, count is the
  // number drawn and detail the number wanted; for 13, count is the number of activities with
  // wrong successors and detail names them.
  struct Case {
    const char* change;
    std::function<void(network::Network&)> apply;
    int code, count;
    const char* detail;
  };
  const Case cases[] = {
      {"a node too many",
       [](network::Network& d) {
         d.appendNode(network::NetNode{99, 0, 0, 0});
       },
       11, 9, "8"},
      {"the dummy left out", [](network::Network& d) { d.removeActivity(d.activityIndex("z")); },
       12, 8, "9"},
      {"e moved to start at d's head",
       [](network::Network& d) {
         // The counts stay at 8 nodes and 9 activities, so only the comparison of successors can
         // catch this change.
         auto& e = d.activities[static_cast<std::size_t>(d.activityIndex("E"))];
         auto& dd = d.activities[static_cast<std::size_t>(d.activityIndex("D"))];
         e.from = dd.to;
       },
       13, 1, "C"},  // c is followed by nothing now; d still by e (beside the dummy) and f
  };
  for (const auto& c : cases) {
    // A copy for each case, so one change doesn't carry over into the next.
    network::Network changed = drawing;
    c.apply(changed);
    const DrawingVerdict v = CheckDrawing(changed, p);
    EXPECT_FALSE(v.correct) << c.change;
    EXPECT_EQ(v.code, c.code) << c.change;
    EXPECT_EQ(v.count, c.count) << c.change;
    EXPECT_EQ(v.detail, c.detail) << c.change;
  }
}

}  // namespace
}  // namespace threepoint
