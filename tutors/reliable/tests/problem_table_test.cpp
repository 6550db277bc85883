// The level-C problem table drawn offscreen at every standard font factor:
// its rows and columns lie within the grid, which so shows them all without
// a scroll bar.
#include <gtest/gtest.h>

#include "shell/frame/state.h"
#include "tutors/reliable/ui/windows.h"

namespace reliable::ui {
namespace {

struct Factors {
  float font, x, y;
};
// The 1.05 row is the one where the font factor differs from the X and Y factors, so text scales
// without them.
const Factors kScreens[] = {{1.0f, 1.0f, 1.0f},
                            {1.05f, 1.0f, 1.0f},
                            {1.25f, 1.25f, 1.25f},
                            {1.28f, 1.28f, 1.28f},
                            {1.6f, 1.6f, 1.6f}};

TEST(ProblemTable, TheGridHoldsEveryCellAtEveryFontFactor) {
  for (const Factors& f : kScreens) {
    shell::ShellState& s = shell::state();
    // These factors are shared state, set before the window is built so that neither its
    // construction nor Load sees those of the previous row.
    s.FontFactor = f.font;
    s.XFactor = f.x;
    s.YFactor = f.y;
    for (int subsystems = 2; subsystems <= 4; ++subsystems) {
      ProblemWindow w;
      w.Load();
      std::vector<std::vector<std::string>> rows = {
          {"Sub system", "Component Reliability", "Switch Reliability", "Backup Reliability"}};
      for (int i = 1; i <= subsystems; ++i) rows.push_back({std::to_string(i), ".9", ".85", ".9"});
      w.ShowTableProblem("A system.", rows);
      forms::Spread& g = w.Grid1;
      double columns = 0, heights = 0;
      for (int c = 1; c <= g.MaxCols(); ++c) columns += g.ColWidthToTwips(g.ColWidth(c));
      // Row heights are in points, and a point is 20 twips, so a 15-point row adds 300. The loops
      // take their limits from the grid itself, so blank surplus rows would count too.
      for (int r = 1; r <= g.MaxRows(); ++r) heights += g.RowHeight(r) * 20;
      EXPECT_LE(columns, g.InnerWidth() + 1) << subsystems << " subsystems at " << f.font;
      EXPECT_LE(heights, g.InnerHeight() + 1) << subsystems << " subsystems at " << f.font;
    }
  }
  // The state outlives this test, and without the reset later tests in the same process would run
  // at 1.6.
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

}  // namespace
}  // namespace reliable::ui
