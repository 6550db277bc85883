#pragma once
// The decision-making under uncertainty tutor as the shell runs it: its row of the teaching cycle,
// the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_script.h"

namespace uncertainty::ui {

class Definition final : public shell::ProgramDefinition<UncertaintyTutor, &UncertaintyTutor::Start,
                                                         &StartUncertaintyScript> {
 public:
  Definition() : ProgramDefinition(SessionRules()) {}
};

}  // namespace uncertainty::ui
