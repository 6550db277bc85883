// What the library's dialogs share: the library's resource module, placing
// a dialog on the screen, the light-yellow colouring, the reduced dialog
// font, the simple About procedure, the file-dialog hook, a store of
// per-window data blocks, and message boxes owned by the caller's window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/types.h"

namespace ledger {

// The library's resource module, its dialogs, menus and strings registered
// on first use.
win32::HINSTANCE ledger_instance();

// The dialog background colour (red 255, green 255, blue 204).
inline constexpr win32::COLORREF kDialogColour = 0x00CCFFFF;

// Where CenterDlg puts a dialog of size `dialog`: desktop rectangle, screen
// height, and (mode 1 and 2, with a parent) the parent's window rectangle
// and client height.
win32::POINT center_position(const win32::RECT& desktop, int screen_height, win32::SIZE dialog,
                             const win32::RECT* parent_window, int parent_client_height,
                             std::int32_t mode);
// CenterDlg: non-zero when the window was moved.
std::int32_t CenterDlg(win32::HWND dialog, std::int32_t mode);

// The colour helper: kind 1 list box, 2 dialog, 3 static control.
win32::HBRUSH dialog_colour(int kind, win32::HDC dc, win32::HWND control);
// For a dialog procedure: the brush (as a result) for a WM_CTLCOLOR message,
// or 0 for any other message.
win32::INT_PTR colour_message(win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam);

// The reduced dialog font of a dialog font: bold becomes normal, the height
// value one lower.
win32::LOGFONT reduced_font(const win32::LOGFONT& font);
// Gives every control of the dialog the reduced dialog font (made on first use).
void apply_dialog_font(win32::HWND dialog);
// Frees the brush and the font (the library's unloading).
void release_dialog_resources();

// Per-window data blocks: zero-filled, created at a dialog's initialisation.
void* window_data_create(win32::HWND window, std::size_t size);
void* window_data_get(win32::HWND window);
std::int32_t window_data_unlock(win32::HWND window);
std::int32_t window_data_destroy(win32::HWND window);
template <class T>
T* window_data(win32::HWND window) {
  return static_cast<T*>(window_data_get(window));
}

win32::INT_PTR About(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);
win32::UINT_PTR MyHook(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

// A modal dialog of the library's resources.
win32::INT_PTR ledger_dialog(const char* name, win32::HWND owner, win32::DLGPROC proc,
                             win32::LPARAM param = 0);
win32::INT_PTR ledger_dialog(int id, win32::HWND owner, win32::DLGPROC proc,
                             win32::LPARAM param = 0);
// A message box owned by the caller's window (a null caption gives "Error").
int ledger_message(win32::HWND owner, const char* text, const char* caption, win32::UINT type);

// The text of a dialog's control (at most 63 characters) and the focus on a control.
std::string dialog_item_text(win32::HWND dialog, int id);
void focus_item(win32::HWND dialog, int id);

// A dialog procedure's creation parameter kept in its per-window block: kept
// at initialisation, read at later messages, dropped at destruction.
template <class T>
void keep_dialog_param(win32::HWND dialog, const T& value) {
  window_data_create(dialog, sizeof(T));
  *window_data<T>(dialog) = value;
  window_data_unlock(dialog);
  window_data_unlock(dialog);
}
template <class T>
T dialog_param(win32::HWND dialog) {
  const T* kept = window_data<T>(dialog);
  const T copy = kept != nullptr ? *kept : T{};
  window_data_unlock(dialog);
  return copy;
}

// The procedure of a question dialog: `yes` ends it with 1, `no` (and
// Cancel) with 0; centred (mode 0) and coloured.
win32::INT_PTR question_dialog(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam, int yes, int no);

// The common initialisation of the library's dialogs: centring (mode) and,
// when asked, the reduced font.
void init_ledger_dialog(win32::HWND dialog, std::int32_t mode, bool reduced_font);

// An export's window handle.
inline win32::HWND as_window(void* handle) { return static_cast<win32::HWND>(handle); }

}  // namespace ledger

// Exports a dialog procedure of the library under its C name.
#define LEDGER_DIALOG_PROC(name)                                                               \
  LEDGER_EXPORT LedgerResult name(LedgerHandle dialog, std::uint32_t msg, LedgerWParam wParam, \
                                  LedgerLParam lParam) {                                       \
    return static_cast<LedgerResult>(                                                          \
        ledger::name(ledger::as_window(dialog), msg, wParam, lParam));                         \
  }
