// taskstations: the line-balancing tutor. Started by the index program with
// the launch token; practice (five problems a session) and certification
// (five problems, two in the short test mode), each problem in seven steps:
// the precedence diagram, the cycle time, the minimum number of stations,
// the grouping of the tasks into stations, the idle time of each station,
// the idle-time percentage and the efficiency.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/taskstations/ui/tasks_script.cpp, docs/testing.md).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/taskstations/ui/tasks_app.h"
#include "tutors/taskstations/ui/tasks_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new taskstations::ui::TsTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  taskstations::ui::StartTasksScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
