// threepoint: the three-time-estimate network tutor. Started by the index
// program with the launch token; MARLOWICK_SEED seeds its problems and
// MARLOWICK_SCRIPT drives its windows (tutors/network/threepoint/ui/threepoint_script.h).
#include "tutors/network/threepoint/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, threepoint::ui::Definition());
}
