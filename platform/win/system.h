// System queries of the Win32 subset: drive types, the current directory and
// the Windows and System folders (both the program folder, where the suite's
// stand-ins for the system's programs such as the calculator live). Paths are
// in the suite's Windows form and go through the layer's path service.
#pragma once

#include "platform/win/types.h"

namespace win32 {

inline constexpr UINT DRIVE_UNKNOWN = 0;
inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;

// "A:\" and "B:\" are removable drives, unless MARLOWICK_REMOVABLE_DRIVES
// lists the removable letters ("AB", "E"); a drive whose folder cannot be
// had is DRIVE_NO_ROOT_DIR; anything else is fixed. A null root means the
// current directory's drive.
UINT GetDriveType(LPCSTR rootPath);

// The current directory (no trailing "\" except for a root); the result is
// its length, or the room needed with the NUL when the buffer is too small.
DWORD GetCurrentDirectory(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectory(LPCSTR path);

UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);

}  // namespace win32
