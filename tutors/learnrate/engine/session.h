#pragma once
// The learning-curve tutor's row of the teaching cycle: sets of ten
// questions of one answer each, two strikes, the pass offered once the
// questions left cannot cost it (not on the last one), a practice try
// counted when its wrong-answer box is left by Try Again, and the answer
// shown on a certification's last question within the strikes earning the
// pass.

#include "shell/session/session_engine.h"

namespace learnrate {

shell::SessionSettings SessionRules();

}  // namespace learnrate
