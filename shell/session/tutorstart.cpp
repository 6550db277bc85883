/*
 * Carries a tutor through its common start-up and its common end. Starting fills the shared shell
 * state with the title and main window after the launch gate; ending unloads the other windows and
 * lets the main window's unload stop the event loop.
 */
#include "shell/session/tutorstart.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/forms/form.h"
#include "shell/frame/calculator.h"
#include "shell/frame/errorlog.h"
#include "shell/forms/blackform.h"
#include "shell/frame/formsglue.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"

namespace shell {

StudentDetails StartTutor(const TutorStart& start, std::string_view commandLine) {
  attachToForms();
  StudentDetails student = RunLaunchGate(commandLine);
  ShellState& s = state();
  s.ProgramTitle = start.programTitle;
  s.mainWindow = start.mainWindow;
  if (start.mainWindow != nullptr)
    CheckPrevInstance(*start.mainWindow);
  else
    CheckPrevInstance();
  SetProgramFolder();
  if (start.logFromStart) InitLogFile();
  LoadVersionTexts();
  return student;
}

StudentDetails StartTutor(const TutorStart& start) { return StartTutor(start, commandLineText()); }

void EndProgramOnUnload(forms::Form& main, const bool& ending) {
  main.onUnload = [&ending](int&) {
    // The zero timer calls quit from the event loop, after this handler has returned. `ending` is
    // read at unload time, so a flag set after this hook was installed still counts.
    if (ending) QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };
}

void UnloadTutorWindows(const forms::Form& main) {
  for (forms::Form* f : forms::loadedForms())
    if (f != &main) f->unloadWithMode(forms::vbAppWindows, true);
  if (state().FactorSnapped != 0) frmblack().Unload();
  calculator().HideCalculator();
}

}  // namespace shell
