#pragma once
// The figures of the line-balancing Tutor window's pages, on the shell's page
// surface: task circles with their letter above and an arrow stub, slanted
// arrows between circles, built-up fractions and the formula of the minimum
// number of workstations with its summation sign. Circles and arrows are
// placed in pixels times the screen factors; the fractions at the print
// position.

#include <string_view>

#include "shell/pages/page_surface.h"

namespace taskstations::content {

// The letter of a task circle centred at (x, y): its left edge 4 x XFactor
// left of x and its top 25 x YFactor above y (27 at font factors 1.05 and
// 1.28), in the text colour; the line is ended.
void DrawNodeLabel(shell::PageSurface& page, double x, double y, char letter);

// A light-magenta task circle of radius 10 x XFactor centred at the print
// position, with its letter above it. With a stub, an arrow 40 x XFactor long
// runs to the right and the print position is left at its end, where the
// next circle of a chain goes; without one it is left where the letter's
// line ended.
void DrawTaskNode(shell::PageSurface& page, char letter, bool withStub);

// A light-magenta arrow from (x1, y1) to the circle centred at (x2, y2), its
// head touching that circle.
void DrawTaskArrow(shell::PageSurface& page, double x1, double y1, double x2, double y2);

// The arrow from (x, y) to (x + d, y + d).
void DrawDiagonalArrow(shell::PageSurface& page, double x, double y, double d);

// A fraction at the print position in a palette colour, the print position
// left right of it on the line where it began.
void DrawFraction(shell::PageSurface& page, std::string_view numerator,
                  std::string_view denominator, int colour);

// At the print position, in the current font: "D x " with the summation
// sign and "t" (in the body size, `tDrop` lower) over a bar `barWidth` long,
// `barDrop` below the line's top, in a palette colour, and "OT" centred
// under it; the line is ended after the denominator.
void PrintSumFraction(shell::PageSurface& page, double barWidth, double barDrop, double tDrop,
                      int colour);

// "N" with the subscript "min", "  =  " and the fraction above, in bold
// blue, from column 15; then the body font in black.
void PrintMinStationsFormula(shell::PageSurface& page);

// The summation sign (the Symbol face's "S") followed by `after` in the body
// font, on the same line.
void PrintSumOf(shell::PageSurface& page, std::string_view after);

}  // namespace taskstations::content
