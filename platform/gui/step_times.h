#pragma once
// The response benchmark's hook: with MARLOWICK_STEP_TIMES=FILE set, every
// step of the window script (but `wait`, `shot` and `shotwindow`) appends one
// line to FILE:
//   MILLISECONDS<TAB>CPU_MILLISECONDS<TAB>STEP
// the wall time from the start of the step to the moment the program went
// idle after the last paint the step caused (its event loop, or the loop of a
// box the step opened, about to wait for the next event; a paint that comes
// after the program has been idle for 50 ms is not counted: a caret's blink),
// the process's processor time over the same span, and the
// step as the script wrote it. bench/respond reads it.

#include <functional>

#include "platform/gui/script.h"

namespace platform::gui {

// Runs PERFORM, and when the hook is set, times the step as above.
void timeStep(const ScriptStep& step, const std::function<void()>& perform);

}  // namespace platform::gui
