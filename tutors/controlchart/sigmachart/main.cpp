// sigmachart: the mean-chart tutor using the standard deviation, the first
// tutor on the control-chart template. Started by the index program with the
// launch token; practice and certification sets of five problems.
//
// MARLOWICK_SEED=N seeds the problem generator (whole-program tests draw the
// same problems in process); MARLOWICK_SCRIPT drives the windows (see
// tutors/controlchart/lib/ui/chart_script.h).
#include "tutors/controlchart/sigmachart/sigma_tutor.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, controlchart::sigma::Definition());
}
