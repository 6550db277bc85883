#pragma once
// The expected value of perfect information tutor as the shell runs it: its row of the teaching
// cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_script.h"

namespace perfectinfo::ui {

class Definition final : public shell::ProgramDefinition<PerfectInfoTutor, &PerfectInfoTutor::Begin,
                                                         &StartPerfectInfoScript> {
 public:
  Definition() : ProgramDefinition(SessionRules(false)) {}
};

}  // namespace perfectinfo::ui
