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
#include "platform/base/sharedfile.h"

namespace ledger {
namespace {

// Whether changes are synced to the device, the test probe, and the number
// of the next write step of the change under way.
struct WriteSettings {
  bool sync = true;
  bool device = true;  // syncs reach the device (a test may leave them to the kernel)
  RecordWriteProbe probe = nullptr;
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
    write_step(RecordStep::JournalWrite);
    if (!write_all(fd_, written_, buffer_.data(), used_)) return false;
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
    write_step(RecordStep::JournalWrite);
    return write_all(fd_, written_, trailer, kTrailerSize);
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

// Reads and checks a whole journal; false when it is not complete.
bool parse_journal(int fd, std::int64_t size, ParsedJournal* out) {
  if (size < static_cast<std::int64_t>(kHeaderSize + kTrailerSize)) return false;
  unsigned char header[kHeaderSize], trailer[kTrailerSize];
  if (!read_all(fd, 0, header, kHeaderSize) ||
      !read_all(fd, size - static_cast<std::int64_t>(kTrailerSize), trailer, kTrailerSize))
    return false;
  if (std::memcmp(header, kJournalMagic, 8) != 0 || std::memcmp(trailer + 8, kJournalEnd, 8) != 0)
    return false;
  Checksum checksum;
  Bytes block(std::min(static_cast<std::size_t>(size), kCopyBlock));
  const std::int64_t body = size - static_cast<std::int64_t>(kTrailerSize);
  for (std::int64_t at = 0; at < body;) {
    const auto take = static_cast<std::size_t>(std::min<std::int64_t>(body - at, kCopyBlock));
    if (!read_all(fd, at, block.data(), take)) return false;
    checksum.add(block.data(), take);
    at += static_cast<std::int64_t>(take);
  }
  if (checksum.value() != get_u64(trailer)) return false;
  out->length = static_cast<std::int64_t>(get_u64(header + 8));
  const std::uint64_t count = get_u64(header + 16);
  if (out->length < 0 || out->length > kLongestFile) return false;
  std::int64_t at = kHeaderSize;
  for (std::uint64_t i = 0; i < count; ++i) {
    unsigned char head[kRangeHeadSize];
    if (at + static_cast<std::int64_t>(kRangeHeadSize) > body ||
        !read_all(fd, at, head, sizeof head))
      return false;
    SavedRange saved;
    saved.range.offset = static_cast<std::int64_t>(get_u64(head));
    saved.range.length = static_cast<std::int64_t>(get_u64(head + 8));
    saved.at = at + static_cast<std::int64_t>(kRangeHeadSize);
    if (saved.range.offset < 0 || saved.range.length < 0 ||
        saved.range.length > out->length - saved.range.offset ||
        saved.range.length > body - saved.at)
      return false;
    out->ranges.push_back(saved);
    at = saved.at + saved.range.length;
  }
  return at == body;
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
      write_step(RecordStep::FileWrite);
      if (file.writeAt(saved.range.offset + done, block.data(), take) !=
          static_cast<std::ptrdiff_t>(take))
        return false;
      done += static_cast<std::int64_t>(take);
    }
  }
  write_step(RecordStep::FileResize);
  if (!file.resize(journal.length)) return false;
  if (record_sync_on()) {
    write_step(RecordStep::FileSync);
    if (!device_sync(file.fd())) return false;
  }
  return true;
}

}  // namespace

bool record_sync_on() { return settings().sync; }

bool set_record_sync(bool on) { return std::exchange(settings().sync, on); }

bool set_record_device_sync(bool on) { return std::exchange(settings().device, on); }

bool device_sync(int fd) { return !settings().device || ::fsync(fd) == 0; }

RecordWriteProbe set_record_write_probe(RecordWriteProbe probe) {
  return std::exchange(settings().probe, probe);
}

void begin_write_steps() { settings().step = 0; }

void write_step(RecordStep kind) {
  WriteSettings& s = settings();
  if (s.probe != nullptr) s.probe(s.step, kind);
  ++s.step;
}

std::string journal_path(const std::string& native_path) { return native_path + "-journal"; }

bool journal_present(const std::string& native_path) {
  struct stat info {};
  return ::lstat(journal_path(native_path).c_str(), &info) == 0;
}

bool RecordJournal::begin(const std::string& native_path, platform::SharedFile& file,
                          std::int64_t length, std::span<const JournalRange> ranges) {
  native_ = native_path;
  path_ = journal_path(native_path);
  const int fd = journal_io::create_journal(path_, file.fd());
  if (fd < 0) return false;
  open_ = true;
  bool ok = true;
  {
    std::size_t total = kHeaderSize + kTrailerSize;
    for (const JournalRange& range : ranges)
      total += kRangeHeadSize + static_cast<std::size_t>(range.length);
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
    write_step(RecordStep::JournalSync);
    ok = device_sync(fd);
    write_step(RecordStep::FolderSync);
    ok = ok && journal_io::sync_folder(path_);
  }
  ::close(fd);
  if (!ok) {
    // The record file is untouched: the journal only goes.
    ::unlink(path_.c_str());
    open_ = false;
  }
  return ok;
}

bool RecordJournal::commit(platform::SharedFile& file) {
  if (!open_) return false;
  if (record_sync_on()) {
    write_step(RecordStep::FileSync);
    if (!device_sync(file.fd())) {
      roll_back(file);
      return false;
    }
  }
  if (!remove_journal(path_)) return false;
  open_ = false;
  return true;
}

bool RecordJournal::roll_back(platform::SharedFile& file) {
  if (!open_) return false;
  const bool ok = recover_journal(native_, file) == Recovery::RolledBack;
  open_ = !ok;
  return ok;
}

Recovery recover_journal(const std::string& native_path, platform::SharedFile& file) {
  const std::string path = journal_path(native_path);
  // A move journal is written to while it is completed; a rollback journal
  // of another user that this one may only read is still applied.
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | kFlags);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) {
    if (errno == ENOENT) return Recovery::None;
    if (errno == ELOOP && remove_journal(path)) return Recovery::Discarded;  // a planted link
    return Recovery::Failed;
  }
  struct stat info {};
  Recovery result = Recovery::Failed;
  unsigned char magic[8] = {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    if (info.st_size >= 8 && read_all(fd, 0, magic, sizeof magic) && is_move_journal(magic)) {
      result = finish_move(path, fd, info.st_size, file);
    } else {
      ParsedJournal journal;
      if (!parse_journal(fd, info.st_size, &journal))
        result = Recovery::Discarded;
      else if (apply_journal(fd, journal, file))
        result = Recovery::RolledBack;
    }
    if (result != Recovery::Failed && !remove_journal(path)) result = Recovery::Failed;
  }
  ::close(fd);
  if (debug_on())
    dbug("(record journal) |%s|: %s\n", path.c_str(),
         result == Recovery::RolledBack      ? "an interrupted change was rolled back"
         : result == Recovery::RolledForward ? "an interrupted change was completed"
         : result == Recovery::Discarded     ? "an incomplete journal was removed"
                                             : "the journal could not be applied");
  return result;
}

void discard_journal(const std::string& native_path) {
  ::unlink(journal_path(native_path).c_str());
}

}  // namespace ledger
