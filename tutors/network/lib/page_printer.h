#pragma once
// Lays a page (page_lines.h) out on a page surface at its print position,
// through the shell's column printer, for every network tutor whose pages
// are data: text columns of the current font,
// noted x positions, colours, underlining, faces and sizes scaled by the
// font factor, the moves down scaled by YFactor, headings by the tutor
// heading rule, and the drawings through the tutor's hooks. A drawing
// that follows a line's text stands below the line when the line ends; a
// line that would run into a drawing placed before it goes on below the
// drawing.

#include <QColor>
#include <QRectF>
#include <functional>
#include <utility>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/page_lines.h"

namespace network::pages {

struct PageDrawings {
  // The size (pixels) of the drawing box a box drawing needs.
  std::function<std::pair<double, double>(PageDrawing)> boxSize;
  // Draws a box drawing with its box placed at (left, top) and shown;
  // returns where the box stands.
  std::function<QRectF(PageDrawing, double left, double top)> drawBox;
  // Draws a drawing on the page itself from its anchor; returns the part of
  // the page it covers.
  std::function<QRectF(PageDrawing, double x, double y)> drawOnPage;
};

// `gapScale` turns a line's gap into pixels (YFactor on the tutor pages;
// twips x YFactor / 15 on the demonstration). Returns how far right and down
// the printed text reached (pixels).
struct PrintedExtent {
  double right = 0, bottom = 0;
};
PrintedExtent PrintPage(shell::PageSurface& surface, const Page& page, const PageDrawings& drawings,
                        double gapScale);

}  // namespace network::pages
