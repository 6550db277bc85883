#pragma once
// Boxes that hold the program's input (a modal window, or one marked so: the
// wrong-answer box): under a window manager they are never left minimized,
// and they come back in front whenever the window they stand over is
// activated, so a student can never lose the one window that takes input.

class QWidget;

namespace forms::detail {

// Starts watching the program's windows (once).
void watchHeldBoxes();
// Marks a window as one that holds the input while it is shown.
void markHoldsInput(QWidget* window, bool holds);
// Whether the window holds the input now (shown modal, or marked and shown).
bool holdsInput(const QWidget* window);

}  // namespace forms::detail
