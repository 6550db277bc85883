#pragma once
// The window script of a lesson program (MARLOWICK_SCRIPT): the verbs every
// lesson has, and the program's own verbs (LessonProgram::AddScriptVerbs).
//
//   practice, certification   the Practice and Certification menus
//   quit                      closes the main window as its close box does
//   command N [ARG]           posts the command N (argument ARG) to the main window

namespace platform::gui {
class Script;
}

namespace lessons {

class LessonProgram;

// Starts the script of this run, when there is one; the script lives as
// long as the program. Null when there is no script.
platform::gui::Script* StartLessonScript(LessonProgram& program);

}  // namespace lessons
