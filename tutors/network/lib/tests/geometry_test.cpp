#include "tutors/network/lib/geometry.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

Network TwoNodes() {
  // Node 1 at (100, 100), node 2 at (130, 100).
  Network net;
  net.appendNode(NetNode{1, 100, 100, 0});
  net.appendNode(NetNode{2, 130, 100, 0});
  return net;
}

TEST(NetworkGeometry, HitTestBoundaries) {
  const Network net = TwoNodes();
  struct Case {
    double x, y;
    int nodeAt;      // NodeAtPoint at 25 px (strict), an index
    int otherOf1;    // OtherNodeAtPoint leaving node 1 out (the bound counts), an index
    int nearNumber;  // NodeNear at 15 px, a node number
  };
  const Case cases[] = {
      {100, 100, 0, -1, 1},    //
      {75, 100, -1, -1, -1},   // 25 from node 1
      {155, 100, -1, 1, -1},   // 25 from node 2
      {114.4, 100, 0, 1, 1},   // 14.4 from node 1
      {114.5, 100, 0, 1, 1},   // 14.5 rounds to the even 14
      {114.6, 100, 0, 1, -1},  // 14.6 rounds to 15
      {85, 100, 0, -1, -1},    // 15 from node 1
      {115, 100, 0, 1, -1},    // 15 from both: the earlier node is found first
      {116, 100, 0, 1, 2},     // 14 from node 2
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NodeAtPoint(net, c.x, c.y, 25.0f), c.nodeAt) << c.x << "," << c.y;
    EXPECT_EQ(OtherNodeAtPoint(net, c.x, c.y, 1, 25.0f), c.otherOf1) << c.x << "," << c.y;
    EXPECT_EQ(NodeNear(net, c.x, c.y), c.nearNumber) << c.x << "," << c.y;
  }
  // The keep-apart distance scales: at XFactor 1.25 a point 30 away is too near.
  EXPECT_EQ(NodeAtPoint(net, 70, 100, 25 * 1.25f), 0);
  // A pick radius scaled by the tutor.
  EXPECT_EQ(NodeNear(net, 82, 100, PickRule{15 * 1.25}), 1);
}

TEST(NetworkGeometry, RectangleAndSegmentTests) {
  // Rectangle from (100, 100) to (200, 150), given by the opposite corners.
  struct Case {
    double ax, ay, bx, by;
    int crosses;
    const char* what;
  };
  const Case cases[] = {
      {50, 120, 250, 120, 1, "level line through the rectangle"},
      {50, 100, 250, 100, -1, "level line along the top edge"},
      {50, 160, 250, 160, -1, "level line below"},
      {150, 50, 150, 200, 1, "vertical line spanning it"},
      {150, 50, 150, 120, 1, "vertical line reaching into it"},
      {150, 50, 150, 90, -1, "vertical line ending above"},
      {100, 50, 100, 200, -1, "vertical line along the left edge"},
      {250, 50, 250, 200, -1, "vertical line beside it"},
      {50, 50, 250, 200, 1, "slanted line across"},
      {50, 50, 100, 100, -1, "slanted line ending at the corner"},
      {170, 60, 230, 180, 1, "slanted line through the top and right edges"},
      {120, 0, 180, 300, 1, "steep line through top and bottom only"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SegmentCrossesRect(c.ax, c.ay, c.bx, c.by, 100, 100, 200, 150), c.crosses) << c.what;
    EXPECT_EQ(SegmentCrossesRect(c.bx, c.by, c.ax, c.ay, 200, 150, 100, 100), c.crosses)
        << c.what << " (reversed)";
  }
  EXPECT_EQ(PointInRect(100, 150, 200, 100, 100, 150), 1);  // a corner counts
  EXPECT_EQ(PointInRect(99, 120, 100, 100, 200, 150), -1);
  EXPECT_EQ(IsStrictlyBetween(5, 5, 9), -1);
  EXPECT_EQ(IsStrictlyBetween(6, 9, 5), 1);
  EXPECT_EQ(IsStrictlyBetween(-6, 5, 9, true), 1);
}

TEST(NetworkGeometry, ArrowHeadSegments) {
  struct Case {
    double x1, y1, x2, y2;
    ArrowStyle style;
    Segment first, second;
  };
  const ArrowStyle plain{};
  const ArrowStyle factors{ArrowScaling::ByFactors, 1.25, 1.25};
  const ArrowStyle onForm{ArrowScaling::ByFactorsOnForm, 1.25, 1.25};
  const ArrowStyle length{ArrowScaling::ByLength, 1.25, 1.25};
  const Case cases[] = {
      {0, 0, 0, 100, plain, {0, 91, -3, 81}, {0, 91, 3, 81}},
      {0, 100, 0, 0, plain, {0, 9, -3, 19}, {0, 9, 3, 19}},
      {0, 0, 100, 0, plain, {91, 0, 81, -3}, {91, 0, 81, 3}},
      {100, 0, 0, 0, plain, {9, 0, 19, -3}, {9, 0, 19, 3}},
      {0, 0, 100, 100, plain, {93, 93, 88, 84}, {93, 93, 84, 88}},
      {100, 100, 0, 0, plain, {7, 7, 12, 16}, {7, 7, 16, 12}},
      {0, 0, 100, 50, plain, {91, 46, 83, 39}, {91, 46, 81, 44}},
      {0, 0, 0, 100, factors, {0, 88.75, -3.75, 76.25}, {0, 88.75, 3.75, 76.25}},
      {0, 0, 0, 100, onForm, {0, 91, -3.75, 78.5}, {0, 91, 3.75, 78.5}},
      {0, 0, 100, 0, factors, {88.75, 0, 76.25, -3.75}, {88.75, 0, 76.25, 3.75}},
      {0, 0, 100, 100, factors, {91.25, 91.25, 85, 80}, {91.25, 91.25, 80, 85.25}},
      {100, 50, 0, 0, factors, {11.25, 5, 21.25, 13.75}, {11.25, 5, 23.75, 7}},
      {0, 0, 0, 100, length, {0, 91, -3, 79}, {0, 91, 3, 79}},
      {0, 0, 100, 50, length, {89, 45, 80, 37}, {89, 45, 77, 43}},
  };
  for (const auto& c : cases) {
    const auto head = ArrowHeadSegments(c.x1, c.y1, c.x2, c.y2, c.style);
    const auto show = [](const Segment& s) {
      return std::to_string(s.x1) + "," + std::to_string(s.y1) + " " + std::to_string(s.x2) + "," +
             std::to_string(s.y2);
    };
    EXPECT_EQ(head[0], c.first) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << ": "
                                << show(head[0]);
    EXPECT_EQ(head[1], c.second) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << ": "
                                 << show(head[1]);
  }
}

TEST(NetworkGeometry, ANetworkRisesClearOfAListAtTheFoot) {
  // Circles of radius 10 with 15 kept free, a drawing 300 tall, a list 60
  // tall at its foot (from 240).
  const auto net = [](std::initializer_list<int> ys) {
    Network n;
    for (int y : ys) {
      NetNode node;
      node.number = static_cast<std::int16_t>(n.nodeCount + 1);
      node.y = static_cast<std::int16_t>(y);
      n.nodes[static_cast<std::size_t>(n.nodeCount++)] = node;
    }
    return n;
  };
  const struct {
    Network network;
    double rise;
  } cases[] = {
      {net({}), 0},                // nothing drawn
      {net({40, 120, 215}), 0},    // the lowest circle's room ends at the list
      {net({100, 160, 260}), 45},  // as far as the list needs
      {net({50, 270}), 25},        // only as far as the top leaves room
      {net({20, 280}), 0},         // no room above at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(RiseClearOfFoot(c.network, 10, 15, 300, 60), c.rise) << c.network.nodeCount;
}

TEST(NetworkGeometry, BordersSunkenAndRaised) {
  const auto sunken = BorderLines(10, 20, 100, 30.6, true);
  EXPECT_EQ(sunken[0], (BorderLine{{8, 18, 112, 18}, 0x808080}));
  EXPECT_EQ(sunken[1], (BorderLine{{8, 18, 8, 53}, 0x808080}));
  EXPECT_EQ(sunken[2], (BorderLine{{8, 53, 112, 53}, 0xFFFFFF}));
  EXPECT_EQ(sunken[3], (BorderLine{{112, 18, 112, 53}, 0xFFFFFF}));
  const auto raised = BorderLines(10, 20, 100, 30, false);
  EXPECT_EQ(raised[0].colour, 0xFFFFFFu);
  EXPECT_EQ(raised[3].colour, 0x808080u);
}

}  // namespace
}  // namespace network
