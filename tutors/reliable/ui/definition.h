#pragma once
// The reliability and redundancy tutor as the shell runs it: its row of the teaching cycle, the
// tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/reliable/ui/reliable_app.h"
#include "tutors/reliable/ui/reliable_script.h"

namespace reliable::ui {

class Definition final
    : public shell::ProgramDefinition<ReliableTutor, &ReliableTutor::Start, &StartReliableScript> {
 public:
  Definition() : ProgramDefinition(SessionRules()) {}
};

}  // namespace reliable::ui
