#include "setup/actions/file_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <thread>
#include <vector>

namespace setup {
namespace {

// The helper threads of RunTogether: each waits for a round of work, runs it
// and tells that it is done.
class Helpers {
 public:
  explicit Helpers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) std::thread([this] { serve(); }).detach();
    count_ = count;
  }
  unsigned count() const { return count_; }

  void run(unsigned helpers, const std::function<void()>& work) {
    helpers = std::min(helpers, count_);
    // One round at a time; while another one runs (a worker that was given
    // up may still be in it) the caller works alone.
    std::unique_lock<std::mutex> one(round_, std::try_to_lock);
    if (!one.owns_lock()) {
      work();
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      wanted_ = helpers;
      running_ = helpers;
      ++generation_;
    }
    start_.notify_all();
    work();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
  }

 private:
  void serve() {
    unsigned seen = 0;
    for (;;) {
      const std::function<void()>* work = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        start_.wait(lock, [&] { return generation_ != seen && wanted_ > 0; });
        seen = generation_;
        --wanted_;
        work = work_;
      }
      (*work)();
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        --running_;
      }
      done_.notify_all();
    }
  }

  unsigned count_ = 0;
  std::mutex round_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  const std::function<void()>* work_ = nullptr;
  unsigned wanted_ = 0;   // helpers still to join this round
  unsigned running_ = 0;  // helpers of this round not yet done
  unsigned generation_ = 0;
};

Helpers& helpers() {
  // Made on first use and never taken down: the threads end with the program.
  static Helpers* const pool =
      new Helpers(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8) - 1);
  return *pool;
}

// A path that is gone counts as synced when gone says so: the run took it
// back after writing it.
bool syncPath(const QString& path, bool folder, bool gone) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return gone && errno == ENOENT;
  const bool ok = (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
  ::close(fd);
  return ok;
}

// From this many paths of one file system on, it is synced as a whole (one
// commit of its journal, as `sync -f` does) rather than path by path (a
// commit for each few paths).
constexpr qsizetype kWholeFileSystem = 16;

// Syncs the file systems that hold many of the paths as a whole and takes
// their paths off the lists; false (with the path in failed) when one cannot
// be synced. A path that is gone is left on its list for the sync below.
bool syncWholeFileSystems(QStringList& files, QStringList& folders, QString* failed) {
  struct Device {
    QString path;  // one of its paths, opened for the sync
    qsizetype count = 0;
  };
  QHash<dev_t, Device> devices;
  QHash<QString, dev_t> deviceOf;
  for (const QStringList* list : {&files, &folders})
    for (const QString& path : *list) {
      struct stat info {};
      if (deviceOf.contains(path) || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        continue;
      deviceOf.insert(path, info.st_dev);
      Device& device = devices[info.st_dev];
      if (device.path.isEmpty()) device.path = path;
      ++device.count;
    }
  QSet<dev_t> whole;
  for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
    if (it->count < kWholeFileSystem) continue;
    const int fd = ::open(QFile::encodeName(it->path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) {
      if (failed) *failed = it->path;
      return false;
    }
    whole.insert(it.key());
  }
  if (whole.isEmpty()) return true;
  auto synced = [&](const QString& path) {
    const auto found = deviceOf.constFind(path);
    return found != deviceOf.cend() && whole.contains(found.value());
  };
  files.removeIf(synced);
  folders.removeIf(synced);
  return true;
}

bool syncAll(QStringList nativeFiles, QStringList nativeFolders, QString* failed, bool gone) {
  if (!syncWholeFileSystems(nativeFiles, nativeFolders, failed)) return false;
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
        if (!syncPath(paths[i], folders, gone)) {
          qsizetype expected = firstFailed.load();
          while (i < expected && !firstFailed.compare_exchange_weak(expected, i)) {
          }
        }
    };
    RunTogether(static_cast<unsigned>(std::max<qsizetype>(0, paths.size() - 1)), work);
    if (firstFailed.load() < paths.size()) {
      if (failed) *failed = paths[firstFailed.load()];
      return false;
    }
  }
  return true;
}

QString folderOf(const QString& nativeFile) { return QFileInfo(nativeFile).absolutePath(); }

// The file's new contents go to ".NAME.part" beside it, which then takes its
// name; write fills the open part file.
bool replaceWhole(const QString& nativeFile, mode_t mode, DiskSync* later,
                  const std::function<bool(int)>& write) {
  const QFileInfo info(nativeFile);
  const QString part =
      info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
  const QByteArray partName = QFile::encodeName(part);
  const int fd =
      ::open(partName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  bool ok = write(fd) && (mode == 0 || ::fchmod(fd, mode) == 0);
  if (ok && later)
    StartWriteback(fd);
  else if (ok)
    ok = ::fdatasync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(partName.constData(), QFile::encodeName(nativeFile).constData()) == 0;
  if (!ok) {
    ::unlink(partName.constData());
    return false;
  }
  if (later) {
    later->addFile(nativeFile);
    return true;
  }
  return SyncToDisk({}, {info.absolutePath()});
}

}  // namespace

void DiskSync::addFile(const QString& nativeFile) {
  const std::lock_guard<std::mutex> lock(mutex_);
  files_ << nativeFile;
  folders_ << folderOf(nativeFile);
}

void DiskSync::addFolder(const QString& nativeFolder) {
  const std::lock_guard<std::mutex> lock(mutex_);
  folders_ << nativeFolder;
}

bool DiskSync::flush(QString* failed) {
  QStringList files, folders;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    files.swap(files_);
    folders.swap(folders_);
  }
  return syncAll(files, folders, failed, true);
}

bool WriteFileWhole(const QString& nativeFile, const QByteArray& bytes, DiskSync* later) {
  return replaceWhole(nativeFile, 0, later,
                      [&bytes](int fd) { return WriteAll(fd, bytes.constData(), bytes.size()); });
}

bool CopyFileWhole(const QString& nativeFrom, const QString& nativeTo, DiskSync* later) {
  const int in = ::open(QFile::encodeName(nativeFrom).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat source {};
  bool ok = ::fstat(in, &source) == 0 && S_ISREG(source.st_mode);
  ok = ok && replaceWhole(nativeTo, source.st_mode & 0777, later, [&](int out) {
         // The kernel copies where it can, as cp does; else by hand.
         off_t at = 0;
         while (at < source.st_size) {
           const ssize_t done = ::copy_file_range(in, &at, out, nullptr,
                                                  static_cast<std::size_t>(source.st_size - at), 0);
           if (done > 0) continue;
           if (done < 0 && errno == EINTR) continue;
           if (done == 0) return false;  // the file shrank under the copy
           char buffer[1 << 16];
           for (;;) {
             const ssize_t got = ::pread(in, buffer, sizeof buffer, at);
             if (got < 0 && errno == EINTR) continue;
             if (got < 0) return false;
             if (got == 0) return at == source.st_size;
             if (!WriteAll(out, buffer, got)) return false;
             at += got;
           }
         }
         return true;
       });
  ::close(in);
  return ok;
}

bool WriteAll(int fd, const char* data, qint64 size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, data, static_cast<std::size_t>(size));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    size -= done;
  }
  return true;
}

void StartWriteback(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
  if (fd >= 0) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
#endif
}

void RunTogether(unsigned count, const std::function<void()>& work) {
  if (count == 0 || helpers().count() == 0) {
    work();
    return;
  }
  helpers().run(count, work);
}

bool SyncToDisk(const QStringList& nativeFiles, const QStringList& nativeFolders, QString* failed) {
  return syncAll(nativeFiles, nativeFolders, failed, false);
}

}  // namespace setup
