#include "enrolment/src/record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_journal_io.h"
#include "enrolment/src/record_move_journal.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"

namespace ledger {
namespace {

// Whether changes are synced to the device, the test probe, and the number
// of the next write step of the change under way.
struct WriteSettings {
  std::string path;          // the record file of the operation under way
  std::string not_writable;  // its folder, when the journal could not be made there
  std::string removed_from;  // the folder of a journal removed by the operation under way
  bool sync = true;
  bool device = true;  // syncs reach the device (a test may leave them to the kernel)
  RecordWriteProbe probe = nullptr;
  RecordWriteFault fault = nullptr;
  int step = 0;
};

WriteSettings& settings() {
  static WriteSettings state;
  return state;
}

using Bytes = std::vector<unsigned char>;
using journal_io::Checksum;
using journal_io::get_u64;
using journal_io::put_u64;
using journal_io::read_all;
using journal_io::remove_journal;
using journal_io::write_all;

// Journal layout, little-endian: header; for each range its offset and
// length and then its bytes; trailer (a checksum of everything before it and
// the end mark). The trailer is written last, so a journal without a valid
// trailer was never complete and its file never changed.
constexpr char kJournalMagic[8] = {'M', 'W', 'K', 'J', 'R', 'N', 'L', '1'};
constexpr char kJournalEnd[8] = {'M', 'W', 'K', 'J', 'E', 'N', 'D', '1'};
constexpr std::size_t kHeaderSize = 8 + 8 + 8;  // magic, original length, range count
constexpr std::size_t kRangeHeadSize = 16;      // offset, length
constexpr std::size_t kTrailerSize = 16;        // checksum, end mark
constexpr std::size_t kCopyBlock = std::size_t(4) << 20;
using journal_io::kLongestFile;
constexpr std::size_t kCountBytes = 4;  // the record count before the records

// Buffered appending to the journal while it is written.
class JournalWriter {
 public:
  JournalWriter(int fd, std::size_t total) : fd_(fd), buffer_(std::min(total, kCopyBlock)) {}
  bool append(const unsigned char* p, std::size_t n) {
    while (n > 0) {
      const std::size_t room = buffer_.size() - used_;
      const std::size_t take = std::min(room, n);
      std::memcpy(buffer_.data() + used_, p, take);
      used_ += take;
      p += take;
      n -= take;
      if (used_ == buffer_.size() && !flush()) return false;
    }
    return true;
  }
  // Copies `length` bytes of the record file from `offset` on.
  bool append_from(platform::SharedFile& file, std::int64_t offset, std::int64_t length) {
    while (length > 0) {
      const std::size_t room = buffer_.size() - used_;
      const auto take =
          static_cast<std::size_t>(std::min<std::int64_t>(length, std::int64_t(room)));
      if (file.readAt(offset, buffer_.data() + used_, take) != static_cast<std::ptrdiff_t>(take))
        return false;
      used_ += take;
      offset += static_cast<std::int64_t>(take);
      length -= static_cast<std::int64_t>(take);
      if (used_ == buffer_.size() && !flush()) return false;
    }
    return true;
  }
  bool flush() {
    if (used_ == 0) return true;
    checksum_.add(buffer_.data(), used_);
    if (!write_step(RecordStep::JournalWrite) || !write_all(fd_, written_, buffer_.data(), used_))
      return false;
    written_ += static_cast<std::int64_t>(used_);
    used_ = 0;
    return true;
  }
  // Flushes and appends the trailer.
  bool finish() {
    if (!flush()) return false;
    unsigned char trailer[kTrailerSize];
    put_u64(trailer, checksum_.value());
    std::memcpy(trailer + 8, kJournalEnd, 8);
    return write_step(RecordStep::JournalWrite) && write_all(fd_, written_, trailer, kTrailerSize);
  }

 private:
  int fd_;
  Bytes buffer_;
  std::size_t used_ = 0;
  std::int64_t written_ = 0;
  Checksum checksum_;
};

struct SavedRange {
  JournalRange range;
  std::int64_t at = 0;  // where its bytes lie in the journal
};

struct ParsedJournal {
  std::int64_t length = 0;
  std::vector<SavedRange> ranges;
};

// Reads and checks a whole journal: Incomplete when its trailer or checksum
// is not whole (its writer died while writing it), Unsound when it is whole
// but describes ranges that do not fit its own length.
JournalCheck parse_journal(int fd, std::int64_t size, ParsedJournal* out) {
  constexpr JournalCheck kIncomplete = JournalCheck::Incomplete;
  if (size < static_cast<std::int64_t>(kHeaderSize + kTrailerSize)) return kIncomplete;
  unsigned char header[kHeaderSize], trailer[kTrailerSize];
  if (!read_all(fd, 0, header, kHeaderSize) ||
      !read_all(fd, size - static_cast<std::int64_t>(kTrailerSize), trailer, kTrailerSize))
    return kIncomplete;
  if (std::memcmp(header, kJournalMagic, 8) != 0 || std::memcmp(trailer + 8, kJournalEnd, 8) != 0)
    return kIncomplete;
  Checksum checksum;
  Bytes block(std::min(static_cast<std::size_t>(size), kCopyBlock));
  const std::int64_t body = size - static_cast<std::int64_t>(kTrailerSize);
  for (std::int64_t at = 0; at < body;) {
    const auto take = static_cast<std::size_t>(std::min<std::int64_t>(body - at, kCopyBlock));
    if (!read_all(fd, at, block.data(), take)) return kIncomplete;
    checksum.add(block.data(), take);
    at += static_cast<std::int64_t>(take);
  }
  if (checksum.value() != get_u64(trailer)) return kIncomplete;
  out->length = static_cast<std::int64_t>(get_u64(header + 8));
  const std::uint64_t count = get_u64(header + 16);
  if (out->length < 0 || out->length > kLongestFile) return JournalCheck::Unsound;
  std::int64_t at = kHeaderSize;
  for (std::uint64_t i = 0; i < count; ++i) {
    unsigned char head[kRangeHeadSize];
    if (at + static_cast<std::int64_t>(kRangeHeadSize) > body ||
        !read_all(fd, at, head, sizeof head))
      return JournalCheck::Unsound;
    SavedRange saved;
    saved.range.offset = static_cast<std::int64_t>(get_u64(head));
    saved.range.length = static_cast<std::int64_t>(get_u64(head + 8));
    saved.at = at + static_cast<std::int64_t>(kRangeHeadSize);
    if (saved.range.offset < 0 || saved.range.length < 0 ||
        saved.range.length > out->length - saved.range.offset ||
        saved.range.length > body - saved.at)
      return JournalCheck::Unsound;
    out->ranges.push_back(saved);
    at = saved.at + saved.range.length;
  }
  return at == body ? JournalCheck::Whole : JournalCheck::Unsound;
}

// Whether a whole rollback journal fits the file it lies beside, now `size`
// bytes long: its length is the file's, give or take the one record (and the
// count) that the interrupted change added or removed, so that applying it
// never grows or cuts the file by more than that change.
bool rollback_fits(const ParsedJournal& journal, std::int64_t size, std::size_t record_size) {
  const auto change = static_cast<std::int64_t>(record_size + kCountBytes);
  return journal.length >= size - change && journal.length <= size + change;
}

// Writes a parsed journal's bytes back into the file and cuts it to its old length.
bool apply_journal(int fd, const ParsedJournal& journal, platform::SharedFile& file) {
  std::int64_t longest = 0;
  for (const SavedRange& saved : journal.ranges) longest = std::max(longest, saved.range.length);
  Bytes block(static_cast<std::size_t>(std::min<std::int64_t>(longest, kCopyBlock)));
  for (const SavedRange& saved : journal.ranges) {
    for (std::int64_t done = 0; done < saved.range.length;) {
      const auto take =
          static_cast<std::size_t>(std::min<std::int64_t>(saved.range.length - done, kCopyBlock));
      if (!read_all(fd, saved.at + done, block.data(), take)) return false;
      if (!write_step(RecordStep::FileWrite) ||
          file.writeAt(saved.range.offset + done, block.data(), take) !=
              static_cast<std::ptrdiff_t>(take))
        return false;
      done += static_cast<std::int64_t>(take);
    }
  }
  if (!write_step(RecordStep::FileResize) || !file.resize(journal.length)) return false;
  if (record_sync_on() && (!write_step(RecordStep::FileSync) || !device_sync(file.fd())))
    return false;
  return true;
}

}  // namespace

bool record_sync_on() { return settings().sync; }

bool set_record_sync(bool on) { return std::exchange(settings().sync, on); }

bool set_record_device_sync(bool on) { return std::exchange(settings().device, on); }

// The data and what is needed to read it back (the length), not the times.
bool device_sync(int fd) { return !settings().device || ::fdatasync(fd) == 0; }

bool device_sync_folder(int fd) { return !settings().device || ::fsync(fd) == 0; }

RecordWriteProbe set_record_write_probe(RecordWriteProbe probe) {
  return std::exchange(settings().probe, probe);
}

RecordWriteFault set_record_write_fault(RecordWriteFault fault) {
  return std::exchange(settings().fault, fault);
}

void begin_write_steps() { settings().step = 0; }

void begin_record_operation(const std::string& path) {
  settings().path = path;
  settings().not_writable.clear();
  settings().removed_from.clear();
}

void note_folder_not_writable() {
  // The whole folder, as the suite writes it, whatever form the path had
  // (one relative to the current folder names nothing the instructor can find).
  std::string folder = platform::paths::nativePath(settings().path);
  const auto slash = folder.rfind('/');
  folder = slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
  settings().not_writable = platform::paths::windowsPath(folder);
}

std::string record_folder_not_writable() { return settings().not_writable; }

std::string records_busy_text(std::string_view text) {
  return std::string(text) +
         "\n\nThe class records are busy just now. Please try again in a moment.";
}

std::string folder_not_writable_text(std::string_view folder) {
  return "The class folder " + std::string(folder) + " cannot be written; ask your instructor.";
}

bool write_step(RecordStep kind) {
  WriteSettings& s = settings();
  const int step = s.step++;
  if (s.probe != nullptr) s.probe(step, kind);
  if (s.fault == nullptr) return true;
  const int error = s.fault(step, kind);
  if (error != 0) errno = error;
  return error == 0;
}

void note_journal_removed(const std::string& folder) { settings().removed_from = folder; }

bool finish_record_operation() {
  std::string folder = std::exchange(settings().removed_from, {});
  if (folder.empty() || !record_sync_on()) return true;
  // The journal's removal reaches the device before the change is reported,
  // or a power cut could bring the journal back and the next opener would
  // take back a change that was reported done.
  if (!write_step(RecordStep::FolderSync)) return false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool ok = fd >= 0 && device_sync_folder(fd);
  if (fd >= 0) ::close(fd);
  return ok;
}

std::string journal_path(const std::string& native_path) { return native_path + "-journal"; }

bool journal_present(const std::string& native_path) {
  struct stat info {};
  return ::lstat(journal_path(native_path).c_str(), &info) == 0 && !journal_io::journal_void(info);
}

bool journal_ignorable(const std::string& native_path, int record_fd) {
  const std::string path = journal_path(native_path);
  struct stat named {
  }, record{};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(record_fd, &record) == 0 &&
         !journal_io::journal_owner_trusted(named, record, path, false);
}

bool RecordJournal::begin(const std::string& native_path, platform::SharedFile& file,
                          std::int64_t length, std::size_t record_size,
                          std::span<const JournalRange> ranges) {
  native_ = native_path;
  record_size_ = record_size;
  path_ = journal_path(native_path);
  const int fd = journal_io::create_journal(path_, file.fd());
  if (fd < 0) return false;
  open_ = true;
  std::size_t total = kHeaderSize + kTrailerSize;
  for (const JournalRange& range : ranges)
    total += kRangeHeadSize + static_cast<std::size_t>(range.length);
  // The whole journal's room is taken before a byte of it is written.
  bool ok = journal_io::reserve(fd, 0, static_cast<std::int64_t>(total));
  if (ok) {
    JournalWriter writer(fd, total);
    unsigned char header[kHeaderSize];
    std::memcpy(header, kJournalMagic, 8);
    put_u64(header + 8, static_cast<std::uint64_t>(length));
    put_u64(header + 16, ranges.size());
    ok = writer.append(header, sizeof header);
    for (const JournalRange& range : ranges) {
      if (!ok) break;
      unsigned char head[kRangeHeadSize];
      put_u64(head, static_cast<std::uint64_t>(range.offset));
      put_u64(head + 8, static_cast<std::uint64_t>(range.length));
      ok = writer.append(head, sizeof head) && writer.append_from(file, range.offset, range.length);
    }
    ok = ok && writer.finish();
  }
  if (ok && record_sync_on()) {
    ok = write_step(RecordStep::JournalSync) && device_sync(fd);
    ok = ok && write_step(RecordStep::FolderSync) && journal_io::sync_folder(path_, fd);
  }
  ::close(fd);
  if (!ok) {
    // The record file is untouched: the journal only goes.
    journal_io::drop_journal(path_);
    open_ = false;
  }
  return ok;
}

bool RecordJournal::commit(platform::SharedFile& file) {
  if (!open_) return false;
  if (record_sync_on()) {
    if (!write_step(RecordStep::FileSync) || !device_sync(file.fd())) {
      roll_back(file);
      return false;
    }
  }
  // A journal that cannot be removed would take the change back at the next
  // opener: it is taken back now, so that the writer is told what the file says.
  if (!remove_journal(path_)) {
    roll_back(file);
    return false;
  }
  open_ = false;
  return true;
}

bool RecordJournal::roll_back(platform::SharedFile& file) {
  if (!open_) return false;
  const bool ok = recover_journal(native_, file, record_size_) == Recovery::RolledBack;
  open_ = !ok;
  return ok;
}

namespace {

const char* recovery_text(Recovery result) {
  switch (result) {
    case Recovery::RolledBack:
      return "an interrupted change was rolled back";
    case Recovery::RolledForward:
      return "an interrupted change was completed";
    case Recovery::Discarded:
      return "an incomplete journal was removed";
    case Recovery::Refused:
      return "not applied, left in place";
    case Recovery::SetAside:
      return "not applied, set aside";
    case Recovery::Ignored:
      return "not applied, and it cannot be moved (no change until it is removed)";
    case Recovery::None:
    case Recovery::Failed:
      break;
  }
  return "the journal could not be applied";
}

// Where a journal that cannot belong to a write of its file is put out of
// the way: beside it, named for its owner and its file number, never read.
std::string set_aside_path(const std::string& path, const struct stat& journal) {
  return path + "." + std::to_string(journal.st_uid) + "-" + std::to_string(journal.st_ino) +
         ".set-aside";
}

std::string owner_text(uid_t uid) { return "user " + std::to_string(uid); }

}  // namespace

Recovery recover_journal(const std::string& native_path, platform::SharedFile& file,
                         std::size_t record_size) {
  const std::string path = journal_path(native_path);
  std::string why;
  Recovery result = Recovery::Failed;
  struct stat named {
  }, record{};
  if (::lstat(path.c_str(), &named) != 0) {
    if (errno == ENOENT) return Recovery::None;
    why = std::strerror(errno);
  } else if (journal_io::journal_void(named)) {
    return Recovery::None;
  } else if (::fstat(file.fd(), &record) != 0) {
    why = std::strerror(errno);
  } else if (!journal_io::journal_owner_trusted(named, record, path, true)) {
    // Its owner could not have written the file, so it records no write of
    // it: it is never applied, and it goes out of the way.
    const std::string aside = set_aside_path(path, named);
    result = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0
                 ? Recovery::SetAside
                 : Recovery::Ignored;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(record.st_mode & 07777));
    why = "it belongs to " + owner_text(named.st_uid) + ", who may not write the file (" +
          owner_text(record.st_uid) + "'s, mode " + mode + ")";
  } else if (S_ISLNK(named.st_mode)) {
    // A link in the journal's place is never followed: it only goes.
    result = remove_journal(path) ? Recovery::Discarded : Recovery::Failed;
  } else {
    // A move journal is written to while it is completed; a rollback journal
    // that this user may only read is still applied.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | kFlags);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    struct stat info {};
    if (fd < 0) {
      why = std::strerror(errno);
    } else if (::fstat(fd, &info) != 0 || info.st_ino != named.st_ino ||
               info.st_dev != named.st_dev || !S_ISREG(info.st_mode)) {
      why = "it is not the regular file that was checked";
    } else {
      const std::int64_t size = file.size();
      unsigned char magic[8] = {};
      if (info.st_size >= 8 && read_all(fd, 0, magic, sizeof magic) && is_move_journal(magic)) {
        result = finish_move(path, fd, info.st_size, file, record_size);
        if (result == Recovery::Refused)
          why = "the change it records does not fit the file (" + std::to_string(size) +
                " bytes, records of " + std::to_string(record_size) + ")";
      } else {
        ParsedJournal journal;
        const JournalCheck check = parse_journal(fd, info.st_size, &journal);
        if (check == JournalCheck::Incomplete) {
          result = Recovery::Discarded;
        } else if (check == JournalCheck::Unsound || !rollback_fits(journal, size, record_size)) {
          result = Recovery::Refused;
          why = "the length it records (" + std::to_string(journal.length) +
                " bytes) or its ranges do not fit the file (" + std::to_string(size) + " bytes)";
        } else if (apply_journal(fd, journal, file)) {
          result = Recovery::RolledBack;
        }
      }
      if ((result == Recovery::Discarded || result == Recovery::RolledBack ||
           result == Recovery::RolledForward) &&
          !remove_journal(path))
        result = Recovery::Failed;
    }
    if (fd >= 0) ::close(fd);
  }
  if (debug_on())
    dbug("(record journal) |%s|: %s%s%s\n", path.c_str(), recovery_text(result),
         why.empty() ? "" : ": ", why.c_str());
  return result;
}

void discard_journal(const std::string& native_path) {
  journal_io::drop_journal(journal_path(native_path));
}

}  // namespace ledger
