// The main window's frame on real forms, offscreen: the window set under
// the problem window stands under it on the screen, whether it is one of the
// main window's MDI children (the status window) or a window it owns (the
// score board, whose place counts from the screen's top rather than from
// the client area below the menu and the tool bar).
#include "tutors/network/lib/main_frame.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/forms.h"

namespace network {
namespace {

class Frame : public forms::MDIForm {
 public:
  Frame() : forms::MDIForm("frmMDI") {}
  forms::PictureBox Picture1{*this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 9600, 7200);
    Picture1.Align(1);
    Picture1.Height(1500);
  }
};

class Side : public forms::Form {
 public:
  Side(const char* name, bool child) : forms::Form(name), child_(child) {}

 protected:
  void design() override {
    MDIChild(child_);
    Move(0, 0, 4000, 1000);
  }

 private:
  bool child_;
};

// The pixel row on the screen of a form's upper and lower edge.
// (A window of its own counts from the top of its outer frame.)
int ScreenTop(const forms::Form& f) {
  const QWidget* w = f.frame();
  return w->isWindow() ? w->frameGeometry().y() : w->mapToGlobal(QPoint(0, 0)).y();
}
int ScreenBottom(const forms::Form& f) {
  return f.frame()->mapToGlobal(QPoint(0, f.frame()->height())).y();
}

TEST(NetworkMainFrame, TheWindowUnderTheProblemWindowStandsBelowItOnTheScreen) {
  Frame main;
  main.Load();
  main.WindowState(forms::vbMaximized);
  main.Show();
  Side problem("frmProblem", true);
  problem.Load();
  problem.Move(0, 0, 4000, 3000);
  problem.Show();
  forms::DoEvents();
  for (const bool child : {true, false}) {
    Side side(child ? "frmStatus" : "frmstrike", child);
    side.Load();
    if (!child) side.setOwner(&main);
    side.Move(0, TopUnderProblem(problem, side));
    side.Show();
    forms::DoEvents();
    EXPECT_NEAR(ScreenTop(side), ScreenBottom(problem), 1) << side.Name();
    side.Unload();
  }
  problem.Unload();
  main.Unload();
}

}  // namespace
}  // namespace network
