#include "platform/gui/window_title.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

namespace platform::gui {

bool titleDrawnFor(const QWidget* frame) {
  if (frame == nullptr) return false;
  if (qobject_cast<const QMdiSubWindow*>(frame) != nullptr) return true;
  if (!frame->isWindow()) return false;
  if (frame->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
  if (!frame->isVisible()) return true;
  return frame->frameGeometry().top() < frame->geometry().top();
}

// The title bar as a window manager lays it out: each button (the icon
// among them) a square of the bar's height with a gap after it, and room
// round the title; measured on a manager's bar of this type.
int titleBarWidth(const QWidget* window, const QString& title) {
  constexpr int kButton = 18;   // a button and the gap after it
  constexpr int kMargins = 40;  // the frame's borders and the room round the title
  QFont font(QStringLiteral("Sans"));
  font.setPointSizeF(8);
  font.setBold(true);
  const Qt::WindowFlags flags = window->windowFlags();
  int buttons = 2;  // the icon and the close button
  if (flags.testFlag(Qt::WindowMinimizeButtonHint)) ++buttons;
  if (flags.testFlag(Qt::WindowMaximizeButtonHint)) ++buttons;
  return QFontMetrics(font).horizontalAdvance(title) + kMargins + buttons * kButton;
}

}  // namespace platform::gui
