#pragma once
// The eleven lecture pages of netdiagram's Tutor window: projects and the
// critical path method, the precedence diagram with the chocolate chain, the
// bridge example drawn in three stages, the dummy activity in its two
// situations, and the critical path with its length.

#include <string>

#include "shell/pages/page_surface.h"

namespace netdiagram::content {

inline constexpr int kLecturePages = 11;

// The window caption of lecture page n (0..10); "" outside.
std::string LectureCaption(int page);
// Pages 4 to 6 show the button that opens the table of given information.
bool LectureShowsTableButton(int page);

// Prints page n on a cleared surface (black, 9.75 x FontFactor points, bold
// off); a page outside 0..10 prints nothing. Leaves the surface bold.
void PrintLecturePage(shell::PageSurface& page, int number);

// The bridge example's network in stage 1, 2 or 3 with node 1 at (x0, y0).
void DrawBridgeNetwork(shell::PageSurface& page, double x0, double y0, int stage);

}  // namespace netdiagram::content
