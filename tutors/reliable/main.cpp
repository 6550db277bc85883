// reliable: the reliability and redundancy tutor. Started by the index
// program with the launch token; practice at levels A and B (five problems a
// session): the reliability of components in series, and of subsystems made
// redundant by a backup unit and a switch, step by step.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/reliable/ui/reliable_script.h).
#include "tutors/reliable/ui/definition.h"

int main(int argc, char** argv) { return shell::RunTutor(argc, argv, reliable::ui::Definition()); }
