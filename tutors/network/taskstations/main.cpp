// taskstations: the line-balancing tutor. Started by the index program with
// the launch token; practice (five problems a session) and certification
// (five problems, two in the short test mode), each problem in seven steps:
// the precedence diagram, the cycle time, the minimum number of stations,
// the grouping of the tasks into stations, the idle time of each station,
// the idle-time percentage and the efficiency.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/network/taskstations/ui/tasks_script.cpp, docs/testing.md).
#include "tutors/network/taskstations/ui/definition.h"

int main(int argc, char** argv) {
  return shell::RunTutor(argc, argv, taskstations::ui::Definition());
}
