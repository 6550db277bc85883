#include "setup/actions/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include "setup/core/setup_log.h"

namespace setup {
namespace {

bool syncPath(const QString& path, bool folder) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void StartWriteback(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
  if (fd >= 0) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
#endif
}

bool SyncToDisk(const QStringList& nativeFiles, const QStringList& nativeFolders, QString* failed) {
  QSet<QString> done;
  for (const bool folders : {false, true})
    for (const QString& path : folders ? nativeFolders : nativeFiles) {
      if (done.contains(path)) continue;
      done.insert(path);
      if (!syncPath(path, folders)) {
        if (failed) *failed = path;
        return false;
      }
    }
  return true;
}

bool IsElfFile(const QString& nativeFile) {
  QFile f(nativeFile);
  return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray(
                                                         "\x7f"
                                                         "ELF",
                                                         4);
}

void StripInstalledBinaries(const QStringList& nativeFiles, SetupLog& log) {
  if (nativeFiles.isEmpty()) return;
  const QString strip = QStandardPaths::findExecutable(QStringLiteral("strip"));
  if (strip.isEmpty()) {
    log.append(QStringLiteral("      No strip program on this system: %1 programs and libraries "
                              "are installed as built")
                   .arg(nativeFiles.size()));
    return;
  }
  // One run for all of them; a file it cannot read it names and leaves alone.
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(strip,
          QStringList{QStringLiteral("--strip-unneeded"), QStringLiteral("--preserve-dates")} +
              nativeFiles);
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished(5000);
    log.append(QStringLiteral("      Stripping the installed programs did not finish"));
    return;
  }
  const QString said = QString::fromLocal8Bit(p.readAll()).trimmed();
  log.append(QStringLiteral("      Stripped %1 programs and libraries%2")
                 .arg(nativeFiles.size())
                 .arg(p.exitCode() == 0 ? QString() : QStringLiteral(" (strip: %1)").arg(said)));
}

}  // namespace setup
