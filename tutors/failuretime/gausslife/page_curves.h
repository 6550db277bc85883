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
  float scale = 0;             // the curve's size when above 0 (0.4 by default, 0.3 small)
  bool marks = false;          // the bounds marked under the axis instead of numbered
  bool boundIsZ = false;       // ... with "z" (blue)
  bool boundIsMinusZ = false;  // ... with "-z" (blue); neither: a red "?"
};

// Draws the curve with its axis on the cursor's line, `indent` design twips
// from the left; returns the curve's right edge in the surface's units. The
// cursor ends below the curve (and its caption).
double DrawPageCurve(failuretime::PageWriter& w, double indent, const PageCurve& curve);

// The same as the hint and solution pages draw it: the curve stands above
// the cursor's line, its axis from `left` (the surface's units); the
// cursor ends on the axis line at `left`, or, with the caption, after the
// caption, which stands 500 lower, centred under the curve.
double DrawShadedRozur(failuretime::PageWriter& w, double left, const PageCurve& curve);

// The schematic excerpt of a normal table at the cursor: a frame 4300 by
// 2200 (design twips) with the corner cell, the heading of `column` (the
// hundredths of z) over its column, the heading of `row` (z to one decimal,
// -3.0 to 3.0) at its height, the row and column outlined and their cell
// filled grey with `value` in it. The cursor stays where it was.
void DrawTableExcerpt(failuretime::PageWriter& w, float column, float row, double value);

// Where the excerpt drawn from (x, y) picks out its cell: the left of the
// column of `column` and the top of the row of `row`, whose heading is
// `textHeight` high; rows run from 0.0 (or -3.0) at the top of the body to
// 3.0 (or 0.0) at its foot. The column is 400 wide, or wider about its
// middle where the cell's value (`valueWidth` across, with a blank on each
// side of `blank`) needs it, within the body.
struct ExcerptCell {
  double left, top;
  double width = 400;
};
ExcerptCell LayOutExcerpt(double x, double y, float column, float row, double textHeight,
                          double valueWidth = 0, double blank = 0);

// The statement of a region on a scale ("P( T > 8 )", "P( 7 < T < 8 )").
std::string RegionStatement(const Region& r, const char* variable);

}  // namespace gausslife
