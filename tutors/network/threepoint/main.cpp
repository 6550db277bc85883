// threepoint: the three-time-estimate network tutor. Started by the index
// program with the launch token; MARLOWICK_SEED seeds its problems and
// MARLOWICK_SCRIPT drives its windows (tutors/network/threepoint/ui/threepoint_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/threepoint_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new threepoint::ui::ThreePointTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  threepoint::ui::StartScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
