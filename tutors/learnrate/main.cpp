// learnrate: the learning-curve tutor. Started by the index program with the
// launch token; practice sets and certification sessions of ten questions on
// learning rates, unit and total times, read from the LcTable.
//
// MARLOWICK_SEED=N seeds the questions; MARLOWICK_SCRIPT drives the windows
// (tutors/learnrate/ui/learnrate_script.h).
#include "tutors/learnrate/ui/definition.h"

int main(int argc, char** argv) { return shell::RunTutor(argc, argv, learnrate::ui::Definition()); }
