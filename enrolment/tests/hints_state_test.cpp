#include <gtest/gtest.h>

#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/hints.h"

namespace hints_state_test {

using namespace ledger;

struct Step {
  int command;              // 0 opens the dialog at `page`
  int page;                 // the page afterwards
  bool prev, next, answer;  // grayed afterwards
};

void walk(int pages, int first, const std::vector<Step>& steps) {
  std::int32_t page = first;
  HintMenuState state;
  for (const Step& s : steps) {
    if (s.command == 0)
      state = hint_menu_at_open(pages, &page);
    else
      state = hint_menu_after(pages, s.command, &page, state);
    SCOPED_TRACE(::testing::Message() << pages << " pages, command " << s.command);
    EXPECT_EQ(page, s.page);
    EXPECT_EQ(state.prev_grayed, s.prev);
    EXPECT_EQ(state.next_grayed, s.next);
    EXPECT_EQ(state.answer_grayed, s.answer);
  }
}

TEST(HintMenu, OnePageIsTheAnswer) {
  walk(1, 0,
       {{0, 0, true, true, false},
        {kNextHint, 0, true, true, false},
        {kAnswerHint, 0, true, true, true},
        {kPrevHint, 0, true, true, true}});
}

TEST(HintMenu, TwoPages) {
  walk(2, 0,
       {{0, 0, true, true, false},
        {kAnswerHint, 1, false, true, true},
        {kPrevHint, 0, true, true, false}});
}

TEST(HintMenu, ThreePages) {
  walk(3, 0,
       {{0, 0, true, false, false},
        {kNextHint, 1, false, true, false},
        {kNextHint, 1, false, true, false},  // grayed: nothing happens
        {kAnswerHint, 2, false, true, true},
        {kPrevHint, 1, false, true, false},
        {kPrevHint, 0, true, false, false}});
}

TEST(HintMenu, ManyPages) {
  const int n = 6;
  std::vector<Step> steps{{0, 0, true, false, false}};
  for (int p = 1; p <= n - 2; ++p) steps.push_back({kNextHint, p, false, p == n - 2, false});
  steps.push_back({kAnswerHint, n - 1, false, true, true});
  for (int p = n - 2; p >= 0; --p) steps.push_back({kPrevHint, p, p == 0, p >= n - 2, false});
  walk(n, 0, steps);
}

TEST(HintMenu, FirstPageBeyondTheLastShowsTheAnswer) {
  walk(4, 9, {{0, 3, false, true, false}});
  walk(4, -2, {{0, 0, true, false, false}});
}

TEST(HintMenu, GrayedItemUnderThePoint) {
  // Four items of 40 pixels from x = 10; the first row ends at y = 50, rows are 20 high;
  // the right limit lets three items share a row.
  const std::vector<MenuBarItem> items{{40, true}, {40, false}, {40, true}, {40, false}};
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 5, 40), 1);    // left of the first item
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 30, 40), 1);   // first
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 70, 40), 0);   // second
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 110, 40), 1);  // third
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 30, 60), 0);   // fourth, on the second row
  EXPECT_EQ(grayed_item_at(items, 10, 50, 135, 20, 130, 60), 0);  // beyond all: the last item
}

}  // namespace hints_state_test
