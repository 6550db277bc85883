#pragma once
// The template tutor's row of the teaching cycle: sets of three questions of
// three steps, two strikes allowed; the rest is the shell's.

#include "shell/session/session_engine.h"

namespace tutortemplate {

shell::SessionSettings SessionRules();

}  // namespace tutortemplate
