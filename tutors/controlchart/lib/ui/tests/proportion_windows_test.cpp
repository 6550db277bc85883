// The template's windows on the test-only chart of proportions (no tutor
// folder): the answer window shows a next sample of step 4 as one count and
// its proportion, the Problem Description window shows the scenario, and the
// steps are answered through the answer window's own Submit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/gui/answers.h"
#include "platform/gui/screen.h"
#include "platform/gui/script.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tests/proportion_tutor_fixture.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {
namespace {

class ProportionWindows : public testing::ProportionTutorTest {
 protected:
  ProportionWindows()
      : ChartTutorTest({23, platform::gui::ScreenMetrics{800, 600, 15, 15}, "A1234"}) {}

  // Answers the current step rightly and submits it from the answer window.
  void answerRight() {
    kit::GiveStepAnswer(tutor_->Engine(), true);
    tutor_->limits().submit.click();
    forms::DoEvents();
  }
};

TEST_F(ProportionWindows, NextSampleIsOneCountAndItsProportion) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  ChartSession& engine = tutor_->Engine();
  for (int step = 1; step <= 3; ++step) {
    ASSERT_EQ(engine.CurrentStep(), step);
    answerRight();
    if (engine.CurrentStep() == step) answerRight();  // "&Next Step" after the accepted answer
  }
  ASSERT_EQ(engine.CurrentStep(), 4);
  AnswerWindow& w = tutor_->limits();
  const ExtraSamples& extra = engine.Extra();
  ASSERT_GE(extra.index, 1);
  const auto index = static_cast<std::size_t>(extra.index);
  EXPECT_EQ(w.Label2.Caption(), "Defectives");
  EXPECT_EQ(w.Label3.Caption(), "Proportion");
  ASSERT_EQ(extra.observations[index].size(), 1u);
  EXPECT_TRUE(w.Label1[1].Visible());
  EXPECT_EQ(w.Label1[1].Caption(), Format(extra.observations[index][0], "##0"));
  for (int i = 2; i <= 6; ++i) EXPECT_FALSE(w.Label1[i].Visible()) << i;
  EXPECT_TRUE(w.Label1[7].Visible());
  EXPECT_EQ(w.Label1[7].Caption(), Format(extra.statistics[index], "0.000"));
}

// Enter in the answer box is the default button's: the typed answer is
// submitted, not refused as a letter.
TEST_F(ProportionWindows, EnterInTheAnswerBoxSubmits) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  ChartSession& engine = tutor_->Engine();
  AnswerWindow& w = tutor_->limits();
  ASSERT_EQ(engine.CurrentStep(), 1);
  QApplication::setActiveWindow(w.window()->window());
  w.solution.SetFocus();
  forms::DoEvents();
  platform::gui::typeText(
      QString::fromStdString(Format(engine.CurrentProblem().centerLine, "0.000")));
  platform::gui::pressKeys(QStringLiteral("Return"));
  forms::DoEvents();
  EXPECT_EQ(engine.CurrentStep(), 2) << "the right Center Line, submitted by Enter";
  // A wrong answer submitted by Enter opens the wrong-answer box.
  w.solution.SetFocus();
  platform::gui::typeText(QStringLiteral("0.5"));
  platform::gui::pressKeys(QStringLiteral("Return"));
  forms::DoEvents();
  EXPECT_TRUE(engine.WrongBoxUp());
}

TEST_F(ProportionWindows, ProblemDescriptionShowsTheScenarioWords) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  std::string shown = tutor_->Sample().ShownText;
  for (char& c : shown)
    if (c == '\n') c = ' ';
  EXPECT_EQ(shown, Trim(tutor_->Engine().CurrentProblem().scenarioText));
}

}  // namespace
}  // namespace controlchart::ui
