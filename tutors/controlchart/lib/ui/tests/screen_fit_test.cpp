// The chart tutor's windows on the smallest screens of each class (the ctest
// names the screen in MARLOWICK_SCREEN): once a session starts, the problem
// window and the answer window lie inside the main window's work area, so
// the area shows no scroll bars, and every button of the answer window lies
// wholly inside it.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QString>
#include <cstdio>
#include <memory>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/gui/answers.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/screen.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tests/proportion_tutor_fixture.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {
namespace {

class ScreenFit : public testing::ProportionTutorTest {
 protected:
  ScreenFit() : ChartTutorTest({23, std::nullopt, "A1234"}) {}
};

TEST_F(ScreenFit, SessionWindowsFitTheWorkArea) {
  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  SCOPED_TRACE(std::to_string(screen.widthPixels) + "x" + std::to_string(screen.heightPixels));
  tutor_->Engine().Commands().StartPractice();
  for (int i = 0; i < 5; ++i) forms::DoEvents();
  auto* area = qobject_cast<QMdiArea*>(tutor_->parentqty().mdiArea());
  ASSERT_NE(area, nullptr);
  const QRect room = area->viewport()->rect();
  struct Window {
    const char* name;
    forms::Form& form;
  };
  for (const Window& w :
       {Window{"problem", tutor_->Sample()}, Window{"answer", tutor_->limits()}}) {
    ASSERT_TRUE(w.form.frame()->isVisible()) << w.name;
    const QRect placed = w.form.frame()->geometry();
    EXPECT_TRUE(room.contains(placed))
        << w.name << " window at " << placed.x() << "," << placed.y() << " " << placed.width()
        << "x" << placed.height() << " in a work area of " << room.width() << "x" << room.height();
  }
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());

  AnswerWindow& answer = tutor_->limits();
  const QRect client = answer.clientWidget()->rect();
  for (forms::Control* button : {static_cast<forms::Control*>(&answer.submit),
                                 static_cast<forms::Control*>(&answer.cmdTutor),
                                 static_cast<forms::Control*>(&answer.Endpract),
                                 static_cast<forms::Control*>(&answer.cmdHelp)}) {
    ASSERT_NE(button->widget(), nullptr);
    if (!button->widget()->isVisible()) continue;
    const QRect at = button->widget()->geometry();
    EXPECT_TRUE(client.contains(at))
        << "a button at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
        << " in a window of " << client.width() << "x" << client.height();
  }
}

// The numbers along the chart's axes are drawn in the axes' small type
// scaled with the screen: on a screen whose factors enlarge the windows they
// stand at least 9 pixels high, so that "1.43" does not read "143".
TEST_F(ScreenFit, TheChartsAxisNumbersAreScaledWithTheScreen) {
  if (shell::state().FontFactor < 1.2f) GTEST_SKIP() << "the design's own size";
  platform::gui::setLayoutRecording(true);
  tutor_->Engine().Commands().StartPractice();
  for (int i = 0; i < 5; ++i) forms::DoEvents();
  AnswerWindow& answer = tutor_->limits();
  int numbers = 0;
  for (const platform::gui::DrawnText& t : platform::gui::drawnTextsOn(answer.clientWidget())) {
    bool ok = false;
    t.text.trimmed().toDouble(&ok);
    if (!ok) continue;
    ++numbers;
    EXPECT_GE(t.area.height(), 9) << t.text.toStdString();
  }
  EXPECT_GT(numbers, 0);
  platform::gui::setLayoutRecording(false);
}

}  // namespace
}  // namespace controlchart::ui
