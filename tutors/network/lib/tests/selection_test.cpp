/*
 * Clicks nodes and checks which nodes and activities count as selected. Begin prepares a Selection
 * for a network, looking for dummy triangles when told to, and each Click then changes the marks
 * on that network's nodes, so both objects must stay together through a test. Under the plain rule
 * an activity is selected when both its nodes are; at the join of a triangle a chooser decides
 * instead.
 */
#include "tutors/network/lib/selection.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

using testing::MakeNetwork;

// The number must belong to a node of this network, as the index found is used directly.
bool Selected(const Network& net, int number) {
  return net.nodes[static_cast<std::size_t>(net.findNodeIndex(number))].selected == 1;
}

TEST(NetworkSelection, AChainIsSelectedUpToTheFirstBranchingNode) {
  // 1 -a-> 2 -b-> 3 -c-> 4, 4 -d-> 5 and 4 -e-> 6.
  Network net = MakeNetwork(
      6, {{"A", 1, 2, 0}, {"B", 2, 3, 0}, {"C", 3, 4, 0}, {"D", 4, 5, 0}, {"E", 4, 6, 0}});
  Selection selection;
  selection.Begin(net, false);
  // From 2 the walk goes on to 3 and 4 and stops there, because both D and E leave node 4. It does
  // not go backwards, so node 1 stays unmarked and A is not selected.
  EXPECT_TRUE(selection.Click(net, 2, {}));
  for (int n : {2, 3, 4}) EXPECT_TRUE(Selected(net, n)) << n;
  for (int n : {1, 5, 6}) EXPECT_FALSE(Selected(net, n)) << n;
  EXPECT_EQ(selection.SelectedLetters(net), "bc");
  // Deselecting does not follow the chain.
  selection.Click(net, 3, {});
  EXPECT_FALSE(Selected(net, 3));
  EXPECT_TRUE(Selected(net, 4));
  // A node no node has changes nothing.
  selection.Click(net, 9, {});
  // Nodes 2 and 4 are still marked, but b and c both need node 3.
  EXPECT_EQ(selection.SelectedLetters(net), "");
}

TEST(NetworkSelection, TheTriangleOfTheDummyAsksAmongTheActivitiesAtTheClickedNode) {
  // A 1-2, B 1-3, dummy 2-3, C 3-4: a triangle ending in node 3.
  struct Case {
    const char* order;  // how the drawing lists the activities
    Network net;
  };
  const Case cases[] = {
      {"problem",
       MakeNetwork(4, {{"A", 1, 2, 0}, {"B", 1, 3, 0}, {"dummy", 2, 3, 0}, {"C", 3, 4, 0}})},
      {"dummy drawn first",
       MakeNetwork(4, {{"DUMMY", 2, 3, 0}, {"A", 1, 2, 0}, {"B", 1, 3, 0}, {"C", 3, 4, 0}})},
  };
  // Copied, since the cases are const and clicking changes the network.
  for (auto c : cases) {
    Network& net = c.net;
    Selection selection;
    selection.Begin(net, true);
    ASSERT_EQ(selection.triangles().size(), 1u) << c.order;
    const Triangle& t = selection.triangles()[0];
    // B and the dummy both end at node 3, which makes it the join; A links their two starting
    // nodes and is the connector.
    EXPECT_EQ(t.join, 3) << c.order;
    EXPECT_EQ(net.activities[static_cast<std::size_t>(t.connector)].name, "A") << c.order;
    std::vector<std::string> offered;
    const int dummy = net.activityIndex("z");
    // Records what is offered, then answers with the dummy every time.
    auto chooseDummy = [&](const std::vector<int>& candidates) -> std::optional<int> {
      for (int i : candidates) offered.push_back(net.activities[static_cast<std::size_t>(i)].name);
      return dummy;
    };
    selection.Click(net, 1, chooseDummy);
    selection.Click(net, 2, chooseDummy);
    EXPECT_TRUE(offered.empty()) << c.order;
    EXPECT_TRUE(selection.Click(net, 3, chooseDummy));
    // The two listings may offer the candidates in different orders. Capital B sorts before either
    // spelling of the dummy.
    std::sort(offered.begin(), offered.end());
    ASSERT_EQ(offered.size(), 2u) << c.order;
    EXPECT_EQ(offered[0], "B") << c.order;
    EXPECT_TRUE(offered[1] == "dummy" || offered[1] == "DUMMY") << c.order;
    // a then the dummy: B is not selected although both its nodes are.
    EXPECT_TRUE(selection.IsActivitySelected(net, net.activityIndex("A"))) << c.order;
    EXPECT_TRUE(selection.IsActivitySelected(net, dummy)) << c.order;
    EXPECT_FALSE(selection.IsActivitySelected(net, net.activityIndex("B"))) << c.order;
    selection.Click(net, 4, chooseDummy);
    EXPECT_TRUE(selection.IsActivitySelected(net, net.activityIndex("C"))) << c.order;
    // Deselecting the join node takes back what was chosen there.
    selection.Click(net, 3, chooseDummy);
    EXPECT_FALSE(selection.IsActivitySelected(net, dummy)) << c.order;
  }
}

TEST(NetworkSelection, AChooserThatGivesNothingEndsTheClick) {
  Network net =
      MakeNetwork(4, {{"A", 1, 2, 0}, {"B", 1, 3, 0}, {"dummy", 2, 3, 0}, {"C", 3, 4, 0}});
  Selection selection;
  selection.Begin(net, true);
  auto none = [](const std::vector<int>&) -> std::optional<int> { return std::nullopt; };
  auto stranger = [](const std::vector<int>&) -> std::optional<int> {
    return 0;
  };  // A does not meet node 3
  selection.Click(net, 1, none);
  selection.Click(net, 2, none);
  EXPECT_FALSE(selection.Click(net, 3, none));
  EXPECT_FALSE(selection.IsActivitySelected(net, net.activityIndex("B")));
  selection.Click(net, 3, none);
  // Index 0 is a real activity, A, but it was not among the candidates, so the answer counts for
  // nothing and the dummy stays unselected.
  EXPECT_FALSE(selection.Click(net, 3, stranger));
  EXPECT_FALSE(selection.IsActivitySelected(net, net.activityIndex("z")));
}

TEST(NetworkSelection, WithoutADummyThePlainRuleApplies) {
  Network net = MakeNetwork(4, {{"A", 1, 2, 0}, {"B", 1, 3, 0}, {"D", 2, 3, 0}, {"C", 3, 4, 0}});
  Selection selection;
  selection.Begin(net, false);
  EXPECT_FALSE(selection.triangleMode());
  selection.Click(net, 1, {});
  // Node 1 branches, so its click marks only itself; the click on 3 also marks 4. A and D both
  // lack node 2, which leaves b and c.
  selection.Click(net, 3, {});
  EXPECT_EQ(selection.SelectedLetters(net), "bc");
}

}  // namespace
}  // namespace network
