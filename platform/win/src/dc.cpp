// Device contexts, invalid regions and painting.
#include <QPainter>
#include <algorithm>
#include <unordered_set>

#include "platform/gui/screen.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/state.h"

namespace win32::detail {
namespace {

// This is the registry of open device contexts. newDc adds to it, releaseDc removes from it, and
// liveDc looks a handle up by address alone, so a handle that has been released is turned away
// before anything reads through it.
std::unordered_set<const HDC__*>& dcs() {
  // Kept for the whole run, so that what it holds stays reachable at exit.
  static auto* set = new std::unordered_set<const HDC__*>;
  return *set;
}

// Built on first use and then shared. CreateCompatibleDC puts this 1x1 bitmap into each new memory
// DC without setting selectedInto, so several DCs can hold it at once.
HBITMAP stockBitmap() {
  static HBITMAP b = [] {
    HBITMAP made = CreateCompatibleBitmap(nullptr, 1, 1);
    bitmapOf(made)->stock = true;
    bitmapOf(made)->image.fill(Qt::black);
    return made;
  }();
  return b;
}

void initState(DcState& s) {
  s.pen = static_cast<HPEN>(static_cast<HPEN__*>(GetStockObject(BLACK_PEN)));
  s.brush = static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(WHITE_BRUSH)));
  s.font = static_cast<HFONT>(static_cast<HFONT__*>(GetStockObject(SYSTEM_FONT)));
}

// The new DC has its stock pen, brush and font but nothing to draw on yet. The caller must still
// supply what the target needs: a window handle, a scratch image or a selected bitmap.
HDC newDc(HDC__::Target target) {
  auto* dc = new HDC__;
  dc->target = target;
  initState(dc->state);
  dcs().insert(dc);
  return dc;
}

QRect clientRectOf(const Window& w) { return QRect(QPoint(0, 0), clientSize(w)); }

}  // namespace

bool liveDc(HDC dc) { return dc != nullptr && dcs().count(dc) != 0; }

namespace {

// Sets one field of a DC's state and gives the old value (or `none` for a bad DC).
template <typename T>
T exchangeState(HDC dc, T DcState::*field, T value, T none) {
  if (!liveDc(dc)) return none;
  const T old = dc->state.*field;
  dc->state.*field = value;
  return old;
}

}  // namespace

// Finds the pixels behind a DC at the moment of the call. A window DC keeps just the handle, so a
// window destroyed while the DC is open gives null here rather than a dangling pointer. Callers
// must also expect null when no canvas or bitmap exists.
QImage* targetImage(HDC dc) {
  if (!liveDc(dc)) return nullptr;
  switch (dc->target) {
    case HDC__::Target::Window: {
      Window* w = find(dc->hwnd);
      if (w == nullptr) return nullptr;
      ensureCanvas(*w);
      return w->canvas ? &w->canvas->image() : nullptr;
    }
    case HDC__::Target::Memory: {
      BitmapObject* b = bitmapOf(dc->state.bitmap);
      return b != nullptr ? &pixelsOf(*b) : nullptr;
    }
    case HDC__::Target::Scratch:
      return &dc->scratch;
  }
  return nullptr;
}

// Drawing on a window's canvas has to be reported here in device coordinates. Memory and scratch
// targets have no canvas to mark, so the call does nothing for them.
void targetChanged(HDC dc, const QRect& area) {
  if (!liveDc(dc) || dc->target != HDC__::Target::Window) return;
  if (Window* w = find(dc->hwnd); w != nullptr && w->canvas) w->canvas->markChanged(area);
}

// A window's background is erased with one colour before anything else is
// drawn on it (a dialog's is never drawn on at all): taking the colour as the
// picture's back colour shows the same pixels and leaves the image to be made
// only if something is drawn later.
std::optional<QRegion> drawingClip(HDC dc) {
  // Combines the region BeginPaint stored with the clip the program set; both are in device
  // coordinates, so they can be intersected directly. No value means drawing is unrestricted,
  // while an empty region means nothing may be drawn, and callers must keep the two apart.
  std::optional<QRegion> clip = dc->paintClip;
  if (dc->state.clip) clip = clip ? clip->intersected(*dc->state.clip) : *dc->state.clip;
  return clip;
}

// Returns true only when the fill has been fully taken over as the canvas's back colour. On false
// no colour has been set, and the caller still has to fill the pixels itself.
bool fillBlankTarget(HDC dc, const QRect& area, const QColor& color) {
  if (!liveDc(dc) || dc->target != HDC__::Target::Window || !color.isValid() ||
      color.alpha() != 255)
    return false;
  Window* w = find(dc->hwnd);
  if (w == nullptr) return false;
  ensureCanvas(*w);
  platform::gui::Canvas* canvas = w->canvas.get();
  // Once something has been drawn, or a picture exists, changing the back colour would not give
  // the same result as filling over it.
  if (canvas == nullptr || !canvas->blank() || !canvas->picture().isNull()) return false;
  const QRect whole(QPoint(0, 0), canvas->size());
  // The colour applies to the whole canvas, so the filled area must cover all of it after the
  // origin shift, and the clip below must leave no part of it out.
  if (!area.translated(dc->state.viewportOrg - dc->state.windowOrg).contains(whole)) return false;
  const std::optional<QRegion> clip = drawingClip(dc);
  if (clip && !QRegion(whole).subtracted(*clip).isEmpty()) return false;
  canvas->setBackColor(color);
  return true;
}

// Only painted windows get a DC that reaches their canvas. For other kinds, which Qt widgets draw,
// the DC gets a white image of its own, at least 1x1 so that a window of no size still yields a
// valid image; what is drawn there goes away with the DC.
HDC makeWindowDc(HWND hwnd, bool paint) {
  Window* w = find(hwnd);
  HDC dc = nullptr;
  if (w != nullptr && w->kind == Kind::Painted) {
    dc = newDc(HDC__::Target::Window);
  } else {
    dc = newDc(HDC__::Target::Scratch);
    QSize s = w != nullptr ? clientSize(*w) : QSize(1, 1);
    dc->scratch = QImage(std::max(1, s.width()), std::max(1, s.height()), QImage::Format_RGB32);
    dc->scratch.fill(Qt::white);
  }
  dc->hwnd = hwnd;
  dc->paint = paint;
  if (w != nullptr && w->font != nullptr && w->isDialog) dc->state.font = w->font;
  return dc;
}

void releaseDc(HDC dc) {
  if (!liveDc(dc)) return;
  // The bitmap outlives the DC, so its back pointer has to be cleared before the delete. The
  // comparison keeps a bitmap that is recorded as selected into another DC untouched.
  if (BitmapObject* b = bitmapOf(dc->state.bitmap); b != nullptr && b->selectedInto == dc)
    b->selectedInto = nullptr;
  dcs().erase(dc);
  delete dc;
}

// Records the area to repaint and wakes the loop; no painting happens inside this call. Widgets
// that Qt draws are just asked to update, except owner-drawn ones, which also need an invalid
// region because their picture comes from the WM_PAINT path.
void invalidate(Window& w, const QRect& rect, bool erase) {
  if (w.kind != Kind::Painted) {
    if (w.frame) w.frame->update();
    if (!w.ownerDrawn) return;
  }
  const QRect area = rect.intersected(clientRectOf(w));
  // A rectangle wholly outside the client area is dropped, but one that was empty to begin with
  // goes on: it adds no area, yet can still set erasePending.
  if (area.isEmpty() && !rect.isEmpty()) return;
  w.invalid += area;
  if (erase) w.erasePending = true;
  wake();
}

void invalidateAll(Window& w, bool erase) { invalidate(w, clientRectOf(w), erase); }

void validate(Window& w, const QRect* rect) {
  if (rect == nullptr) {
    w.invalid = QRegion();
    w.erasePending = false;
  } else {
    w.invalid -= *rect;
    // The erase request belongs to the whole region, so a partial validation keeps it until
    // nothing invalid is left.
    if (w.invalid.isEmpty()) w.erasePending = false;
  }
  w.internalPaint = false;
}

// With redraw switched off the invalid region is kept but not acted on, so it is still there when
// redraw comes back. An internal paint request counts even when the region is empty.
bool needsPaint(const Window& w) {
  return (w.kind == Kind::Painted || w.ownerDrawn) && w.redraw &&
         (!w.invalid.isEmpty() || w.internalPaint);
}

void paintNow(Window& w) {
  const HWND h = w.handle();
  if (!needsPaint(w) || !IsWindowVisible(h)) return;
  const QRegion before = w.invalid;
  send(h, WM_PAINT, 0, 0);
  // A handler that did not call BeginPaint leaves the region unchanged, and the window would then
  // ask to be painted again and again, so it is validated here. The window is looked up afresh
  // because the handler may have destroyed it.
  if (Window* after = find(h); after != nullptr && after->invalid == before)
    validate(*after, nullptr);
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HDC GetDC(HWND hwnd) {
  if (hwnd == nullptr || hwnd == GetDesktopWindow()) {
    HDC dc = newDc(HDC__::Target::Scratch);
    dc->scratch = QImage(1, 1, QImage::Format_RGB32);
    return dc;
  }
  if (find(hwnd) == nullptr) return nullptr;
  return makeWindowDc(hwnd, false);
}

HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

// Memory DCs are refused and stay open; they are closed through DeleteDC.
int ReleaseDC(HWND, HDC dc) {
  if (!liveDc(dc) || dc->target == HDC__::Target::Memory) return 0;
  releaseDc(dc);
  return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = find(hwnd);
  if (w == nullptr || ps == nullptr) return nullptr;
  HDC dc = makeWindowDc(hwnd, true);
  const QRegion region = w->invalid;
  const bool erase = w->erasePending;
  // The region and erase flag are copied first, then cleared before any message goes out. Whatever
  // the erase or paint handler invalidates from here on therefore stays pending for the next
  // paint.
  validate(*w, nullptr);
  dc->paintClip = region;
  ps->hdc = dc;
  const QRect box = region.boundingRect();
  // RECT edges on the right and bottom are exclusive, while QRect::right() is the last pixel
  // inside. Adding the width converts: left 10 and width 5 give right 15, where box.right() would
  // be 14.
  ps->rcPaint = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  ps->fErase = FALSE;
  if (erase) {
    const LRESULT erased = send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    // Zero from WM_ERASEBKGND means the background was not erased, and fErase passes that job on
    // to the painting code.
    ps->fErase = erased == 0 ? TRUE : FALSE;
  }
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (ps == nullptr) return FALSE;
  releaseDc(ps->hdc);
  return TRUE;
}

HDC CreateCompatibleDC(HDC) {
  HDC dc = newDc(HDC__::Target::Memory);
  dc->state.bitmap = stockBitmap();
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (!liveDc(dc)) return FALSE;
  releaseDc(dc);
  return TRUE;
}

int SaveDC(HDC dc) {
  if (!liveDc(dc)) return 0;
  // The whole state is copied, and the returned level is the new stack depth, so the first save
  // gives 1.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
  if (!liveDc(dc) || dc->saved.empty()) return FALSE;
  // A negative number counts back from the latest save, a positive one names a level. With three
  // saves, -1 gives index 2 and level 1 gives index 0. Going back further than the stack reaches
  // stops at index 0, and level 0 wraps to a huge index that the next check rejects.
  std::size_t index =
      saved < 0 ? dc->saved.size() -
                      std::min<std::size_t>(dc->saved.size(), static_cast<std::size_t>(-saved))
                : static_cast<std::size_t>(saved - 1);
  if (index >= dc->saved.size()) return FALSE;
  dc->state = dc->saved[index];
  // Dropping the restored entry and those above it must come after the copy, which reads from that
  // entry.
  dc->saved.resize(index);
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  const auto m = platform::gui::screenMetrics();
  switch (index) {
    case HORZRES:
      // A memory DC reports the size of its bitmap, other DCs that of the screen. The null test
      // has to come first: targetImage gives null for a handle that is not live, and dc->target is
      // then not read.
      if (QImage* img = targetImage(dc); img != nullptr && dc->target == HDC__::Target::Memory)
        return img->width();
      return m.widthPixels;
    case VERTRES:
      if (QImage* img = targetImage(dc); img != nullptr && dc->target == HDC__::Target::Memory)
        return img->height();
      return m.heightPixels;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
      // Adding 0.5 rounds to the nearest whole number, so 95.6 becomes 96 instead of being cut to
      // 95.
      return static_cast<int>(m.dpiX() + 0.5);
    case LOGPIXELSY:
      return static_cast<int>(m.dpiY() + 0.5);
    default:
      return 0;
  }
}

HWND WindowFromDC(HDC dc) { return liveDc(dc) ? dc->hwnd : nullptr; }

COLORREF SetTextColor(HDC dc, COLORREF color) {
  // Only the low 24 bits are kept, so 0x02336699 is stored as 0x00336699 and a stored colour
  // cannot be mistaken for CLR_INVALID.
  return exchangeState(dc, &DcState::textColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) { return liveDc(dc) ? dc->state.textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return exchangeState(dc, &DcState::bkColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) { return liveDc(dc) ? dc->state.bkColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return exchangeState(dc, &DcState::bkMode, mode, 0);
}

int GetBkMode(HDC dc) { return liveDc(dc) ? dc->state.bkMode : 0; }

UINT SetTextAlign(HDC dc, UINT align) { return exchangeState(dc, &DcState::textAlign, align, 0u); }

UINT GetTextAlign(HDC dc) { return liveDc(dc) ? dc->state.textAlign : 0; }

int SetROP2(HDC dc, int mode) { return exchangeState(dc, &DcState::rop2, mode, 0); }

int SetStretchBltMode(HDC dc, int mode) {
  return exchangeState(dc, &DcState::stretchMode, mode, 0);
}

// Coordinates are handled as MM_TEXT whatever mode is asked for, and that is also what is reported
// as the previous mode.
int SetMapMode(HDC dc, int) { return liveDc(dc) ? MM_TEXT : 0; }

// The two origins work as one shift: device = logical - windowOrg + viewportOrg. With a window
// origin of (10, 0) and a viewport origin of (5, 5), the point (20, 20) lands on (15, 25).
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) {
  if (!liveDc(dc)) return FALSE;
  if (old != nullptr) *old = POINT{dc->state.windowOrg.x(), dc->state.windowOrg.y()};
  dc->state.windowOrg = QPoint(x, y);
  return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  if (!liveDc(dc)) return FALSE;
  if (old != nullptr) *old = POINT{dc->state.viewportOrg.x(), dc->state.viewportOrg.y()};
  dc->state.viewportOrg = QPoint(x, y);
  return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  if (!liveDc(dc)) return FALSE;
  if (old != nullptr) *old = POINT{dc->state.viewportOrg.x(), dc->state.viewportOrg.y()};
  dc->state.viewportOrg += QPoint(dx, dy);
  return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!liveDc(dc)) return 0;
  const QPoint offset = dc->state.viewportOrg - dc->state.windowOrg;
  // The clip is stored in device coordinates, so moving an origin afterwards does not move it. The
  // -1 turns exclusive edges into QRect's inclusive corners: 0 to 10 covers pixels 0 to 9.
  const QRegion r(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).translated(offset));
  dc->state.clip = dc->state.clip ? dc->state.clip->intersected(r) : r;
  return dc->state.clip->isEmpty() ? 1 : 2;
}

int SelectClipRgnNone(HDC dc) {
  if (!liveDc(dc)) return 0;
  dc->state.clip.reset();
  return 1;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (hwnd == nullptr) {
    for (HWND h : allWindows())
      if (Window* w = find(h); w != nullptr) invalidateAll(*w, erase != FALSE);
    return TRUE;
  }
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  if (rect == nullptr)
    invalidateAll(*w, erase != FALSE);
  else
    invalidate(*w, QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
               erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  if (rect == nullptr) {
    validate(*w, nullptr);
  } else {
    const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    validate(*w, &r);
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  paintNow(*w);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, void*, UINT flags) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  if ((flags & RDW_INVALIDATE) != 0)
    InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0 ? TRUE : FALSE);
  if ((flags & RDW_INTERNALPAINT) != 0 && w->kind == Kind::Painted) {
    w->internalPaint = true;
    wake();
  }
  if ((flags & RDW_VALIDATE) != 0) ValidateRect(hwnd, rect);
  // Children are marked without the update flags, so no painting starts until the whole tree has
  // been marked; the parent is then painted before its children.
  if ((flags & RDW_ALLCHILDREN) != 0) {
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) RedrawWindow(c, nullptr, nullptr, flags & ~RDW_UPDATENOW & ~RDW_ERASENOW);
  }
  if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0) {
    UpdateWindow(hwnd);
    // UpdateWindow sends WM_PAINT, whose handler may destroy this window or change its children.
    // Hence the second lookup and the copied list.
    if ((flags & RDW_ALLCHILDREN) != 0)
      if (Window* live = find(hwnd); live != nullptr) {
        const std::vector<HWND> kids = live->children;
        for (HWND c : kids) UpdateWindow(c);
      }
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  const QRect box = w->invalid.boundingRect();
  if (rect != nullptr)
    *rect = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  return box.isEmpty() ? FALSE : TRUE;
}

int ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT*) {
  Window* w = find(hwnd);
  if (w == nullptr || w->kind != Kind::Painted || !w->canvas) return 0;
  const QRect area = scrollRect != nullptr
                         ? QRect(QPoint(scrollRect->left, scrollRect->top),
                                 QPoint(scrollRect->right - 1, scrollRect->bottom - 1))
                         : QRect(QPoint(0, 0), clientSize(*w));
  // These are the pixels that remain inside the area after the move. For an area 100 wide and dx =
  // 10, columns 0 to 89 are copied to 10 to 99, and columns 0 to 9 become exposed. A move larger
  // than the area leaves no source, and all of it is exposed.
  const QRect source = area.translated(-dx, -dy).intersected(area);
  if (!source.isEmpty()) w->canvas->copyWithin(source.translated(dx, dy), source);
  // What was waiting to be painted moves with the picture; then the area the
  // move uncovered waits too (moved along, it would wipe the copied picture).
  if (!w->invalid.isEmpty()) {
    const QRegion outside = w->invalid - QRegion(area);
    w->invalid = outside + (w->invalid & QRegion(area)).translated(dx, dy).intersected(area);
  }
  QRegion exposed(area);
  exposed -= source.translated(dx, dy);
  for (const QRect& r : exposed) invalidate(*w, r, true);
  // Child windows move along only when the whole client area scrolls.
  if (scrollRect == nullptr) {
    for (HWND c : w->children)
      if (Window* cw = find(c); cw != nullptr && cw->frame)
        cw->frame->move(cw->frame->pos() + QPoint(dx, dy));
  }
  return 1;
}

BOOL LockWindowUpdate(HWND) { return TRUE; }

// The image stays owned by the window's canvas, so the pointer must not outlive it. No canvas is
// created here, and a window without one gives null.
const QImage* WindowClientImage(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->canvas) return nullptr;
  return &w->canvas->image();
}

}  // namespace win32
