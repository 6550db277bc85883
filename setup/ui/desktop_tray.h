#pragma once
// The setup's icon on the desktop's system tray, where the desktop has one:
// its hint is the setup's title, a balloon shows at it, and a click on it
// brings back the wizard page hidden into the tray.

#include <QString>
#include <functional>
#include <memory>

#include "setup/core/tray_host.h"

class QWidget;

namespace setup::ui {

// The tray of this desktop; null where it has none (no tray host running,
// the offscreen platform). page gives the window of the page on screen (or null).
std::unique_ptr<TrayHost> MakeDesktopTray(std::function<QWidget*()> page);

}  // namespace setup::ui
