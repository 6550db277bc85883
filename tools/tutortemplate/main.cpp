// tutortemplate: the template of a tutor. Started by the index program with
// the launch token; practice sets and certifications of three questions of
// three steps on a rectangle, a hint page and a demonstration screen.
//
// MARLOWICK_SEED=N seeds the questions; MARLOWICK_SCRIPT drives the windows
// (tools/tutortemplate/script.h).
#include "tools/tutortemplate/definition.h"

int main(int argc, char** argv) { return shell::RunTutor(argc, argv, tutortemplate::Definition()); }
