/*
 * Maps a file from the user's runtime folder as a shared segment: the first page holds a header
 * that lists the attached processes, and the caller's data begins on the next page. attach holds
 * the lock file from before it opens the segment until it returns, so finding, sizing and filling
 * the segment look like one step to other processes that attach. A process is known by its pid and
 * start time together. The pruned count of processes decides whether the data is filled again at
 * attach and whether the file is removed at detach.
 */
#include "platform/base/sharedmemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/base/error_text.h"
#include "platform/base/lock_file.h"
#include "platform/base/processinfo.h"
#include "platform/base/runtime_folder.h"
#include "platform/base/sharedfile.h"

namespace platform {

// One process's entry in a segment's header. Named, not in the anonymous
// namespace, because the header (a member of SharedSegment) holds it.
namespace segment_header {
struct Attached {
  std::int32_t pid;
  // Number of SharedSegment objects the process holds; the entry goes when this reaches 0.
  std::uint32_t attachments;
  std::uint64_t startTime;
};
}  // namespace segment_header

namespace {

using segment_header::Attached;

constexpr std::uint32_t kMagic = 0x4D4C5753;  // "MLWS"
constexpr std::uint32_t kVersion = 1;
// Bounded by the header page: 24 bytes of fields and 200 entries of 16 bytes make 3224, below
// kDataOffset.
constexpr int kMaxProcesses = 200;

// How long an attach or detach waits for another process's turn on the lock.
constexpr std::chrono::milliseconds kLockLimit{10000};

// The name becomes part of a file name, so '/' must not get in, and refusing a leading dot also
// refuses "..". With "segment-" and ".lock" around it, 200 characters make 213, within the usual
// Linux limit of 255 for a file name.
bool validName(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return name.front() != '.';
}

// Removes an entry that another user owns from this user's private folder, where
// it can only have come before the folder was made private: such a file is
// never used, and this user makes its own in its place.
void removeForeign(const std::string& path) {
  struct stat info {};
  // lstat judges a link by its own owner, not by the owner of its target.
  if (::lstat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid()) {
    if (S_ISDIR(info.st_mode))
      ::rmdir(path.c_str());
    else
      ::unlink(path.c_str());
  }
}

// Rounds up to a multiple of alignment, which must not be 0: 1 and 4096 give 4096, 4097 gives
// 8192.
std::size_t alignUp(std::size_t value, std::size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

// Lies at the start of the mapped file and is read by several processes, so it holds fixed-width
// values and no pointers.
struct SharedSegment::Header {
  std::uint32_t magic;
  std::uint32_t version;
  std::uint64_t dataSize;
  std::uint32_t count;
  std::uint32_t reserved;
  Attached processes[kMaxProcesses];

  // Drops the processes that have ended (or whose pid now names another process).
  void prune() {
    // Entries are compacted in place; kept never passes i, so a copy lands on its own slot or on
    // one already read. When the first of three has ended, the other two move to slots 0 and 1 and
    // count becomes 2.
    std::uint32_t kept = 0;
    // count comes from the file, so the loop also stops at the end of the array.
    for (std::uint32_t i = 0; i < count && i < kMaxProcesses; ++i) {
      const Attached& entry = processes[i];
      // A start time of 0 stands for one that could not be read, so it must not count as a match.
      if (entry.startTime != 0 && process_info::startTime(entry.pid) == entry.startTime)
        processes[kept++] = entry;
    }
    count = kept;
  }

  // The pointer leads into the mapping and names this entry only until prune or a detach moves
  // entries.
  Attached* find(int pid, std::uint64_t startTime) {
    for (std::uint32_t i = 0; i < count; ++i)
      if (processes[i].pid == pid && processes[i].startTime == startTime) return &processes[i];
    return nullptr;
  }
};

namespace {
constexpr std::size_t kDataOffset = 4096;  // the data starts on its own page
}  // namespace

// A failure before mapping_ is set leaves the destructor nothing to do. A failure after that must
// unmap and clear mapping_ itself, or the destructor would detach a process that was never
// entered.
std::unique_ptr<SharedSegment> SharedSegment::attach(const std::string& name,
                                                     std::span<const std::byte> initial,
                                                     std::string* error) {
  static_assert(sizeof(Header) <= kDataOffset, "the header fits before the data");
  if (!validName(name)) {
    setError(error, "invalid shared segment name: " + name);
    return nullptr;
  }
  const int pid = static_cast<int>(::getpid());
  // An entry with start time 0 would be dropped by the next prune, so the attach stops here
  // instead.
  const std::uint64_t ownStart = process_info::startTime(pid);
  if (ownStart == 0) {
    setError(error, "cannot read this process's start time");
    return nullptr;
  }

  std::string passed;
  const std::string folder = runtimeFolder(&passed);
  if (folder.empty()) {
    setError(error, "no private runtime folder can be used: " + passed);
    return nullptr;
  }
  std::unique_ptr<SharedSegment> segment(new SharedSegment);
  segment->objectName_ = folder + "/segment-" + name;
  segment->lockPath_ = segment->objectName_ + ".lock";
  segment->size_ = initial.size();
  // Empty contents still get one data page, so data() points at mapped memory: 0 bytes map 8192 in
  // all, 5000 bytes map 4096 + 8192 = 12288.
  segment->mappingSize_ = kDataOffset + alignUp(initial.size() ? initial.size() : 1, 4096);
  removeForeign(segment->lockPath_);

  std::string lockError;
  LockFile lock = LockFile::acquire(segment->lockPath_, kLockLimit, &lockError);
  if (!lock.held()) {
    setError(error, lockError);
    return nullptr;
  }

  removeForeign(segment->objectName_);
  int openError = 0;
  // No O_TRUNC here, since live processes may be using the contents.
  int fd = openRegularFile(segment->objectName_, O_RDWR | O_CREAT, &openError, 0600);
  if (fd < 0) {
    setError(error, "cannot open shared segment " + segment->objectName_ + ": " +
                        std::strerror(openError));
    return nullptr;
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the file checked is the file that gets mapped.
  if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
    ::close(fd);
    setError(error, "shared segment " + segment->objectName_ + " belongs to another user");
    return nullptr;
  }
  // The mode given at opening applies only to a new file; an older one is narrowed here.
  if ((info.st_mode & 077) != 0) ::fchmod(fd, 0600);
  const auto wanted = static_cast<off_t>(segment->mappingSize_);
  if (info.st_size != 0 && info.st_size != wanted) {
    // A segment of another size: take it over only when nobody live holds it.
    void* old = ::mmap(nullptr, kDataOffset, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    bool live = false;
    // Reading a mapped page that lies past the end of the file raises SIGBUS, so a file shorter
    // than the header page is not read and counts as unused.
    if (old != MAP_FAILED && info.st_size >= static_cast<off_t>(kDataOffset)) {
      auto* header = static_cast<Header*>(old);
      if (header->magic == kMagic) {
        header->prune();
        live = header->count > 0;
      }
    }
    if (old != MAP_FAILED) ::munmap(old, kDataOffset);
    if (live) {
      ::close(fd);
      setError(error, "shared segment " + segment->objectName_ + " is in use with another size");
      return nullptr;
    }
    // Cutting to 0 before growing makes every byte of the new file read as zero.
    if (::ftruncate(fd, 0) != 0) {
      ::close(fd);
      setError(error, std::string("cannot reset shared segment: ") + std::strerror(errno));
      return nullptr;
    }
    info.st_size = 0;
  }
  const bool fresh = info.st_size == 0;
  if (fresh && ::ftruncate(fd, wanted) != 0) {
    ::close(fd);
    setError(error, std::string("cannot size shared segment: ") + std::strerror(errno));
    return nullptr;
  }
  // A mapping outlives its descriptor, which can therefore be closed at once, whether mmap worked
  // or not.
  void* mapping = ::mmap(nullptr, segment->mappingSize_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (mapping == MAP_FAILED) {
    setError(error, std::string("cannot map shared segment: ") + std::strerror(errno));
    return nullptr;
  }
  segment->mapping_ = mapping;
  segment->header_ = static_cast<Header*>(mapping);
  segment->data_ = static_cast<char*>(mapping) + kDataOffset;

  Header* header = segment->header_;
  bool initialise = fresh || header->magic != kMagic || header->version != kVersion;
  if (!initialise) {
    header->prune();
    // File sizes are rounded to pages, so the exact size is compared too: 100 and 200 bytes both
    // make a file of 8192.
    if (header->count > 0 && header->dataSize != initial.size()) {
      ::munmap(segment->mapping_, segment->mappingSize_);
      segment->mapping_ = nullptr;
      setError(error, "shared segment " + segment->objectName_ + " is in use with another size");
      return nullptr;
    }
    initialise = header->count == 0;  // every holder has ended without detaching
  }
  if (initialise) {
    std::memset(header, 0, sizeof(Header));
    header->magic = kMagic;
    header->version = kVersion;
    header->dataSize = initial.size();
    if (!initial.empty()) std::memcpy(segment->data_, initial.data(), initial.size());
  }
  // Adds one for this object, which its destructor takes off again.
  if (Attached* own = header->find(pid, ownStart)) {
    ++own->attachments;
  } else if (header->count < static_cast<std::uint32_t>(kMaxProcesses)) {
    header->processes[header->count++] = Attached{pid, 1, ownStart};
  } else {
    setError(error, "too many processes attached to " + segment->objectName_);
    ::munmap(segment->mapping_, segment->mappingSize_);
    segment->mapping_ = nullptr;
    return nullptr;
  }
  return segment;
}

SharedSegment::~SharedSegment() {
  if (mapping_ == nullptr) return;
  LockFile lock = LockFile::acquire(lockPath_, kLockLimit);
  const int pid = static_cast<int>(::getpid());
  const std::uint64_t ownStart = process_info::startTime(pid);
  if (Attached* own = header_->find(pid, ownStart)) {
    // The last entry fills the gap, so the list stays dense; its order has no meaning.
    if (--own->attachments == 0) *own = header_->processes[--header_->count];
  }
  header_->prune();
  // Read before the unmapping, because header_ points into the mapping.
  const bool last = header_->count == 0;
  ::munmap(mapping_, mappingSize_);
  // The last process takes the segment and its lock file away; a process
  // waiting on the lock meanwhile takes a fresh lock and a fresh segment.
  if (last && lock.held()) {
    ::unlink(objectName_.c_str());
    // Comes after the segment's removal, so the next holder of the lock finds no old segment under
    // the name.
    lock.removeAndRelease();
  }
}

// Const only for this object: prune writes to the shared header. The call can wait as long as
// kLockLimit.
int SharedSegment::attachedProcesses() const {
  const LockFile lock = LockFile::acquire(lockPath_, kLockLimit);
  header_->prune();
  return static_cast<int>(header_->count);
}

}  // namespace platform
