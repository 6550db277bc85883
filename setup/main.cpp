// setupwizard: the suite's setup program. It runs the compiled setup script
// appended to its own file.
#include <QApplication>
#include <exception>

#include "platform/gui/application.h"
#include "setup/main_block.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("setupwizard")});
  try {
    return setup::runSetup(QCoreApplication::arguments(), QCoreApplication::applicationFilePath());
  } catch (...) {
    return 11;
  }
}
