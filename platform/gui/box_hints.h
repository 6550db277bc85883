#pragma once
// A box that holds the program's input (a modal window, one that holds it
// while shown, or one kept up over the work) is offered no minimize by the
// window manager: minimized, it would leave the program stuck.

class QWidget;

namespace platform::gui {

// The marks a program's windows carry (set by the forms runtime and the
// layout check's markMustNotCover).
inline constexpr char kHoldsInputMark[] = "marlowickHoldsInput";
inline constexpr char kMustNotCoverMark[] = "marlowickMustNotCover";

// Whether a window is a box that holds the input: modal, or marked so.
bool holdsInputBox(const QWidget* window);

// From now on, every window of its own that is a box holding the input is,
// as it is shown, given the hints that take the window manager's minimize
// away (once for the application; called at its start).
void watchBoxHints();

}  // namespace platform::gui
