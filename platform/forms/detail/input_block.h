#pragma once
// Windows that take no input while they keep their controls' look: a disabled
// window in Windows only stops taking mouse and key input, and its controls
// go on looking as their own Enabled says. One filter on the application eats
// the input meant for a blocked window or anything inside it.

class QWidget;

namespace forms::detail {

// Starts following the focus (so that a window blocked later can give it
// back to where it was before).
void watchFocus();
// Blocks or frees the input of a window and everything inside it.
void blockInput(QWidget* window, bool blocked);
// True while input to this widget (or a window around it) is blocked.
bool inputBlocked(const QWidget* widget);

// A modal window that the window system cannot make modal (an MDI child
// inside the main window): while it is up, the windows that were up when it
// came (the main window around it included) take no input outside it.
// Windows shown later (its own message boxes, menus) keep theirs.
void beginModalScope(QWidget* frame);
void endModalScope(QWidget* frame);

}  // namespace forms::detail
