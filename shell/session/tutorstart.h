#pragma once
// The common frame of a tutor program's start-up procedure, in the order the
// shell fixes: the launch gate, the title, the instance check on the main
// window, the program folder (and the log for programs that log from the
// start), then the version texts under the start-up error section. The
// tutor's own steps (TrimSystemMenu, showing the main window and the splash,
// its pictures) follow. The windows a tutor leaves at its end go the same
// way in every program.

#include <string>

#include "shell/frame/startup.h"

namespace forms {
class Form;
}

namespace shell {

struct TutorStart {
  std::string programTitle;  // ProgramTitle (or the chart title of the control-chart template)
  forms::Form* mainWindow = nullptr;  // checked for a second copy; its font is never scaled
  bool logFromStart = false;          // InitLogFile right after ProgramFolder
};

// Runs the frame; ends the program on a refused start or a second copy.
// Returns the signed-in student.
StudentDetails StartTutor(const TutorStart& start, std::string_view commandLine);
StudentDetails StartTutor(const TutorStart& start);

// The program ends (its event loop is left, once the unload is over) when
// `main` unloads while `ending` is set, that is after Quit was confirmed.
// `ending` is the program's own flag and must outlive the main window.
void EndProgramOnUnload(forms::Form& main, const bool& ending);

// The program ends once Quit is confirmed: every loaded window but `main`
// unloads (as the program's windows closing, no window can refuse), the
// black backdrop goes when the scale factors snapped, and the calculator is
// hidden. The main window is left to close itself.
void UnloadTutorWindows(const forms::Form& main);

}  // namespace shell
