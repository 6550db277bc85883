#pragma once
// The line-balancing tutor as the shell runs it: its row of the teaching cycle, the tutor
// and its window script.

#include "tutors/network/lib/network_definition.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/tasks_script.h"

namespace taskstations::ui {

class Definition final
    : public network::NetworkDefinitionOf<TsTutor, &TasksScriptParts, &AddTasksVerbs> {
 public:
  Definition() : NetworkDefinitionOf(SessionRules(false)) {}
};

}  // namespace taskstations::ui
