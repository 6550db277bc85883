/*
 * Builds the window script that drives a lesson from outside. Each verb posts a message to the
 * main window and returns before it is handled, so scripted commands take the same route as menu
 * choices.
 */
#include "lessons/lib/lesson_script.h"

#include <cstdlib>

#include "lessons/lib/lesson_program.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace lessons {

using namespace win32;

platform::gui::Script* StartLessonScript(LessonProgram& program) {
  if (platform::gui::scriptFromEnvironment().empty()) return nullptr;
  auto* script = new platform::gui::Script();
  LessonState& s = program.state;
  // Holds the state by reference, so the window handle is read when a verb runs.
  auto post = [&s](int command, LPARAM argument) {
    PostMessage(s.mainWindow, WM_COMMAND, static_cast<WPARAM>(command), argument);
  };
  script->add("practice", [&program, post](const platform::gui::ScriptStep&) {
    post(program.params.practiceCommand, 0);
  });
  script->add("certification", [&program, post](const platform::gui::ScriptStep&) {
    post(program.params.certificationCommand, 0);
  });
  script->add("quit", [&s](const platform::gui::ScriptStep&) {
    PostMessage(s.mainWindow, WM_CLOSE, 0, 0);
  });
  script->add("command", [post](const platform::gui::ScriptStep& step) {
    post(std::atoi(step.word(0).c_str()), std::atoi(step.word(1).c_str()));
  });
  script->mainWindow = [&s] { return WindowWidget(s.mainWindow); };
  program.AddScriptVerbs(*script);
  // Started last, once the verbs and the window getter are in place.
  script->startFromEnvironment();
  return script;
}

}  // namespace lessons
