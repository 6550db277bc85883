#pragma once
// threepoint's normal curves through the shell's curve module: areas by
// Simpson's rule with 30 intervals, the factors scaled with the screen, only
// the two bounds labelled under the axis and a region's area written with
// four decimals.

#include "shell/stats/normal_area.h"
#include "shell/stats/normal_curve.h"

namespace threepoint {

shell::AreaRule CurveAreaRule();
shell::RozurStyle CurveStyle();

}  // namespace threepoint
