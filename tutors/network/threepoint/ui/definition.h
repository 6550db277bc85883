#pragma once
// The three-estimate network tutor as the shell runs it: its row of the
// teaching cycle, the tutor and its window script.

#include "tutors/network/lib/network_definition.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/threepoint_script.h"

namespace threepoint::ui {

class Definition final
    : public network::NetworkDefinitionOf<ThreePointTutor, &ScriptParts, &AddVerbs> {
 public:
  Definition() : NetworkDefinitionOf(SessionRules(false)) {}
};

}  // namespace threepoint::ui
