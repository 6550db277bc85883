// The program's own row of the teaching cycle through the shell's walks:
// Five questions of three steps; the early pass needs a strike left.
#include "shell/tests/session_walks.h"
#include "tutors/network/netdiagram/engine/session.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(Netdiagram, SessionWalk,
                         ::testing::Values(SessionFigures{
                             "netdiagram",
                             netdiagram::SessionRules(netdiagram::SessionNumbers{}),
                             3,
                             5,
                             3,
                             0,
                             {4, 3},
                             "&Certificate",
                             0}),
                         shell::testing::WalkName);

}  // namespace
