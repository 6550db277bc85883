// The program's own row of the teaching cycle through the shell's walks:
// The template's row with the profile's settings; the tutor has no short test,
// so the short-test token leaves the row as it is.
#include "shell/tests/session_walks.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace {

// The row of a run started with the short-test token.
shell::SessionSettings ShortRun() {
  controlchart::cchart::CChartProfile profile;
  profile.ReadCommandLine("DADOR XHGWS|PXP");
  return controlchart::SessionRules(profile.Settings());
}

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Defectcount, SessionWalk,
    ::testing::Values(
        SessionFigures{"defectcount",
                       controlchart::SessionRules(controlchart::cchart::CChartProfile().Settings()),
                       5,
                       5,
                       3,
                       3,
                       {5, 2},
                       "&Certificate",
                       3},
        SessionFigures{"defectcount_short", ShortRun(), 5, 5, 3, 3, {5, 2}, "&Certificate", 3}),
    shell::testing::WalkName);

}  // namespace
