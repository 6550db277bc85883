// The program's own row of the teaching cycle through the shell's walks:
// Three parts of five problems, as the exponential tutor's.
#include "shell/tests/session_walks.h"
#include "tutors/failuretime/gausslife/gausslife_definition.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Gausslife, SessionWalk,
    ::testing::Values(SessionFigures{
        "gausslife", gausslife::Definition().Settings(), 3, 5, 3, 3, {5, 1}, "&Certificate", 3}),
    shell::testing::WalkName);

}  // namespace
