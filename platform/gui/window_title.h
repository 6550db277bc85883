#pragma once
// Whether a window's title can be read: an MDI child's frame draws its own
// title bar; a top-level window's title is drawn by the window manager, which
// the offscreen platform and a bare X server lack; a window embedded in
// another (a child window) has none.

class QWidget;

namespace platform::gui {

// True when the title of `frame` (the window as it stands on the screen) is
// drawn. A top-level window not yet shown on a real display counts as having
// its title drawn; once shown, a frame without margins around it has none.
bool titleDrawnFor(const QWidget* frame);

}  // namespace platform::gui
