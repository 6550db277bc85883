#pragma once
// The frame of the tutors' z-table windows: how the window looks, where it
// stands when it loads, opens and closes, and that the window manager's
// close is the window's own Close. The grid inside it is set up by
// ztable_grid.h; what a window shows and judges stays the program's.

#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/spread.h"

namespace shell {

// White with black text in bold MS Sans Serif 8.25, a fixed double border,
// no control box, minimize or maximize button, not in the taskbar; parked
// off screen at (30000, 350), 9200 x 6800. The grid at (230, 2425),
// 8330 x 3550, with `rows` x `columns` cells and their headings.
void DesignTableWindow(forms::Form& window, forms::Spread& grid, int rows, int columns);

// The window has no control box, so the window manager's close is taken as
// the window's own `close` (which hides it) and the window is not unloaded.
void CloseThroughOwnClose(forms::Form& window, std::function<void()> close);

// The Load handler's part: 9200 x 6800 at the top 350 (under the main
// window's top when the scale factors snapped), the grid locked, the window
// scaled, and left parked off screen.
void LoadTableWindow(forms::Form& window, forms::Spread& grid);

// Centred across the main window when the scale factors snapped, else
// across the screen.
void CentreTableWindow(forms::Form& window);

// Back off screen at its scaled size: top 350, or with `belowMainWindow`
// 350 under the main window's top when the scale factors snapped.
void ParkTableWindow(forms::Form& window, bool belowMainWindow);

}  // namespace shell
