/*
 * Each verb becomes a small handler that forwards to a public method of the tutor or clicks one of
 * its controls, so a script follows the same paths as the user's mouse and keys. The handlers keep
 * a pointer to the tutor, which must therefore outlive any running of the script.
 */
#include "tutors/payoff/perfectinfo/ui/perfectinfo_script.h"

#include <cstdlib>

#include "platform/gui/script.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"

namespace perfectinfo::ui {

using platform::gui::ScriptStep;

void AddPerfectInfoVerbs(platform::gui::Script& script, PerfectInfoTutor& tutor) {
  PerfectInfoTutor* t = &tutor;
  script.add("paste", [t](const ScriptStep& s) { t->PasteAnswer(s.rest); });
  script.add("emv", [t](const ScriptStep& s) {
    // The EMV column is the grid's last, and its values start at row 2: "emv 40 55" puts 40 in row
    // 2 and 55 in row 3.
    const int col = t->Answer().ss1.MaxCols();
    for (std::size_t i = 0; i < s.words.size(); ++i)
      t->SetAnswerCell(col, static_cast<int>(i) + 2, s.words[i]);
  });
  script.add("gridenter", [t](const ScriptStep&) { t->GridEnter(); });
  script.add("data", [t](const ScriptStep&) {
    forms::SSCommand& b = t->cmdStepAns();
    if (b.Visible() && b.Enabled()) b.click();
  });
  script.add("tutor", [t](const ScriptStep&) { t->TutorButton(); });
  // Text that is no number gives 0 here, which TutorPage turns away as below 1.
  script.add("lecture", [t](const ScriptStep& s) { t->TutorPage(std::atoi(s.word(0).c_str())); });
  script.add("nextpage", [t](const ScriptStep&) { t->TutorNextPage(1); });
  script.add("prevpage", [t](const ScriptStep&) { t->TutorNextPage(-1); });
  script.add("hint1", [t](const ScriptStep&) { t->TutorHint(1); });
  script.add("hint2", [t](const ScriptStep&) { t->TutorHint(2); });
  script.add("hint", [t](const ScriptStep&) { t->TutorSingleHint(); });
  script.add("nexthint", [t](const ScriptStep&) { t->TutorHintButton(); });
  script.add("solution", [t](const ScriptStep&) { t->TutorSolution(); });
  script.add("closetutor", [t](const ScriptStep&) { t->TutorClose(); });
  script.add("about", [t](const ScriptStep&) {
    if (t->parent().mnuOptions.Enabled()) t->parent().mnuAbout.click();
  });
  script.add("demo", [t](const ScriptStep&) { t->parent().mnuDemo.click(); });
  script.add("demonext", [t](const ScriptStep&) { t->DemoNext(1); });
  script.add("demoprior", [t](const ScriptStep&) { t->DemoNext(-1); });
  script.add("demoend", [t](const ScriptStep&) { t->DemoEnd(); });
}

}  // namespace perfectinfo::ui
