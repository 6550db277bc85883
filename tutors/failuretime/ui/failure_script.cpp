// The window script of the failure-time tutors (MARLOWICK_SCRIPT): the
// shared tutor verbs and the Answer window's and wrong-answer box's own.
#include "platform/gui/script.h"
#include "shell/forms/wrongbox.h"
#include "shell/tutorscript.h"
#include "tutors/failuretime/ui/failure_tutor.h"
#include "tutors/failuretime/ui/main_window.h"
#include "tutors/failuretime/ui/session_windows.h"

namespace failuretime::ui {

void StartScript(FailureTutor& app) {
  // The script lives as long as the program, as the tutor does.
  static platform::gui::Script script;
  FailureTutor* a = &app;
  script.mainWindow = [a] { return a->mainWindow().frame(); };
  // "quit" closes the main window as its close box does, so that it also
  // ends a run during a session (the Quit menu is grayed then).
  shell::AddTutorVerbs(script, {[a] { a->mainWindow().mnuPractice.click(); },
                                [a] { a->mainWindow().mnuCertify.click(); },
                                [a] {
                                  if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdSubmit.click();
                                },
                                [a] {
                                  if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdExit.click();
                                },
                                [a] { a->mainWindow().Unload(); }});
  using platform::gui::ScriptStep;
  script.add("type", [a](const ScriptStep& s) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().TypeKeys(s.rest);
  });
  script.add("clear", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().txtAns.Text("");
  });
  script.add("tryagain", [](const ScriptStep&) {
    if (shell::wrongbox().IsLoaded()) shell::wrongbox().tryagain.click();
  });
  script.add("viewanswer", [](const ScriptStep&) {
    if (shell::wrongbox().IsLoaded() && shell::wrongbox().Command2.Visible())
      shell::wrongbox().Command2.click();
  });
  script.add("help", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdHelp.click();
  });
  // The tutor's table: the tool-bar button, its Help menu (and back), its Close.
  script.add("table", [a](const ScriptStep&) {
    if (a->HasTables()) a->mainWindow().Command3D1.click();
  });
  script.add("tablehelp", [a](const ScriptStep&) {
    if (TableSet* t = a->Tables()) t->ToggleHelp();
  });
  script.add("closetable", [a](const ScriptStep&) {
    if (TableSet* t = a->Tables()) t->Close();
  });
  script.add("closehelp", [a](const ScriptStep&) { a->CloseAnswerHelp(); });
  script.add("helptable", [a](const ScriptStep&) { a->AnswerHelpTable(); });
  script.startFromEnvironment();
}

}  // namespace failuretime::ui
