/*
 * Loads the window module once for the whole process and gives each caller the same pointer, or
 * null with the reason.
 */
#include "setup/actions/gui_module.h"

#include <mutex>

#include "setup/actions/beside_library.h"

namespace setup {

const GuiModule* LoadGuiModule(QString* error) {
  static BesideLibrary library(kGuiModuleFile);
  static std::once_flag once;
  static const GuiModule* module = nullptr;
  static QString failure;
  // A failed load is not tried again: later calls get the stored failure.
  std::call_once(once, [] {
    using Entry = const GuiModule* (*)();
    Entry entry = nullptr;
    if (!library.bind(entry, "MarlowickSetupGuiModule", &failure)) return;
    module = entry();
    if (!module)
      failure = QStringLiteral("%1 is not the setup's window module").arg(kGuiModuleFile);
  });
  if (!module && error) *error = failure;
  return module;
}

}  // namespace setup
