#pragma once
// The precedence-diagram tutor as the shell runs it: its row of the teaching
// cycle, the tutor and its window script.

#include "tutors/network/lib/network_definition.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"
#include "tutors/network/netdiagram/ui/netdiagram_script.h"

namespace netdiagram::ui {

class Definition final
    : public network::NetworkDefinitionOf<NetdTutor, &NetdScriptParts, &AddNetdVerbs> {
 public:
  Definition() : NetworkDefinitionOf(SessionRules(SessionNumbers{})) {}
};

}  // namespace netdiagram::ui
