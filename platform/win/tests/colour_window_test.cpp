// A pop-up window that paints nothing but its class brush, the lessons'
// backdrop: shown only in its colour, it keeps no image of its own.
#include "platform/gui/colour_window.h"

#include <gtest/gtest.h>

#include "platform/gui/tests/colour_window_check.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/tests/test_app.h"
#include "platform/win/win32.h"

namespace {

using namespace win32;

// Makes the window colour-only before it is first shown, forces an erase and repaint, then checks
// the widget and the warnings gathered on the way.
TEST(ColourWindows, ABackdropWindowKeepsNoImageAndGivesAGrabItsColour) {
  wintest::app();
  // The static initialiser runs once per process, so repeating the test reuses the class and its
  // brush rather than registering the name again.
  static const bool registered = [] {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &wintest::ErasedOnlyProc;
    wc.hbrBackground = CreateSolidBrush(RGB(0, 0, 255));
    wc.lpszClassName = "Backdrop";
    return RegisterClass(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  colour_window_check::Warnings warnings;
  const HWND backdrop = CreateWindowEx(WS_EX_TOOLWINDOW, "Backdrop", "", WS_POPUP | WS_DISABLED, 0,
                                       0, 640, 480, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(backdrop, nullptr);
  // Must match the class brush: RGB(0, 0, 255) and Qt::blue are the same colour.
  platform::gui::showColourOnly(WindowWidget(backdrop), QColor(Qt::blue));
  ShowWindow(backdrop, SW_SHOW);
  // TRUE asks for the background to be erased too; the pending messages are then run so that this
  // happens before the check.
  InvalidateRect(backdrop, nullptr, TRUE);
  ProcessPendingMessages();
  colour_window_check::expectOnlyItsColour(WindowWidget(backdrop), QColor(Qt::blue));
  EXPECT_TRUE(colour_window_check::Warnings::seen().isEmpty())
      << colour_window_check::Warnings::seen().join(QLatin1Char('\n')).toStdString();
  DestroyWindow(backdrop);
}

}  // namespace
