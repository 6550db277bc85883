#include "setup/core/drive_space.h"

#include <sys/statvfs.h>

#include <QFileInfo>

namespace setup {

DriveSpace GetDriveSpace(const QString& nativePath) {
  QString native = nativePath;
  while (!native.isEmpty() && !QFileInfo::exists(native)) {
    const QString parent = QFileInfo(native).path();
    if (parent == native) break;
    native = parent;
  }
  DriveSpace space;
  struct statvfs fs {};
  if (native.isEmpty() || statvfs(QFile::encodeName(native).constData(), &fs) != 0) return space;
  space.ok = true;
  space.available = static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize);
  space.total = static_cast<qint64>(fs.f_blocks) * static_cast<qint64>(fs.f_frsize);
  return space;
}

}  // namespace setup
