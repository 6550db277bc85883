// The normal tables window offscreen, as geometry: its grid's columns fit
// inside the grid beside the scroll bar on every screen.
#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/gausslife/gauss_table_window.h"
#include "tutors/failuretime/gausslife/normal_tables.h"

namespace table_window_test {

TEST(NormalTablesWindow, TheGridsColumnsFitBesideItsScrollBarOnEveryScreen) {
  const struct {
    int width, height, twips;
  } kScreens[] = {{640, 480, 15}, {800, 600, 15}, {1024, 768, 12}};
  for (const auto& screen : kScreens) {
    shell::resetState();
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{screen.width, screen.height, screen.twips, screen.twips});
    gausslife::GaussTableWindow window;
    window.Load();
    window.Show();
    forms::DoEvents();
    double columns = 0;
    for (int c = 0; c <= gausslife::kTableColumns; ++c)
      columns += window.Spread1.ColWidthToTwips(window.Spread1.ColWidth(c));
    const double inside = window.Spread1.Width() - 330 * shell::state().XFactor;
    EXPECT_LE(columns, inside + 11 * screen.twips) << screen.width << "x" << screen.height;
    // (each column may round up by a pixel) and they use that width.
    EXPECT_GT(columns, inside - 11 * screen.twips) << screen.width << "x" << screen.height;
    window.Unload();
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

}  // namespace table_window_test
