// The student's drawing: the check against the system asked for, the
// geometry of links, erasing with renumbering, and the typed object numbers.
#include "tutors/reliable/engine/drawing.h"

#include <gtest/gtest.h>

#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

// Three subsystems: backups on the first (.8, switch .9) and the third (.9, switch 1).
ReliabilitySystem Asked() {
  return test_kit::SystemOf({{0.85f, 0.9f, 0.8f}, {0.94f, 0, 0}, {0.88f, 1.0f, 0.9f}});
}

// The asked system drawn with the components in the order `order` along the chain.
Drawing Drawn(std::vector<int> order, Single second = 0.94f) {
  const ReliabilitySystem sys = Asked();
  Drawing d;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int k = order[i];
    const Single r =
        k == 2 ? second : sys.Subsystems[static_cast<std::size_t>(k)].ComponentReliability;
    AddObject(d, true, r, 500 + 1000.0 * static_cast<double>(i), 1500);
  }
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    AddLine(d, static_cast<int>(i) + 1, static_cast<int>(i) + 2);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(order[i])];
    if (!sub.HasBackup()) continue;
    AddObject(d, false, sub.BackupReliability, 500 + 1000.0 * static_cast<double>(i), 500);
    AddSwitch(d, static_cast<int>(i) + 1, static_cast<int>(d.size()), sub.SwitchReliability);
  }
  return d;
}

TEST(ReliableDrawing, ChecksCountsKindsAndReliabilities) {
  const ReliabilitySystem sys = Asked();
  EXPECT_EQ(CheckDrawnSystem(Drawn({1, 2, 3}), sys), 0);
  EXPECT_EQ(CheckDrawnSystem(Drawn({3, 1, 2}), sys), 0);          // any order along the chain
  EXPECT_EQ(CheckDrawnSystem(Drawn({1, 2, 3}, 0.935f), sys), 0);  // .94 at two decimals
  EXPECT_EQ(CheckDrawnSystem(Drawn({1, 2, 3}, 0.93f), sys), 19);
  EXPECT_EQ(CheckDrawnSystem(Drawn({1, 2}), sys), 1);

  Drawing noBackup = Drawn({1, 2, 3});
  noBackup.pop_back();
  EXPECT_EQ(CheckDrawnSystem(noBackup, sys), 2);

  Drawing extraLine = Drawn({1, 2, 3});
  AddLine(extraLine, 1, 3);
  EXPECT_EQ(CheckDrawnSystem(extraLine, sys), 3);

  Drawing noSwitch = Drawn({1, 2, 3});
  noSwitch[0].SwitchTo.fill(0);
  noSwitch[3].SwitchTo.fill(0);
  EXPECT_EQ(CheckDrawnSystem(noSwitch, sys), 4);

  // A backup joined to the wrong component (the second) with the right counts.
  Drawing misplaced = Drawn({1, 2, 3});
  misplaced[0].SwitchTo.fill(0);
  misplaced[3].SwitchTo.fill(0);
  AddSwitch(misplaced, 2, 4, 0.9f);
  EXPECT_EQ(CheckDrawnSystem(misplaced, sys), 19);

  // A switch between two components in place of a line.
  Drawing switchForLine = Drawn({1, 2, 3});
  switchForLine[1].LineTo = {1, 0};
  switchForLine[2].LineTo.fill(0);
  AddLine(switchForLine, 4, 5);
  EXPECT_EQ(CheckDrawnSystem(switchForLine, sys), 7);
}

TEST(ReliableDrawing, LinksRunBetweenTheBoxEdges) {
  DrawnObject a, b;
  a.X = 1000, a.Y = 1000, b.X = 2000, b.Y = 1000;
  LinkGeometry g = ComputeLinkGeometry(b, a, true);
  EXPECT_DOUBLE_EQ(g.P.x, 1200);
  EXPECT_DOUBLE_EQ(g.Q.x, 1800);
  g = ComputeLinkGeometry(a, b, false);
  EXPECT_GT(g.K.y, 1000);  // a bent switch bends below the segment
  EXPECT_DOUBLE_EQ(g.K.x, 1500);
  b.X = 1000, b.Y = 2000;
  g = ComputeLinkGeometry(a, b, false);
  EXPECT_DOUBLE_EQ(g.P.y, 1200);
  EXPECT_DOUBLE_EQ(g.Q.y, 1800);
  EXPECT_GT(g.K.x, 1000);  // to the right
  // A sloping bent switch: the knee is the apex of a 30 degree triangle on P-Q.
  b.X = 3000, b.Y = 2000;
  g = ComputeLinkGeometry(a, b, false);
  const double baseAngle =
      std::atan2(g.K.y - g.P.y, g.K.x - g.P.x) - std::atan2(g.Q.y - g.P.y, g.Q.x - g.P.x);
  EXPECT_NEAR(std::fabs(baseAngle), std::atan(0.58), 1e-6);
  EXPECT_TRUE(SegmentCrossesRectangle(1400, 900, 1600, 1100, {1200, 1000}, {1800, 1000}));
  EXPECT_FALSE(SegmentCrossesRectangle(1400, 1100, 1600, 1300, {1200, 1000}, {1800, 1000}));
  EXPECT_TRUE(SegmentCrossesRectangle(1400, 1400, 1600, 1600, {1000, 1000}, {2000, 2000}));
}

TEST(ReliableDrawing, ErasingAComponentRenumbersTheRestAndKeepsOtherLinks) {
  Drawing d = Drawn({1, 2, 3});  // 1..3 components, 4 and 5 backups
  EraseSelection sel = SelectInRectangle(d, {1400, 1400}, {1600, 1600});
  ASSERT_EQ(sel.objects, std::vector<int>{2});
  EraseSelected(d, sel);
  ASSERT_EQ(d.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d[static_cast<std::size_t>(i)].Id, i + 1);
  EXPECT_EQ(LineCount(d), 0);
  EXPECT_EQ(SwitchCount(d), 2);
  EXPECT_TRUE(HasSwitch(d, 1, 3));  // old 1 - 4
  EXPECT_TRUE(HasSwitch(d, 2, 4));  // old 3 - 5
  // A rectangle over a line alone takes just the line.
  Drawing e = Drawn({1, 2, 3});
  sel = SelectInRectangle(e, {950, 1450}, {1050, 1550});
  EXPECT_TRUE(sel.objects.empty());
  ASSERT_EQ(sel.links.size(), 1u);
  EraseSelected(e, sel);
  EXPECT_FALSE(HasLine(e, 1, 2));
  EXPECT_TRUE(HasLine(e, 2, 3));
}

TEST(ReliableDrawing, TypedObjectNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int first, second;
  } cases[] = {{"1,3", true, 1, 3},    {"3, 4", true, 3, 4}, {"1", true, 1, 9},
               {"1,3,4", false, 0, 0}, {"1;3", false, 0, 0}, {" 2 5 ", true, 2, 5}};
  for (const Case& c : cases) {
    int first = 0, second = 9;
    EXPECT_EQ(ParseIds(c.text, first, second), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(first, c.first) << c.text;
      EXPECT_EQ(second, c.second) << c.text;
    }
  }
  const Point p = ClampPlace(50, 50), q = ClampPlace(4200, 2600);
  EXPECT_EQ(p.x, 200);
  EXPECT_EQ(p.y, 200);
  EXPECT_EQ(q.x, 3870);
  EXPECT_EQ(q.y, 2325);
}

}  // namespace
}  // namespace reliable
