// The lecture's page dispatcher: page -> title, disabled menu item, popup
// group; the page buttons at the ends; pages outside the lecture; the
// information-button rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"
#include "tutors/controlchart/sigmachart/tests/source_example.h"

namespace controlchart::testing {
namespace {

// Runs the lecture's page functions against a TutorHost, which records the caption, texts, shown
// controls and disabled menu items, and compares these records with fixed expectations. Tests that
// turn pages carry one LectureState from call to call, so each step starts from the page the step
// before left. The kPages table serves in both directions: as the expected outcome of showing a
// page, and as the mapping from menu item back to page. The button test needs no host, since
// SelectInformPage works on the state and the menu alone.
const std::vector<PageCase> kPages = {
    {1, "Control Chart:  Definition", {"mnu1"}, 1},
    {2, "Types of Charts--Page 1 of 2", {"submnu2", 1}, 2},
    {3, "Types of Charts--Page 2 of 2", {"submnu2", 2}, 2},
    {4, "Control Chart:  Construction", {"mnu3"}, 1},
    {5, "Example:  Problem Description", {"mnu4"}, 1},
    {6, "Center Line:  Definition", {"submnu5", 1}, 3},
    {7, "Center Line:  Example", {"submnu5", 2}, 3},
    {8, "Control Limits--Definition", {"submnu6", 1}, 4},
    {9, "Control Limits--Graphical Representation", {"submnu6", 2}, 4},
    {10, "Control Limits--Formulas", {"submnu6", 3}, 4},
    {11, "Contol Limits - Z-Value-Definition", {"treemenu", 1}, 5},
    {12, "Contol Limits - Z-Value-Example", {"treemenu", 2}, 5},
    {13, "Control Limits--Example", {"submnu6", 5}, 4},
    {14, "Control Limits--Plotting", {"submnu6", 6}, 4},
    {15, "Control Chart:  Usage--Definition", {"submnu7", 1}, 6},
    {16, "Control Chart:  Usage--Example", {"submnu7", 2}, 6},
    {17, "Type I error--Definition", {"submnu8", 1}, 7},
    {18, "Type I error--Example", {"submnu8", 2}, 7},
    {19, "Type I error--Example", {"submnu8", 3}, 7},
    {20, "Application of Dira Zorovu:  Rirur izi Zuziz", {"mnu9"}, 1},
};

const LectureMenu& Menu() {
  // The static profile is built on the first call and kept until the program ends, so a menu held
  // inside it stays valid for callers using the returned reference.
  static const sigma::SigmaProfile profile;
  return profile.LectureMenuTree();
}

bool Disabled(const TutorHost& host, const MenuItemRef& item) {
  return std::find(host.disabled.begin(), host.disabled.end(), item) != host.disabled.end();
}

TEST(LectureDispatcher, EveryPageSetsItsTitleMenuItemAndPopupGroup) {
  TutorHost host(StandardScreens()[0], SourceExample());
  const PageContent& lecture = sigma::LecturePages();
  // Ties the lecture's length to the 20 rows of kPages: a 21st page would stop the test here
  // instead of staying outside the table.
  ASSERT_EQ(lecture.LecturePageCount(), 20);
  ExpectPageTable(host, lecture, kPages);
}

TEST(LectureDispatcher, PagingStopsAtBothEnds) {
  TutorHost host(StandardScreens()[0], SourceExample());
  const PageContent& lecture = sigma::LecturePages();
  LectureState state;
  // Starting one page before the end makes a single step land on page 20, where the next button
  // must go dead.
  ShowLecturePage(host, lecture, state, 19);
  ShowNextLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 20);
  EXPECT_FALSE(host.form.NextPage.Enabled());
  EXPECT_TRUE(host.form.PrevPage.Enabled());
  // Going back from 20 to 19 checks that the button disabled at the end is enabled again.
  ShowPrevLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 19);
  EXPECT_TRUE(host.form.NextPage.Enabled());

  ShowLecturePage(host, lecture, state, 2);
  ShowPrevLecturePage(host, lecture, state);
  EXPECT_EQ(state.LecturePage, 1);
  EXPECT_FALSE(host.form.PrevPage.Enabled());
  // On page 1 the previous button is disabled, so the focus is expected on the button that still
  // works.
  EXPECT_TRUE(host.nextPageFocused);
  EXPECT_TRUE(Disabled(host, {"mnu1"}));
  // Page 1 disables mnuchart in addition to its own item mnu1, the only one kPages lists for it.
  EXPECT_TRUE(Disabled(host, {"mnuchart"}));
}

TEST(LectureDispatcher, PageOutsideTheLectureDrawsNothing) {
  TutorHost host(StandardScreens()[0], SourceExample());
  const PageContent& lecture = sigma::LecturePages();
  LectureState state;
  // Page 9 lies in the middle, so it leaves a title, group 4 and two enabled page buttons against
  // which the calls below can be compared.
  ShowLecturePage(host, lecture, state, 9);
  const std::string title = host.form.Caption();
  // 0 and 21 are the nearest numbers outside 1 to 20; -3 covers a clearly negative one.
  for (int page : {0, 21, -3}) {
    SCOPED_TRACE(page);
    ShowLecturePage(host, lecture, state, page);
    EXPECT_EQ(host.form.Caption(), title);
    // Page 9 has disabled its item submnu6 2, so an empty list shows that the old page's entries
    // are dropped even though no new page is drawn.
    EXPECT_TRUE(host.disabled.empty());
    EXPECT_TRUE(host.texts.empty());
    EXPECT_TRUE(host.form.PrevPage.Enabled());
    EXPECT_TRUE(host.form.NextPage.Enabled());
    // Group 4 belongs to page 9: an unknown page leaves the popup group as it was.
    EXPECT_EQ(state.PopupMenuGroup, 4);
  }
}

TEST(LectureDispatcher, PagesShowTheirControls) {
  TutorHost host(StandardScreens()[0], SourceExample());
  const PageContent& lecture = sigma::LecturePages();
  LectureState state;
  using Shown = std::vector<std::pair<PageControl, int>>;
  // The pages follow each other on one host, so each check also proves that the controls of the
  // page before are gone. An index of -1 goes with a control that is not one of a numbered row.
  ShowLecturePage(host, lecture, state, 5);
  EXPECT_EQ(host.shown, (Shown{{PageControl::ExampleGrid, -1}}));
  EXPECT_TRUE(host.form.Tutordata.Visible());
  ShowLecturePage(host, lecture, state, 11);
  EXPECT_EQ(host.shown, (Shown{{PageControl::ZValueInfoButton, -1}}));
  EXPECT_FALSE(host.form.Tutordata.Visible());
  ShowLecturePage(host, lecture, state, 12);
  EXPECT_EQ(host.shown, (Shown{{PageControl::InfoButton, 0},
                               {PageControl::InfoButton, 1},
                               {PageControl::InfoButton, 2}}));
  ShowLecturePage(host, lecture, state, 18);
  EXPECT_EQ(host.shown, (Shown{{PageControl::InfoButton, 0}}));
  // Page 17 comes after 18 on purpose: the list is empty only if button 0 of page 18 was taken
  // away.
  ShowLecturePage(host, lecture, state, 17);
  EXPECT_TRUE(host.shown.empty());
}

// Every item of the Lecture menu shows its page (the page's own item is the
// one it disables); an item that only opens a submenu shows none.
TEST(LectureMenu, EveryItemShowsItsPage) {
  struct Case {
    MenuItemRef item;
    int page;
  };
  // The index within submnu6 does not run in step with the pages: 3 is page 10 and 5 is page 13,
  // while 4 yields 0 and pages 11 and 12 are reached through treemenu.
  const Case cases[] = {
      {{"mnu1"}, 1},        {{"submnu2", 1}, 2},  {{"submnu2", 2}, 3},   {{"mnu3"}, 4},
      {{"mnu4"}, 5},        {{"submnu5", 1}, 6},  {{"submnu5", 2}, 7},   {{"submnu6", 1}, 8},
      {{"submnu6", 3}, 10}, {{"submnu6", 4}, 0},  {{"treemenu", 1}, 11}, {{"treemenu", 2}, 12},
      {{"submnu6", 5}, 13}, {{"submnu6", 6}, 14}, {{"submnu7", 1}, 15},  {{"submnu7", 2}, 16},
      {{"submnu8", 1}, 17}, {{"submnu8", 3}, 19}, {{"mnu9"}, 20},        {{"mnu2"}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Menu().PageOf(c.item), c.page) << c.item.name << c.item.index;
  // Adds the items the list above leaves out, submnu6 2 for page 9 and submnu8 2 for page 18.
  for (const PageCase& c : kPages) EXPECT_EQ(Menu().PageOf(c.item), c.page) << c.page;
}

TEST(InformationButtons, SelectTheirPageByLecturePage) {
  struct Case {
    int lecturePage;
    PageControl button;
    int index;
    // Wherever a change is expected, the value before differs from the value after, so a call that
    // did nothing would fail.
    int before, after;
  };
  // On page 12 button n selects n + 1, so button 2 gives 3; on page 18 button 0 gives 4. Page 5
  // has no rule for its button and keeps 2. The Z-value button gives 0 even on page 3, so its
  // result does not depend on page 11.
  const Case cases[] = {
      {11, PageControl::ZValueInfoButton, -1, 3, 0}, {12, PageControl::InfoButton, 0, 0, 1},
      {12, PageControl::InfoButton, 1, 4, 2},        {12, PageControl::InfoButton, 2, 0, 3},
      {18, PageControl::InfoButton, 0, 2, 4},        {5, PageControl::InfoButton, 1, 2, 2},
      {3, PageControl::ZValueInfoButton, -1, 4, 0},
  };
  for (const Case& c : cases) {
    LectureState state;
    state.LecturePage = static_cast<std::int16_t>(c.lecturePage);
    state.InformPageSelector = static_cast<std::int16_t>(c.before);
    SelectInformPage(state, c.button, c.index, Menu());
    EXPECT_EQ(state.InformPageSelector, c.after)
        << "page " << c.lecturePage << " button " << c.index;
  }
}

}  // namespace
}  // namespace controlchart::testing
