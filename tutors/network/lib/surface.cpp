/*
 * Records drawing calls as text lines in the order they are made, with fixed text measures, so the
 * result does not depend on fonts or a screen.
 */
#include "tutors/network/lib/surface.h"

#include <cstdio>

namespace network {

namespace {

std::string Number(double value) {
  char buffer[32];
  // %g drops trailing zeros and keeps six significant digits: 12.0 becomes "12" and 10.5 stays
  // "10.5".
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

void RecordingSurface::clear() { calls_.push_back("clear"); }

void RecordingSurface::line(double x1, double y1, double x2, double y2, int colour, bool dotted) {
  // A dotted line from (0, 0) to (10.5, 20) in colour 4 reads "dotted 0,0 10.5,20 c4".
  calls_.push_back((dotted ? "dotted " : "line ") + Number(x1) + "," + Number(y1) + " " +
                   Number(x2) + "," + Number(y2) + " c" + std::to_string(colour));
}

void RecordingSurface::circle(double cx, double cy, double radius, int fill, int outline) {
  calls_.push_back("circle " + Number(cx) + "," + Number(cy) + " r" + Number(radius) + " fill" +
                   std::to_string(fill) + " c" + std::to_string(outline));
}

void RecordingSurface::text(double x, double y, std::string_view text, const TextStyle& style) {
  calls_.push_back("text " + Number(x) + "," + Number(y) + " \"" + std::string(text) + "\" " +
                   Number(style.size) + (style.bold ? "b" : "") + " c" +
                   std::to_string(style.colour));
}

double RecordingSurface::textWidth(std::string_view text, const TextStyle&) {
  // Counts bytes: "abc" is 18 wide, and a two-byte UTF-8 letter 12.
  return 6.0 * static_cast<double>(text.size());
}

double RecordingSurface::textHeight(std::string_view, const TextStyle&) { return 13; }

}  // namespace network
