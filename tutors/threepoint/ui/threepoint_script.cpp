/*
 * Registers the window script's verbs and starts it. Most verbs click the same menu items and
 * buttons a student would, so the usual checks and handlers run.
 */
#include "tutors/threepoint/ui/threepoint_script.h"

#include <cstdlib>

#include "platform/gui/script.h"
#include "shell/tutorscript.h"
#include "tutors/threepoint/ui/main_window.h"
#include "tutors/threepoint/ui/problem_window.h"
#include "tutors/threepoint/ui/threepoint_app.h"
#include "tutors/threepoint/ui/ztable_window.h"

namespace threepoint::ui {

void StartScript(ThreePointTutor& app) {
  // The script lives as long as the program, as the tutor does.
  static platform::gui::Script script;
  // The handlers keep this pointer, so the tutor must exist for as long as the static script can
  // run.
  ThreePointTutor* a = &app;
  script.mainWindow = [a] { return a->frmMDI().frame(); };
  shell::AddTutorVerbs(script, {[a] { a->frmMDI().mPractice.click(); },
                                [a] { a->frmMDI().mCertify.click(); },
                                {},
                                {},
                                [a] { a->frmMDI().mQuit.click(); }});
  using platform::gui::ScriptStep;
  script.add("ztable", [a](const ScriptStep&) { a->frmMDI().Command3D3.click(); });
  script.add("closetable", [a](const ScriptStep&) { a->frmTable().Close(); });
  script.add("calculator", [a](const ScriptStep&) { a->frmMDI().Command3D1.click(); });
  script.add("problem", [a](const ScriptStep&) { a->OpenProblem(); });
  // Without a loaded problem window this verb and scroll do nothing.
  script.add("closeproblem", [a](const ScriptStep&) {
    if (a->frmProblem().IsLoaded()) a->frmProblem().mClose.click();
  });
  script.add("scroll", [a](const ScriptStep& s) {
    // atoi gives 0 for a missing or non-numeric word, which moves the bar to 0.
    if (a->frmProblem().IsLoaded()) a->frmProblem().VScroll1.Value(std::atoi(s.word(0).c_str()));
  });
  // Comes last so that every verb is registered before the script begins.
  script.startFromEnvironment();
}

}  // namespace threepoint::ui
