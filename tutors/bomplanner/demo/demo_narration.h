#pragma once
// Prints a demonstration screen's narration lines on the demonstration
// window's page surface (pixels): text columns, centred lines, remembered
// indents, the moves down in the window's units, and the lines that stand
// beside the tool bar's icons on screen 6.

#include <array>
#include <vector>

#include "shell/pages/page_surface_fwd.h"
#include "tutors/bomplanner/demo/demo_screens.h"

namespace bomplanner::demo {

struct NarrationPlace {
  // Pixels per unit of the window's 4050 x 5900 scale, down the window.
  double unitsToPixels = 1.0 / 15;
  // The icons' tops and heights (pixels).
  std::array<double, 3> iconTops{}, iconHeights{};
};

// `typeScale` shrinks every type size (1: the sizes of the design).
void PrintNarration(shell::PageSurface& page, const std::vector<Line>& lines, double fontFactor,
                    const NarrationPlace& place, double typeScale = 1);

}  // namespace bomplanner::demo
