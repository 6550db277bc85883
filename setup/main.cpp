// setupwizard: the suite's setup program. It runs the compiled setup script
// appended to its own file.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "setup/actions/gui_module.h"
#include "setup/core/command_line.h"
#include "setup/main_block.h"
#include "setup/script/run_windows.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  try {
    // A silent run shows no window, so it starts without the window system
    // and without the window module: no display connection, no fonts,
    // styles or palette, and none of Qt's window libraries to load.
    if (setup::parseCommandLine(arguments).silent) {
      QCoreApplication app(argc, argv);
      QCoreApplication::setApplicationName(QStringLiteral("setupwizard"));
      return setup::runSetup(QCoreApplication::arguments(), QCoreApplication::applicationFilePath(),
                             nullptr);
    }
    QString why;
    const setup::GuiModule* gui = setup::LoadGuiModule(&why);
    if (!gui) {
      std::fprintf(stderr, "setupwizard: the setup's windows cannot be shown: %s\n",
                   why.toLocal8Bit().constData());
      return 11;
    }
    const std::unique_ptr<setup::script::RunWindows> windows = gui->startWindows(argc, argv);
    return setup::runSetup(QCoreApplication::arguments(), QCoreApplication::applicationFilePath(),
                           windows.get());
  } catch (...) {
    return 11;
  }
}
