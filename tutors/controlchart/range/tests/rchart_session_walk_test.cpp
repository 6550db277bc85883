// The program's own row of the teaching cycle through the shell's walks:
// The template's row with the profile's settings.
#include "shell/tests/session_walks.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Range, SessionWalk,
    ::testing::Values(SessionFigures{
        "range",
        controlchart::SessionRules(controlchart::rchart::RChartProfile().Settings()),
        5,
        5,
        3,
        3,
        {5, 2},
        "&Certificate",
        3}),
    shell::testing::WalkName);

}  // namespace
