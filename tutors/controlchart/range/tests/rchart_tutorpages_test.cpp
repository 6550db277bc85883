// The R-chart's pages in the template's tutor window: hint page 3 of the
// limit steps shows the factor table with the factor of the subgroup size
// coloured, and every hint, solution and explanation page is drawn at every
// standard screen class without text outside its surface (written to
// TUTORWIN_RENDER_DIR when set).
#include <gtest/gtest.h>

#include <QTableView>
#include <string>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::tutorwin {
namespace {

using Set = testing::TutorSetOf<rchart::RChartProfile>;

// Whether column `col` of the grid stands wholly in its view.
bool ColumnInView(forms::Spread& grid, int col) {
  forms::DoEvents();
  auto* view = qobject_cast<QTableView*>(grid.widget());
  if (view == nullptr) view = grid.widget()->findChild<QTableView*>();
  if (view == nullptr || view->isColumnHidden(col - 1)) return false;
  const int x = view->columnViewportPosition(col - 1);
  return x >= 0 && x + view->columnWidth(col - 1) <= view->viewport()->width();
}

TEST(RChartTutorPages, HintPageThreeColoursTheFactorOfTheSubgroupSize) {
  struct Case {
    int step;
    int column;  // D4 for the upper limit, D3 for the lower
    forms::Color back;
  };
  const Case cases[] = {{2, 4, forms::RGB(0, 128, 0)}, {3, 3, forms::RGB(0, 128, 128)}};
  for (const testing::RenderScreen& screen : testing::kRenderScreens)
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(screen.name) + " step " + std::to_string(c.step));
    testing::ScreenOverride over(screen.metrics);
    rchart::RChartTutorPages pages;
    Set set(&pages);
    set.Start(SessionMode::Practice);
    set.GoToStep(c.step);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseHint(3);
    const int n = set.engine.CurrentProblem().sampleSize;
    ASSERT_TRUE(w.c_Limits.Visible());
    EXPECT_LE(w.c_Limits.topTwips() + w.c_Limits.heightTwips(), w.prevhint.topTwips());
    EXPECT_EQ(w.c_Limits.GetText(1, n), " " + std::to_string(n));
    EXPECT_EQ(w.c_Limits.CellBackColor(c.column, n), c.back);
    EXPECT_EQ(w.c_Limits.CellForeColor(c.column, n), forms::vbWhite);
    EXPECT_EQ(w.c_Limits.CellBackColor(7 - c.column, n), forms::vbWhite);
    EXPECT_EQ(w.c_Limits.Row(), n);
    EXPECT_EQ(w.c_Limits.Col(), c.column);
    // The subgroup sizes stay in view beside the factor coloured, so that
    // the student finds the row of n where the table is narrower than its
    // columns.
    EXPECT_TRUE(ColumnInView(w.c_Limits, 1));
    EXPECT_TRUE(ColumnInView(w.c_Limits, c.column));
    // Any other page puts the table away.
    w.ChooseHint(2);
    EXPECT_FALSE(w.c_Limits.Visible());
  }
}

void RenderAll(const testing::RenderScreen& screen) {
  rchart::RChartTutorPages pages;
  Set set(&pages);
  set.Start(SessionMode::Practice);
  testing::RenderStepPages(
      set, std::string("rchart-") + screen.name + "-", [](int step, const Problem& p) {
        const std::string wrong[] = {"", Format(p.limits.upper, "0.000"), "0", "0.5", "", "0.3"};
        return wrong[step];
      });
}

TEST(RChartTutorPages, EveryPageFitsAtEveryScreenClass) {
  for (const testing::RenderScreen& screen : testing::kRenderScreens) {
    SCOPED_TRACE(screen.name);
    testing::ScreenOverride over(screen.metrics);
    RenderAll(screen);
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
