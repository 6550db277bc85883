#pragma once
// Where a window lands: wholly in its room, the screen's work area (what the
// window manager leaves of the screen, title bars and panels counted) for a
// window of its own, the area of its main window for an MDI child. A window
// that fits keeps its size and is moved in only as far as it must; one larger
// than its room takes the room's width or height, so a student sees the
// whole of it.

#include <QRect>
#include <functional>
#include <vector>

class QWidget;

namespace platform::gui {

// The rectangle `frame` (the whole window, frame and title bar included)
// takes in `room`; an empty room leaves it where it is.
QRect placeInRoom(const QRect& frame, const QRect& room);

// The place nearest `frame` (a box that stands beside what the student
// reads) that lies over none of `keepClear` and wholly in `room`: the frame
// is moved against their edges, up or down and left or right, the least
// distance in all. Where no such place is, the frame stays where it is.
QRect placeClearOf(const QRect& frame, const std::vector<QRect>& keepClear, const QRect& room);

// The work area of the screen a window of its own shows on; where a test has
// fixed the screen's metrics, a screen of that size at the origin.
QRect workArea(const QWidget* window);

// Calls `framed` with a window of its own each time a window manager has
// framed it (on X, as it sets the window's frame extents: its title bar and
// borders are known then), once the toolkit has taken them in. The frame
// comes after the window is mapped, so a window placed before may no longer
// have its place and size.
void whenFramed(std::function<void(QWidget*)> framed);

}  // namespace platform::gui
