#pragma once
// The line-balancing tutor's row of the teaching cycle: seven steps a
// problem, practice sets of five, certifications of five problems with three
// strikes (two of each in the short test mode). The pass and its
// registration last for the run, and the pass is asked about on the set's
// last answer too.

#include "shell/session/session_engine.h"

namespace taskstations {

inline constexpr int kStepsPerProblem = 7;
inline constexpr int kPracticeProblems = 5;

shell::SessionSettings SessionRules(bool shortMode);

}  // namespace taskstations
