// netdiagram: the precedence-diagram tutor. Started by the index program with
// the launch token; practice at Level 1 or 2 (five questions a session) and
// certification (five questions, one in the short test mode), each question
// in three steps: draw the network of a precedence table, choose its critical
// activities, give the length of the critical path.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/network/netdiagram/ui/netdiagram_script.h).
#include "tutors/network/netdiagram/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, netdiagram::ui::Definition());
}
