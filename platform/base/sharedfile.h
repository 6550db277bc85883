#pragma once
// Files opened with Windows share modes on real advisory locks. A reader shares the
// file with other readers and keeps writers out; a writer takes the file alone. The
// locks are open-file-description locks, so they hold between processes (also on a
// shared network folder that supports POSIX locks) and between two opens in one
// process. The opener retries a refused open for a limited time (10 seconds by
// default) on the injectable clock, and tells a missing file from a busy one and
// from other failures.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class Clock;

enum class ShareAccess {
  Read,   // read only; others may read, nobody may write
  Write,  // read and write; nobody else may open the file
};

enum class OpenStatus {
  Ok,
  Missing,  // the file (or its folder) does not exist
  Busy,     // the file exists but another open holds a conflicting share
  Failed,   // any other failure (permission, I/O, not a regular file, ...)
};

struct OpenOptions {
  ShareAccess access = ShareAccess::Read;
  // Create the file when it does not exist (only with Write). Otherwise a missing file is Missing.
  bool create = false;
  // Empty the file after taking the lock (only with Write).
  bool truncate = false;
};

// Opens a native path with open(2) flags as a regular file of a shared folder:
// a symbolic link in the last component is refused (ELOOP), so a link planted in
// a shared folder never sends a write to another file, and so is anything that
// is not a regular file (a folder gives EISDIR, a pipe or device EINVAL) without
// waiting on it. Returns the descriptor (close-on-exec) or -1 with `error` set.
int openRegularFile(const std::string& nativePath, int flags, int* error = nullptr,
                    unsigned createMode = 0666);

// Takes the whole-file open-file-description lock of a share mode on a descriptor
// (shared for Read, alone for Write), waiting for it or not. False with `error` set
// (EAGAIN or EACCES when another open holds a conflicting lock).
bool lockWholeFile(int fd, ShareAccess access, bool wait, int* error = nullptr);

class SharedFile {
 public:
  SharedFile() = default;
  ~SharedFile();
  SharedFile(SharedFile&& other) noexcept;
  SharedFile& operator=(SharedFile&& other) noexcept;
  SharedFile(const SharedFile&) = delete;
  SharedFile& operator=(const SharedFile&) = delete;

  // One attempt to open a native path with a share mode. `error` receives the errno of a failure.
  static SharedFile open(const std::string& nativePath, const OpenOptions& options,
                         OpenStatus* status, int* error = nullptr);

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  ShareAccess access() const { return access_; }

  // Reads and writes at the current position; they return the byte count or -1.
  // A read shorter than asked means the end of the file.
  std::ptrdiff_t read(void* buffer, std::size_t size);
  std::ptrdiff_t write(const void* buffer, std::size_t size);
  // Reads and writes at an offset without moving the position.
  std::ptrdiff_t readAt(std::int64_t offset, void* buffer, std::size_t size);
  std::ptrdiff_t writeAt(std::int64_t offset, const void* buffer, std::size_t size);
  // Moves the position to an absolute offset; false on failure.
  bool seek(std::int64_t offset);
  std::int64_t position() const;
  // The file's size, or -1.
  std::int64_t size() const;
  // Cuts or extends the file to a size; false on failure.
  bool resize(std::int64_t size);
  // Flushes written data to the device; false on failure.
  bool sync();
  // Releases the lock and closes the file.
  void close();

 private:
  friend struct SharedFileOpener;
  int fd_ = -1;
  ShareAccess access_ = ShareAccess::Read;
};

struct RetryPolicy {
  // How long after the first attempt a refused open is tried again.
  std::chrono::milliseconds limit{10000};
  // The pause between attempts.
  std::chrono::milliseconds pause{100};
  // The clock that measures and sleeps; nullptr means platform::clock().
  Clock* clock = nullptr;
};

struct SharedOpenResult {
  SharedFile file;
  OpenStatus status = OpenStatus::Failed;
  int error = 0;     // errno of the last failed attempt
  int attempts = 0;  // how many opens were tried
};

// Opens a native path with a share mode, retrying while another open holds a conflicting share
// until it succeeds or the policy's limit has passed since the first attempt. A missing file and
// any other failure (a folder, a pipe, no permission, a symbolic link in place of the file, which
// is never followed) are reported at once. On the real clock the wait is spent in the lock's
// queue, and writers have the file in the order they asked for it (a ticket of byte locks beyond
// the file's bytes, held until the file is closed), so a writer that lets go and asks again at
// once goes behind those waiting; with another clock (tests) the opener polls with the policy's
// pause.
SharedOpenResult openSharedWithRetry(const std::string& nativePath, const OpenOptions& options,
                                     const RetryPolicy& policy = {});

}  // namespace platform
