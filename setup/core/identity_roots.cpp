#include "setup/core/identity_roots.h"

#include <QStandardPaths>

#include "platform/base/paths.h"
#include "setup/core/native_paths.h"

namespace setup {

IdentityRoots IdentityRoots::current() {
  IdentityRoots roots;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!data.isEmpty()) roots.user = windowsForm(data + QStringLiteral("/marlowick-setup/"));
  roots.commonData = QStringLiteral("C:\\ProgramData\\");
  roots.machine = roots.commonData + QStringLiteral("marlowick-setup\\");
  roots.administrator =
      windowsForm(QString::fromStdString(platform::paths::administratorDataFolder()) +
                  QStringLiteral("marlowick-setup/"));
  return roots;
}

}  // namespace setup
