/*
 * Runs a tutor from application start to exit code: the definition starts the tutor, then its
 * script, and the forms unload once the event loop has returned.
 */
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"
#include "shell/session/tutor_definition.h"

namespace shell {

int RunTutor(int argc, char** argv, TutorDefinition& definition) {
  auto app = platform::gui::startApplication(argc, argv);
  definition.Start(commandLineText(), forms::ProcessRandom());
  definition.StartScript();
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}

}  // namespace shell
