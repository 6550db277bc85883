/*
 * Drives a NetworkEditor that edits a Network owned by the test, then compares the returned
 * message and changed flag with what the network's tables hold. Points are given as pixels, so an
 * action reaches its node by nearness and not by number. Activity names come from scripted answers
 * instead of a dialog. Most tests start from the four nodes of Drawing, add activities in a fixed
 * order and rely on the numbers and table positions which that order gives. The last test checks
 * pasted digits and needs no network.
 */
#include "tutors/network/lib/editor.h"

#include <gtest/gtest.h>

#include <deque>

#include "tutors/network/lib/entry_rules.h"
#include "tutors/network/lib/precedence.h"

namespace network {
namespace {

// The move area reaches further right and down than the node area, so a node may be dragged to x =
// 340 and beyond, up to 357. With 'H' as the last letter, "I" is the first name refused.
EditorPolicy Policy(char lastLetter = 'H') {
  EditorPolicy policy;
  policy.lastLetter = lastLetter;
  policy.nodeArea = {8, 8, 340, 230};
  policy.moveArea = {8, 8, 357, 246};
  return policy;
}

// Answers the name dialog from a list; nullopt once it is used up.
NameAsker Names(std::deque<NameAnswer> answers) {
  // The queue is held by a shared pointer so that copies of the returned callable use up one
  // common list. With a queue per copy, an answer could be handed out twice.
  auto shared = std::make_shared<std::deque<NameAnswer>>(std::move(answers));
  return [shared]() -> std::optional<NameAnswer> {
    if (shared->empty()) return std::nullopt;
    NameAnswer a = shared->front();
    shared->pop_front();
    return a;
  };
}

// The flag false marks a real activity, true a dummy. A second question would get nullopt, which
// counts as a cancelled dialog.
NameAsker Letter(const char* name) { return Names({{name, false}}); }

// Nodes 1 at (50, 50), 2 at (150, 50), 3 at (150, 150), 4 at (50, 150).
struct Drawing {
  // Must stay declared before the editor, whose initializer takes it: members are initialized in
  // the order of declaration.
  Network net;
  NetworkEditor editor{net, Policy()};
  Drawing() {
    // The order of the points fixes the node numbers 1 to 4, and with them the table indexes 0 to
    // 3 that the tests read.
    for (auto [x, y] :
         {std::pair{50, 50}, std::pair{150, 50}, std::pair{150, 150}, std::pair{50, 150}})
      EXPECT_TRUE(editor.AddNode(x, y).changed);
  }
};

TEST(NetworkEditor, TheRefusalsOfAddingAnActivityInTheirOrder) {
  struct Case {
    double x1, y1, x2, y2;
    std::deque<NameAnswer> names;
    const char* message;  // "" when added
  };
  // The order of the rows matters, since they share one drawing. The first row adds A between 1
  // and 2, which is why the third is refused although it runs from 2 to 1, and why "a" is refused
  // later: letter case makes no difference. The start at x = 65 lies 15 from node 1 and is too
  // far, while 64.4 still counts. The answer "xy" gives no message; the dialog is asked again and
  // C is taken.
  const Case cases[] = {
      {64.4, 50, 150, 50, {{"A", false}}, ""},  // 14.4 from node 1: taken
      {65,
       50,
       150,
       150,
       {{"B", false}},
       "The line you have drawn is not close enough to any node.  Please draw it again."},
      {150,
       50,
       50,
       50,
       {{"B", false}},
       "You cannot draw two activities between the same pair of nodes."},
      {150,
       150,
       150,
       150,
       {{"B", false}},
       "The line tool should be used to connect two different nodes."},
      {150, 50, 150, 150, {{"I", false}}, "Invalid activity name!"},
      {150, 50, 150, 150, {{"a", false}}, "Activity you have entered already exists!"},
      {150, 50, 150, 150, {{"H", false}}, ""},
      {50, 50, 50, 150, {{"", true}}, ""},                    // a dummy
      {50, 150, 150, 150, {{"", true}}, ""},                  // and another
      {50, 50, 150, 150, {{"xy", false}, {"C", false}}, ""},  // two letters ask again
  };
  Drawing d;
  for (const auto& c : cases) {
    const EditResult r = d.editor.AddActivity(c.x1, c.y1, c.x2, c.y2, Names(c.names));
    EXPECT_EQ(r.message, c.message) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // An empty message and a changed network must go together, so a refusal can't pass unnoticed
    // as an edit.
    EXPECT_EQ(r.changed, std::string(c.message).empty()) << c.message;
  }
  // Added were A, H, two dummies and C; the refused rows left no entry between them.
  ASSERT_EQ(d.net.activityCount, 5);
  EXPECT_EQ(d.net.activities[1].name, "H");
  EXPECT_EQ(d.net.activities[2].name, "DUMMY");
  EXPECT_EQ(d.net.activities[3].name, "DUMMY");
  EXPECT_EQ(d.net.activities[4].name, "C");
  EXPECT_EQ(d.net.activities[0].status, 1);
  // A cancelled dialog changes nothing.
  EXPECT_FALSE(d.editor.AddActivity(150, 50, 50, 150, Names({})).changed);
  // The pair 2-4 was still free and both points hit a node, so it was the empty answer list that
  // stopped the call.
  EXPECT_EQ(d.net.activityCount, 5);
}

TEST(NetworkEditor, LimitsAndPlacesOfNodes) {
  Network net;
  NetworkEditor editor(net, Policy());
  // With no nodes in the table a line is refused with its own message, not with the one about
  // being too far from a node.
  EXPECT_EQ(editor.AddActivity(10, 10, 50, 50, Letter("A")).message,
            "The line tool is used to connect two nodes.");
  EXPECT_EQ(editor.PlaceNode(7, 100).message, "You cannot place a node outside the Work Area.");
  EXPECT_TRUE(editor.PlaceNode(8, 100).changed);  // on the bound itself
  // Node 1 stands at x = 8, so 32 is 24 away and refused, while 33 is exactly 25 away and
  // accepted.
  EXPECT_EQ(editor.AddNode(32, 100).message, "You cannot draw one node over another node.");
  EXPECT_TRUE(editor.AddNode(33, 100).changed);  // 25 away
  // Empties the tables so that the grid below starts from nothing and can reach the limit exactly.
  ClearNetwork(net);
  // Ten nodes to a row, 30 apart both ways, which is more than the 25 that nodes must keep between
  // them. Node index 10, for example, starts the second row at (10, 40).
  for (int i = 0; i < kTableLimit; ++i)
    ASSERT_TRUE(editor.AddNode(10 + 30 * (i % 10), 10 + 30 * (i / 10)).changed);
  EXPECT_EQ(editor.AddNode(300, 200).message,
            "You have reached the limit for maximum number of nodes.");
  EXPECT_EQ(net.nodeCount, kTableLimit);
  // The entries go straight into the table, because the editor would refuse repeated activities
  // between one pair of nodes.
  for (int i = 0; i < kTableLimit; ++i) {
    NetActivity a;
    a.name = "DUMMY";
    net.appendActivity(a);
  }
  // Both points lie on existing nodes and A is a free name, so the full table is what refuses the
  // line.
  EXPECT_EQ(editor.AddActivity(10, 10, 40, 10, Letter("A")).message,
            "You have reached the limit for maximum number of activities.");
  EXPECT_EQ(net.activityCount, kTableLimit);
}

TEST(NetworkEditor, NumbersFollowTheLastNodeAfterAnErase) {
  Network net;
  NetworkEditor editor(net, Policy());
  editor.AddNode(50, 50);
  editor.AddNode(100, 50);
  editor.AddNode(150, 50);
  // The rectangle encloses the node at (100, 50), which is number 2.
  editor.EraseRect(90, 40, 110, 60, Area{0, 0, 400, 300});
  editor.AddNode(100, 150);
  ASSERT_EQ(net.nodeCount, 3);
  EXPECT_EQ(net.nodes[0].number, 1);
  // The table closes up after the erase, but the numbers stay: index 1 now holds node 3. A number
  // is therefore not its index plus one, and the next node gets the last number plus one, 4,
  // rather than the freed 2.
  EXPECT_EQ(net.nodes[1].number, 3);
  EXPECT_EQ(net.nodes[2].number, 4);
}

TEST(NetworkEditor, EraseTakesEnclosedNodesTheirActivitiesAndCrossingLines) {
  Drawing d;
  // A 1-2 (level), B 2-3 (vertical), C 3-4 (level), D 4-1 (vertical), E 1-3 (slanted).
  d.editor.AddActivity(50, 50, 150, 50, Letter("A"));
  d.editor.AddActivity(150, 50, 150, 150, Letter("B"));
  d.editor.AddActivity(150, 150, 50, 150, Letter("C"));
  d.editor.AddActivity(50, 150, 50, 50, Letter("D"));
  d.editor.AddActivity(50, 50, 150, 150, Letter("E"));
  ASSERT_EQ(d.net.activityCount, 5);
  struct Case {
    double x1, y1, x2, y2;
    const char* left;  // names left, in order
    int nodes;
  };
  // Touching is not crossing. The slanted line E meets the square from 95 to 105 at two corners
  // and stays. The flat rectangle from (94, 94) to (106, 97) loses it, because E leaves through
  // the lower edge at (97, 97), strictly between its ends. Node 2 takes A and B with it even where
  // the rectangle is first clamped to the right edge at 349.
  const Case cases[] = {
      {140, 40, 160, 60, "CDE", 3},    // node 2 with A and B
      {90, 40, 110, 60, "BCDE", 4},    // crosses the level line A only
      {140, 90, 160, 110, "ACDE", 4},  // crosses the vertical line B only
      {95, 95, 105, 105, "ABCDE", 4},  // inside, between the lines: E passes through its corners
      {94, 94, 106, 97, "ABCD", 4},    // crosses E
      {300, 40, 500, 60, "ABCDE", 4},  // past the right edge: clamped, nothing inside
      {120, 20, 1000, 80, "CDE", 3},   // past the edge and holding node 2
  };
  for (const auto& c : cases) {
    // Each case works on its own copy with a new editor, so the five activities of the drawing are
    // there every time and no earlier undo step is left over.
    Network copy = d.net;
    NetworkEditor editor(copy, Policy());
    editor.EraseRect(c.x1, c.y1, c.x2, c.y2, Area{0, 0, 349, 238});
    std::string left;
    for (int i = 0; i < copy.activityCount; ++i)
      left += copy.activities[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(left, c.left) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(copy.nodeCount, c.nodes) << c.x1 << "," << c.y1;
    // Undo brings back both tables and counts; a second undo does nothing.
    EXPECT_TRUE(editor.Undo().changed);
    EXPECT_EQ(copy.activityCount, 5);
    EXPECT_EQ(copy.nodeCount, 4);
    EXPECT_FALSE(editor.Undo().changed);
  }
}

TEST(NetworkEditor, OneLevelOfUndoOfEachAction) {
  struct Case {
    const char* action;
    std::function<void(NetworkEditor&)> act;
  };
  // The actions are chosen to hit something: the erase encloses node 1 and so also removes A, and
  // the move picks up node 3.
  const Case cases[] = {
      {"add node", [](NetworkEditor& e) { e.AddNode(250, 200); }},
      {"add activity", [](NetworkEditor& e) { e.AddActivity(150, 50, 150, 150, Letter("B")); }},
      {"erase",
       [](NetworkEditor& e) {
         e.EraseRect(40, 40, 60, 60, Area{0, 0, 400, 300});
       }},
      {"move", [](NetworkEditor& e) { e.MoveNode(150, 150, 250, 200); }},
      {"clear", [](NetworkEditor& e) { e.Clear(); }},
  };
  for (const auto& c : cases) {
    Drawing d;
    // Adding A is itself an action that can be undone. If the action under test failed to record
    // its own state, Undo would take back A and the activity count would come out as 0 instead of
    // 1.
    d.editor.AddActivity(50, 50, 150, 50, Letter("A"));
    const Network before = d.net;
    c.act(d.editor);
    EXPECT_TRUE(d.editor.canUndo()) << c.action;
    EXPECT_TRUE(d.editor.Undo().changed) << c.action;
    EXPECT_EQ(d.net.nodeCount, before.nodeCount) << c.action;
    EXPECT_EQ(d.net.activityCount, before.activityCount) << c.action;
    // Counts alone would not show whether a move was undone, so the positions are compared too.
    for (int n = 0; n < before.nodeCount; ++n) {
      EXPECT_EQ(d.net.nodes[static_cast<std::size_t>(n)].x,
                before.nodes[static_cast<std::size_t>(n)].x)
          << c.action;
      EXPECT_EQ(d.net.nodes[static_cast<std::size_t>(n)].y,
                before.nodes[static_cast<std::size_t>(n)].y)
          << c.action;
    }
    // The older step of adding A must not become reachable again.
    EXPECT_FALSE(d.editor.canUndo()) << c.action;
  }
}

TEST(NetworkEditor, MovingANodeKeepsItAwayFromOthersAndInsideTheArea) {
  struct Case {
    double x, y;
    const char* message;
    int endX, endY;
  };
  // Moving is stricter than adding: a distance of exactly 25 is refused here. The right bound is
  // 357, so 358 is outside, and 340 is pulled in to 357 - 20 = 337.
  const Case cases[] = {
      {175, 150, "You are trying to move a node too close to another node.", 150,
       150},                     // 25 from node 3
      {176, 150, "", 176, 150},  // 26 away
      {358, 100, "You cannot place a node outside the Work Area.", 150, 150},
      {340, 100, "", 337, 100},  // within 25 of the right edge: pulled in to 20 from it
      {8, 100, "", 16, 100},     // on the left edge: pulled in
  };
  for (const auto& c : cases) {
    Drawing d;
    const EditResult r = d.editor.MoveNode(150, 50, c.x, c.y);  // node 2
    EXPECT_EQ(r.message, c.message) << c.x;
    EXPECT_EQ(d.net.nodes[1].x, c.endX) << c.x;
    // After a refusal node 2 must still be at its old height of 50, so endY is not used in those
    // rows.
    EXPECT_EQ(d.net.nodes[1].y, c.message[0] ? 50 : c.endY) << c.x;
  }
}

TEST(NetworkEditor, TheStudentsPrecedenceFollowsTheDrawing) {
  Drawing d;
  d.editor.AddActivity(50, 50, 150, 50, Letter("A"));            // 1-2
  d.editor.AddActivity(150, 50, 150, 150, Names({{"", true}}));  // dummy 2-3
  d.editor.AddActivity(50, 50, 150, 150, Letter("B"));           // 1-3
  d.editor.AddActivity(150, 150, 50, 150, Letter("C"));          // 3-4
  // The dummy gets no row of its own but is followed through: A ends at node 2, the dummy leads on
  // to 3, and C leaves there. Nothing leaves node 4, so C is followed by "End".
  const auto table = BuildStudentPrecedence(d.net);
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].second, "C");
  EXPECT_EQ(table.rows[1].second, "C");
  EXPECT_EQ(table.rows[2].second, "End");
}

TEST(NetworkEditor, TheDottedLinesOfADraggedNodeStartWhereThePolicySays) {
  Drawing d;
  d.editor.AddActivity(50, 50, 150, 50, Letter("A"));    // 1-2
  d.editor.AddActivity(150, 50, 150, 150, Letter("B"));  // 2-3
  d.editor.AddActivity(50, 150, 150, 50, Letter("C"));   // 4-2
  using P = std::vector<std::pair<double, double>>;
  // Entering: the tails of A and C; touching: B's head as well, in table order.
  EXPECT_EQ(MoveLineAnchors(d.net, 2, MoveLines::Entering), (P{{50, 50}, {50, 150}}));
  EXPECT_EQ(MoveLineAnchors(d.net, 2, MoveLines::Touching), (P{{50, 50}, {150, 150}, {50, 150}}));
  // A leaves node 1 and nothing enters it, so the two modes differ: no line, or one from A's head
  // at node 2.
  EXPECT_EQ(MoveLineAnchors(d.net, 1, MoveLines::Entering), P{});
  EXPECT_EQ(MoveLineAnchors(d.net, 1, MoveLines::Touching), (P{{150, 50}}));
  // An unknown node number gives an empty list.
  EXPECT_EQ(MoveLineAnchors(d.net, 9, MoveLines::Touching), P{});
}

TEST(NumberBox, OnlyDigitsArePastedAfterTheBlanksGo) {
  struct Case {
    const char* clipboard;
    const char* trimmed;
    bool allowed;
  };
  // Blanks are removed at the ends only, so the one inside "2 6" stays and refuses the paste.
  // Empty text holds no wrong character and is allowed.
  for (const Case& c : {Case{" 12 ", "12", true}, Case{"1a", "1a", false}, Case{"", "", true},
                        Case{"   ", "", true}, Case{"2 6", "2 6", false}, Case{"-3", "-3", false},
                        Case{"1.5", "1.5", false}}) {
    const PasteCheck check = CheckDigitsPaste(c.clipboard);
    EXPECT_EQ(check.trimmed, c.trimmed) << c.clipboard;
    EXPECT_EQ(check.allowed, c.allowed) << c.clipboard;
  }
}

}  // namespace
}  // namespace network
