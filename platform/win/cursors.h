// The mouse cursor: the stock shapes and the shape shown now.
#pragma once

#include "platform/win/types.h"

namespace win32 {

// Stock cursors, by number as MAKEINTRESOURCE gives them.
inline constexpr int kArrowCursorId = 32512;
inline constexpr int kIBeamCursorId = 32513;
inline constexpr int kWaitCursorId = 32514;
inline constexpr int kCrossCursorId = 32515;
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(kArrowCursorId);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(kIBeamCursorId);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(kWaitCursorId);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(kCrossCursorId);

// A stock cursor (with no instance, or any: programs carry no cursors of
// their own); null for an unknown one.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Shows `cursor` over every window of the program (null hides the cursor)
// and returns the one shown before. The shape stays until the next call:
// the windows do not put their class cursor back when the mouse moves, so a
// program that changes it for a drag changes it back when the drag ends.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor shown now (the arrow at start).
HCURSOR GetCursor();

}  // namespace win32
