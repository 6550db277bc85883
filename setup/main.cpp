// setupwizard: the suite's setup program. It runs the compiled setup script
// appended to its own file.
#include <QApplication>
#include <QCoreApplication>
#include <exception>

#include "platform/gui/application.h"
#include "setup/core/command_line.h"
#include "setup/main_block.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  try {
    // A silent run shows no window, so it starts without the window system:
    // no display connection, fonts, styles or palette to set up first.
    if (setup::parseCommandLine(arguments).silent) {
      QCoreApplication app(argc, argv);
      QCoreApplication::setApplicationName(QStringLiteral("setupwizard"));
      return setup::runSetup(QCoreApplication::arguments(),
                             QCoreApplication::applicationFilePath(), setup::Windows::None);
    }
    auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("setupwizard")});
    return setup::runSetup(QCoreApplication::arguments(), QCoreApplication::applicationFilePath(),
                           setup::Windows::Shown);
  } catch (...) {
    return 11;
  }
}
