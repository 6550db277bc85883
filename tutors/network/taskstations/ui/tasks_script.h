#pragma once
// The script verbs of taskstations (MARLOWICK_SCRIPT; docs/testing.md).

#include <functional>

#include "platform/gui/script.h"
#include "tutors/network/lib/network_definition.h"

namespace taskstations::ui {

class TsTutor;

// The main window and the controls behind the verbs of every tutor.
network::ScriptParts TasksScriptParts(TsTutor& app);
// Adds the tutor's own verbs; returns how `right` enters the open step's
// right answer.
std::function<bool()> AddTasksVerbs(platform::gui::Script& script, TsTutor& app);

}  // namespace taskstations::ui
