// range: the R-chart tutor. Started by the index program with the launch
// token; practice and certification sets of five problems of sample ranges.
//
// MARLOWICK_SEED=N seeds the problem generator; MARLOWICK_SCRIPT drives the
// windows (see tutors/controlchart/lib/ui/chart_script.h).
#include "tutors/controlchart/range/range_tutor.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, controlchart::rchart::Definition());
}
