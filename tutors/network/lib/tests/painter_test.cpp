#include "tutors/network/lib/painter.h"

#include <gtest/gtest.h>

namespace network {
namespace {

// Node 1 at (50, 50), node 2 at (150, 50), node 3 at (150, 100); activity A
// from 1 to 2 and a dummy from 3 up to 2.
Network Sample() {
  Network net;
  net.appendNode(NetNode{1, 50, 50, 0});
  net.appendNode(NetNode{2, 150, 50, 0});
  net.appendNode(NetNode{3, 150, 100, 0});
  NetActivity a;
  a.name = "A";
  a.from = 1;
  a.to = 2;
  net.appendActivity(a);
  NetActivity dummy;
  dummy.name = "DUMMY";
  dummy.from = 3;
  dummy.to = 2;
  net.appendActivity(dummy);
  return net;
}

TEST(NetworkPainter, TheWholeNetworkActivitiesFirstThenNodes) {
  RecordingSurface surface;
  DrawNetwork(surface, Sample(), kColourNode, PainterPolicy{});
  const std::vector<std::string> expected = {
      "clear",
      "line 50,50 150,50 c9",
      "line 141,50 131,47 c9",
      "line 141,50 131,53 c9",
      "text 94,36 \"a\" 10b c0",
      "dotted 150,100 150,50 c9",
      "line 150,59 147,69 c9",
      "line 150,59 153,69 c9",
      "circle 50,50 r10 fill13 c0",
      "text 47,43.5 \"1\" 8.25 c15",
      "circle 150,50 r10 fill13 c0",
      "text 147,43.5 \"2\" 8.25 c15",
      "circle 150,100 r10 fill13 c0",
      "text 147,93.5 \"3\" 8.25 c15",
  };
  EXPECT_EQ(surface.calls(), expected);
}

TEST(NetworkPainter, AHighlightedPathKeepsTheHeadColourAndScalesWithThePolicy) {
  const Network net = Sample();
  RecordingSurface surface;
  PainterPolicy policy;
  policy.xFactor = policy.yFactor = 1.25;
  policy.fontFactor = 1.25;
  DrawNetwork(surface, net, kColourNode, policy, PathColouring(net, "a"));
  const auto& calls = surface.calls();
  ASSERT_EQ(calls.size(), 14u);
  EXPECT_EQ(calls[1], "line 50,50 150,50 c12");
  EXPECT_EQ(calls[2], "line 141,50 131,47 c9");  // heads are unscaled by default
  EXPECT_EQ(calls[4], "text 92,32 \"a\" 12.5b c0");
  EXPECT_EQ(calls[5], "dotted 150,100 150,50 c9");
  EXPECT_EQ(calls[8], "circle 50,50 r12.5 fill12 c0");
  EXPECT_EQ(calls[9], "text 47,43.5 \"1\" 10.3125 c15");
  EXPECT_EQ(calls[10], "circle 150,50 r12.5 fill12 c0");
  EXPECT_EQ(calls[12], "circle 150,100 r12.5 fill13 c0");
}

TEST(NetworkPainter, AHeadAtTheFromNodeAndAMissingNodeDrawsNothing) {
  const Network net = Sample();
  RecordingSurface surface;
  DrawActivity(surface, net, 1, 2, "A", kColourActivity, PainterPolicy{}, HeadAt::FromNode);
  ASSERT_GE(surface.calls().size(), 3u);
  EXPECT_EQ(surface.calls()[1], "line 59,50 69,47 c9");
  surface.reset();
  DrawActivity(surface, net, 1, 9, "B", kColourActivity, PainterPolicy{});
  EXPECT_TRUE(surface.calls().empty());
}

}  // namespace
}  // namespace network
