#include "platform/gui/window_title.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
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

}  // namespace platform::gui
