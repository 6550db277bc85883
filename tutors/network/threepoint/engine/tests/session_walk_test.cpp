// The program's own row of the teaching cycle through the shell's walks:
// Three questions of seven steps; the pass is offered on the last question only,
// counted down from eight by the right answers of its steps 5 to 7.
#include "shell/tests/session_walks.h"
#include "tutors/network/threepoint/engine/session_state.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Threepoint, SessionWalk,
    ::testing::Values(SessionFigures{
        "threepoint", threepoint::SessionRules(false), 7, 3, 3, 3, {3, 6}, "&Certificate", 0}),
    shell::testing::WalkName);

}  // namespace
