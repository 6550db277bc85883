/*
 * Starts from the shell's default area rule and changes only the interval count.
 */
#include "tutors/threepoint/content/curve_style.h"

namespace threepoint::content {

shell::AreaRule CurveAreaRule() {
  shell::AreaRule rule;
  rule.intervals = 30;
  return rule;
}

}  // namespace threepoint::content
