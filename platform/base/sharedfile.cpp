#include "platform/base/sharedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/base/clock.h"

namespace platform {

namespace {

bool isMissingError(int error) { return error == ENOENT || error == ENOTDIR; }

// Repeats a partial read or write until `size` bytes have moved, the end of the file is reached
// (a step that moves nothing) or a step fails (-1).
template <class Step>
std::ptrdiff_t transfer(std::size_t size, Step step) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = step(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(done);
}

}  // namespace

bool lockWholeFile(int fd, ShareAccess access, bool wait, int* error) {
  struct flock lock {};
  lock.l_type = access == ShareAccess::Write ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however the file grows
  lock.l_pid = 0;  // required for open-file-description locks
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    if (error != nullptr) *error = errno;
    return false;
  }
  return true;
}

int openRegularFile(const std::string& nativePath, int flags, int* error, unsigned createMode) {
  int ignored = 0;
  int& err = error ? *error : ignored;
  err = 0;
  // Not blocking on the open itself: a pipe planted under the file's name
  // would otherwise wait for a peer before the check below could refuse it.
  const int fd = ::open(nativePath.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                        static_cast<mode_t>(createMode));
  if (fd < 0) {
    err = errno;
    return -1;
  }
  struct stat info {};
  const bool statted = ::fstat(fd, &info) == 0;
  if (!statted || !S_ISREG(info.st_mode)) {
    err = !statted ? errno : (S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    ::close(fd);
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) {
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  }
  return fd;
}

SharedFile::~SharedFile() { close(); }

SharedFile::SharedFile(SharedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), access_(other.access_) {}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
  }
  return *this;
}

SharedFile SharedFile::open(const std::string& nativePath, const OpenOptions& options,
                            OpenStatus* status, int* error) {
  int ignored = 0;
  int& err = error ? *error : ignored;
  err = 0;
  const bool writing = options.access == ShareAccess::Write;
  int flags = writing ? O_RDWR : O_RDONLY;
  if (writing && options.create) flags |= O_CREAT;
  const int fd = openRegularFile(nativePath, flags, &err);
  if (fd < 0) {
    *status = isMissingError(err) ? OpenStatus::Missing : OpenStatus::Failed;
    return {};
  }
  if (!lockWholeFile(fd, options.access, false, &err)) {
    ::close(fd);
    *status = (err == EAGAIN || err == EACCES) ? OpenStatus::Busy : OpenStatus::Failed;
    return {};
  }
  if (writing && options.truncate && ::ftruncate(fd, 0) != 0) {
    err = errno;
    ::close(fd);
    *status = OpenStatus::Failed;
    return {};
  }
  SharedFile file;
  file.fd_ = fd;
  file.access_ = options.access;
  *status = OpenStatus::Ok;
  return file;
}

std::ptrdiff_t SharedFile::read(void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  return transfer(size, [&](std::size_t done) { return ::read(fd_, out + done, size - done); });
}

std::ptrdiff_t SharedFile::write(const void* buffer, std::size_t size) {
  const auto* in = static_cast<const char*>(buffer);
  return transfer(size, [&](std::size_t done) { return ::write(fd_, in + done, size - done); });
}

std::ptrdiff_t SharedFile::readAt(std::int64_t offset, void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  return transfer(size, [&](std::size_t done) {
    return ::pread(fd_, out + done, size - done,
                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
  });
}

std::ptrdiff_t SharedFile::writeAt(std::int64_t offset, const void* buffer, std::size_t size) {
  const auto* in = static_cast<const char*>(buffer);
  return transfer(size, [&](std::size_t done) {
    return ::pwrite(fd_, in + done, size - done,
                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
  });
}

bool SharedFile::seek(std::int64_t offset) {
  return offset >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

std::int64_t SharedFile::position() const { return ::lseek(fd_, 0, SEEK_CUR); }

std::int64_t SharedFile::size() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
  return info.st_size;
}

bool SharedFile::resize(std::int64_t size) {
  return fd_ >= 0 && size >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
}

bool SharedFile::sync() { return fd_ >= 0 && ::fsync(fd_) == 0; }

void SharedFile::close() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the description releases its lock
    fd_ = -1;
  }
}

SharedOpenResult openSharedWithRetry(const std::string& nativePath, const OpenOptions& options,
                                     const RetryPolicy& policy) {
  Clock& timer = policy.clock ? *policy.clock : clock();
  const Clock::Instant first = timer.monotonic();
  SharedOpenResult result;
  for (;;) {
    ++result.attempts;
    result.file = SharedFile::open(nativePath, options, &result.status, &result.error);
    if (result.status == OpenStatus::Ok || result.status == OpenStatus::Missing) return result;
    if (result.error == ELOOP) return result;  // a planted link stays: it is never followed
    if (timer.monotonic() - first >= policy.limit) return result;
    timer.sleep(policy.pause);
  }
}

}  // namespace platform
