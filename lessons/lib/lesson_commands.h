#pragma once
// Command identifiers the shell's cycle uses and the helpers of the shell's
// commands that lesson variants share.

#include <string>

#include "platform/win/types.h"

namespace lessons {

inline constexpr int kNextProblem = 120;     // set up the next problem
inline constexpr int kEndProblem = 2660;     // end of the current problem (argument 1: completed)
inline constexpr int kRestartDialog = 2650;  // sent to a modeless dialog for a new problem

// The calculator of the layer ("calc.exe" of the system on this platform).
inline constexpr const char* kCalculatorProgram = "calculator.exe";

// Turns the status item of the menu into a text item (or back into a separator
// for "", unless `emptyTextItem` asks for an empty text item).
void SetStatusItem(win32::HMENU menu, const std::string& text, bool emptyTextItem = false);
// Brings a running calculator to the top or starts one from the Windows
// folder, else the System folder; a start result below 22 is shown in the
// "Calculator error code:" box. Returns the start result.
int StartCalculatorProgram(win32::HWND owner);
// Raises the help window with the given title when it is open, else opens the
// help file (beside the programs) at its contents through WinHelp; the viewer
// titles its window by the file's title. 0 when it cannot be opened.
int OpenHelpContents(win32::HWND owner, const std::string& helpFile,
                     const std::string& windowTitle);

}  // namespace lessons
