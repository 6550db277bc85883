#pragma once
// A page whose lines keep the breaks of its design, printed again in a
// smaller type where the design's type makes it overrun its room: the
// stand-in faces set some texts wider than the old faces did, and a line
// cut off at the window's edge loses words a student needs.

#include <functional>

namespace shell {

// Prints a page by `print(scale)`, first at type scale 1. `print` prints the
// whole page anew with every type size times `scale` and returns the page's
// room over its need: the smaller of the width and height ratios, 1 or more
// when it fits. While it does not fit, the page is printed again at the last
// scale times that ratio, less 3% (a type size rounds to whole pixels), for
// at most `attempts` prints in all. Returns the scale of the last print.
double PrintToFit(const std::function<double(double scale)>& print, int attempts = 4);

}  // namespace shell
