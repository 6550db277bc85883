// The program's own row of the teaching cycle through the shell's walks:
// Three parts of five problems; a scale mistake (a percentage for a
// probability, or back) is a slip sent back.
#include "shell/tests/session_walks.h"
#include "tutors/failuretime/constlife/constlife_definition.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Constlife, SessionWalk,
    ::testing::Values(SessionFigures{
        "constlife", constlife::Definition().Settings(), 3, 5, 3, 3, {5, 1}, "&Certificate", 3}),
    shell::testing::WalkName);

}  // namespace
