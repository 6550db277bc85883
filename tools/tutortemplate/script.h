#pragma once
// The template tutor's window script (MARLOWICK_SCRIPT): the verbs every
// tutor has (shell/session/tutorscript.h) and its own
//
//   type TEXT    types TEXT into the answer box (in place of what is there)
//   hint         the Hint button
//   demo         the Demonstration menu
//   next | enddemo   the demonstration's Next Step and End Demo buttons

namespace tutortemplate {

class TemplateTutor;

void StartScript(TemplateTutor& tutor);

}  // namespace tutortemplate
