#pragma once
// The window manager offers a window only the buttons its style gives it. A
// box that holds the program's input (a modal window, one that holds it
// while shown, or one kept up over the work) is offered no minimize:
// minimized, it would leave the program stuck. A window made without a
// control box, or without a minimize or maximize box, is offered none.

class QWidget;

namespace platform::gui {

// The marks a program's windows carry (set by the forms runtime and the
// layout check's markMustNotCover).
inline constexpr char kHoldsInputMark[] = "marlowickHoldsInput";
inline constexpr char kMustNotCoverMark[] = "marlowickMustNotCover";

// Whether a window is a box that holds the input: modal, or marked so.
bool holdsInputBox(const QWidget* window);

// The window manager's actions a window's style asks for.
struct WindowActions {
  bool minimize = true;
  bool maximize = true;
  bool close = true;
  bool operator==(const WindowActions&) const = default;
};
WindowActions styleActions(const QWidget* window);

// What the running window manager offers on a shown window of its own
// (_NET_WM_ALLOWED_ACTIONS); nothing when no X window manager says.
struct OfferedActions {
  bool known = false;
  WindowActions actions;
};
OfferedActions offeredActions(const QWidget* window);

// Whether an X window manager runs on the display (it names itself on the
// root window): it frames every window of its own with a title bar, even
// one it has not framed yet.
bool windowManagerRuns();

// From now on, every window of its own that is a box holding the input is,
// as it is shown, given the hints that take the window manager's minimize
// away, and every window the hints of its style's actions (once for the
// application; called at its start).
void watchBoxHints();

}  // namespace platform::gui
