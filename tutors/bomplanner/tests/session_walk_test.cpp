// The program's own row of the teaching cycle through the shell's walks:
// Thirteen right steps pass, so the early pass comes on the last question's
// first step; improper formats are no strike and never bring the offer.
#include "shell/tests/session_walks.h"
#include "tutors/bomplanner/core/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Bomplanner, SessionWalk,
    ::testing::Values(SessionFigures{
        "bomplanner", bomplanner::SessionRules(), 4, 4, 3, 0, {4, 1}, "&Certificate", 0}),
    shell::testing::WalkName);

}  // namespace
