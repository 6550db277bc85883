// The c-chart's lecture page 5 in the template's tutor window, at every
// standard screen class: its example grid shows the two columns of the
// example (the period and its count) and every one of its sixteen rows, all
// of them wholly inside the grid, and the grid lies inside the window.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"

namespace controlchart::tutorwin {
namespace {

using Set = testing::TutorSetOf<cchart::CChartProfile>;

forms::GridData ExampleGrid() {
  forms::GridParseResult read = forms::readGridFile(std::string(MARLOWICK_SOURCE_DIR) +
                                                    "/tutors/controlchart/defectcount/data/Tutor5.SS");
  EXPECT_TRUE(read.grid.has_value()) << read.error;
  return read.grid ? *read.grid : forms::GridData{};
}

TEST(CChartExampleGrid, PageFiveShowsEveryRowAndColumnWhole) {
  const forms::GridData example = ExampleGrid();
  for (const testing::RenderScreen& screen : testing::kRenderScreens) {
    SCOPED_TRACE(screen.name);
    testing::ScreenOverride over(screen.metrics);
    const cchart::CChartProfile profile;
    cchart::CChartTutorPages pages(profile);
    Set set(&pages);
    set.window->SetLecture(cchart::LecturePages(), example);
    set.Start(SessionMode::Practice);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseLecturePage(5);
    testing::SaveRender(w, std::string("cchart-") + screen.name + "-lecture5");
    forms::Spread& grid = w.Tutordata;
    ASSERT_TRUE(grid.Visible());
    EXPECT_EQ(grid.MaxCols(), 2);
    EXPECT_EQ(grid.MaxRows(), 16);
    EXPECT_EQ(grid.GetText(2, 16), "13") << "the last count";
    double columns = 0;
    for (int col = 0; col <= grid.MaxCols(); ++col)
      columns += grid.ColWidthToTwips(grid.ColWidth(col));
    EXPECT_LE(columns, grid.InnerWidth() + 1) << "every column whole inside the grid";
    double rows = 0;
    for (int row = 0; row <= grid.MaxRows(); ++row) rows += grid.RowHeight(row) * 20;
    EXPECT_LE(rows, grid.InnerHeight() + 1) << "every row whole inside the grid";
    // And as drawn: the last row's foot inside the view, no scroll bar.
    auto* view = qobject_cast<QTableView*>(grid.widget());
    ASSERT_NE(view, nullptr);
    const int last = grid.MaxRows() - 1;
    EXPECT_LE(view->rowViewportPosition(last) + view->rowHeight(last), view->viewport()->height());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    // No room left over beside the columns.
    EXPECT_LE(grid.InnerWidth() - columns, 5 * forms::Screen().TwipsPerPixelX());
    EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
    EXPECT_LE(view->viewport()->width() - view->horizontalHeader()->length(), 5);
    EXPECT_GE(grid.Left(), 0);
    EXPECT_GE(grid.Top(), 0);
    EXPECT_LE(grid.Left() + grid.Width(), w.ScaleWidth()) << "the grid inside the window";
    EXPECT_LE(grid.Top() + grid.Height(), w.ScaleHeight()) << "the grid inside the window";
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
