#include "setup/actions/web_block.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace setup {
namespace {

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  throw std::invalid_argument("'" + QString(c).toStdString() + "' is not a valid integer value");
}

QString pairs(const QString& text, bool highFirst) {
  QString out;
  for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
    const int a = hexDigit(text[i]);
    const int b = hexDigit(text[i + 1]);
    out += QChar(static_cast<char16_t>(highFirst ? a * 16 + b : b * 16 + a));
  }
  return out;
}

}  // namespace

QString FindWebBlockKey(const QStringList& webBlocks, const QString& name) {
  for (qsizetype i = 0; i + 1 < webBlocks.size(); i += 2)
    if (webBlocks[i].compare(name, Qt::CaseInsensitive) == 0) return webBlocks[i + 1];
  return {};
}

QString UnscrambleBlockKey(const QString& text) {
  QString mixed = pairs(text, true);
  for (qsizetype i = 0; i < mixed.size(); ++i)
    mixed[i] = QChar(static_cast<char16_t>(mixed[i].unicode() ^ static_cast<char16_t>(i)));
  return pairs(mixed, false);
}

bool IsContainedRelativePath(const QString& relative) {
  QString r = relative;
  r.replace(u'/', u'\\');
  if (r.startsWith(u'\\') || (r.size() > 1 && r[1] == u':')) return false;
  for (const QString& part : r.split(u'\\', Qt::SkipEmptyParts))
    if (part == u"..") return false;
  return true;
}

bool CopyOrMoveFolderTree(const QString& nativeSource, const QString& nativeDest, bool move) {
  const QDir source(nativeSource);
  if (!source.exists()) return false;
  QDirIterator it(nativeSource, QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString dest = QDir(nativeDest).filePath(source.relativeFilePath(file));
    if (!QDir().mkpath(QFileInfo(dest).path())) return false;
    if (QFileInfo::exists(dest) || QFileInfo(dest).isSymLink()) {
      QFile::setPermissions(dest, QFile::permissions(dest) | QFileDevice::WriteOwner);
      if (!QFile::remove(dest)) return false;
    }
    if (move ? !QFile::rename(file, dest) && !QFile::copy(file, dest) : !QFile::copy(file, dest))
      return false;
  }
  if (move) QDir(nativeSource).removeRecursively();
  return true;
}

bool PlaceMediaFiles(const QStringList& mediaFiles, const QString& archiveBase,
                     const QString& nativeUnpackFolder, const QString& nativeDataFolder) {
  for (qsizetype i = 0; i + 2 < mediaFiles.size(); i += 3) {
    if (mediaFiles[i].compare(archiveBase, Qt::CaseInsensitive) != 0) continue;
    const QString relative = mediaFiles[i + 1];
    const QString subfolder = mediaFiles[i + 2];
    if (!IsContainedRelativePath(relative) || !IsContainedRelativePath(subfolder)) return false;
    QString nativeRelative = relative;
    nativeRelative.replace(u'\\', u'/');
    QString nativeSub = subfolder;
    nativeSub.replace(u'\\', u'/');
    const QString folder = QDir(nativeDataFolder).filePath(nativeSub);
    const QString dest = QDir(folder).filePath(QFileInfo(nativeRelative).fileName());
    const QString from =
        QDir(QDir(nativeUnpackFolder).filePath(archiveBase)).filePath(nativeRelative);
    if (!QDir().mkpath(folder)) return false;
    if (QFileInfo::exists(dest)) QFile::remove(dest);
    bool copied = false;
    for (int attempt = 0; attempt < 3 && !copied; ++attempt) copied = QFile::copy(from, dest);
    if (!copied) return false;
  }
  return true;
}

QString FileDigest(const QString& nativeFile) {
  QFile file(nativeFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

}  // namespace setup
