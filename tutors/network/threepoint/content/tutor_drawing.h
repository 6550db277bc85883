#pragma once
// The drawing pieces of threepoint's tutor pages on the page surface: the
// network tutors' shared pieces (palette colours, text at a column, empty
// lines), the heading, the legend of the three time estimates, the raised exponent of the
// variance formula, the continuation box, the small network pictures (node,
// labelled arc, arrow head) with the lecture's example network, and the
// sketch of a bell curve over the three estimates.

#include <string>
#include <string_view>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace threepoint::content {

using network::Blank;
using network::Col;
using network::ColPart;
using network::Ink;
using network::kBlack;
using network::kCyan;
using network::kGreen;
using network::kLightBlue;
using network::kLightMagenta;
using network::kLightRed;
using network::kWhite;

// The tutor heading: underlined and bold at column 4 in the given size (not
// scaled) and colour, a blank line after when asked; the former size
// (rounded) and colour back.
void PrintHeading(shell::PageSurface& page, std::string_view text, double size = 12,
                  int colour = kLightBlue, bool blankAfter = true);

// O, M and P with their meanings at column 8, the "=" signs under each other.
void PrintTimeLegend(shell::PageSurface& page);

// The exponent "2" of the variance formula: 8.25 x FontFactor points, light
// blue, raised 10 pixels; the line ended when asked; the position's y back
// otherwise.
void PrintSquareExponent(shell::PageSurface& page, bool endLine);

// The variance formula at column 15: "V (Act) =  " and (P - O) over 36
// squared, the line ended; then black, 9.75 x FontFactor and bold off.
void PrintVarianceFormula(shell::PageSurface& page);
// The expected time formula at column 15: "E (Act) =   " and O + 4M + P over 6.
void PrintExpectedTimeFormula(shell::PageSurface& page);

// "Continued on next page..." in white on a black bar 15 x YFactor high,
// `width` wide, from (left, top); the text at (textX, top).
void ContinuationBox(shell::PageSurface& page, double left, double top, double width, double textX);

// A node circle with its number centred in it.
void DrawTutorNode(shell::PageSurface& page, std::string_view label, double x, double y);
// A labelled arc; the label centred above the line's middle ("dummy" in
// cyan), clear of the line and of the drawing's `otherArcs`.
void DrawTutorArc(shell::PageSurface& page, std::string_view label, double x1, double y1, double x2,
                  double y2, int colour = kLightMagenta,
                  const std::vector<network::Segment>& otherArcs = {});
// The arrow head at (x2, y2) of a line from (x1, y1), its tip short of the node there.
void DrawTutorArrowHead(shell::PageSurface& page, double x1, double y1, double x2, double y2,
                        int colour);
// The lecture's example network with node 1 at (x, y): plain colours, or the
// two paths in colour.
void DrawExampleNetwork(shell::PageSurface& page, double x, double y, bool pathColours);

// A bell curve over a base line with O, M and P under its ends and peak, the
// share left of share x width shaded in a palette colour; (x, y) are design
// pixels scaled by the factors.
void DrawEstimateSketch(shell::PageSurface& page, double x, double y, double share, int colour);

}  // namespace threepoint::content
