// The program's own row of the teaching cycle through the shell's walks:
// Five questions of three steps, two strikes.
#include "shell/tests/session_walks.h"
#include "tutors/payoff/perfectinfo/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Perfectinfo, SessionWalk,
    ::testing::Values(SessionFigures{
        "perfectinfo", perfectinfo::SessionRules(false), 3, 5, 3, 3, {5, 1}, "&Certificate", 0}),
    shell::testing::WalkName);

}  // namespace
