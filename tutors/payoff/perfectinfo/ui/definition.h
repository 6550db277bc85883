#pragma once
// The expected value of perfect information tutor as one definition of the
// payoff family: its names and codes with its row of the teaching cycle,
// the tutor on the family's frame and its own script verbs.

#include "tutors/payoff/lib/ui/payoff_definition.h"
#include "tutors/payoff/perfectinfo/engine/session.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_script.h"

namespace perfectinfo::ui {

class Definition final
    : public payoff::ui::TutorDefinitionOf<PerfectInfoTutor, &AddPerfectInfoVerbs> {
 public:
  Definition()
      : TutorDefinitionOf({kProgramTitle,
                           kProgramTitle,
                           kModuleCode,
                           {"mnudata", "&Data", "Ctrl+D"},
                           16,
                           SessionRules(false)}) {}
};

}  // namespace perfectinfo::ui
