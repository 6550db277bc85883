#pragma once
// The critical-path analysis tutor as the shell runs it: its row of the
// teaching cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/network/pathanalysis/ui/path_script.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"

namespace pathanalysis::ui {

class Definition final
    : public shell::ProgramDefinition<PathTutor, &PathTutor::Start, &StartPathScript> {
 public:
  Definition() : ProgramDefinition(SessionRules(SessionNumbers{})) {}
};

}  // namespace pathanalysis::ui
