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
#include <mutex>
#include <optional>

#include "platform/base/shell_folders.h"
#include "setup/actions/desktop_entry.h"
#include "setup/actions/file_copy.h"
#include "setup/actions/file_sync.h"
#include "setup/actions/install_record.h"
#include "setup/core/drive_space.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/setup_log.h"

namespace setup {
namespace {

// How many files are copied at once: the kernel copies each on its own
// processor, and the disk takes their data together.
constexpr unsigned kCopiesAtOnce = 4;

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

QString nativeFolderOf(const QString& windowsFolder) {
  QString n = nativeFile(IncludeBackslash(windowsFolder));
  while (n.size() > 1 && n.endsWith(u'/')) n.chop(1);
  return n;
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
  if (record::HasDotDot(nativePath)) return false;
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

namespace {

using record::Record;

// A file of a group to place, with its source in the setup's data folder.
struct PlannedFile {
  QString relative;
  QString subfolder;
  QString targetFolder;  // native, of the group
  QString source;        // native
  bool sourceIsFile = false;
};

// What lies at a native path, told by one look that does not follow a link.
struct PathKind {
  bool exists = false;
  bool link = false;
  bool folder = false;
};
PathKind pathKind(const QString& nativePath) {
  struct stat info {};
  if (::lstat(QFile::encodeName(nativePath).constData(), &info) != 0) return {};
  return {true, S_ISLNK(info.st_mode), S_ISDIR(info.st_mode)};
}

// One file's copy, planned one after another and made several at a time.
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
  QString cause;             // why it failed, as the disk was then
};

// One run of ApplyInstall. Each step returns false when the run ends, with
// the reason in outcome_; fail() then takes back what the run placed.
class InstallRun {
 public:
  InstallRun(const PendingChanges& changes, const ScriptPayload& payload, const QString& dataFolder,
             const QString& installFolder, SetupLog& log, const InstallProgress& progress,
             const InstallStop& stop, const ReplaceOwnFile& replaceOwn, DiskSync* recordSync)
      : changes_(changes),
        dataFolder_(dataFolder),
        installFolder_(installFolder),
        log_(log),
        progress_(progress),
        stop_(stop),
        replaceOwn_(replaceOwn),
        recordSync_(recordSync),
        root_(nativeFolderOf(installFolder)),
        recordFile_(root_ + u'/' + RecordName(payload)),
        before_(Record::read(recordFile_)),
        kept_(record::KeptFolder(root_, recordFile_)),
        rootWasThere_(QFileInfo(root_).isDir()),
        payload_(payload) {}

  ChangeOutcome apply() {
    QElapsedTimer planning;
    planning.start();
    if (root_.isEmpty() || root_ == u"/")
      return fail(QStringLiteral("No installation folder was chosen."));
    // A folder that cannot take the installation is refused before anything is made.
    if (const QString problem =
            InstallFolderProblem(root_, nativeFolderOf(dataFolder_), findFiles());
        !problem.isEmpty())
      return fail(problem);
    QString error;
    if (!record::MakeFolder(root_, root_, record_, error)) return fail(error);
    if (!StaysInside(root_, root_))
      return fail(QStringLiteral("The installation folder cannot be used."));
    total_ = static_cast<int>(changes_.shortcuts.size() + files_.size());
    const qint64 plannedMs = planning.elapsed();
    QElapsedTimer clock;
    clock.start();
    if (!planCopies()) return fail();
    copyAll();
    if (!recordCopies()) return fail();
    const qint64 groupsMs = clock.elapsed();
    if (!writeShortcuts()) return fail();
    const qint64 placedMs = clock.elapsed();
    logStripped();
    if (!syncPlaced(clock, plannedMs, groupsMs, placedMs)) return fail();
    // A repeated installation keeps what the earlier one made as well.
    if (!WriteFileWhole(recordFile_, before_.merged(record_).text(), recordSync_))
      return fail(QStringLiteral("The installation record %1 cannot be written.").arg(recordFile_));
    if (progress_) progress_({}, total_, total_);
    outcome_.ok = true;
    return outcome_;
  }

 private:
  bool refuse(const QString& error) {
    outcome_.error = error;
    return false;
  }
  bool stopped() {
    outcome_.stopped = true;
    return refuse(QStringLiteral("The installation was stopped."));
  }
  bool stopAsked() const { return stop_ && stop_(); }

  // Takes back what this run placed, and the folder it made with those
  // made above it.
  ChangeOutcome fail(const QString& error) {
    refuse(error);
    return fail();
  }
  ChangeOutcome fail() {
    const QStringList left = record::TakeBack(root_, record_, kept_);
    for (const QString& path : left)
      log_.append(QStringLiteral("      Not taken back: %1").arg(path));
    if (!rootWasThere_ && !root_.isEmpty() && root_ != u"/")
      record::RemoveEmptyFolders(root_, kept_, record_);
    return outcome_;
  }

  // The files to place with their sources (files_); the bytes they need.
  // Each folder of the setup's data folder is found once, and a file in it
  // by its name as it is, else without regard to case as every path is.
  qint64 findFiles() {
    QHash<QString, QString> dataFolders;  // Windows form -> native
    qint64 needed = 0;
    for (const PendingFileGroup& group : changes_.fileGroups) {
      const QString folder = nativeFolderOf(group.targetFolder);
      for (const auto& [relative, subfolder] : FileGroup(payload_.nativeFiles, group.header)) {
        const QString windows = IncludeBackslash(dataFolder_) + relative;
        const QString windowsFolder = ExtractFilePath(windows);
        auto known = dataFolders.find(windowsFolder);
        if (known == dataFolders.end())
          known = dataFolders.insert(windowsFolder, nativeFile(windowsFolder));
        QString native = known.value();
        if (!native.endsWith(u'/')) native += u'/';
        // One look at each source: the size and whether it is a file.
        QString source = native + ExtractFileName(windows);
        struct stat info {};
        bool found = ::stat(QFile::encodeName(source).constData(), &info) == 0;
        if (!found) {
          source = nativeFile(windows);
          found = ::stat(QFile::encodeName(source).constData(), &info) == 0;
        }
        if (found) needed += info.st_size;
        files_.push_back({relative, subfolder, folder, source, found && S_ISREG(info.st_mode)});
      }
    }
    return needed;
  }

  // Whether a target stays inside the installation folder, told once a
  // folder: a plain name in a folder inside stays inside too; a target that
  // is a link is looked at itself.
  bool staysInside(const QString& targetFolder, const QString& target, const QString& name,
                   const PathKind& existing) {
    if (name == u"." || name == u".." || existing.link) return StaysInside(root_, target);
    auto known = foldersInside_.find(targetFolder);
    if (known == foldersInside_.end())
      known = foldersInside_.insert(targetFolder, StaysInside(root_, targetFolder));
    return known.value();
  }

  // One file after another, where each goes (copies_): the checks, the
  // folders it needs and a file of the user's in its way.
  bool planCopies() {
    QSet<QString> madeFolders;
    for (const PlannedFile& file : files_) {
      if (stopAsked()) return stopped();
      const QString name = ExtractFileName(file.relative);
      const QString targetFolder =
          file.subfolder.isEmpty()
              ? file.targetFolder
              : file.targetFolder + u'/' + QDir::fromNativeSeparators(file.subfolder);
      const QString target = targetFolder + u'/' + name;
      const PathKind existing = pathKind(target);
      if (name.isEmpty() || record::HasDotDot(file.subfolder) ||
          !staysInside(targetFolder, target, name, existing)) {
        log_.append(QStringLiteral("      Refused: %1 lies outside %2").arg(target, root_));
        return refuse(
            QStringLiteral("The file %1 would be placed outside the installation folder %2.")
                .arg(name, installFolder_));
      }
      if (!file.sourceIsFile)
        return refuse(QStringLiteral("The setup file %1 is missing.").arg(file.relative));
      if (!madeFolders.contains(targetFolder)) {
        QString error;
        if (!record::MakeFolder(root_, targetFolder, record_, error)) return refuse(error);
        madeFolders.insert(targetFolder);
      }
      if (existing.link || existing.folder)
        return refuse(QStringLiteral("%1 is in the way of the file %2.").arg(target, name));
      const QString relativeTarget = QDir(root_).relativeFilePath(target);
      bool present = existing.exists;
      if (present && !before_.paths.contains(relativeTarget) &&
          !record_.paths.contains(relativeTarget) && !copyOf_.contains(target)) {
        bool keep = true;
        if (!keepUsersFile(target, relativeTarget, keep)) return false;
        if (!keep) continue;
        present = false;
      }
      if (const auto earlier = copyOf_.find(target); earlier != copyOf_.end()) {
        copies_[earlier.value()].skipped = true;
        present = present || copies_[earlier.value()].present;
      }
      copyOf_.insert(target, copies_.size());
      copies_.push_back({file.source, target, relativeTarget, targetFolder, present});
    }
    return true;
  }

  // A file this setup did not install is the user's: replaced only when the
  // user agrees (place false when not), and kept to be put back at removal.
  bool keepUsersFile(const QString& target, const QString& relativeTarget, bool& place) {
    if (replaceOwn_ && !replaceOwn_(target)) {
      log_.append(QStringLiteral("      Kept the user's own %1").arg(target));
      place = false;
      return true;
    }
    const QString copy = kept_ + u'/' + relativeTarget;
    if (QFileInfo::exists(copy) || !QDir().mkpath(QFileInfo(copy).absolutePath()) ||
        !QFile::rename(target, copy))
      return refuse(
          QStringLiteral("The file %1 cannot be kept aside, so it is not replaced.").arg(target));
    record_.add(record::kKept, relativeTarget);
    log_.append(QStringLiteral("      The user's own %1 is kept until the removal").arg(target));
    return true;
  }

  // The copies, each with its plan, several at a time; each is told in the
  // files' order as it begins: a copy is taken and told under one lock, so
  // no copy waits for another's turn.
  void copyAll() {
    std::mutex taking;
    std::size_t next = 0;
    std::atomic<bool> ended{false};
    auto work = [&] {
      for (;;) {
        Copy* c = nullptr;
        {
          const std::lock_guard<std::mutex> lock(taking);
          if (ended || next >= copies_.size()) return;
          c = &copies_[next++];
          if (progress_ && !c->skipped) progress_(ExtractFileName(c->target), placed_++, total_);
        }
        if (c->skipped) continue;
        copyOne(*c, ended);
        if (c->result == CopyResult::Failed || c->result == CopyResult::Stopped) ended = true;
      }
    };
    if (!copies_.empty())
      RunTogether(static_cast<unsigned>(std::min<std::size_t>(kCopiesAtOnce, copies_.size()) - 1),
                  work);
  }

  void copyOne(Copy& c, const std::atomic<bool>& ended) {
    // A copy that the failure or stop of another one ends is neither.
    bool byAnother = false;
    if (c.present && !QFile::remove(c.target)) {
      c.result = CopyResult::Failed;
      c.notReplaced = true;
    } else {
      c.result = CopyInPieces(
          c.source, c.target,
          [&] {
            if (ended) byAnother = true;
            return byAnother || stopAsked();
          },
          c.error);
    }
    c.done = !(byAnother && c.result == CopyResult::Stopped);
    // Told at once: the files that other copies take back free the disk again.
    if (c.result == CopyResult::Failed) c.cause = WriteFailureCause(c.error, c.targetFolder);
  }

  // What was placed goes into the record in the files' order, so that a
  // failure takes it back; false when a copy failed or was stopped.
  bool recordCopies() {
    const Copy* failedCopy = nullptr;
    for (const Copy& c : copies_) {
      if (c.skipped || !c.done) continue;
      if (c.result == CopyResult::Copied || c.result == CopyResult::Stripped ||
          c.result == CopyResult::NotStripped) {
        if (c.result == CopyResult::Stripped) ++stripped_;
        if (c.result == CopyResult::NotStripped) ++unstripped_;
        record_.add(record::kFile, c.relativeTarget);
        syncFiles_ << c.target;
        syncFolders_ << c.targetFolder;
      } else if (!failedCopy ||
                 (failedCopy->result == CopyResult::Stopped && c.result == CopyResult::Failed)) {
        failedCopy = &c;
      }
    }
    if (failedCopy && failedCopy->result == CopyResult::Stopped) return stopped();
    if (!failedCopy) return true;
    const QString& cause = failedCopy->cause;
    const QString said =
        (failedCopy->notReplaced ? QStringLiteral("The file %1 cannot be replaced.")
                                 : QStringLiteral("The file %1 cannot be written."))
            .arg(failedCopy->target) +
        (cause.isEmpty() ? QString() : u' ' + cause);
    log_.append(QStringLiteral("      %1").arg(said));
    return refuse(said);
  }

  // The shortcuts' desktop entries, menu files and icons, with the folders
  // made for them.
  bool writeShortcuts() {
    QHash<QString, std::vector<QByteArray>> icons;
    for (const PendingShortcut& s : changes_.shortcuts) {
      if (stopAsked()) return stopped();
      if (progress_) progress_(s.name, placed_++, total_);
      if (s.name.trimmed().isEmpty() || s.name.contains(u'/') || record::HasDotDot(s.name))
        return refuse(QStringLiteral("The shortcut name %1 cannot be used.").arg(s.name));
      const QString target = nativeProgram(s.target);
      const QString working =
          s.workingFolder.isEmpty() ? QString() : nativeFolderOf(s.workingFolder);
      const DesktopEntryPlan plan =
          PlanShortcut(s, nativeFolderOf(s.folder), target, working,
                       s.icon.isEmpty() ? QString() : nativeFile(s.icon), &icons);
      for (const DesktopFile& file : plan.files)
        if (!writeDesktopFile(file, file.path == plan.entry)) return false;
    }
    return true;
  }

  bool writeDesktopFile(const DesktopFile& file, bool entry) {
    const QString folder = QFileInfo(file.path).absolutePath();
    // The folders made for it go into the record too, outermost first.
    QStringList made;
    for (QString f = folder; !f.isEmpty() && !QFileInfo(f).exists();
         f = QFileInfo(f).absolutePath())
      made.prepend(f);
    if (!QDir().mkpath(folder))
      return refuse(QStringLiteral("The shortcut folder %1 cannot be created.").arg(folder));
    for (const QString& f : made) record_.add(record::kShortcutFolder, f);
    if (!made.isEmpty()) syncFolders_ << QFileInfo(made.first()).absolutePath();
    syncFolders_ << folder;
    QFile out(file.path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(file.content) != file.content.size() || !out.flush())
      return refuse(QStringLiteral("The shortcut %1 cannot be written.").arg(file.path));
    StartWriteback(out.handle());
    out.close();
    if (entry)
      QFile::setPermissions(file.path, QFile::permissions(file.path) | QFileDevice::ExeOwner);
    record_.add(record::kShortcut, file.path);
    syncFiles_ << file.path;
    return true;
  }

  void logStripped() {
    if (stripped_ + unstripped_ == 0) return;
    log_.append(QStringLiteral("      %1 programs and libraries installed stripped%2")
                    .arg(stripped_)
                    .arg(unstripped_ == 0
                             ? QString()
                             : QStringLiteral(", %1 as built (not of a form that strips)")
                                   .arg(unstripped_)));
  }

  // What was placed reaches the disk before the record says it is installed;
  // with recordSync, together with the record and what the run writes after
  // it, while the run goes on.
  bool syncPlaced(const QElapsedTimer& clock, qint64 plannedMs, qint64 groupsMs, qint64 placedMs) {
    if (recordSync_) {
      for (const QString& file : syncFiles_) recordSync_->addFile(file);
      for (const QString& folder : syncFolders_) recordSync_->addFolder(folder);
      log_.append(QStringLiteral(
                      "      %1 files placed in %2 ms (the shortcuts from %3 ms), found in %4 ms")
                      .arg(syncFiles_.size())
                      .arg(placedMs)
                      .arg(groupsMs)
                      .arg(plannedMs));
      return true;
    }
    QString unsynced;
    if (!SyncToDisk(syncFiles_, syncFolders_, &unsynced))
      return refuse(QStringLiteral("%1 cannot be written to the disk.").arg(unsynced));
    log_.append(
        QStringLiteral(
            "      %1 files placed in %2 ms (the shortcuts from %4 ms), on the disk %3 ms later")
            .arg(syncFiles_.size())
            .arg(placedMs)
            .arg(clock.elapsed() - placedMs)
            .arg(groupsMs));
    return true;
  }

  const PendingChanges& changes_;
  const QString& dataFolder_;
  const QString& installFolder_;
  SetupLog& log_;
  const InstallProgress& progress_;
  const InstallStop& stop_;
  const ReplaceOwnFile& replaceOwn_;
  DiskSync* recordSync_;
  const QString root_;
  const QString recordFile_;
  const Record before_;
  const QString kept_;
  const bool rootWasThere_;
  const ScriptPayload& payload_;

  ChangeOutcome outcome_;
  Record record_;
  std::vector<PlannedFile> files_;
  QHash<QString, bool> foldersInside_;
  std::vector<Copy> copies_;
  QHash<QString, std::size_t> copyOf_;  // target -> its copy
  int total_ = 0;
  int placed_ = 0;
  int stripped_ = 0;
  int unstripped_ = 0;
  QStringList syncFiles_;
  QStringList syncFolders_;
};

}  // namespace

ChangeOutcome ApplyInstall(const PendingChanges& changes, const ScriptPayload& payload,
                           const QString& dataFolder, const QString& installFolder, SetupLog& log,
                           const InstallProgress& progress, const InstallStop& stop,
                           const ReplaceOwnFile& replaceOwn, DiskSync* recordSync) {
  return InstallRun(changes, payload, dataFolder, installFolder, log, progress, stop, replaceOwn,
                    recordSync)
      .apply();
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
  const record::Record record = record::Record::read(recordFile);
  const QStringList left = record::TakeBack(root, record, record::KeptFolder(root, recordFile));
  for (const QString& path : left) log.append(QStringLiteral("      Not removed: %1").arg(path));
  if (!left.isEmpty()) {
    outcome.error = QStringLiteral("Some files could not be removed: %1").arg(left.join(u", "));
    return outcome;
  }
  QFile::remove(recordFile);
  record::RemoveEmptyFolders(root, record::KeptFolder(root, recordFile), record);
  outcome.ok = true;
  return outcome;
}

}  // namespace setup
