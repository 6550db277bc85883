#pragma once
// The response benchmark's hook: with MARLOWICK_STEP_TIMES=FILE set, every
// step of the window script (but `wait`, `shot` and `shotwindow`) appends one
// line to FILE:
//   MILLISECONDS<TAB>CPU_MILLISECONDS<TAB>STEP
// the wall time from the start of the step to the moment the program went
// idle after the last paint of what the step showed or changed, the process's
// processor time over the same span, and the step as the script wrote it.
// What the step showed: every window it showed, up to the window's first
// paint, however late the window system exposes it. What it changed: the
// paints that follow the step's work, or its last such paint, within 50 ms;
// a later paint (a caret's blink, a clock, a window repainted long after it
// was shown) is not the step's. A step that paints nothing ends when the
// program first goes idle. A box or dialog the step brings up that the
// answers file answers stays up until then, and its answer ends the step: the
// answer is timed as a step of its own, "answered TITLE", to what it brings.
// bench/respond reads the file.

#include <functional>

class QObject;
class QString;

#include "platform/gui/script.h"

namespace platform::gui {

// Runs PERFORM, and when the hook is set, times the step as above.
void timeStep(const ScriptStep& step, const std::function<void()>& perform);

// Whether a step is being timed now (the hook is set and a step has begun).
bool stepBeingTimed();

// Runs ANSWER, the scripted answer of the box or dialog titled BOX that the
// step brought up, once the step being timed has painted its response and
// gone quiet: the box stays up until the step's clock has ended, as a student
// sees it, and its answer is timed as the next step. With no step timed, on
// the event loop's next pass. Dropped with CONTEXT.
void answerAfterResponse(QObject* context, const QString& box, std::function<void()> answer);

// The same for a box answered where it stands (a dialog answered in the
// call that shows it): returns once the step's response has settled, the
// program's events running meanwhile. At once with no step timed.
void waitForResponse(const QString& box);

// Writes the line of the step being timed, if any (done by itself when the
// program quits or exits).
void endStepTimes();

}  // namespace platform::gui
