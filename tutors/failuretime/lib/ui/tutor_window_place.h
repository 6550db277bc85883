#pragma once
// Where a failure-time tutor puts its Tutor window.

namespace failuretime {

// The Tutor window's place and size in design twips (times XFactor and
// YFactor): its size and top at load and at every opening; an opening
// centres it across the screen (over the main window on a snapped screen)
// unless `left` is set, which puts it that far from the left edge (of the
// main window on a snapped screen). Its page surface has a fixed logical
// size, or, with `surfaceWidth` 0, the size of its inside in design twips.
struct TutorWindowSettings {
  double width = 9570, height = 7120, top = 50;
  double left = -1;  // below 0: centred
  double surfaceWidth = 8830, surfaceHeight = 6900;
};

}  // namespace failuretime
