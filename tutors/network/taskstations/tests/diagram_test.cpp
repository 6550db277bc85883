#include "tutors/network/taskstations/engine/diagram.h"

#include <gtest/gtest.h>

namespace taskstations {
namespace {

// The demonstration problem's six circles placed in a row.
TaskDiagram Placed(const BalancingProblem& p) {
  TaskDiagram d;
  for (const BalancingTask& t : p.tasks) d.PlaceTask(t.name, t.time, AutomaticSlots(1, 1, 1));
  return d;
}

// Draws an arrow from circle to circle.
void Arrow(TaskDiagram& d, char from, char to) {
  const DiagramNode& a = d.nodes[static_cast<std::size_t>(d.NodeIndex(from))];
  const DiagramNode& b = d.nodes[static_cast<std::size_t>(d.NodeIndex(to))];
  ASSERT_TRUE(d.DrawLine(a.x, a.y, b.x, b.y, 15, nullptr).changed) << from << to;
}

// A nine-task problem's circles at every screen class: inside the drawing
// area (295 x 160 pixels at 640 x 480, 96 dpi), eight in a row and the ninth
// under the eighth, each with its time under it, the row low enough for a
// station's label (a line of type, 14 pixels at 640 x 480) above a station
// drawn around it, and neighbours far enough apart for the labels of two
// one-task stations ("stn: 9" is about 30 pixels wide there) side by side.
TEST(TaskDiagram, NineCirclesStartApartAlongTheTopAtEveryScreen) {
  struct Screen {
    const char* name;
    double x, y, pixels;  // the shell's factors; the drawing area's pixel factor
  };
  const Screen screens[] = {{"640x480", 1, 1, 1},
                            {"800x600", 1.25, 1.25, 1.25},
                            {"1024x768", 1.6, 1.6, 1.6},
                            {"800x600 at 120 dpi", 1, 1, 1.25},
                            {"1024x768 at 120 dpi", 1.28, 1.28, 1.6}};
  for (const Screen& s : screens) {
    TaskDiagram d;
    for (int i = 0; i < 9; ++i)
      d.PlaceTask(static_cast<char>('a' + i), i + 1, AutomaticSlots(s.x, s.y, s.pixels));
    ASSERT_EQ(d.nodes.size(), 9u);
    EXPECT_EQ(d.nodes[0].name, 'A');
    const double r = 10 * s.x, p = s.pixels;
    const double row = d.nodes[0].y;
    for (std::size_t i = 0; i < 9; ++i) {
      const DiagramNode& n = d.nodes[i];
      EXPECT_GE(n.x - r, 0) << s.name << " " << i;
      EXPECT_LE(n.x + r, 295 * p) << s.name << " " << i;
      EXPECT_LE(n.y + 10 * s.y + 14 * p, 160 * p) << s.name << " " << i;
      if (i < 8) {
        EXPECT_EQ(n.y, row) << s.name << " " << i;
      }
      if (i > 0 && i < 8) {
        EXPECT_GE(n.x - d.nodes[i - 1].x, 32 * p) << s.name << " " << i;
      }
    }
    EXPECT_GE(row - r - 4, 14 * p + 2) << s.name;
    EXPECT_EQ(d.nodes[8].x, d.nodes[7].x) << s.name;
    EXPECT_GT(d.nodes[8].y, row + 2 * r + 14 * p) << s.name;
    EXPECT_FALSE(d.CanUndo());
  }
}

TEST(TaskDiagram, TheDiagramCheckCodes) {
  const BalancingProblem p = DemoProblem();
  struct Case {
    std::vector<std::pair<char, char>> arrows;
    bool correct;
    int code;
  };
  const Case cases[] = {
      {{}, false, 12},
      {{{'A', 'B'}, {'A', 'C'}, {'B', 'D'}, {'C', 'E'}, {'D', 'E'}, {'E', 'F'}}, true, 1},
      {{{'A', 'B'}, {'A', 'C'}, {'B', 'D'}, {'C', 'E'}, {'D', 'E'}}, false, 13},
      {{{'A', 'B'}, {'A', 'C'}, {'B', 'D'}, {'C', 'E'}, {'E', 'D'}, {'E', 'F'}}, false, 14},
  };
  for (const Case& c : cases) {
    TaskDiagram d = Placed(p);
    for (const auto& [from, to] : c.arrows) Arrow(d, from, to);
    const DiagramCheck check = CheckPrecedenceDiagram(d, p);
    EXPECT_EQ(check.correct, c.correct) << c.arrows.size();
    EXPECT_EQ(check.code, c.code) << c.arrows.size();
    if (c.code == 14) {
      EXPECT_EQ(check.reversedLinks, (std::vector<std::string>{"ED"}));
      EXPECT_EQ(check.wrongLinks, (std::vector<std::string>{"ED"}));
    }
  }
}

TEST(TaskDiagram, LinesRefusedAskedAndLimited) {
  const BalancingProblem p = DemoProblem();
  TaskDiagram d = Placed(p);
  const DiagramNode a = d.nodes[0];
  EXPECT_EQ(d.DrawLine(a.x, a.y, a.x + 1, a.y, 15, nullptr).message,
            "The line tool should be used to connect two different tasks.");
  // A line off the circles asks for the letters until it gets "X,Y" or nothing.
  std::vector<std::string> answers = {"AB", "A-B", "a,b"};
  int asked = 0;
  auto ask = [&]() -> std::optional<std::string> { return answers[asked++]; };
  EXPECT_TRUE(d.DrawLine(200, 150, 250, 150, 15, ask).changed);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(d.links.back().from, 'A');
  EXPECT_EQ(d.links.back().to, 'B');
  answers = {""};
  asked = 0;
  EXPECT_FALSE(d.DrawLine(200, 150, 250, 150, 15, ask).changed);
  answers = {"A,Z"};
  asked = 0;
  EXPECT_EQ(d.DrawLine(200, 150, 250, 150, 15, ask).message, "Input TASK does not exist");
  answers = {"A,B"};
  asked = 0;
  EXPECT_EQ(d.DrawLine(200, 150, 250, 150, 15, ask).message, "LINK already exists");
  // The reverse arrow is allowed; then up to twenty arrows in all.
  Arrow(d, 'B', 'A');
  for (char from = 'A'; from <= 'F' && d.links.size() < 20; ++from)
    for (char to = 'A'; to <= 'F' && d.links.size() < 20; ++to)
      if (from != to && !(from == 'A' && to == 'B') && !(from == 'B' && to == 'A'))
        Arrow(d, from, to);
  ASSERT_EQ(d.links.size(), 20u);
  EXPECT_EQ(d.DrawLine(d.nodes[5].x, d.nodes[5].y, d.nodes[4].x, d.nodes[4].y, 15, nullptr).message,
            "You cannot draw more than 20 links");
}

TEST(TaskDiagram, EraseClearMoveAndUndo) {
  const BalancingProblem p = DemoProblem();
  TaskDiagram d = Placed(p);
  Arrow(d, 'A', 'B');
  Arrow(d, 'B', 'C');
  // Erase around circle B takes its arrows, never the circle.
  const DiagramNode b = d.nodes[1];
  EXPECT_TRUE(d.EraseArea(b.x - 5, b.y - 5, b.x + 5, b.y + 5).changed);
  EXPECT_TRUE(d.links.empty());
  EXPECT_EQ(d.nodes.size(), 6u);
  d.Undo();
  EXPECT_EQ(d.links.size(), 2u);
  // Clear keeps the circles; Undo right after brings the arrows back, but
  // not once a new arrow was drawn.
  EXPECT_TRUE(d.Clear(false).changed);
  EXPECT_TRUE(d.links.empty());
  d.Undo();
  EXPECT_EQ(d.links.size(), 2u);
  d.Clear(false);
  Arrow(d, 'E', 'F');
  d.Undo();
  EXPECT_TRUE(d.links.empty());
  // A move carries the arrow ends on the circle's centre.
  Arrow(d, 'A', 'B');
  EXPECT_FALSE(d.MoveNode(1, b.x + 10, b.y).changed);  // within its own hit radius
  EXPECT_EQ(d.MoveNode(1, d.nodes[2].x, d.nodes[2].y).message,
            "You cannot place one task over another task.");
  EXPECT_TRUE(d.MoveNode(1, 100, 150).changed);
  EXPECT_EQ(d.links[0].x2, 100);
  EXPECT_EQ(d.links[0].y2, 150);
  d.Undo();
  EXPECT_EQ(d.nodes[1].x, b.x);
  EXPECT_EQ(d.links[0].x2, b.x);
}

// The demonstration problem (cycle 6) with its circles in a column each
// spaced out, so that a rectangle takes the tasks it is drawn around.
TEST(TaskDiagram, StationsAndTheGroupingCheck) {
  const BalancingProblem p = DemoProblem();
  auto station = [](TaskDiagram& d, const std::string& tasks) {
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (char t : tasks) {
      const DiagramNode& n = d.nodes[static_cast<std::size_t>(d.NodeIndex(t))];
      x1 = std::min(x1, n.x - 12);
      y1 = std::min(y1, n.y - 12);
      x2 = std::max(x2, n.x + 12);
      y2 = std::max(y2, n.y + 12);
    }
    return d.AddStation(x1, y1, x2, y2);
  };
  auto grouped = [&](const std::vector<std::string>& groups) {
    TaskDiagram d = Placed(p);
    for (std::size_t i = 0; i < d.nodes.size(); ++i) d.nodes[i].y = 30 + 40.0 * i;
    for (const std::string& g : groups) EXPECT_TRUE(station(d, g).changed) << g;
    return d;
  };
  struct Case {
    std::vector<std::string> groups;
    int min;
    bool correct;
    int code;
  };
  const Case cases[] = {
      {{"A", "BC", "D", "EF"}, 4, true, 0},
      {{"A", "B", "C", "D", "E", "F"}, 4, true, 0},  // at least the minimum
      {{"AB", "CD", "EF"}, 3, false, 41},            // A + B = 6, C + D = 9
      {{"A", "B", "C", "D", "E"}, 4, false, 42},     // F left out
      {{"AB", "C", "D", "E", "F"}, 6, false, 43},
  };
  for (const Case& c : cases) {
    const TaskDiagram d = grouped(c.groups);
    const GroupingCheck check = CheckStationGrouping(d, p, 6, c.min);
    EXPECT_EQ(check.correct, c.correct) << c.groups.size();
    EXPECT_EQ(check.code, c.code) << c.groups.size();
  }
  // A station around a task already in another is refused by its letter,
  // and one around no task likewise.
  TaskDiagram d = grouped({"BC"});
  EXPECT_EQ(station(d, "AB").message, "Invalid Station: Task B already assigned.");
  EXPECT_EQ(d.AddStation(250, 5, 290, 10).message, "Invalid station : No tasks inside");
  EXPECT_TRUE(d.NodeInStation(1));
  EXPECT_FALSE(d.NodeInStation(0));
  // Erasing at a station's corner removes it; undo brings it back.
  const StationRect s = d.stations[0];
  EXPECT_TRUE(d.EraseStations(s.x1 + 1, s.y1 + 1, s.x1 - 20, s.y1 - 20).changed);
  EXPECT_TRUE(d.stations.empty());
  d.Undo();
  EXPECT_EQ(d.stations.size(), 1u);
}

TEST(TaskDiagram, StationsKeepTheOrderOfEachChain) {
  BalancingProblem chain;
  chain.tasks = {{'A', 1, ""}, {'B', 1, "A"}, {'C', 1, "B"}};
  EXPECT_EQ(TaskChains(chain), (std::vector<std::string>{"ABC"}));
  std::vector<StationRect> apart(2);
  apart[0].tasks = "AC";
  apart[1].tasks = "B";
  EXPECT_EQ(StationOrderViolation(apart, TaskChains(chain)), 0);
  std::vector<StationRect> together(1);
  together[0].tasks = "ABC";
  EXPECT_EQ(StationOrderViolation(together, TaskChains(chain)), -1);
  EXPECT_EQ(TaskChains(DemoProblem()), (std::vector<std::string>{"ABDEF", "ACEF"}));
}

TEST(KeyboardCursor, KeysMoveTheAxesAndTheBoardsEdgesPullThemBack) {
  struct Case {
    int key;
    double x, y;
    bool movingTask;
    double toX, toY;
    bool beep;
  };
  // A 200 x 100 board at factors 2 (x) and 1 (y).
  const Case cases[] = {
      {kKeyRight, 50, 50, false, 56, 50, false},  {kKeyLeft, 50, 50, false, 44, 50, false},
      {kKeyUp, 50, 50, false, 50, 47, false},     {kKeyDown, 50, 50, false, 50, 53, false},
      {kKeyPageUp, 50, 50, false, 56, 47, false}, {kKeyPageDown, 50, 50, false, 56, 53, false},
      {kKeyEnd, 50, 50, false, 44, 53, false},    {kKeyHome, 50, 50, false, 44, 47, false},
      {kKeyRight, 50, 50, true, 74, 50, false},   {kKeyDown, 50, 50, true, 50, 62, false},
      {kKeyRight, 198, 50, false, 180, 50, true}, {kKeyLeft, 2, 50, false, 0, 50, true},
      {kKeyUp, 50, 1, false, 50, 0, true},        {kKeyDown, 50, 99, false, 50, 88, true},
  };
  for (const Case& c : cases) {
    const CursorStep s = MoveCursor(c.key, c.x, c.y, 200, 100, 2, 1, c.movingTask);
    EXPECT_TRUE(s.moved) << c.key;
    EXPECT_DOUBLE_EQ(s.x, c.toX) << c.key << " from " << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(s.y, c.toY) << c.key << " from " << c.x << "," << c.y;
    EXPECT_EQ(s.beep, c.beep) << c.key << " from " << c.x << "," << c.y;
  }
  EXPECT_FALSE(MoveCursor('A', 50, 50, 200, 100, 2, 1, false).moved);
}

}  // namespace
}  // namespace taskstations
