// Keyboard and mouse input: Qt key events become queued key messages of the
// window that has the focus, so that accelerators, dialog keys and window
// procedures that subclass a control see them first; a key that reaches a
// control's default handling goes back to the Qt control.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/types.h"

namespace win32::detail {

bool isKeyMessage(UINT msg);
// The characters (Windows-1252) a key message stands for.
std::string charsOfInput(std::uint64_t input);
// The input whose message is being dispatched (0: none).
void setCurrentInput(std::uint64_t input);
std::uint64_t currentInput();
// Modifier state of a queued key (FSHIFT | FCONTROL | FALT).
BYTE modifiersOfInput(std::uint64_t input);

// Focus bookkeeping: the layer's own focus window, with WM_SETFOCUS and WM_KILLFOCUS.
void focusChanged(HWND newFocus);
// SetFocus, with or without activating the window's top-level window (an
// activation handler must not activate again).
HWND focusWindow(HWND hwnd, bool activate);

}  // namespace win32::detail
