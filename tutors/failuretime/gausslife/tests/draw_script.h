#pragma once
// The family's scripted draws under this tutor's tests' name.

#include "tutors/failuretime/lib/engine/tests/scripted_draws.h"

namespace gausslife_test {

using DrawScript = failuretime_test::ScriptedDraws;

}  // namespace gausslife_test
