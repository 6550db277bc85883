// launcher: the index program. Shows the menu of the module programs, signs
// the student in, starts the modules with the launch token and waits for them.
#include <QApplication>

#include "launcher/launcher_form.h"
#include "launcher/launcher_state.h"
#include "launcher/press_script.h"
#include "platform/gui/application.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("launcher")});
  launcher::LauncherState state;
  launcher::LauncherForm form(state);
  form.Load();
  if (form.signInRefused() || !form.IsLoaded()) return 0;
  launcher::startPressScript(form);
  return app->exec();
}
