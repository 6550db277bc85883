// The program's own row of the teaching cycle through the shell's walks:
// The early pass on the last question; Submit never names the certificate.
#include "shell/tests/session_walks.h"
#include "tutors/payoff/uncertainty/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Uncertainty, SessionWalk,
    ::testing::Values(SessionFigures{
        "uncertainty", uncertainty::SessionRules(), 3, 5, 3, 3, {5, 1}, "&Next Problem", 0}),
    shell::testing::WalkName);

}  // namespace
