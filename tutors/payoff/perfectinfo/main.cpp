// perfectinfo: the expected value of perfect information tutor. Started by
// the index program with the launch token (the short test mode token gives
// shorter certifications); practice and certification sessions of five
// payoff problems with probabilities, each worked in three steps, and a
// demonstration of one worked problem.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/payoff/perfectinfo/ui/perfectinfo_script.h).
#include "tutors/payoff/perfectinfo/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, perfectinfo::ui::Definition());
}
