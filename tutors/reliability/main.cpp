// reliable: the reliability and redundancy tutor. Started by the index
// program with the launch token; practice at levels A and B (five problems a
// session): the reliability of components in series, and of subsystems made
// redundant by a backup unit and a switch, step by step.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/reliability/ui/reliable_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/reliability/ui/reliable_app.h"
#include "tutors/reliability/ui/reliable_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new reliable::ui::ReliableTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  reliable::ui::StartReliableScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
