#pragma once
// Application start of every program of the suite: one QApplication on the real
// display or offscreen, with the classic "Windows" look, the 16-colour system
// defaults and "MS Sans Serif" 8.25 as the default font.

#include <QApplication>
#include <QString>
#include <memory>

namespace platform::gui {

struct AppOptions {
  QString applicationName;  // shown nowhere; names the process for Qt
  bool offscreen = false;   // force offscreen even when a display exists
};

// True when a display is reachable (DISPLAY or WAYLAND_DISPLAY set) or the
// platform is chosen explicitly by QT_QPA_PLATFORM.
bool displayAvailable();

// Creates the application. Without a display (and without QT_QPA_PLATFORM)
// it runs offscreen and says so once on standard error. argc must outlive
// the application. Installs the window registry's listener, so every
// top-level window that is shown can be found by other processes.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const AppOptions& options = {});

// True when the running application draws offscreen.
bool isOffscreen();

// Whether every window the program shows is on the screen: on a real display
// a shown window appears only once the window system has mapped and exposed
// it, some milliseconds after the program showed it (a minimized one, or one
// parked beyond the screen's edges, never is and is not waited for).
bool shownWindowsExposed();

// Processes every pending event (the classic DoEvents).
void doEvents();

}  // namespace platform::gui
