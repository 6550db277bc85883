/*
 * Reads and writes small text records of names and values, and inspects folders of cached setup
 * files. Reading sorts a file into missing, damaged or read; writing runs that same reading first,
 * so that a damaged file is copied aside before it is replaced. Names match without regard to
 * case, both in lookups and in the check for duplicates. The search for a dataset goes through the
 * .dat files in name order and takes the first whose companion files are all there.
 */
#include "setup/actions/identity_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "setup/actions/file_sync.h"

namespace setup {
namespace {

const QByteArray kHeader = "[Marlowick setup record]";

QByteArray readAll(const QString& nativePath, bool& ok) {
  QFile f(nativePath);
  ok = f.open(QIODevice::ReadOnly);
  return ok ? f.readAll() : QByteArray();
}

}  // namespace

QString IdentityRecord::value(const QString& name) const {
  for (const auto& [n, v] : values)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
  return {};
}

// A name already listed keeps its place and its first spelling; only its value changes.
void IdentityRecord::set(const QString& name, const QString& value) {
  QString one = value;
  // Left in, the text after a break would be read back as a line of its own, and without a "=" it
  // would make the whole record Damaged. CR LF becomes two spaces.
  one.replace(u'\r', u' ').replace(u'\n', u' ');  // a value stays on its line
  for (auto& [n, v] : values)
    if (n.compare(name, Qt::CaseInsensitive) == 0) {
      v = one;
      return;
    }
  values.emplace_back(name, one);
}

RecordRead ReadIdentityRecord(const QString& nativePath) {
  RecordRead r;
  const QFileInfo info(nativePath);
  if (!info.exists()) return r;
  // Damaged holds until the last line has parsed, so the early returns below all report it. Values
  // read before a bad line stay in r.record, so look at kind before using them.
  r.kind = RecordRead::Damaged;
  bool ok = false;
  QByteArray bytes = readAll(nativePath, ok);
  if (!ok || !info.isFile()) {
    r.error = QStringLiteral("it cannot be read");
    return r;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QList<QByteArray> lines = bytes.split('\n');
  // An empty file splits into one empty piece, which is removed here; hence the test for no lines
  // before first() is called.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty() || lines.first().trimmed() != kHeader) {
    r.error = QStringLiteral("it does not start with the record's header");
    return r;
  }
  QSet<QString> seen;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    // Only the first "=" separates, so a value may hold more of them: "Path=a=b" gives the name
    // Path and the value "a=b".
    const qsizetype eq = line.indexOf('=');
    const QString name = QString::fromUtf8(line.left(eq)).trimmed();
    if (eq <= 0 || name.isEmpty()) {
      r.error = QStringLiteral("line %1 is no \"Name=Value\" line").arg(i + 1);
      return r;
    }
    if (seen.contains(name.toUpper())) {
      r.error = QStringLiteral("the value %1 is given twice").arg(name);
      return r;
    }
    seen.insert(name.toUpper());
    r.record.values.emplace_back(name, QString::fromUtf8(line.mid(eq + 1)));
  }
  r.kind = RecordRead::Read;
  return r;
}

bool WriteIdentityRecord(const QString& nativePath, const IdentityRecord& record, DiskSync* later) {
  if (!QDir().mkpath(QFileInfo(nativePath).absolutePath())) return false;
  if (ReadIdentityRecord(nativePath).kind == RecordRead::Damaged) {
    const QString kept = nativePath + QStringLiteral(".damaged");
    // QFile::copy does not overwrite, so an earlier kept file has to go first. If the copy then
    // fails, nothing is written and the damaged record stays in place.
    QFile::remove(kept);
    if (!QFile::copy(nativePath, kept)) return false;
  }
  QByteArray text = kHeader + '\n';
  for (const auto& [name, value] : record.values)
    text += name.toUtf8() + '=' + value.toUtf8() + '\n';
  return WriteFileWhole(nativePath, text, later);
}

bool IsSafeName(const QString& name) {
  if (name.isEmpty() || name == u"." || name == u"..") return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
  return true;
}

std::pair<int, int> VersionParts(const QString& version) {
  const QStringList parts = version.split(u'.');
  auto leading = [&](qsizetype i) {
    if (i >= parts.size()) return 0;
    const QString part = parts[i].trimmed();
    // At most nine digits are taken, so toInt cannot overflow. "10.2b.7" gives 10 and 2; "v3"
    // gives 0 and 0.
    qsizetype n = 0;
    while (n < part.size() && n < 9 && part[n].isDigit() && part[n].unicode() < 0x80) ++n;
    return n == 0 ? 0 : part.left(n).toInt();
  };
  return {leading(0), leading(1)};
}

bool IsCompleteDataset(const QString& nativeFolder, const QString& name) {
  const QDir d(nativeFolder);
  return d.exists(QStringLiteral("kel.lib")) && d.exists(name + QStringLiteral(".dat")) &&
         QFileInfo(d.filePath(name)).isFile() && d.exists(name + QStringLiteral(".res")) &&
         d.exists(name + QStringLiteral(".par"));
}

QStringList CachedDataFiles(const QString& nativeFolder) {
  QStringList files;
  const QDir d(nativeFolder);
  for (const QString& file : d.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
    if (file.compare(QLatin1String("instance.dat"), Qt::CaseInsensitive) != 0) files << file;
  return files;
}

// completeBaseName drops only the last suffix: "app.v2.dat" is checked as the dataset "app.v2".
QString FindCachedDataset(const QString& nativeFolder) {
  for (const QString& file : CachedDataFiles(nativeFolder))
    if (IsCompleteDataset(nativeFolder, QFileInfo(file).completeBaseName()))
      return QDir(nativeFolder).filePath(file);
  return {};
}

std::optional<QStringList> ReadInstanceFile(const QString& nativePath) {
  bool ok = false;
  QByteArray bytes = readAll(nativePath, ok);
  if (!ok) return std::nullopt;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringList lines;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    lines << QString::fromUtf8(line);
  }
  if (lines.size() < 3) return std::nullopt;
  return lines.mid(0, 3);
}

}  // namespace setup
