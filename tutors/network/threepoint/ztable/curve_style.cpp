/*
 * Builds the settings for the normal curve's area rule and drawing style, overriding a few fields
 * and leaving the rest at the shell's defaults.
 */
#include "tutors/network/threepoint/ztable/curve_style.h"

namespace threepoint {

shell::AreaRule CurveAreaRule() {
  shell::AreaRule rule;
  rule.intervals = 30;
  return rule;
}

shell::RozurStyle CurveStyle() {
  shell::RozurStyle style;
  style.boundsOnly = true;
  style.scaledFactors = true;
  style.smallFontName = "ms sans serif";
  style.smallFontSize = 7;
  style.areaFormat = "0.0000";
  style.improperText = "Normal Distribution Rozur.\rImproper Parameter passing to";
  return style;
}

}  // namespace threepoint
