// The demonstration on the screen of each class (the ctest names it in
// MARLOWICK_SCREEN), in a main window whose work area is a few pixels short
// of the screen, as the frame of a maximised window leaves it: on every
// screen the staged windows and the Demo window at the right stand inside
// the work area, so the area shows no scroll bars.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <memory>
#include <string>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/sigmachart/demo_script.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"
#include "tutors/controlchart/sigmachart/tests/support.h"

namespace controlchart::tutorwin {
namespace {

class DemoFit : public ui::testing::TutorTest {
 protected:
  void TearDown() override {
    windows_.reset();
    TutorTest::TearDown();
  }
  sigma::SigmaTutorPages pages_{profile_};
  sigma::SigmaDemoScript demo_{profile_};
  std::unique_ptr<ChartTutorWindows> windows_;
};

TEST_F(DemoFit, EveryScreenFitsTheWorkArea) {
  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  SCOPED_TRACE(std::to_string(screen.widthPixels) + "x" + std::to_string(screen.heightPixels));
  shell::wrongbox().onProgramLoad = nullptr;
  shell::wrongbox().faceGivesFocus = nullptr;
  profile_.SetPages(&sigma::LecturePages());
  start(screen.widthPixels, screen.heightPixels, screen.twipsPerPixelX);
  const int t = screen.twipsPerPixelX;
  tutor().parentqty().Move(0, 0, (screen.widthPixels - 4) * t, (screen.heightPixels - 4) * t);
  forms::DoEvents();
  windows_ = std::make_unique<ChartTutorWindows>(tutor(), pages_, demo_, demo_.DemoProblem());
  tutor().StartDemonstration();
  DemoWindow& d = windows_->Demo();
  ASSERT_TRUE(d.IsLoaded());
  auto* area = qobject_cast<QMdiArea*>(tutor().parentqty().mdiArea());
  ASSERT_NE(area, nullptr);
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE("screen " + std::to_string(step));
    ASSERT_EQ(d.State().DemoStep, step);
    forms::DoEvents();
    const QRect room = area->viewport()->rect();
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (!sub->isVisible() || sub->x() > room.right()) continue;  // parked off the area
      EXPECT_TRUE(room.contains(sub->geometry()))
          << sub->widget()->objectName().toStdString() << " at " << sub->x() << "," << sub->y()
          << " " << sub->width() << "x" << sub->height() << " in " << room.width() << "x"
          << room.height();
    }
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    if (step < 7) d.NextStep();
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
