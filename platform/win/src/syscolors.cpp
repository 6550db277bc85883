// What follows a change of the system colours: the windows hear of it and
// are painted again, their scroll bars (which the application's style draws
// in the scroll-bar colour) with them.
#include <QApplication>
#include <QScrollBar>

#include "platform/win/src/gdi_objects.h"

namespace win32::detail {

void announceSysColorChange() {
  for (HWND h : topLevelWindows())
    if (Window* w = find(h); w != nullptr && !w->destroying) send(h, WM_SYSCOLORCHANGE, 0, 0);
  for (HWND h : allWindows())
    if (Window* w = find(h); w != nullptr && !w->destroying) invalidateAll(*w, true);
  if (QCoreApplication::instance() == nullptr) return;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* bar = qobject_cast<QScrollBar*>(widget); bar != nullptr) bar->update();
}

}  // namespace win32::detail
