#pragma once
// The decision-making under uncertainty tutor as one definition of the
// payoff family: its names and codes with its row of the teaching cycle,
// the tutor on the family's frame and its own script verbs.

#include "tutors/payoff/lib/ui/payoff_definition.h"
#include "tutors/payoff/uncertainty/engine/session.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_script.h"

namespace uncertainty::ui {

class Definition final
    : public payoff::ui::TutorDefinitionOf<UncertaintyTutor, &AddUncertaintyVerbs> {
 public:
  Definition()
      : TutorDefinitionOf({kProgramTitle, "Decision Making", kModuleCode, {}, 18, SessionRules()}) {
  }
};

}  // namespace uncertainty::ui
