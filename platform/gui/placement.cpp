/*
 * Computes where windows go and tells handlers when a window has been framed. placeInRoom and
 * placeClearOf are plain rectangle arithmetic, and workArea supplies a room for them; an empty
 * room sets no limit in either. whenFramed adds to one program-wide list of handlers, which a
 * single X event filter runs through a zero timer.
 */
#include "platform/gui/placement.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/screen.h"
#include "platform/gui/x_properties.h"

namespace platform::gui {

QRect placeInRoom(const QRect& frame, const QRect& room) {
  if (room.isEmpty()) return frame;
  // The size is cut first, so the upper bound of each clamp below is never under its lower one. In
  // a room 1024 wide at 0, a frame 300 wide at 900 moves to 1024 - 300 = 724.
  const int w = std::min(frame.width(), room.width());
  const int h = std::min(frame.height(), room.height());
  const int x = std::clamp(frame.x(), room.left(), room.left() + room.width() - w);
  const int y = std::clamp(frame.y(), room.top(), room.top() + room.height() - h);
  return {x, y, w, h};
}

QRect placeClearOf(const QRect& frame, const std::vector<QRect>& keepClear, const QRect& room) {
  auto clear = [&](const QRect& place) {
    if (!room.isEmpty() && !room.contains(place)) return false;
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& r) { return r.intersects(place); });
  };
  if (clear(frame)) return frame;
  // Each edge of a rectangle to keep clear of is a place to stand against,
  // across and down, in the one direction or the other.
  std::vector<int> xs{frame.x()}, ys{frame.y()};
  for (const QRect& r : keepClear) {
    // right() is the last column inside, hence the + 1. For a rectangle over columns 0 to 199 and
    // a frame 100 wide, the candidates are 200 and -100.
    xs.insert(xs.end(), {r.right() + 1, r.left() - frame.width()});
    ys.insert(ys.end(), {r.bottom() + 1, r.top() - frame.height()});
  }
  std::vector<QPoint> places;
  for (const int x : xs)
    for (const int y : ys) places.push_back({x, y});
  QRect best = frame;
  // Negative means no place found yet. At equal distances the earlier candidate stays.
  int bestDistance = -1;
  for (const QPoint& at : places) {
    const QRect place(at, frame.size());
    const int distance = (at - frame.topLeft()).manhattanLength();
    if (clear(place) && (bestDistance < 0 || distance < bestDistance)) {
      best = place;
      bestDistance = distance;
    }
  }
  return best;
}

QRect workArea(const QWidget* window) {
  if (const auto fixed = screenMetricsOverride())
    return {0, 0, fixed->widthPixels, fixed->heightPixels};
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

namespace {

std::vector<std::function<void(QWidget*)>>& framedHandlers() {
  static std::vector<std::function<void(QWidget*)>> handlers;
  return handlers;
}

// Watches the X server's property changes for the frame extents a window
// manager sets on the program's windows.
class FrameExtentsFilter final : public QAbstractNativeEventFilter {
 public:
  explicit FrameExtentsFilter(xcb_atom_t extents) : extents_(extents) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // X sets the top bit of the type on an event sent by another client; the mask makes such a
    // notice count too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom != extents_) return false;
    QWidget* window = QWidget::find(static_cast<WId>(change->window));
    if (window == nullptr || !window->isWindow()) return false;
    // After the toolkit has read the new extents itself.
    QTimer::singleShot(0, window, [guard = QPointer<QWidget>(window)] {
      if (!guard) return;
      for (const auto& framed : framedHandlers()) framed(guard);
    });
    // False lets the toolkit go on to handle the event, which the delayed handlers rely on.
    return false;
  }

 private:
  xcb_atom_t extents_;
};

}  // namespace

void whenFramed(std::function<void(QWidget*)> framed) {
  framedHandlers().push_back(std::move(framed));
  static bool watching = false;
  if (watching) return;
  xcb_connection_t* c = x11::connection();
  if (c == nullptr) return;
  // Set only once there is a connection: until then handlers are merely stored, and a later call
  // tries again.
  watching = true;
  static FrameExtentsFilter filter(x11::atom(c, "_NET_FRAME_EXTENTS"));
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace platform::gui
