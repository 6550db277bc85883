// uncertainty: the decision-making under uncertainty tutor. Started by the
// index program with the launch token; practice and certification sessions
// of five payoff problems, each solved by the maximax, maximin, maximum
// average or minimax regret criterion in three or four steps.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/payoff/uncertainty/ui/uncertainty_script.h).
#include "tutors/payoff/uncertainty/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, uncertainty::ui::Definition());
}
