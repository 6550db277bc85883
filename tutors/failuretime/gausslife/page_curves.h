#pragma once
// The normal curve of the normal tutor's pages, drawn at the page's cursor
// (the left end of its axis) through the layer's curve drawing: one region
// shaded, a label in it, optionally the probability statement under it.

#include <string>

#include "tutors/failuretime/gausslife/area_lookup.h"

namespace failuretime {
class PageWriter;
}

namespace gausslife {

struct PageCurve {
  Region region;               // bounds on the curve's own scale (T or z)
  float mean = 0, sd = 1;      // the curve's scale: the standard normal by default
  std::string label = "?";     // "1": the area, "0": nothing
  bool caption = false;        // the statement "P( z > a )" under the curve
  bool captionInT = false;     // ... with T for z
  bool small = false;          // drawn smaller, the region red
  bool marks = false;          // the bounds marked under the axis instead of numbered
  bool boundIsZ = false;       // ... with "z" (blue)
  bool boundIsMinusZ = false;  // ... with "-z" (blue); neither: a red "?"
};

// Draws the curve with its axis on the cursor's line, `indent` design twips
// from the left; returns the curve's right edge in the surface's units. The
// cursor ends below the curve (and its caption).
double DrawPageCurve(failuretime::PageWriter& w, double indent, const PageCurve& curve);

// The statement of a region on a scale ("P( T > 8 )", "P( 7 < T < 8 )").
std::string RegionStatement(const Region& r, const char* variable);

}  // namespace gausslife
