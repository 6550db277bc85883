/*
 * Opens the shell's calculator and its help for the tutors, and shows a message box when
 * ShowCalculator returns 0.
 */
#include "tutors/network/lib/program_host.h"

#include "platform/forms/dialogs.h"
#include "shell/frame/calculator.h"

namespace network {

void OpenCalculator(const char* title) {
  if (shell::calculator().ShowCalculator() == 0)
    forms::MsgBox("Calculator application not found at the path " + shell::GetWindowsDir(),
                  forms::vbExclamation, title);
}

void OpenCalculatorHelp() { shell::calculator().ShowCalcHelp(); }

}  // namespace network
