#include "enrolment/src/record_journal_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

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

int create_journal(const std::string& path, int record_fd) {
  write_step(RecordStep::JournalCreate);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  write_step(RecordStep::JournalRemove);
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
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
