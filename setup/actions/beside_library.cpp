#include "setup/actions/beside_library.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>

namespace setup {
namespace {

// A function of this library, to find its file by.
void anchor() {}

}  // namespace

void* BesideLibrary::symbol(const char* name, QString* error) {
  std::call_once(once_, [this] {
    // Beside this library, as the setup's own libraries lie side by side.
    Dl_info self{};
    if (::dladdr(reinterpret_cast<void*>(&anchor), &self) == 0 || !self.dli_fname) {
      failure_ = QStringLiteral("the setup's libraries cannot be found");
      return;
    }
    const QString path =
        QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() + u'/' + QLatin1String(file_);
    // Its calls are bound when first made (binding them all now would look
    // each up through every library loaded before it), and its names stay
    // its own: libraries opened after it do not walk it in their lookups.
    handle_ = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle_) {
      const char* why = ::dlerror();
      failure_ = QString::fromLocal8Bit(why ? why : file_);
    }
  });
  if (!handle_) {
    if (error) *error = failure_;
    return nullptr;
  }
  void* found = ::dlsym(handle_, name);
  if (!found && error)
    *error = QStringLiteral("%1 has no %2").arg(QLatin1String(file_), QLatin1String(name));
  return found;
}

}  // namespace setup
