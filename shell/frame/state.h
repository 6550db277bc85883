#pragma once
// The shell's globals of one tutor program (or of the index program), kept as
// the fields of one state object per process: the screen factors, the program's
// title, folder, version and copyright texts, the resource being loaded, and the
// diagnostic log with its error record. Each program has its own copy; nothing
// here is shared between processes.

#include <cstdint>
#include <functional>
#include <string>

#include "shell/frame/launch_token.h"

namespace forms {
class Form;
}

namespace shell {

// The error record of the logging module.
struct ErrorStateRecord {
  std::int16_t MarkerFileNo = 0;
  std::string ErrorText;
  std::int16_t Face1Missing = 0;
  std::int16_t Face2Missing = 0;
  std::int16_t Face3Missing = 0;
  std::int16_t ResDllMissing = 0;
  std::int16_t RetryAnswer = 0;
  std::int16_t LogFileNo = 0;
};

// How a program's copy of the shell differs from the common one.
struct ShellVariant {
  // The index program's ReportRunTimeError only records the error text and logs it;
  // it never shows a message and never ends the program.
  bool reportOnly = false;
  // Text of the drive prompt (the control-chart template writes two blanks after
  // the first full stop).
  std::string drivePrompt = "Drive not ready error. Please check the drive.";
  // The enrolment library the launch gate binds by name ("classledger.dll");
  // tests point it at a stand-in with the same export.
  std::string enrolmentLibrary = "classledger.dll";
  // The version library ("zephver3.dll") and the picture library ("PICVAULT32.DLL").
  std::string versionLibrary = "zephver3.dll";
  std::string pictureLibrary = "PICVAULT32.DLL";
};

struct ShellState {
  // Screen scaling.
  float XFactor = 1.0f;
  float YFactor = 1.0f;
  float FontFactor = 1.0f;
  double FactorSnapped = 0;  // -1 once SnapScaleFactors snapped non-standard factors
  float XPixelFactor = 1.0f;
  float YPixelFactor = 1.0f;

  // Program start-up.
  std::string ProgramTitle;
  std::string ProgramFolder;  // Windows form, ends in "\"
  std::string VersionText;
  std::string CopyrightYear;
  std::int16_t LoadingResource = 0;  // -1 while an outside file or library is loaded
  std::string ResourceName;

  // Diagnostic log and run-time errors.
  std::int16_t LogEnabled = 0;
  std::string LogPath;  // Windows form
  ErrorStateRecord ErrorState;
  // The current run-time error number (what an error handler reads as Err).
  int Err = 0;

  // The program's main window (its font is never scaled) and the title of the
  // program's hidden application window (its default message-box title).
  forms::Form* mainWindow = nullptr;
  std::string applicationTitle;

  ShellVariant variant;

  // Run marks: TrimSystemMenu removed position 1 once; a failing log switched itself off.
  bool systemMenuTrimmedOnce = false;
  bool logSwitchedOff = false;
};

// The state of this program.
ShellState& state();
// Back to a fresh state (tests, and a program that starts over).
void resetState();

// The title of message boxes that name no other: applicationTitle when set,
// else the program file's name.
std::string defaultTitle();

// Ends the program with an exit code. Every window is unloaded first. Tests
// install a hook that throws so that an "end" can be observed; when the hook
// returns, the process exits.
[[noreturn]] void endProgram(int exitCode = 1);
// Ends the program as endProgram does, but asks nothing on the way: the
// windows go without their unload handlers (a refused second copy, which
// has nothing to save and must not ask "You are about to quit ...").
[[noreturn]] void endQuietly(int exitCode = 1);
using EndProgramHook = std::function<void(int exitCode)>;
// Returns the previous hook.
EndProgramHook setEndProgramHook(EndProgramHook hook);
// Run before the process exits (the forms part unloads every form here;
// quietly, without their unload handlers, for endQuietly).
void setBeforeEndHook(std::function<void(bool quiet)> hook);

}  // namespace shell
