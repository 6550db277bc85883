// learnrate: the learning-curve tutor. Started by the index program with the
// launch token; practice sets and certification sessions of ten questions on
// learning rates, unit and total times, read from the LcTable.
//
// MARLOWICK_SEED=N seeds the questions; MARLOWICK_SCRIPT drives the windows
// (tutors/learnrate/ui/learnrate_script.h).
#include <QApplication>
#include <chrono>

#include "platform/base/seed.h"
#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/learnrate/ui/learnrate_app.h"
#include "tutors/learnrate/ui/learnrate_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The questions' own generator: MARLOWICK_SEED makes them known.
  static forms::TwisterRandom random(platform::seedFromEnvironment().value_or(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new learnrate::ui::LearnrateTutor(random);
  tutor->Start(shell::commandLineText());
  learnrate::ui::StartLearnrateScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
