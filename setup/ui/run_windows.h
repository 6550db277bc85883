#pragma once
// The windows of a setup run on the forms runtime (setup/script/run_windows.h):
// the splash and init windows, the wizard pages, message boxes and dialogs,
// the hidden host form and the tray icon.

#include <memory>

#include "setup/script/run_windows.h"

namespace setup::ui {

// Starts the application with windows, on the real display or offscreen
// (argc must outlive it), and gives the run's windows, which own it.
std::unique_ptr<script::RunWindows> StartRunWindows(int& argc, char** argv);

}  // namespace setup::ui
