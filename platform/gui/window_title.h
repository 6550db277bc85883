#pragma once
// Whether a window's title can be read: an MDI child's frame draws its own
// title bar; a top-level window's title is drawn by the window manager, which
// the offscreen platform and a bare X server lack; a window embedded in
// another (a child window) has none.

class QString;
class QWidget;

namespace platform::gui {

// True when the title of `frame` (the window as it stands on the screen) is
// drawn. A top-level window not yet shown on a real display counts as having
// its title drawn; once shown, a frame without margins around it has none.
bool titleDrawnFor(const QWidget* frame);

// The client width a top-level window needs for its frame to show `title`
// whole: the title in the title bar's type (a bold sans of 8 points, as the
// window manager draws it), the window's icon and the buttons its flags ask
// of the frame (close, and minimize and maximize where asked), and the bar's
// margins. A narrower window has its title shortened by the manager.
int titleBarWidth(const QWidget* window, const QString& title);

}  // namespace platform::gui
