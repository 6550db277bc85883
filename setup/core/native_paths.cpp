#include "setup/core/native_paths.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace setup {

QString nativeFile(const QString& windowsPath) {
  return QString::fromStdString(platform::paths::nativePath(platform::text::toCp1252(windowsPath)));
}

QString nativeProgram(const QString& windowsPath) {
  return QString::fromStdString(
      platform::paths::programPath(platform::text::toCp1252(windowsPath)));
}

QString windowsForm(const QString& nativePath) {
  return platform::text::fromCp1252(platform::paths::windowsPath(nativePath.toStdString()));
}

}  // namespace setup
