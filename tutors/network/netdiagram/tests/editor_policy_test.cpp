// netdiagram's drawing on the shared network editor: its refusals in order,
// the bounds and pull-in of the Circle and Move tools, erasing by a
// rectangle, one level of undo of each kind, and the student's precedence
// table following the drawing.
#include <gtest/gtest.h>

#include "tutors/network/lib/precedence.h"
#include "tutors/network/netdiagram/engine/netdiagram_policy.h"

namespace netdiagram {
namespace {

// A drawing area of 343 x 265 pixels for a problem of six lettered activities.
struct Editor {
  explicit Editor(float xFactor = 1, float yFactor = 1)
      : editor(drawing, EditorPolicyFor(xFactor, yFactor, 343, 265, 6)) {}
  network::Network drawing;
  network::NetworkEditor editor;

  network::EditResult Line(double x1, double y1, double x2, double y2, const std::string& name) {
    return editor.AddActivity(x1, y1, x2, y2, [name]() -> std::optional<network::NameAnswer> {
      network::NameAnswer a;
      a.dummy = name == "dummy";
      a.name = a.dummy ? "" : name;
      return a;
    });
  }
};

TEST(NetdiagramEditor, RefusalsOfNodesAndActivities) {
  Editor e;
  // Nodes kept 25 pixels apart: exactly 25 is accepted, closer refused.
  EXPECT_TRUE(e.editor.AddNode(100, 100).changed);
  EXPECT_EQ(e.editor.AddNode(124, 100).message, "You cannot draw one node over another node.");
  EXPECT_TRUE(e.editor.AddNode(125, 100).changed);
  EXPECT_TRUE(e.editor.AddNode(100, 160).changed);
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    std::string name;
    std::string message;
    bool added;
  } cases[] = {
      {"ends 14 pixels off", 100, 114, 125, 100, "A", "", true},
      {"an end 15 pixels off", 100, 175, 125, 100, "B",
       "The line you have drawn is not close enough to any node.  Please draw it again.", false},
      {"the same pair the other way", 125, 100, 100, 100, "B",
       "You cannot draw two activities between the same pair of nodes.", false},
      {"both ends at one node", 100, 160, 103, 162, "B",
       "The line tool should be used to connect two different nodes.", false},
      {"the problem's last letter", 100, 160, 125, 100, "f", "", true},
      {"one beyond the last letter", 100, 100, 100, 160, "G", "     Invalid activity name!", false},
      {"a letter drawn before", 100, 100, 100, 160, "a",
       "The activity that you have entered already exists!", false},
      {"a dummy", 100, 100, 100, 160, "dummy", "", true},
  };
  for (const Case& c : cases) {
    const int before = e.drawing.activityCount;
    const network::EditResult r = e.Line(c.x1, c.y1, c.x2, c.y2, c.name);
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(e.drawing.activityCount, before + (c.added ? 1 : 0)) << c.what;
  }
  // Letters are stored upper-cased; a second dummy elsewhere is taken too.
  EXPECT_EQ(e.drawing.activities[1].name, "F");
  EXPECT_TRUE(e.editor.AddNode(200, 200).changed);
  EXPECT_TRUE(e.Line(125, 100, 200, 200, "dummy").changed);
}

TEST(NetdiagramEditor, ThirtyNodesAndThirtyActivitiesAtMost) {
  Editor e;
  for (int i = 0; i < 30; ++i)
    ASSERT_TRUE(e.editor.AddNode(20 + 26 * (i % 10), 20 + 60 * (i / 10)).changed) << i;
  EXPECT_EQ(e.editor.AddNode(300, 240).message,
            "You have reached the limit for the maximum number of nodes.");
  Editor a;
  for (int i = 0; i < 30; ++i) a.drawing.appendActivity(network::NetActivity{});
  a.editor.AddNode(50, 50);
  EXPECT_EQ(a.Line(50, 50, 100, 100, "A").message,
            "You have reached the limit for maximum number of activities.");
}

TEST(NetdiagramEditor, CircleAndMoveBoundsAndPullIn) {
  Editor e(1.25f, 1.25f);
  struct Place {
    double x, y;
    bool placed;
    int ex, ey;
  } places[] = {
      {333, 130, true, 318, 130},  // 10 pixels from the right edge: 20 x XFactor inside
      {15, 60, true, 25, 60},      // exactly 15 from the left edge
      {170, 250, true, 170, 240},  // within 20 of the bottom
      {344, 100, false, 0, 0},     // beyond the edge
  };
  for (const Place& p : places) {
    const int before = e.drawing.nodeCount;
    const network::EditResult r = e.editor.PlaceNode(p.x, p.y);
    ASSERT_EQ(e.drawing.nodeCount, before + (p.placed ? 1 : 0)) << p.x;
    if (!p.placed) {
      EXPECT_EQ(r.message, "You cannot place a node outside the work area");
      continue;
    }
    EXPECT_EQ(e.drawing.nodes[static_cast<std::size_t>(before)].x, p.ex) << p.x;
    EXPECT_EQ(e.drawing.nodes[static_cast<std::size_t>(before)].y, p.ey) << p.x;
  }
  Editor m;
  m.editor.AddNode(100, 100);
  m.editor.AddNode(200, 100);
  m.editor.AddNode(200, 160);
  m.Line(100, 100, 200, 100, "A");
  EXPECT_EQ(m.editor.MoveNode(100, 100, 175, 100).message,
            "You are trying to move a node too close to another node.");
  EXPECT_TRUE(m.editor.MoveNode(100, 100, 174, 100).changed);  // 26 pixels away
  EXPECT_EQ(m.drawing.nodes[0].x, 174);
  EXPECT_EQ(m.editor.MoveNode(174, 100, 400, 100).message,
            "You cannot place a node outside the work area");
  EXPECT_TRUE(m.editor.MoveNode(174, 100, 330, 5).changed);  // pulled inside
  EXPECT_EQ(m.drawing.nodes[0].x, 323);
  EXPECT_EQ(m.drawing.nodes[0].y, 5);
  // The activity follows its node: it joins the same node numbers.
  EXPECT_EQ(m.drawing.activities[0].from, 1);
  EXPECT_FALSE(m.editor.MoveNode(20, 20, 60, 60).changed);  // from empty space
}

TEST(NetdiagramEditor, ADraggedNodesLinesComeFromAllItsNeighbours) {
  const network::EditorPolicy p = EditorPolicyFor(1.25f, 1.25f, 343, 265, 6);
  EXPECT_EQ(p.moveLines, network::MoveLines::Touching);
  EXPECT_DOUBLE_EQ(p.moveSquareHalfX, 15);
}

TEST(NetdiagramEditor, EraseByRectangle) {
  auto drawn = [] {
    auto e = std::make_unique<Editor>();
    e->editor.AddNode(50, 50);
    e->editor.AddNode(150, 50);
    e->editor.AddNode(150, 150);
    e->Line(50, 50, 150, 50, "A");
    e->Line(150, 50, 150, 150, "B");
    e->Line(50, 50, 150, 150, "C");
    return e;
  };
  {
    // Node 2 inside: it goes with A and B; C only passes by.
    auto e = drawn();
    e->editor.EraseRect(130, 30, 170, 70, {0, 0, 343, 265});
    EXPECT_EQ(e->drawing.nodeCount, 2);
    ASSERT_EQ(e->drawing.activityCount, 1);
    EXPECT_EQ(e->drawing.activities[0].name, "C");
  }
  {
    // A rectangle crossing C's line and no node.
    auto e = drawn();
    e->editor.EraseRect(90, 80, 110, 120, {0, 0, 343, 265});
    EXPECT_EQ(e->drawing.nodeCount, 3);
    EXPECT_EQ(e->drawing.activityCount, 2);
    EXPECT_EQ(e->drawing.activities[1].name, "B");
  }
  {
    // Dragged past the top left corner, the rectangle ends at the drawing's
    // edge and erases nothing it does not touch.
    auto e = drawn();
    e->editor.EraseRect(-300, -300, 20, 20, {0, 0, 343, 265});
    EXPECT_EQ(e->drawing.nodeCount, 3);
    EXPECT_EQ(e->drawing.activityCount, 3);
  }
}

TEST(NetdiagramEditor, UndoOfEachKindOnceAndTheTableFollows) {
  Editor e;
  e.editor.AddNode(50, 50);
  e.editor.AddNode(150, 50);
  e.editor.AddNode(250, 50);
  e.Line(50, 50, 150, 50, "A");
  e.Line(150, 50, 250, 50, "B");
  auto table = [&] { return network::BuildStudentPrecedence(e.drawing).rows; };
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(table(), (Rows{{"A", "B"}, {"B", "End"}}));
  const network::Network full = e.drawing;
  struct Action {
    const char* what;
    std::function<void()> act;
  } actions[] = {
      {"add a node", [&] { e.editor.AddNode(250, 150); }},
      {"add an activity", [&] { e.editor.AddNode(250, 150), e.Line(250, 50, 250, 150, "C"); }},
      {"move", [&] { e.editor.MoveNode(250, 50, 250, 120); }},
      {"erase",
       [&] {
         e.editor.EraseRect(130, 30, 170, 70, {0, 0, 343, 265});
       }},
      {"clear", [&] { e.editor.Clear(); }},
  };
  for (const Action& a : actions) {
    e.drawing = full;
    a.act();
    EXPECT_TRUE(e.editor.canUndo()) << a.what;
    EXPECT_TRUE(e.editor.Undo().changed) << a.what;
    if (std::string(a.what) != "add an activity") {
      EXPECT_EQ(e.drawing.nodeCount, full.nodeCount) << a.what;
      EXPECT_EQ(e.drawing.activityCount, full.activityCount) << a.what;
    }
    EXPECT_FALSE(e.editor.canUndo()) << a.what;  // once only
  }
  e.drawing = full;
  e.editor.EraseRect(130, 30, 170, 70, {0, 0, 343, 265});
  EXPECT_TRUE(table().empty());
  e.editor.Undo();
  EXPECT_EQ(table(), (Rows{{"A", "B"}, {"B", "End"}}));
}

TEST(NetdiagramDrawing, LabelPlacesBySlope) {
  struct Case {
    double x1, y1, x2, y2;
    LabelPlaces expected;
  } cases[] = {
      {0, 100, 100, 100, {44, 86, 44, 102}},  // level
      {0, 100, 100, 0, {42, 36, 44, 52}},     // rising
      {0, 0, 100, 100, {53, 36, 54, 52}},     // falling
  };
  for (const Case& c : cases) {
    const LabelPlaces p = ActivityLabelPlaces(c.x1, c.y1, c.x2, c.y2, 1, 1);
    EXPECT_EQ(p.letterX, c.expected.letterX) << c.y2;
    EXPECT_EQ(p.letterY, c.expected.letterY) << c.y2;
    EXPECT_EQ(p.durationX, c.expected.durationX) << c.y2;
    EXPECT_EQ(p.durationY, c.expected.durationY) << c.y2;
  }
}

}  // namespace
}  // namespace netdiagram
