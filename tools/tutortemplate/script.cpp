/*
 * Maps script verbs to the tutor's own menus, buttons and answer box, so a scripted click runs the
 * same handler as a student's. The button and typing verbs look at the window when they run and do
 * nothing if it is unloaded or the control is disabled.
 */
#include "tools/tutortemplate/script.h"

#include "platform/gui/script.h"
#include "shell/pages/demo_frame.h"
#include "shell/forms/menu_items.h"
#include "shell/session/tutorscript.h"
#include "tools/tutortemplate/tutor.h"

namespace tutortemplate {

using platform::gui::ScriptStep;

void StartScript(TemplateTutor& tutor) {
  // The script outlives this call and its verbs keep a pointer to the tutor, so the tutor must
  // still exist whenever a verb runs.
  static platform::gui::Script script;
  TemplateTutor* t = &tutor;
  script.mainWindow = [t] { return t->Main().frame(); };
  // A button of the work window, pressed as a student can press it.
  const auto press = [t](forms::CommandButton WorkWindow::*button) {
    WorkWindow& w = t->Work();
    forms::CommandButton& b = w.*button;
    if (w.IsLoaded() && b.Visible() && b.Enabled()) b.click();
  };
  shell::AddTutorVerbs(
      script,
      {[t] { shell::PickMenuItem(t->Main().mnupractice); },
       [t] { shell::PickMenuItem(t->Main().mnucertify); }, [press] { press(&WorkWindow::submit); },
       [press] { press(&WorkWindow::endSet); }, [t] { shell::PickMenuItem(t->Main().mnuquit); }});
  script.add("type", [t](const ScriptStep& s) {
    WorkWindow& w = t->Work();
    if (!w.IsLoaded() || !w.answerbox.Enabled()) return;
    std::string text;
    for (std::size_t i = 0; i < s.words.size(); ++i) text += (i > 0 ? " " : "") + s.words[i];
    w.answerbox.Text(text);
  });
  script.add("hint", [press](const ScriptStep&) { press(&WorkWindow::hint); });
  script.add("demo", [t](const ScriptStep&) { shell::PickMenuItem(t->Main().mnudemo); });
  const auto demoButton = [t](int index) {
    shell::DemoFrame* d = t->Demo();
    // The tutor creates the frame at the first demonstration and keeps it afterwards, so a pointer
    // that is not null may still name an unloaded window.
    if (d != nullptr && d->IsLoaded() && d->cmddemo[index].Enabled()) d->cmddemo[index].click();
  };
  script.add("next", [demoButton](const ScriptStep&) { demoButton(shell::DemoFrame::kNext); });
  script.add("enddemo", [demoButton](const ScriptStep&) { demoButton(shell::DemoFrame::kEnd); });
  script.startFromEnvironment();
}

}  // namespace tutortemplate
