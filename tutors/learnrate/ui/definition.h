#pragma once
// The learning-curve tutor as the shell runs it: its row of the teaching
// cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/learnrate/engine/session.h"
#include "tutors/learnrate/ui/learnrate_app.h"
#include "tutors/learnrate/ui/learnrate_script.h"

namespace learnrate::ui {

class Definition final : public shell::ProgramDefinition<LearnrateTutor, &LearnrateTutor::Start,
                                                         &StartLearnrateScript> {
 public:
  Definition() : ProgramDefinition(SessionRules()) {}
};

}  // namespace learnrate::ui
