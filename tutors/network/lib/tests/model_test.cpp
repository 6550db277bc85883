/*
 * Checks the network tables through small networks built by hand: lookups, selection, the limit on
 * entries, loading one network over another, and the string of used activity letters. A table is a
 * fixed run of slots plus a count, so the tests look at the count and, after a load or a clear, at
 * the slots beyond it. Nodes are asked for by number but stored by position, which is why node 2
 * is read back as nodes[1].
 */
#include "tutors/network/lib/model.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

using testing::MakeNetwork;

TEST(NetworkModel, LookupsScanInTableOrderAndAnswerMinusOneForAbsentNames) {
  Network net =
      MakeNetwork(4, {{"A", 1, 2, 3}, {"DUMMY", 2, 3, 0}, {"B", 1, 3, 5}, {"b", 3, 4, 7}});
  EXPECT_EQ(net.findNodeIndex(3), 2);
  EXPECT_EQ(net.findNodeIndex(9), -1);
  EXPECT_EQ(net.activityIndex("a"), 0);
  // Letter case is ignored, so "Z" becomes "z" and finds DUMMY at index 1.
  EXPECT_EQ(net.activityIndex("Z"), 1);        // "z" asks for the dummy
  EXPECT_EQ(net.activityIndexExact("z"), -1);  // not so without the rule
  EXPECT_EQ(net.activityIndex("b"), 2);        // first match wins
  EXPECT_EQ(net.activityIndex("Q"), -1);
  EXPECT_EQ(net.activityTime("B"), 5.0f);
  // Absence is -1 and not 0, because 0 is a time an activity can have, as DUMMY does here.
  EXPECT_EQ(net.activityTime("Q"), -1.0f);
  EXPECT_EQ(net.lastNodeNumber(), 4);
  // Four activities less the dummy; "B" and "b" both count.
  EXPECT_EQ(net.letteredCount(), 3);
}

TEST(NetworkModel, DummyNamesAreFiveCharactersOrDummyInAnyCase) {
  for (const char* name : {"dummy", "DUMMY", "DuMmY", "abcde"})
    EXPECT_TRUE(IsDummyName(name)) << name;
  // The rule runs one way: a dummy's path letter is "z", but "z" itself is not a dummy name.
  for (const char* name : {"z", "A", "dumm", "dummies"}) EXPECT_FALSE(IsDummyName(name)) << name;
  EXPECT_EQ(PathLetterOf("DUMMY"), "z");
  EXPECT_EQ(PathLetterOf("C"), "c");
}

TEST(NetworkModel, ToggleFlipsAndReportsEachWay) {
  Network net = MakeNetwork(2, {});
  EXPECT_EQ(net.toggleNodeSelection(2), 1);
  EXPECT_EQ(net.nodes[1].selected, 1);
  EXPECT_EQ(net.toggleNodeSelection(2), -1);
  EXPECT_EQ(net.nodes[1].selected, 0);
  // An absent node gives 0, so adding up the results keeps a running count of selected nodes: 1,
  // then -1, then 0.
  EXPECT_EQ(net.toggleNodeSelection(7), 0);
}

TEST(NetworkModel, TablesRefuseAnEntryPastTheirSlots) {
  Network net;
  for (int i = 0; i < kTableSlots; ++i) EXPECT_TRUE(net.appendNode(NetNode{}));
  EXPECT_FALSE(net.appendNode(NetNode{}));
  EXPECT_EQ(net.nodeCount, kTableSlots);
  for (int i = 0; i < kTableSlots; ++i) EXPECT_TRUE(net.appendActivity(NetActivity{}));
  EXPECT_FALSE(net.appendActivity(NetActivity{}));
  EXPECT_EQ(net.activityCount, kTableSlots);
}

// Selection and status stay with the slot, not the name: slot 0 changes from "A" to "X" and keeps
// its status of 1.
TEST(NetworkModel, LoadingTheProblemKeepsSelectionAndLeavesExtraSlotsOutsideTheCount) {
  Network drawing = MakeNetwork(5, {{"A", 1, 2, 0}, {"B", 2, 3, 0}, {"C", 3, 4, 0}});
  drawing.nodes[0].selected = 1;
  drawing.activities[0].status = 1;
  const Network problem = MakeNetwork(3, {{"X", 1, 3, 4.5f}, {"Y", 3, 2, 2}});
  LoadNetwork(problem, drawing);
  EXPECT_EQ(drawing.nodeCount, 3);
  EXPECT_EQ(drawing.activityCount, 2);
  EXPECT_EQ(drawing.nodes[0].selected, 1);
  EXPECT_EQ(drawing.activities[0].status, 1);
  EXPECT_EQ(drawing.activities[0].name, "X");
  EXPECT_EQ(drawing.activities[0].time, 4.5f);
  EXPECT_EQ(drawing.nodes[4].number, 5);  // stale, outside the count
  ClearNetwork(drawing);
  EXPECT_EQ(drawing.nodeCount, 0);
  EXPECT_EQ(drawing.activities[1].name, "");
  EXPECT_EQ(drawing.activities[1].status, -1);
}

// The steps share one string, so each expectation builds on the step before. Letters stay in the
// order they were added, and removing one that is absent changes nothing.
TEST(NetworkModel, UsedActivityNamesHoldEachLetterOnceWithTheDummyAsZ) {
  struct Step {
    bool add;
    const char* name;
    const char* after;
  };
  const Step steps[] = {{true, "dummy", "z"}, {true, "DUMMY", "z"}, {true, "b", "zb"},
                        {true, "B", "zb"},    {true, "a", "zba"},   {false, "Dummy", "ba"},
                        {false, "Q", "ba"},   {false, "A", "b"}};
  std::string used;
  for (const auto& step : steps) {
    if (step.add)
      AddUsedActivity(used, step.name);
    else
      RemoveUsedActivity(used, step.name);
    EXPECT_EQ(used, step.after) << (step.add ? "add " : "remove ") << step.name;
  }
}

}  // namespace
}  // namespace network
