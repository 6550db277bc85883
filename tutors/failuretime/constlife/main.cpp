// constlife: the exponential failure-time tutor. Started by the index
// program with the launch token; practice and certification sessions of
// five problems in three parts. MARLOWICK_SEED seeds its problems and
// MARLOWICK_SCRIPT drives its windows (docs/testing.md).
#include "tutors/failuretime/constlife/constlife_definition.h"

int main(int argc, char** argv) { return shell::RunTutor(argc, argv, constlife::Definition()); }
