// The R-chart's lecture and demonstration: the menu items and the pages they
// show, paging at both ends, every page drawn at every standard font factor
// inside its window, the grid files against the numbers the pages and the
// demonstration print, and the demonstration's screens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/range/demo_script.h"
#include "tutors/controlchart/range/lecture_pages.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

forms::GridData Grid(const std::string& file) {
  const forms::GridParseResult r = forms::readGridFile(std::string(MARLOWICK_SOURCE_DIR) +
                                                       "/tutors/controlchart/range/data/" + file);
  EXPECT_TRUE(r.grid.has_value()) << file << " line " << r.errorLine << ": " << r.error;
  return r.grid.value_or(forms::GridData{});
}

TEST(RChartLecture, MenuItemsShowTheirPages) {
  RChartProfile profile;
  const LectureMenu& menu = profile.LectureMenuTree();
  struct Item {
    MenuItemRef item;
    int page;
    const char* title;
  };
  const std::vector<Item> items = {
      {{"mnu1"}, 1, "Control Chart:  Definition"},
      {{"submnu2", 1}, 2, "Types of Charts--Page 1 of 2"},
      {{"submnu2", 2}, 3, "Types of Charts--Page 2 of 2"},
      {{"mnu4"}, 4, "Control Chart:  Construction"},
      {{"mnu5"}, 5, "Example:  Problem Description"},
      {{"submnu6", 1}, 6, "Center Line--Definition"},
      {{"submnu6", 2}, 7, "Center Line--Example"},
      {{"submnu7", 1}, 8, "Control Limits--Definition"},
      {{"submnu7", 4}, 11, "Control Limits--Example"},
      {{"submnu7", 6}, 13, "Control Limits--Usage"},
      {{"mnu8"}, 14, "Examining samples"},
      {{"submnu9", 1}, 15, "Type I error--Definition"},
      {{"submnu9", 2}, 16, "Type I error--Error Probability"},
      {{"mnu10"}, 17, "Decision Making"},
      {{"mnu3"}, 18, "Range Charts:  Applications"},
  };
  const PageContent& lecture = LecturePages();
  ASSERT_EQ(lecture.LecturePageCount(), 18);
  for (const Item& i : items) {
    SCOPED_TRACE(i.title);
    EXPECT_EQ(menu.PageOf(i.item), i.page);
    const LecturePageInfo* row = lecture.LecturePageRow(i.page);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title, i.title);
    EXPECT_EQ(row->menuItem, i.item);
  }
  EXPECT_EQ(menu.PageOf({"mnu2"}), 0);  // opens a submenu only
  EXPECT_EQ(lecture.LecturePageRow(19), nullptr);
}

TEST(RChartLecture, PagingStopsAtBothEnds) {
  // The host keeps a reference to the grid: it lives as long as the host.
  const forms::GridData example = Grid("Tutor3.SS");
  testing::TutorHost host(testing::StandardScreens().front(), example);
  LectureState state;
  const PageContent& lecture = LecturePages();
  ShowLecturePage(host, lecture, state, 1);
  EXPECT_FALSE(host.form.PrevPage.Enabled());
  EXPECT_TRUE(host.form.NextPage.Enabled());
  EXPECT_TRUE(host.nextPageFocused);
  EXPECT_EQ(host.form.Caption(), "Control Chart:  Definition");
  ShowLecturePage(host, lecture, state, 18);
  EXPECT_TRUE(host.form.PrevPage.Enabled());
  EXPECT_FALSE(host.form.NextPage.Enabled());
  EXPECT_EQ(host.form.Caption(), "Range Charts:  Applications");
  ShowLecturePage(host, lecture, state, 14);
  EXPECT_EQ(host.form.Caption(), "Examining samples");
  // Page 3 from the menu, then Prev Page: page 2, and page 3's item is no longer disabled.
  ShowLecturePage(host, lecture, state, 3);
  ShowPrevLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 2);
  ASSERT_FALSE(host.disabled.empty());
  EXPECT_EQ(host.disabled.back(), (MenuItemRef{"submnu2", 1}));
}

// Every page inside its window, clear of its page buttons and its divider,
// and no text printed over another, at every standard font factor.
TEST(RChartLecture, EveryPageFitsItsWindowAtEveryFontFactor) {
  const forms::GridData example = Grid("Tutor3.SS");
  testing::ExpectEveryPageFits(LecturePages(), example, "rchart-",
                               {.textOverTexts = true, .underInfoButtons = true});
}

TEST(RChartLecture, TheExampleGridGivesTheNumbersThePagesPrint) {
  forms::GridData grid = Grid("Tutor3.SS");
  EXPECT_EQ(CheckExampleGrid(grid), "");
  double sum = 0;
  for (int i = 1; i <= 15; ++i) {
    const double r = ExampleRange(grid, i);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 0.18);
    sum += r;
  }
  EXPECT_EQ(Format(sum, "0.00"), "0.91");
  EXPECT_EQ(Format(ExampleRange(grid, 15), "0.00"), "0.08");
  const Single centre = RoundToPlaces(sum / 15, 3, 6);
  EXPECT_EQ(Format(centre, "0.000"), "0.061");
  EXPECT_EQ(Format(RoundToPlaces(centre * FactorD4(5), 3, 6), "0.000"), "0.129");
  EXPECT_EQ(FactorD3(5), 0.0f);
  // A grid whose range does not match its observations cannot serve.
  grid.cells[{7, 5}] = "0.50";
  EXPECT_NE(CheckExampleGrid(grid), "");
}

TEST(RChartDemonstration, ItsGridFileAndItsNumbersAgree) {
  const forms::GridData grid = Grid("Demo3.SS");
  RChartProfile profile;
  const Problem p = MakeDemoProblem(profile);
  ASSERT_EQ(p.sampleCount, 15);
  ASSERT_EQ(p.sampleSize, 4);
  for (int row = 1; row <= 15; ++row)
    for (int col = 0; col <= 5; ++col)
      EXPECT_EQ(grid.text(col, row),
                p.grid.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)])
          << col << ", " << row;
  // The ranges sum to 0.52: the Center Line is 0.035, and the chart's upper
  // limit 2.28 x 0.035.
  EXPECT_NEAR(Ranges(p).rangeSum, 0.52, 1e-5);
  EXPECT_EQ(Format(p.centerLine, "0.000"), "0.035");
  EXPECT_EQ(Format(p.limits.upper, "0.000"), "0.080");
  EXPECT_EQ(p.limits.lower, 0.0f);
  EXPECT_EQ(Format(ShownRange(DemoNextSample()), "0.00"), "0.09");
}

TEST(RChartDemonstration, ScreensStageTheirWindowsAndTimers) {
  RChartProfile profile;
  RChartDemoScript demo(profile);
  using tutorwin::StagedWindow;
  struct Screen {
    int screen;
    StagedWindow sample, chart, wrongBox;
    bool timer1, timer2;
  };
  const std::vector<Screen> screens = {
      {1, StagedWindow::Shown, StagedWindow::Unloaded, StagedWindow::Unchanged, false, false},
      {2, StagedWindow::Unchanged, StagedWindow::Shown, StagedWindow::Unchanged, false, false},
      {3, StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged, false, false},
      {4, StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unchanged, false, false},
      {5, StagedWindow::Unchanged, StagedWindow::Shown, StagedWindow::Unloaded, true, false},
      {6, StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Shown, false, true},
      {7, StagedWindow::Unchanged, StagedWindow::Unchanged, StagedWindow::Unloaded, false, false},
  };
  ASSERT_EQ(demo.ScreenCount(), 7);
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.screen);
    const tutorwin::DemoStaging st = demo.Stage(s.screen);
    EXPECT_EQ(st.sample, s.sample);
    EXPECT_EQ(st.chartWindow, s.chart);
    EXPECT_EQ(st.wrongBox, s.wrongBox);
    EXPECT_EQ(st.timer1, s.timer1);
    EXPECT_EQ(st.timer2, s.timer2);
  }
  EXPECT_EQ(demo.Stage(2).answerText, "0.035");
  EXPECT_EQ(demo.Stage(3).sampleMean, "0.09");
  EXPECT_TRUE(demo.Stage(3).outOfControlSelected);
  EXPECT_EQ(demo.Stage(4).answerText, "0.003");
}

}  // namespace
}  // namespace controlchart::rchart
