// Static controls: texts, frames and rectangles painted by the layer, in the
// colours the parent gives with WM_CTLCOLORSTATIC.
#include "platform/win/src/controls.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/procs.h"

namespace win32::detail {

// Paints static texts, filled rectangles and frames, and answers the few other messages such a
// control needs. WM_PAINT is the main path: the window's font goes into the DC, a frame first
// copies the parent's picture, the parent is asked for a brush, and the style type then picks what
// is drawn. A change of font or of the enabled state only invalidates, so the drawing itself stays
// in that one path. The parent hears of clicks as WM_COMMAND only when the style has SS_NOTIFY.
// Other messages go on to DefWindowProc.
LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  const DWORD type = w->style & SS_TYPEMASK;
  switch (msg) {
    case WM_ERASEBKGND:
      // Reports the ground as erased without drawing, since WM_PAINT fills or copies it itself.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      HFONT old = nullptr;
      if (w->font != nullptr)
        old = static_cast<HFONT>(static_cast<HFONT__*>(SelectObject(dc, w->font)));
      // A frame is drawn over its parent: its inside shows the parent's
      // picture, and what the parent draws there when asked for the colours.
      const bool frame = isFrameStatic(w->style);
      if (frame && w->parent != nullptr) {
        POINT at{0, 0};
        // Turns the control's own corner into the parent's client coordinates: a frame placed at
        // 20, 30 reads the parent's picture from 20, 30 on.
        MapWindowPoints(hwnd, w->parent, &at, 1);
        HDC under = GetDC(w->parent);
        // This copy must come before WM_CTLCOLORSTATIC is sent, or it would cover what the parent
        // draws into the DC while answering.
        copyGround(dc, QRect(0, 0, r.right, r.bottom), under, QPoint(at.x, at.y));
        ReleaseDC(w->parent, under);
      }
      HBRUSH brush = nullptr;
      if (w->parent != nullptr)
        brush = reinterpret_cast<HBRUSH>(send(w->parent, WM_CTLCOLORSTATIC,
                                              reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(hwnd)));
      if (brush == nullptr) brush = GetSysColorBrush(COLOR_BTNFACE);
      // The parent's handler may have destroyed this control, so the handle is looked up again
      // before the style, text or state is read.
      w = find(hwnd);
      if (w == nullptr) {
        EndPaint(hwnd, &ps);
        return 0;
      }
      switch (type) {
        case SS_BLACKRECT:
          FillRect(dc, &r,
                   static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(BLACK_BRUSH))));
          break;
        case SS_GRAYRECT:
          FillRect(dc, &r, static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(GRAY_BRUSH))));
          break;
        case SS_WHITERECT:
          FillRect(dc, &r,
                   static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(WHITE_BRUSH))));
          break;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDFRAME: {
          // FrameRect draws just the outline, so the ground copied above stays visible inside. The
          // etched frame shares the gray brush with SS_GRAYFRAME.
          const int stock = type == SS_BLACKFRAME   ? BLACK_BRUSH
                            : type == SS_WHITEFRAME ? WHITE_BRUSH
                                                    : GRAY_BRUSH;
          FrameRect(dc, &r, static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(stock))));
          break;
        }
        case SS_ICON:
        case SS_BITMAP:
          FillRect(dc, &r, brush);
          break;
        default: {
          FillRect(dc, &r, brush);
          UINT format = DT_EXPANDTABS;
          if ((w->style & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
          switch (type) {
            case SS_CENTER:
              format |= DT_CENTER | DT_WORDBREAK;
              break;
            case SS_RIGHT:
              format |= DT_RIGHT | DT_WORDBREAK;
              break;
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP:
              format |= DT_LEFT | DT_SINGLELINE;
              break;
            default:
              format |= DT_LEFT | DT_WORDBREAK;
              break;
          }
          // Set after the parent has answered, so a disabled text turns gray even when the parent
          // chose a text colour of its own.
          if (!w->enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
          DrawText(dc, w->text.c_str(), -1, &r, format);
          break;
        }
      }
      if (old != nullptr) SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    // Without SS_NOTIFY the control lets the mouse through to the window beneath it, so a label
    // does not swallow clicks.
    case WM_NCHITTEST:
      return (w->style & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
      if ((w->style & SS_NOTIFY) != 0 && w->parent != nullptr)
        send(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), STN_CLICKED),
             reinterpret_cast<LPARAM>(hwnd));
      return 0;
    case WM_LBUTTONDBLCLK:
      if ((w->style & SS_NOTIFY) != 0 && w->parent != nullptr)
        send(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), STN_DBLCLK),
             reinterpret_cast<LPARAM>(hwnd));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace win32::detail
