/*
 * Keeps what an installation made as two parallel lists, kinds and paths, and undoes it by walking
 * them from the end. MakeFolder records a parent before its child, so the backward walk reaches
 * the inner folder first. TakeBack skips the folders above the root; RemoveEmptyFolders removes
 * those and has to run after it. Folders go by rmdir, which fails on one that still holds
 * something.
 */
#include "setup/actions/install_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "setup/actions/installation.h"

namespace setup::record {

const QString kFile = QStringLiteral("file");
const QString kFolder = QStringLiteral("folder");
const QString kShortcut = QStringLiteral("shortcut");
const QString kShortcutFolder = QStringLiteral("shortcut folder");
const QString kFolderAbove = QStringLiteral("folder above");
const QString kKept = QStringLiteral("kept");

QByteArray Record::text() const {
  QByteArray out;
  for (qsizetype i = 0; i < kinds.size(); ++i) out += (kinds[i] + u'\t' + paths[i]).toUtf8() + '\n';
  return out;
}

Record Record::read(const QString& file) {
  Record r;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return r;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line);
    const qsizetype tab = text.indexOf(u'\t');
    // The first tab separates, so a path may itself hold tabs. Lines without a tab or with an
    // empty kind are dropped, as is the empty piece after the last line feed.
    if (tab > 0) r.add(text.left(tab), text.mid(tab + 1));
  }
  return r;
}

Record Record::merged(const Record& later) const {
  Record all = *this;
  // Kind and path are compared together, so one path can be listed both as "kept" and as "file".
  QSet<QString> known;
  for (qsizetype i = 0; i < all.kinds.size(); ++i)
    known.insert(all.kinds[i] + u'\t' + all.paths[i]);
  for (qsizetype i = 0; i < later.kinds.size(); ++i)
    if (const QString line = later.kinds[i] + u'\t' + later.paths[i]; !known.contains(line)) {
      known.insert(line);
      all.add(later.kinds[i], later.paths[i]);
    }
  return all;
}

QString KeptFolder(const QString& root, const QString& recordFile) {
  return root + QStringLiteral("/.") + QFileInfo(recordFile).completeBaseName() +
         QStringLiteral(".kept");
}

bool HasDotDot(const QString& path) {
  const QStringList parts = QDir::fromNativeSeparators(path).split(u'/');
  return parts.contains(QStringLiteral(".."));
}

bool MakeFolder(const QString& root, const QString& folder, Record& record, QString& error) {
  if (QFileInfo(folder).isDir()) return true;
  if (folder == root) {
    // The missing folders must be collected before mkpath makes them. For /opt/maker/app with only
    // /opt there, this holds /opt/maker; the root itself is not recorded.
    QStringList above;
    for (QString f = QFileInfo(root).absolutePath(); !QFileInfo::exists(f) && f != u'/';
         f = QFileInfo(f).absolutePath())
      above.prepend(f);
    if (QDir().mkpath(root)) {
      for (const QString& f : above) record.add(kFolderAbove, f);
      return true;
    }
    error = QStringLiteral("The folder %1 cannot be created.").arg(folder);
    return false;
  }
  const QString parent = QFileInfo(folder).absolutePath();
  if (parent != folder && folder.startsWith(root + u'/') &&
      !MakeFolder(root, parent, record, error))
    return false;
  // A folder that something else made in the meantime counts as success.
  if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) {
    error = QStringLiteral("The folder %1 cannot be created.").arg(folder);
    return false;
  }
  if (folder != root) record.add(kFolder, QDir(root).relativeFilePath(folder));
  return true;
}

void RemoveEmptyFolders(const QString& root, const QString& kept, const Record& record) {
  // The kept folder lies inside the root, so it has to go first. The folders above were recorded
  // outermost first, so the backward loop removes the inner ones before the outer.
  QDir().rmdir(kept);
  QDir().rmdir(root);
  for (qsizetype i = record.kinds.size() - 1; i >= 0; --i)
    if (record.kinds[i] == kFolderAbove && !HasDotDot(record.paths[i]))
      QDir().rmdir(record.paths[i]);
}

namespace {

bool isDesktopFile(const QString& path) {
  for (const char* suffix : {".desktop", ".menu", ".directory", ".png"})
    if (path.endsWith(QLatin1String(suffix))) return true;
  return false;
}

// Puts the user's file kept aside back where it was, once the installed one
// is gone; false when it cannot be.
bool putBack(const QString& native, const QString& path, const QString& kept) {
  const QString copy = kept + u'/' + path;
  // Having no copy aside means there is nothing to restore, which counts as success.
  if (kept.isEmpty() || !QFileInfo(copy).isFile() || QFileInfo(copy).isSymLink()) return true;
  if (QFileInfo::exists(native) || !QFile::rename(copy, native)) return false;
  // Clears the folders the copy lay in, from the inside out, up to the kept folder itself, and
  // stops at the first that is not empty.
  for (QString f = QFileInfo(copy).absolutePath(); f.startsWith(kept) && QDir().rmdir(f);
       f = QFileInfo(f).absolutePath()) {
  }
  return true;
}

}  // namespace

QStringList TakeBack(const QString& root, const Record& record, const QString& kept) {
  QStringList left;
  for (qsizetype i = record.kinds.size() - 1; i >= 0; --i) {
    const QString& kind = record.kinds[i];
    const QString& path = record.paths[i];
    if (kind == kShortcutFolder) {
      if (!HasDotDot(path)) QDir().rmdir(path);  // only when empty
      continue;
    }
    if (kind == kFolderAbove) continue;  // after the installation folder
    if (kind == kShortcut) {
      // Only the desktop entries, menu files and icons this setup wrote.
      if (!isDesktopFile(path) || HasDotDot(path)) continue;
      if (QFileInfo::exists(path) && !QFile::remove(path)) left << path;
      continue;
    }
    if (QDir::isAbsolutePath(path) || HasDotDot(path)) {
      left << path;  // not one this setup writes: left alone
      continue;
    }
    const QString native = root + u'/' + path;
    // The checks on the text of the path do not see links. This one resolves them, so a path
    // through a linked folder that leads out of the root is reported and not removed.
    if (!StaysInside(root, native)) {
      left << path;
      continue;
    }
    // The installer records a kept file before the file that replaced it, so on the way back the
    // installed one has been dealt with by now.
    if (kind == kKept) {
      if (!putBack(native, path, kept)) left << path;
    } else if (kind == kFile) {
      // exists() follows links and is false for a dangling one, so isSymLink is asked too.
      if ((QFileInfo::exists(native) || QFileInfo(native).isSymLink()) && !QFile::remove(native))
        left << path;
    } else if (kind == kFolder) {
      // A folder already gone is no failure; one that still holds files is named in the result.
      if (QFileInfo(native).isDir() && !QDir().rmdir(native)) left << path;
    }
  }
  return left;
}

}  // namespace setup::record
