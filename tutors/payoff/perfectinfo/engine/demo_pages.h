#pragma once
// The demonstration's fixed worked problem and the narration of its eleven
// pages, without windows.

#include "tutors/payoff/perfectinfo/engine/info_problem.h"
#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

namespace perfectinfo {

inline constexpr int kDemoPages = 11;

// The store problem the demonstration works: High(.2), Moderate(.5),
// Low(.3); Build New Store 72, 14, 1; Expand existing facility 64, 11, 3;
// Do nothing 58, 9, 4.
InfoProblem DemoProblem();

// The narration of page 1..11 on the demonstration window; `shortMode` gives
// the short test mode's numbers on page 10.
TutorView DemoNarration(int page, bool shortMode);

}  // namespace perfectinfo
