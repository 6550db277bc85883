#pragma once
// The material requirements planning tutor as the shell runs it: its row of
// the teaching cycle, the tutor and its window script.

#include "shell/session/tutor_definition.h"
#include "tutors/bomplanner/core/session.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/bom_script.h"

namespace bomplanner::ui {

class Definition final
    : public shell::ProgramDefinition<BomTutor, &BomTutor::Start, &startBomScript> {
 public:
  Definition() : ProgramDefinition(SessionRules()) {}
};

}  // namespace bomplanner::ui
