// WinHelp of the Win32 subset: opens a help file in the layer's help viewer
// ("helpviewer.exe" in the suite's program folder), started with an argument
// list, never through a shell. A help file named without a folder lies beside
// the programs; it is found without regard to letter case.
#pragma once

#include "platform/win/types.h"

namespace win32 {

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_FINDER = 0x000B;

// The layer's help viewer program.
inline constexpr const char* kHelpViewerProgram = "helpviewer.exe";

// HELP_CONTENTS and HELP_FINDER open the file at its contents (an open viewer
// of the same file is raised instead); HELP_QUIT closes the viewers this
// program opened. A missing help file or viewer gives a box owned by the
// window and FALSE. Other commands open the contents too.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);

}  // namespace win32
