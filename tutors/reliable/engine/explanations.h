#pragma once
// The tutor's "Explain Error" pages: what a wrong level-A answer, a wrong
// drawing, and a wrong subsystem or system reliability of levels B and C
// most likely came from, as pages of the tutor window.

#include <string>

#include "tutors/reliable/engine/drawing.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable {

// The level-A explanation of the typed answer; `practice` offers the hints.
TutorPage ExplainLevelAAnswer(const ReliabilitySystem& system, const std::string& typed,
                              bool practice);

// The diagnosis of a subsystem or system answer (subsystem s, s = n + 1 the
// system): 0 nothing recognised, 10/20/30 the component/switch/backup alone,
// 40 a subsystem's value for the system, 10k + 40 subsystem k's value, 110
// out of 0..1, 120 the sum of the subsystems, 130 component + switch + backup.
int DiagnoseReliabilityAnswer(const ReliabilitySystem& system, int s, Single answer);
TutorPage ExplainReliabilityAnswer(const ReliabilitySystem& system, int s, const std::string& typed,
                                   bool practice);

// The page about the first fault of a drawing (the code of CheckDrawnSystem).
TutorPage ExplainDrawingError(int code, const Drawing& drawing, const ReliabilitySystem& system,
                              bool practice);

}  // namespace reliable
