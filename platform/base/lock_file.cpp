/*
 * Takes and gives up an exclusive lock on a file that may be deleted while others wait for it.
 * acquire() opens the file, checks its owner, locks it and then checks that the path still names
 * it, starting again when it does not. The resulting LockFile owns the descriptor, and closing
 * that descriptor is what ends the lock.
 */
#include "platform/base/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/base/error_text.h"
#include "platform/base/sharedfile.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kPause{2};

std::string unusable(const std::string& path, int error) {
  switch (error) {
    case ELOOP:
      return "the lock file " + path + " is a symbolic link and is not used";
    case EISDIR:
      return "the lock file " + path + " is a folder";
    case EINVAL:
      return "the lock file " + path + " is not a regular file";
    default:
      return "cannot open the lock file " + path + ": " + std::strerror(error);
  }
}

// Whether the path still names the file the descriptor holds (its last holder
// may have removed it while this process waited).
bool stillNamed(int fd, const std::string& path) {
  // Device and inode together identify a file. lstat() looks at the name itself, so a link put in
  // its place does not match.
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

LockFile::~LockFile() { release(); }

// The source is left with -1, so its destructor closes nothing and the lock keeps a single owner.
LockFile::LockFile(LockFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

LockFile LockFile::acquire(const std::string& nativePath, std::chrono::milliseconds limit,
                           std::string* error) {
  using Steady = std::chrono::steady_clock;
  // Set once, outside the loop, so starting again on a fresh file does not lengthen the wait.
  const Steady::time_point deadline = Steady::now() + (limit.count() < 0 ? kPause : limit);
  for (;;) {
    int openError = 0;
    const int fd = openRegularFile(nativePath, O_RDWR | O_CREAT, &openError, 0600);
    if (fd < 0) {
      setError(error, unusable(nativePath, openError));
      return {};
    }
    // The owner is read from the open descriptor and not from the path, so the file checked is the
    // file that gets locked.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
      ::close(fd);
      setError(error, "the lock file " + nativePath + " belongs to another user and is not used");
      return {};
    }
    if ((info.st_mode & 077) != 0) ::fchmod(fd, 0600);
    bool locked = false;
    int lockError = 0;
    if (limit.count() < 0) {
      locked = lockWholeFile(fd, ShareAccess::Write, true, &lockError);
    } else {
      // The lock is tried before the clock is read, so a limit of 0 still makes one attempt.
      // EAGAIN and EACCES mean another holder; a different error ends the wait at once.
      while (!(locked = lockWholeFile(fd, ShareAccess::Write, false, &lockError)) &&
             (lockError == EAGAIN || lockError == EACCES) && Steady::now() < deadline)
        std::this_thread::sleep_for(kPause);
    }
    if (!locked) {
      ::close(fd);
      setError(error, lockError == EAGAIN || lockError == EACCES
                          ? "the lock file " + nativePath + " is held by another process"
                          : "cannot lock " + nativePath + ": " + std::strerror(lockError));
      return {};
    }
    if (stillNamed(fd, nativePath)) {
      LockFile file;
      file.fd_ = fd;
      file.path_ = nativePath;
      return file;
    }
    ::close(fd);  // removed by its last holder meanwhile: lock the fresh one
  }
}

void LockFile::release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the description releases its lock
    fd_ = -1;
  }
}

void LockFile::removeAndRelease() {
  // The name must go while the lock is still held: after the release another process could hold
  // this same file. The test keeps a newer file under the same name from being removed.
  if (fd_ >= 0 && stillNamed(fd_, path_)) ::unlink(path_.c_str());
  release();
}

}  // namespace platform
