/*
 * Registers the script verbs that drive the z-table window; each handler calls window() when its
 * step runs, not when the verb is added.
 */
#include "tutors/network/threepoint/ztable/ztable_script.h"

#include <cstdlib>

#include "tutors/network/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {

void AddZTableVerbs(platform::gui::Script& script, std::function<ZTableWindow&()> window) {
  using platform::gui::ScriptStep;
  script.add("zclick", [window](const ScriptStep& s) {
    // Text that is not a number becomes 0, which ClickCell takes for a heading and ignores.
    window().ClickCell(std::atoi(s.word(0).c_str()), std::atoi(s.word(1).c_str()));
  });
  script.add("ztest", [window](const ScriptStep&) { window().Command2.click(); });
  script.add("zhelp", [window](const ScriptStep&) { window().mnuHelp.click(); });
  script.add("zcopy", [window](const ScriptStep&) { window().mcopy.click(); });
}

}  // namespace threepoint::ui
