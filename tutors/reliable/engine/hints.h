#pragma once
// The hint pages of the tutor window, built from the current problem and
// step: for level A the rule of a series system, its figure and its
// formula; for the drawing step of level C the order of the drawing tools;
// for a subsystem the rule of its kind and its formula with the values open
// and then filled in; for the system the product rule and its formula.

#include "tutors/reliable/engine/system.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable {

// Hint page k (1 to 3; 4 in the drawing step) of the step.
TutorPage HintPage(const ReliabilitySystem& system, int level, int step, int k);

}  // namespace reliable
