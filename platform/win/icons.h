// Icons of the Win32 subset: a program's icon resources (pictures in its
// program folder, found without regard to case), the system's application
// icon, and the class icon that a top-level window shows as its own.
#pragma once

#include <string>

#include "platform/win/types.h"

namespace win32 {

// The system's icons, by number.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

// Adds an icon resource to the module: a picture file (".ico", ".bmp" or
// ".png") in Windows form, in the program folder unless the path is rooted.
void AddIconResource(HINSTANCE instance, LPCSTR name, std::string file);

// The icon of that name in the module, or with a null instance a system icon
// (IDI_APPLICATION). Each icon is loaded once and shared; null when the
// resource or its picture is missing.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// Draws the icon with its top left corner at x, y.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

}  // namespace win32
