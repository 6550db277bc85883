#pragma once
// A named shared-memory segment per user: a file mapped into memory, kept with its
// lock file in the user's private runtime folder (runtime_folder.h), where no other
// user can plant or take either. The first process to attach creates it
// with the given initial contents; when the last attached process detaches, the
// segment goes away, so the next attach starts again from the initial contents. The
// segment keeps the list of attached processes (pid and start time), pruned of dead
// ones under a lock file at every attach and detach, so a crashed process does not
// keep the segment alive. Attaching twice in one process counts that process once.
// The last process to detach also removes the lock file. Another user's file found
// in the folder is removed and never used; a lock file that this user's own
// processes cannot use (a link or a folder under its name) makes the attach fail
// with the reason, so the caller can say why.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace platform {

class SharedSegment {
 public:
  // Attaches to the segment `name` (letters, digits, '-', '_', '.') of this user, sized by
  // `initial`. Returns nullptr on failure with a reason in `error`; an existing segment of
  // another size that live processes hold is a failure.
  static std::unique_ptr<SharedSegment> attach(const std::string& name,
                                               std::span<const std::byte> initial,
                                               std::string* error = nullptr);
  ~SharedSegment();  // detaches
  SharedSegment(const SharedSegment&) = delete;
  SharedSegment& operator=(const SharedSegment&) = delete;

  void* data() { return data_; }
  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

  // Number of live processes attached now (pruned of dead ones).
  int attachedProcesses() const;

  // The segment's native path (for diagnostics); its lock file is this path
  // followed by ".lock".
  const std::string& objectName() const { return objectName_; }

 private:
  SharedSegment() = default;
  struct Header;
  Header* header_ = nullptr;
  void* mapping_ = nullptr;
  std::size_t mappingSize_ = 0;
  void* data_ = nullptr;
  std::size_t size_ = 0;
  std::string objectName_;
  std::string lockPath_;
};

}  // namespace platform
