// Cursors over Qt's application cursor: the stock shapes, and the one shown
// now as the application's override cursor (none while it is the arrow).
#include "platform/win/cursors.h"

#include <QGuiApplication>
#include <cstdint>

namespace win32 {

struct HCURSOR__ {
  int id;
  Qt::CursorShape shape;
};

namespace {

HCURSOR__ g_stock[] = {{kArrowCursorId, Qt::ArrowCursor},
                       {kIBeamCursorId, Qt::IBeamCursor},
                       {kWaitCursorId, Qt::WaitCursor},
                       {kCrossCursorId, Qt::CrossCursor}};

HCURSOR arrow() { return &g_stock[0]; }

HCURSOR g_current = arrow();
bool g_overridden = false;  // an override cursor of ours is set

void show(Qt::CursorShape shape) {
  if (qGuiApp == nullptr) return;
  if (shape == Qt::ArrowCursor) {
    if (g_overridden) QGuiApplication::restoreOverrideCursor();
    g_overridden = false;
  } else if (g_overridden) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
    g_overridden = true;
  }
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  const auto id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  for (HCURSOR__& c : g_stock)
    if (c.id == id) return &c;
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR before = g_current;
  g_current = cursor;
  show(cursor == nullptr ? Qt::BlankCursor : cursor->shape);
  return before;
}

HCURSOR GetCursor() { return g_current; }

}  // namespace win32
