// The demonstration: its fixed problem worked by the tutor's own arithmetic,
// the staging of every screen, paging with Prior Step and Next Step, the two
// timers, and End Demo from every screen.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/forms/app.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/tutorwin/page_records.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/sigmachart/demo_script.h"
#include "tutors/controlchart/sigmachart/tests/fixture_window.h"

namespace controlchart::sigma {
namespace {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// The answers, centre line, limits and dots agree with the demonstration's
// own data: worked here from the table alone.
TEST(DemoData, AnswersAreWhatTheDataGive) {
  SigmaProfile profile;
  const SigmaDemoScript script(profile);
  const Problem& p = script.DemoProblem();
  // The sums below are divided by a fixed 15, so the number of periods is settled first.
  ASSERT_EQ(p.sampleCount, 15);
  double sumOfMeans = 0, sumOfDeviations = 0;
  for (std::size_t j = 0; j < DemoObservations().size(); ++j) {
    const auto& row = DemoObservations()[j];
    const double mean = std::accumulate(row.begin(), row.end(), 0.0) / 4;
    double squares = 0;
    for (Single x : row) squares += (x - mean) * (x - mean);
    // A mean rounded to four decimals is off by at most 0.00005; the remaining 0.00001 leaves room
    // for single precision.
    EXPECT_NEAR(p.statistics[j], mean, 0.00006) << "period " << j + 1;  // the dot of the period
    // Each mean is rounded to four decimals before it is added, and so is each deviation. Summing
    // the unrounded values could move the third decimal of the centre line or the limits.
    sumOfMeans += std::round(mean * 10000) / 10000;
    // The divisor is 3 and not 4: this is the sample standard deviation of four observations, with
    // n - 1 below the line.
    sumOfDeviations += std::round(std::sqrt(squares / 3) * 10000) / 10000;
  }
  const double centre = std::round(sumOfMeans / 15 * 1000) / 1000;
  const double sBar = std::round(sumOfDeviations / 15 * 1000) / 1000;
  EXPECT_NEAR(p.centerLine, centre, 1e-4);
  EXPECT_NEAR(p.zValue, 1.96, 1e-6);  // alpha risk 5%
  // The limits stand z times the average deviation over the square root of the sample size from
  // the centre, and the root of 4 is 2. With an average of 0.017 the distance is 1.96 * 0.017 / 2
  // = 0.0167, so a centre of 77.997 gives 78.014 and 77.980. The tolerance covers rounding to
  // three decimals.
  EXPECT_NEAR(p.limits.upper, centre + 1.96 * sBar / 2, 0.0006);
  EXPECT_NEAR(p.limits.lower, centre - 1.96 * sBar / 2, 0.0006);

  const DemoAnswers& a = script.Answers();
  EXPECT_EQ(a.centerLine, "77.997");
  EXPECT_EQ(a.upperLimit, "78.014");
  EXPECT_EQ(a.lowerLimit, "77.980");
  EXPECT_EQ(a.nextSampleMean, "78.0425");
  // 78.0425 is greater than the upper limit of 78.014, so the next sample is out of control.
  EXPECT_TRUE(a.nextSampleOut);
  EXPECT_EQ(a.typeOneError, "0.05");
}

// The per-screen table of the staging.
TEST(DemoScreens, StagingOfEveryScreen) {
  SigmaProfile profile;
  const SigmaDemoScript script(profile);
  const Problem& p = script.DemoProblem();
  // One row for each screen, holding what its staging asks for. Unchanged means that the staging
  // leaves the window or the indicators as the screen before had them, so a row does not describe
  // the whole picture by itself.
  struct Row {
    int screen;
    const char* stepNumber;
    const char* frameCaption;  // "" leaves it
    StagedWindow sample, chart, wrongBox;
    bool timer1, timer2;
    IndicatorLook indicators;
  };
  // A screen can be entered from either side, and the rows provide for both. Screen 1 unloads the
  // chart window that screen 2 shows, and screen 2 unloads the sample window of screen 1. Screens
  // 5 and 7 both unload the wrong-answer box, which is up on screen 6 between them.
  const Row rows[] = {
      {1, "1", "", StagedWindow::Shown, StagedWindow::Unloaded, StagedWindow::Unchanged, false,
       false, IndicatorLook::Grey},
      {2, "2", "Step 1", StagedWindow::Unloaded, StagedWindow::Shown, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged},
      {3, "4", "Step 4", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged},
      {4, "5", "Step 5", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged},
      {5, "", "Step 5", StagedWindow::Unchanged, StagedWindow::Shown, StagedWindow::Unloaded, true,
       false, IndicatorLook::Unchanged},
      {6, "", "", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Shown, false,
       true, IndicatorLook::Grey},
      {7, "", "", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unloaded, false,
       false, IndicatorLook::Red},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("screen " + std::to_string(r.screen));
    const DemoStaging s = script.Stage(r.screen);
    EXPECT_EQ(s.screen, r.screen);
    EXPECT_EQ(s.stepNumber, r.stepNumber);
    // The caption is optional; a staging that sets none is compared as the empty string, which is
    // what the row holds for it.
    EXPECT_EQ(s.frameCaption.value_or(""), r.frameCaption);
    EXPECT_EQ(s.sample, r.sample);
    EXPECT_EQ(s.chartWindow, r.chart);
    EXPECT_EQ(s.wrongBox, r.wrongBox);
    EXPECT_EQ(s.timer1, r.timer1);
    EXPECT_EQ(s.timer2, r.timer2);
    EXPECT_EQ(s.indicators, r.indicators);
  }
  // The staged answers.
  const DemoStaging two = script.Stage(2);
  EXPECT_EQ(two.answerText, "77.997");
  EXPECT_TRUE(two.answerRed);
  EXPECT_EQ(two.question, "What is the Center Line (rounded to at least three decimal places)?");
  // Asserted and not merely expected, because the lines after it read through the optional. The
  // three values are compared exactly: the staged lines have to be the problem's own numbers.
  ASSERT_TRUE(two.limitLines);
  EXPECT_EQ(two.limitLines->center, p.centerLine);
  EXPECT_EQ(two.limitLines->upper, p.limits.upper);
  EXPECT_EQ(two.limitLines->lower, p.limits.lower);
  EXPECT_EQ(two.submitEnabled, false);

  const DemoStaging three = script.Stage(3);
  EXPECT_EQ(three.answerVisible, false);
  EXPECT_EQ(three.optionsVisible, true);
  EXPECT_TRUE(three.outOfControlSelected);
  EXPECT_EQ(three.observations, (std::vector<std::string>{"78.03", "78.04", "78.05", "78.05"}));
  EXPECT_EQ(three.sampleMean, "78.0425");
  ASSERT_TRUE(three.extraPoint);
  // The fifteen samples of the problem fill periods 1 to 15, so the new sample's dot comes at 16.
  // It is not blue on screen 3 and turns blue by screen 5.
  EXPECT_EQ(three.extraPoint->period, 16);
  EXPECT_FALSE(three.extraPoint->blue);

  const DemoStaging four = script.Stage(4);
  EXPECT_EQ(four.answerText, "0.05");
  // In twips: at 15 to the pixel, 1250 is about 83 pixels from the top.
  EXPECT_EQ(four.answerTopTwips, 1250);
  EXPECT_EQ(four.stepFiveQuestionVisible, true);
  EXPECT_NE(four.stepFiveQuestion.find("production manager"), std::string::npos);

  const DemoStaging five = script.Stage(5);
  EXPECT_TRUE(five.rotatingButtons);
  EXPECT_FALSE(five.answerRed);
  ASSERT_TRUE(five.extraPoint);
  EXPECT_TRUE(five.extraPoint->blue);

  const DemoStaging six = script.Stage(6);
  EXPECT_EQ(six.scoreFrameVisible, false);
  const DemoStaging seven = script.Stage(7);
  EXPECT_TRUE(seven.toolOff);
  EXPECT_EQ(seven.scoreFrameVisible, true);
}

using Demo = tutorwin::testing::DemoFixture<SigmaProfile, SigmaDemoScript>;

// Walks to the last screen and back to the first. The focus is checked where a button becomes
// disabled, since it then has to move to the one that still works.
TEST(DemoWindowTest, PagingAndButtons) {
  Demo d;
  d.window.Start();
  ASSERT_EQ(d.engine.Mode(), SessionMode::Demonstration);
  EXPECT_TRUE(d.window.IsLoaded());
  EXPECT_EQ(d.window.State().DemoStep, 1);
  EXPECT_FALSE(d.window.cmdprior.Enabled());
  EXPECT_TRUE(d.window.cmdnext.Enabled());
  for (int screen = 2; screen <= 7; ++screen) {
    d.window.NextStep();
    EXPECT_EQ(d.window.State().DemoStep, screen);
    EXPECT_TRUE(d.window.cmdprior.Enabled());
  }
  EXPECT_FALSE(d.window.cmdnext.Enabled());
  // The focus is read only after the pending events have run. Next Step is disabled on screen 7,
  // so Prior Step has to hold it.
  forms::DoEvents();
  EXPECT_TRUE(tutorwin::testing::HasFocusInItsWindow(d.window.cmdprior));
  d.window.NextStep();  // no screen 8
  EXPECT_EQ(d.window.State().DemoStep, 7);
  // The stage records each screen it is given. The list ends at 7, so the extra Next Step staged
  // nothing, neither an eighth screen nor the seventh again. It is compared before the way back
  // adds more.
  EXPECT_EQ(d.stage.screens, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // Back from 7 to 6: the focus goes back to Prior Step.
  d.window.PriorStep();
  forms::DoEvents();
  EXPECT_TRUE(tutorwin::testing::HasFocusInItsWindow(d.window.cmdprior));
  // Prior Step from screen 2 shows screen 1 with the focus on Next Step.
  while (d.window.State().DemoStep > 2) d.window.PriorStep();
  // The last step back is the one from screen 2 to screen 1, where Prior Step is disabled and the
  // focus has to pass to Next Step.
  d.window.PriorStep();
  forms::DoEvents();
  EXPECT_EQ(d.window.State().DemoStep, 1);
  EXPECT_TRUE(tutorwin::testing::HasFocusInItsWindow(d.window.cmdnext));
}

// The narration's text as the transcript reads it: a word in another colour
// keeps the blank before and after it, a table's columns stay apart, and a word
// with an underlined access letter stays one word.
TEST(DemoWindowTest, NarrationReadsWithTheBlanksBetweenColouredWords) {
  Demo d;
  d.window.Start();
  d.window.NextStep();
  const std::string two = tutorwin::PageText(d.window.Narration());
  EXPECT_NE(two.find("The box labelled Control Chart holds the graph of"), std::string::npos)
      << two;
  EXPECT_NE(two.find("In the first step you find the Center Line."), std::string::npos) << two;
  // The number needs a blank before it but none before the comma that follows, so this phrase
  // would also catch a blank too many.
  EXPECT_NE(two.find("is 77.997, which"), std::string::npos) << two;
  while (d.window.State().DemoStep < 6) d.window.NextStep();
  const std::string six = tutorwin::PageText(d.window.Narration());
  EXPECT_NE(six.find("Try Again lets you change"), std::string::npos) << six;
  EXPECT_NE(six.find("Explain Error explains the error"), std::string::npos) << six;
}

TEST(DemoWindowTest, ScreenSixFromScreenFiveFocusesNextStep) {
  Demo d;
  d.window.Start();
  // Five steps from screen 1 lead to screen 6. Coming forward, the focus is on Next Step; coming
  // back from screen 7 to the same screen it is on Prior Step, as the paging test checks.
  for (int i = 0; i < 5; ++i) d.window.NextStep();
  forms::DoEvents();
  EXPECT_EQ(d.window.State().DemoStep, 6);
  EXPECT_TRUE(tutorwin::testing::HasFocusInItsWindow(d.window.cmdnext));
}

TEST(DemoWindowTest, TimersOfScreensFiveAndSix) {
  Demo d;
  d.window.Start();
  for (int i = 0; i < 4; ++i) d.window.NextStep();
  ASSERT_EQ(d.window.State().DemoStep, 5);
  EXPECT_TRUE(d.window.Timer1.Enabled());
  EXPECT_FALSE(d.window.Timer2.Enabled());
  EXPECT_TRUE(d.engine.Controls().demo.answerSubmit);
  // The ticks are fired by hand, so no real time passes. Submit Answer has the first turn when the
  // screen is staged, which is why the first recorded rotation is already Tutor, then End
  // Practice, then Submit Answer again.
  for (int tick = 0; tick < 3; ++tick) d.window.Timer1.fire();
  ASSERT_EQ(d.stage.rotations.size(), 3u);
  EXPECT_TRUE(d.stage.rotations[0].tutor);
  EXPECT_TRUE(d.stage.rotations[1].end);
  EXPECT_TRUE(d.stage.rotations[2].submit);
  EXPECT_EQ(d.engine.Controls().savedControls[5], -1);
  EXPECT_EQ(d.engine.Controls().savedControls[6], 0);

  // Moving on has to stop the rotation as well as start the second timer; otherwise the buttons
  // would go on changing behind the wrong-answer box.
  d.window.NextStep();
  EXPECT_FALSE(d.window.Timer1.Enabled());
  EXPECT_TRUE(d.window.Timer2.Enabled());
  shell::WrongBox& box = shell::wrongbox();
  ASSERT_TRUE(box.IsLoaded());
  const std::string first = box.tryagain.Caption();
  EXPECT_EQ(first, "Try &Again");
  // The box's button alternates between two captions, so two firings bring back the first one.
  d.window.Timer2.fire();
  EXPECT_EQ(box.tryagain.Caption(), "Display &Answer");
  d.window.Timer2.fire();
  EXPECT_EQ(box.tryagain.Caption(), "Try &Again");
}

TEST(DemoWindowTest, EndDemoFromEveryScreen) {
  for (int screen = 1; screen <= 7; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    // A fresh demonstration for each screen, so the count of endings below starts at zero and has
    // to be exactly one.
    Demo d;
    d.window.Start();
    while (d.window.State().DemoStep < screen) d.window.NextStep();
    d.window.EndDemo();
    forms::DoEvents();
    EXPECT_EQ(d.engine.Mode(), SessionMode::Idle);
    EXPECT_FALSE(d.window.IsLoaded());
    EXPECT_FALSE(shell::wrongbox().IsLoaded());
    EXPECT_EQ(d.stage.ends, 1);
    // The menus are read from the engine's controls: after the end the student can start a
    // demonstration or practice again, or quit.
    EXPECT_TRUE(d.engine.Controls().menus.demonstration);
    EXPECT_TRUE(d.engine.Controls().menus.practice);
    EXPECT_TRUE(d.engine.Controls().menus.quit);
  }
}

}  // namespace
}  // namespace controlchart::sigma
