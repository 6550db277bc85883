#pragma once
// The decision-making tutor's row of the teaching cycle: five problems of
// three steps (the regret table is a part of the first), two strikes; the
// pass is asked about on the last problem only, and a pass pending at the
// last shown answer goes on with "&Next Problem".

#include "shell/session/session_engine.h"

namespace uncertainty {

shell::SessionSettings SessionRules();

}  // namespace uncertainty
