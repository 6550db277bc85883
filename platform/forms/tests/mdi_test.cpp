// MDI forms and their children.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/desk_check.h"

namespace mdi_test {

using namespace forms;
using forms::testing::ScreenAt;

class MainWindow : public MDIForm {
 public:
  MainWindow() : MDIForm("parentqty") {
    onQueryUnload = [this](int&, int mode) {
      log->push_back("main QueryUnload " + std::to_string(mode));
    };
  }
  PictureBox Picture1{*this, "Picture1"};
  PictureBox Picture2{*this, "Picture2"};
  std::vector<std::string>* log = nullptr;

 protected:
  void design() override {
    Move(0, 0, 9600, 7200);
    Picture1.Align(1);
    Picture1.Height(690);
    Picture2.Align(2);
    Picture2.Height(600);
  }
};

class ChildWindow : public Form {
 public:
  explicit ChildWindow(std::string name) : Form(std::move(name)) {
    onQueryUnload = [this](int&, int mode) {
      log->push_back(Name() + " QueryUnload " + std::to_string(mode));
    };
  }
  Label Label1{*this, "Label1"};
  std::vector<std::string>* log = nullptr;
  double designLeft = 25;
  bool inArea = true;

 protected:
  void design() override {
    MDIChild(inArea);
    Move(designLeft, 25, 4250, 3000);
  }
};

// A maximized main window's inside is as wide and high as the screen (its
// borders beyond the edges, as on Windows), also offscreen where the platform
// would keep them inside: children laid out to the screen's width need no
// scroll bar.
TEST(Mdi, AMaximizedMainWindowFillsTheScreen) {
  std::vector<std::string> log;
  MainWindow main;
  main.log = &log;
  main.Load();
  main.WindowState(vbMaximized);
  main.Show();
  DoEvents();
  QScreen* screen = main.frame()->screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(main.frame()->geometry(), screen->availableGeometry());
  EXPECT_EQ(main.WindowState(), vbMaximized);
  main.Unload();
}

// A window designed maximized has the screen's size already while it loads:
// a picture its Load handler draws into a box aligned to its bottom reaches
// across the whole screen, not only across the size the window had before
// it was shown.
TEST(Mdi, AWindowDesignedMaximizedHasItsSizeInItsLoadHandler) {
  class Maximized : public MainWindow {
   protected:
    void design() override {
      MainWindow::design();
      WindowState(vbMaximized);
    }
  };
  std::vector<std::string> log;
  Maximized main;
  main.log = &log;
  int boxWidth = 0;
  main.onLoad = [&] { boxWidth = main.Picture2.widget()->width(); };
  main.Show();
  DoEvents();
  QScreen* screen = main.frame()->screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(boxWidth, screen->availableGeometry().width());
  EXPECT_EQ(main.Picture2.widget()->width(), screen->availableGeometry().width());
  main.Unload();
}

TEST(Mdi, ChildrenLiveInTheClientAreaLeftByAlignedBoxes) {
  ScreenAt screen(640, 480, 15);
  std::vector<std::string> log;
  MainWindow main;
  main.log = &log;
  ChildWindow sample("Sample");
  sample.log = &log;
  ChildWindow board("frmstrike");
  board.log = &log;
  board.designLeft = 30000;
  main.Show();
  sample.Load();
  board.Load();
  DoEvents();
  EXPECT_EQ(mdiForm(), &main);
  auto* area = qobject_cast<QMdiArea*>(main.mdiArea());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->geometry().top(), 46);  // under the 690-twip toolbar
  EXPECT_EQ(area->geometry().bottom() + 1, main.clientWidget()->height() - 40);
  // Loading shows a child; one loaded parked stays hidden until placed.
  ASSERT_NE(sample.frame(), sample.window());
  EXPECT_EQ(sample.frame()->parentWidget(), area->viewport());
  EXPECT_TRUE(sample.frame()->isVisible());
  EXPECT_EQ(sample.frame()->pos(), QPoint(2, 2));
  EXPECT_FALSE(board.frame()->isVisible());
  board.Move(4700, 2010);
  EXPECT_TRUE(board.frame()->isVisible());
  // Closing the main window unloads its children first.
  EXPECT_TRUE(main.Unload());
  EXPECT_FALSE(sample.IsLoaded());
  EXPECT_FALSE(board.IsLoaded());
  EXPECT_EQ(log, (std::vector<std::string>{"main QueryUnload 1", "Sample QueryUnload 4",
                                           "frmstrike QueryUnload 4"}));
  DoEvents();
}

// A child that unloads takes its subwindow with it; loaded again as a window
// of its own (a box that a program shows outside the main window) it stands
// as that window, not in a frame of the area.
TEST(Mdi, AnUnloadedChildLeavesNoFrameBehind) {
  ScreenAt screen(640, 480, 15);
  std::vector<std::string> log;
  MainWindow main;
  main.log = &log;
  ChildWindow box("wrongbox");
  box.log = &log;
  main.Show();
  auto* area = qobject_cast<QMdiArea*>(main.mdiArea());
  ASSERT_NE(area, nullptr);
  for (int load = 0; load < 2; ++load) {
    box.Load();
    DoEvents();
    EXPECT_EQ(area->subWindowList().size(), 1);
    box.Unload();
    DoEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty()) << "after load " << load;
  }
  // The same form loaded outside the area.
  box.inArea = false;
  box.Load();
  box.Show();
  DoEvents();
  EXPECT_EQ(box.frame(), box.window());
  EXPECT_TRUE(box.frame()->isWindow());
  box.Unload();
  main.Unload();
  DoEvents();
}

// A child given the focus is its area's active child and stands over the
// sibling that had it, also once a window over the main window has closed
// and the main window is active again.
TEST(Mdi, AChildGivenTheFocusStaysOverItsSiblings) {
  ScreenAt screen(640, 480, 15);
  std::vector<std::string> log;
  MainWindow main;
  main.log = &log;
  ChildWindow work("frmWork");
  work.log = &log;
  ChildWindow answer("frmAns");
  answer.log = &log;
  main.Show();
  work.Load();
  answer.Load();
  work.SetFocus();
  DoEvents();
  auto* area = qobject_cast<QMdiArea*>(main.mdiArea());
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->activeSubWindow(), work.frame());
  answer.SetFocus();
  DoEvents();
  EXPECT_EQ(area->activeSubWindow(), answer.frame());
  // A box of its own over the main window comes and goes.
  ChildWindow box("wrongbox");
  box.log = &log;
  box.inArea = false;
  box.Load();
  box.Show();
  box.SetFocus();
  DoEvents();
  box.Unload();
  main.SetFocus();
  DoEvents();
  EXPECT_EQ(area->activeSubWindow(), answer.frame());
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), answer.frame());
  main.Unload();
  DoEvents();
}

class BoxWindow : public Form {
 public:
  explicit BoxWindow(bool inArea) : Form("wrongbox"), inArea_(inArea) {}
  CommandButton tryagain{*this, "tryagain"};

 protected:
  void design() override {
    MDIChild(inArea_);
    Move(300, 300, 3000, 1500);
    tryagain.Move(100, 100, 1500, 400);
  }

 private:
  bool inArea_;
};

class WorkWindow : public Form {
 public:
  WorkWindow() : Form("frmAns") {}
  CommandButton submit{*this, "submit"};

 protected:
  void design() override {
    MDIChild(true);
    Move(25, 25, 4250, 3000);
    submit.Move(100, 100, 1500, 400);
  }
};

// A box shown modally inside the main window holds the program's input: the
// controls behind it, its own window's menus and the main window take none
// until it goes (a double click on Submit is judged once).
TEST(Mdi, AModalChildHoldsTheProgramsInput) {
  ScreenAt screen(640, 480, 15);
  MainWindow main;
  std::vector<std::string> log;
  main.log = &log;
  WorkWindow work;
  BoxWindow box(true);
  main.Show();
  work.Show();
  DoEvents();
  QWidget* submit = work.submit.widget();
  ASSERT_NE(submit, nullptr);
  EXPECT_TRUE(platform::gui::takesInput(submit));
  bool checked = false;
  whenModalShown([&](Form& shown) {
    EXPECT_EQ(&shown, &box);
    EXPECT_FALSE(platform::gui::takesInput(submit));
    EXPECT_FALSE(work.takesInput());
    EXPECT_TRUE(platform::gui::takesInput(box.tryagain.widget()));
    checked = true;
    box.Unload();
  });
  box.Show(vbModal, &main);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(platform::gui::takesInput(submit));
  main.Unload();
  DoEvents();
}

class AnswerWindow : public Form {
 public:
  AnswerWindow() : Form("frmWork") {}
  TextBox answer{*this, "answer"};
  CommandButton submit{*this, "submit"};

 protected:
  void design() override {
    MDIChild(true);
    KeyPreview(true);
    Move(25, 25, 4250, 3000);
    answer.Move(100, 100, 1500, 300);
    submit.Move(100, 600, 1500, 400);
    submit.Default(true);
  }
};

// An MDI child whose answer box held the focus and was disabled under a box
// (its buttons locked) leaves no control with the focus; the key the window
// system then gives the main window goes to the child's form, once: its key
// preview sees it and its default button takes Enter.
TEST(Mdi, AKeyWithNoWindowFocusedGoesToTheChildsForm) {
  ScreenAt screen(640, 480, 15);
  std::vector<std::string> log;
  MainWindow main;
  main.log = &log;
  AnswerWindow work;
  std::vector<int> previewed;
  int pressed = 0;
  work.onKeyPress = [&](int& key) { previewed.push_back(key); };
  work.submit.onClick = [&] { ++pressed; };
  main.Show();
  work.Show();
  work.SetFocus();
  work.answer.SetFocus();
  DoEvents();
  ASSERT_TRUE(work.answer.hasFocus());
  // The box is up (another window active) while the form's controls are
  // locked and its answer box disabled; then it goes.
  auto box = std::make_unique<QWidget>();
  box->show();
  box->activateWindow();
  DoEvents();
  work.submit.Enabled(false);
  work.answer.Enabled(false);
  work.submit.Enabled(true);
  box.reset();
  main.window()->activateWindow();
  DoEvents();
  // No control of the form holds the focus: the toolkit leaves it with the
  // frame around the child, or with no window.
  ASSERT_FALSE(work.answer.hasFocus() || work.submit.hasFocus());
  const QWidget* focus = QApplication::focusWidget();
  SCOPED_TRACE(focus != nullptr ? focus->metaObject()->className() : "no window");
  // Where the window system sends a key now.
  QWindow* window = main.window()->windowHandle();
  ASSERT_NE(window, nullptr);
  QObject* to = window->focusObject();
  ASSERT_NE(to, nullptr);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(to, &release);
  DoEvents();
  EXPECT_EQ(previewed, std::vector<int>{13});
  EXPECT_EQ(pressed, 1);
  main.Unload();
  DoEvents();
}

}  // namespace mdi_test
