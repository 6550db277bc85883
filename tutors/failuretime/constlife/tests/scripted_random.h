#pragma once
// The family's scripted draws under this tutor's tests' name.

#include "tutors/failuretime/lib/engine/tests/scripted_draws.h"

namespace constlife_test {

using ScriptedRandom = failuretime_test::ScriptedDraws;

}  // namespace constlife_test
