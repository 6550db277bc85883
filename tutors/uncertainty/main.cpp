// uncertainty: the decision-making under uncertainty tutor. Started by the
// index program with the launch token; practice and certification sessions
// of five payoff problems, each solved by the maximax, maximin, maximum
// average or minimax regret criterion in three or four steps.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/uncertainty/ui/uncertainty_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/uncertainty/ui/uncertainty_app.h"
#include "tutors/uncertainty/ui/uncertainty_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new uncertainty::ui::UncertaintyTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  uncertainty::ui::StartUncertaintyScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
