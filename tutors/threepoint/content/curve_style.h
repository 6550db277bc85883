#pragma once
// How threepoint works out the areas of its normal curves through the
// shell's curve module: Simpson's rule with 30 intervals.

#include "shell/normal_area.h"

namespace threepoint::content {

shell::AreaRule CurveAreaRule();

}  // namespace threepoint::content
