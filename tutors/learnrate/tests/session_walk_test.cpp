// The program's own row of the teaching cycle through the shell's walks:
// Ten questions of one answer; a wrong try counts once its box is left by
// Try Again.
#include "shell/tests/session_walks.h"
#include "tutors/learnrate/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Learnrate, SessionWalk,
    ::testing::Values(SessionFigures{
        "learnrate", learnrate::SessionRules(), 1, 10, 3, 3, {8, 1}, "&Certificate", 0}),
    shell::testing::WalkName);

}  // namespace
