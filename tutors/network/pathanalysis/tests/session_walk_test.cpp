// The program's own row of the teaching cycle through the shell's walks:
// Two questions whose steps are the activities of its times (the walks give
// each question eight); the offer on the last question, once the strikes
// still allowed cover the answers to come.
#include "shell/tests/session_walks.h"
#include "tutors/network/pathanalysis/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(Pathanalysis, SessionWalk,
                         ::testing::Values(SessionFigures{
                             "pathanalysis",
                             pathanalysis::SessionRules(pathanalysis::SessionNumbers{}),
                             8,
                             3,
                             3,
                             0,
                             {2, 2},
                             "&Certificate",
                             0}),
                         shell::testing::WalkName);

}  // namespace
