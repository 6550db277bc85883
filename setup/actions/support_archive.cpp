#include "setup/actions/support_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setup {
namespace {

constexpr char kMagic[] = "KELARC1\n";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;

void putNumber(QByteArray& out, quint64 v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool takeNumber(const QByteArray& data, qsizetype& pos, int bytes, quint64& v) {
  if (data.size() - pos < bytes) return false;
  v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[pos + i]);
  pos += bytes;
  return true;
}

// The name's parts when it stays inside the folder; empty otherwise.
QStringList safeParts(const QString& name) {
  QString n = name;
  n.replace(u'\\', u'/');
  if (n.isEmpty() || n.startsWith(u'/') || (n.size() > 1 && n[1] == u':')) return {};
  const QStringList parts = n.split(u'/', Qt::SkipEmptyParts);
  for (const QString& p : parts)
    if (p == u".." || p == u".") return {};
  return parts;
}

}  // namespace

QByteArray writeSupportArchive(const std::vector<ArchiveEntry>& entries) {
  QByteArray out(kMagic, kMagicSize);
  for (const auto& [name, contents] : entries) {
    const QByteArray utf8 = name.toUtf8();
    putNumber(out, static_cast<quint64>(utf8.size()), 4);
    out += utf8;
    putNumber(out, static_cast<quint64>(contents.size()), 8);
    out += contents;
  }
  return out;
}

bool extractSupportArchive(const QString& nativeArchive, const QString& nativeFolder) {
  QFile file(nativeArchive);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  if (!data.startsWith(QByteArray(kMagic, kMagicSize))) return false;
  qsizetype pos = kMagicSize;
  const QDir root(nativeFolder);
  while (pos < data.size()) {
    quint64 nameSize = 0;
    quint64 size = 0;
    if (!takeNumber(data, pos, 4, nameSize) || static_cast<quint64>(data.size() - pos) < nameSize)
      return false;
    const QString name = QString::fromUtf8(data.mid(pos, static_cast<qsizetype>(nameSize)));
    pos += static_cast<qsizetype>(nameSize);
    if (!takeNumber(data, pos, 8, size) || static_cast<quint64>(data.size() - pos) < size)
      return false;
    const QStringList parts = safeParts(name);
    if (parts.isEmpty()) return false;
    const QString target = root.filePath(parts.join(u'/'));
    if (!QDir().mkpath(QFileInfo(target).path())) return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qsizetype n = static_cast<qsizetype>(size);
    if (out.write(data.constData() + pos, n) != n) return false;
    pos += n;
  }
  return true;
}

}  // namespace setup
