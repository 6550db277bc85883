// The hint window's menu states and menu-bar layout, apart from windows.
#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/hints.h"

namespace ledger {

HintMenuState hint_menu_at_open(std::int32_t pages, std::int32_t* page) {
  if (*page > pages - 1) *page = pages - 1;
  if (*page < 0) *page = 0;
  HintMenuState state;
  state.prev_grayed = *page == 0;
  state.next_grayed = *page >= pages - 2;
  return state;
}

HintMenuState hint_menu_after(std::int32_t pages, std::int32_t command, std::int32_t* page,
                              HintMenuState state) {
  std::int32_t& current = *page;
  switch (command) {
    case kPrevHint:
      if (state.prev_grayed || current <= 0) break;
      current -= 1;
      if (current == pages - 2) state.answer_grayed = false;
      if (current == pages - 3) state.next_grayed = false;
      if (current == 0) state.prev_grayed = true;
      break;
    case kNextHint:
      if (state.next_grayed || current >= pages - 1) break;
      current += 1;
      if (current == pages - 2) state.next_grayed = true;
      if (current == 1) state.prev_grayed = false;
      break;
    case kAnswerHint:
      if (state.answer_grayed) break;
      current = pages - 1;
      state.next_grayed = true;
      state.answer_grayed = true;
      if (current != 0) state.prev_grayed = false;
      break;
    default:
      break;
  }
  return state;
}

std::int32_t grayed_item_at(const std::vector<MenuBarItem>& items, int left, int first_bottom,
                            int right_limit, int bar_height, int x, int y) {
  int next_left = left;
  int last_right = left;
  int row_bottom = first_bottom;
  std::int32_t grayed = 1;  // left of the first item
  for (const MenuBarItem& item : items) {
    if (x <= last_right && y <= row_bottom) break;
    if (next_left != left && next_left + item.width > right_limit) {
      next_left = left;
      row_bottom += bar_height;
    }
    last_right = next_left + item.width;
    next_left = last_right;
    grayed = item.grayed ? 1 : 0;
  }
  return grayed;
}

}  // namespace ledger
