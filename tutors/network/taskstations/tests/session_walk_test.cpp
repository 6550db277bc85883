// The program's own row of the teaching cycle through the shell's walks:
// Practice sets of five; the pass is asked on the last answer too.
#include "shell/tests/session_walks.h"
#include "tutors/network/taskstations/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Taskstations, SessionWalk,
    ::testing::Values(SessionFigures{
        "taskstations", taskstations::SessionRules(false), 7, 5, 3, 0, {5, 4}, "&Next Problem", 0}),
    shell::testing::WalkName);

}  // namespace
