// Qt widgets of the painted windows and the wiring of scroll bars.
#include "platform/win/src/widgets.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/gui/colour_window.h"
#include "platform/gui/palette.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/state.h"

namespace win32::detail {

// Turns Qt events on the widgets of painted windows into window messages, and shows the windows'
// pictures. A widget holds just the handle and looks the window up by it when it needs its data,
// since the window can be gone while the widget still waits for its deferred deletion. The frame
// sends size, move, activation and close on at once and draws a child's caption and border; the
// client shows the canvas and queues mouse input. Scroll bars post their messages to the window
// they serve. The handle stored here as a property is what handleOf reads back.
void tagWidget(QWidget* widget, HWND hwnd) {
  widget->setProperty(kHandleProperty,
                      QVariant::fromValue<qulonglong>(reinterpret_cast<std::uintptr_t>(hwnd)));
}

FrameWidget::FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), hwnd_(hwnd) {
  tagWidget(this, hwnd);
  // Closing must not delete the widget: releaseTree does that once the window itself is destroyed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFocusPolicy(Qt::NoFocus);
}

// Zero for top-level windows, whose caption the window manager draws. WS_CAPTION is made of two
// bits, so the whole mask is compared; a plain border alone must not count as a caption.
int FrameWidget::captionHeight() const {
  Window* w = detail::find(hwnd_);
  if (w == nullptr || (w->style & WS_CHILD) == 0) return 0;
  return (w->style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

// The widest frame is tested first, because the styles overlap: WS_CAPTION contains both WS_BORDER
// and WS_DLGFRAME, so a captioned child gets the dialog frame's width and not 1.
int FrameWidget::borderWidth() const {
  Window* w = detail::find(hwnd_);
  if (w == nullptr || (w->style & WS_CHILD) == 0) return 0;
  if ((w->style & WS_THICKFRAME) != 0) return GetSystemMetrics(SM_CXFRAME);
  if ((w->style & WS_DLGFRAME) != 0 || (w->exStyle & WS_EX_DLGMODALFRAME) != 0)
    return GetSystemMetrics(SM_CXDLGFRAME);
  if ((w->style & WS_BORDER) != 0) return 1;
  if ((w->exStyle & WS_EX_CLIENTEDGE) != 0) return 2;
  return 0;
}

QPaintEngine* FrameWidget::paintEngine() const { return platform::gui::layerPaintEngine(this); }

void FrameWidget::paintEvent(QPaintEvent*) {
  // A window that shows only its colour has no paint engine, so this has to come before a QPainter
  // is opened on the widget.
  if (platform::gui::paintColourOnly(this, redirected(nullptr))) return;
  const int border = borderWidth();
  const int caption = captionHeight();
  if (border == 0 && caption == 0) return;
  QPainter p(this);
  p.fillRect(rect(), platform::gui::systemColor(COLOR_BTNFACE));
  if (border > 0) {
    p.setPen(Qt::black);
    // A one-pixel pen draws one pixel past the rectangle's size, hence the -1: in a widget 100
    // wide the line runs from 0 to 99 and stays inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (caption > 0) {
    const QRect bar(border, border, width() - 2 * border, caption);
    Window* w = detail::find(hwnd_);
    // The caption counts as active when the focus lies anywhere under the same top-level window,
    // not just inside this child.
    const bool active =
        w != nullptr && GetFocus() != nullptr && topLevelOf(GetFocus()) == topLevelOf(hwnd_);
    p.fillRect(bar,
               platform::gui::systemColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    p.setPen(platform::gui::systemColor(COLOR_CAPTIONTEXT));
    QFont f = qfontOf(defaultGuiFont());
    f.setBold(true);
    p.setFont(f);
    if (w != nullptr)
      p.drawText(bar.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, toQt(w->text));
  }
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Window* w = detail::find(hwnd_); w != nullptr) {
    // The layout goes first, since the client's size that is noted next follows from it.
    layoutFrame(*w);
    noteClientSize(*w);
  }
}

// Qt's own closing is refused in every case. The program decides through WM_SYSCOMMAND, and the
// window goes only if its handler destroys it. A disabled window, such as the owner of a modal
// dialog, ignores the request.
void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  Window* w = detail::find(hwnd_);
  if (w == nullptr || w->destroying || inputBlocked(hwnd_)) return;
  send(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void FrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  Window* w = detail::find(hwnd_);
  // Before creation has finished, Qt's events are an effect of building the widget and must not
  // reach the window procedure.
  if (w == nullptr || w->destroying || !w->created) return;
  if (event->type() == QEvent::ActivationChange && isWindow()) {
    send(hwnd_, WM_ACTIVATE, isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, 0);
    update();
  } else if (event->type() == QEvent::WindowStateChange && isWindow()) {
    const bool minimized = (windowState() & Qt::WindowMinimized) != 0;
    const bool maximized = (windowState() & Qt::WindowMaximized) != 0;
    // Qt reports other state changes here too, so WM_SIZE goes out only when one of the two flags
    // really differs. They are stored before sending, so the handler already sees the new state. A
    // window both minimized and maximized is reported as minimized.
    if (minimized != w->minimized || maximized != w->maximized) {
      w->minimized = minimized;
      w->maximized = maximized;
      const QSize s = clientSize(*w);
      send(hwnd_, WM_SIZE,
           minimized ? SIZE_MINIMIZED : (maximized ? SIZE_MAXIMIZED : SIZE_RESTORED),
           MAKELPARAM(static_cast<WORD>(s.width()), static_cast<WORD>(s.height())));
    }
  }
}

void FrameWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Window* w = detail::find(hwnd_);
  if (w == nullptr || w->destroying || !w->created || !isWindow()) return;
  // When the window has just been placed again, the position in this event is out of date and is
  // not reported.
  if (keepWholeWhenFramed(*w)) return;
  // WM_MOVE carries the client area's corner on the screen, not the frame's. Negative positions
  // keep their low 16 bits: -8 travels as 0xFFF8 and reads back as -8 through a SHORT.
  const QPoint at = w->client ? w->client->mapToGlobal(QPoint(0, 0)) : pos();
  send(hwnd_, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
}

bool FrameWidget::event(QEvent* event) { return QWidget::event(event); }

ClientWidget::ClientWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  tagWidget(this, hwnd);
  // Promises Qt that paintEvent covers every pixel it is asked for, so Qt does not clear the
  // ground first. That is why paintEvent fills with a colour when there is no canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, Qt would report moves only while a button is held.
  setMouseTracking(true);
}

QPaintEngine* ClientWidget::paintEngine() const { return platform::gui::layerPaintEngine(this); }

void ClientWidget::paintEvent(QPaintEvent* event) {
  if (platform::gui::paintColourOnly(this, redirected(nullptr))) return;
  QPainter p(this);
  Window* w = detail::find(hwnd_);
  if (w == nullptr || !w->canvas) {
    p.fillRect(event->rect(), platform::gui::systemColor(COLOR_BTNFACE));
    return;
  }
  // Shows the stored picture without running the window procedure, so uncovering a window costs no
  // WM_PAINT.
  w->canvas->paint(p, event->rect());
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The client can change size while the frame keeps its own, for instance when a scroll bar
  // appears.
  if (Window* w = detail::find(hwnd_); w != nullptr) noteClientSize(*w);
}

namespace {

WPARAM mouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  WPARAM k = 0;
  if ((buttons & Qt::LeftButton) != 0) k |= MK_LBUTTON;
  if ((buttons & Qt::RightButton) != 0) k |= MK_RBUTTON;
  if ((buttons & Qt::MiddleButton) != 0) k |= MK_MBUTTON;
  if ((mods & Qt::ShiftModifier) != 0) k |= MK_SHIFT;
  if ((mods & Qt::ControlModifier) != 0) k |= MK_CONTROL;
  return k;
}

// Relies on the message numbers of each button standing in the order down, up, double: right with
// kind 2 gives 0x204 + 2 = 0x206, which is WM_RBUTTONDBLCLK.
UINT buttonMessage(Qt::MouseButton button, int kind)  // kind 0 down, 1 up, 2 double
{
  const UINT base = button == Qt::RightButton    ? WM_RBUTTONDOWN
                    : button == Qt::MiddleButton ? WM_MBUTTONDOWN
                                                 : WM_LBUTTONDOWN;
  return base + static_cast<UINT>(kind);
}

}  // namespace

// Queues the message, so the window procedure does not run inside Qt's event handler. Qt keeps
// sending moves while a button is held outside the widget, so a position can be negative and must
// be read back as signed.
void ClientWidget::postMouse(UINT msg, QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  postInput(hwnd_, msg, mouseKeys(event->buttons(), event->modifiers()),
            MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())), 0);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  postMouse(buttonMessage(event->button(), 0), event);
}
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  postMouse(buttonMessage(event->button(), 1), event);
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Window* w = detail::find(hwnd_);
  // Qt delivers a double click in place of the second press. A class without CS_DBLCLKS therefore
  // gets it as another button-down, or it would miss every second click of a fast series.
  const bool dbl = w != nullptr && (w->cls->wc.style & CS_DBLCLKS) != 0;
  postMouse(buttonMessage(event->button(), dbl ? 2 : 0), event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { postMouse(WM_MOUSEMOVE, event); }

void ClientWidget::wheelEvent(QWheelEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  const int delta = event->angleDelta().y();
  // The wheel goes to the window with the focus, and to the one under the mouse only when none has
  // it. Its position is in screen coordinates, unlike that of the other mouse messages.
  const HWND target = GetFocus() != nullptr ? GetFocus() : hwnd_;
  postInput(target, WM_MOUSEWHEEL,
            MAKEWPARAM(static_cast<WORD>(mouseKeys(event->buttons(), event->modifiers())),
                       static_cast<WORD>(static_cast<SHORT>(delta))),
            MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y())), 0);
}

void ClientWidget::focusInEvent(QFocusEvent* event) { QWidget::focusInEvent(event); }
void ClientWidget::focusOutEvent(QFocusEvent* event) { QWidget::focusOutEvent(event); }

void connectScrollBar(QScrollBar* bar, HWND target, UINT message, HWND control, bool vertical) {
  (void)vertical;
  // Looks the state up afresh for each signal, because the window may be gone by then. A
  // scroll-bar control keeps its state in vscroll whichever way it lies.
  auto state = [target, control, message]() -> ScrollState* {
    if (control != nullptr) {
      Window* c = detail::find(control);
      return c != nullptr ? &c->vscroll : nullptr;
    }
    Window* t = detail::find(target);
    if (t == nullptr) return nullptr;
    return message == WM_VSCROLL ? &t->vscroll : &t->hscroll;
  };
  // Qt emits this signal after proposing a new slider position but before taking it as the value.
  // Putting the slider back to the stored position therefore cancels the step: at 10 Qt proposes
  // 11, the slider returns to 10, and the program is told SB_LINEDOWN. A drag is left alone so
  // that the thumb follows the mouse.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                   [bar, target, control, message, state](int action) {
                     ScrollState* st = state();
                     if (st == nullptr || detail::find(target) == nullptr) return;
                     WORD code = SB_ENDSCROLL;
                     int pos = 0;
                     switch (action) {
                       case QAbstractSlider::SliderSingleStepAdd:
                         // The horizontal codes have the same values, SB_LINERIGHT being
                         // SB_LINEDOWN, so one switch serves both directions.
                         code = SB_LINEDOWN;
                         break;
                       case QAbstractSlider::SliderSingleStepSub:
                         code = SB_LINEUP;
                         break;
                       case QAbstractSlider::SliderPageStepAdd:
                         code = SB_PAGEDOWN;
                         break;
                       case QAbstractSlider::SliderPageStepSub:
                         code = SB_PAGEUP;
                         break;
                       case QAbstractSlider::SliderToMinimum:
                         code = SB_TOP;
                         break;
                       case QAbstractSlider::SliderToMaximum:
                         code = SB_BOTTOM;
                         break;
                       case QAbstractSlider::SliderMove:
                         code = SB_THUMBTRACK;
                         pos = bar->sliderPosition();
                         // The message has only 16 bits for the position: 70000 would arrive as
                         // 4464. The whole number is kept here.
                         st->trackPos = pos;
                         break;
                       default:
                         return;
                     }
                     // The program moves the bar itself, with SetScrollPos.
                     if (action != QAbstractSlider::SliderMove) bar->setSliderPosition(st->pos);
                     PostMessage(target, message, MAKEWPARAM(code, static_cast<WORD>(pos)),
                                 reinterpret_cast<LPARAM>(control));
                   });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, target, control, message] {
    if (detail::find(target) == nullptr) return;
    const int pos = bar->sliderPosition();
    // The final position must be posted before SB_ENDSCROLL, which tells the program that the drag
    // is over.
    PostMessage(target, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(pos)),
                reinterpret_cast<LPARAM>(control));
    PostMessage(target, message, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(control));
  });
}

}  // namespace win32::detail

namespace win32 {

// Null for an unknown handle, and also once Qt has deleted the widget, since the pointer kept is a
// QPointer.
QWidget* WindowWidget(HWND hwnd) {
  detail::Window* w = detail::find(hwnd);
  return w != nullptr ? w->frame.data() : nullptr;
}

QWidget* WindowClientWidget(HWND hwnd) {
  detail::Window* w = detail::find(hwnd);
  return w != nullptr ? w->client.data() : nullptr;
}

HWND WindowFromWidget(const QWidget* widget) { return detail::handleOf(widget); }

}  // namespace win32
