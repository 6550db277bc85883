// Window placement, visibility, enable state, activation, scroll bars of
// windows and system values.
#include "platform/gui/placement.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>

#include "platform/gui/application.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/palette.h"
#include "platform/gui/screen.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/foreign.h"
#include "platform/win/src/input.h"
#include "platform/win/src/state.h"
#include "platform/win/src/widgets.h"

namespace win32::detail {
namespace {

// A fixed value that stands for the whole screen. The rectangle and point functions below compare
// against it, since its geometry comes from the screen and not from a Window.
const HWND kDesktop = reinterpret_cast<HWND>(std::uintptr_t{0x10});

// Width of the border that layoutFrame leaves inside a painted child's own widget. Top-level
// windows get 0 here, as their decoration lies outside the widget and is measured in
// applyGeometry. The tests run from the thickest style down, so a child with both WS_THICKFRAME
// and WS_BORDER gets 4, not 1.
int frameBorder(const Window& w) {
  if ((w.style & WS_CHILD) == 0 || w.kind != Kind::Painted) return 0;
  if ((w.style & WS_THICKFRAME) != 0) return GetSystemMetrics(SM_CXFRAME);
  if ((w.style & WS_DLGFRAME) != 0 || (w.exStyle & WS_EX_DLGMODALFRAME) != 0)
    return GetSystemMetrics(SM_CXDLGFRAME);
  if ((w.style & WS_BORDER) != 0) return 1;
  if ((w.exStyle & WS_EX_CLIENTEDGE) != 0) return 2;
  return 0;
}

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the test compares against the
// whole mask. A child with just WS_BORDER would otherwise be given a caption.
int frameCaption(const Window& w) {
  if ((w.style & WS_CHILD) == 0 || w.kind != Kind::Painted) return 0;
  return (w.style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

// Outer rectangle in screen coordinates. A top-level window is measured with its decoration, a
// child as its widget mapped to the screen. Without a frame widget the result is an empty
// rectangle at 0,0.
QRect screenRectOf(const Window& w) {
  if (!w.frame) return {};
  if (w.frame->isWindow()) {
    const QRect g = w.frame->frameGeometry();
    return g;
  }
  return QRect(w.frame->mapToGlobal(QPoint(0, 0)), w.frame->size());
}

// RECT's right and bottom are exclusive, while QRect::right() is left + width - 1. Left 10 and
// width 5 must give right 15, where QRect::right() would give 14.
RECT toRect(const QRect& r) {
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A scroll bar control keeps its state in vscroll whichever way it lies. The result is null for
// SB_CTL on another kind of window and for an unknown bar, so callers check it before use.
ScrollState* scrollState(Window& w, int bar) {
  if (bar == SB_CTL) return w.kind == Kind::ScrollBar ? &w.vscroll : nullptr;
  if (bar == SB_HORZ) return &w.hscroll;
  if (bar == SB_VERT) return &w.vscroll;
  return nullptr;
}

// Highest position the thumb can take, with the last page still filled. Range 0 to 99 with page 10
// gives 90; page 0 or 1 gives 99. The result never falls below min, which the std::clamp calls
// below need.
int maxPosition(const ScrollState& s) {
  const int page = s.page > 0 ? static_cast<int>(s.page) - 1 : 0;
  return std::max(s.min, s.max - page);
}

// Copies the layer's scroll state into the Qt bar, with signals blocked so that a change made by
// the program isn't reported as a scroll by the user. The range goes in before the value, because
// Qt clamps a value to the range in force. Without a page the step is a tenth of the span, at
// least 1: a span of 50 steps by 5.
void syncBarWidget(QScrollBar* qb, const ScrollState& st) {
  if (qb == nullptr) return;
  const QSignalBlocker block(qb);
  qb->setRange(st.min, maxPosition(st));
  const int span = std::max(1, st.max - st.min);
  qb->setPageStep(st.page > 0 ? static_cast<int>(st.page) : std::max(1, span / 10));
  qb->setSingleStep(1);
  qb->setValue(st.pos);
  qb->setEnabled(st.enabled);
}

}  // namespace

HWND desktopHandle() { return kDesktop; }

// Brings a widget to the front; the offscreen platform has no stacking of
// top-level windows, so there only children are restacked.
void raiseWidget(QWidget* widget) {
  if (widget == nullptr) return;
  if (widget->isWindow() && platform::gui::isOffscreen()) return;
  widget->raise();
}

QSize clientSize(const Window& w) {
  if (!w.client) return {0, 0};
  return w.client->size();
}

// Gives a painted window the picture it draws on, at least 1 by 1 pixel, and keeps it large enough
// for the client area. Other kinds of window have none. A new canvas starts white with the whole
// client marked invalid.
void ensureCanvas(Window& w) {
  if (w.kind != Kind::Painted || !w.client) return;
  const QSize s = w.client->size();
  if (!w.canvas) {
    w.canvas = std::make_unique<platform::gui::Canvas>(std::max(1, s.width()),
                                                       std::max(1, s.height()), Qt::white);
    // The listener holds a QPointer and not the Window, so a change reported after the client
    // widget has been deleted does nothing.
    QPointer<QWidget> client = w.client;
    platform::gui::noteSurfaceShownBy(w.canvas.get(), w.client);
    w.canvas->setChangeListener([client](const QRect& area) {
      if (client) client->update(area);
    });
    invalidateAll(w, true);
    return;
  }
  // The picture grows with the window and never shrinks, so a drawing
  // survives the window being made smaller and larger again. One nothing has
  // been drawn on has no drawing to keep: it takes the window's size, so that
  // a window first made at a default size and then laid out smaller (every
  // dialog) makes its image at the size it is shown.
  const bool keep = !w.canvas->blank();
  // With a drawing on a 400x300 canvas, a client of 200x350 gives 400x350. A blank canvas would
  // become 200x350.
  const int width = std::max(keep ? w.canvas->width() : 1, s.width());
  const int height = std::max(keep ? w.canvas->height() : 1, s.height());
  if (width != w.canvas->width() || height != w.canvas->height()) w.canvas->resize(width, height);
}

// Divides the frame widget from the top down: border, caption, menu bar, then the client with the
// vertical bar at its right and the horizontal bar below it. A 400x300 top-level frame with a 19
// pixel menu and both bars leaves a client of 384x265. It sends no WM_SIZE itself; callers follow
// it with noteClientSize.
void layoutFrame(Window& w) {
  if (w.kind != Kind::Painted || !w.frame || !w.client) return;
  const QSize size = w.frame->size();
  const int border = frameBorder(w);
  int top = border + frameCaption(w);
  const int left = border;
  const int inner = std::max(0, size.width() - 2 * border);
  if (w.menuBar) {
    const int mh = GetSystemMetrics(SM_CYMENU);
    w.menuBar->setGeometry(left, top, inner, mh);
    w.menuBar->show();
    top += mh;
  }
  // One thickness serves both bars, so SM_CXVSCROLL and SM_CYHSCROLL have to stay equal.
  const int sb = GetSystemMetrics(SM_CXVSCROLL);
  const bool v = w.vscroll.shown && w.vbar;
  const bool h = w.hscroll.shown && w.hbar;
  const int clientW = std::max(0, inner - (v ? sb : 0));
  const int clientH = std::max(0, size.height() - top - border - (h ? sb : 0));
  if (w.vbar) {
    w.vbar->setGeometry(left + clientW, top, sb, clientH);
    w.vbar->setVisible(v);
  }
  if (w.hbar) {
    w.hbar->setGeometry(left, top + clientH, clientW, sb);
    w.hbar->setVisible(h);
  }
  w.client->setGeometry(left, top, clientW, clientH);
  w.client->show();
  ensureCanvas(w);
}

// Reports a changed client size once. The handler of WM_SIZE may destroy the window, so a caller
// must look it up again before touching it afterwards.
void noteClientSize(Window& w) {
  const QSize s = clientSize(w);
  if (s == w.lastClientSize) return;
  const QSize old = w.lastClientSize;
  // Stored before anything is sent, so a nested call from the WM_SIZE handler with the same size
  // ends at the comparison above.
  w.lastClientSize = s;
  ensureCanvas(w);
  // Before creation is complete the size is recorded and the canvas fitted, but no message goes
  // out.
  if (!w.created) return;
  const HWND h = w.handle();
  const WPARAM kind = w.minimized ? SIZE_MINIMIZED : (w.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
  if (w.kind == Kind::Painted) {
    const UINT cs = w.cls->wc.style;
    // The whole client is repainted when the class asks for it on resize, for dialogs, and when
    // the old width is negative, as in an unset QSize. Otherwise the pixels already drawn are
    // kept.
    if ((cs & (CS_HREDRAW | CS_VREDRAW)) != 0 || w.isDialog || old.width() < 0) {
      invalidateAll(w, true);
    } else {
      // Just the newly exposed strips are invalidated. Growing from 100x100 to 120x110 marks 20
      // columns at the right and 10 rows at the bottom; shrinking leaves the region empty and
      // marks nothing.
      QRegion fresh(QRect(QPoint(0, 0), s));
      fresh -= QRegion(QRect(QPoint(0, 0), old));
      for (const QRect& r : fresh) invalidate(w, r, true);
    }
  } else if (w.ownerDrawn) {
    invalidateAll(w, true);
  }
  send(h, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(s.width()), static_cast<WORD>(s.height())));
}

// Decoration can appear or change after a window was placed, and then pushes its outer edge past
// the work area. This fits the whole window again and returns true if it had to. Windows that are
// minimized, maximized or not yet placed are left alone.
bool keepWholeWhenFramed(Window& w) {
  if (!w.frame || !w.frame->isWindow() || w.minimized || w.maximized || w.placed.isEmpty())
    return false;
  const QSize decor = w.frame->frameGeometry().size() - w.frame->size();
  // The decoration size last dealt with is remembered, so the geometry change made below doesn't
  // set off another round for the same decoration.
  if (decor == w.placedDecor) return false;
  w.placedDecor = decor;
  const QRect whole = w.frame->frameGeometry();
  const QRect fit = platform::gui::placeInRoom(whole, platform::gui::workArea(w.frame));
  if (fit == whole) return false;
  applyGeometry(w, fit.x(), fit.y(), fit.width(), fit.height(), true, true);
  return true;
}

// Common path for moves and resizes. For a top-level window the values describe the outer
// rectangle on the screen, for a child its widget within the parent. The flags tell which half of
// the values counts. WM_SIZE goes out before WM_MOVE, and either handler may destroy the window,
// so w must not be used after the call without a new lookup.
void applyGeometry(Window& w, int x, int y, int cx, int cy, bool move, bool size) {
  if (!w.frame) return;
  // The static initializer registers the framing callback once per process, at the first
  // placement. The callback finds the Window anew from the widget and acts only if that widget is
  // the window's own frame.
  static const bool watching = [] {
    platform::gui::whenFramed([](QWidget* window) {
      if (const HWND h = handleOf(window); h != nullptr)
        if (Window* framed = find(h); framed != nullptr && framed->frame == window)
          keepWholeWhenFramed(*framed);
    });
    return true;
  }();
  (void)watching;
  cx = std::max(0, cx);
  cy = std::max(0, cy);
  bool moved = false;
  if (w.frame->isWindow()) {
    const QSize decor = w.frame->frameGeometry().size() - w.frame->size();
    // The whole window lies on the screen's work area.
    if (!w.minimized && !w.maximized) {
      // The half that wasn't asked for is filled in from the present geometry, so the fit judges
      // the complete window.
      const QRect asked(move ? QPoint(x, y) : w.frame->pos(),
                        size ? QSize(cx, cy) : w.frame->frameGeometry().size());
      const QRect fit = platform::gui::placeInRoom(asked, platform::gui::workArea(w.frame));
      // Fitting can change a half the caller left alone: a window that is only resized may have to
      // move to stay on the work area. The flag is then switched on so that the correction is
      // applied.
      if (fit.topLeft() != asked.topLeft()) move = true;
      if (fit.size() != asked.size()) size = true;
      x = fit.x();
      y = fit.y();
      cx = fit.width();
      cy = fit.height();
      w.placed = fit;
      w.placedDecor = decor;
    }
    if (move && w.frame->pos() != QPoint(x, y)) {
      w.frame->move(x, y);
      moved = true;
    }
    // QWidget::resize takes the size without decoration, so that is taken off the outer size: 400
    // wide with 8 pixels of decoration resizes the widget to 392.
    if (size) w.frame->resize(std::max(1, cx - decor.width()), std::max(1, cy - decor.height()));
  } else {
    QRect g = w.frame->geometry();
    if (move && g.topLeft() != QPoint(x, y)) {
      g.moveTo(x, y);
      moved = true;
    }
    if (size) g.setSize(QSize(cx, cy));
    w.frame->setGeometry(g);
  }
  layoutFrame(w);
  // The handle is read while w is still valid, as WM_SIZE is sent next and its handler may destroy
  // the window. The lookup by handle afterwards decides whether WM_MOVE can still be sent.
  const HWND h = w.handle();
  noteClientSize(w);
  if (moved && find(h) != nullptr && get(h).created) {
    Window& live = get(h);
    // WM_MOVE carries the client's origin on the screen for a top-level window, and the position
    // within the parent for a child.
    const QPoint at = live.client ? (live.frame->isWindow() ? live.client->mapToGlobal(QPoint(0, 0))
                                                            : live.frame->pos())
                                  : QPoint(x, y);
    // Each coordinate is cut to 16 bits. A negative one survives if the receiver reads it as a
    // signed short: -5 travels as 0xFFFB.
    send(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
  }
}

// Brings the Qt bar, the style bits and the layout in line with the stored scroll state. The bar
// widget is made the first time it is shown and afterwards just hidden, not deleted. A changed
// client size sends WM_SIZE, so the window may be gone on return.
void syncScrollBar(Window& w, int bar) {
  if (w.kind != Kind::Painted || !w.frame) return;
  const bool vertical = bar == SB_VERT;
  ScrollState& st = vertical ? w.vscroll : w.hscroll;
  QPointer<QScrollBar>& qb = vertical ? w.vbar : w.hbar;
  if (st.shown && !qb) {
    qb = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, w.frame);
    qb->setFocusPolicy(Qt::NoFocus);
    connectScrollBar(qb, w.handle(), vertical ? WM_VSCROLL : WM_HSCROLL, nullptr, vertical);
  }
  syncBarWidget(qb, st);
  if (st.shown)
    w.style |= vertical ? WS_VSCROLL : WS_HSCROLL;
  else
    w.style &= ~(vertical ? WS_VSCROLL : WS_HSCROLL);
  const HWND h = w.handle();
  layoutFrame(w);
  if (find(h) != nullptr) noteClientSize(get(h));
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HWND GetDesktopWindow() { return desktopHandle(); }

// Returns whether the window was visible before the call, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
  if (isForeign(hwnd)) {
    const ForeignAction action =
        command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE
            ? ForeignAction::Minimize
        : command == SW_RESTORE || command == SW_SHOWNORMAL ? ForeignAction::Restore
                                                            : ForeignAction::Raise;
    return foreignCommand(hwnd, action) ? TRUE : FALSE;
  }
  Window* w = find(hwnd);
  if (w == nullptr || !w->frame) return FALSE;
  const bool was = (w->style & WS_VISIBLE) != 0;
  if (command == SW_HIDE) {
    if (!was) return FALSE;
    w->style &= ~WS_VISIBLE;
    send(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (Window* live = find(hwnd); live != nullptr && live->frame) live->frame->hide();
    return TRUE;
  }
  w->style |= WS_VISIBLE;
  // WM_SHOWWINDOW is sent only on a real change, after the style bit is set and before the widget
  // is shown. A handler that calls IsWindowVisible thus gets the new state. It may also destroy
  // the window, hence the fresh lookup.
  if (!was) send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  w = find(hwnd);
  if (w == nullptr || !w->frame) return was ? TRUE : FALSE;
  QWidget* f = w->frame;
  const bool top = f->isWindow();
  switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (top)
        f->showMinimized();
      else
        f->show();
      break;
    case SW_SHOWMAXIMIZED:
      if (top) {
        // Fill the screen first: a window manager may refuse to maximize a
        // window it keeps no buttons for (a frameless backdrop is given the
        // tool-bar type under openbox), and a bare X server maximizes none.
        if (QScreen* screen = f->screen(); screen != nullptr)
          f->setGeometry(screen->availableGeometry());
        f->showMaximized();
      } else
        f->show();
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      if (top && (f->isMinimized() || f->isMaximized()))
        f->showNormal();
      else
        f->show();
      break;
    default:
      f->show();
      break;
  }
  if (top && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
      command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE) {
    raiseWidget(f);
    f->activateWindow();
  }
  // The widget can get its real size only on being shown, so a newly visible window is laid out
  // again, and WM_SIZE follows if the client size differs from the last one reported.
  if (!was) {
    if (Window* live = find(hwnd); live != nullptr) {
      layoutFrame(*live);
      noteClientSize(*live);
      if (live->ownerDrawn) invalidateAll(*live, true);
    }
  }
  return was ? TRUE : FALSE;
}

// Goes by the style bits and not by Qt's state. A child counts as visible only if it and each
// window above it, up to the first without WS_CHILD, has WS_VISIBLE. A chain that breaks before
// that gives FALSE.
BOOL IsWindowVisible(HWND hwnd) {
  for (Window* w = find(hwnd); w != nullptr; w = find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
    if ((w->style & WS_CHILD) == 0) return TRUE;
  }
  return FALSE;
}

// Asks Qt for the live state, not the minimized flag in Window that noteClientSize uses. Children
// are never iconic.
BOOL IsIconic(HWND hwnd) {
  Window* w = find(hwnd);
  return w != nullptr && w->frame && w->frame->isWindow() && w->frame->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = find(hwnd);
  return w != nullptr && w->frame && w->frame->isWindow() && w->frame->isMaximized() ? TRUE : FALSE;
}

// Returns TRUE if the window was disabled before, whatever the new state. Asking for the state it
// already has changes nothing and sends no WM_ENABLE.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  const BOOL wasDisabled = w->enabled ? FALSE : TRUE;
  const bool on = enable != FALSE;
  if (w->enabled == on) return wasDisabled;
  w->enabled = on;
  if (on)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // Child windows grey out as Qt draws them; top-level windows keep their
  // look and only stop taking input (the layer's own enable state).
  if ((w->style & WS_CHILD) != 0 && w->frame) w->frame->setEnabled(on);
  if (!on) {
    // A disabled window can't keep the keyboard, so the focus is dropped if it lies on the window
    // or on one of its descendants. This comes before WM_ENABLE, whose handler may then set a new
    // focus.
    const HWND focus = GetFocus();
    if (focus != nullptr && (focus == hwnd || IsChild(hwnd, focus))) focusChanged(nullptr);
  }
  send(hwnd, WM_ENABLE, on ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = find(hwnd);
  return w != nullptr && w->enabled ? TRUE : FALSE;
}

// Activates the top-level window that holds hwnd and returns the one active before, which is why
// that is read first.
HWND SetActiveWindow(HWND hwnd) {
  const HWND old = GetActiveWindow();
  Window* w = find(topLevelOf(hwnd));
  if (w != nullptr && w->frame) {
    raiseWidget(w->frame);
    w->frame->activateWindow();
    const HWND focus = GetFocus();
    // A dialog gets the focus back on the control that last had it, but only if the focus isn't
    // already inside the dialog and that control still exists.
    if (focus == nullptr || topLevelOf(focus) != w->handle()) {
      if (w->isDialog && w->lastFocus != nullptr && IsWindow(w->lastFocus)) SetFocus(w->lastFocus);
    }
  }
  return old;
}

// The window holding the focus is the fallback when Qt has no active window or its active window
// has no handle here.
HWND GetActiveWindow() {
  if (QWidget* a = QApplication::activeWindow(); a != nullptr)
    if (HWND h = handleOf(a); h != nullptr) return topLevelOf(h);
  if (HWND focus = GetFocus(); focus != nullptr) return topLevelOf(focus);
  return nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (isForeign(hwnd)) return foreignCommand(hwnd, ForeignAction::Raise) ? TRUE : FALSE;
  SetActiveWindow(hwnd);
  return IsWindow(hwnd);
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

BOOL BringWindowToTop(HWND hwnd) {
  if (isForeign(hwnd)) return foreignCommand(hwnd, ForeignAction::Raise) ? TRUE : FALSE;
  Window* w = find(hwnd);
  if (w == nullptr || !w->frame) return FALSE;
  raiseWidget(w->frame);
  if (w->frame->isWindow()) w->frame->activateWindow();
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  applyGeometry(*w, x, y, width, height, true, true);
  // The size and move messages may have destroyed the window, so it is looked up again before it
  // is invalidated.
  if (repaint != FALSE && find(hwnd) != nullptr) invalidateAll(get(hwnd), true);
  return TRUE;
}

// Works in a fixed order: geometry, stacking, show or hide, then the frame. Each step can send
// messages that destroy the window, so it is looked up again between them. If it is gone after the
// geometry step, the call still returns TRUE.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  const bool move = (flags & SWP_NOMOVE) == 0;
  const bool size = (flags & SWP_NOSIZE) == 0;
  if (move || size) {
    if (!size) {
      RECT r;
      GetWindowRect(hwnd, &r);
      cx = r.right - r.left;
      cy = r.bottom - r.top;
    }
    applyGeometry(*w, x, y, cx, cy, move, size);
  }
  w = find(hwnd);
  if (w == nullptr) return TRUE;
  if ((flags & SWP_NOZORDER) == 0 && w->frame) {
    if (insertAfter == HWND_BOTTOM)
      w->frame->lower();
    else if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
      if (w->frame->isWindow()) {
        const bool on = insertAfter == HWND_TOPMOST;
        if (on)
          w->exStyle |= WS_EX_TOPMOST;
        else
          w->exStyle &= ~WS_EX_TOPMOST;
        // Qt hides a widget when its window flags change, so one that was visible has to be shown
        // again.
        const bool visible = w->frame->isVisible();
        w->frame->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) w->frame->show();
      }
      raiseWidget(w->frame);
    } else if (insertAfter == HWND_TOP) {
      raiseWidget(w->frame);
    } else if (Window* after = find(insertAfter); after != nullptr && after->frame) {
      // Qt restacks this way among siblings only.
      w->frame->stackUnder(after->frame);
    }
  }
  if ((flags & SWP_SHOWWINDOW) != 0)
    ShowWindow(hwnd, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(hwnd, SW_HIDE);
  // The border and caption are worked out from the style bits at layout time, so a changed style
  // takes effect through the layout that syncScrollBar runs.
  if ((flags & SWP_FRAMECHANGED) != 0)
    if (Window* live = find(hwnd); live != nullptr) {
      syncScrollBar(*live, SB_HORZ);
      syncScrollBar(*live, SB_VERT);
    }
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (rect == nullptr) return FALSE;
  if (hwnd == desktopHandle()) {
    const auto m = platform::gui::screenMetrics();
    *rect = RECT{0, 0, m.widthPixels, m.heightPixels};
    return TRUE;
  }
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  *rect = toRect(screenRectOf(*w));
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (rect == nullptr) return FALSE;
  if (hwnd == desktopHandle()) return GetWindowRect(hwnd, rect);
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  const QSize s = clientSize(*w);
  *rect = RECT{0, 0, s.width(), s.height()};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  Window* w = find(hwnd);
  if (point == nullptr) return FALSE;
  // Client and screen coordinates are the same for the desktop, so the point is already right.
  if (hwnd == desktopHandle()) return TRUE;
  if (w == nullptr || !w->client) return FALSE;
  const QPoint g = w->client->mapToGlobal(QPoint(point->x, point->y));
  point->x = g.x();
  point->y = g.y();
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  Window* w = find(hwnd);
  if (point == nullptr) return FALSE;
  if (hwnd == desktopHandle()) return TRUE;
  if (w == nullptr || !w->client) return FALSE;
  const QPoint c = w->client->mapFromGlobal(QPoint(point->x, point->y));
  point->x = c.x();
  point->y = c.y();
  return TRUE;
}

// Shifts the points by the distance between the two client origins. A null handle stands for the
// screen, as its origin stays 0,0. From a client at 100,50 to one at 30,20 each point moves by
// 70,30, and the result packs 70 into the low word and 30 into the high word.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  if (points == nullptr) return 0;
  POINT origin{0, 0};
  POINT target{0, 0};
  if (from != nullptr) ClientToScreen(from, &origin);
  if (to != nullptr) ClientToScreen(to, &target);
  const int dx = origin.x - target.x;
  const int dy = origin.y - target.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = find(hwnd);
  if (w == nullptr || placement == nullptr) return FALSE;
  placement->flags = 0;
  placement->showCmd =
      IsIconic(hwnd) ? SW_SHOWMINIMIZED : (IsZoomed(hwnd) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  RECT r;
  GetWindowRect(hwnd, &r);
  if (w->frame && w->frame->isWindow())
    r = toRect(w->frame->normalGeometry().isValid() ? w->frame->normalGeometry()
                                                    : w->frame->frameGeometry());
  placement->rcNormalPosition = r;
  return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL hasMenu, DWORD exStyle) {
  if (rect == nullptr) return FALSE;
  if ((style & WS_CHILD) != 0) {
    // The bare Window only carries the styles, so the border and caption come from the same rules
    // layoutFrame applies. Styles without WS_CHILD skip this and grow by the menu height alone.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    const int border = frameBorder(probe);
    const int caption = frameCaption(probe);
    rect->left -= border;
    rect->right += border;
    rect->top -= border + caption;
    rect->bottom += border;
  }
  if (hasMenu != FALSE) rect->top -= GetSystemMetrics(SM_CYMENU);
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL hasMenu) {
  return AdjustWindowRectEx(rect, style, hasMenu, 0);
}

HWND WindowFromPoint(POINT point) {
  QWidget* at = QApplication::widgetAt(QPoint(point.x, point.y));
  return at != nullptr ? handleOf(at) : nullptr;
}

// The point is in the parent's client coordinates. Outside the client the result is null, and
// inside it but over no child it is the parent itself. Where children overlap, the first in the
// children list wins; hidden ones are not skipped.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
  Window* p = find(parent);
  if (p == nullptr) return nullptr;
  const QSize s = clientSize(*p);
  if (point.x < 0 || point.y < 0 || point.x >= s.width() || point.y >= s.height()) return nullptr;
  for (HWND c : p->children) {
    Window* cw = find(c);
    if (cw == nullptr || !cw->frame) continue;
    if (cw->frame->geometry().contains(QPoint(point.x, point.y))) return c;
  }
  return parent;
}

namespace {

// The height of a menu bar: 19 pixels as on a 96-dot screen, or what the menu
// bar's font needs where that is more. On a 120-dot screen the larger text
// does not fit in 19 pixels, and Qt then moves every item of the bar behind
// its extension button, out of the student's sight. Measured once a font size.
int menuBarHeight() {
  constexpr int kDesign = 19;
  // Fonts and widgets need a running QApplication, so before there is one the design height is
  // returned and nothing is remembered.
  if (QApplication::instance() == nullptr) return kDesign;
  static int measuredFor = -1;
  static int height = kDesign;
  const int fontHeight = QFontMetrics(QApplication::font("QMenuBar")).height();
  if (fontHeight != measuredFor) {
    // A throwaway bar with one item is measured. It is kept non-native so that Qt lays it out as a
    // widget with a height of its own.
    QMenuBar probe;
    probe.setNativeMenuBar(false);
    probe.addAction(QStringLiteral("Quit"));
    height = std::max(kDesign, probe.sizeHint().height());
    measuredFor = fontHeight;
  }
  return height;
}

}  // namespace

// Screen sizes come from the real screen and the menu height from the font, while the rest are
// fixed pixel values. frameBorder, frameCaption and layoutFrame use these numbers, so changing one
// also moves client areas. An unknown index gives 0.
int GetSystemMetrics(int index) {
  const auto m = platform::gui::screenMetrics();
  switch (index) {
    case SM_CXSCREEN:
      return m.widthPixels;
    case SM_CYSCREEN:
      return m.heightPixels;
    case SM_CXFULLSCREEN:
      return m.widthPixels;
    case SM_CYFULLSCREEN:
      return m.heightPixels - 18;
    case SM_CXMAXIMIZED:
      return m.widthPixels + 8;
    case SM_CYMAXIMIZED:
      return m.heightPixels + 8;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return 16;
    case SM_CYCAPTION:
      return 18;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CYMENU:
      return menuBarHeight();
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXMIN:
      return 112;
    case SM_CYMIN:
      return 27;
    default:
      return 0;
  }
}

DWORD GetSysColor(int index) {
  const QColor c = platform::gui::systemColor(index);
  return c.isValid() ? platform::gui::valueFromColor(c) : 0;
}

BOOL GetCursorPos(POINT* point) {
  if (point == nullptr) return FALSE;
  const QPoint p = QCursor::pos();
  point->x = p.x();
  point->y = p.y();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
  return TRUE;
}

// Counts milliseconds on the steady clock, so setting the system time doesn't disturb it. The
// value wraps after 2^32 ms, about 49.7 days; unsigned subtraction of two readings still gives the
// right interval across one wrap.
DWORD GetTickCount() {
  using namespace std::chrono;
  return static_cast<DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

BOOL MessageBeep(UINT) {
  QApplication::beep();
  return TRUE;
}

// Returns the old position. The new one is clamped: with range 0 to 99 and page 10, asking for 95
// stores 90.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  ScrollState* st = scrollState(*w, bar);
  if (st == nullptr) return 0;
  const int old = st->pos;
  st->pos = std::clamp(pos, st->min, maxPosition(*st));
  if (bar == SB_CTL)
    syncBarWidget(qobject_cast<QScrollBar*>(w->frame.data()), *st);
  else
    syncBarWidget(bar == SB_VERT ? w->vbar.data() : w->hbar.data(), *st);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  ScrollState* st = scrollState(*w, bar);
  return st != nullptr ? st->pos : 0;
}

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL) {
  Window* w = find(hwnd);
  if (w == nullptr || info == nullptr) return 0;
  ScrollState* st = scrollState(*w, bar);
  if (st == nullptr) return 0;
  if ((info->fMask & SIF_RANGE) != 0) {
    st->min = info->nMin;
    st->max = std::max(info->nMin, info->nMax);
  }
  // The page may cover the range at most, 100 for 0 to 99. The range is taken over first because
  // this limit depends on it.
  if ((info->fMask & SIF_PAGE) != 0)
    st->page = std::min<unsigned>(info->nPage, static_cast<unsigned>(st->max - st->min + 1));
  if ((info->fMask & SIF_POS) != 0) st->pos = info->nPos;
  // Clamped even when no position was given, since a smaller range or larger page can leave the
  // old position out of bounds.
  st->pos = std::clamp(st->pos, st->min, maxPosition(*st));
  if (bar == SB_CTL) {
    syncBarWidget(qobject_cast<QScrollBar*>(w->frame.data()), *st);
    return st->pos;
  }
  // A bar is needed while something lies outside the page. For 0 to 99 a page of 99 still needs
  // one, a page of 100 doesn't. An unneeded bar is hidden, or with SIF_DISABLENOSCROLL stays in
  // view greyed out.
  const bool needed =
      st->max > st->min && (st->page == 0 || static_cast<int>(st->page) <= st->max - st->min);
  if ((info->fMask & SIF_DISABLENOSCROLL) != 0) {
    st->shown = true;
    st->enabled = needed;
  } else {
    st->shown = needed;
    st->enabled = true;
  }
  syncScrollBar(*w, bar);
  return st->pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  Window* w = find(hwnd);
  if (w == nullptr || info == nullptr) return FALSE;
  ScrollState* st = scrollState(*w, bar);
  if (st == nullptr) return FALSE;
  if ((info->fMask & SIF_RANGE) != 0) {
    info->nMin = st->min;
    info->nMax = st->max;
  }
  if ((info->fMask & SIF_PAGE) != 0) info->nPage = st->page;
  if ((info->fMask & SIF_POS) != 0) info->nPos = st->pos;
  if ((info->fMask & SIF_TRACKPOS) != 0) info->nTrackPos = st->trackPos;
  return TRUE;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  ScrollState* st = scrollState(*w, bar);
  if (st == nullptr) return FALSE;
  // The page is cleared so that positions up to maxPos can be reached. The old position is kept,
  // clamped to the new range.
  st->page = 0;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  ScrollState* st = scrollState(*w, bar);
  if (st == nullptr) return FALSE;
  if (minPos != nullptr) *minPos = st->min;
  if (maxPos != nullptr) *maxPos = st->max;
  return TRUE;
}

// Sets visibility directly, whether or not the range needs a bar. A later SetScrollInfo on a
// window's own bar works it out afresh and may reverse it.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  if (bar == SB_CTL) {
    if (w->frame) w->frame->setVisible(show != FALSE);
    return TRUE;
  }
  if (bar == SB_HORZ || bar == SB_BOTH) {
    w->hscroll.shown = show != FALSE;
    syncScrollBar(*w, SB_HORZ);
  }
  // Laying out the horizontal bar may send WM_SIZE, so the window must be found again before the
  // vertical one is touched.
  if ((bar == SB_VERT || bar == SB_BOTH) && find(hwnd) != nullptr) {
    w->vscroll.shown = show != FALSE;
    syncScrollBar(*w, SB_VERT);
  }
  return TRUE;
}

// Zero enables the bar. Any other value greys out the whole bar, as the arrows aren't handled
// singly.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  const bool on = arrows == 0;
  if (bar == static_cast<UINT>(SB_CTL)) {
    if (w->frame) w->frame->setEnabled(on);
    return TRUE;
  }
  if (bar == static_cast<UINT>(SB_HORZ) || bar == static_cast<UINT>(SB_BOTH)) {
    w->hscroll.enabled = on;
    syncBarWidget(w->hbar, w->hscroll);
  }
  if (bar == static_cast<UINT>(SB_VERT) || bar == static_cast<UINT>(SB_BOTH)) {
    w->vscroll.enabled = on;
    syncBarWidget(w->vbar, w->vscroll);
  }
  return TRUE;
}

}  // namespace win32
