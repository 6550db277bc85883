// The program of a failure-time tutor, the same for every tutor of the template.
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/failuretime/lib/ui/failure_tutor.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace failuretime {

int RunFailureTimeTutor(int argc, char** argv, TutorDefinition& definition) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new ui::FailureTutor(definition, forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  ui::StartScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}

}  // namespace failuretime
