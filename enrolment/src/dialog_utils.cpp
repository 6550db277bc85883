#include "enrolment/src/dialog_utils.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

struct DialogResources {
  win32::HBRUSH brush = nullptr;
  win32::HFONT font = nullptr;
  bool font_tried = false;
};
DialogResources& resources() {
  static DialogResources r;
  return r;
}

win32::HBRUSH dialog_brush() {
  DialogResources& r = resources();
  if (r.brush == nullptr) r.brush = win32::CreateSolidBrush(kDialogColour);
  return r.brush;
}

struct WindowBlock {
  std::vector<unsigned char> bytes;
  int locks = 0;
};
std::map<win32::HWND, WindowBlock>& window_blocks() {
  static std::map<win32::HWND, WindowBlock> blocks;
  return blocks;
}

}  // namespace

win32::HINSTANCE ledger_instance() {
  static win32::HINSTANCE module = [] {
    win32::HINSTANCE m = win32::GetResourceModule("classledger");
    register_ledger_resources(m);
    return m;
  }();
  return module;
}

win32::POINT center_position(const win32::RECT& desktop, int screen_height, win32::SIZE dialog,
                             const win32::RECT* parent_window, int parent_client_height,
                             std::int32_t mode) {
  int offset = 0;
  if (parent_window != nullptr && (mode == 1 || mode == 2)) {
    const win32::RECT& p = *parent_window;
    const int left = p.left < 0 ? -p.left : p.left;
    const int top = p.top < 0 ? -p.top : p.top;
    const bool covers = p.right - left == desktop.right - desktop.left &&
                        p.bottom - top == desktop.bottom - desktop.top;
    if (covers) offset = desktop.bottom - parent_client_height;
    if (mode == 2) offset = dialog.cy / 2;
  }
  win32::POINT at;
  at.x = (desktop.right - dialog.cx) / 2;
  at.y = (desktop.bottom - dialog.cy) / 2 + offset;
  if (mode == 2 && at.y + dialog.cy > screen_height) at.y = screen_height - dialog.cy;
  return at;
}

std::int32_t CenterDlg(win32::HWND dialog, std::int32_t mode) {
  if (!win32::IsWindow(dialog)) return 0;
  win32::RECT desktop, own;
  win32::GetWindowRect(win32::GetDesktopWindow(), &desktop);
  win32::GetWindowRect(dialog, &own);
  const win32::SIZE size{own.right - own.left, own.bottom - own.top};
  const win32::HWND parent = win32::GetParent(dialog);
  win32::RECT parent_rect, parent_client;
  const win32::RECT* parent_window = nullptr;
  int client_height = 0;
  if (parent != nullptr && win32::IsWindow(parent)) {
    win32::GetWindowRect(parent, &parent_rect);
    win32::GetClientRect(parent, &parent_client);
    parent_window = &parent_rect;
    client_height = parent_client.bottom - parent_client.top;
  }
  const win32::POINT at = center_position(desktop, win32::GetSystemMetrics(win32::SM_CYSCREEN),
                                          size, parent_window, client_height, mode);
  return win32::MoveWindow(dialog, at.x, at.y, size.cx, size.cy, win32::TRUE) ? 1 : 0;
}

win32::HBRUSH dialog_colour(int kind, win32::HDC dc, win32::HWND control) {
  win32::HBRUSH brush = dialog_brush();
  if (brush == nullptr) return nullptr;
  if (kind == 1 && (win32::GetWindowLong(control, win32::GWL_STYLE) & 0xF) != 2) return nullptr;
  win32::SetBkColor(dc, kDialogColour);
  win32::SetBkMode(dc, win32::TRANSPARENT);
  win32::SetTextColor(dc, win32::RGB(0, 0, 0));
  return brush;
}

win32::INT_PTR colour_message(win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
  int kind = 0;
  if (msg == win32::WM_CTLCOLORLISTBOX)
    kind = 1;
  else if (msg == win32::WM_CTLCOLORDLG)
    kind = 2;
  else if (msg == win32::WM_CTLCOLORSTATIC)
    kind = 3;
  if (kind == 0) return 0;
  return reinterpret_cast<win32::INT_PTR>(dialog_colour(kind, reinterpret_cast<win32::HDC>(wParam),
                                                        reinterpret_cast<win32::HWND>(lParam)));
}

win32::LOGFONT reduced_font(const win32::LOGFONT& font) {
  win32::LOGFONT out = font;
  if (out.lfWeight == 700) out.lfWeight = 400;
  out.lfHeight -= 1;
  return out;
}

void apply_dialog_font(win32::HWND dialog) {
  DialogResources& r = resources();
  if (r.font == nullptr && !r.font_tried) {
    const auto font =
        reinterpret_cast<win32::HFONT>(win32::SendMessage(dialog, win32::WM_GETFONT, 0, 0));
    if (font == nullptr) return;
    win32::LOGFONT description;
    if (win32::GetObject(font, sizeof description, &description) == 0) return;
    const win32::LOGFONT reduced = reduced_font(description);
    r.font = win32::CreateFontIndirect(&reduced);
    r.font_tried = true;
  }
  if (r.font == nullptr) return;
  for (win32::HWND child = win32::GetWindow(dialog, win32::GW_CHILD); child != nullptr;
       child = win32::GetWindow(child, win32::GW_HWNDNEXT))
    win32::SendMessage(child, win32::WM_SETFONT, reinterpret_cast<win32::WPARAM>(r.font),
                       win32::TRUE);
}

void release_dialog_resources() {
  DialogResources& r = resources();
  if (r.brush != nullptr) win32::DeleteObject(r.brush);
  if (r.font != nullptr) win32::DeleteObject(r.font);
  r = DialogResources{};
}

void* window_data_create(win32::HWND window, std::size_t size) {
  auto& blocks = window_blocks();
  WindowBlock& block = blocks[window];
  block.bytes.assign(std::max<std::size_t>(size, 1), 0);
  block.locks = 1;
  return block.bytes.data();
}

void* window_data_get(win32::HWND window) {
  auto& blocks = window_blocks();
  const auto it = blocks.find(window);
  if (it == blocks.end()) return nullptr;
  ++it->second.locks;
  return it->second.bytes.data();
}

std::int32_t window_data_unlock(win32::HWND window) {
  auto& blocks = window_blocks();
  const auto it = blocks.find(window);
  if (it == blocks.end()) return 0;
  if (it->second.locks > 0) --it->second.locks;
  return 1;
}

std::int32_t window_data_destroy(win32::HWND window) {
  return window_blocks().erase(window) != 0 ? 1 : 0;
}

win32::INT_PTR About(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                     win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      CenterDlg(dialog, 0);
      return win32::TRUE;
    case win32::WM_COMMAND:
      win32::EndDialog(dialog, 1);
      return win32::TRUE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

win32::UINT_PTR MyHook(win32::HWND dialog, win32::UINT msg, win32::WPARAM, win32::LPARAM) {
  if (msg != win32::WM_INITDIALOG) return 0;
  CenterDlg(dialog, 0);
  return 1;
}

win32::INT_PTR ledger_dialog(const char* name, win32::HWND owner, win32::DLGPROC proc,
                             win32::LPARAM param) {
  return win32::DialogBoxParam(ledger_instance(), name, owner, proc, param);
}

win32::INT_PTR ledger_dialog(int id, win32::HWND owner, win32::DLGPROC proc, win32::LPARAM param) {
  return win32::DialogBoxParam(ledger_instance(), win32::MAKEINTRESOURCE(id), owner, proc, param);
}

int ledger_message(win32::HWND owner, const char* text, const char* caption, win32::UINT type) {
  return win32::MessageBox(owner, text, caption, type);
}

std::string dialog_item_text(win32::HWND dialog, int id) {
  char text[64] = {};
  win32::GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

void focus_item(win32::HWND dialog, int id) { win32::SetFocus(win32::GetDlgItem(dialog, id)); }

win32::INT_PTR question_dialog(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam, int yes, int no) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      init_ledger_dialog(dialog, 0, false);
      return win32::TRUE;
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == yes)
        win32::EndDialog(dialog, 1);
      else if (id == no || id == win32::IDCANCEL)
        win32::EndDialog(dialog, 0);
      else
        return win32::FALSE;
      return win32::TRUE;
    }
    default:
      return colour_message(msg, wParam, lParam);
  }
}

void init_ledger_dialog(win32::HWND dialog, std::int32_t mode, bool reduced) {
  if (reduced) apply_dialog_font(dialog);
  CenterDlg(dialog, mode);
}

}  // namespace ledger
