// Choosing the critical activities by clicking nodes, with and without the
// question that resolves the activities around the dummy, and the judgement
// of the choice.
#include "tutors/network/lib/critical_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutors/network/lib/tests/critical_fixtures.h"

namespace {

using network::CriticalSelection;
using network::Network;
using network::testing::build;
using network::testing::Solved;

network::SelectionVerdict judge(const Solved& p, const Network& net, const CriticalSelection& s) {
  return network::JudgeSelection(net, s,
                                 {p.paths, p.schedule.criticalActivities, p.criticalNodes()});
}

Solved demo() { return network::testing::solve(network::testing::demonstration()); }

// A generated-like network with both kinds of triple around the dummy 5->4:
// at node 4 (c and the dummy come in, d joins 2 and 5) and at node 7 (f and g
// come in from 4 and 5, which the dummy joins). The critical path a-d-dummy-f-i.
Solved triangles() {
  return network::testing::solve(build(9, {{"A", 1, 2, 5},
                                           {"B", 1, 3, 3},
                                           {"C", 2, 4, 2},
                                           {"D", 2, 5, 6},
                                           {"E", 3, 6, 4},
                                           {"dummy", 5, 4, 0},
                                           {"F", 4, 7, 7},
                                           {"G", 5, 7, 2},
                                           {"H", 6, 8, 3},
                                           {"I", 7, 9, 4},
                                           {"J", 8, 9, 5}}));
}

std::vector<int> selectedNodes(const Network& net) {
  std::vector<int> out;
  for (int i = 0; i < net.nodeCount; ++i)
    if (net.nodes[i].selected) out.push_back(net.nodes[i].number);
  return out;
}

TEST(CriticalChoice, AClickSelectsTheChainOfSingleSuccessors) {
  const Solved p = demo();
  Network net = p.net;
  CriticalSelection s;
  network::ClickCriticalNode(net, s, 1, {});
  EXPECT_EQ(selectedNodes(net), std::vector<int>{1});
  network::ClickCriticalNode(net, s, 2, {});
  EXPECT_EQ(selectedNodes(net), (std::vector<int>{1, 2, 4, 6}));
  EXPECT_EQ(judge(p, net, s).code, network::kSelectionRight);
  EXPECT_EQ(network::ChosenLetters(net, s), "a c e");
  // Clicking a selected node deselects only it.
  network::ClickCriticalNode(net, s, 4, {});
  EXPECT_EQ(selectedNodes(net), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(net.toggleNodeSelection(42), 0);
}

TEST(CriticalChoice, JudgementCodesOfNetworksWithoutTriples) {
  struct Case {
    const char* title;
    std::vector<int> nodes;
    int code, value;
  };
  const std::vector<Case> cases = {
      {"the critical path", {1, 2, 4, 6}, network::kSelectionRight, 0},
      {"nothing joined", {6}, network::kNothingChosen, 0},
      {"every node", {1, 2, 3, 4, 5, 6}, network::kEverythingChosen, 6},
      {"the other path", {1, 3, 5, 6}, network::kWrongPath, 0},
      {"the critical path without node 1", {2, 4, 6}, network::kNoPathFromStart, 0},
      {"the critical path and f", {1, 2, 4, 5, 6}, network::kSeveralPaths, 0},
  };
  for (const Case& c : cases) {
    const Solved p = demo();
    Network net = p.net;
    for (int n : c.nodes) net.nodes[static_cast<std::size_t>(net.findNodeIndex(n))].selected = 1;
    const network::SelectionVerdict v = judge(p, net, CriticalSelection{});
    EXPECT_EQ(v.code, c.code) << c.title;
    EXPECT_EQ(v.value, c.value) << c.title;
  }
}

TEST(CriticalChoice, TrianglesAroundTheDummyAreFound) {
  const Solved p = triangles();
  EXPECT_TRUE(p.throughDummy);
  EXPECT_EQ(p.schedule.projectLength, 22);
  EXPECT_EQ(p.schedule.criticalActivities, "ADFI");
  const network::Ambiguity a = network::FindAmbiguities(p.net);
  EXPECT_EQ(a.mode, 2);
  EXPECT_EQ((std::vector<int>{a.triples[1].origin1, a.triples[1].origin2, a.triples[1].join}),
            (std::vector<int>{2, 5, 4}));
  EXPECT_EQ(a.triples[1].second, "dummy");
  EXPECT_EQ(a.triples[1].joining, "D");
  EXPECT_EQ((std::vector<int>{a.triples[2].origin1, a.triples[2].origin2, a.triples[2].join}),
            (std::vector<int>{4, 5, 7}));
  EXPECT_EQ(a.triples[2].joining, "dummy");
  EXPECT_EQ(network::FindAmbiguities(demo().net).mode, -1);
}

TEST(CriticalChoice, TheWhichActivityQuestionDecidesTheTriangles) {
  struct Case {
    const char* title;
    std::vector<int> clicks;
    bool second;  // the chooser's pick
    std::vector<std::string> offered;
    std::string used;
    int code;
  };
  const std::vector<Case> cases = {
      {"the dummy at node 4, g at node 7",
       {1, 2, 5, 4, 7, 9},
       true,
       {"C|dummy", "F|G"},
       "adzgi",
       network::kSeveralPaths},
      {"the critical path, first picks",
       {1, 2, 5, 4, 7, 9},
       false,
       {"C|dummy", "F|G"},
       "adcfi",
       network::kSeveralPaths},
      {"completed at the third node: no question",
       {1, 2, 4, 5},
       false,
       {},
       "aczd",
       network::kNoPathFromStart},
  };
  for (const Case& c : cases) {
    const Solved p = triangles();
    Network net = p.net;
    CriticalSelection s;
    std::vector<std::string> offered;
    const auto chooser = [&](const std::string& a, const std::string& b) {
      offered.push_back(a + "|" + b);
      return c.second ? b : a;
    };
    for (int n : c.clicks) network::ClickCriticalNode(net, s, n, chooser);
    EXPECT_EQ(offered, c.offered) << c.title;
    EXPECT_EQ(s.usedActivityNames, c.used) << c.title;
    EXPECT_EQ(judge(p, net, s).code, c.code) << c.title;
  }
  // Picking the dummy at node 4 and f at node 7 chooses exactly the critical path.
  const Solved p = triangles();
  Network net = p.net;
  CriticalSelection s;
  int asked = 0;
  const auto critical = [&](const std::string& a, const std::string& b) {
    return asked++ == 0 ? b : a;
  };
  for (int n : {1, 2, 5, 4, 7, 9}) network::ClickCriticalNode(net, s, n, critical);
  EXPECT_EQ(s.usedActivityNames, "adzfi");
  EXPECT_EQ(judge(p, net, s).code, network::kSelectionRight);
  // One more node that adds no chosen activity: too many nodes.
  net.nodes[static_cast<std::size_t>(net.findNodeIndex(3))].selected = 1;
  EXPECT_EQ(judge(p, net, s).code, network::kExtraNodes);
  // Without node 1 the same activities form no path from the start.
  net.nodes[static_cast<std::size_t>(net.findNodeIndex(3))].selected = 0;
  net.nodes[static_cast<std::size_t>(net.findNodeIndex(1))].selected = 0;
  EXPECT_EQ(judge(p, net, s).code, network::kNoPathFromStart);
}

TEST(CriticalChoice, TheQuestionIsAskedAgainUntilAnOfferedActivityIsPicked) {
  const Solved p = triangles();
  Network net = p.net;
  CriticalSelection s;
  int asked = 0;
  // Two answers that are not among the offered activities, then the dummy.
  const auto stubborn = [&](const std::string&, const std::string& b) {
    return ++asked < 3 ? std::string("nonsense") : b;
  };
  for (int n : {1, 2, 5, 4}) network::ClickCriticalNode(net, s, n, stubborn);
  EXPECT_EQ(asked, 3);
  // The pick went to the slot of node 4's role (the join node of the first triangle).
  EXPECT_EQ(s.choices[2], "dummy");
  EXPECT_TRUE(s.choices[1].empty());
  EXPECT_EQ(s.usedActivityNames, "adz");
  // A chooser that never picks an offered activity cannot hold the click for ever.
  Network again = p.net;
  CriticalSelection t;
  int tries = 0;
  for (int n : {1, 2, 5, 4})
    network::ClickCriticalNode(again, t, n, [&](const std::string&, const std::string&) {
      ++tries;
      return std::string("nonsense");
    });
  EXPECT_LE(tries, 100);
  EXPECT_EQ(t.choices[2], "C");
}

TEST(CriticalChoice, ANodeIsHitWithinFifteenPixelsAfterRounding) {
  const Network net = demo().net;  // node 1 at (40, 100)
  EXPECT_EQ(network::NodeNumberAtPoint(net, 40 + 14.4, 100), 1);
  EXPECT_EQ(network::NodeNumberAtPoint(net, 40 + 14.6, 100), -1);
  EXPECT_EQ(network::NodeNumberAtPoint(net, 80, 100), 2);
}

}  // namespace
