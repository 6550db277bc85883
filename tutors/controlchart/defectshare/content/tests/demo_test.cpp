// The p-chart demonstration: its problem agrees with the lecture's grid
// file, the staging of every screen, the screen-5 timer's rotation of the
// answer window's buttons, the short test mode's numbers on screen 7, every
// screen drawn without text outside the picture, and End Demo from every
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/defectshare/content/demo_script.h"
#include "tutors/controlchart/defectshare/content/lecture_content.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"

namespace controlchart::pchart {
namespace {

using tutorwin::DemoStaging;
using tutorwin::IndicatorLook;
using tutorwin::StagedWindow;

// Ties two separate sources together: the counts built into the demonstration and those in the
// lecture's grid file. A change to one of them alone fails here.
TEST(PChartDemoData, ProblemIsTheLecturesExample) {
  const LectureExample example = LectureExample::ReadNative(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/defectshare/data/Tutor4.SS",
      LecturePages());
  ASSERT_TRUE(example.Loaded()) << example.Error();
  // The grid counts its samples from 1 and DemoCounts from 0, so sample 1 in text(2, 1) is
  // compared with DemoCounts()[0], and sample 16 with entry 15.
  for (int s = 1; s <= 16; ++s)
    EXPECT_EQ(example.Grid().text(2, s),
              std::to_string(DemoCounts()[static_cast<std::size_t>(s - 1)]));
  PChartProfile profile;
  const PChartDemoScript script(profile);
  const Problem& p = script.DemoProblem();
  // Compared as text of three decimals, so single-precision noise does not matter. With 100 units
  // per sample the spread is the root of 0.12 * 0.88 / 100, about 0.0325; two of them around 0.120
  // give 0.185 and 0.055.
  EXPECT_EQ(Format(p.centerLine, "0.000"), "0.120");
  EXPECT_EQ(p.zValue, 2.0f);
  EXPECT_EQ(Format(p.limits.upper, "0.000"), "0.185");
  EXPECT_EQ(Format(p.limits.lower, "0.000"), "0.055");
  // The next sample of 5 in 100 lies below the LCL.
  EXPECT_LT(kDemoNextDefectives / 100.0, p.limits.lower);
  EXPECT_EQ(p.grid.headings.front(), "Period");
}

TEST(PChartDemoScreens, StagingOfEveryScreen) {
  PChartProfile profile;
  const PChartDemoScript script(profile);
  // What one screen is expected to set. Unchanged means the screen leaves a window or the
  // indicators as the screen before left them, so a row is not the full picture of what is
  // visible.
  struct Row {
    int screen;
    const char* stepNumber;
    const char* frameCaption;
    StagedWindow sample, chart, wrongBox;
    bool timer1, timer2;
    IndicatorLook indicators;
    const char* answer;
  };
  const Row rows[] = {
      {1, "1", "", StagedWindow::Shown, StagedWindow::Unloaded, StagedWindow::Unchanged, false,
       false, IndicatorLook::Grey, ""},
      {2, "1", "Step 1", StagedWindow::Unloaded, StagedWindow::Shown, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged, "0.120"},
      {3, "4", "Step 4", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged, ""},
      {4, "5", "Step 5", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged,
       false, false, IndicatorLook::Unchanged, "0.046"},
      {5, "5", "Step 5", StagedWindow::Unchanged, StagedWindow::Shown, StagedWindow::Unloaded, true,
       false, IndicatorLook::Unchanged, "0.046"},
      {6, "", "", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Shown, false,
       true, IndicatorLook::Grey, ""},
      {7, "", "", StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unloaded, false,
       false, IndicatorLook::Red, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("screen " + std::to_string(r.screen));
    const DemoStaging s = script.Stage(r.screen);
    EXPECT_EQ(s.stepNumber, r.stepNumber);
    // An absent caption and an empty one count as the same here, which is how screens 1, 6 and 7
    // are written in the table.
    EXPECT_EQ(s.frameCaption.value_or(""), r.frameCaption);
    EXPECT_EQ(s.sample, r.sample);
    EXPECT_EQ(s.chartWindow, r.chart);
    EXPECT_EQ(s.wrongBox, r.wrongBox);
    EXPECT_EQ(s.timer1, r.timer1);
    EXPECT_EQ(s.timer2, r.timer2);
    EXPECT_EQ(s.indicators, r.indicators);
    EXPECT_EQ(s.answerText, r.answer);
  }
  const DemoStaging two = script.Stage(2);
  // Fatal, since the optional is dereferenced in the next lines.
  ASSERT_TRUE(two.limitLines);
  // The staged lines lie 0.06 to each side of 0.12. They are values of the staging, distinct from
  // the 0.185 and 0.055 of the demonstration's problem, so the two sets of expectations are not
  // interchangeable.
  EXPECT_EQ(two.limitLines->center, 0.12f);
  EXPECT_EQ(two.limitLines->upper, 0.18f);
  EXPECT_EQ(two.limitLines->lower, 0.06f);
  EXPECT_TRUE(two.answerRed);
  EXPECT_EQ(two.answerTopTwips, 730);
  const DemoStaging three = script.Stage(3);
  EXPECT_TRUE(three.outOfControlSelected);
  EXPECT_EQ(three.question,
            "At the next time period, 100 circuits are sampled and 5 defective circuits are "
            "detected. ");
  ASSERT_TRUE(three.extraPoint);
  // The chart holds 16 samples, so the extra point takes period 17; its value is the 5 defectives
  // of the question divided by 100 circuits.
  EXPECT_EQ(three.extraPoint->period, 17);
  EXPECT_EQ(three.extraPoint->value, 0.05f);
  const DemoStaging five = script.Stage(5);
  EXPECT_TRUE(five.rotatingButtons);
  EXPECT_TRUE(five.redrawChart);
  EXPECT_FALSE(five.answerRed);
  EXPECT_TRUE(script.Stage(7).toolOff);
}

using Demo = tutorwin::testing::DemoFixture<PChartProfile, PChartDemoScript>;

TEST(PChartDemoWindow, ScreenFiveTimerRotatesTheAnswerButtons) {
  Demo d;
  d.To(5);
  ASSERT_TRUE(d.window.Timer1.Enabled());
  // The timer is fired by hand, so the result does not depend on elapsed time. Three ticks make a
  // full round of the buttons; the fourth is there to show that the rotation starts over.
  for (int tick = 0; tick < 4; ++tick) d.window.Timer1.fire();
  ASSERT_EQ(d.stage.rotations.size(), 4u);
  // Columns are submit, tutor and end. The first tick selects tutor, not submit, and the last row
  // equals the first.
  const bool expected[4][3] = {
      {false, true, false}, {false, false, true}, {true, false, false}, {false, true, false}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d.stage.rotations[i].submit, expected[i][0]) << i;
    EXPECT_EQ(d.stage.rotations[i].tutor, expected[i][1]) << i;
    EXPECT_EQ(d.stage.rotations[i].end, expected[i][2]) << i;
  }
  // Moving on to screen 6 must stop the rotation and hand over to the second timer, as the staging
  // table has it for screens 5 and 6.
  d.window.NextStep();
  EXPECT_FALSE(d.window.Timer1.Enabled());
  EXPECT_TRUE(d.window.Timer2.Enabled());
}

TEST(PChartDemoWindow, EndDemoFromEveryScreen) {
  for (int screen = 1; screen <= 7; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    // A new demonstration for each screen, so that an earlier End Demo cannot influence the next
    // round or its count of ends.
    Demo d;
    d.To(screen);
    EXPECT_EQ(d.window.State().DemoStep, screen);
    d.window.EndDemo();
    // Lets pending events run before the state is examined.
    forms::DoEvents();
    EXPECT_EQ(d.engine.Mode(), SessionMode::Idle);
    EXPECT_FALSE(d.window.IsLoaded());
    // This matters most for screen 6, whose staging shows the wrong-answer box; ending there has
    // to unload it along with the demonstration window.
    EXPECT_FALSE(shell::wrongbox().IsLoaded());
    // Exactly one notification: a missing end and a doubled one both fail.
    EXPECT_EQ(d.stage.ends, 1);
    EXPECT_TRUE(d.engine.Controls().menus.practice);
  }
}

// Joins the drawn pieces with spaces and reduces each run of spaces to one, so a phrase drawn in
// several pieces can still be found: "5 " and "problem(s)" become "5 problem(s) ". A word split
// between two pieces would get a space inside it.
std::string AllText(const PageSurface& page) {
  std::string all;
  for (const TextExtent& e : page.TextExtents()) all += e.text + " ";
  std::string single;
  // The test for an empty result comes before back(), which is undefined on an empty string.
  for (char ch : all)
    if (ch != ' ' || single.empty() || single.back() != ' ') single += ch;
  return single;
}

TEST(PChartDemoWindow, EveryScreenFitsAndScreenSevenCountsTheMode) {
  for (const tutorwin::testing::RenderScreen& screen : tutorwin::testing::kRenderScreens) {
    const platform::gui::ScreenMetrics& metrics = screen.metrics;
    // Declared ahead of the demonstration, so the screen's metrics are in place when the window is
    // built and, by reverse order of destruction, until it is gone.
    tutorwin::testing::ScreenOverride over(metrics);
    for (bool shortMode : {false, true}) {
      SCOPED_TRACE(std::to_string(metrics.widthPixels) + (shortMode ? " short" : ""));
      Demo d;
      // Set before Start, so that all seven screens are drawn under the chosen mode.
      d.profile.MutableSettings().shortTestActive = shortMode;
      d.window.Start();
      for (int s = 1; s <= 7; ++s) {
        // Each piece of text that leaves the surface is reported on its own and the run continues,
        // so one pass lists the faults of all sizes and modes.
        for (const TextExtent& e : d.window.Narration().TextOutside())
          ADD_FAILURE() << "screen " << s << ": \"" << e.text << "\" at " << e.rect.left() << "-"
                        << e.rect.right() << " of " << d.window.Narration().Width() << "x"
                        << d.window.Narration().Height();
        // A blank screen would pass the check for text outside, hence this one.
        EXPECT_FALSE(d.window.Narration().TextExtents().empty()) << "screen " << s;
        const std::string text = AllText(d.window.Narration());
        // The comparison works both ways: the note must appear at a width of 9600 twips, which is
        // 640 pixels at 15 twips each, and must be absent at other widths.
        if (s == 1) {
          // The note on the scroll bars is for a screen of the design's size.
          EXPECT_EQ(text.find("scroll") != std::string::npos, metrics.widthTwips() == 9600) << text;
        }
        if (s == 7) {
          EXPECT_NE(text.find(shortMode ? "1 problem(s)" : "5 problem(s)"), std::string::npos);
          EXPECT_NE(text.find(shortMode ? "2 strikes" : "4 strikes"), std::string::npos) << text;
        }
        // The last round also steps on from screen 7; nothing is checked after that call.
        d.window.NextStep();
      }
    }
  }
}

}  // namespace
}  // namespace controlchart::pchart
