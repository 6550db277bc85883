// defectcount: the c-chart tutor on the control-chart template. Started by
// the index program with the launch token; practice and certification sets
// of five problems on the number of defects per unit.
#include "tutors/controlchart/defectcount/cchart_tutor.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, controlchart::cchart::Definition());
}
