// Basic types of the Win32 subset: integer widths, opaque pointer-sized
// handles, and the small structures that window and dialog procedures use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win32 {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = int;
using CHAR = char;
using SHORT = std::int16_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;
using COLORREF = DWORD;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;

// A BOOL is an int and any value but zero counts as true, so compare results with FALSE rather
// than with TRUE.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles. Each is an opaque pointer-sized value; the layer keeps what it
// stands for. GDI handles share a base so that SelectObject and
// DeleteObject take any of them, and a cast gives the specific kind back.
struct HWND__;
using HWND = HWND__*;
// The tag structures of these handles are declared without a body, so each handle is a distinct
// pointer type and the compiler rejects passing one kind for another.
struct HDC__;
using HDC = HDC__*;
struct HMENU__;
using HMENU = HMENU__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HACCEL__;
using HACCEL = HACCEL__*;
struct HICON__;
using HICON = HICON__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// The protected constructor and destructor keep code outside the derived types from creating one
// or deleting it through an HGDIOBJ. There is no virtual function, so a cast down to a specific
// kind is unchecked: the caller must know which kind it holds.
struct HGDIOBJ__ {
 protected:
  HGDIOBJ__() = default;
  ~HGDIOBJ__() = default;
};
using HGDIOBJ = HGDIOBJ__*;
struct HPEN__ : HGDIOBJ__ {
 protected:
  HPEN__() = default;
};
using HPEN = HPEN__*;
struct HBRUSH__ : HGDIOBJ__ {
 protected:
  HBRUSH__() = default;
};
using HBRUSH = HBRUSH__*;
struct HFONT__ : HGDIOBJ__ {
 protected:
  HFONT__() = default;
};
using HFONT = HFONT__*;
struct HBITMAP__ : HGDIOBJ__ {
 protected:
  HBITMAP__() = default;
};
using HBITMAP = HBITMAP__*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
  LONG x = 0;
  LONG y = 0;
};
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};
// right and bottom lie just past the last pixel, so the width is right - left: {0, 0, 4, 8} is 4
// wide and 8 high.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPPOINT = POINT*;

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
  // The layer's own tag for input messages: the key event it stands for.
  std::uint64_t layerInput = 0;
};
using LPMSG = MSG*;

// The members start at zero or null, so a caller sets only what it needs.
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  // Extra bytes for each window, reached through SetWindowLongPtr with offsets counted from 0.
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};
using WNDCLASSA = WNDCLASS;

// What lParam points to in WM_CREATE. Note the order: cy comes before cx and y before x, the
// reverse of CreateWindow's arguments, so filling it by position is easy to get wrong.
struct CREATESTRUCT {
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32] = {};
};

struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  LONG tmDigitizedAspectX = 96;
  LONG tmDigitizedAspectY = 96;
  BYTE tmFirstChar = 32;
  BYTE tmLastChar = 255;
  BYTE tmDefaultChar = '?';
  BYTE tmBreakChar = ' ';
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};

// Counts the terminator, so a face name has at most 31 characters.
inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
  // Negative for a character height, positive for a cell height, zero for a default size.
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  CHAR lfFaceName[LF_FACESIZE] = {};
};

struct LOGPEN {
  UINT lopnStyle = 0;
  // Only x is the pen's width; y is not used.
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  ULONG_PTR lbHatch = 0;
};

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  // Bytes in one row. At 32 bits a pixel, a row 10 pixels wide takes 40.
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  LPVOID bmBits = nullptr;
};

struct SCROLLINFO {
  // Filled in beforehand, so callers need not set the size themselves.
  UINT cbSize = sizeof(SCROLLINFO);
  // Selects which of the fields below count; the initial zero selects none.
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
};

struct ACCEL {
  BYTE fVirt = 0;
  // A character code or a virtual-key code, depending on the FVIRTKEY flag in fVirt.
  WORD key = 0;
  WORD cmd = 0;
};

// What WM_DRAWITEM asks the parent of an owner-drawn control to draw.
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;  // ODT_BUTTON, ...
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;  // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
  UINT itemState = 0;   // ODS_SELECTED, ODS_FOCUS, ODS_DISABLED
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// Word and colour helpers.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Bits above the low 32 are dropped: 0x12345678 gives 0x1234 here and 0x5678 from LOWORD.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(std::uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(std::uintptr_t v) { return static_cast<BYTE>((v >> 8) & 0xFF); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  // Widened to DWORD before the shift, since a WORD would be promoted to a signed int and a high
  // word from 0x8000 up would reach its sign bit.
  return static_cast<WPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  // Passes through an unsigned DWORD, so where LPARAM has 64 bits the upper half is zero: two
  // words of 0xFFFF give 4294967295, not -1.
  return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LONG MAKELONG(WORD low, WORD high) {
  return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high) {
  // Goes through the signed LONG and so keeps the sign, unlike MAKELPARAM: two words of 0xFFFF
  // give -1.
  return static_cast<LRESULT>(MAKELONG(low, high));
}
constexpr int GET_X_LPARAM(LPARAM lp) {
  // The cast to SHORT brings back the sign: a low word of 0xFFFB is -5. LOWORD alone would turn
  // coordinates left of the origin into large positive ones.
  return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp)));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp)));
}
constexpr COLORREF RGB(int r, int g, int b) {
  // Red is in the lowest byte, so RGB(0, 0, 255) is 0xFF0000, while a QRgb holds the same blue as
  // 0x0000FF. Each part is cut to eight bits, not limited: 256 becomes 0.
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A resource named by number travels in a name pointer whose value is below 0x10000.
inline LPCSTR MAKEINTRESOURCE(int id) {
  // Cutting the id to a WORD first keeps the value below 0x10000, so 65537 becomes 1. The result
  // is a number, not an address, and must not be read as a string.
  return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
// Also true for a null pointer, which reads as id 0. Ask this before treating a name as text.
inline bool IS_INTRESOURCE(LPCSTR name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}
// Meaningful only when IS_INTRESOURCE holds; for a real string it gives the low 16 bits of the
// address.
inline WORD RESOURCE_ID(LPCSTR name) {
  return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
}

}  // namespace win32
