/*
 * Draws the network's lines, discs and text on the canvas it is given, with palette numbers mapped
 * through `qbColor`. Styles and colours changed for one call are put back afterwards, but the font
 * set by `applyFont` stays on the canvas, so each text method sets its own first.
 */
#include "tutors/network/lib/canvas_surface.h"

#include "platform/gui/palette.h"

namespace network {

using platform::gui::DrawStyle;
using platform::gui::FillStyle;
using platform::gui::qbColor;

void CanvasSurface::clear() { canvas_.cls(); }

void CanvasSurface::line(double x1, double y1, double x2, double y2, int colour, bool dotted) {
  const DrawStyle old = canvas_.drawStyle();
  canvas_.setDrawStyle(dotted ? DrawStyle::Dot : DrawStyle::Solid);
  canvas_.line(x1, y1, x2, y2, qbColor(colour));
  canvas_.setDrawStyle(old);
}

void CanvasSurface::circle(double cx, double cy, double radius, int fill, int outline) {
  // The previous style may be dotted or unfilled, so solid ones are forced for the disc and the
  // old three restored.
  const QColor oldFill = canvas_.fillColor();
  const FillStyle oldStyle = canvas_.fillStyle();
  const DrawStyle oldDraw = canvas_.drawStyle();
  canvas_.setFillColor(qbColor(fill));
  canvas_.setFillStyle(FillStyle::Solid);
  canvas_.setDrawStyle(DrawStyle::Solid);
  canvas_.circle(cx, cy, radius, qbColor(outline));
  canvas_.setFillColor(oldFill);
  canvas_.setFillStyle(oldStyle);
  canvas_.setDrawStyle(oldDraw);
}

void CanvasSurface::applyFont(const TextStyle& style) {
  canvas_.setFontSize(style.size);
  canvas_.setFontBold(style.bold);
}

void CanvasSurface::text(double x, double y, std::string_view text, const TextStyle& style) {
  const QColor oldColour = canvas_.foreColor();
  applyFont(style);
  canvas_.setForeColor(qbColor(style.colour));
  canvas_.moveTo(x, y);
  canvas_.print(text, false);
  canvas_.setForeColor(oldColour);
}

double CanvasSurface::textWidth(std::string_view text, const TextStyle& style) {
  // Measuring needs the font used for printing; otherwise the width would be that of the previous
  // text's font.
  applyFont(style);
  return canvas_.textWidth(text);
}

double CanvasSurface::textHeight(std::string_view text, const TextStyle& style) {
  applyFont(style);
  return canvas_.textHeight(text);
}

}  // namespace network
