#pragma once
// The worked solution of the current step, as a page of the tutor window:
// the product of the components (level A), the standard picture of the
// system (the drawing step of level C), and the formula of a subsystem or
// of the system (levels B and C) over the figure of the given system.

#include "tutors/reliable/engine/system.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable {

// The step's subsystem index: 0 the drawing step, 1..n a subsystem, n + 1 the system.
int StepSubsystem(int level, int step);

TutorPage SolutionPage(const ReliabilitySystem& system, int level, int step);

// The figures that the hint pages share with the solutions: the components
// of a level-A system in series with its two formula rows, and the given
// system of levels B and C with the subsystems found before subsystem s
// (s = n + 1: all of them, and the system's value asked).
void LevelAFigure(TutorPage& page, const ReliabilitySystem& system);
void DrawGivenSystem(TutorPage& page, const ReliabilitySystem& system, int s);

}  // namespace reliable
