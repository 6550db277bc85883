/*
 * Keeps sets of off-screen page bitmaps that an owner window draws into and then shows in a
 * scrolling dialog. StartHints creates a set and returns its number, GetHintDC and ReleaseHintDC
 * bracket the drawing of a page, ShowHints opens the dialog and EndHints frees everything. The
 * number travels to HintCmd in the dialog parameter; later messages find the set by its window
 * handle. Each set has a single memory DC, shared by the owner's drawing and by painting, so a
 * page is selected again before each use. Scroll positions live in the window's scroll bars, not
 * in the set.
 */
#include "enrolment/src/hints.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

// There is no destructor: the GDI handles are released by free_set alone, which lets the struct be
// moved into the table without deleting anything.
struct HintSet {
  std::int32_t number = 0;
  win32::HWND owner = nullptr;
  win32::HWND dialog = nullptr;
  bool modal = false;
  std::int32_t pages = 0;
  std::int32_t current = 0;
  win32::HDC memory = nullptr;
  win32::HGDIOBJ saved = nullptr;  // selected before a page bitmap
  std::vector<win32::HBITMAP> bitmaps;
  std::vector<win32::BITMAP> descriptions;
  HintMenuState menu;
};

// Hint dialog window data.
struct HintWindow {
  int unit_width;
  int unit_height;
  int columns;
  int rows;
  int hmax;
  int vmax;
  int client_width;
  int client_height;
  int ready;
};

struct HintTable {
  std::vector<HintSet> sets;
  std::int32_t last_number = 0;
};
HintTable& table() {
  static HintTable t;
  return t;
}

// The pointer leads into a vector, so it holds only until a set is added or erased.
HintSet* by_number(std::int32_t number) {
  for (HintSet& s : table().sets)
    if (s.number == number) return &s;
  return nullptr;
}

// Sets without an open dialog store null, so the null test keeps a null handle from matching one
// of them.
HintSet* by_dialog(win32::HWND dialog) {
  for (HintSet& s : table().sets)
    if (s.dialog == dialog && dialog != nullptr) return &s;
  return nullptr;
}

// Only the first selection records what was in the DC before. Recording it again on a page change
// would store a page bitmap, and restore_bitmap could no longer get the original back.
void select_page(HintSet& set, std::int32_t page) {
  const win32::HGDIOBJ previous =
      win32::SelectObject(set.memory, set.bitmaps[static_cast<std::size_t>(page)]);
  if (set.saved == nullptr) set.saved = previous;
}

void restore_bitmap(HintSet& set) {
  if (set.saved != nullptr) win32::SelectObject(set.memory, set.saved);
  set.saved = nullptr;
}

// The order matters: a bitmap must be out of its DC before it is deleted, so the original goes
// back in first. The handles are cleared afterwards, which makes a repeated call harmless.
void free_set(HintSet& set) {
  restore_bitmap(set);
  for (win32::HBITMAP b : set.bitmaps) win32::DeleteObject(b);
  if (set.memory != nullptr) win32::DeleteDC(set.memory);
  set.bitmaps.clear();
  set.memory = nullptr;
}

void apply_menu(win32::HWND dialog, const HintMenuState& state) {
  const win32::HMENU menu = win32::GetMenu(dialog);
  if (menu == nullptr) return;
  auto set_item = [&](win32::UINT id, bool grayed) {
    win32::EnableMenuItem(menu, id,
                          win32::MF_BYCOMMAND | (grayed ? win32::MF_GRAYED : win32::MF_ENABLED));
  };
  set_item(kPrevHint, state.prev_grayed);
  set_item(kNextHint, state.next_grayed);
  set_item(kAnswerHint, state.answer_grayed);
  // EnableMenuItem does not repaint the menu bar, so the new state of its items would not show
  // without this.
  win32::DrawMenuBar(dialog);
}

// Rounds up so the last step reaches the page's edge. A page of 1000 pixels in a client area of
// 300 with unit 16 needs (700 + 15) / 16 = 44 steps, while 43 would stop 12 pixels short.
int steps(int page_size, int client_size, int unit) {
  if (unit <= 0 || page_size <= client_size) return 0;
  return (page_size - client_size + unit - 1) / unit;
}

void compute(HintWindow& w, const HintSet& set) {
  const win32::BITMAP& page = set.descriptions[static_cast<std::size_t>(set.current)];
  w.columns = w.unit_width > 0 ? w.client_width / w.unit_width : 0;
  w.rows = w.unit_height > 0 ? w.client_height / w.unit_height : 0;
  w.hmax = steps(page.bmWidth, w.client_width, w.unit_width);
  w.vmax = steps(page.bmHeight, w.client_height, w.unit_height);
}

// Equal limits hide a bar, so a page that fits the window shows none. The reset is for a new page,
// which starts at its top left corner.
void set_bars(win32::HWND dialog, const HintWindow& w, bool reset) {
  if (reset) {
    win32::SetScrollPos(dialog, win32::SB_HORZ, 0, win32::FALSE);
    win32::SetScrollPos(dialog, win32::SB_VERT, 0, win32::FALSE);
  }
  win32::SetScrollRange(dialog, win32::SB_HORZ, 0, w.hmax, win32::TRUE);
  win32::SetScrollRange(dialog, win32::SB_VERT, 0, w.vmax, win32::TRUE);
}

// The set is detached before the window goes away, so it can be shown again later. A modal dialog
// has to end through EndDialog, because DestroyWindow would not end its modal loop properly.
void close_hint_dialog(win32::HWND dialog, HintSet* set) {
  bool modal = true;
  if (set != nullptr) {
    restore_bitmap(*set);
    set->dialog = nullptr;
    modal = set->modal;
  }
  if (modal)
    win32::EndDialog(dialog, 1);
  else
    win32::DestroyWindow(dialog);
}

// The line and page codes have the same values for both directions, so one switch serves both
// bars.
void scroll(win32::HWND dialog, HintWindow& w, int bar, win32::WORD code, int thumb) {
  const int max = bar == win32::SB_HORZ ? w.hmax : w.vmax;
  const int visible = bar == win32::SB_HORZ ? w.columns : w.rows;
  const int unit = bar == win32::SB_HORZ ? w.unit_width : w.unit_height;
  const int pos = win32::GetScrollPos(dialog, bar);
  int next = pos;
  bool full_repaint = false;
  switch (code) {
    case win32::SB_LINEUP:
      if (pos > 0) next = pos - 1;
      break;
    case win32::SB_LINEDOWN:
      if (pos < max) next = pos + 1;
      break;
    case win32::SB_PAGEUP:
      next = pos - std::min(pos, visible);
      break;
    case win32::SB_PAGEDOWN:
      // Paging stops at the limit: from position 40 with a maximum of 44 and 18 units visible, the
      // move is 4.
      next = pos + std::min(max - pos, visible);
      break;
    case win32::SB_THUMBPOSITION:
    case win32::SB_THUMBTRACK:
      next = std::clamp(thumb, 0, max);
      break;
    case win32::SB_TOP:
      next = 0;
      full_repaint = true;
      break;
    case win32::SB_BOTTOM:
      next = max;
      full_repaint = true;
      break;
    default:
      // Other codes, such as the end-of-scroll notice, change nothing.
      return;
  }
  // The new position has to be stored before any repaint, because paint reads its origin from the
  // scroll bar.
  win32::SetScrollPos(dialog, bar, next, win32::TRUE);
  if (full_repaint) {
    win32::InvalidateRect(dialog, nullptr, win32::TRUE);
  } else if (next != pos) {
    // Moving from 3 to 5 with unit 16 gives -32, which shifts the picture up or left; the
    // uncovered strip is then repainted.
    const int by = (pos - next) * unit;
    if (bar == win32::SB_HORZ)
      win32::ScrollWindow(dialog, by, 0, nullptr, nullptr);
    else
      win32::ScrollWindow(dialog, 0, by, nullptr, nullptr);
  }
  // Paint messages wait until the queue is otherwise empty, so during a drag the window is updated
  // at once to keep up with the thumb.
  if (code == win32::SB_THUMBTRACK) win32::UpdateWindow(dialog);
}

void paint(win32::HWND dialog, const HintWindow& w, HintSet& set) {
  win32::PAINTSTRUCT ps;
  const win32::HDC dc = win32::BeginPaint(dialog, &ps);
  // The owner may have selected another page through GetHintDC since the last paint.
  select_page(set, set.current);
  const win32::BITMAP& page = set.descriptions[static_cast<std::size_t>(set.current)];
  const int x0 = win32::GetScrollPos(dialog, win32::SB_HORZ) * w.unit_width + ps.rcPaint.left;
  const int y0 = win32::GetScrollPos(dialog, win32::SB_VERT) * w.unit_height + ps.rcPaint.top;
  // The copy ends at the page's edge. At position 44 with unit 16 the origin is 704, so a page of
  // 1000 pixels has 296 left to fill a 300-pixel area.
  const int width = std::min<int>(ps.rcPaint.right - ps.rcPaint.left, page.bmWidth - x0);
  const int height = std::min<int>(ps.rcPaint.bottom - ps.rcPaint.top, page.bmHeight - y0);
  if (width > 0 && height > 0)
    win32::BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, width, height, set.memory, x0, y0,
                  win32::SRCCOPY);
  win32::EndPaint(dialog, &ps);
}

}  // namespace

std::int32_t StartHints(win32::HWND owner, std::int32_t pages, std::int32_t width,
                        std::int32_t height) {
  HintTable& t = table();
  if (pages <= 0 || width <= 0 || height <= 0) return 0;
  // While sets exist, only a window that already owns one may start another. Other owners get 0
  // until the table is empty again.
  if (!t.sets.empty() && std::none_of(t.sets.begin(), t.sets.end(),
                                      [&](const HintSet& s) { return s.owner == owner; }))
    return 0;
  HintSet set;
  set.owner = owner;
  set.pages = pages;
  const win32::HDC owner_dc = win32::GetDC(owner);
  set.memory = win32::CreateCompatibleDC(owner_dc);
  bool ok = set.memory != nullptr;
  const win32::RECT all{0, 0, width, height};
  for (std::int32_t i = 0; ok && i < pages; ++i) {
    // The bitmap is made from the window's DC because a new memory DC holds a monochrome bitmap,
    // and one compatible with that would be monochrome too.
    const win32::HBITMAP bitmap = win32::CreateCompatibleBitmap(owner_dc, width, height);
    if (bitmap == nullptr) {
      ok = false;
      break;
    }
    set.bitmaps.push_back(bitmap);
    win32::BITMAP description;
    win32::GetObject(bitmap, sizeof description, &description);
    set.descriptions.push_back(description);
    // A new bitmap has undefined content, so each page is filled with white. Putting the previous
    // object back each time leaves the DC in its initial state, which select_page later saves as
    // the original.
    const win32::HGDIOBJ previous = win32::SelectObject(set.memory, bitmap);
    win32::FillRect(set.memory, &all,
                    reinterpret_cast<win32::HBRUSH>(win32::GetStockObject(win32::WHITE_BRUSH)));
    win32::SelectObject(set.memory, previous);
  }
  win32::ReleaseDC(owner, owner_dc);
  // The window DC is already released at this point, so a failure part way only has to free the
  // bitmaps made so far and the memory DC.
  if (!ok) {
    free_set(set);
    return 0;
  }
  // Numbers run from 1 to 65535 and then start over at 1. They have to fit in 16 bits because
  // ShowHints passes them in the low word of the dialog parameter, and 0 is kept for failure.
  set.number = t.last_number >= 65535 ? 1 : t.last_number + 1;
  t.last_number = set.number;
  t.sets.push_back(std::move(set));
  return t.sets.back().number;
}

// The page's bitmap stays selected until ReleaseHintDC or the next selection. The DC belongs to
// the set, so callers must not delete it.
win32::HDC GetHintDC(std::int32_t number, std::int32_t page) {
  HintSet* set = by_number(number);
  if (set == nullptr || page < 0 || page >= set->pages) return nullptr;
  select_page(*set, page);
  return set->memory;
}

void ReleaseHintDC(std::int32_t number) {
  if (HintSet* set = by_number(number)) restore_bitmap(*set);
}

std::int32_t ShowHints(std::int32_t number, std::int32_t first_page, std::int32_t modal) {
  HintSet* set = by_number(number);
  if (set == nullptr) return 0;
  // A dialog that is still open is closed first, with a sent message so that it is handled before
  // the call returns.
  if (set->dialog != nullptr && win32::IsWindow(set->dialog))
    win32::SendMessage(set->dialog, win32::WM_COMMAND, kCloseHints, 0);
  // Set only after the old dialog is closed, because close_hint_dialog uses the old value to
  // choose how to end that window.
  set->modal = modal != 0;
  const win32::LPARAM param =
      win32::MAKELPARAM(static_cast<win32::WORD>(number), static_cast<win32::WORD>(first_page));
  if (modal != 0) {
    // This call returns only when the dialog has ended, and -1 means that it could not be created.
    const win32::INT_PTR result =
        win32::DialogBoxParam(ledger_instance(), "HINTBOX", set->owner, HintCmd, param);
    return result == -1 ? 0 : 1;
  }
  const win32::HWND dialog =
      win32::CreateDialogParam(ledger_instance(), "HINTBOX", set->owner, HintCmd, param);
  if (dialog != nullptr) win32::ShowWindow(dialog, win32::SW_SHOW);
  return 1;
}

void EndHints(std::int32_t number) {
  HintSet* set = by_number(number);
  if (set == nullptr) return;
  // The dialog has to close before the bitmaps are freed, or a late paint would draw from deleted
  // objects.
  if (set->dialog != nullptr && win32::IsWindow(set->dialog))
    win32::SendMessage(set->dialog, win32::WM_COMMAND, kCloseHints, 0);
  // Closing a window can run other code that changes the table, so the earlier pointer may no
  // longer hold and the set is looked up again.
  set = by_number(number);
  if (set == nullptr) return;
  free_set(*set);
  auto& sets = table().sets;
  sets.erase(std::remove_if(sets.begin(), sets.end(),
                            [&](const HintSet& s) { return s.number == number; }),
             sets.end());
}

win32::INT_PTR HintCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                       win32::LPARAM lParam) {
  if (msg == win32::WM_INITDIALOG) {
    HintSet* set = by_number(win32::LOWORD(static_cast<std::uintptr_t>(lParam)));
    if (set == nullptr) return win32::FALSE;
    // The cast to a signed 16-bit value lets a negative first page survive its trip through the
    // high word.
    std::int32_t page =
        static_cast<win32::SHORT>(win32::HIWORD(static_cast<std::uintptr_t>(lParam)));
    window_data_create(dialog, sizeof(HintWindow));
    HintWindow* w = window_data<HintWindow>(dialog);
    // The page is passed by address and may come back changed, so it is stored as current only
    // after this call.
    set->menu = hint_menu_at_open(set->pages, &page);
    set->dialog = dialog;
    set->current = page;
    apply_menu(dialog, set->menu);
    select_page(*set, page);
    win32::RECT client;
    win32::GetClientRect(dialog, &client);
    w->client_width = client.right - client.left;
    w->client_height = client.bottom - client.top;
    const win32::HDC dc = win32::GetDC(dialog);
    // The scroll unit comes from the height of the dialog's own font, so that font must be in the
    // DC while it is measured and out again before the DC is released.
    const auto font = win32::SendMessage(dialog, win32::WM_GETFONT, 0, 0);
    const win32::HGDIOBJ old =
        font != 0 ? win32::SelectObject(dc, reinterpret_cast<win32::HGDIOBJ>(font)) : nullptr;
    win32::TEXTMETRIC tm;
    win32::GetTextMetrics(dc, &tm);
    if (old != nullptr) win32::SelectObject(dc, old);
    win32::ReleaseDC(dialog, dc);
    // The minimum of 1 keeps the unit usable as a divisor and a scroll distance.
    w->unit_width = w->unit_height = std::max<int>(1, tm.tmHeight);
    compute(*w, *set);
    set_bars(dialog, *w, true);
    win32::InvalidateRect(dialog, nullptr, win32::TRUE);
    // Set last: changing the scroll ranges can itself cause WM_SIZE, which is ignored while ready
    // is 0.
    w->ready = 1;
    window_data_unlock(dialog);
    window_data_unlock(dialog);
    return win32::TRUE;
  }
  HintSet* set = by_dialog(dialog);
  HintWindow* w = window_data<HintWindow>(dialog);
  window_data_unlock(dialog);
  switch (msg) {
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      // With no set attached the dialog can still be closed, while other commands are swallowed.
      if (set == nullptr || w == nullptr) {
        if (id == kCloseHints || id == kDoneHint || id == win32::IDCANCEL)
          close_hint_dialog(dialog, nullptr);
        return win32::TRUE;
      }
      if (id == kPrevHint || id == kNextHint || id == kAnswerHint) {
        // The current page is updated through the pointer, so the scroll limits must be computed
        // after this call.
        set->menu = hint_menu_after(set->pages, id, &set->current, set->menu);
        apply_menu(dialog, set->menu);
        compute(*w, *set);
        set_bars(dialog, *w, true);
        win32::InvalidateRect(dialog, nullptr, win32::TRUE);
        return win32::TRUE;
      }
      if (id == kDoneHint || id == win32::IDCANCEL) {
        // Posted, not sent, so the owner handles the notice after this handler is through. The
        // owner is read before the dialog is detached from its set.
        win32::PostMessage(set->owner, win32::WM_COMMAND, kHintsDoneCommand, 0);
        close_hint_dialog(dialog, set);
        return win32::TRUE;
      }
      // The close command used by ShowHints and EndHints; unlike Done, it sends the owner no
      // notice.
      if (id == kCloseHints) {
        close_hint_dialog(dialog, set);
        return win32::TRUE;
      }
      return win32::FALSE;
    }
    case win32::WM_SIZE: {
      if (set == nullptr || w == nullptr || w->ready == 0) return win32::FALSE;
      const int width = win32::LOWORD(static_cast<std::uintptr_t>(lParam));
      const int height = win32::HIWORD(static_cast<std::uintptr_t>(lParam));
      // A larger window can shorten the scroll range and move the origin. With a 1000-pixel page
      // and unit 16, widening from 300 to 600 lowers the limit from 44 to 25, so position 40
      // becomes 25 and the whole picture must be redrawn.
      const bool grew = width > w->client_width || height > w->client_height;
      w->client_width = width;
      w->client_height = height;
      compute(*w, *set);
      win32::SetScrollPos(dialog, win32::SB_HORZ,
                          std::min(win32::GetScrollPos(dialog, win32::SB_HORZ), w->hmax),
                          win32::FALSE);
      win32::SetScrollPos(dialog, win32::SB_VERT,
                          std::min(win32::GetScrollPos(dialog, win32::SB_VERT), w->vmax),
                          win32::FALSE);
      set_bars(dialog, *w, false);
      if (grew) win32::InvalidateRect(dialog, nullptr, win32::TRUE);
      return win32::TRUE;
    }
    case win32::WM_HSCROLL:
    case win32::WM_VSCROLL:
      // A nonzero lParam means the message came from a scroll bar control and not from the
      // window's own bars.
      if (w == nullptr || lParam != 0) return win32::FALSE;
      scroll(dialog, *w, msg == win32::WM_HSCROLL ? win32::SB_HORZ : win32::SB_VERT,
             win32::LOWORD(wParam), static_cast<win32::SHORT>(win32::HIWORD(wParam)));
      return win32::TRUE;
    case win32::WM_PAINT:
      if (set == nullptr || w == nullptr) return win32::FALSE;
      paint(dialog, *w, *set);
      return win32::TRUE;
    case win32::WM_NCLBUTTONDOWN:
    case win32::WM_NCLBUTTONUP:
    case win32::WM_NCLBUTTONDBLCLK:
      // Returning TRUE keeps the default handling from seeing a click on a grayed menu bar item;
      // other clicks go through as usual.
      if (static_cast<win32::LRESULT>(wParam) == win32::HTMENU &&
          GrayedItemAtPos(dialog, static_cast<std::int16_t>(win32::GET_X_LPARAM(lParam)),
                          static_cast<std::int16_t>(win32::GET_Y_LPARAM(lParam))) != 0)
        return win32::TRUE;
      return win32::FALSE;
    // Also covers a window destroyed without a close command, for instance together with its
    // owner. The set and its pages outlive the dialog and wait for EndHints.
    case win32::WM_DESTROY:
    case win32::WM_NCDESTROY:
      if (set != nullptr) {
        restore_bitmap(*set);
        set->dialog = nullptr;
      }
      window_data_destroy(dialog);
      return win32::FALSE;
    default:
      return win32::FALSE;
  }
}

// Rebuilds the menu bar's layout from window metrics and text widths, then lets grayed_item_at
// match the point against it. A window without a menu gives 0.
std::int32_t GrayedItemAtPos(win32::HWND window, std::int16_t x, std::int16_t y) {
  const win32::HMENU menu = win32::GetMenu(window);
  if (menu == nullptr) return 0;
  win32::WINDOWPLACEMENT placement;
  win32::GetWindowPlacement(window, &placement);
  const win32::RECT& normal = placement.rcNormalPosition;
  const auto style = static_cast<win32::DWORD>(win32::GetWindowLong(window, win32::GWL_STYLE));
  int frame = win32::GetSystemMetrics(win32::SM_CXBORDER);
  if ((style & win32::WS_THICKFRAME) != 0) frame = win32::GetSystemMetrics(win32::SM_CXFRAME);
  // WS_CAPTION consists of two bits, one of them WS_DLGFRAME, so the full mask must be compared to
  // tell a captioned window from one with just a dialog frame.
  if ((style & win32::WS_DLGFRAME) != 0 && (style & win32::WS_CAPTION) != win32::WS_CAPTION)
    frame = win32::GetSystemMetrics(win32::SM_CXDLGFRAME);
  const int bar = win32::GetSystemMetrics(win32::SM_CYMENU);
  const int caption = (style & win32::WS_CAPTION) == win32::WS_CAPTION
                          ? win32::GetSystemMetrics(win32::SM_CYCAPTION)
                          : 0;
  std::vector<MenuBarItem> items;
  const win32::HDC dc = win32::GetWindowDC(window);
  for (int i = 0, n = win32::GetMenuItemCount(menu); i < n; ++i) {
    char text[128] = {};
    win32::GetMenuString(menu, static_cast<win32::UINT>(i), text, sizeof text,
                         win32::MF_BYPOSITION);
    std::string plain;
    for (const char* p = text; *p != '\0'; ++p)
      if (*p != '&') plain += *p;
    win32::SIZE extent;
    win32::GetTextExtentPoint32(dc, plain.c_str(), static_cast<int>(plain.size()), &extent);
    const win32::UINT state =
        win32::GetMenuState(menu, static_cast<win32::UINT>(i), win32::MF_BYPOSITION);
    // A text 40 pixels wide gives an item 57 wide.
    items.push_back({static_cast<int>(extent.cx) + 17, (state & win32::MF_GRAYED) != 0});
  }
  win32::ReleaseDC(window, dc);
  return grayed_item_at(items, normal.left + frame, normal.top + bar + caption,
                        normal.right - frame, bar, x, y);
}

// Null stands both for an unknown number and for a set whose dialog is not open.
win32::HWND hint_dialog(std::int32_t number) {
  const HintSet* set = by_number(number);
  return set != nullptr ? set->dialog : nullptr;
}

// Returns -1 for an unknown number, since 0 is a valid page.
std::int32_t hint_current_page(std::int32_t number) {
  const HintSet* set = by_number(number);
  return set != nullptr ? set->current : -1;
}

std::int32_t hint_set_count() { return static_cast<std::int32_t>(table().sets.size()); }

// Takes the number before the wanted one: after a call with 41 the next set gets 42, and after
// 65535 it gets 1.
void set_next_hint_number(std::int32_t previous) { table().last_number = previous; }

}  // namespace ledger
