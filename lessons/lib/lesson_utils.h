#pragma once
// The small utilities every lesson program carries: placing and scaling
// dialogs over the main window, the string-table loader with its one shared
// buffer, word-wrapping a text into list-box lines, refreshing a list box,
// two drawing routines and the trace line writer.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace lessons {

// The byte that forces a line break inside a text that is wrapped into a list.
inline constexpr unsigned char kForcedBreak = 0xE5;

// Moves the dialog over the reference window: centred with `centre`, else by
// the fractions of the free space (a fraction of 0 keeps that coordinate).
win32::BOOL PositionDialog(win32::HWND reference, win32::HWND dialog, bool centre,
                           double horizontal, double vertical);
// Scales a dialog and all its controls by the program's factors.
void ScaleDialog(win32::HWND dialog, bool centre, bool keepPlace);
win32::BOOL ScaleChildControl(win32::HWND control, float xFactor, float yFactor, float fontFactor);
win32::BOOL ResizeChildBy(win32::HWND child, int extraWidth, int extraHeight);

// Loads a string-table entry of the program into the one shared buffer of
// 512 bytes (at most 510 characters); an unknown entry gives an empty text.
// Every call overwrites the buffer.
char* GetResString(unsigned id);

// The lines a text wraps into at `usableWidth`, each character as wide as
// `widthOf` says: a line ends at the forced break byte, at the end of the
// text, or before the character that makes it reach the width, cut back to
// its last blank (the blank is dropped). A word wider than the whole width
// is cut at the width.
std::vector<std::string> WrapText(std::string_view text,
                                  const std::function<int(unsigned char)>& widthOf,
                                  int usableWidth);
// Wraps a text into the list box `item` of `window` (or `window` itself with
// item -99), measured in `font` (or the list's own font when none). Returns 0.
int WrapTextToList(win32::HWND window, int item, std::string_view text, win32::HFONT font);
// Redraws a list filled with redrawing off from its first line.
void RefreshListBox(win32::HWND list);

void DrawBoxOutline(win32::HDC dc, int x1, int y1, int x2, int y2);
void DrawBinomialCaption(win32::HDC dc, int x, int y, int charWidth, int charHeight);
// Appends a formatted line to the file "dbug" of the current directory.
void WriteDbug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text of a window or dialog item as a string.
std::string WindowText(win32::HWND window);

}  // namespace lessons
