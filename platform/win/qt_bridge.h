// Bridges from the Win32 subset to Qt, for the layer's own users (the forms
// runtime, tests): the widgets that show a window, and the window a widget
// belongs to.
#pragma once

#include "platform/win/types.h"

class QWidget;

namespace win32 {

// The outermost widget of a window (its frame, or the Qt control itself).
QWidget* WindowWidget(HWND hwnd);
// The widget of a window's client area.
QWidget* WindowClientWidget(HWND hwnd);
// The window a widget (or one of its inner widgets) belongs to.
HWND WindowFromWidget(const QWidget* widget);

}  // namespace win32
