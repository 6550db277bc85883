/*
 * Connects script verbs to the frame's menus, the answer window's buttons and the tutor's own
 * answer functions. Button verbs do nothing when their window or button is not available.
 */
#include "tutors/payoff/lib/ui/payoff_script.h"

#include <cstdlib>

#include "shell/session/tutorscript.h"

namespace payoff::ui {

using platform::gui::ScriptStep;

void AddPayoffVerbs(platform::gui::Script& script, PayoffFrame& frame, const AnswerVerbs& verbs) {
  // The verbs keep this pointer, so the frame must live as long as the script.
  PayoffFrame* f = &frame;
  script.mainWindow = [f] { return f->parent().frame(); };
  // The answer window's button when the window is up and the button is on.
  const auto press = [f](forms::CommandButton* SessionWindows::*button) {
    const SessionWindows& w = f->sessionWindows();
    forms::CommandButton* b = w.*button;
    if (w.answer != nullptr && w.answer->IsLoaded() && b != nullptr && b->Enabled()) b->click();
  };
  shell::AddTutorVerbs(
      script, {[f] { f->parent().mnuPractice.click(); }, [f] { f->parent().mnuCertify.click(); },
               [press] { press(&SessionWindows::submit); },
               [press] { press(&SessionWindows::exit); }, [f] { f->parent().Unload(); }});
  // Each function is copied out of `verbs`, which may be a temporary that is gone when the script
  // runs.
  script.add("cell", [set = verbs.setAnswerCell](const ScriptStep& s) {
    std::string text;
    // Words from the third on are joined with single spaces: 1, 2, 3, /, 4 puts "3 / 4" into
    // column 1, row 2.
    for (std::size_t i = 2; i < s.words.size(); ++i) text += (i > 2 ? " " : "") + s.words[i];
    set(std::atoi(s.word(0).c_str()), std::atoi(s.word(1).c_str()), text);
  });
  script.add("right", [right = verbs.answerRight](const ScriptStep&) { right(); });
  script.add("answer", [type = verbs.typeAnswer](const ScriptStep& s) { type(s.rest); });
  script.add("clearanswer", [f](const ScriptStep&) {
    const SessionWindows& w = f->sessionWindows();
    if (w.answer != nullptr && w.answer->IsLoaded() && w.answerBox != nullptr &&
        w.answerBox->Enabled())
      w.answerBox->Text("");
  });
}

}  // namespace payoff::ui
