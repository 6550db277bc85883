#pragma once
// The printing pieces of netdiagram's Tutor window pages on the shell's page
// surface: the network tutors' shared pieces (palette colours, text at a
// column, empty lines), the light-blue headings, paths written with dashes,
// and the small network pictures of the lecture and the hints (a numbered
// circle and a labelled arrow).

#include <string>
#include <string_view>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace netdiagram::content {

using network::Blank;
using network::ColPart;
using network::Ink;
using network::kBlack;
using network::kBlue;
using network::kCyan;
using network::kDarkRed;
using network::kLightBlue;
using network::kLightMagenta;
using network::kLightRed;
using network::kWhite;

// Text at column n, the line ended. A line wider than the window goes on at
// the same column from its last blank that fits (the faces here run a little
// wider than the design's).
inline void Col(shell::PageSurface& page, int column, std::string_view text) {
  network::Col(page, column, text, network::ColumnWrap::AtLastBlank);
}
// Text in a colour without ending the line; black again after it.
void Part(shell::PageSurface& page, std::string_view text, int colour = kBlack);
// The tutor heading in light blue (12 points become 18 at font factor 1.28
// and 24 at 1.6; other sizes are multiplied by the font factor).
void Heading(shell::PageSurface& page, std::string_view text, double size, bool blankAfter);
// The body font: "MS Sans Serif" 9.75 x FontFactor, black; bold as asked.
void Body(shell::PageSurface& page, bool bold);

// A path's letters with `joint` between them ("a-b-f", "a - b - f").
std::string Joined(std::string_view letters, std::string_view joint);

// A node circle of radius 10 x XFactor filled light magenta with its label in
// white; the position ends at the centre, black 9.75 x FontFactor, bold off.
void DrawExampleNode(shell::PageSurface& page, std::string_view label, double x, double y);
// A black line with its label ("dummy" in cyan and further left) and a
// light-magenta arrow head at (x2, y2); the position ends there. `dotted`
// draws the line dash-dot-dot. An empty label draws a bare arrow.
// The label keeps clear of the line and of the drawing's `otherLines`.
void DrawExampleActivity(shell::PageSurface& page, std::string_view label, double x1, double y1,
                         double x2, double y2, bool dotted = false,
                         const std::vector<network::Segment>& otherLines = {});

}  // namespace netdiagram::content
