#pragma once
// The test hook of the chart tutors: MARLOWICK_CHART_SCRIPT names what a
// whole-program test does in the windows, step by step, once the main window
// is up (message boxes and dialogs are answered from MARLOWICK_ANSWERS).
//
//   MARLOWICK_CHART_SCRIPT="practice; type 12.345; submit; option 0; submit; end; quit"
//
// Steps, separated by ";":
//   practice | certification      the mode menus
//   type TEXT                     types TEXT into the answer box, key by key
//   clear                         empties the answer box
//   submit                        the answer window's main button
//   option N                      selects option button N (0 "In Control", 1 "Out of Control")
//   tryagain | explain            the wrong-answer box's buttons
//   end                           the answer window's End button
//   ztable | closetable           opens the z table / closes it
//   data | closedata              opens the data window / closes it
//   select C R C2 R2 | mean       selects a block of the data grid / the mean tool
//   closemean                     closes the mean tool's window
//   shot FILE                     saves a picture of the main window (PNG)
//   shotwindow NAME FILE          a picture of a loaded window (frmTable, limits, ...)
//   wait MS                       lets MS milliseconds pass
//   quit                          the Quit menu
// Each step runs 60 ms after the one before. A step that opens a modal
// window returns when it closes; the next step is set going first, so it
// runs inside that window's loop.

#include <string>
#include <vector>

namespace controlchart::ui {

class ChartTutor;

struct ScriptStep {
  std::string verb;
  std::vector<std::string> arguments;  // "type" keeps its text whole in arguments[0]
};

std::vector<ScriptStep> parseChartScript(const std::string& script);

// Runs MARLOWICK_CHART_SCRIPT when it is set.
void startChartScript(ChartTutor& app);

}  // namespace controlchart::ui
