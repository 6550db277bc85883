#pragma once
// The three-estimate network tutor as the shell runs it: its row of the
// teaching cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/threepoint_script.h"

namespace threepoint::ui {

class Definition final
    : public shell::ProgramDefinition<ThreePointTutor, &ThreePointTutor::Start, &StartScript> {
 public:
  Definition() : ProgramDefinition(SessionRules(false)) {}
};

}  // namespace threepoint::ui
