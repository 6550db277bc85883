// The demonstration's problem window offscreen: it refuses to stay loaded
// outside a demonstration, shows the example's problem and table, scrolls
// text, table and drawing together, and hands every click back.
#include "tutors/network/threepoint/demo/demo_problem_window.h"

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/network/threepoint/engine/word_problem.h"

namespace threepoint::demo {
namespace {

// The callbacks capture this fixture's address, so it must stay where it was built. The flag is
// read when the window asks, so a test can change it before Load.
struct Fixture {
  bool demonstration = true;
  int handedBack = 0;
  DemoProblemWindow window{
      {[this] { return demonstration; }, [this] { ++handedBack; }, [] { return true; }, {}, 0}};
};

class DemoProblemWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::resetState();
    // Fixed metrics keep the measured positions independent of the machine; TearDown removes them
    // so that later tests don't inherit them.
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override { platform::gui::setScreenMetricsOverride(std::nullopt); }
};

TEST_F(DemoProblemWindowTest, OutsideADemonstrationItLeavesNoWindow) {
  Fixture f;
  f.demonstration = false;
  f.window.Load();
  EXPECT_FALSE(f.window.IsLoaded());
}

TEST_F(DemoProblemWindowTest, ItShowsTheExampleAndScrollsEverythingTogether) {
  Fixture f;
  f.window.Load();
  ASSERT_TRUE(f.window.IsLoaded());
  EXPECT_EQ(f.window.Caption(), "Problem Description");
  EXPECT_EQ(f.window.lblProblem.Caption(), DemoWordProblem());
  EXPECT_EQ(f.window.Grid1.GetText(1, 1), "Activity");
  EXPECT_EQ(f.window.Grid1.GetText(2, 8), "end");
  EXPECT_EQ(f.window.Grid1.GetText(3, 9), "12-15-17");
  EXPECT_FALSE(f.window.Enabled());
  EXPECT_EQ(f.window.VScroll1.Max(), 5);
  const double labelTop = f.window.lblProblem.Top();
  // The full travel that the scroll check below measures against; at the bar's maximum of 5 the
  // label must have risen by half of it.
  const double span =
      f.window.Draw_Area.Height() + f.window.lblProblem.Height() + 800 - f.window.Height();
  f.window.VScroll1.Value(5);
  // The handler is called directly after the value is set, so the positions below are those it
  // leaves.
  f.window.Scrolled();
  EXPECT_NEAR(f.window.lblProblem.Top(), labelTop - span / 2, 1.0);
  EXPECT_NEAR(f.window.Draw_Area.Top(), f.window.lblProblem.Top() + f.window.lblProblem.Height(),
              1.0);
  EXPECT_EQ(f.window.Grid1.Top(), f.window.Draw_Area.Top());
  // A lower bound only, so the test doesn't fix how often the window hands control back.
  EXPECT_GE(f.handedBack, 1);
  // A dragged column is made equal again.
  const double width = f.window.Grid1.ColWidth(1);
  f.window.Grid1.ColWidth(1, width * 2);
  // Columns 1 and 3 must both return to the width from before the drag, not settle on the doubled
  // one.
  f.window.EqualColumns();
  EXPECT_DOUBLE_EQ(f.window.Grid1.ColWidth(1), width);
  EXPECT_DOUBLE_EQ(f.window.Grid1.ColWidth(3), width);
  f.window.Unload();
}

}  // namespace
}  // namespace threepoint::demo
