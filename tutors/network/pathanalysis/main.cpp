// pathanalysis: the critical-path analysis tutor. Started by the index
// program with the launch token; practice at Level A or B (three problems a
// session) and certification (two problems, one in the short test mode).
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/network/pathanalysis/ui/path_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/network/pathanalysis/ui/path_script.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new pathanalysis::ui::PathTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  pathanalysis::ui::StartPathScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
