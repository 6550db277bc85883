#include "tutors/network/lib/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>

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

// A network of these nodes and activities (name, from-node, to-node).
Network Built(std::initializer_list<NetNode> nodes,
              std::initializer_list<std::tuple<const char*, int, int>> activities) {
  Network net;
  for (const NetNode& n : nodes) net.appendNode(n);
  for (const auto& [name, from, to] : activities) {
    NetActivity a;
    a.name = name;
    a.from = static_cast<std::int16_t>(from);
    a.to = static_cast<std::int16_t>(to);
    net.appendActivity(a);
  }
  return net;
}

TEST(NetworkPainter, TheWholeNetworkActivitiesFirstThenNodes) {
  RecordingSurface surface;
  DrawNetwork(surface, Sample(), kColourNode, PainterPolicy{});
  const std::vector<std::string> expected = {
      "clear",
      "line 60,50 140,50 c9",
      "line 141,50 131,47 c9",
      "line 141,50 131,53 c9",
      "text 94,36 \"a\" 10b c0",
      "dotted 150,90 150,60 c9",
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

// A surface that keeps the lines and the boxes of the texts drawn (6 pixels
// a character, 13 high, as the recording surface measures them).
class BoxSurface final : public NetSurface {
 public:
  void clear() override {}
  void line(double x1, double y1, double x2, double y2, int, bool) override {
    lines.push_back({x1, y1, x2, y2});
  }
  void circle(double, double, double, int, int) override {}
  void text(double x, double y, std::string_view text, const TextStyle& style) override {
    texts.push_back({x, y, x + textWidth(text, style), y + textHeight(text, style)});
  }
  double textWidth(std::string_view text, const TextStyle&) override { return 6.0 * text.size(); }
  double textHeight(std::string_view, const TextStyle&) override { return 13; }
  std::vector<Segment> lines, texts;
};

// Steep and crowded activities whose labels, at the tutor's offsets from
// the arrow's middle, stood across their own line or a neighbour's: every
// label of the drawing now stands clear of every line and of each other.
TEST(NetworkPainter, ActivityLabelsStandClearOfEveryLineAndOfEachOther) {
  const Network net = Built({{1, 50, 100, 0}, {2, 80, 20, 0}, {3, 90, 180, 0}, {4, 170, 100, 0}},
                            {{"A", 1, 2}, {"B", 1, 3}, {"C", 2, 4}, {"D", 3, 4}, {"E", 1, 4}});
  PainterPolicy policy;
  // Each label's duration under its letter, as the tutors print them.
  policy.activityLabel = [](NetSurface& s, std::string_view name, double x1, double y1, double x2,
                            double y2) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    s.text(mx + 4, my - 12, ToLower(name), {});
    s.text(mx + 4, my + 2, "12", {});
  };
  BoxSurface surface;
  DrawNetwork(surface, net, kColourNode, policy);
  // Ten labels, then the four node numbers over the lines' ends.
  ASSERT_EQ(surface.texts.size(), 14u);
  surface.texts.resize(10);
  for (const Segment& t : surface.texts) {
    for (const Segment& l : surface.lines)
      EXPECT_FALSE(SegmentMeetsBox(l, t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1))
          << "a text at " << t.x1 << "," << t.y1 << " over the line " << l.x1 << "," << l.y1 << " "
          << l.x2 << "," << l.y2;
    for (const Segment& o : surface.texts)
      if (&o != &t) {
        EXPECT_FALSE(t.x1 < o.x2 && o.x1 < t.x2 && t.y1 < o.y2 && o.y1 < t.y2);
      }
  }
}

// A circle grown for its two-digit number (type larger than the circle, as
// at 120 dpi): no line, arrow head or dotted dummy reaches into a number's
// box, and each line ends on a circle's outline.
TEST(NetworkPainter, LinesRunFromCircleEdgeToCircleEdgeOfAGrownCircle) {
  const Network net = Built({{9, 40, 60, 0}, {10, 140, 60, 0}, {11, 140, 140, 0}, {12, 60, 150, 0}},
                            {{"A", 9, 10}, {"DUMMY", 11, 10}, {"C", 12, 10}, {"D", 9, 12}});
  PainterPolicy policy;
  policy.nodeRadius = 6;  // under the 8.85 that a 12 x 13 number's box needs
  for (HeadAt head : {HeadAt::ToNode, HeadAt::FromNode}) {
    BoxSurface surface;
    DrawNetwork(surface, net, kColourNode, policy, {}, head);
    ASSERT_EQ(surface.texts.size(), 7u);         // three labels, then the four numbers
    const double radius = std::hypot(6.0, 6.5);  // of a two-digit number
    for (std::size_t n = 3; n < surface.texts.size(); ++n) {
      const Segment& t = surface.texts[n];
      for (const Segment& l : surface.lines)
        EXPECT_FALSE(SegmentMeetsBox(l, t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1))
            << "a line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " over number "
            << n - 2;
    }
    // The first line drawn is A's, from node 9's outline to node 10's: each
    // circle holds its own number's box.
    EXPECT_NEAR(surface.lines[0].x1, 40 + std::hypot(3.0, 6.5), 1e-9);
    EXPECT_NEAR(surface.lines[0].x2, 140 - radius, 1e-9);
  }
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
  EXPECT_EQ(calls[1], "line 62.5,50 137.5,50 c12");
  EXPECT_EQ(calls[2], "line 141,50 131,47 c9");  // heads are unscaled by default
  EXPECT_EQ(calls[4], "text 92,32 \"a\" 12.5b c0");
  EXPECT_EQ(calls[5], "dotted 150,87.5 150,62.5 c9");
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
