// A record file opened for one record operation: the shared opening with its
// retries, the recovery of an interrupted change, the checks that the file is
// what its format says (length, count, order), and reading records many at a
// time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "enrolment/src/record_scratch.h"
#include "platform/base/sharedfile.h"

namespace ledger {

using RecordBytes = std::vector<unsigned char>;

// Bounds of a usable record file. A file longer than its count says, or with
// more records than any class has, is refused at once rather than read.
inline constexpr std::uint32_t kMaxRecordCount = 1000000;
inline constexpr std::int64_t kMaxRecordFileBytes = std::int64_t(256) << 20;

// Byte offset of record `index`.
std::int64_t record_offset(std::uint32_t index, std::size_t size);

class RecordAccess {
 public:
  // Opens with the share mode (retrying a busy file), applies a journal left
  // by an interrupted change and checks the length against the count.
  // `status` receives kRecFound or the operation's error: kRecMissing,
  // kRecBusy, or kRecIoError for a file that cannot be used (a folder, no
  // permission, a count that disagrees with the length, too large).
  RecordAccess(const char* path, platform::ShareAccess access, std::size_t record_size,
               std::int32_t* status);
  // Lets go of the file; then a journal the operation removed is put on the
  // device (record_journal.h), outside the time the file is held.
  ~RecordAccess();
  RecordAccess(const RecordAccess&) = delete;
  RecordAccess& operator=(const RecordAccess&) = delete;

  std::uint32_t count() const { return count_; }
  // The file's length when opened (0 or 4 + count x size).
  std::int64_t length() const { return length_; }
  std::size_t record_size() const { return size_; }
  const std::string& native_path() const { return native_; }
  platform::SharedFile& file() { return file_; }

  bool read_raw(std::int64_t offset, unsigned char* into, std::size_t n);
  bool write_raw(std::int64_t offset, const unsigned char* from, std::size_t n);
  // The count after a change that wrote it.
  void set_count(std::uint32_t count) { count_ = count; }

  // Reads the scrambled records from `first` on in file order, many at a
  // time, and calls visit(index, scrambled record) until it returns false.
  // False when a read fails.
  template <class Visit>
  bool scan(std::uint32_t first, Visit visit);

  // Before any write: kRecFound when the codes ascend strictly through the
  // file, kRecIoError (with a trace line) when they do not or a read fails.
  std::int32_t check_order();

 private:
  std::int32_t open(platform::ShareAccess access);
  std::int32_t recover(platform::ShareAccess access);
  std::int32_t check_length();
  bool read_scan_block(std::uint32_t first, std::uint32_t n, unsigned char* block);

  std::string path_;    // the suite's form, for the trace
  std::string native_;  // where the file lies
  std::size_t size_;
  platform::SharedFile file_;
  std::uint32_t count_ = 0;
  std::int64_t length_ = 0;
};

// How many records one read of a scan takes.
std::uint32_t scan_block_records(std::size_t record_size);

template <class Visit>
bool RecordAccess::scan(std::uint32_t first, Visit visit) {
  if (first >= count_) return true;
  const std::uint32_t step = scan_block_records(size_);
  const std::uint32_t most = count_ - first < step ? count_ - first : step;
  try {
    ScratchBuffer block(ScratchUse::Scan, std::size_t(most) * size_);
    for (std::uint32_t at = first; at < count_; at += step) {
      const std::uint32_t n = count_ - at < step ? count_ - at : step;
      if (!read_scan_block(at, n, block.data())) return false;
      for (std::uint32_t i = 0; i < n; ++i)
        if (!visit(at + i, block.data() + std::size_t(i) * size_)) return true;
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The code and name of an unscrambled record (each up to its NUL).
std::string_view record_code(const unsigned char* record);
std::string_view record_name(const unsigned char* record);
// The code of a scrambled record, unscrambled into `into` (kCodeSize bytes).
std::string_view scrambled_code(const unsigned char* scrambled, unsigned char* into);

}  // namespace ledger
