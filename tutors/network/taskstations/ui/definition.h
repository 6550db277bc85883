#pragma once
// The line-balancing tutor as the shell runs it: its row of the teaching cycle, the tutor
// and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/tasks_script.h"

namespace taskstations::ui {

class Definition final
    : public shell::ProgramDefinition<TsTutor, &TsTutor::Start, &StartTasksScript> {
 public:
  Definition() : ProgramDefinition(SessionRules(false)) {}
};

}  // namespace taskstations::ui
