#pragma once
// The window script of the chart tutors (MARLOWICK_SCRIPT; the older name
// MARLOWICK_CHART_SCRIPT is read when it is not set): the layer's shared verbs
// (platform/gui/script.h), the verbs every tutor has (shell/session/tutorscript.h) and
// the chart tutors' own:
//
//   MARLOWICK_SCRIPT="practice; type 12.345; submit; option 0; submit; end; quit"
//
//   type TEXT                     types TEXT into the answer box, key by key,
//                                 through the answer box's key filter
//   clear                         empties the answer box
//   option N                      selects option button N (0 "In Control", 1 "Out of Control")
//   tryagain | explain            the wrong-answer box's buttons
//   ztable | closetable           opens the z table / closes it
//   data | closedata              opens the data window / closes it
//   select C R C2 R2 | mean       selects a block of the data grid / the mean tool
//   closemean                     closes the mean tool's window
//   shot FILE                     a picture of the main window (PNG)
//
// and the verbs of the windows above the template's (`more`), such as the
// Tutor window's:
//
//   lecture N                     lecture page N in the open Tutor window

#include <functional>

namespace platform::gui {
class Script;
}

namespace controlchart::ui {

class ChartTutor;

// Runs the script of this run when there is one, with the verbs `more` adds.
void startChartScript(ChartTutor& app,
                      const std::function<void(platform::gui::Script&)>& more = {});

}  // namespace controlchart::ui
