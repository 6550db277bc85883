/*
 * Registers the common tutor verbs on a script: five run actions the tutor supplies, the others
 * click the two buttons of the shared wrong-answer box.
 */
#include "shell/session/tutorscript.h"

#include <cstdio>
#include <string>
#include <utility>

#include "shell/forms/wrongbox.h"

namespace shell {

namespace {

void press(forms::CommandButton& button) {
  if (shell::wrongbox().IsLoaded() && button.Visible() && button.Enabled()) button.click();
}

}  // namespace

void AddTutorVerbs(platform::gui::Script& script, const TutorVerbs& verbs) {
  const std::pair<const char*, const std::function<void()>*> table[] = {
      {"practice", &verbs.practice},
      {"certification", &verbs.certification},
      {"submit", &verbs.submit},
      {"end", &verbs.end},
      {"quit", &verbs.quit}};
  for (const auto& [verb, action] : table) {
    // The function is copied into the handler because `action` points into the caller's `verbs`,
    // which need not exist any more when the script step runs.
    std::function<void()> run = *action;
    script.add(verb, [run, name = std::string(verb)](const platform::gui::ScriptStep&) {
      if (run)
        run();
      else
        std::fprintf(stderr, "script: this program has no \"%s\"\n", name.c_str());
    });
  }
  script.add("tryagain", [](const platform::gui::ScriptStep&) { press(wrongbox().tryagain); });
  for (const char* verb : {"explain", "view", "viewanswer"})
    script.add(verb, [](const platform::gui::ScriptStep&) { press(wrongbox().Command2); });
}

}  // namespace shell
