/*
 * Plays generated answers through the classes that take a student's input. NetworkStrokes turns a
 * problem into strokes for a NetworkEditor, and CheckDrawing compares the result with the problem;
 * ClickPath turns a path's letters into node clicks for a Selection.
 */
#include "tutors/network/lib/right_answers.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/drawing_check.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/lib/tests/network_fixtures.h"

namespace network {
namespace {

using testing::MakeNetwork;

// A 1-2, B 1-3, dummy 2-3, C 3-4: a triangle ending in node 3.
Network Triangle() {
  return MakeNetwork(4, {{"A", 1, 2, 0}, {"B", 1, 3, 0}, {"dummy", 2, 3, 0}, {"C", 3, 4, 0}});
}

TEST(RightAnswers, TheStrokesDrawTheProblemThroughTheEditorInsideItsArea) {
  // The fixture's nodes lie on one line (every y the same), 10 px apart.
  Network problem = Triangle();
  // Left on one line, B from 1 to 3 would run along A and the dummy.
  problem.nodes[2].y = 60;
  EditorPolicy policy;
  policy.nodeArea = {8, 8, 340, 230};
  Network drawing;
  NetworkEditor editor(drawing, policy);
  for (const DrawingStroke& s : NetworkStrokes(problem, policy.nodeArea)) {
    EXPECT_TRUE(policy.nodeArea.contains(s.x1, s.y1) && policy.nodeArea.contains(s.x2, s.y2));
    // A line stroke carries its activity's name, which the editor asks for through the callback; a
    // node stroke uses only its first point.
    const EditResult r =
        s.line ? editor.AddActivity(s.x1, s.y1, s.x2, s.y2, [&s] { return std::optional(s.name); })
               : editor.PlaceNode(s.x1, s.y1);
    EXPECT_TRUE(r.changed) << r.message;
  }
  EXPECT_TRUE(CheckDrawing(drawing, problem).correct) << DrawingListing(drawing);
}

TEST(RightAnswers, ClickingAPathSelectsItsActivitiesAndAnswersTheTriangleWithIt) {
  struct Case {
    const char* path;
    const char* selected;  // the selection's letters in table order
  };
  const Case cases[] = {{"azc", "azc"}, {"BC", "bc"}};
  for (const Case& c : cases) {
    // Built anew for each case, because clicks mark the nodes in the network itself.
    Network net = Triangle();
    Selection selection;
    selection.Begin(net, true);
    ClickPath(net, c.path, [&](int node, const std::string& choice) {
      selection.Click(net, node, [&](const std::vector<int>& candidates) -> std::optional<int> {
        // The answer is an index into the activity table, not a position among the candidates.
        for (int i : candidates)
          if (SameName(net.activities[static_cast<std::size_t>(i)].name, choice)) return i;
        return std::nullopt;
      });
    });
    EXPECT_EQ(selection.SelectedLetters(net), c.selected) << c.path;
  }
}

}  // namespace
}  // namespace network
