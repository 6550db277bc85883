#pragma once
// What a tutor page needs of its window besides the page surface: the
// formula display at the print position, the normal curve, and where the
// window's Prev Page button stands. Pages printed without a window (tests)
// leave the hooks empty and print only their text and drawings.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "shell/pages/page_surface.h"

namespace threepoint::content {

// A normal curve of the tutor pages: width factor 0.6, height factor 0.4,
// centre 0, right end 4, the bounds and each region's palette colour and label.
struct CurveRequest {
  float z1 = -4, z2 = 4;
  std::array<int, 3> colours{13, 13, 15};
  std::array<std::string, 3> labels{"0", "1", "0"};
  // The end of the text above the curve, which its peak stays below
  // (pixels; < 0: none).
  double top = -1;
};

// The curve of an area from -4 to z: the probability of a path at its Z
// value (labels "0", "1", "0": the area shown), or the question mark over the
// area asked for ("?", "0", "0"). Z beyond 4 either way is drawn at the bound.
CurveRequest AreaCurve(float z, bool askArea);

struct PageTools {
  explicit PageTools(shell::PageSurface& surface) : page(surface) {}
  shell::PageSurface& page;
  // The caret markup drawn at the print position (which stays where it is).
  std::function<void(std::string_view markup)> formula;
  // A curve with its base line's left end at (x, y) pixels.
  std::function<void(double x, double y, const CurveRequest& curve)> curve;
  // The Prev Page button's left and top (pixels).
  double prevButtonLeft = -1, prevButtonTop = -1;
};

}  // namespace threepoint::content
