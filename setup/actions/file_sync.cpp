#include "setup/actions/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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
  // Each path once; the files' data before the folders that name them.
  for (const bool folders : {false, true}) {
    QStringList paths;
    QSet<QString> seen;
    for (const QString& path : folders ? nativeFolders : nativeFiles)
      if (!seen.contains(path)) {
        seen.insert(path);
        paths << path;
      }
    // Several at a time, so that the file system commits them together.
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> firstFailed{paths.size()};
    auto work = [&] {
      for (qsizetype i = next++; i < paths.size(); i = next++)
        if (!syncPath(paths[i], folders)) {
          qsizetype expected = firstFailed.load();
          while (i < expected && !firstFailed.compare_exchange_weak(expected, i)) {
          }
        }
    };
    const auto helpers =
        static_cast<qsizetype>(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8) - 1);
    std::vector<std::thread> threads;
    for (qsizetype t = 0; t < std::min(helpers, paths.size() - 1); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (firstFailed.load() < paths.size()) {
      if (failed) *failed = paths[firstFailed.load()];
      return false;
    }
  }
  return true;
}

}  // namespace setup
