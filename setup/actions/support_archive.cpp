#include "setup/actions/support_archive.h"

#include <QFile>
#include <QTemporaryDir>

#include "setup/actions/kel_archive.h"

namespace setup {

QByteArray writeSupportArchive(const std::vector<ArchiveEntry>& entries) {
  QTemporaryDir dir;
  if (!dir.isValid()) return {};
  const QString path = dir.filePath(QStringLiteral("support.7zip"));
  if (!kel::WriteArchiveFile(path, entries)) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace setup
