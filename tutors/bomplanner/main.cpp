// bomplanner: the material requirements planning tutor. Started by the index
// program with the launch token; practice sets and certifications of four
// problems in four steps: the product tree, its low-level coding, the bill of
// materials and the requirements records of the master schedule.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/bomplanner/ui/bom_script.cpp, docs/testing.md).
#include "tutors/bomplanner/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, bomplanner::ui::Definition());
}
