#include "enrolment/src/record_journal_io.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "enrolment/src/record_journal.h"
#include "enrolment/src/trace.h"

namespace ledger::journal_io {
namespace {

template <class Step, class Byte>
bool transfer_all(int fd, std::int64_t offset, Byte* p, std::size_t n, Step step) {
  while (n > 0) {
    const ssize_t done = step(fd, p, n, static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    p += done;
    n -= static_cast<std::size_t>(done);
    offset += done;
  }
  return true;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t mix_word(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> 31);
}

}  // namespace

void put_u64(unsigned char* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint64_t get_u64(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

bool write_all(int fd, std::int64_t offset, const unsigned char* p, std::size_t n) {
  return transfer_all(fd, offset, p, n, ::pwrite);
}

bool read_all(int fd, std::int64_t offset, unsigned char* p, std::size_t n) {
  return transfer_all(fd, offset, p, n, ::pread);
}

namespace {

// A void journal that could not be removed (another account's, in a folder
// that lets only its owner remove it) is written again by the next change,
// when its owner could have written the record file: then what it will hold
// is no more than its owner could have done anyway.
int reuse_void_journal(const std::string& path, int record_fd) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat info {
  }, record{};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && journal_void(info) &&
      ::fstat(record_fd, &record) == 0 && journal_owner_trusted(info, record, path, true))
    return fd;
  if (fd >= 0) ::close(fd);
  if (debug_on())
    dbug("(record journal) cannot create |%s|: another journal is in its place\n", path.c_str());
  errno = EEXIST;
  return -1;
}

}  // namespace

int create_journal(const std::string& path, int record_fd) {
  const int fd =
      write_step(RecordStep::JournalCreate)
          ? ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)
          : -1;
  if (fd < 0 && errno == EEXIST) return reuse_void_journal(path, record_fd);
  if (fd < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS) note_folder_not_writable();
    if (debug_on())
      dbug("(record journal) cannot create |%s|: %s\n", path.c_str(), std::strerror(error));
    return -1;
  }
  // Whoever may write the record file may apply its journal.
  struct stat info {};
  if (::fstat(record_fd, &info) == 0) ::fchmod(fd, info.st_mode & 0666);
  return fd;
}

bool reserve(int fd, std::int64_t offset, std::int64_t length) {
  if (length <= 0) return true;
  if (!write_step(RecordStep::Reserve)) return false;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                  static_cast<off_t>(length)) == 0)
    return true;
  // A file system that cannot reserve room writes as before.
  return errno != ENOSPC && errno != EDQUOT && errno != EIO;
}

bool entry_durable_with_file(int fd) {
  // ext2/3/4, XFS and Btrfs put a new file's directory entry on the device
  // with the file's own sync (the entry and the file are in the transaction
  // that the sync commits, or, without a journal, the folder is synced for
  // a new file); tmpfs keeps nothing over a power cut anyway.
  constexpr long kExt = 0xEF53, kXfs = 0x58465342, kBtrfs = 0x9123683E, kTmpfs = 0x01021994;
  struct statfs info {};
  if (::fstatfs(fd, &info) != 0) return false;
  const long type = static_cast<long>(info.f_type);
  return type == kExt || type == kXfs || type == kBtrfs || type == kTmpfs;
}

bool sync_folder(const std::string& path, int journal_fd) {
  if (entry_durable_with_file(journal_fd)) return true;
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = device_sync_folder(fd);
  ::close(fd);
  return ok;
}

bool remove_journal(const std::string& path) {
  return write_step(RecordStep::JournalRemove) && drop_journal(path);
}

bool drop_journal(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    note_journal_removed(folder_of(path));
    return true;
  }
  if (errno == ENOENT) return true;
  // A folder that lets only a file's owner remove it (a shared class folder
  // with the sticky bit) keeps another account's journal: it is voided in
  // place instead, and a void journal counts as none.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  const bool voided = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      info.st_nlink == 1 && ::ftruncate(fd, 0) == 0 &&
                      (!record_sync_on() || device_sync(fd));
  if (fd >= 0) ::close(fd);
  if (!voided && debug_on())
    dbug("(record journal) cannot remove |%s|: %s\n", path.c_str(), std::strerror(errno));
  return voided;
}

bool journal_void(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_size == 0 && info.st_nlink == 1;
}

namespace {

// Whether an account may write a file of this owner and mode: root, its
// owner (who may change its mode), or one whom the mode lets write it: every
// account, or one of the file's group (by the group the account created the
// journal with, when the folder did not give it its own, or by the groups the
// machine lists for the account).
bool account_may_write(const struct stat& record, uid_t uid, gid_t gid, bool gid_is_creators) {
  if (uid == 0 || uid == record.st_uid || (record.st_mode & S_IWOTH) != 0) return true;
  if ((record.st_mode & S_IWGRP) == 0) return false;
  if (gid_is_creators && gid == record.st_gid) return true;
  long room = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(room > 0 ? room : 16384));
  struct passwd entry {
  }, *found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
    return false;
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
  }
  groups.resize(static_cast<std::size_t>(count));
  return std::find(groups.begin(), groups.end(), record.st_gid) != groups.end();
}

}  // namespace

bool journal_owner_trusted(const struct stat& journal, const struct stat& record,
                           const std::string& path, bool opener_writes) {
  if (opener_writes && journal.st_uid == ::geteuid()) return true;
  struct stat folder {};
  const bool folder_gives_group =
      ::stat(folder_of(path).c_str(), &folder) != 0 || (folder.st_mode & S_ISGID) != 0;
  return account_may_write(record, journal.st_uid, journal.st_gid, !folder_gives_group);
}

void Checksum::add(const unsigned char* p, std::size_t n) {
  total_ += n;
  while (n > 0 && pending_ > 0) {
    held_[pending_++] = *p++;
    --n;
    if (pending_ == 8) {
      mix(get_u64(held_));
      pending_ = 0;
    }
  }
  for (; n >= 8; p += 8, n -= 8) mix(get_u64(p));
  while (n > 0) {
    held_[pending_++] = *p++;
    --n;
  }
}

std::uint64_t Checksum::value() const {
  Checksum end = *this;
  unsigned char last[8] = {};
  std::memcpy(last, held_, pending_);
  end.mix(get_u64(last));
  end.mix(total_);
  return end.hash_;
}

void Checksum::mix(std::uint64_t word) { hash_ = mix_word(hash_, word); }

std::uint64_t block_checksum(const unsigned char* p, std::size_t n, std::uint64_t seed) {
  std::uint64_t lane[4] = {seed ^ 0xCBF29CE484222325ull, seed + kMultiplier, ~seed,
                           seed ^ 0x94D049BB133111EBull};
  const std::size_t total = n;
  for (; n >= 32; p += 32, n -= 32)
    for (int i = 0; i < 4; ++i) lane[i] = mix_word(lane[i], get_u64(p + 8 * i));
  unsigned char last[32] = {};
  std::memcpy(last, p, n);
  for (int i = 0; i < 4; ++i) lane[i] = mix_word(lane[i], get_u64(last + 8 * i));
  std::uint64_t hash = mix_word(seed, total);
  for (const std::uint64_t word : lane) hash = mix_word(hash, word);
  return hash;
}

}  // namespace ledger::journal_io
