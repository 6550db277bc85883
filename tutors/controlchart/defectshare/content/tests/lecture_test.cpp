// The p-chart lecture's page table (title, disabled menu item, popup group,
// the page buttons at both ends), its menu tree and information buttons, and
// the example grid "Tutor4.SS" recomputed against the numbers its pages print.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "tutors/controlchart/defectshare/content/lecture_content.h"
#include "tutors/controlchart/defectshare/content/lecture_menu.h"
#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"

namespace controlchart::testing {
namespace {

// Reads the grid file once, on first use, and hands out a reference to the shared copy. A test
// that wants to alter cells has to copy the grid first.
const forms::GridData& Example() {
  static const LectureExample example = LectureExample::ReadNative(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/defectshare/data/Tutor4.SS",
      pchart::LecturePages());
  // A gtest ASSERT works only in functions returning void, so a failed load is thrown instead; the
  // calling test then fails with the reader's message.
  if (!example.Loaded()) throw std::runtime_error("Tutor4.SS: " + example.Error());
  return example.Grid();
}

// Each row holds the page, its title, the menu item that shows it and its popup group. The group
// is the position, counted from 1, in the popup list checked further down: page 17 has group 7,
// and the seventh entry there is mnu10. Pages directly under the root have group 1.
const std::vector<PageCase> kPages = {
    {1, "Control Chart: Definition", {"mnu1"}, 1},
    {2, "Types of Charts--Page 1 of 2", {"submnu2", 1}, 2},
    {3, "Types of Charts--Page 2 of 2", {"submnu2", 2}, 2},
    {4, "Control Chart: Construction", {"mnu3"}, 1},
    {5, "Example: Problem Description", {"mnu4"}, 1},
    {6, "Center Line -- Definition", {"submnu5", 1}, 3},
    {7, "Center Line--Example", {"submnu5", 2}, 3},
    {8, "Control Limits--Definition", {"submnu6", 1}, 4},
    {9, "Control Limits--Graphical Representation", {"submnu6", 2}, 4},
    {10, "Control Limits--Formulas", {"submnu6", 3}, 4},
    {11, "Control Limits--Z-Value--Definition", {"submnu7", 1}, 5},
    {12, "Control Limits--Z-Value--Example", {"submnu7", 2}, 5},
    {13, "Control Limits--Example", {"submnu8", 1}, 6},
    {14, "Control Limits--Plotting", {"submnu8", 2}, 6},
    {15, "Control Limits--Usage", {"submnu8", 3}, 6},
    {16, "Examining Samples", {"mnu9"}, 1},
    {17, "Type I error--Definition", {"submnu10", 1}, 7},
    {18, "Type I error--Example", {"submnu10", 2}, 7},
    {19, "Decision Making of Samples", {"mnu11"}, 1},
};

TEST(PChartLecture, EveryPageSetsItsTitleMenuItemPopupGroupAndPageButtons) {
  TutorHost host(StandardScreens()[0], Example());
  const PageContent& lecture = pchart::LecturePages();
  // Fatal, because the table covers exactly nineteen pages and the steps below use 18 and 19 as
  // the end of the lecture.
  ASSERT_EQ(lecture.LecturePageCount(), 19);
  ExpectPageTable(host, lecture, kPages);
  LectureState state;
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.page);
    // The host is shared by all pages, so the list is emptied to hold just what the next page
    // disables.
    host.disabled.clear();
    ShowLecturePage(host, lecture, state, c.page);
    // The page disables only the menu item that shows it.
    EXPECT_EQ(host.disabled, std::vector<MenuItemRef>{c.item});
    // The reverse direction: the item a page disables must lead back to that same page, so page
    // table and menu tree cannot drift apart.
    EXPECT_EQ(pchart::PChartLectureMenu().PageOf(c.item), c.page);
  }
  // Paging from the ends.
  ShowLecturePage(host, lecture, state, 18);
  // The state carries the current page from call to call. One step from 18 lands on the last page,
  // where Next must be off; one step back from 2 lands on the first, where Previous must be off.
  ShowNextLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 19);
  EXPECT_FALSE(host.form.NextPage.Enabled());
  ShowLecturePage(host, lecture, state, 2);
  ShowPrevLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 1);
  EXPECT_FALSE(host.form.PrevPage.Enabled());
}

TEST(PChartLecture, MenuTreeNestsZValueUnderControlLimitsAndPopsUpByGroup) {
  const LectureMenu& menu = pchart::PChartLectureMenu();
  // Looks the item up in the flat list and returns its parent. An item not in the list yields the
  // made-up parent "none", so the comparison fails with a readable value.
  auto parentOf = [&](const MenuItemRef& item) {
    for (const LectureMenuItem& i : menu.items)
      if (i.item == item) return i.parent;
    return MenuItemRef{"none"};
  };
  EXPECT_EQ(parentOf({"mnu7"}), MenuItemRef{"mnu6"});
  EXPECT_EQ(parentOf({"submnu7", 2}), MenuItemRef{"mnu7"});
  EXPECT_EQ(parentOf({"submnu10", 1}), MenuItemRef{"mnu10"});
  EXPECT_EQ(parentOf({"mnu11"}), kLectureMenuRoot);
  // Items that only open a submenu show no page.
  for (const char* opener : {"mnu2", "mnu5", "mnu6", "mnu7", "mnu8", "mnu10"})
    EXPECT_EQ(menu.PageOf({opener}), 0) << opener;
  // Order counts as well as content, since the group numbers of the page table correspond to
  // positions in this list.
  const std::vector<MenuItemRef> popups = {kLectureMenuRoot, {"mnu2"}, {"mnu5"}, {"mnu6"},
                                           {"mnu7"},         {"mnu8"}, {"mnu10"}};
  EXPECT_EQ(menu.popupMenus, popups);
}

TEST(PChartLecture, InformationButtonsOpenTheirPages) {
  struct Case {
    int lecturePage;
    PageControl button;
    int index;
    int after;
  };
  // Index -1 stands for a control without an index. The buttons of page 12 lead to selectors 1 to
  // 3 by index, while index 0 on page 18 leads to 4, so the result depends on page and button
  // together.
  const Case cases[] = {
      {11, PageControl::ZValueInfoButton, -1, 0}, {12, PageControl::InfoButton, 0, 1},
      {12, PageControl::InfoButton, 1, 2},        {12, PageControl::InfoButton, 2, 3},
      {18, PageControl::InfoButton, 0, 4},        {19, PageControl::InfoButton, 2, 5},
      {7, PageControl::InfoButton, 0, 3},  // no button there: the selector stays
  };
  for (const Case& c : cases) {
    LectureState state;
    state.LecturePage = static_cast<std::int16_t>(c.lecturePage);
    // Starting from 3 and not from 0 lets the last case tell an untouched selector from one that
    // was reset.
    state.InformPageSelector = 3;
    SelectInformPage(state, c.button, c.index, pchart::PChartLectureMenu());
    EXPECT_EQ(state.InformPageSelector, c.after) << "page " << c.lecturePage;
  }
  // Pages 11, 12, 18 and 19 show exactly their buttons.
  TutorHost host(StandardScreens()[0], Example());
  LectureState state;
  using Shown = std::vector<std::pair<PageControl, int>>;
  // One host and one state serve all rows in turn. Page 17 comes last, after a page with a button,
  // so its empty list also shows that earlier controls do not linger.
  const std::pair<int, Shown> shown[] = {
      {5, {{PageControl::ExampleGrid, -1}}},
      {11, {{PageControl::ZValueInfoButton, -1}}},
      {12,
       {{PageControl::InfoButton, 0}, {PageControl::InfoButton, 1}, {PageControl::InfoButton, 2}}},
      {18, {{PageControl::InfoButton, 0}}},
      {19, {{PageControl::InfoButton, 2}}},
      {17, {}}};
  for (const auto& [page, controls] : shown) {
    ShowLecturePage(host, pchart::LecturePages(), state, page);
    EXPECT_EQ(host.shown, controls) << page;
  }
}

// The picture beside the normal curve puts the upper control limit at the
// top, where the frame "above the center line" points.
TEST(PChartLecture, GraphicalPageDrawsTheUpperLimitAtTheTop) {
  TutorHost host(StandardScreens()[0], Example());
  LectureState state;
  ShowLecturePage(host, pchart::LecturePages(), state, 9);
  // No label has a top of -1, so that value marks one that was not found.
  double ucl = -1, lcl = -1, above = -1, below = -1;
  for (const TextExtent& e : host.texts) {
    if (e.text == "UCL") ucl = e.rect.top();
    if (e.text == "LCL") lcl = e.rect.top();
    if (e.text == "above the center line.") above = e.rect.top();
    if (e.text == "below the center line.") below = e.rect.top();
  }
  // Without these two checks a missing UCL label, still at -1, would pass as lying above the LCL.
  ASSERT_GE(ucl, 0);
  ASSERT_GE(lcl, 0);
  EXPECT_LT(ucl, lcl);
  // Coordinates grow downwards, so a smaller top is higher on the page. The expected order from
  // the top is the upper frame's text, UCL, LCL and the lower frame's text.
  EXPECT_LT(above, ucl);
  EXPECT_GT(below, lcl);
}

TEST(PChartLectureExample, CountsGiveTheNumbersThePagesPrint) {
  const forms::GridData& grid = Example();
  const double proportions[] = {0.15, 0.10, 0.10, 0.11, 0.10, 0.09, 0.14, 0.11,
                                0.11, 0.14, 0.13, 0.14, 0.14, 0.10, 0.13, 0.13};
  int total = 0;
  for (int s = 1; s <= 16; ++s) {
    // The cell's text is turned into a number first; a count of 15 in 100 units then has to print
    // as 0.15.
    const int count = static_cast<int>(Val(pchart::ExampleCount(grid, s)));
    EXPECT_EQ(Format(count / 100.0, "0.00"), Format(proportions[s - 1], "0.00")) << s;
    total += count;
  }
  EXPECT_EQ(total, 192);  // "192" of pages 7 and 13
  // 192 defectives in 16 samples of 100 units give 192 / 1600 = 0.12.
  const double pBar = total / (100.0 * 16);
  EXPECT_EQ(Format(pBar, "0.00"), "0.12");  // page 7
  // The root of 0.12 * 0.88 / 100 is about 0.0325; twice that is 0.065, which leads to the 0.185
  // and 0.055 of the next two checks.
  const double spread = std::sqrt(pBar * (1 - pBar) / 100);
  EXPECT_EQ(Format(pBar + 2 * spread, "0.000"), "0.185");  // page 14
  EXPECT_EQ(Format(pBar - 2 * spread, "0.000"), "0.055");
  // Every initial sample is in control; of the later three only sample 18 is out.
  for (double p : proportions) {
    // Checked against the unrounded limits. The outermost proportions are 0.09 and 0.15, well
    // within 0.055 and 0.185.
    EXPECT_GT(p, pBar - 2 * spread);
    EXPECT_LT(p, pBar + 2 * spread);
  }
  // The later samples follow the initial 16, so entry 1 is sample 18; it falls below the lower
  // limit, not above the upper one.
  EXPECT_LT(pchart::example::kLaterSamples[1], pBar - 2 * spread);
  for (double p : {pchart::example::kLaterSamples[0], pchart::example::kLaterSamples[2]})
    EXPECT_TRUE(p > pBar - 2 * spread && p < pBar + 2 * spread);
  // Pages 18 and 19: the tails of 3- and 2-sigma limits.
  EXPECT_EQ(Format(0.5 - ZTable::Area(31, 1), "0.0000"), "0.0013");
  // The table gives the area from the center to z, so 0.5 minus it is a single tail: for 2 sigma,
  // 0.5 - 0.4772 = 0.0228. Row 21 serves 2 sigma and row 31 serves 3.
  EXPECT_EQ(Format(0.5 - ZTable::Area(21, 1), "0.0000"), "0.0228");
}

TEST(PChartLectureExample, GridThatCannotServeIsRefused) {
  // A copy, because the cells are overwritten below and the shared grid must stay as it was read
  // for the other tests.
  forms::GridData grid = Example();
  // The unaltered grid has to pass first; only then can a refusal in the loop be put down to the
  // one changed cell.
  EXPECT_EQ(pchart::CheckExampleGrid(grid), "");
  struct Case {
    const char* text;
    bool usable;
  };
  // A count must be a whole number from 0 to the sample's 100 units, both ends included: 100 is
  // accepted and 101 refused. Empty text is refused too and not read as 0.
  for (const Case& c : {Case{"12", true}, Case{"0", true}, Case{"100", true}, Case{"101", false},
                        Case{"1.5", false}, Case{"", false}, Case{"x", false}, Case{"-3", false}}) {
    // The same cell, the count of sample 7, is replaced each time, so no bad value is left over
    // for the next case.
    grid.cells[{2, 7}] = c.text;
    EXPECT_EQ(pchart::CheckExampleGrid(grid).empty(), c.usable) << "\"" << c.text << "\"";
  }
  // A grid with no cells filled in and 15 as its row limit, against the 16 samples the lecture
  // reads, must return a message.
  forms::GridData small;
  small.maxCols = 2;
  small.maxRows = 15;
  EXPECT_NE(pchart::CheckExampleGrid(small), "");
}

}  // namespace
}  // namespace controlchart::testing
