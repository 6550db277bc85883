/*
 * Checks how a table window is filled, centred, parked and closed. The fixture fixes the screen at
 * 640 by 480 pixels of 15 twips, so it is 9600 twips wide and the expected positions can be worked
 * out by hand. The placement reads the main window and the snapped flag from the global shell
 * state, which TearDown puts back.
 */
#include "shell/stats/ztable_window.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace ztable_window_test {
namespace {

using platform::gui::ScreenMetrics;

class TableForm : public forms::Form {
 public:
  explicit TableForm(const char* name) : forms::Form(name) {}
  forms::Spread grid{*this, "grid"};
};

class TableWindowTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    platform::gui::setScreenMetricsOverride(ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    forms::unloadAllForms();
    // The main window was a local of the test body and is destroyed by now, so the pointer must
    // not stay behind.
    shell::state().mainWindow = nullptr;
    shell::state().FactorSnapped = 0;
    platform::gui::setScreenMetricsOverride(std::nullopt);
    ShellTest::TearDown();
  }
};

TEST_F(TableWindowTest, TheWindowStandsOnTheMainWindowOnlyWhenTheFactorsSnapped) {
  TableForm main("main");
  main.Move(1200, 900, 6000, 5000);
  TableForm table("table");
  shell::DesignTableWindow(table, table.grid, 4, 3);
  // GetText takes the column first: (3, 0) is the header of column 3 and (0, 4) that of row 4.
  EXPECT_EQ(table.grid.GetText(0, 0), "z");
  EXPECT_EQ(table.grid.GetText(3, 0), "0.02");
  EXPECT_EQ(table.grid.GetText(0, 4), "0.3");
  EXPECT_FALSE(table.ControlBox());

  shell::ShellState& s = shell::state();
  s.mainWindow = &main;
  s.XFactor = s.YFactor = 1;
  struct Case {
    double snapped;
    bool belowMainWindow;
    double left, top;
  };
  // Snapped: across the main window (1200 + (6000 - 4000) / 2), and parked
  // 350 under its top when asked; standard: across the 9600-twip screen.
  for (const Case& c : {Case{-1, true, 2200, 1250}, Case{-1, false, 2200, 350},
                        Case{0, true, 2800, 350}, Case{0, false, 2800, 350}}) {
    s.FactorSnapped = c.snapped;
    // Parking leaves the window 9200 wide, so each case must set the width that the centring sums
    // assume.
    table.Width(4000);
    shell::CentreTableWindow(table);
    // On a standard screen left is (9600 - 4000) / 2 = 2800. The tolerance of 15 twips is one
    // pixel.
    EXPECT_NEAR(table.Left(), c.left, 15) << c.snapped << c.belowMainWindow;
    shell::ParkTableWindow(table, c.belowMainWindow);
    EXPECT_NEAR(table.Top(), c.top, 15) << c.snapped << c.belowMainWindow;
    // A left of 30000 lies far beyond the 9600-twip screen, so a parked window is out of sight.
    EXPECT_NEAR(table.Left(), 30000, 15);
    EXPECT_NEAR(table.Width(), 9200, 15);
  }
}

TEST_F(TableWindowTest, TheWindowManagersCloseIsTheWindowsOwnClose) {
  TableForm table("table");
  int closes = 0;
  shell::CloseThroughOwnClose(table, [&closes] { ++closes; });
  table.Load();
  // The unload is refused and the callback runs once in its place.
  EXPECT_FALSE(table.unloadWithMode(forms::vbFormControlMenu));
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace ztable_window_test
