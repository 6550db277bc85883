#pragma once
// The precedence-diagram tutor as the shell runs it: its row of the teaching
// cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"
#include "tutors/network/netdiagram/ui/netdiagram_script.h"

namespace netdiagram::ui {

class Definition final
    : public shell::ProgramDefinition<NetdTutor, &NetdTutor::Start, &StartNetdScript> {
 public:
  Definition() : ProgramDefinition(SessionRules(SessionNumbers{})) {}
};

}  // namespace netdiagram::ui
