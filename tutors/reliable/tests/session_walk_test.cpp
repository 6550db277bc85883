// The program's own row of the teaching cycle through the shell's walks:
// Levels of two to five steps; the walks use four.
#include "shell/tests/session_walks.h"
#include "tutors/reliable/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Reliable, SessionWalk,
    ::testing::Values(SessionFigures{
        "reliable", reliable::SessionRules(), 4, 5, 3, 3, {4, 4}, "&Certificate", 0}),
    shell::testing::WalkName);

}  // namespace
