#pragma once
// The pictures of a lesson: the background picture from picvault32 and the
// welcome box's pictures from pictiles, each found by its name in its
// library and loaded as a bitmap of the Win32 subset.

#include "platform/win/types.h"

namespace lessons {

// A picture of picvault32 ("rovozavc.bmp"); null when the library or the
// picture is missing. Width and height are written when wanted.
win32::HBITMAP LoadVaultBitmap(const char* name, int* width = nullptr, int* height = nullptr);
// Whether pictiles can be loaded.
bool TilesAvailable();
// A picture of pictiles ("WEL_BMP"); null when missing.
win32::HBITMAP LoadTileBitmap(const char* name, int* width = nullptr, int* height = nullptr);

}  // namespace lessons
