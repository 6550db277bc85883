#pragma once
// What the normal tutor writes under a normal curve's axis: the tick dots,
// the two bounds' values in the given colour (black at the ends of the
// axis) and the axis numbers that do not collide with them; or, on the
// inverse-question pages, a tick mark under each bound with its letter
// ("z", "-z" or a red "?") and every axis number.

#include "shell/stats/normal_curve.h"

namespace gausslife {

struct RozurMarks {
  bool bounds = false;         // mark the bounds instead of writing their values
  bool boundIsZ = false;       // a marked bound reads "z"
  bool boundIsMinusZ = false;  // ... else "-z"; neither: a red "?"
};

// The curve style of this program for a curve drawn at horizontal scale
// `scale` (the design scale times XFactor): its small font below scale 1
// and its labels.
shell::RozurStyle GaussCurveStyle(float scale, const RozurMarks& marks = {});

// True unless `start` or `start + width` lies strictly inside one of the two
// spans (a1, b1) and (a2, b2).
bool LabelSpanIsClear(double a1, double b1, double a2, double b2, double start, double width);

}  // namespace gausslife
