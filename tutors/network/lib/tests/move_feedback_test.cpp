// The drawing pieces of network_canvas on real forms, offscreen: the dragged
// node's dotted XOR lines follow the pointer and leave nothing behind, the
// square follows it and the end of the drag hides it; the rubber line and box
// of a drag leave only the last one; the raised and sunken border around a
// control; the tool box naming the tool under the pointer, its title fitting
// each name from its own type size.
#include "tutors/network/lib/move_feedback.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/drawing_tools.h"
#include "tutors/network/lib/raised_border.h"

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

// What a drag with `tool` from (10, 10) leaves on a fresh area after moves to these points.
std::vector<std::pair<int, int>> RubberAfter(Tool tool,
                                             const std::vector<std::pair<double, double>>& points) {
  Area form;
  form.Load();
  ToolDrag drag;
  drag.Press(10, 10, -1);
  for (auto [x, y] : points) drag.Drag(form.Draw_Area, form.Sh1, tool, x, y, Network(), nullptr);
  drag.Release(form.Sh1);
  const auto inked = Inked(form.Draw_Area);
  form.Unload();
  return inked;
}

TEST(ToolDrag, TheRubberLineAndBoxLeaveOnlyTheLastOne) {
  // The pointer passes the area's left edge (x = 0) on the way: the band
  // drawn there is taken away like any other.
  for (Tool tool : {Tool::Line, Tool::Erase}) {
    const auto last = RubberAfter(tool, {{90, 70}});
    EXPECT_GT(last.size(), 60u) << static_cast<int>(tool);
    EXPECT_EQ(RubberAfter(tool, {{40, 120}, {0, 50}, {130, 30}, {90, 70}}), last)
        << static_cast<int>(tool);
  }
}

TEST(RaisedBorder, WhiteAboveAndLeftGreyBelowAndRightOrTheOtherWayRound) {
  struct Case {
    bool sunken;
    forms::Color upper, lower;
  };
  const forms::Color white = forms::RGB(255, 255, 255), grey = forms::RGB(128, 128, 128);
  for (const Case& c : {Case{false, white, grey}, Case{true, grey, white}}) {
    Area form;
    form.Load();
    form.BackColor(forms::RGB(192, 192, 192));
    form.AutoRedraw(true);
    form.Cls();
    form.Draw_Area.Move(300, 300, 1500, 1500);  // pixels 20 to 120 at 15 twips a pixel
    DrawRaisedBorder(form, form.Draw_Area, c.sunken);
    const double tx = forms::twipsPerPixelX(), ty = forms::twipsPerPixelY();
    const double left = 300 / tx - 2, right = 1800 / tx + 2, top = 300 / ty - 2,
                 bottom = 1800 / ty + 2;
    auto at = [&](double x, double y) { return form.Point(x * tx, y * ty); };
    EXPECT_EQ(at((left + right) / 2, top), c.upper) << c.sunken;
    EXPECT_EQ(at(left, (top + bottom) / 2), c.upper) << c.sunken;
    EXPECT_EQ(at((left + right) / 2, bottom), c.lower) << c.sunken;
    EXPECT_EQ(at(right, (top + bottom) / 2), c.lower) << c.sunken;
    // The window keeps its own scale.
    EXPECT_EQ(form.ScaleMode(), 1);
    form.Unload();
  }
}

// A Work Area with the tool box, as the tutors declare it.
class ToolArea : public forms::Form, public WorkAreaDrawing {
 public:
  ToolArea() : forms::Form("frmWork"), WorkAreaDrawing(static_cast<forms::Form&>(*this)) {
    WireToolBox(
        ToolBox(), [] { return Tool::None; }, [](Tool) {});
    onLoad = [this] { FollowPointerOverTools(ToolBox()); };
  }

 protected:
  void design() override {
    Move(0, 0, 3000, 4000);
    ToolPic.Move(0, 0, 465, 2940);
    DesignToolBox(ToolBox(), 180, 4);
  }
};

// The pointer moving over a tool, no button held, names it in the title:
// the tools follow the pointer, and each move over one shows its name, the
// undo button's "Undo"; the last name stays.
TEST(ToolBox, ThePointerOverAToolNamesIt) {
  ToolArea area;
  area.Load();
  area.Show();
  forms::DoEvents();
  const ToolBoxParts box = area.ToolBox();
  struct Hover {
    forms::Control* control;
    const char* name;
  };
  const Hover hovers[] = {{box.tools[2], "Line"},   {box.tools[0], "Move"},
                          {&box.undo, "Undo"},      {box.tools[4], "Select"},
                          {box.tools[1], "Circle"}, {box.tools[3], "Erase"}};
  for (const Hover& h : hovers) {
    QWidget* w = h.control->widget();
    ASSERT_NE(w, nullptr) << h.name;
    EXPECT_TRUE(w->hasMouseTracking()) << h.name;
    const QPointF at(5, 5);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    EXPECT_EQ(box.title.Caption(), h.name);
  }
  area.Unload();
}

// Each caption is fitted from the title's own type: a caption too wide for
// it shrinks the type, and a shorter one after it is set in the own size
// again; a size the program sets later is the title's own from then on.
TEST(ToolBox, TheTitleFitsEachCaptionFromItsOwnSize) {
  ToolArea area;
  area.Load();
  area.Show();
  forms::DoEvents();
  forms::Label& title = area.ToolBox().title;
  const float own = title.FontSize();
  struct Fit {
    const char* caption;
    bool shrinks;
  };
  const Fit fits[] = {{"Line", false},
                      {"Select the Activity", true},
                      {"Line", false},
                      {"Select the Activity", true},
                      {"Undo", false}};
  for (const Fit& f : fits) {
    TitleToolBox(title, f.caption);
    EXPECT_EQ(title.Caption(), f.caption);
    if (f.shrinks)
      EXPECT_LT(title.FontSize(), own) << f.caption;
    else
      EXPECT_EQ(title.FontSize(), own) << f.caption;
  }
  TitleToolBox(title, "Select the Activity");
  title.FontSize(own - 1);
  TitleToolBox(title, "Line");
  EXPECT_EQ(title.FontSize(), own - 1);
  area.Unload();
}

}  // namespace
}  // namespace network
