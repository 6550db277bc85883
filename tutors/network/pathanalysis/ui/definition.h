#pragma once
// The critical-path analysis tutor as the shell runs it: its row of the
// teaching cycle, the tutor and its window script.

#include "tutors/network/lib/network_definition.h"
#include "tutors/network/pathanalysis/ui/path_script.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"

namespace pathanalysis::ui {

class Definition final
    : public network::NetworkDefinitionOf<PathTutor, &PathScriptParts, &AddPathVerbs> {
 public:
  Definition() : NetworkDefinitionOf(SessionRules(SessionNumbers{})) {}
};

}  // namespace pathanalysis::ui
