// The program's own row of the teaching cycle through the shell's walks:
// The template's row with the profile's settings: seven answers a problem and
// a count of 34 bring the early pass late; the short test's row (one question,
// one strike, a count of 6).
#include "shell/tests/session_walks.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace {

// The row of a run started with the short-test token.
shell::SessionSettings ShortRun() {
  controlchart::pchart::PChartProfile profile;
  profile.ReadCommandLine("DADOR XHGWS|PXP");
  return controlchart::SessionRules(profile.Settings());
}

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

INSTANTIATE_TEST_SUITE_P(
    Defectshare, SessionWalk,
    ::testing::Values(
        SessionFigures{"defectshare",
                       controlchart::SessionRules(controlchart::pchart::PChartProfile().Settings()),
                       5,
                       5,
                       3,
                       3,
                       {5, 4},
                       "&Certificate",
                       3},
        SessionFigures{"defectshare_short", ShortRun(), 5, 5, 3, 3, {1, 4}, "&Certificate", 3}),
    shell::testing::WalkName);

}  // namespace
