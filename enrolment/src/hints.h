// The hint window: pages drawn by the caller into bitmaps the library keeps,
// shown one at a time in a sizable, scrollable dialog with a menu bar
// ("&Prev. Hint...", "&Next Hint...", "&Answer...", "&Done...").
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/types.h"

namespace ledger {

// The menu state of a page: which of Prev, Next and Answer are grayed.
struct HintMenuState {
  bool prev_grayed = false;
  bool next_grayed = false;
  bool answer_grayed = false;
};
// The state after the dialog opens at a page (clamped to 0 .. pages - 1).
HintMenuState hint_menu_at_open(std::int32_t pages, std::int32_t* page);
// The state after a command (1001 Prev, 1002 Next, 1003 Answer) from the
// current page and state; page is moved.
HintMenuState hint_menu_after(std::int32_t pages, std::int32_t command, std::int32_t* page,
                              HintMenuState state);

// The menu-bar layout GrayedItemAtPos walks: each item's width (its text
// without "&" plus 17 pixels) and grayed state; rows start at `left`, the
// first row ends at `first_bottom`, a row is `bar_height` high and an item
// that would pass `right_limit` starts a new row. The grayed state of the
// item at (x, y), 1 left of the first item.
struct MenuBarItem {
  int width = 0;
  bool grayed = false;
};
std::int32_t grayed_item_at(const std::vector<MenuBarItem>& items, int left, int first_bottom,
                            int right_limit, int bar_height, int x, int y);

std::int32_t StartHints(win32::HWND owner, std::int32_t pages, std::int32_t width,
                        std::int32_t height);
win32::HDC GetHintDC(std::int32_t set, std::int32_t page);
void ReleaseHintDC(std::int32_t set);
std::int32_t ShowHints(std::int32_t set, std::int32_t first_page, std::int32_t modal);
void EndHints(std::int32_t set);
win32::INT_PTR HintCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
std::int32_t GrayedItemAtPos(win32::HWND window, std::int16_t x, std::int16_t y);

// For tests: the open dialog of a set (or null), the page shown, the number
// of sets, and the next set number StartHints gives.
win32::HWND hint_dialog(std::int32_t set);
std::int32_t hint_current_page(std::int32_t set);
std::int32_t hint_set_count();
void set_next_hint_number(std::int32_t previous);

}  // namespace ledger
