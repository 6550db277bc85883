// perfectinfo: the expected value of perfect information tutor. Started by
// the index program with the launch token (the short test mode token gives
// shorter certifications); practice and certification sessions of five
// payoff problems with probabilities, each worked in three steps, and a
// demonstration of one worked problem.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/perfectinfo/ui/perfectinfo_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/perfectinfo/ui/perfectinfo_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new perfectinfo::ui::PerfectInfoTutor(forms::ProcessRandom());
  tutor->Begin(shell::commandLineText());
  perfectinfo::ui::StartPerfectInfoScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
