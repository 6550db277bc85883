// Where a window lands: wholly on the screen's work area at every screen
// class, at its own size where it fits, and an MDI child wholly in its area.
#include "platform/gui/placement.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"

namespace placement_test {

using namespace forms;
using forms::testing::ScreenAt;

// A window of its own with the whole-window place and size of a row, in
// pixels of the row's screen class.
class Window : public Form {
 public:
  Window(QRect asked, int twips) : Form("frmPlaced"), asked_(asked), twips_(twips) {}

 protected:
  void design() override {
    BorderStyle(vbFixedSingle);
    Move(asked_.x() * twips_, asked_.y() * twips_, asked_.width() * twips_,
         asked_.height() * twips_);
  }

 private:
  QRect asked_;
  int twips_;
};

struct Row {
  const char* what;
  int screenWidth, screenHeight, twips;
  QRect asked;   // the window as the program places it
  QRect landed;  // where it stands, frame and title bar included
};

// The programs' main window at a snapped class is 9720 x 7320 design twips
// times the class's factor, centred on the screen.
const Row kRows[] = {
    {"a snapped main window taller than a wide laptop's screen",
     1366,
     768,
     15,
     {165, -6, 1037, 781},
     {165, 0, 1037, 768}},
    {"the same main window on a screen it fits keeps its place and size",
     1920,
     1080,
     15,
     {441, 149, 1037, 781},
     {441, 149, 1037, 781}},
    {"a window larger than the screen both ways takes the whole screen",
     800,
     600,
     15,
     {-5, -5, 810, 610},
     {0, 0, 800, 600}},
    {"a tall window at the 1024 class is moved up as far as it must",
     1024,
     768,
     15,
     {11, 29, 1002, 752},
     {11, 16, 1002, 752}},
    {"a window past the right and bottom edges comes back whole",
     640,
     480,
     15,
     {600, 400, 300, 200},
     {340, 280, 300, 200}},
    {"a window beyond the left edge of a large-font screen",
     1024,
     768,
     12,
     {-40, 100, 500, 300},
     {0, 100, 500, 300}},
    {"a window that fits at the large class stays where it is",
     2560,
     1440,
     12,
     {700, 300, 1000, 800},
     {700, 300, 1000, 800}},
};

TEST(Placement, AWindowLandsWhollyOnTheScreenAtEveryClass) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    ScreenAt screen(row.screenWidth, row.screenHeight, row.twips);
    Window window(row.asked, row.twips);
    window.Show();
    DoEvents();
    EXPECT_EQ(window.frame()->frameGeometry(), row.landed);
    // The form reads back where it stands.
    EXPECT_EQ(QRect(static_cast<int>(window.Left() / row.twips),
                    static_cast<int>(window.Top() / row.twips),
                    static_cast<int>(window.Width() / row.twips),
                    static_cast<int>(window.Height() / row.twips)),
              row.landed);
    window.Unload();
    DoEvents();
  }
}

// A box beside what the student reads moves the least way off it, staying
// in its room; with no clear place in the room it stays where it is.
TEST(Placement, ABoxStandsClearOfWhatTheStudentReads) {
  const QRect room(0, 0, 640, 480);
  struct Case {
    const char* what;
    QRect frame;
    std::vector<QRect> keepClear;
    QRect placed;
  } cases[] = {
      {"clear already: stays", {100, 300, 200, 100}, {{100, 50, 300, 200}}, {100, 300, 200, 100}},
      {"over the lower part: moves down",
       {100, 200, 200, 100},
       {{150, 50, 300, 200}},
       {100, 250, 200, 100}},
      {"over the upper part: moves up",
       {100, 30, 200, 100},
       {{0, 100, 640, 300}},
       {100, 0, 200, 100}},
      {"no room below or above: moves aside",
       {100, 100, 200, 100},
       {{0, 50, 250, 400}},
       {250, 100, 200, 100}},
      {"off two regions at once",
       {100, 100, 200, 100},
       {{0, 0, 640, 150}, {0, 240, 640, 40}},
       {100, 280, 200, 100}},
      {"clear only below the one and beside the other",
       {100, 100, 200, 100},
       {{100, 0, 400, 200}, {0, 250, 150, 100}},
       {150, 200, 200, 100}},
      {"no clear place: stays", {100, 100, 200, 100}, {{0, 0, 640, 480}}, {100, 100, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::gui::placeClearOf(c.frame, c.keepClear, room), c.placed);
  }
}

class MainWindow : public MDIForm {
 public:
  MainWindow() : MDIForm("parentqty") {}
  PictureBox Picture1{*this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 9600, 7200);
    WindowState(vbMaximized);
    Picture1.Align(1);
    Picture1.Height(690);
  }
};

class Child : public Form {
 public:
  Child(std::string name, QRect asked) : Form(std::move(name)), asked_(asked) {}

 protected:
  void design() override {
    MDIChild(true);
    Move(asked_.x() * 15, asked_.y() * 15, asked_.width() * 15, asked_.height() * 15);
  }

 private:
  QRect asked_;
};

// An MDI child placed past its area's bottom is moved up into it; one taller
// than the area takes the area's height; one that fits stays as it is.
TEST(Placement, AnMdiChildLandsWhollyInItsArea) {
  ScreenAt screen(1024, 768, 15);
  MainWindow main;
  main.Show();
  DoEvents();
  auto* area = qobject_cast<QMdiArea*>(main.mdiArea());
  ASSERT_NE(area, nullptr);
  const QRect room = area->viewport()->rect();
  ASSERT_GT(room.height(), 600);
  const int wide = room.width() - 20;
  Child low("frmdata", {11, room.height() - 500, wide, 639});
  Child tall("tutor", {11, 29, wide, room.height() + 40});
  Child small("Average", {100, 100, 300, 200});
  for (Child* c : {&low, &tall, &small}) c->Show();
  DoEvents();
  EXPECT_EQ(low.frame()->geometry(), QRect(11, room.height() - 639, wide, 639));
  EXPECT_EQ(tall.frame()->geometry(), QRect(11, 0, wide, room.height()));
  EXPECT_EQ(small.frame()->geometry(), QRect(100, 100, 300, 200));
  main.Unload();
  DoEvents();
}

}  // namespace placement_test
