// defectshare: the p-chart tutor, started by the index program with the
// launch token (XHGWS|PXP for the short test mode); practice and
// certification sets of five problems on the proportion defective.
//
// MARLOWICK_SEED=N seeds the problem generator; MARLOWICK_SCRIPT drives the
// windows (see tutors/controlchart/lib/ui/chart_script.h).
#include "tutors/controlchart/defectshare/pchart_tutor.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, controlchart::pchart::Definition());
}
