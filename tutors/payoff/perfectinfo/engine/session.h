#pragma once
// The perfect-information tutor's row of the teaching cycle: problems of
// three steps, two strikes, five problems a set (a certification of two with
// one strike in the short test mode); the pass found at the last answer is
// handed over at once, one found earlier is asked about.

#include "shell/session/session_engine.h"

namespace perfectinfo {

shell::SessionSettings SessionRules(bool shortCertification);

}  // namespace perfectinfo
