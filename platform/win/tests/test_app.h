// The application every test of the Win32 subset runs in, and small helpers.
#pragma once

#include <QApplication>
#include <string>

#include "platform/gui/answers.h"
#include "platform/win/win32.h"

namespace wintest {

// One application for the whole test program (kept until exit).
inline QApplication& app() {
  static int argc = 1;
  static char name[] = "win_test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}

// Answers pushed for the dialogs and boxes the test will show.
struct Script {
  explicit Script(std::initializer_list<const char*> lines) {
    platform::gui::resetScript();
    // A comment turns the script on even when no answer follows.
    platform::gui::pushAnswer(QStringLiteral("# script"));
    for (const char* line : lines) platform::gui::pushAnswer(QString::fromUtf8(line));
  }
  ~Script() { platform::gui::resetScript(); }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
};

// A window procedure that paints nothing of its own: a paint only erases.
inline win32::LRESULT ErasedOnlyProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                                     win32::LPARAM lParam) {
  if (msg == win32::WM_PAINT) {
    win32::PAINTSTRUCT ps;
    win32::BeginPaint(hwnd, &ps);
    win32::EndPaint(hwnd, &ps);
    return 0;
  }
  return win32::DefWindowProc(hwnd, msg, wParam, lParam);
}

inline std::string text(win32::HWND hwnd) {
  char buffer[512];
  win32::GetWindowText(hwnd, buffer, sizeof buffer);
  return buffer;
}

}  // namespace wintest
