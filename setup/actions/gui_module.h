#pragma once
// The setup's window module, setupgui.lib: what needs Qt's Gui or Widgets
// (the wizard's windows, reading and scaling the pictures of the desktop's
// icons). The program itself and its engine libraries use Qt Core only; the
// module is loaded the first time a run needs one of its parts, so a silent
// run that finds its icon sizes drawn beforehand never maps those libraries.
// Web transfers are a module of their own (setup/actions/web_transfer.h).
// The module lies beside the engine's libraries (setup/actions/beside_library.h).

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace setup {

namespace script {
class RunWindows;
}

struct GuiModule {
  // Whether the file reads as a picture.
  bool (*readsAsPicture)(const QString& file);
  // The picture file scaled to each size (size by size pixels) as PNG bytes,
  // in the order given; empty when it does not read as a picture.
  std::vector<QByteArray> (*iconPngs)(const QString& pictureFile, const std::vector<int>& sizes);
  // Starts the application with windows (argc must outlive it) and gives
  // the windows of the run, which own it.
  std::unique_ptr<script::RunWindows> (*startWindows)(int& argc, char** argv);
  // Asks the first other program's window whose title and class name hold the
  // parts to close (setup/ui/window_closing.h); true when one matched.
  bool (*closeFirstWindow)(const QString& titlePart, const QString& classPart, QString* closed);
};

// The module's file name.
inline constexpr const char* kGuiModuleFile = "setupgui.lib";

// The module, loaded on the first call (from any thread); null when it
// cannot be loaded, with the reason in error.
const GuiModule* LoadGuiModule(QString* error = nullptr);

}  // namespace setup

// The one function the module exports.
extern "C" const setup::GuiModule* MarlowickSetupGuiModule();
