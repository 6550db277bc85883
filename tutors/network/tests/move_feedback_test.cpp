// The dragged node's feedback on a real picture box, offscreen: the dotted
// XOR lines follow the pointer and leave nothing behind, the square follows
// it, and the end of the drag hides the square.
#include "tutors/network/move_feedback.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/types.h"

namespace network {
namespace {

class Area : public forms::Form {
 public:
  Area() : forms::Form("frmArea") {}
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::Shape Sh1{*this, "Sh1"};

 protected:
  void design() override {
    Move(0, 0, 6000, 5000);
    Draw_Area.Move(0, 0, 5000, 4000);
    Draw_Area.ScaleMode(forms::vbPixels);
    Draw_Area.AutoRedraw(true);
    Draw_Area.BackColor(forms::vbWhite);
    Sh1.setContainer(&Draw_Area);
    Sh1.BorderStyle(3);
    Sh1.Visible(false);
  }
};

// Nodes 1 (20, 20), 2 (100, 20) and 3 (20, 100); activities 1-2 and 2-3.
Network Triangle() {
  Network net;
  for (auto [number, x, y] : {std::tuple{1, 20, 20}, {2, 100, 20}, {3, 20, 100}}) {
    NetNode n;
    n.number = static_cast<std::int16_t>(number);
    n.x = static_cast<std::int16_t>(x);
    n.y = static_cast<std::int16_t>(y);
    net.appendNode(n);
  }
  for (auto [from, to] : {std::pair{1, 2}, {2, 3}}) {
    NetActivity a;
    a.name = from == 1 ? "A" : "B";
    a.from = static_cast<std::int16_t>(from);
    a.to = static_cast<std::int16_t>(to);
    net.appendActivity(a);
  }
  return net;
}

// The pixels of the area's top left that are not white.
std::vector<std::pair<int, int>> Inked(const forms::PictureBox& area) {
  std::vector<std::pair<int, int>> inked;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 150; ++x)
      if (area.Point(x, y) != forms::vbWhite) inked.emplace_back(x, y);
  return inked;
}

// What a drag of node 2 leaves on a fresh area after moves to these points.
struct Dragged {
  Area form;
  MoveFeedback feedback;
  Dragged(const std::vector<std::pair<double, double>>& points, MoveLines rule) {
    form.Load();
    EditorPolicy policy;
    policy.moveLines = rule;
    feedback.Begin();
    for (auto [x, y] : points) feedback.Show(form.Draw_Area, form.Sh1, Triangle(), 2, x, y, policy);
  }
  ~Dragged() { form.Unload(); }
};

TEST(MoveFeedback, LinesFollowThePointerAndLeaveNothingBehind) {
  Dragged moved({{110, 40}, {60, 90}, {120, 60}}, MoveLines::Touching);
  Dragged once({{120, 60}}, MoveLines::Touching);
  // The lines to the points before are gone: only those to the last remain.
  const auto left = Inked(moved.form.Draw_Area);
  EXPECT_GT(left.size(), 40u);  // from nodes 1 and 3
  EXPECT_EQ(left, Inked(once.form.Draw_Area));
  // The square follows the pointer; the end of the drag hides it.
  EXPECT_TRUE(moved.form.Sh1.Visible());
  EXPECT_DOUBLE_EQ(moved.form.Sh1.Left(), 108);
  EXPECT_DOUBLE_EQ(moved.form.Sh1.Top(), 48);
  EXPECT_DOUBLE_EQ(moved.form.Sh1.Width(), 24);
  moved.feedback.End(moved.form.Sh1);
  EXPECT_FALSE(moved.form.Sh1.Visible());
  // Entering activities only: the line from node 1 alone.
  Dragged entering({{120, 60}}, MoveLines::Entering);
  const auto one = Inked(entering.form.Draw_Area);
  EXPECT_GT(one.size(), 20u);
  EXPECT_LT(one.size(), left.size());
}

}  // namespace
}  // namespace network
