#pragma once
// The template tutor as the shell runs it: its row of the teaching cycle,
// the tutor built on the process's random source and started with the
// command line, and its window script. A tutor made from this template
// keeps this shape: its main is one call of shell::RunTutor with it.

#include "shell/session/tutor_definition.h"
#include "tools/tutortemplate/script.h"
#include "tools/tutortemplate/session.h"
#include "tools/tutortemplate/tutor.h"

namespace tutortemplate {

class Definition final
    : public shell::ProgramDefinition<TemplateTutor, &TemplateTutor::Start, &StartScript> {
 public:
  Definition() : ProgramDefinition(SessionRules()) {}
};

}  // namespace tutortemplate
