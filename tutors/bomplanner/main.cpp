// bomplanner: the material requirements planning tutor.
#include <QApplication>
#include <chrono>

#include "platform/base/seed.h"
#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/bom_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The problems' own generator: MARLOWICK_SEED makes them known.
  static forms::TwisterRandom random(platform::seedFromEnvironment().value_or(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new bomplanner::ui::BomTutor(random);
  tutor->Start(shell::commandLineText());
  bomplanner::ui::startBomScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
