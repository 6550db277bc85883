// MessageBox of the Win32 subset: an 8-bit text and caption shown through
// the suite's message box service (answerable from MARLOWICK_ANSWERS and
// recorded in MARLOWICK_TRANSCRIPT). The owner's top-level window is
// disabled in the layer's enable state while the box is up.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

namespace win32 {

// A null caption gives "Error", as the system does.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace win32
