// Windows of other processes, reached through the suite-wide window registry.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace win32::detail {

enum class ForeignAction { Raise, Restore, Minimize, Close };

// A handle for another process's top-level window with that class and title, or null.
HWND findForeignWindow(LPCSTR className, LPCSTR title);
bool isForeign(HWND hwnd);
bool foreignExists(HWND hwnd);
bool foreignCommand(HWND hwnd, ForeignAction action);
std::string foreignTitle(HWND hwnd);

}  // namespace win32::detail
