/*
 * Makes one executable out of the setup program's leading image bytes and a prepared file's
 * content, gives it the prepared file's name, and later undoes that exchange. The two functions
 * share the .nox name: the first sets the prepared file aside under it, the second acts when it
 * finds it there.
 */
#include "setup/actions/light_mode.h"

#include <QFile>
#include <QFileInfo>

#include "setup/core/image_size.h"

namespace setup {

bool MakeLightModeSetup(const QString& nativeSetup, const QString& nativeFile) {
  const QString built = nativeFile + QStringLiteral(".to");
  const QString aside = nativeFile + QStringLiteral(".nox");
  const std::optional<std::uint64_t> image = imageSize(nativeSetup);
  QFile setup(nativeSetup);
  QFile prepared(nativeFile);
  if (!image || !setup.open(QIODevice::ReadOnly) || !prepared.open(QIODevice::ReadOnly))
    return false;
  const QByteArray head = setup.read(static_cast<qint64>(*image));
  const QByteArray content = prepared.readAll();
  prepared.close();
  // An existing .nox may still be the prepared file of an earlier run, so nothing is written over
  // it.
  if (head.size() != static_cast<qint64>(*image) || QFileInfo::exists(aside)) return false;
  QFile out(built);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = out.write(head) == head.size() && out.write(content) == content.size();
  out.close();
  if (!written || !QFile::rename(nativeFile, aside)) {
    QFile::remove(built);
    return false;
  }
  // Until this rename the name is free; on failure the file set aside gets it back.
  if (!QFile::rename(built, nativeFile)) {
    QFile::remove(built);
    QFile::rename(aside, nativeFile);
    return false;
  }
  QFile::setPermissions(nativeFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup);
  return true;
}

void RestorePreparedFile(const QString& nativeFile) {
  const QString aside = nativeFile + QStringLiteral(".nox");
  if (!QFileInfo::exists(aside)) return;
  QFile::remove(nativeFile);
  QFile::rename(aside, nativeFile);
}

}  // namespace setup
