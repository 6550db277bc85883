#pragma once
// An exclusive lock on a small lock file beside a shared object of the layer (a
// shared-memory segment, the window table, the answer file's position). The lock
// is an open-file-description lock: it holds between processes and between two
// opens in one process, and it is released on close or when the holder dies.
//
// The lock file must be a regular file of this user: a link, a folder or another
// user's file planted under its name is refused with a reason, never followed or
// used. The last holder of what a lock guards may remove the file while it holds
// the lock; a process that was waiting on the removed file notices and takes the
// lock on a fresh one, so two processes never both believe they hold it.

#include <chrono>
#include <string>

namespace platform {

class LockFile {
 public:
  // No limit: wait until the lock is free.
  static constexpr std::chrono::milliseconds kNoLimit{-1};

  LockFile() = default;
  ~LockFile();  // releases the lock
  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Takes the lock on `nativePath`, creating the file (readable and writable only by
  // this user) when it is missing. Waits up to `limit` for another holder; a lock
  // that cannot be had leaves the result not held, with the reason in `error`.
  static LockFile acquire(const std::string& nativePath, std::chrono::milliseconds limit,
                          std::string* error = nullptr);

  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

  // Releases the lock.
  void release();
  // Removes the lock file, then releases the lock: for the last holder of what the
  // lock guards, so that nothing is left behind.
  void removeAndRelease();

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace platform
