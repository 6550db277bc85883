#pragma once
// What the layout check looks at on the edge of a screen a backdrop fills:
// the windows the X server stacks above the backdrop (the program's own and
// other programs' alike, such as the help viewer it opened), and the points
// of the edge no such window covers that do not show the backdrop's colour.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

namespace platform::gui {

// One client window of the window manager's stacking list, with its frame
// (the client and what the manager adds round it) in screen coordinates.
struct StackedWindow {
  std::uint32_t id = 0;
  QRect frame;
  bool shown = false;  // mapped and viewable (not minimized)
  // The manager's frame round it (its top-level window) still on the screen.
  bool frameShown = false;

  bool operator==(const StackedWindow&) const = default;
};

// The manager's stacking list (_NET_CLIENT_LIST_STACKING of the root,
// bottom to top) on the application's X server; empty on any other platform
// or without a manager.
std::vector<StackedWindow> stackingList();

// The frames of the shown windows stacked above `window` (none when the
// list does not hold it).
std::vector<QRect> framesAbove(const std::vector<StackedWindow>& stacking, std::uint32_t window);

// Whether the manager has done what its clients asked: no client it lists
// is withdrawn or minimized while its frame still stands on the screen (a box
// just closed whose frame the manager has not yet taken down).
bool managerCaughtUp(const std::vector<StackedWindow>& stacking);

// The points of a screen's edge, every fourth along each side of `shot`,
// outside every rectangle of `covered`, whose colour is not `ground`.
struct BareEdge {
  int points = 0;
  QPoint first;
};
BareEdge bareEdge(const QImage& shot, const QColor& ground, const std::vector<QRect>& covered);

}  // namespace platform::gui
