// The default window procedure.
#include <QWidget>
#include <cstring>

#include "platform/base/text.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/input.h"
#include "platform/win/src/resources_impl.h"
#include "platform/win/src/state.h"

namespace win32::detail {

// Default colours of a control colour message.
LRESULT defaultControlColor(UINT msg, HDC dc) {
  // Edits and list boxes take the window colours, the other controls the button face. The
  // background colour and the returned brush must match, or text would stand on a differently
  // coloured box.
  const bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
}

// Relies on the colour messages having consecutive numbers, with these two as the ends of the
// range.
bool isColorMessage(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }

}  // namespace win32::detail

namespace win32 {
using namespace detail;

// Handles what a window procedure passes on. Work on Qt-backed controls is forwarded to their
// widgets, while painted windows are served from the Window record and its class.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  if (isColorMessage(msg)) return defaultControlColor(msg, reinterpret_cast<HDC>(wParam));
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      // The stored text is updated first, since the title and the control's text are then set from
      // it. A null pointer counts as empty text.
      w->text = text != nullptr ? text : "";
      if (w->frame && w->frame->isWindow())
        w->frame->setWindowTitle(toQt(w->text));
      else if (w->frame)
        w->frame->update();
      if (w->kind != Kind::Painted)
        setControlText(*w);
      else if (w->cls->name == "STATIC")
        invalidateAll(*w, true);
      return TRUE;
    }
    case WM_GETTEXT: {
      // The user types into the Qt widget, not into w->text, so the stored copy is refreshed
      // before it is read. WM_GETTEXTLENGTH does the same, so that a length asked for first fits
      // the text fetched next.
      if (w->kind == Kind::Edit || w->kind == Kind::ComboBox)
        w->text = fromQt(controlWidgetText(*w), w->font);
      char* out = reinterpret_cast<char*>(lParam);
      if (out == nullptr || wParam == 0) return 0;
      return static_cast<LRESULT>(platform::text::copyBounded(out, wParam, w->text));
    }
    case WM_GETTEXTLENGTH:
      if (w->kind == Kind::Edit || w->kind == Kind::ComboBox)
        w->text = fromQt(controlWidgetText(*w), w->font);
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT: {
      // Nothing is drawn, but BeginPaint validates the region and sends WM_ERASEBKGND if an erase
      // is pending, so the window still gets its background.
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      if (w->kind != Kind::Painted) return 1;
      HBRUSH brush = w->cls->wc.hbrBackground;
      // Without a class brush nothing is erased, and the 0 makes BeginPaint set fErase for the
      // program.
      if (brush == nullptr) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      return 1;
    }
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      if (w->kind != Kind::Painted) applyFont(*w);
      // The low word of lParam is the sender's redraw flag; without it the new font shows at the
      // next repaint.
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case WM_SYSCOMMAND:
      // The low four bits of a system command are reserved for the system, so they are masked off
      // before comparing: 0xF063 is treated as 0xF060, SC_CLOSE.
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          send(hwnd, WM_CLOSE, 0, 0);
          break;
        case SC_MINIMIZE:
          ShowWindow(hwnd, SW_MINIMIZE);
          break;
        case SC_MAXIMIZE:
          ShowWindow(hwnd, SW_MAXIMIZE);
          break;
        case SC_RESTORE:
          ShowWindow(hwnd, SW_RESTORE);
          break;
        case SC_KEYMENU:
          // Alt+Space: the system menu.
          if (lParam == ' ') showSystemMenu(hwnd);
          break;
        default:
          break;
      }
      return 0;
    case WM_SYSCHAR:
      // Alt+Space asks the top-level window that holds the focus for its
      // system menu.
      if (wParam == ' ') {
        const HWND top = topLevelOf(hwnd);
        if (Window* t = find(top); t != nullptr && (t->style & WS_SYSMENU) != 0) {
          send(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
          return 0;
        }
      }
      // A system character types nothing into a control.
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
      // Keys reach a Qt-backed control's widget only from here, after the control's window
      // procedure has passed them on; a procedure that keeps a key back thus stops it from taking
      // effect.
      if (w->kind != Kind::Painted) deliverDefaultInput(*w, msg, wParam, lParam);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_MOUSEACTIVATE:
      return 1;
    case WM_SETCURSOR:
      return FALSE;
    case WM_SETREDRAW:
      // While this is off, needsPaint answers false but invalid areas go on collecting. Switching
      // it on wakes the loop so that they get painted.
      w->redraw = wParam != 0;
      if (w->frame && w->kind != Kind::Painted) w->frame->setUpdatesEnabled(w->redraw);
      if (w->redraw) wake();
      return 0;
    case WM_MOUSEWHEEL:
      // An unhandled wheel message climbs from child to parent until a procedure handles it or a
      // window that is not a child is reached.
      if ((w->style & WS_CHILD) != 0 && w->parent != nullptr)
        return send(w->parent, msg, wParam, lParam);
      return 0;
    case WM_CANCELMODE:
      ReleaseCapture();
      return 0;
    case WM_ACTIVATE:
      // An activated top-level window takes the focus unless one of its
      // children already has it.
      if (LOWORD(wParam) != WA_INACTIVE && (w->style & WS_CHILD) == 0 && !w->isDialog) {
        const HWND focus = GetFocus();
        if (focus == nullptr || topLevelOf(focus) != hwnd) focusWindow(hwnd, false);
      }
      return 0;
    case WM_GETMINMAXINFO:
    case WM_SHOWWINDOW:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_NCDESTROY:
    case WM_DESTROY:
    default:
      return 0;
  }
}

}  // namespace win32
