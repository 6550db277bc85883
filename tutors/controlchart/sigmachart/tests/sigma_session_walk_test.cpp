// The program's own row of the teaching cycle through the shell's walks:
// The template's row with the profile's settings: five steps, three strikes,
// the early pass with the right answer that reaches the tutor's count of 32
// (the walks give each step one answer); the roundings to two places sent back.
#include "shell/tests/session_walks.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace {

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Sigmachart, SessionWalk,
    ::testing::Values(SessionFigures{
        "sigmachart",
        controlchart::SessionRules(controlchart::sigma::SigmaProfile().Settings()),
        5,
        5,
        3,
        3,
        {5, 2},
        "&Certificate",
        3}),
    shell::testing::WalkName);

}  // namespace
