#include "setup/actions/installation.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/base/shell_folders.h"
#include "setup/actions/desktop_entry.h"
#include "setup/actions/elf_strip.h"
#include "setup/actions/file_sync.h"
#include "setup/core/drive_space.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/setup_log.h"

namespace setup {
namespace {

const QString kFile = QStringLiteral("file");
const QString kFolder = QStringLiteral("folder");
const QString kShortcut = QStringLiteral("shortcut");
const QString kShortcutFolder = QStringLiteral("shortcut folder");
// A folder above the installation folder that the installation made (the
// maker's folder of a default "/opt/MAKER/PRODUCT"): removed after it, when empty.
const QString kFolderAbove = QStringLiteral("folder above");
// A file of the user's that an installed file replaced, kept to be put back.
const QString kKept = QStringLiteral("kept");
// How many files are copied at once: the kernel copies each on its own
// processor, and the disk takes their data together.
constexpr unsigned kCopiesAtOnce = 4;

// Where the user's own files that the installation replaced are kept.
QString keptFolder(const QString& root, const QString& recordFile) {
  return root + QStringLiteral("/.") + QFileInfo(recordFile).completeBaseName() +
         QStringLiteral(".kept");
}

bool hasDotDot(const QString& path) {
  const QStringList parts = QDir::fromNativeSeparators(path).split(u'/');
  return parts.contains(QStringLiteral(".."));
}

// The canonical form of a native path: the existing part resolved, the rest kept.
QString resolved(const QString& nativePath) {
  QString existing = QDir::cleanPath(QDir(nativePath).absolutePath());
  QString rest;
  while (!existing.isEmpty() && !QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
    const qsizetype slash = existing.lastIndexOf(u'/');
    if (slash <= 0) return {};
    rest = existing.mid(slash) + rest;
    existing = existing.left(slash);
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) return {};  // a dangling link
  return canonical + rest;
}

// One installation's record: what was made, in the order it was made.
struct Record {
  QStringList kinds;
  QStringList paths;  // files and folders relative to the installation folder; shortcuts native

  void add(const QString& kind, const QString& path) {
    kinds << kind;
    paths << path;
  }
  QByteArray text() const {
    QByteArray out;
    for (qsizetype i = 0; i < kinds.size(); ++i)
      out += (kinds[i] + u'\t' + paths[i]).toUtf8() + '\n';
    return out;
  }
  static Record read(const QString& file) {
    Record r;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line);
      const qsizetype tab = text.indexOf(u'\t');
      if (tab > 0) r.add(text.left(tab), text.mid(tab + 1));
    }
    return r;
  }
};

QString nativeFolderOf(const QString& windowsFolder) {
  QString n = nativeFile(IncludeBackslash(windowsFolder));
  while (n.size() > 1 && n.endsWith(u'/')) n.chop(1);
  return n;
}

// Creates the folder and the missing ones above it, inside root, recording each.
bool makeFolder(const QString& root, const QString& folder, Record& record, QString& error) {
  if (QFileInfo(folder).isDir()) return true;
  if (folder == root) {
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
      !makeFolder(root, parent, record, error))
    return false;
  if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir()) {
    error = QStringLiteral("The folder %1 cannot be created.").arg(folder);
    return false;
  }
  if (folder != root) record.add(kFolder, QDir(root).relativeFilePath(folder));
  return true;
}

// The kept files' folder, the installation folder and the folders made
// above it, each only when it is empty: the user's own files stay.
void removeEmptyFolders(const QString& root, const QString& kept, const Record& record) {
  QDir().rmdir(kept);
  QDir().rmdir(root);
  for (qsizetype i = record.kinds.size() - 1; i >= 0; --i)
    if (record.kinds[i] == kFolderAbove && !hasDotDot(record.paths[i]))
      QDir().rmdir(record.paths[i]);
}

bool isDesktopFile(const QString& path) {
  for (const char* suffix : {".desktop", ".menu", ".directory", ".png"})
    if (path.endsWith(QLatin1String(suffix))) return true;
  return false;
}

// Takes back the record's changes, last first; what cannot be removed is named.
QStringList takeBack(const QString& root, const Record& record, const QString& kept = {}) {
  QStringList left;
  for (qsizetype i = record.kinds.size() - 1; i >= 0; --i) {
    const QString& kind = record.kinds[i];
    const QString& path = record.paths[i];
    if (kind == kShortcutFolder) {
      if (!hasDotDot(path)) QDir().rmdir(path);  // only when empty
      continue;
    }
    if (kind == kFolderAbove) continue;  // after the installation folder
    if (kind == kShortcut) {
      // Only the desktop entries, menu files and icons this setup wrote.
      if (!isDesktopFile(path) || hasDotDot(path)) continue;
      if (QFileInfo::exists(path) && !QFile::remove(path)) left << path;
      continue;
    }
    if (QDir::isAbsolutePath(path) || hasDotDot(path)) {
      left << path;  // not one this setup writes: left alone
      continue;
    }
    const QString native = root + u'/' + path;
    if (!StaysInside(root, native)) {
      left << path;
      continue;
    }
    if (kind == kKept) {
      // The user's file goes back where it was, once the installed one is gone.
      const QString copy = kept + u'/' + path;
      if (kept.isEmpty() || !QFileInfo(copy).isFile() || QFileInfo(copy).isSymLink()) continue;
      if (QFileInfo::exists(native) || !QFile::rename(copy, native)) {
        left << path;
        continue;
      }
      for (QString f = QFileInfo(copy).absolutePath(); f.startsWith(kept) && QDir().rmdir(f);
           f = QFileInfo(f).absolutePath()) {
      }
      continue;
    }
    if (kind == kFile) {
      if ((QFileInfo::exists(native) || QFileInfo(native).isSymLink()) && !QFile::remove(native))
        left << path;
    } else if (kind == kFolder) {
      if (QFileInfo(native).isDir() && !QDir().rmdir(native)) left << path;
    }
  }
  return left;
}

// How a file is copied: as it is, or stripped of what only a debugger reads
// when it is a program or library. The plan reads the few parts of the
// source it needs from the copy's own open file, so each copy plans itself
// side by side with the others, and the source cannot change between its
// plan and its copy.
struct CopyPlan {
  bool elf = false;
  std::optional<StrippedElf> stripping;
};

CopyPlan planCopy(int source, qint64 size) {
  CopyPlan plan;
  auto read = [source](std::uint64_t offset, std::uint64_t length) {
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n =
          ::pread(source, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got),
                  static_cast<off_t>(offset + static_cast<std::uint64_t>(got)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    bytes.truncate(got);
    return bytes;
  };
  if (!LooksLikeElf(read(0, 4))) return plan;
  plan.elf = true;
  plan.stripping = PlanElfStrip(static_cast<std::uint64_t>(size), read);
  return plan;
}

// Copies a file piece by piece so that a stop request is seen within one
// piece; the copy has the source's permissions. A stopped or failed copy
// leaves no part of the file behind. A program or library is written
// stripped by its plan. The kernel copies the pieces where it can, as cp does.
enum class CopyResult { Copied, Stripped, NotStripped, Failed, Stopped };
// `error` receives the errno of a failed write (0 when none is known).
CopyResult copyInPieces(const QString& from, const QString& to, const InstallStop& stop,
                        int& error) {
  QFile in(from);
  QFile out(to);
  error = 0;
  // Unbuffered: the kernel's copies and these writes share the file's position.
  if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return CopyResult::Failed;
  errno = 0;
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    error = errno;
    return CopyResult::Failed;
  }
  // The first failure's errno, read before anything else can change it.
  auto failed = [&error] {
    if (error == 0) error = errno;
    return CopyResult::Failed;
  };
  constexpr qint64 kPiece = 8 << 20;
  const qint64 size = in.size();
  const CopyPlan plan = planCopy(in.handle(), size);
  CopyResult result = !plan.elf        ? CopyResult::Copied
                      : plan.stripping ? CopyResult::Stripped
                                       : CopyResult::NotStripped;
  // What goes to the copy: the source from `at` up to `until`, then the tail.
  qint64 at = 0;
  qint64 until = size;
  if (plan.stripping && result != CopyResult::Failed) {
    errno = 0;
    if (out.write(plan.stripping->header) != plan.stripping->header.size()) result = failed();
    at = plan.stripping->header.size();
    until = plan.stripping->keep;
  }
  bool kernelCopies = true;
  char buffer[1 << 16];
  while (result != CopyResult::Failed && at < until) {
    if (stop && stop()) {
      result = CopyResult::Stopped;
      break;
    }
    const qint64 piece = std::min(kPiece, until - at);
    qint64 done = -1;
    errno = 0;
    if (kernelCopies) {
      loff_t inAt = at;
      done = ::copy_file_range(in.handle(), &inAt, out.handle(), nullptr,
                               static_cast<std::size_t>(piece), 0);
      if (done < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EIO)) {
        result = failed();
        break;
      }
      if (done <= 0) kernelCopies = false;  // not on these file systems: by hand
      errno = 0;
    }
    if (!kernelCopies) {
      const ssize_t got = ::pread(in.handle(), buffer,
                                  static_cast<std::size_t>(std::min<qint64>(piece, sizeof buffer)),
                                  static_cast<off_t>(at));
      done = got > 0 && out.write(buffer, got) == got ? got : -1;
    }
    if (done <= 0) {
      result = failed();
      break;
    }
    at += done;
  }
  errno = 0;
  if (plan.stripping && result == CopyResult::Stripped &&
      out.write(plan.stripping->tail) != plan.stripping->tail.size())
    result = failed();
  auto going = [&result] { return result != CopyResult::Failed && result != CopyResult::Stopped; };
  errno = 0;
  if (going() && !out.flush()) result = failed();
  if (going()) StartWriteback(out.handle());
  // The copy has the source's permissions.
  struct stat source {};
  if (going() &&
      (::fstat(in.handle(), &source) != 0 || ::fchmod(out.handle(), source.st_mode & 0777) != 0))
    result = failed();
  out.close();
  if (!going()) QFile::remove(to);
  return result;
}

}  // namespace

QString WriteFailureCause(int error, const QString& nativeFolder) {
  switch (error) {
    case ENOSPC: {
      struct statvfs fs {};
      if (::statvfs(QFile::encodeName(nativeFolder).constData(), &fs) == 0 && fs.f_files > 0 &&
          fs.f_favail == 0)
        return QStringLiteral("The disk has no free file entries (inodes) left.");
      return QStringLiteral("The disk is full.");
    }
    case EDQUOT:
      return QStringLiteral("The disk quota of this account is used up.");
    case EROFS:
      return QStringLiteral("The disk is read-only.");
    case EACCES:
    case EPERM:
      return QStringLiteral("Access to the folder is denied.");
    case EIO:
      return QStringLiteral("The disk reported a read or write error.");
    case 0:
      return {};
    default:
      return QString::fromLocal8Bit(std::strerror(error)) + u'.';
  }
}

std::vector<std::pair<QString, QString>> FileGroup(const QStringList& nativeFiles,
                                                   const QString& header) {
  std::vector<std::pair<QString, QString>> files;
  qsizetype i = 0;
  while (i + 1 < nativeFiles.size() && !(nativeFiles[i + 1] == u"NEWHEADER" &&
                                         nativeFiles[i].compare(header, Qt::CaseInsensitive) == 0))
    i += 2;
  for (i += 2; i + 1 < nativeFiles.size() && nativeFiles[i + 1] != u"NEWHEADER"; i += 2)
    files.emplace_back(nativeFiles[i], nativeFiles[i + 1]);
  return files;
}

bool StaysInside(const QString& nativeRoot, const QString& nativePath) {
  if (hasDotDot(nativePath)) return false;
  const QString root = resolved(nativeRoot);
  const QString path = resolved(nativePath);
  if (root.isEmpty() || path.isEmpty()) return false;
  return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

QString InstallFolderProblem(const QString& nativeFolder, const QString& nativeDataFolder,
                             qint64 bytesNeeded) {
  // The nearest part of the folder that is there already.
  QString existing = QDir::cleanPath(nativeFolder);
  while (!QFileInfo::exists(existing) && existing.size() > 1)
    existing = QFileInfo(existing).absolutePath();
  const QFileInfo there(existing);
  if (!there.isDir())
    return QStringLiteral("%1 is a file, not a folder. Choose another folder to install into.")
        .arg(existing);
  if (!platform::paths::mayWriteFolder(nativeFolder.toStdString()))
    return QStringLiteral(
               "You may not write into %1. Choose a folder of your own, or run the "
               "setup as a user who may write there.")
        .arg(existing);
  const QString data = resolved(nativeDataFolder);
  const QString folder = resolved(nativeFolder);
  if (!data.isEmpty() && !folder.isEmpty() &&
      (folder == data || folder.startsWith(data.endsWith(u'/') ? data : data + u'/')))
    return QStringLiteral(
               "%1 lies inside the setup's own files (%2). Choose a folder outside "
               "them.")
        .arg(QDir::cleanPath(nativeFolder), data);
  const DriveSpace space = GetDriveSpace(nativeFolder);
  if (space.ok && space.available < bytesNeeded)
    return QStringLiteral(
               "The disk of %1 has %2 MB free, and the installation needs %3 MB. Free "
               "some room there, or choose a folder on another disk.")
        .arg(QDir::cleanPath(nativeFolder))
        .arg(space.available >> 20)
        .arg((bytesNeeded + (1 << 20) - 1) >> 20);
  return {};
}

QString DesktopEntry(const PendingShortcut& shortcut, const QString& nativeTarget,
                     const QString& nativeFolder) {
  return QString::fromUtf8(DesktopEntryText(shortcut, nativeTarget, nativeFolder, {}, {}));
}

QString RecordName(const ScriptPayload& payload) {
  return payload.identityGuid + QStringLiteral(".installed");
}

ChangeOutcome ApplyInstall(const PendingChanges& changes, const ScriptPayload& payload,
                           const QString& dataFolder, const QString& installFolder, SetupLog& log,
                           const InstallProgress& progress, const InstallStop& stop,
                           const ReplaceOwnFile& replaceOwn, DiskSync* recordSync) {
  ChangeOutcome outcome;
  QElapsedTimer planning;
  planning.start();
  const QString root = nativeFolderOf(installFolder);
  const QString recordFile = root + u'/' + RecordName(payload);
  Record before = Record::read(recordFile);
  Record record;
  const QString kept = keptFolder(root, recordFile);
  const bool rootWasThere = QFileInfo(root).isDir();
  auto fail = [&](const QString& error) {
    const QStringList left = takeBack(root, record, kept);
    for (const QString& path : left)
      log.append(QStringLiteral("      Not taken back: %1").arg(path));
    // A folder this run made goes too, with those made above it.
    if (!rootWasThere && !root.isEmpty() && root != u"/") removeEmptyFolders(root, kept, record);
    outcome.error = error;
    return outcome;
  };
  if (root.isEmpty() || root == u"/")
    return fail(QStringLiteral("No installation folder was chosen."));
  // The files to place with their sources; each folder of the setup's data
  // folder is found once, and a file in it by its name as it is, else
  // without regard to case as every path is.
  struct Planned {
    QString relative;
    QString subfolder;
    QString targetFolder;  // native, of the group
    QFileInfo source;
  };
  std::vector<Planned> files;
  QHash<QString, QString> dataFolders;  // Windows form -> native
  qint64 needed = 0;
  for (const PendingFileGroup& group : changes.fileGroups) {
    const QString folder = nativeFolderOf(group.targetFolder);
    for (const auto& [relative, subfolder] : FileGroup(payload.nativeFiles, group.header)) {
      const QString windows = IncludeBackslash(dataFolder) + relative;
      const QString windowsFolder = ExtractFilePath(windows);
      auto known = dataFolders.find(windowsFolder);
      if (known == dataFolders.end())
        known = dataFolders.insert(windowsFolder, nativeFile(windowsFolder));
      QString native = known.value();
      if (!native.endsWith(u'/')) native += u'/';
      QFileInfo source(native + ExtractFileName(windows));
      if (!source.exists()) source = QFileInfo(nativeFile(windows));
      needed += source.size();
      files.push_back({relative, subfolder, folder, source});
    }
  }
  // A folder that cannot take the installation is refused before anything is made.
  if (const QString problem = InstallFolderProblem(root, nativeFolderOf(dataFolder), needed);
      !problem.isEmpty())
    return fail(problem);
  QString error;
  if (!makeFolder(root, root, record, error)) return fail(error);
  if (!StaysInside(root, root))
    return fail(QStringLiteral("The installation folder cannot be used."));
  // Whether a target stays inside the installation folder, told once a
  // folder: a plain name in a folder inside stays inside too; a target that
  // is a link is looked at itself.
  QHash<QString, bool> foldersInside;
  auto staysInside = [&](const QString& targetFolder, const QString& target, const QString& name,
                         const QFileInfo& existing) {
    if (name == u"." || name == u".." || existing.isSymLink()) return StaysInside(root, target);
    auto known = foldersInside.find(targetFolder);
    if (known == foldersInside.end())
      known = foldersInside.insert(targetFolder, StaysInside(root, targetFolder));
    return known.value();
  };
  QSet<QString> madeFolders;

  int total = static_cast<int>(changes.shortcuts.size() + files.size());
  int placed = 0;
  const qint64 plannedMs = planning.elapsed();
  QElapsedTimer clock;
  clock.start();
  QStringList syncFiles;
  QStringList syncFolders;
  int stripped = 0;
  int unstripped = 0;
  // First, one file after another, where each goes: the checks, the
  // folders it needs and a file of the user's in its way; then the copies,
  // each with its plan, several at a time.
  struct Copy {
    QString source;
    QString target;
    QString relativeTarget;
    QString targetFolder;
    bool present = false;  // a file is there, to be replaced
    CopyResult result = CopyResult::Failed;
    bool done = false;         // tried (a failure or a stop ends the copies not begun yet)
    bool notReplaced = false;  // the file there could not be removed
    bool skipped = false;      // a later file of the same name takes its place
    int error = 0;             // errno of a failed write
  };
  std::vector<Copy> copies;
  QHash<QString, std::size_t> copyOf;  // target -> its copy
  for (const Planned& file : files) {
    const QString& relative = file.relative;
    const QString& subfolder = file.subfolder;
    const QString& folder = file.targetFolder;
    if (stop && stop()) {
      outcome.stopped = true;
      return fail(QStringLiteral("The installation was stopped."));
    }
    const QString name = ExtractFileName(relative);
    const QString targetFolder =
        subfolder.isEmpty() ? folder : folder + u'/' + QDir::fromNativeSeparators(subfolder);
    const QString target = targetFolder + u'/' + name;
    const QFileInfo existing(target);
    if (name.isEmpty() || hasDotDot(subfolder) ||
        !staysInside(targetFolder, target, name, existing)) {
      log.append(QStringLiteral("      Refused: %1 lies outside %2").arg(target, root));
      return fail(QStringLiteral("The file %1 would be placed outside the installation folder %2.")
                      .arg(name, installFolder));
    }
    if (!file.source.isFile())
      return fail(QStringLiteral("The setup file %1 is missing.").arg(relative));
    if (!madeFolders.contains(targetFolder)) {
      if (!makeFolder(root, targetFolder, record, error)) return fail(error);
      madeFolders.insert(targetFolder);
    }
    if (existing.isSymLink() || existing.isDir())
      return fail(QStringLiteral("%1 is in the way of the file %2.").arg(target, name));
    const QString relativeTarget = QDir(root).relativeFilePath(target);
    bool present = existing.exists();
    if (present && !before.paths.contains(relativeTarget) &&
        !record.paths.contains(relativeTarget) && !copyOf.contains(target)) {
      // A file this setup did not install is the user's: replaced only when
      // the user agrees, and kept to be put back at removal.
      if (replaceOwn && !replaceOwn(target)) {
        log.append(QStringLiteral("      Kept the user's own %1").arg(target));
        continue;
      }
      const QString copy = kept + u'/' + relativeTarget;
      if (QFileInfo::exists(copy) || !QDir().mkpath(QFileInfo(copy).absolutePath()) ||
          !QFile::rename(target, copy))
        return fail(
            QStringLiteral("The file %1 cannot be kept aside, so it is not replaced.").arg(target));
      record.add(kKept, relativeTarget);
      log.append(QStringLiteral("      The user's own %1 is kept until the removal").arg(target));
      present = false;
    }
    if (const auto earlier = copyOf.find(target); earlier != copyOf.end()) {
      copies[earlier.value()].skipped = true;
      present = present || copies[earlier.value()].present;
    }
    copyOf.insert(target, copies.size());
    copies.push_back({file.source.filePath(), target, relativeTarget, targetFolder, present});
  }
  {
    // Each copy is told in the files' order as it begins.
    std::mutex progressing;
    std::condition_variable turn;
    std::size_t told = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ended{false};
    auto work = [&] {
      for (std::size_t i = next++; i < copies.size() && !ended; i = next++) {
        Copy& c = copies[i];
        {
          std::unique_lock<std::mutex> lock(progressing);
          turn.wait(lock, [&] { return told == i || ended; });
          if (ended) break;
          if (progress && !c.skipped) progress(ExtractFileName(c.target), placed++, total);
          told = i + 1;
        }
        turn.notify_all();
        if (c.skipped) continue;
        // A copy that the failure or stop of another one ends is neither.
        bool byAnother = false;
        if (c.present && !QFile::remove(c.target)) {
          c.result = CopyResult::Failed;
          c.notReplaced = true;
        } else {
          c.result = copyInPieces(
              c.source, c.target,
              [&] {
                if (ended) byAnother = true;
                return byAnother || (stop && stop());
              },
              c.error);
        }
        c.done = !(byAnother && c.result == CopyResult::Stopped);
        if (c.result == CopyResult::Failed || c.result == CopyResult::Stopped) {
          ended = true;
          turn.notify_all();
        }
      }
    };
    if (!copies.empty())
      RunTogether(static_cast<unsigned>(std::min<std::size_t>(kCopiesAtOnce, copies.size()) - 1),
                  work);
  }
  // What was placed goes into the record in the files' order, so that a
  // failure takes it back.
  const Copy* failedCopy = nullptr;
  for (const Copy& c : copies) {
    if (c.skipped || !c.done) continue;
    if (c.result == CopyResult::Copied || c.result == CopyResult::Stripped ||
        c.result == CopyResult::NotStripped) {
      if (c.result == CopyResult::Stripped) ++stripped;
      if (c.result == CopyResult::NotStripped) ++unstripped;
      record.add(kFile, c.relativeTarget);
      syncFiles << c.target;
      syncFolders << c.targetFolder;
    } else if (!failedCopy ||
               (failedCopy->result == CopyResult::Stopped && c.result == CopyResult::Failed)) {
      failedCopy = &c;
    }
  }
  if (failedCopy && failedCopy->result == CopyResult::Stopped) {
    outcome.stopped = true;
    return fail(QStringLiteral("The installation was stopped."));
  }
  if (failedCopy) {
    const QString cause = WriteFailureCause(failedCopy->error, failedCopy->targetFolder);
    const QString said =
        (failedCopy->notReplaced ? QStringLiteral("The file %1 cannot be replaced.")
                                 : QStringLiteral("The file %1 cannot be written."))
            .arg(failedCopy->target) +
        (cause.isEmpty() ? QString() : u' ' + cause);
    log.append(QStringLiteral("      %1").arg(said));
    return fail(said);
  }

  const qint64 groupsMs = clock.elapsed();
  QHash<QString, std::vector<QByteArray>> icons;
  for (const PendingShortcut& s : changes.shortcuts) {
    if (stop && stop()) {
      outcome.stopped = true;
      return fail(QStringLiteral("The installation was stopped."));
    }
    if (progress) progress(s.name, placed++, total);
    if (s.name.trimmed().isEmpty() || s.name.contains(u'/') || hasDotDot(s.name))
      return fail(QStringLiteral("The shortcut name %1 cannot be used.").arg(s.name));
    const QString target = nativeProgram(s.target);
    const QString working = s.workingFolder.isEmpty() ? QString() : nativeFolderOf(s.workingFolder);
    const DesktopEntryPlan plan =
        PlanShortcut(s, nativeFolderOf(s.folder), target, working,
                     s.icon.isEmpty() ? QString() : nativeFile(s.icon), &icons);
    for (const DesktopFile& file : plan.files) {
      const QString folder = QFileInfo(file.path).absolutePath();
      // The folders made for it go into the record too, outermost first.
      QStringList made;
      for (QString f = folder; !f.isEmpty() && !QFileInfo(f).exists();
           f = QFileInfo(f).absolutePath())
        made.prepend(f);
      if (!QDir().mkpath(folder))
        return fail(QStringLiteral("The shortcut folder %1 cannot be created.").arg(folder));
      for (const QString& f : made) record.add(kShortcutFolder, f);
      if (!made.isEmpty()) syncFolders << QFileInfo(made.first()).absolutePath();
      syncFolders << folder;
      QFile out(file.path);
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
          out.write(file.content) != file.content.size() || !out.flush())
        return fail(QStringLiteral("The shortcut %1 cannot be written.").arg(file.path));
      StartWriteback(out.handle());
      out.close();
      if (file.path == plan.entry)
        QFile::setPermissions(file.path, QFile::permissions(file.path) | QFileDevice::ExeOwner);
      record.add(kShortcut, file.path);
      syncFiles << file.path;
    }
  }

  const qint64 placedMs = clock.elapsed();
  if (stripped + unstripped > 0)
    log.append(
        QStringLiteral("      %1 programs and libraries installed stripped%2")
            .arg(stripped)
            .arg(
                unstripped == 0
                    ? QString()
                    : QStringLiteral(", %1 as built (not of a form that strips)").arg(unstripped)));
  // What was placed reaches the disk before the record says it is installed;
  // with recordSync, together with the record and what the run writes after
  // it, while the run goes on.
  if (recordSync) {
    for (const QString& file : syncFiles) recordSync->addFile(file);
    for (const QString& folder : syncFolders) recordSync->addFolder(folder);
    log.append(
        QStringLiteral("      %1 files placed in %2 ms (the shortcuts from %3 ms), found in %4 ms")
            .arg(syncFiles.size())
            .arg(placedMs)
            .arg(groupsMs)
            .arg(plannedMs));
  } else {
    QString unsynced;
    if (!SyncToDisk(syncFiles, syncFolders, &unsynced))
      return fail(QStringLiteral("%1 cannot be written to the disk.").arg(unsynced));
    log.append(
        QStringLiteral(
            "      %1 files placed in %2 ms (the shortcuts from %4 ms), on the disk %3 ms later")
            .arg(syncFiles.size())
            .arg(placedMs)
            .arg(clock.elapsed() - placedMs)
            .arg(groupsMs));
  }

  // A repeated installation keeps what the earlier one made as well.
  Record all = before;
  QSet<QString> known;
  for (qsizetype i = 0; i < all.kinds.size(); ++i) known.insert(all.kinds[i] + u'\t' + all.paths[i]);
  for (qsizetype i = 0; i < record.kinds.size(); ++i)
    if (const QString line = record.kinds[i] + u'\t' + record.paths[i]; !known.contains(line)) {
      known.insert(line);
      all.add(record.kinds[i], record.paths[i]);
    }
  if (!WriteFileWhole(recordFile, all.text(), recordSync))
    return fail(QStringLiteral("The installation record %1 cannot be written.").arg(recordFile));
  if (progress) progress({}, total, total);
  outcome.ok = true;
  return outcome;
}

ChangeOutcome ApplyUninstall(const ScriptPayload& payload, const QString& installFolder,
                             SetupLog& log) {
  ChangeOutcome outcome;
  QElapsedTimer planning;
  planning.start();
  const QString root = nativeFolderOf(installFolder);
  const QString recordFile = root + u'/' + RecordName(payload);
  if (!QFileInfo(recordFile).isFile()) {
    outcome.error =
        QStringLiteral("%1 holds no installation of %2.").arg(installFolder, payload.productTitle);
    return outcome;
  }
  const Record record = Record::read(recordFile);
  const QStringList left = takeBack(root, record, keptFolder(root, recordFile));
  for (const QString& path : left) log.append(QStringLiteral("      Not removed: %1").arg(path));
  if (!left.isEmpty()) {
    outcome.error = QStringLiteral("Some files could not be removed: %1").arg(left.join(u", "));
    return outcome;
  }
  QFile::remove(recordFile);
  removeEmptyFolders(root, keptFolder(root, recordFile), record);
  outcome.ok = true;
  return outcome;
}

}  // namespace setup
