#include "setup/actions/gui_module.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace setup {

const GuiModule* LoadGuiModule(QString* error) {
  static std::once_flag once;
  static const GuiModule* module = nullptr;
  static QString failure;
  std::call_once(once, [] {
    // Beside this library, as the program's own libraries lie side by
    // side. It stays loaded for the whole run.
    Dl_info self{};
    if (::dladdr(reinterpret_cast<void*>(&LoadGuiModule), &self) == 0 || !self.dli_fname) {
      failure = QStringLiteral("the setup's libraries cannot be found");
      return;
    }
    const QString file =
        QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() + u'/' + kGuiModuleFile;
    // Its calls are bound when first made: binding them all now would look
    // up each of them, and those of the window libraries it brings, through
    // every library already loaded, before the first window.
    void* handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      failure = QString::fromLocal8Bit(why ? why : kGuiModuleFile);
      return;
    }
    using Entry = const GuiModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, "MarlowickSetupGuiModule"));
    module = entry ? entry() : nullptr;
    if (!module)
      failure = QStringLiteral("%1 is not the setup's window module").arg(kGuiModuleFile);
  });
  if (!module && error) *error = failure;
  return module;
}

}  // namespace setup
