// pathanalysis: the critical-path analysis tutor. Started by the index
// program with the launch token; practice at Level A or B (three problems a
// session) and certification (two problems, one in the short test mode).
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/network/pathanalysis/ui/path_script.h).
#include "tutors/network/pathanalysis/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, pathanalysis::ui::Definition());
}
