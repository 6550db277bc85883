#include "platform/gui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/gui/screen.h"

namespace platform::gui {

QRect placeInRoom(const QRect& frame, const QRect& room) {
  if (room.isEmpty()) return frame;
  const int w = std::min(frame.width(), room.width());
  const int h = std::min(frame.height(), room.height());
  const int x = std::clamp(frame.x(), room.left(), room.left() + room.width() - w);
  const int y = std::clamp(frame.y(), room.top(), room.top() + room.height() - h);
  return {x, y, w, h};
}

QRect workArea(const QWidget* window) {
  if (const auto fixed = screenMetricsOverride())
    return {0, 0, fixed->widthPixels, fixed->heightPixels};
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace platform::gui
